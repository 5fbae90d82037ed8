<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BatchDetails</name>
    <message>
        <source>Not converted:</source>
        <translation>Non convertis :</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>Converted, with warnings:</source>
        <translation>Convertis, avec des avertissements :</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unknown error occurred</source>
        <translation>Une erreur inconnue s’est produite</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>the conversion was cancelled</source>
        <translation>la conversion a été annulée</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>le dossier de sortie %1 n’existe pas</translation>
    </message>
</context>
<context>
    <name>FileSize</name>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>Le fichier indiqué est introuvable</translation>
    </message>
</context>
<context>
    <name>FolderSongs</name>
    <message>
        <source>Folder access denied</source>
        <translation>Accès au dossier refusé</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1</source>
        <translation>Le dossier ne peut pas être lu : %1</translation>
    </message>
</context>
<context>
    <name>LaunchCounter</name>
    <message>
        <source>The launch counter cannot be saved in %1</source>
        <translation>Le compteur de lancements ne peut pas être enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>SongMessages</name>
    <message>
        <source>not a MIDI file</source>
        <translation>ce n’est pas un fichier MIDI</translation>
    </message>
    <message>
        <source>not a MIDI file (a RIFF file of another kind)</source>
        <translation>ce n’est pas un fichier MIDI (un fichier RIFF d’un autre type)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>this is a folder, not a MIDI file</source>
        <translation>c’est un dossier, pas un fichier MIDI</translation>
    </message>
    <message>
        <source>this is not a regular file (a pipe, socket or device), not a MIDI file</source>
        <translation>ce n’est pas un fichier ordinaire (un tube, un socket ou un périphérique), pas un fichier MIDI</translation>
    </message>
    <message>
        <source>the file is too large for a MIDI file</source>
        <translation>le fichier est trop volumineux pour un fichier MIDI</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the MIDI header is cut short</source>
        <translation>l’en-tête MIDI est tronqué</translation>
    </message>
    <message>
        <source>the MIDI header is too short</source>
        <translation>l’en-tête MIDI est trop court</translation>
    </message>
    <message>
        <source>the MIDI format %1 is not supported</source>
        <translation>le format MIDI %1 n’est pas pris en charge</translation>
    </message>
    <message>
        <source>the file holds no track (its header declares none)</source>
        <translation>le fichier ne contient aucune piste (son en-tête n’en déclare aucune)</translation>
    </message>
    <message>
        <source>the file holds no track</source>
        <translation>le fichier ne contient aucune piste</translation>
    </message>
    <message>
        <source>the RMID file holds no MIDI data</source>
        <translation>le fichier RMID ne contient pas de données MIDI</translation>
    </message>
    <message>
        <source>the time division is 0</source>
        <translation>la division temporelle vaut 0</translation>
    </message>
    <message>
        <source>no track holds any event</source>
        <translation>aucune piste ne contient d’événement</translation>
    </message>
    <message>
        <source>the file holds too much system-exclusive data</source>
        <translation>le fichier contient trop de données System Exclusive</translation>
    </message>
    <message>
        <source>track %1 is damaged at byte %2: %3; the rest of the track is skipped</source>
        <translation>la piste %1 est endommagée à l’octet %2 : %3 ; le reste de la piste est ignoré</translation>
    </message>
    <message>
        <source>track %1 is damaged at byte %2: %3</source>
        <translation>la piste %1 est endommagée à l’octet %2 : %3</translation>
    </message>
    <message>
        <source>a data byte where a status byte was expected</source>
        <translation>un octet de données là où un octet d’état était attendu</translation>
    </message>
    <message>
        <source>a channel message is missing data bytes</source>
        <translation>il manque des octets de données à un message de canal</translation>
    </message>
    <message>
        <source>a variable-length number longer than 4 bytes</source>
        <translation>un nombre de longueur variable de plus de 4 octets</translation>
    </message>
    <message>
        <source>track %1 ends in the middle of the event at byte %2; that event is skipped</source>
        <translation>la piste %1 se termine au milieu de l’événement à l’octet %2 ; cet événement est ignoré</translation>
    </message>
    <message>
        <source>track %1 holds the system message %2 at byte %3, which has no place in a file; it is skipped</source>
        <translation>la piste %1 contient le message système %2 à l’octet %3, qui n’a pas sa place dans un fichier ; il est ignoré</translation>
    </message>
    <message>
        <source>track %1: the event at byte %2 would play %3 after the rest of the song, just before the damage; it is dropped with it</source>
        <translation>piste %1 : l’événement à l’octet %2 serait joué %3 après le reste du morceau, juste avant le dommage ; il est supprimé avec lui</translation>
    </message>
    <message>
        <source>track %1 runs on %2 past the rest of the song before its damage; its %3 events more than a minute past the rest are dropped with it</source>
        <translation>la piste %1 se prolonge de %2 au-delà du reste du morceau avant son dommage ; ses %3 événements situés plus d’une minute après le reste sont supprimés avec lui</translation>
    </message>
    <message>
        <source>track %1 runs on %2 without a status byte from byte %3 to its damage, as a track read out of step does; its %4 events more than a minute past that byte are dropped with it</source>
        <translation>la piste %1 se prolonge de %2 sans octet d’état de l’octet %3 jusqu’à son dommage, comme une piste lue en décalage ; ses %4 événements situés plus d’une minute après cet octet sont supprimés avec lui</translation>
    </message>
    <message>
        <source>track %1 holds a delta time that would put its next sound %2 after the rest of the song; read as damage, the rest of the track is skipped</source>
        <translation>la piste %1 contient un temps delta qui placerait son son suivant %2 après le reste du morceau ; lu comme un dommage, le reste de la piste est ignoré</translation>
    </message>
    <message numerus="yes">
        <source>and %n more skipped messages</source>
        <translation>
            <numerusform>et %n autre message ignoré</numerusform>
            <numerusform>et %n autres messages ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>the song has no notes; the MP3 is silent</source>
        <translation>le morceau ne contient aucune note ; le MP3 est silencieux</translation>
    </message>
    <message>
        <source>the RMID file carries a DLS instrument bank, which cannot be played; the SoundFont renders the song</source>
        <translation>le fichier RMID contient une banque d’instruments DLS, qui ne peut pas être jouée ; la SoundFont joue le morceau</translation>
    </message>
    <message numerus="yes">
        <source>%n notes have no sound in this SoundFont: %1</source>
        <translation>
            <numerusform>%n note n’a aucun son dans cette SoundFont : %1</numerusform>
            <numerusform>%n notes n’ont aucun son dans cette SoundFont : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a silence of %1 at %2 is shortened to %3</source>
        <translation>un silence de %1 à %2 est raccourci à %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more silences shortened</source>
        <translation>
            <numerusform>et %n autre silence raccourci</numerusform>
            <numerusform>et %n autres silences raccourcis</numerusform>
        </translation>
    </message>
    <message>
        <source>the song marks no loop; it plays once, as written</source>
        <translation>le morceau ne marque aucune boucle ; il est joué une fois, tel qu’écrit</translation>
    </message>
    <message>
        <source>the song&apos;s loop (%1) is shorter than 50 ms; it plays once, as written</source>
        <translation>la boucle du morceau (%1) dure moins de 50 ms ; il est joué une fois, tel qu’écrit</translation>
    </message>
    <message>
        <source>the song&apos;s loop played so often would make it too long; it plays once, as written</source>
        <translation>jouée aussi souvent, la boucle rendrait le morceau trop long ; il est joué une fois, tel qu’écrit</translation>
    </message>
    <message>
        <source>with its loop repeated the song would last %1; its silences are shortened as any song&apos;s are, to about %2 in all</source>
        <translation>avec sa boucle répétée, le morceau durerait %1 ; ses silences sont raccourcis comme ceux de tout morceau, à environ %2 au total</translation>
    </message>
    <message>
        <source>%1 exists; nothing is written over it</source>
        <translation>%1 existe ; rien n’est écrit par-dessus</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;: %2</source>
        <translation>impossible de créer « %1 » : %2</translation>
    </message>
    <message>
        <source>the encoder finished but left no MP3 file</source>
        <translation>l’encodeur a terminé mais n’a laissé aucun fichier MP3</translation>
    </message>
    <message>
        <source>the encoder finished but the MP3 file is empty</source>
        <translation>l’encodeur a terminé mais le fichier MP3 est vide</translation>
    </message>
    <message>
        <source>the encoder stopped before the end of the audio</source>
        <translation>l’encodeur s’est arrêté avant la fin de l’audio</translation>
    </message>
    <message>
        <source>the conversion did not reach the end of the song</source>
        <translation>la conversion n’a pas atteint la fin du morceau</translation>
    </message>
    <message>
        <source>took longer than %1 s (--timeout)</source>
        <translation>a pris plus de %1 s (--timeout)</translation>
    </message>
    <message>
        <source>the MP3 has no tags: %1</source>
        <translation>le MP3 n’a pas d’étiquettes : %1</translation>
    </message>
    <message>
        <source>no lyrics file: %1</source>
        <translation>pas de fichier de paroles : %1</translation>
    </message>
    <message>
        <source>the MP3 has no ReplayGain: %1</source>
        <translation>le MP3 n’a pas de ReplayGain : %1</translation>
    </message>
    <message>
        <source>the ReplayGain peak is that of the audio before encoding: %1</source>
        <translation>la crête ReplayGain est celle de l’audio avant l’encodage : %1</translation>
    </message>
    <message>
        <source>the MP3&apos;s true peak stays %1 dB above -1 dBTP: %2</source>
        <translation>la crête vraie du MP3 reste %1 dB au-dessus de -1 dBTP : %2</translation>
    </message>
    <message>
        <source>the MP3&apos;s true peak stays %1 dB above -1 dBTP</source>
        <translation>la crête vraie du MP3 reste %1 dB au-dessus de -1 dBTP</translation>
    </message>
    <message>
        <source>encoded again at its exact level: %1</source>
        <translation>réencodé à son niveau exact : %1</translation>
    </message>
    <message>
        <source>%1 dB below its album&apos;s gain: encoding lifted its true peak %2 dB past -1 dBTP</source>
        <translation>%1 dB sous le gain de son album : l’encodage a porté sa crête vraie %2 dB au-delà de -1 dBTP</translation>
    </message>
    <message>
        <source>%1 (--no-sidecar ignores it)</source>
        <translation>%1 (--no-sidecar l’ignore)</translation>
    </message>
    <message>
        <source>%1 (--no-embedded ignores it)</source>
        <translation>%1 (--no-embedded l’ignore)</translation>
    </message>
    <message>
        <source>already converted</source>
        <translation>déjà converti</translation>
    </message>
    <message>
        <source>the run was stopped while converting</source>
        <translation>l’exécution a été arrêtée pendant la conversion</translation>
    </message>
    <message>
        <source>the run was stopped before this file started</source>
        <translation>l’exécution a été arrêtée avant le début de ce fichier</translation>
    </message>
    <message>
        <source>the file has no tags: %1</source>
        <translation>le fichier n’a pas d’étiquettes : %1</translation>
    </message>
    <message>
        <source>the file&apos;s true peak stays %1 dB above -1 dBTP</source>
        <translation>la crête vraie du fichier reste %1 dB au-dessus de -1 dBTP</translation>
    </message>
</context>
<context>
    <name>SoundFontChoice</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (introuvable)</translation>
    </message>
</context>
<context>
    <name>TOpenDialog</name>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings cannot be saved in %1</source>
        <translation>Les paramètres ne peuvent pas être enregistrés dans %1</translation>
    </message>
</context>
<context>
    <name>quenbrook::TMainForm</name>
    <message>
        <source> files to convert:</source>
        <translation> : fichiers à convertir :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>%1 files to convert</source>
        <translation>Fichiers %1 à convertir</translation>
    </message>
    <message>
        <source>Convert to </source>
        <translation>Convertir en </translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Please add the files you want to convert</source>
        <translation>Ajoutez les fichiers à convertir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Même</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Autre :</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>Get the Professional Version</source>
        <translation>Obtenir la version professionnelle</translation>
    </message>
    <message>
        <source>Get the Professional Version!</source>
        <translation>Passez à la version professionnelle !</translation>
    </message>
    <message>
        <source>Opens the web page of the professional version</source>
        <translation>Ouvre la page web de la version professionnelle</translation>
    </message>
    <message>
        <source>%1 files to convert:</source>
        <translation>Fichiers %1 à convertir :</translation>
    </message>
    <message>
        <source>More Kestrava</source>
        <translation>Plus de Kestrava</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>Convertir en %1</translation>
    </message>
    <message>
        <source>%1 Files (*.mid)</source>
        <translation>Fichiers %1 (*.mid)</translation>
    </message>
    <message>
        <source>%1 Songs (*.mid, *.midi, *.kar, *.rmi)</source>
        <translation>Morceaux %1 (*.mid, *.midi, *.kar, *.rmi)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only MIDI songs (.mid, .midi, .kar, .rmi) and folders can be added. Skipped:</source>
        <translation>
            <numerusform>Seuls les morceaux MIDI (.mid, .midi, .kar, .rmi) et les dossiers peuvent être ajoutés. Ignoré :</numerusform>
            <numerusform>Seuls les morceaux MIDI (.mid, .midi, .kar, .rmi) et les dossiers peuvent être ajoutés. Ignorés :</numerusform>
        </translation>
    </message>
    <message>
        <source>The professional version of this converter offers an extremely high quality of conversion and other great features. You can upgrade to this version for only $9.95.<byte value="xd"/><byte value="xd"/>Would you like to learn more about the professional version?</source>
        <translation>La version professionnelle de ce convertisseur offre une qualité de conversion extrêmement élevée et d’autres fonctions formidables. Vous pouvez passer à cette version pour seulement 9,95 $.<byte value="xd"/><byte value="xd"/>Voulez-vous en savoir plus sur la version professionnelle ?</translation>
    </message>
    <message>
        <source>%1 cannot be played: the desktop has no program for MIDI files, or it could not be started</source>
        <translation>%1 ne peut pas être lu : le bureau n’a aucun programme pour les fichiers MIDI, ou il n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened: the desktop has no file manager for it, or it could not be started</source>
        <translation>Le dossier %1 ne peut pas être ouvert : le bureau n’a aucun gestionnaire de fichiers, ou il n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>The conversion is finished.</source>
        <translation>La conversion est terminée.</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Certains fichiers n’ont pas été convertis.</translation>
    </message>
    <message>
        <source>The web page %1 cannot be opened: the desktop has no web browser, or it could not be started</source>
        <translation>La page web %1 ne peut pas être ouverte : le bureau n’a aucun navigateur web, ou il n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>Use the SoundFont %1 for the conversions?</source>
        <translation>Utiliser la SoundFont %1 pour les conversions ?</translation>
    </message>
    <message>
        <source>%1 cannot be used, the SoundFont stays as it was: %2</source>
        <translation>%1 ne peut pas être utilisée, la SoundFont reste inchangée : %2</translation>
    </message>
    <message>
        <source>%1: not a MIDI song or a folder</source>
        <translation>%1 : ni un morceau MIDI ni un dossier</translation>
    </message>
    <message numerus="yes">
        <source>Not everything could be added. Skipped:</source>
        <translation>
            <numerusform>Tout n’a pas pu être ajouté. Ignoré :</numerusform>
            <numerusform>Tout n’a pas pu être ajouté. Ignorés :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quenbrook::TProgressForm</name>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Progression du fichier en cours</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Progression globale :</translation>
    </message>
    <message>
        <source>Loading the SoundFont...</source>
        <translation>Chargement de la SoundFont...</translation>
    </message>
    <message numerus="yes">
        <source> (%1 of %n):</source>
        <translation>
            <numerusform> (%1 sur %n) :</numerusform>
            <numerusform> (%1 sur %n) :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quenbrook::TSettingsForm</name>
    <message>
        <source>Choose a SoundFont</source>
        <translation>Choisir une SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2, *.sf3)</source>
        <translation>SoundFonts (*.sf2, *.sf3)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Use the SoundFont the program finds itself</source>
        <translation>Utiliser la SoundFont que le programme trouve lui-même</translation>
    </message>
    <message>
        <source>Variable bit rate, quality:</source>
        <translation>Débit variable, qualité :</translation>
    </message>
    <message>
        <source>Quality, 0 best, 9 smallest</source>
        <translation>Qualité, 0 la meilleure, 9 la plus compacte</translation>
    </message>
    <message>
        <source>0 best, 9 smallest</source>
        <translation>0 meilleure, 9 plus compacte</translation>
    </message>
    <message>
        <source>Constant bit rate:</source>
        <translation>Débit constant :</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Débit constant</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Volume sonore</translation>
    </message>
    <message>
        <source>Even loudness, target:</source>
        <translation>Volume homogène, cible :</translation>
    </message>
    <message>
        <source>Loudness target in LUFS</source>
        <translation>Volume cible en LUFS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No SoundFont: %1</source>
        <translation>Aucune SoundFont : %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Par défaut : %1</translation>
    </message>
    <message>
        <source>SoundFont in use</source>
        <translation>SoundFont utilisée</translation>
    </message>
    <message>
        <source>%1 cannot be used, the SoundFont stays as it was: %2</source>
        <translation>%1 ne peut pas être utilisée, la SoundFont reste inchangée : %2</translation>
    </message>
    <message>
        <source>Game music</source>
        <translation>Musique de jeu</translation>
    </message>
    <message>
        <source>Loop game music:</source>
        <translation>Répéter la musique de jeu :</translation>
    </message>
    <message>
        <source>Songs with marked loops play their loop again, then fade out</source>
        <translation>Les morceaux dont la boucle est marquée la rejouent, puis s’estompent</translation>
    </message>
    <message>
        <source>Extra passes of the loop</source>
        <translation>Passages supplémentaires de la boucle</translation>
    </message>
    <message>
        <source>times, then fade out over</source>
        <translation>fois, puis fondu de sortie sur</translation>
    </message>
    <message>
        <source>Fade-out in seconds</source>
        <translation>Fondu de sortie en secondes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bits à virgule flottante</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Quality, -1 smallest, 10 best</source>
        <translation>Qualité, -1 la plus compacte, 10 la meilleure</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>-1 smallest, 10 best</source>
        <translation>-1 plus compacte, 10 meilleure</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bit rate in kbit/s</source>
        <translation>Débit en kbit/s</translation>
    </message>
    <message>
        <source>Bit rate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>variable around it</source>
        <translation>variable autour de cette valeur</translation>
    </message>
    <message>
        <source>Compression, 0 fastest, 8 smallest</source>
        <translation>Compression, 0 la plus rapide, 8 la plus compacte</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <source>0 fastest, 8 smallest</source>
        <translation>0 plus rapide, 8 plus compacte</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Échantillons :</translation>
    </message>
    <message>
        <source>Sound and parts</source>
        <translation>Son et parties</translation>
    </message>
    <message>
        <source>Reverb and chorus:</source>
        <translation>Réverbération et chorus :</translation>
    </message>
    <message>
        <source>As the SoundFont plays them</source>
        <translation>Comme la SoundFont les joue</translation>
    </message>
    <message>
        <source>Only where the song asks for them</source>
        <translation>Seulement là où le morceau les demande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Reverb and chorus</source>
        <translation>Réverbération et chorus</translation>
    </message>
    <message>
        <source>Draft quality: faster, a little less clean, no reverb or chorus</source>
        <translation>Qualité brouillon : plus rapide, un peu moins propre, sans réverbération ni chorus</translation>
    </message>
    <message>
        <source>Also write one file per part (stems)</source>
        <translation>Écrire aussi un fichier par partie (stems)</translation>
    </message>
    <message>
        <source>Beside each MP3, a folder with one MP3 for each part that sounds</source>
        <translation>À côté de chaque MP3, un dossier avec un MP3 par partie audible</translation>
    </message>
    <message>
        <source>Stems are written as MP3s only</source>
        <translation>Les stems sont écrits en MP3 uniquement</translation>
    </message>
</context>
</TS>
