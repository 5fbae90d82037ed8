<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>quenbrook-convert</name>
    <message>
        <source>cannot read the list &quot;%1&quot;: %2</source>
        <translation>impossible de lire la liste « %1 » : %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>%1: the MP3 has no tags: %2</source>
        <translation>%1 : le MP3 n’a pas de balises : %2</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 attend un nombre entier de %2 à %3, et non « %4 »</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds above 0, not &quot;%2&quot;</source>
        <translation>%1 attend un nombre de secondes supérieur à 0, et non « %2 »</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1 attend un nombre de secondes de 0 à %2, et non « %3 »</translation>
    </message>
    <message>
        <source>--loudness needs a loudness from -30 to -9 (LUFS) or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>--loudness attend une sonie de -30 à -9 (LUFS) ou « off », et non « %1 »</translation>
    </message>
    <message>
        <source>--soundfont needs a file name</source>
        <translation>--soundfont attend un nom de fichier</translation>
    </message>
    <message>
        <source>--files-from needs a file name (&quot;-&quot; for standard input)</source>
        <translation>--files-from attend un nom de fichier (« - » pour l’entrée standard)</translation>
    </message>
    <message>
        <source>--bitrate takes 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256 or 320, not %1</source>
        <translation>--bitrate accepte 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256 ou 320, et non %1</translation>
    </message>
    <message>
        <source>give either --vbr or --bitrate, once</source>
        <translation>indiquez soit --vbr, soit --bitrate, une seule fois</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>Usage: quenbrook-convert [options] FILE|FOLDER...</source>
        <translation>Utilisation : quenbrook-convert [options] FICHIER|DOSSIER...</translation>
    </message>
    <message>
        <source>Long runs:
  --skip-existing         Do not convert a source whose finished MP3 is already there (its plain
                          name or a numbered one, tagged as finished from that source); an MP3 cut
                          short is converted again under the next free name.
  --report &lt;file&gt;         Add one JSON line per file to &lt;file&gt; as each one ends: source, destination,
                          status (converted, skipped, failed, cancelled), reason, warnings, seconds
                          of audio, wall and CPU seconds, loudness, peak, SoundFont (&quot;-&quot;: standard
                          output, instead of the &quot;source -&gt; destination&quot; lines).
  --shard &lt;k&gt;/&lt;n&gt;         Convert only shard k of n (1-based): a stable hash of each source&apos;s path
                          relative to the folder or list it came from picks its shard, so n runs
                          over the same inputs convert disjoint sets that together are all.
  --timeout &lt;seconds&gt;     A song whose conversion takes longer fails (&quot;took longer than N s&quot;) and
                          the run goes on (default: no limit).</source>
        <translation>Longues exécutions :
  --skip-existing         Ne pas convertir une source dont le MP3 terminé est déjà là (sous son nom
                          simple ou un nom numéroté, marqué comme terminé à partir de cette source) ;
                          un MP3 tronqué est converti à nouveau sous le prochain nom libre.
  --report &lt;file&gt;         Ajouter à &lt;file&gt; une ligne JSON par fichier à mesure qu’il se termine :
                          source, destination, status (converted, skipped, failed, cancelled),
                          reason, warnings, secondes d’audio, secondes réelles et CPU, sonie, crête,
                          SoundFont (« - » : sortie standard, à la place des lignes
                          « source -&gt; destination »).
  --shard &lt;k&gt;/&lt;n&gt;         Ne convertir que la part k sur n (à partir de 1) : un hachage stable du
                          chemin de chaque source, relatif au dossier ou à la liste d’où elle vient,
                          choisit sa part, de sorte que n exécutions sur les mêmes entrées convertissent
                          des ensembles disjoints qui, réunis, couvrent tout.
  --timeout &lt;seconds&gt;     Un morceau dont la conversion dure plus longtemps échoue (« took longer than
                          N s ») et l’exécution continue (par défaut : pas de limite).</translation>
    </message>
    <message>
        <source>  -h, --help              Show this help and exit.
  -v, --version           Show the version and exit.</source>
        <translation>  -h, --help              Afficher cette aide et quitter.
  -v, --version           Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Inputs: a folder converts every MIDI file under it, recursively. A file named directly is converted
when its name ends in .mid, .midi, .kar or .rmi (any case) or its content is MIDI. A file named twice,
by any spelling, is converted once.</source>
        <translation>Entrées : un dossier convertit chaque fichier MIDI qu’il contient, récursivement. Un fichier nommé
directement est converti si son nom se termine par .mid, .midi, .kar ou .rmi (quelle que soit la casse)
ou si son contenu est du MIDI. Un fichier nommé deux fois, quelle que soit l’écriture, est converti une
seule fois.</translation>
    </message>
    <message>
        <source>Output: one line &quot;source -&gt; destination&quot; per converted file on standard output; progress, errors
and the closing summary on standard error. Control characters and bytes that are not UTF-8 in names
are printed as backslash escapes.</source>
        <translation>Sortie : une ligne « source -&gt; destination » par fichier converti sur la sortie standard ; la
progression, les erreurs et le bilan final sur la sortie d’erreur. Les caractères de contrôle et les
octets qui ne sont pas de l’UTF-8 dans les noms sont affichés sous forme d’échappements par barre
oblique inverse.</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT), SIGTERM or SIGHUP stops the running conversions, which keep the music converted so
far as a shorter MP3, lists the unfinished files and exits; a second signal stops at once.</source>
        <translation>Ctrl+C (SIGINT), SIGTERM ou SIGHUP arrête les conversions en cours, qui gardent la musique convertie
jusque-là dans un MP3 plus court, liste les fichiers non terminés et quitte ; un second signal arrête
immédiatement.</translation>
    </message>
    <message>
        <source>Exit status:
  0    every file was converted (or skipped by --skip-existing)
  1    some file failed
  2    a usage error, or no usable SoundFont
  130  interrupted by Ctrl-C (128 + the signal: 143 for SIGTERM, 129 for SIGHUP)</source>
        <translation>Code de sortie :
  0    tous les fichiers ont été convertis (ou ignorés par --skip-existing)
  1    un fichier a échoué
  2    une erreur d’utilisation, ou aucune SoundFont utilisable
  130  interrompu par Ctrl+C (128 + le signal : 143 pour SIGTERM, 129 pour SIGHUP)</translation>
    </message>
    <message>
        <source>Examples:
  quenbrook-convert song.mid
      writes song.mp3 beside song.mid
  quenbrook-convert -o ~/Music/converted --vbr 2 ~/midi
      converts every MIDI file under ~/midi into the same tree of folders under ~/Music/converted</source>
        <translation>Exemples :
  quenbrook-convert song.mid
      écrit song.mp3 à côté de song.mid
  quenbrook-convert -o ~/Music/converted --vbr 2 ~/midi
      convertit chaque fichier MIDI sous ~/midi dans la même arborescence de dossiers sous
      ~/Music/converted</translation>
    </message>
    <message>
        <source>Try &apos;quenbrook-convert --help&apos;.</source>
        <translation>Essayez « quenbrook-convert --help ».</translation>
    </message>
    <message>
        <source>stopped at once</source>
        <translation>arrêté immédiatement</translation>
    </message>
    <message>
        <source>--output-dir needs a folder name</source>
        <translation>--output-dir attend un nom de dossier</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; does not exist</source>
        <translation>le dossier de sortie « %1 » n’existe pas</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot;: %2</source>
        <translation>le dossier de sortie « %1 » : %2</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; is a file, not a folder</source>
        <translation>le dossier de sortie « %1 » est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>aucun fichier à convertir</translation>
    </message>
    <message>
        <source>-0 separates the list of --files-from, which is not given</source>
        <translation>-0 sépare la liste de --files-from, qui n’est pas indiqué</translation>
    </message>
    <message>
        <source>--album brings folders to a loudness, which --loudness off turns off</source>
        <translation>--album amène les dossiers à une sonie, ce que --loudness off désactive</translation>
    </message>
    <message>
        <source>already converted: %1</source>
        <translation>déjà converti : %1</translation>
    </message>
    <message>
        <source>interrupted; these files were not converted:</source>
        <translation>interrompu ; ces fichiers n’ont pas été convertis :</translation>
    </message>
    <message>
        <source>stopped before any music was written</source>
        <translation>arrêté avant d’avoir écrit de la musique</translation>
    </message>
    <message>
        <source>stopped at %1 of %2; nothing of it was kept</source>
        <translation>arrêté à %1 sur %2 ; rien n’en a été gardé</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non commencé</translation>
    </message>
    <message>
        <source>cannot open the report &quot;%1&quot;: %2</source>
        <translation>impossible d’ouvrir le rapport « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>impossible d’écrire le rapport : %1</translation>
    </message>
    <message>
        <source>--shard needs K/N, shard K of N counted from 1 (as 3/8), not &quot;%1&quot;</source>
        <translation>--shard attend K/N, la part K sur N comptée à partir de 1 (par exemple 3/8), et non « %1 »</translation>
    </message>
    <message>
        <source>--shard %1: K must be from 1 to N, and N from 1 to %2</source>
        <translation>--shard %1 : K doit aller de 1 à N, et N de 1 à %2</translation>
    </message>
    <message>
        <source>--json goes with --summarize</source>
        <translation>--json va avec --summarize</translation>
    </message>
    <message>
        <source>--summarize takes only --json and report files, not --%1</source>
        <translation>--summarize n’accepte que --json et des fichiers de rapport, et non --%1</translation>
    </message>
    <message>
        <source>--summarize needs the report files to read</source>
        <translation>--summarize attend les fichiers de rapport à lire</translation>
    </message>
    <message>
        <source>Reports:
  quenbrook-convert --summarize [--json] REPORT...
                          Read --report files instead of converting (&quot;-&quot;: standard input; give them
                          oldest first) and print each song&apos;s final state (its last line), the
                          counts (done = converted + skipped), the songs a stop left unfinished and
                          whether a later attempt finished them, MP3s earlier attempts left, the
                          SoundFonts used and the CPU seconds a song took. Exit status 0 when every
                          song is done, 1 when some failed or were cancelled, 2 for a report that
                          cannot be read or has a line that is not a report line.
  --json                  Print the summary as one JSON object.</source>
        <translation>Rapports :
  quenbrook-convert --summarize [--json] REPORT...
                          Lire des fichiers de --report au lieu de convertir (« - » : entrée
                          standard ; les donner du plus ancien au plus récent) et afficher l’état
                          final de chaque morceau (sa dernière ligne), les totaux
                          (terminés = convertis + ignorés), les morceaux qu’un arrêt a laissés
                          inachevés et si une tentative ultérieure les a terminés, les MP3 laissés
                          par des tentatives antérieures, les SoundFonts utilisées et les secondes
                          de CPU prises par morceau. Code de sortie 0 quand chaque morceau est
                          terminé, 1 quand certains ont échoué ou ont été annulés, 2 pour un rapport
                          illisible ou contenant une ligne qui n’est pas une ligne de rapport.
  --json                  Afficher le résumé sous la forme d’un seul objet JSON.</translation>
    </message>
    <message numerus="yes">
        <source>overall (%1 of %n files done)</source>
        <translation>
            <numerusform>au total (%1 sur %n fichier terminé)</numerusform>
            <numerusform>au total (%1 sur %n fichiers terminés)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n converti</numerusform>
            <numerusform>%n convertis</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignoré</numerusform>
            <numerusform>%n ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>, %1 s</translation>
    </message>
    <message>
        <source>cannot read the report &quot;%1&quot;: %2</source>
        <translation>impossible de lire le rapport « %1 » : %2</translation>
    </message>
    <message>
        <source>%1: not a whole JSON line (it breaks off at byte %2); a run stopped by a full disk leaves such a line: remove it and summarize again</source>
        <translation>%1 : ligne JSON incomplète (elle s’interrompt à l’octet %2) ; une exécution arrêtée par un disque plein laisse une telle ligne : supprimez-la et relancez le résumé</translation>
    </message>
    <message>
        <source>%1: not a report line (it needs a &quot;source&quot; and a &quot;status&quot; of converted, skipped, failed or cancelled)</source>
        <translation>%1 : pas une ligne de rapport (il lui faut un « source » et un « status » valant converted, skipped, failed ou cancelled)</translation>
    </message>
    <message>
        <source>songs: %1; done: %2 (converted %3, skipped %4); failed: %5; cancelled: %6</source>
        <translation>morceaux : %1 ; terminés : %2 (convertis %3, ignorés %4) ; en échec : %5 ; annulés : %6</translation>
    </message>
    <message>
        <source>songs a stop cancelled: %1; finished by a later attempt: %2; still to convert: %3</source>
        <translation>morceaux annulés par un arrêt : %1 ; terminés par une tentative ultérieure : %2 ; encore à convertir : %3</translation>
    </message>
    <message>
        <source>songs done after an attempt that was not: %1</source>
        <translation>morceaux terminés après une tentative inaboutie : %1</translation>
    </message>
    <message>
        <source>left by an earlier attempt: %1 (of %2, now %3)</source>
        <translation>laissé par une tentative antérieure : %1 (de %2, désormais %3)</translation>
    </message>
    <message>
        <source>warning: the converted songs were rendered with %1 different SoundFonts:</source>
        <translation>avertissement : les morceaux convertis ont été rendus avec %1 SoundFonts différentes :</translation>
    </message>
    <message>
        <source>songs: %1</source>
        <translation>morceaux : %1</translation>
    </message>
    <message>
        <source>CPU: %1 s for %2 s of audio, %3 s a converted song</source>
        <translation>CPU : %1 s pour %2 s d’audio, %3 s par morceau converti</translation>
    </message>
    <message>
        <source>%1 needs a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 attend un nombre de %2 à %3, et non « %4 »</translation>
    </message>
    <message>
        <source>--format takes mp3, ogg, opus, flac or wav, not &quot;%1&quot;</source>
        <translation>--format accepte mp3, ogg, opus, flac ou wav, et non « %1 »</translation>
    </message>
    <message>
        <source>--samples takes 16, 24 or float, not &quot;%1&quot;</source>
        <translation>--samples accepte 16, 24 ou float, et non « %1 »</translation>
    </message>
    <message>
        <source>--%1 does not apply to --format %2</source>
        <translation>--%1 ne s’applique pas à --format %2</translation>
    </message>
    <message>
        <source>--game-loop leaves the repeating to the game: give no --loops or --fade</source>
        <translation>--game-loop laisse la répétition au jeu : n’indiquez ni --loops ni --fade</translation>
    </message>
    <message>
        <source>an MP3 has 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 or 48000 samples a second, not %1</source>
        <translation>un MP3 a 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 ou 48000 échantillons par seconde, et non %1</translation>
    </message>
    <message>
        <source>Opus is always made at 48000 samples a second</source>
        <translation>l’Opus est toujours produit à 48000 échantillons par seconde</translation>
    </message>
    <message>
        <source>FLAC holds 16 or 24 bits, not float</source>
        <translation>le FLAC contient 16 ou 24 bits, pas de virgule flottante</translation>
    </message>
    <message>
        <source>Converts MIDI files (.mid, .midi, .kar, .rmi) to MP3 files, or Ogg Vorbis, Opus, FLAC or WAV files.</source>
        <translation>Convertit des fichiers MIDI (.mid, .midi, .kar, .rmi) en fichiers MP3, ou en fichiers Ogg Vorbis, Opus, FLAC ou WAV.</translation>
    </message>
    <message>
        <source>Options:
  -o, --output-dir &lt;dir&gt;  Write every MP3 into &lt;dir&gt; (default: beside each source). A folder named
                          as input has its tree of subfolders recreated under &lt;dir&gt;.
  -j, --jobs &lt;n&gt;          Convert &lt;n&gt; files at a time (default: the number of cores).
  --soundfont &lt;file&gt;      Render with the SoundFont &lt;file&gt; (default: midi.sf2 beside this program,
                          else the system&apos;s General MIDI SoundFont).
  --vbr &lt;n&gt;               MP3: variable bit rate of quality &lt;n&gt;, 0 (best) to 9 (smallest); default 5.
  --bitrate &lt;kbps&gt;        MP3: constant bit rate instead: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192,
                          224, 256 or 320 kbit/s.
  --format &lt;f&gt;            What each song becomes: mp3 (default), ogg (Ogg Vorbis), opus, flac or wav.
                          The file&apos;s name ends in .mp3, .ogg, .opus, .flac or .wav.
  --vorbis-quality &lt;q&gt;    Ogg Vorbis quality, -1 (smallest) to 10 (best), as oggenc -q; default 5.
  --opus-bitrate &lt;kbps&gt;   Opus bit rate, 24 to 510 kbit/s (variable around it); default 128.
  --flac-level &lt;n&gt;        FLAC compression, 0 (fastest) to 8 (smallest); default 5.
  --rate &lt;Hz&gt;             Render at this sample rate (default 44100; the file has the same, no
                          resampling): 8000 to 96000, for MP3 one of 8000, 11025, 12000, 16000,
                          22050, 24000, 32000, 44100, 48000. Opus is always 48000.
  --mono                  One channel: the synthesizer&apos;s two mixed, at the loudness a mono file is
                          heard with on both speakers.
  --samples 16|24|float   Sample format of FLAC (16 or 24 bits) or WAV (also 32-bit float); default
                          16. The wider forms hold the same 16-bit audio exactly.
  --files-from &lt;file&gt;     Also convert the files and folders listed in &lt;file&gt;, one a line
                          (&quot;-&quot;: read the list from standard input). May be given more than once.
  -0, --null              The list is separated by NUL characters instead (as find -print0 writes).
  --loudness &lt;LUFS&gt;|off   Bring every song to this integrated loudness, -30 to -9 LUFS (default -16),
                          by one gain, as far as its peaks allow (true peak at most -1 dBTP);
                          &quot;off&quot; keeps the synthesizer&apos;s own level.
  --album                 One gain for all the songs of a source folder, so a soundtrack keeps its
                          quiet and loud pieces; also writes the album ReplayGain tags.
  --no-tags               Write no ID3 tag (title, copyright, lyrics, ReplayGain) into the MP3s.
  --keep-silence          Keep silences of over a minute inside a song (normally shortened to one
                          minute, with a warning).
  --loops &lt;n&gt;             Game music: play a song&apos;s marked loop &lt;n&gt; more times, then fade out
                          (default 0: as written). Loops are marked by &quot;loopStart&quot;/&quot;loopEnd&quot;
                          markers, controllers 116/117 (EMIDI), 110/111 (Descent) or 111 (RPG Maker).
  --fade &lt;s&gt;              Seconds of fade-out after the loops (default 8; 0: end after the last pass).
  --game-loop             For a game engine that repeats the loop itself: the intro, the loop, and
                          the loop once more, ending where that pass ends; its start and length (in
                          samples) go into the tags as LOOPSTART and LOOPLENGTH (a WAV also gets a
                          smpl chunk). The second pass starts with what the loop&apos;s end leaves
                          ringing, so jumping back to LOOPSTART is seamless.
  --lrc                   Also write the timed lyrics as song.lrc beside the MP3.
  --no-embedded           Ignore a SoundFont embedded in an RMID file.
  --no-sidecar            Ignore song.sf2/song.sf3 beside a song, or a single .sf2/.sf3 in its folder,
                          which otherwise renders the song over the chosen SoundFont.
  -q, --quiet             Print nothing but errors.</source>
        <translation>Options :
  -o, --output-dir &lt;dir&gt;  Écrire chaque MP3 dans &lt;dir&gt; (par défaut : à côté de chaque source). Pour un
                          dossier donné en entrée, son arborescence de sous-dossiers est recréée sous
                          &lt;dir&gt;.
  -j, --jobs &lt;n&gt;          Convertir &lt;n&gt; fichiers à la fois (par défaut : le nombre de cœurs).
  --soundfont &lt;file&gt;      Faire le rendu avec la SoundFont &lt;file&gt; (par défaut : midi.sf2 à côté de ce
                          programme, sinon la SoundFont General MIDI du système).
  --vbr &lt;n&gt;               MP3 : Débit variable de qualité &lt;n&gt;, de 0 (meilleure qualité) à 9 (fichier le
                          plus petit) ; 5 par défaut.
  --bitrate &lt;kbps&gt;        MP3 : Débit constant à la place : 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192,
                          224, 256 ou 320 kbit/s.
  --format &lt;f&gt;            Ce que devient chaque morceau : mp3 (par défaut), ogg (Ogg Vorbis), opus, flac
                          ou wav. Le nom du fichier se termine par .mp3, .ogg, .opus, .flac ou .wav.
  --vorbis-quality &lt;q&gt;    Qualité Ogg Vorbis, de -1 (plus compacte) à 10 (meilleure), comme oggenc -q ;
                          5 par défaut.
  --opus-bitrate &lt;kbps&gt;   Débit Opus, de 24 à 510 kbit/s (variable autour de cette valeur) ; 128 par défaut.
  --flac-level &lt;n&gt;        Compression FLAC, de 0 (plus rapide) à 8 (plus compacte) ; 5 par défaut.
  --rate &lt;Hz&gt;             Faire le rendu à cette fréquence d’échantillonnage (44100 par défaut ; le fichier
                          a la même, sans rééchantillonnage) : de 8000 à 96000, pour le MP3 l’une de
                          8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000. L’Opus est
                          toujours à 48000.
  --mono                  Un seul canal : les deux du synthétiseur mélangés, au volume auquel un fichier
                          mono est entendu sur les deux haut-parleurs.
  --samples 16|24|float   Format des échantillons du FLAC (16 ou 24 bits) ou du WAV (aussi 32 bits à
                          virgule flottante) ; 16 par défaut. Les formes plus larges contiennent
                          exactement le même son 16 bits.
  --files-from &lt;file&gt;     Convertir aussi les fichiers et dossiers listés dans &lt;file&gt;, un par ligne
                          (« - » : lire la liste sur l’entrée standard). Peut être donné plusieurs fois.
  -0, --null              La liste est séparée par des caractères NUL (comme l’écrit find -print0).
  --loudness &lt;LUFS&gt;|off   Amener chaque morceau à cette sonie intégrée, de -30 à -9 LUFS (-16 par
                          défaut), par un seul gain, autant que ses crêtes le permettent (crête vraie
                          d’au plus -1 dBTP) ; « off » garde le niveau propre du synthétiseur.
  --album                 Un seul gain pour tous les morceaux d’un dossier source, pour qu’une bande
                          originale garde ses passages calmes et forts ; écrit aussi les balises
                          ReplayGain d’album.
  --no-tags               N’écrire aucune balise ID3 (titre, copyright, paroles, ReplayGain) dans les
                          MP3.
  --keep-silence          Garder les silences de plus d’une minute dans un morceau (sinon ramenés à une
                          minute, avec un avertissement).
  --loops &lt;n&gt;             Musique de jeu : jouer la boucle marquée d’un morceau &lt;n&gt; fois de plus, puis
                          faire un fondu (0 par défaut : tel qu’écrit). Les boucles sont marquées par
                          les marqueurs « loopStart »/« loopEnd », les contrôleurs 116/117 (EMIDI),
                          110/111 (Descent) ou 111 (RPG Maker).
  --fade &lt;s&gt;              Secondes de fondu après les boucles (8 par défaut ; 0 : finir après le
                          dernier passage).
  --game-loop             Pour un moteur de jeu qui répète lui-même la boucle : l’intro, la boucle et la
                          boucle encore une fois, en finissant à la fin de ce passage ; son début et sa
                          longueur (en échantillons) vont dans les étiquettes LOOPSTART et LOOPLENGTH (un
                          WAV reçoit aussi un bloc smpl). Le second passage commence avec ce que la fin de
                          la boucle laisse résonner, si bien que le retour à LOOPSTART est sans couture.
  --lrc                   Écrire aussi les paroles synchronisées dans song.lrc à côté du MP3.
  --no-embedded           Ignorer une SoundFont intégrée à un fichier RMID.
  --no-sidecar            Ignorer song.sf2/song.sf3 à côté d’un morceau, ou un seul .sf2/.sf3 dans son
                          dossier, qui sinon fait le rendu du morceau par-dessus la SoundFont choisie.
  -q, --quiet             N’afficher que les erreurs.</translation>
    </message>
    <message>
        <source>Names: each file takes its source&apos;s name with its format&apos;s extension (.mp3); when that name is taken,
(2), (3)... go in front of the extension. Nothing existing is ever overwritten.</source>
        <translation>Noms : chaque fichier prend le nom de sa source avec l’extension de son format (.mp3) ; si ce nom est pris,
(2), (3)... s’insèrent avant l’extension. Rien d’existant n’est jamais écrasé.</translation>
    </message>
    <message>
        <source>--quality draft renders without effects; leave out --effects</source>
        <translation>--quality draft effectue le rendu sans effets ; omettez --effects</translation>
    </message>
    <message>
        <source>--stems-effects and --stems-normalised choose how --stems are made; give --stems too</source>
        <translation>--stems-effects et --stems-normalised choisissent comment --stems produit les stems ; indiquez aussi --stems</translation>
    </message>
    <message>
        <source>--stems-normalised brings stems to the loudness target, which --loudness off turns off</source>
        <translation>--stems-normalised amène les stems à la sonie cible, ce que --loudness off désactive</translation>
    </message>
    <message>
        <source>SoundFont: %1 (%2 MB)</source>
        <translation>SoundFont : %1 (%2 Mo)</translation>
    </message>
    <message>
        <source>SoundFont: %1 (%2, %3 MB)</source>
        <translation>SoundFont : %1 (%2, %3 Mo)</translation>
    </message>
    <message>
        <source>--stems-effects takes shared or folded, not &quot;%1&quot;</source>
        <translation>--stems-effects accepte shared ou folded, et non « %1 »</translation>
    </message>
    <message>
        <source>--stems makes MP3s at 44100 samples a second in stereo: give no --format, --rate, --mono or --game-loop with it</source>
        <translation>--stems produit des MP3 à 44100 échantillons par seconde en stéréo : n’indiquez avec lui ni --format, ni --rate, ni --mono, ni --game-loop</translation>
    </message>
    <message>
        <source>Mixes and sound: a part is a channel number (1 to 16; 10 is the drums) or a part&apos;s name (its
track&apos;s, else its instrument&apos;s; &quot;Drums&quot; for drums); &lt;parts&gt; are several joined by commas. A name
that a song lacks is named in a warning.
  --mute &lt;parts&gt;          Silence these parts; may be given again.
  --minus &lt;part&gt;          The song without this part, to play or sing along (as --mute).
  --solo &lt;parts&gt;          Only these parts; may be given again.
  --part-level &lt;parts&gt;=&lt;dB&gt;
                          These parts this much louder (+) or quieter (-), -60 to +20; may be
                          given again. With --others-level -12: a practice mix of those parts.
  --others-level &lt;dB&gt;     Every part that --part-level does not name, -60 to +20 dB. Levels are
                          relative: every mix is brought to the same loudness afterwards.
  --karaoke               Leave out the melody: the part whose track is named Melody, Vocal,
                          Voice or Lead, else the one whose notes follow the lyrics (a warning
                          names that one, or says that none could be told: every part is kept).
  --effects &lt;mode&gt;        Reverb and chorus: &quot;default&quot; as FluidSynth plays them (the SoundFont&apos;s
                          own and what the song asks for), &quot;off&quot;, or &quot;file&quot;: only on the parts
                          whose song asks for them (controllers 91 and 93).
  --quality &lt;q&gt;           &quot;standard&quot; (default) or &quot;draft&quot;: linear interpolation and no effects,
                          for quick bulk runs; about two thirds of the rendering time, audibly
                          a little rougher (its difference is about 40 dB below the music).</source>
        <translation>Mixages et son : une partie est un numéro de canal (1 à 16 ; 10 est la batterie) ou le nom d’une
partie (celui de sa piste, sinon celui de son instrument ; « Drums » pour la batterie) ; &lt;parts&gt; en
désigne plusieurs, séparées par des virgules. Un nom absent d’un morceau est signalé par un
avertissement.
  --mute &lt;parts&gt;          Rendre ces parties muettes ; peut être répété.
  --minus &lt;part&gt;          Le morceau sans cette partie, pour jouer ou chanter avec (comme --mute).
  --solo &lt;parts&gt;          Seulement ces parties ; peut être répété.
  --part-level &lt;parts&gt;=&lt;dB&gt;
                          Ces parties plus fortes (+) ou plus douces (-) d’autant, de -60 à +20 ; peut
                          être répété. Avec --others-level -12 : un mixage d’entraînement de ces
                          parties.
  --others-level &lt;dB&gt;     Chaque partie que --part-level ne nomme pas, de -60 à +20 dB. Les niveaux
                          sont relatifs : chaque mixage est ensuite amené à la même sonie.
  --karaoke               Omettre la mélodie : la partie dont la piste s’appelle Melody, Vocal, Voice
                          ou Lead, sinon celle dont les notes suivent les paroles (un avertissement
                          la nomme, ou indique qu’aucune n’a pu être reconnue : toutes les parties
                          sont gardées).
  --effects &lt;mode&gt;        Réverbération et chorus : « default » tels que FluidSynth les joue (ceux de
                          la SoundFont et ce que demande le morceau), « off », ou « file » :
                          seulement sur les parties pour lesquelles le morceau les demande
                          (contrôleurs 91 et 93).
  --quality &lt;q&gt;           « standard » (par défaut) ou « draft » : interpolation linéaire et aucun
                          effet, pour des traitements en masse rapides ; environ deux tiers du temps
                          de rendu, un peu plus rugueux à l’oreille (la différence est environ 40 dB
                          sous la musique).</translation>
    </message>
    <message>
        <source>Stems:
  --stems                 Also one MP3 per part that sounds (a MIDI channel; with ports 16 x port +
                          channel) in a folder beside each MP3: &quot;Song (stems)/NN Name.mp3&quot;, NN the
                          channel&apos;s number, Name its track&apos;s name, else its instrument&apos;s, &quot;Drums&quot;
                          on a drum channel. Each stem has the MP3&apos;s length, gain and ReplayGain.
  --stems-effects shared|folded
                          shared (default): reverb and chorus as one more stem, &quot;Effects.mp3&quot;, so
                          that the stems sum to the MP3; folded: each part with its own reverb
                          and chorus in its stem (slower to render).
  --stems-normalised      Bring each stem to the loudness target on its own (for data sets; the
                          stems then no longer sum to the MP3, and render twice).</source>
        <translation>Stems :
  --stems                 Aussi un MP3 par partie qui sonne (un canal MIDI ; avec des ports,
                          16 x port + canal) dans un dossier à côté de chaque MP3 :
                          « Song (stems)/NN Name.mp3 », NN étant le numéro du canal, Name le nom de
                          sa piste, sinon celui de son instrument, « Drums » sur un canal de
                          batterie. Chaque stem a la durée, le gain et le ReplayGain du MP3.
  --stems-effects shared|folded
                          shared (par défaut) : réverbération et chorus comme un stem de plus,
                          « Effects.mp3 », de sorte que la somme des stems donne le MP3 ; folded :
                          chaque partie avec sa propre réverbération et son chorus dans son stem
                          (rendu plus lent).
  --stems-normalised      Amener chaque stem à la sonie cible séparément (pour des jeux de données ;
                          la somme des stems ne donne alors plus le MP3, et le rendu se fait deux
                          fois).</translation>
    </message>
    <message>
        <source>--part-level needs parts and a level from -60 to +20 dB, as &quot;Violin=+3&quot; or &quot;1,2=-6&quot;, not &quot;%1&quot;</source>
        <translation>--part-level attend des parties et un niveau de -60 à +20 dB, comme « Violin=+3 » ou « 1,2=-6 », et non « %1 »</translation>
    </message>
    <message>
        <source>--others-level needs a level from -60 to +20 dB, not &quot;%1&quot;</source>
        <translation>--others-level attend un niveau de -60 à +20 dB, et non « %1 »</translation>
    </message>
    <message>
        <source>--effects takes &quot;default&quot;, &quot;off&quot; or &quot;file&quot;, not &quot;%1&quot;</source>
        <translation>--effects accepte « default », « off » ou « file », et non « %1 »</translation>
    </message>
    <message>
        <source>--quality takes &quot;standard&quot; or &quot;draft&quot;, not &quot;%1&quot;</source>
        <translation>--quality accepte « standard » ou « draft », et non « %1 »</translation>
    </message>
</context>
</TS>
