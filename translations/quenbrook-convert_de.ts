<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SongMessages</name>
    <message>
        <source>not a MIDI file</source>
        <translation>keine MIDI-Datei</translation>
    </message>
    <message>
        <source>not a MIDI file (a RIFF file of another kind)</source>
        <translation>keine MIDI-Datei (eine RIFF-Datei anderer Art)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>this is a folder, not a MIDI file</source>
        <translation>dies ist ein Ordner, keine MIDI-Datei</translation>
    </message>
    <message>
        <source>this is not a regular file (a pipe, socket or device), not a MIDI file</source>
        <translation>dies ist keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät), keine MIDI-Datei</translation>
    </message>
    <message>
        <source>the file is too large for a MIDI file</source>
        <translation>die Datei ist zu groß für eine MIDI-Datei</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the MIDI header is cut short</source>
        <translation>der MIDI-Kopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>the MIDI header is too short</source>
        <translation>der MIDI-Kopf ist zu kurz</translation>
    </message>
    <message>
        <source>the MIDI format %1 is not supported</source>
        <translation>das MIDI-Format %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the file holds no track (its header declares none)</source>
        <translation>die Datei enthält keine Spur (ihr Kopf gibt keine an)</translation>
    </message>
    <message>
        <source>the file holds no track</source>
        <translation>die Datei enthält keine Spur</translation>
    </message>
    <message>
        <source>the RMID file holds no MIDI data</source>
        <translation>die RMID-Datei enthält keine MIDI-Daten</translation>
    </message>
    <message>
        <source>the time division is 0</source>
        <translation>die Zeiteinteilung ist 0</translation>
    </message>
    <message>
        <source>no track holds any event</source>
        <translation>keine Spur enthält ein Ereignis</translation>
    </message>
    <message>
        <source>the file holds too much system-exclusive data</source>
        <translation>die Datei enthält zu viele systemexklusive Daten</translation>
    </message>
    <message>
        <source>track %1 is damaged at byte %2: %3; the rest of the track is skipped</source>
        <translation>Spur %1 ist bei Byte %2 beschädigt: %3; der Rest der Spur wird übersprungen</translation>
    </message>
    <message>
        <source>track %1 is damaged at byte %2: %3</source>
        <translation>Spur %1 ist bei Byte %2 beschädigt: %3</translation>
    </message>
    <message>
        <source>a data byte where a status byte was expected</source>
        <translation>ein Datenbyte, wo ein Statusbyte erwartet wurde</translation>
    </message>
    <message>
        <source>a channel message is missing data bytes</source>
        <translation>einer Kanalnachricht fehlen Datenbytes</translation>
    </message>
    <message>
        <source>a variable-length number longer than 4 bytes</source>
        <translation>eine Zahl variabler Länge mit mehr als 4 Bytes</translation>
    </message>
    <message>
        <source>track %1 ends in the middle of the event at byte %2; that event is skipped</source>
        <translation>Spur %1 endet mitten im Ereignis bei Byte %2; dieses Ereignis wird übersprungen</translation>
    </message>
    <message>
        <source>track %1 holds the system message %2 at byte %3, which has no place in a file; it is skipped</source>
        <translation>Spur %1 enthält bei Byte %3 die Systemnachricht %2, die in einer Datei nichts zu suchen hat; sie wird übersprungen</translation>
    </message>
    <message>
        <source>track %1: the event at byte %2 would play %3 after the rest of the song, just before the damage; it is dropped with it</source>
        <translation>Spur %1: Das Ereignis bei Byte %2 würde %3 nach dem Rest des Songs erklingen, kurz vor der Beschädigung; es wird mit ihr verworfen</translation>
    </message>
    <message>
        <source>track %1 runs on %2 past the rest of the song before its damage; its %3 events more than a minute past the rest are dropped with it</source>
        <translation>Spur %1 läuft vor ihrer Beschädigung %2 über den Rest des Songs hinaus; ihre %3 Ereignisse, die mehr als eine Minute danach liegen, werden mit ihr verworfen</translation>
    </message>
    <message>
        <source>track %1 runs on %2 without a status byte from byte %3 to its damage, as a track read out of step does; its %4 events more than a minute past that byte are dropped with it</source>
        <translation>Spur %1 läuft von Byte %3 bis zu ihrer Beschädigung %2 lang ohne Statusbyte, wie es eine versetzt gelesene Spur tut; ihre %4 Ereignisse, die mehr als eine Minute nach diesem Byte liegen, werden mit ihr verworfen</translation>
    </message>
    <message>
        <source>track %1 holds a delta time that would put its next sound %2 after the rest of the song; read as damage, the rest of the track is skipped</source>
        <translation>Spur %1 enthält eine Deltazeit, die ihren nächsten Klang %2 nach dem Rest des Songs setzen würde; sie wird als Beschädigung gelesen und der Rest der Spur übersprungen</translation>
    </message>
    <message numerus="yes">
        <source>and %n more skipped messages</source>
        <translation>
            <numerusform>und %n weitere übersprungene Nachricht</numerusform>
            <numerusform>und %n weitere übersprungene Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>the song has no notes; the MP3 is silent</source>
        <translation>der Song enthält keine Noten; die MP3 ist stumm</translation>
    </message>
    <message>
        <source>the RMID file carries a DLS instrument bank, which cannot be played; the SoundFont renders the song</source>
        <translation>die RMID-Datei enthält eine DLS-Instrumentenbank, die nicht abgespielt werden kann; die SoundFont gibt den Song wieder</translation>
    </message>
    <message numerus="yes">
        <source>%n notes have no sound in this SoundFont: %1</source>
        <translation>
            <numerusform>%n Note hat in dieser SoundFont keinen Klang: %1</numerusform>
            <numerusform>%n Noten haben in dieser SoundFont keinen Klang: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a silence of %1 at %2 is shortened to %3</source>
        <translation>eine Pause von %1 bei %2 wird auf %3 gekürzt</translation>
    </message>
    <message numerus="yes">
        <source>and %n more silences shortened</source>
        <translation>
            <numerusform>und %n weitere Pause gekürzt</numerusform>
            <numerusform>und %n weitere Pausen gekürzt</numerusform>
        </translation>
    </message>
    <message>
        <source>the song marks no loop; it plays once, as written</source>
        <translation>der Song markiert keine Schleife; er wird einmal gespielt, wie geschrieben</translation>
    </message>
    <message>
        <source>the song&apos;s loop (%1) is shorter than 50 ms; it plays once, as written</source>
        <translation>die Schleife des Songs (%1) ist kürzer als 50 ms; er wird einmal gespielt, wie geschrieben</translation>
    </message>
    <message>
        <source>the song&apos;s loop played so often would make it too long; it plays once, as written</source>
        <translation>so oft gespielt würde die Schleife den Song zu lang machen; er wird einmal gespielt, wie geschrieben</translation>
    </message>
    <message>
        <source>with its loop repeated the song would last %1; its silences are shortened as any song&apos;s are, to about %2 in all</source>
        <translation>mit wiederholter Schleife würde der Song %1 dauern; seine Pausen werden wie bei jedem Song gekürzt, auf insgesamt etwa %2</translation>
    </message>
    <message>
        <source>%1 exists; nothing is written over it</source>
        <translation>%1 existiert bereits; sie wird nicht überschrieben</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the encoder finished but left no MP3 file</source>
        <translation>der Encoder ist fertig, hat aber keine MP3-Datei hinterlassen</translation>
    </message>
    <message>
        <source>the encoder finished but the MP3 file is empty</source>
        <translation>der Encoder ist fertig, aber die MP3-Datei ist leer</translation>
    </message>
    <message>
        <source>the encoder stopped before the end of the audio</source>
        <translation>der Encoder hat vor dem Ende des Audios aufgehört</translation>
    </message>
    <message>
        <source>the conversion did not reach the end of the song</source>
        <translation>die Umwandlung hat das Ende des Songs nicht erreicht</translation>
    </message>
    <message>
        <source>took longer than %1 s (--timeout)</source>
        <translation>dauerte länger als %1 s (--timeout)</translation>
    </message>
    <message>
        <source>the MP3 has no tags: %1</source>
        <translation>die MP3 hat keine Tags: %1</translation>
    </message>
    <message>
        <source>no lyrics file: %1</source>
        <translation>keine Liedtextdatei: %1</translation>
    </message>
    <message>
        <source>the MP3 has no ReplayGain: %1</source>
        <translation>die MP3 hat kein ReplayGain: %1</translation>
    </message>
    <message>
        <source>the ReplayGain peak is that of the audio before encoding: %1</source>
        <translation>der ReplayGain-Spitzenwert ist der des Audios vor dem Kodieren: %1</translation>
    </message>
    <message>
        <source>the MP3&apos;s true peak stays %1 dB above -1 dBTP: %2</source>
        <translation>der True Peak der MP3 bleibt %1 dB über -1 dBTP: %2</translation>
    </message>
    <message>
        <source>the MP3&apos;s true peak stays %1 dB above -1 dBTP</source>
        <translation>der True Peak der MP3 bleibt %1 dB über -1 dBTP</translation>
    </message>
    <message>
        <source>encoded again at its exact level: %1</source>
        <translation>mit seinem genauen Pegel neu kodiert: %1</translation>
    </message>
    <message>
        <source>%1 dB below its album&apos;s gain: encoding lifted its true peak %2 dB past -1 dBTP</source>
        <translation>%1 dB unter dem Pegel seines Albums: das Kodieren hob seinen True Peak %2 dB über -1 dBTP</translation>
    </message>
    <message>
        <source>%1 (--no-sidecar ignores it)</source>
        <translation>%1 (--no-sidecar übergeht sie)</translation>
    </message>
    <message>
        <source>%1 (--no-embedded ignores it)</source>
        <translation>%1 (--no-embedded übergeht sie)</translation>
    </message>
    <message>
        <source>already converted</source>
        <translation>bereits umgewandelt</translation>
    </message>
    <message>
        <source>the run was stopped while converting</source>
        <translation>der Lauf wurde während der Umwandlung gestoppt</translation>
    </message>
    <message>
        <source>the run was stopped before this file started</source>
        <translation>der Lauf wurde gestoppt, bevor diese Datei begann</translation>
    </message>
    <message>
        <source>the file has no tags: %1</source>
        <translation>die Datei hat keine Tags: %1</translation>
    </message>
    <message>
        <source>the file&apos;s true peak stays %1 dB above -1 dBTP</source>
        <translation>der True Peak der Datei bleibt %1 dB über -1 dBTP</translation>
    </message>
</context>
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
    <message>
        <source>--json goes with --summarize</source>
        <translation>--json gehört zu --summarize</translation>
    </message>
    <message>
        <source>--summarize takes only --json and report files, not --%1</source>
        <translation>--summarize erlaubt nur --json und Berichtsdateien, nicht --%1</translation>
    </message>
    <message>
        <source>--summarize needs the report files to read</source>
        <translation>--summarize erwartet die zu lesenden Berichtsdateien</translation>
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
        <translation>Berichte:
  quenbrook-convert --summarize [--json] REPORT...
                          --report-Dateien lesen statt umzuwandeln („-“: Standardeingabe; die älteste
                          zuerst angeben) und für jedes Stück den Endzustand (seine letzte Zeile), die
                          Zahlen (fertig = umgewandelt + übersprungen), die Stücke, die ein Stopp
                          unfertig ließ, und ob ein späterer Versuch sie fertigstellte, die von
                          früheren Versuchen hinterlassenen MP3-Dateien, die verwendeten SoundFonts
                          und die CPU-Sekunden pro Stück ausgeben. Exit-Status 0, wenn jedes Stück
                          fertig ist, 1, wenn einige fehlschlugen oder abgebrochen wurden, 2 bei einem
                          Bericht, der nicht gelesen werden kann oder eine Zeile enthält, die keine
                          Berichtszeile ist.
  --json                  Die Zusammenfassung als ein JSON-Objekt ausgeben.</translation>
    </message>
    <message numerus="yes">
        <source>overall (%1 of %n files done)</source>
        <translation>
            <numerusform>gesamt (%1 von %n Datei fertig)</numerusform>
            <numerusform>gesamt (%1 von %n Dateien fertig)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n umgewandelt</numerusform>
            <numerusform>%n umgewandelt</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>, %1 s</translation>
    </message>
    <message>
        <source>cannot read the report &quot;%1&quot;: %2</source>
        <translation>der Bericht „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: not a whole JSON line (it breaks off at byte %2); a run stopped by a full disk leaves such a line: remove it and summarize again</source>
        <translation>%1: keine vollständige JSON-Zeile (sie bricht bei Byte %2 ab); ein durch eine volle Festplatte gestoppter Lauf hinterlässt eine solche Zeile: sie entfernen und erneut zusammenfassen</translation>
    </message>
    <message>
        <source>%1: not a report line (it needs a &quot;source&quot; and a &quot;status&quot; of converted, skipped, failed or cancelled)</source>
        <translation>%1: keine Berichtszeile (sie braucht eine „source“ und einen „status“ converted, skipped, failed oder cancelled)</translation>
    </message>
    <message>
        <source>songs: %1; done: %2 (converted %3, skipped %4); failed: %5; cancelled: %6</source>
        <translation>Stücke: %1; fertig: %2 (umgewandelt %3, übersprungen %4); fehlgeschlagen: %5; abgebrochen: %6</translation>
    </message>
    <message>
        <source>songs a stop cancelled: %1; finished by a later attempt: %2; still to convert: %3</source>
        <translation>durch einen Stopp abgebrochene Stücke: %1; von einem späteren Versuch fertiggestellt: %2; noch umzuwandeln: %3</translation>
    </message>
    <message>
        <source>songs done after an attempt that was not: %1</source>
        <translation>Stücke, die nach einem nicht abgeschlossenen Versuch fertig wurden: %1</translation>
    </message>
    <message>
        <source>left by an earlier attempt: %1 (of %2, now %3)</source>
        <translation>von einem früheren Versuch hinterlassen: %1 (von %2, jetzt %3)</translation>
    </message>
    <message>
        <source>warning: the converted songs were rendered with %1 different SoundFonts:</source>
        <translation>Warnung: die umgewandelten Stücke wurden mit %1 verschiedenen SoundFonts wiedergegeben:</translation>
    </message>
    <message>
        <source>songs: %1</source>
        <translation>Stücke: %1</translation>
    </message>
    <message>
        <source>CPU: %1 s for %2 s of audio, %3 s a converted song</source>
        <translation>CPU: %1 s für %2 s Audio, %3 s pro umgewandeltem Stück</translation>
    </message>
    <message>
        <source>%1 needs a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 erwartet eine Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>--format takes mp3, ogg, opus, flac or wav, not &quot;%1&quot;</source>
        <translation>--format erlaubt mp3, ogg, opus, flac oder wav, nicht „%1“</translation>
    </message>
    <message>
        <source>--samples takes 16, 24 or float, not &quot;%1&quot;</source>
        <translation>--samples erlaubt 16, 24 oder float, nicht „%1“</translation>
    </message>
    <message>
        <source>--%1 does not apply to --format %2</source>
        <translation>--%1 gilt nicht für --format %2</translation>
    </message>
    <message>
        <source>--game-loop leaves the repeating to the game: give no --loops or --fade</source>
        <translation>--game-loop überlässt das Wiederholen dem Spiel: --loops und --fade entfallen</translation>
    </message>
    <message>
        <source>an MP3 has 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 or 48000 samples a second, not %1</source>
        <translation>eine MP3 hat 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 oder 48000 Samples pro Sekunde, nicht %1</translation>
    </message>
    <message>
        <source>Opus is always made at 48000 samples a second</source>
        <translation>Opus wird immer mit 48000 Samples pro Sekunde erstellt</translation>
    </message>
    <message>
        <source>FLAC holds 16 or 24 bits, not float</source>
        <translation>FLAC speichert 16 oder 24 Bit, kein Gleitkomma</translation>
    </message>
    <message>
        <source>Converts MIDI files (.mid, .midi, .kar, .rmi) to MP3 files, or Ogg Vorbis, Opus, FLAC or WAV files.</source>
        <translation>Wandelt MIDI-Dateien (.mid, .midi, .kar, .rmi) in MP3-Dateien um, oder in Ogg-Vorbis-, Opus-, FLAC- oder WAV-Dateien.</translation>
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
        <translation>Optionen:
  -o, --output-dir &lt;dir&gt;  Jede MP3-Datei in &lt;dir&gt; schreiben (Vorgabe: neben die jeweilige Quelle). Bei
                          einem angegebenen Ordner wird sein Baum von Unterordnern unter &lt;dir&gt;
                          nachgebildet.
  -j, --jobs &lt;n&gt;          &lt;n&gt; Dateien gleichzeitig umwandeln (Vorgabe: die Anzahl der Kerne).
  --soundfont &lt;file&gt;      Mit dem SoundFont &lt;file&gt; wiedergeben (Vorgabe: midi.sf2 neben diesem Programm,
                          sonst der General-MIDI-SoundFont des Systems).
  --vbr &lt;n&gt;               MP3: Variable Bitrate der Qualität &lt;n&gt;, 0 (beste) bis 9 (kleinste); Vorgabe 5.
  --bitrate &lt;kbps&gt;        MP3: Stattdessen konstante Bitrate: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192,
                          224, 256 oder 320 kbit/s.
  --format &lt;f&gt;            Was aus jedem Stück wird: mp3 (Vorgabe), ogg (Ogg Vorbis), opus, flac oder wav.
                          Der Dateiname endet auf .mp3, .ogg, .opus, .flac oder .wav.
  --vorbis-quality &lt;q&gt;    Ogg-Vorbis-Qualität, -1 (kleinste) bis 10 (beste), wie oggenc -q; Vorgabe 5.
  --opus-bitrate &lt;kbps&gt;   Opus-Bitrate, 24 bis 510 kbit/s (variabel um diesen Wert); Vorgabe 128.
  --flac-level &lt;n&gt;        FLAC-Kompression, 0 (schnellste) bis 8 (kleinste); Vorgabe 5.
  --rate &lt;Hz&gt;             Mit dieser Abtastrate wiedergeben (Vorgabe 44100; die Datei hat dieselbe, ohne
                          Umrechnung): 8000 bis 96000, für MP3 eine von 8000, 11025, 12000, 16000,
                          22050, 24000, 32000, 44100, 48000. Opus hat immer 48000.
  --mono                  Ein Kanal: die beiden des Synthesizers gemischt, in der Lautheit, mit der eine
                          Mono-Datei auf beiden Lautsprechern gehört wird.
  --samples 16|24|float   Sampleformat von FLAC (16 oder 24 Bit) oder WAV (auch 32-Bit-Gleitkomma);
                          Vorgabe 16. Die breiteren Formen enthalten dasselbe 16-Bit-Audio exakt.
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
  --game-loop             Für eine Spiel-Engine, die die Schleife selbst wiederholt: das Intro, die Schleife
                          und die Schleife noch einmal, endend mit diesem Durchgang; ihr Anfang und ihre Länge
                          (in Samples) kommen als LOOPSTART und LOOPLENGTH in die Tags (eine WAV erhält
                          zusätzlich einen smpl-Chunk). Der zweite Durchgang beginnt mit dem, was am Ende
                          der Schleife nachklingt, sodass der Sprung zurück zu LOOPSTART nahtlos ist.
  --lrc                   Auch den Liedtext mit Zeitmarken als song.lrc neben die MP3-Datei schreiben.
  --no-embedded           Einen in eine RMID-Datei eingebetteten SoundFont nicht beachten.
  --no-sidecar            song.sf2/song.sf3 neben einem Stück oder eine einzelne .sf2/.sf3 in seinem
                          Ordner nicht beachten, die das Stück sonst über dem gewählten SoundFont
                          wiedergibt.
  -q, --quiet             Nur Fehler ausgeben.</translation>
    </message>
    <message>
        <source>Names: each file takes its source&apos;s name with its format&apos;s extension (.mp3); when that name is taken,
(2), (3)... go in front of the extension. Nothing existing is ever overwritten.</source>
        <translation>Namen: Jede Datei erhält den Namen ihrer Quelle mit der Endung ihres Formats (.mp3); ist dieser Name vergeben,
kommt (2), (3)... vor die Endung. Nichts Vorhandenes wird je überschrieben.</translation>
    </message>
    <message>
        <source>--quality draft renders without effects; leave out --effects</source>
        <translation>--quality draft gibt ohne Effekte wieder; --effects weglassen</translation>
    </message>
    <message>
        <source>--stems-effects and --stems-normalised choose how --stems are made; give --stems too</source>
        <translation>--stems-effects und --stems-normalised bestimmen, wie --stems entstehen; auch --stems angeben</translation>
    </message>
    <message>
        <source>--stems-normalised brings stems to the loudness target, which --loudness off turns off</source>
        <translation>--stems-normalised bringt die Stems auf das Lautheitsziel, das --loudness off abschaltet</translation>
    </message>
    <message>
        <source>SoundFont: %1 (%2 MB)</source>
        <translation>SoundFont: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>SoundFont: %1 (%2, %3 MB)</source>
        <translation>SoundFont: %1 (%2, %3 MB)</translation>
    </message>
    <message>
        <source>--stems-effects takes shared or folded, not &quot;%1&quot;</source>
        <translation>--stems-effects erlaubt shared oder folded, nicht „%1“</translation>
    </message>
    <message>
        <source>--stems makes MP3s at 44100 samples a second in stereo: give no --format, --rate, --mono or --game-loop with it</source>
        <translation>--stems erzeugt MP3-Dateien mit 44100 Samples pro Sekunde in Stereo: kein --format, --rate, --mono oder --game-loop dazu angeben</translation>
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
        <translation>Mischungen und Klang: Eine Stimme ist eine Kanalnummer (1 bis 16; 10 ist das Schlagzeug) oder der
Name einer Stimme (der ihrer Spur, sonst der ihres Instruments; „Drums“ für Schlagzeug); &lt;parts&gt; sind
mehrere, durch Kommas verbunden. Ein Name, den ein Stück nicht hat, wird in einer Warnung genannt.
  --mute &lt;parts&gt;          Diese Stimmen stummschalten; mehrfach möglich.
  --minus &lt;part&gt;          Das Stück ohne diese Stimme, zum Mitspielen oder Mitsingen (wie --mute).
  --solo &lt;parts&gt;          Nur diese Stimmen; mehrfach möglich.
  --part-level &lt;parts&gt;=&lt;dB&gt;
                          Diese Stimmen um so viel lauter (+) oder leiser (-), -60 bis +20; mehrfach
                          möglich. Mit --others-level -12: eine Übungsmischung dieser Stimmen.
  --others-level &lt;dB&gt;     Jede Stimme, die --part-level nicht nennt, -60 bis +20 dB. Die Pegel sind
                          relativ: Jede Mischung wird danach auf dieselbe Lautheit gebracht.
  --karaoke               Die Melodie weglassen: die Stimme, deren Spur Melody, Vocal, Voice oder
                          Lead heißt, sonst die, deren Noten dem Liedtext folgen (eine Warnung nennt
                          sie oder sagt, dass keine zu erkennen war: dann bleiben alle Stimmen).
  --effects &lt;mode&gt;        Hall und Chorus: „default“ so, wie FluidSynth sie spielt (die des SoundFonts
                          und die vom Stück verlangten), „off“ oder „file“: nur auf den Stimmen, für
                          die das Stück sie verlangt (Controller 91 und 93).
  --quality &lt;q&gt;           „standard“ (Vorgabe) oder „draft“: lineare Interpolation und keine Effekte,
                          für schnelle Massenläufe; etwa zwei Drittel der Renderzeit, hörbar etwas
                          rauer (der Unterschied liegt etwa 40 dB unter der Musik).</translation>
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
        <translation>Stems:
  --stems                 Zusätzlich eine MP3 je klingender Stimme (ein MIDI-Kanal; mit Ports
                          16 x Port + Kanal) in einem Ordner neben jeder MP3:
                          „Song (stems)/NN Name.mp3“, NN die Nummer des Kanals, Name der Name seiner
                          Spur, sonst seines Instruments, „Drums“ auf einem Schlagzeugkanal. Jeder
                          Stem hat Länge, Verstärkung und ReplayGain der MP3.
  --stems-effects shared|folded
                          shared (Vorgabe): Hall und Chorus als ein weiterer Stem, „Effects.mp3“,
                          sodass die Stems zusammen die MP3 ergeben; folded: jede Stimme mit ihrem
                          eigenen Hall und Chorus in ihrem Stem (langsamer zu rendern).
  --stems-normalised      Jeden Stem für sich auf das Lautheitsziel bringen (für Datensätze; die Stems
                          ergeben dann zusammen nicht mehr die MP3 und werden zweimal gerendert).</translation>
    </message>
    <message>
        <source>--part-level needs parts and a level from -60 to +20 dB, as &quot;Violin=+3&quot; or &quot;1,2=-6&quot;, not &quot;%1&quot;</source>
        <translation>--part-level erwartet Stimmen und einen Pegel von -60 bis +20 dB, wie „Violin=+3“ oder „1,2=-6“, nicht „%1“</translation>
    </message>
    <message>
        <source>--others-level needs a level from -60 to +20 dB, not &quot;%1&quot;</source>
        <translation>--others-level erwartet einen Pegel von -60 bis +20 dB, nicht „%1“</translation>
    </message>
    <message>
        <source>--effects takes &quot;default&quot;, &quot;off&quot; or &quot;file&quot;, not &quot;%1&quot;</source>
        <translation>--effects erlaubt „default“, „off“ oder „file“, nicht „%1“</translation>
    </message>
    <message>
        <source>--quality takes &quot;standard&quot; or &quot;draft&quot;, not &quot;%1&quot;</source>
        <translation>--quality erlaubt „standard“ oder „draft“, nicht „%1“</translation>
    </message>
</context>
</TS>
