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
    <message>
        <source>the conversion did not reach the end of the song</source>
        <translation>la conversion n’a pas atteint la fin du morceau</translation>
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
    <message>
        <source> (%1 of %2):</source>
        <translation> (%1 sur %2) :</translation>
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
        <source>MP3 quality</source>
        <translation>Qualité MP3</translation>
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
</context>
</TS>
