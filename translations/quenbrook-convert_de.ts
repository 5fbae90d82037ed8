<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>quenbrook-convert</name>
    <message>
        <source>cannot read the list &quot;%1&quot;: %2</source>
        <translation>die Liste „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: the MP3 has no tags: %2</source>
        <translation>%1: die MP3-Datei hat keine Tags: %2</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 erwartet eine ganze Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds above 0, not &quot;%2&quot;</source>
        <translation>%1 erwartet eine Anzahl Sekunden über 0, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1 erwartet eine Anzahl Sekunden von 0 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>--loudness needs a loudness from -30 to -9 (LUFS) or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>--loudness erwartet eine Lautheit von -30 bis -9 (LUFS) oder „off“, nicht „%1“</translation>
    </message>
    <message>
        <source>--soundfont needs a file name</source>
        <translation>--soundfont erwartet einen Dateinamen</translation>
    </message>
    <message>
        <source>--files-from needs a file name (&quot;-&quot; for standard input)</source>
        <translation>--files-from erwartet einen Dateinamen („-“ für die Standardeingabe)</translation>
    </message>
    <message>
        <source>--bitrate takes 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256 or 320, not %1</source>
        <translation>--bitrate erlaubt 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256 oder 320, nicht %1</translation>
    </message>
    <message>
        <source>give either --vbr or --bitrate, once</source>
        <translation>nur eines von --vbr und --bitrate angeben, und nur einmal</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <source>Usage: quenbrook-convert [options] FILE|FOLDER...</source>
        <translation>Aufruf: quenbrook-convert [Optionen] DATEI|ORDNER...</translation>
    </message>
    <message>
        <source>Converts MIDI files (.mid, .midi, .kar, .rmi) to MP3 files.</source>
        <translation>Wandelt MIDI-Dateien (.mid, .midi, .kar, .rmi) in MP3-Dateien um.</translation>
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
        <translation>Optionen:
  -o, --output-dir &lt;dir&gt;  Jede MP3-Datei in &lt;dir&gt; schreiben (Vorgabe: neben die jeweilige Quelle). Bei
                          einem angegebenen Ordner wird sein Baum von Unterordnern unter &lt;dir&gt;
                          nachgebildet.
  -j, --jobs &lt;n&gt;          &lt;n&gt; Dateien gleichzeitig umwandeln (Vorgabe: die Anzahl der Kerne).
  --soundfont &lt;file&gt;      Mit dem SoundFont &lt;file&gt; wiedergeben (Vorgabe: midi.sf2 neben diesem Programm,
                          sonst der General-MIDI-SoundFont des Systems).
  --vbr &lt;n&gt;               Variable Bitrate der Qualität &lt;n&gt;, 0 (beste) bis 9 (kleinste); Vorgabe 5.
  --bitrate &lt;kbps&gt;        Stattdessen konstante Bitrate: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192,
                          224, 256 oder 320 kbit/s.
  --files-from &lt;file&gt;     Auch die in &lt;file&gt; aufgeführten Dateien und Ordner umwandeln, einer pro Zeile
                          („-“: die Liste von der Standardeingabe lesen). Mehrfach möglich.
  -0, --null              Die Liste ist stattdessen durch NUL-Zeichen getrennt (wie find -print0 sie
                          schreibt).
  --loudness &lt;LUFS&gt;|off   Jedes Stück auf diese integrierte Lautheit bringen, -30 bis -9 LUFS (Vorgabe
                          -16), mit einer Verstärkung, soweit die Spitzen es zulassen (True Peak
                          höchstens -1 dBTP); „off“ behält den Pegel des Synthesizers.
  --album                 Eine Verstärkung für alle Stücke eines Quellordners, damit ein Soundtrack
                          seine leisen und lauten Stücke behält; schreibt auch die
                          Album-ReplayGain-Tags.
  --no-tags               Kein ID3-Tag (Titel, Copyright, Liedtext, ReplayGain) in die MP3-Dateien
                          schreiben.
  --keep-silence          Stille von über einer Minute innerhalb eines Stücks behalten (sonst auf eine
                          Minute gekürzt, mit einer Warnung).
  --loops &lt;n&gt;             Spielemusik: die markierte Schleife eines Stücks &lt;n&gt;-mal mehr spielen, dann
                          ausblenden (Vorgabe 0: wie geschrieben). Schleifen werden durch die Marker
                          „loopStart“/„loopEnd“, die Controller 116/117 (EMIDI), 110/111 (Descent)
                          oder 111 (RPG Maker) markiert.
  --fade &lt;s&gt;              Sekunden Ausblenden nach den Schleifen (Vorgabe 8; 0: nach dem letzten
                          Durchlauf enden).
  --lrc                   Auch den Liedtext mit Zeitmarken als song.lrc neben die MP3-Datei schreiben.
  --no-embedded           Einen in eine RMID-Datei eingebetteten SoundFont nicht beachten.
  --no-sidecar            song.sf2/song.sf3 neben einem Stück oder eine einzelne .sf2/.sf3 in seinem
                          Ordner nicht beachten, die das Stück sonst über dem gewählten SoundFont
                          wiedergibt.
  -q, --quiet             Nur Fehler ausgeben.</translation>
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
        <translation>Lange Läufe:
  --skip-existing         Eine Quelle nicht umwandeln, deren fertige MP3-Datei schon da ist (unter dem
                          einfachen oder einem nummerierten Namen, als fertig aus dieser Quelle
                          markiert); eine abgebrochene MP3-Datei wird unter dem nächsten freien Namen
                          neu umgewandelt.
  --report &lt;file&gt;         Für jede Datei, sobald sie fertig ist, eine JSON-Zeile an &lt;file&gt; anfügen:
                          source, destination, status (converted, skipped, failed, cancelled),
                          reason, warnings, Sekunden Audio, Echtzeit- und CPU-Sekunden, Lautheit,
                          Spitze, SoundFont („-“: Standardausgabe, anstelle der Zeilen „Quelle -&gt; Ziel“).
  --shard &lt;k&gt;/&lt;n&gt;         Nur Teil k von n umwandeln (ab 1 gezählt): Ein fester Hash des Pfads jeder
                          Quelle, relativ zum Ordner oder zur Liste, aus der sie stammt, wählt ihren
                          Teil, sodass n Läufe über dieselben Eingaben getrennte Mengen umwandeln,
                          die zusammen alles ergeben.
  --timeout &lt;seconds&gt;     Ein Stück, dessen Umwandlung länger dauert, schlägt fehl („took longer than
                          N s“), und der Lauf geht weiter (Vorgabe: keine Grenze).</translation>
    </message>
    <message>
        <source>  -h, --help              Show this help and exit.
  -v, --version           Show the version and exit.</source>
        <translation>  -h, --help              Diese Hilfe anzeigen und beenden.
  -v, --version           Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Inputs: a folder converts every MIDI file under it, recursively. A file named directly is converted
when its name ends in .mid, .midi, .kar or .rmi (any case) or its content is MIDI. A file named twice,
by any spelling, is converted once.</source>
        <translation>Eingaben: Ein Ordner wandelt jede MIDI-Datei darunter um, rekursiv. Eine direkt genannte Datei wird
umgewandelt, wenn ihr Name auf .mid, .midi, .kar oder .rmi endet (Groß- oder Kleinschreibung egal) oder
ihr Inhalt MIDI ist. Eine zweimal genannte Datei wird einmal umgewandelt, gleich wie sie geschrieben
ist.</translation>
    </message>
    <message>
        <source>Names: each MP3 takes its source&apos;s name with .mp3; when that name is taken, (2), (3)... go in front
of .mp3. Nothing existing is ever overwritten.</source>
        <translation>Namen: Jede MP3-Datei erhält den Namen ihrer Quelle mit .mp3; ist dieser Name vergeben, kommt
(2), (3)... vor das .mp3. Nichts Vorhandenes wird je überschrieben.</translation>
    </message>
    <message>
        <source>Output: one line &quot;source -&gt; destination&quot; per converted file on standard output; progress, errors
and the closing summary on standard error. Control characters and bytes that are not UTF-8 in names
are printed as backslash escapes.</source>
        <translation>Ausgabe: Eine Zeile „Quelle -&gt; Ziel“ je umgewandelter Datei auf der Standardausgabe; Fortschritt,
Fehler und die abschließende Zusammenfassung auf der Standardfehlerausgabe. Steuerzeichen und Bytes, die
kein UTF-8 sind, werden in Namen als Backslash-Escapes ausgegeben.</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT), SIGTERM or SIGHUP stops the running conversions, which keep the music converted so
far as a shorter MP3, lists the unfinished files and exits; a second signal stops at once.</source>
        <translation>Strg+C (SIGINT), SIGTERM oder SIGHUP hält die laufenden Umwandlungen an, die die bis dahin umgewandelte
Musik als kürzere MP3-Datei behalten, listet die nicht fertigen Dateien auf und beendet sich; ein
zweites Signal hält sofort an.</translation>
    </message>
    <message>
        <source>Exit status:
  0    every file was converted (or skipped by --skip-existing)
  1    some file failed
  2    a usage error, or no usable SoundFont
  130  interrupted by Ctrl-C (128 + the signal: 143 for SIGTERM, 129 for SIGHUP)</source>
        <translation>Rückgabewert:
  0    jede Datei wurde umgewandelt (oder mit --skip-existing übersprungen)
  1    eine Datei ist fehlgeschlagen
  2    ein Aufruffehler oder kein brauchbarer SoundFont
  130  durch Strg+C unterbrochen (128 + das Signal: 143 für SIGTERM, 129 für SIGHUP)</translation>
    </message>
    <message>
        <source>Examples:
  quenbrook-convert song.mid
      writes song.mp3 beside song.mid
  quenbrook-convert -o ~/Music/converted --vbr 2 ~/midi
      converts every MIDI file under ~/midi into the same tree of folders under ~/Music/converted</source>
        <translation>Beispiele:
  quenbrook-convert song.mid
      schreibt song.mp3 neben song.mid
  quenbrook-convert -o ~/Music/converted --vbr 2 ~/midi
      wandelt jede MIDI-Datei unter ~/midi in denselben Ordnerbaum unter ~/Music/converted um</translation>
    </message>
    <message>
        <source>Try &apos;quenbrook-convert --help&apos;.</source>
        <translation>„quenbrook-convert --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>stopped at once</source>
        <translation>sofort angehalten</translation>
    </message>
    <message>
        <source>--output-dir needs a folder name</source>
        <translation>--output-dir erwartet einen Ordnernamen</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; does not exist</source>
        <translation>der Ausgabeordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot;: %2</source>
        <translation>der Ausgabeordner „%1“: %2</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; is a file, not a folder</source>
        <translation>der Ausgabeordner „%1“ ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>keine Dateien zum Umwandeln</translation>
    </message>
    <message>
        <source>-0 separates the list of --files-from, which is not given</source>
        <translation>-0 trennt die Liste von --files-from, das aber nicht angegeben ist</translation>
    </message>
    <message>
        <source>--album brings folders to a loudness, which --loudness off turns off</source>
        <translation>--album braucht die Lautheitsanpassung, die --loudness off abschaltet</translation>
    </message>
    <message>
        <source>overall (%1 of %2 files done)</source>
        <translation>gesamt (%1 von %2 Dateien fertig)</translation>
    </message>
    <message>
        <source>already converted: %1</source>
        <translation>bereits umgewandelt: %1</translation>
    </message>
    <message>
        <source>interrupted; these files were not converted:</source>
        <translation>unterbrochen; diese Dateien wurden nicht umgewandelt:</translation>
    </message>
    <message>
        <source>stopped before any music was written</source>
        <translation>angehalten, bevor Musik geschrieben wurde</translation>
    </message>
    <message>
        <source>stopped at %1 of %2; nothing of it was kept</source>
        <translation>angehalten bei %1 von %2; nichts davon wurde behalten</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht begonnen</translation>
    </message>
    <message>
        <source>%1 converted, %2 skipped, %3 failed, %4 s</source>
        <translation>%1 umgewandelt, %2 übersprungen, %3 fehlgeschlagen, %4 s</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 s</source>
        <translation>%1 umgewandelt, %2 fehlgeschlagen, %3 s</translation>
    </message>
    <message>
        <source>cannot open the report &quot;%1&quot;: %2</source>
        <translation>der Bericht „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>der Bericht kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>--shard needs K/N, shard K of N counted from 1 (as 3/8), not &quot;%1&quot;</source>
        <translation>--shard erwartet K/N, Teil K von N ab 1 gezählt (etwa 3/8), nicht „%1“</translation>
    </message>
    <message>
        <source>--shard %1: K must be from 1 to N, and N from 1 to %2</source>
        <translation>--shard %1: K muss von 1 bis N reichen und N von 1 bis %2</translation>
    </message>
</context>
</TS>
