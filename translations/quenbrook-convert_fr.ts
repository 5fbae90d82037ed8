<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <source>Converts MIDI files (.mid, .midi, .kar, .rmi) to MP3 files.</source>
        <translation>Convertit des fichiers MIDI (.mid, .midi, .kar, .rmi) en fichiers MP3.</translation>
    </message>
    <message>
        <source>Options:
  -o, --output-dir &lt;dir&gt;  Write every MP3 into &lt;dir&gt; (default: beside each source). A folder named
                          as input has its tree of subfolders recreated under &lt;dir&gt;.
  -j, --jobs &lt;n&gt;          Convert &lt;n&gt; files at a time (default: the number of cores).
  --soundfont &lt;file&gt;      Render with the SoundFont &lt;file&gt; (default: midi.sf2 beside this program,
                          else the system&apos;s General MIDI SoundFont).
  --vbr &lt;n&gt;               Variable bit rate of quality &lt;n&gt;, 0 (best) to 9 (smallest); default 5.
  --bitrate &lt;kbps&gt;        Constant bit rate instead: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192,
                          224, 256 or 320 kbit/s.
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
  --vbr &lt;n&gt;               Débit variable de qualité &lt;n&gt;, de 0 (meilleure qualité) à 9 (fichier le
                          plus petit) ; 5 par défaut.
  --bitrate &lt;kbps&gt;        Débit constant à la place : 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192,
                          224, 256 ou 320 kbit/s.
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
  --lrc                   Écrire aussi les paroles synchronisées dans song.lrc à côté du MP3.
  --no-embedded           Ignorer une SoundFont intégrée à un fichier RMID.
  --no-sidecar            Ignorer song.sf2/song.sf3 à côté d’un morceau, ou un seul .sf2/.sf3 dans son
                          dossier, qui sinon fait le rendu du morceau par-dessus la SoundFont choisie.
  -q, --quiet             N’afficher que les erreurs.</translation>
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
        <source>Names: each MP3 takes its source&apos;s name with .mp3; when that name is taken, (2), (3)... go in front
of .mp3. Nothing existing is ever overwritten.</source>
        <translation>Noms : chaque MP3 prend le nom de sa source avec .mp3 ; si ce nom est pris, (2), (3)... se placent
devant .mp3. Rien d’existant n’est jamais écrasé.</translation>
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
        <source>overall (%1 of %2 files done)</source>
        <translation>au total (%1 fichiers sur %2 terminés)</translation>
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
        <source>%1 converted, %2 skipped, %3 failed, %4 s</source>
        <translation>convertis : %1, ignorés : %2, en échec : %3, %4 s</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 s</source>
        <translation>convertis : %1, en échec : %2, %3 s</translation>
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
</context>
</TS>
