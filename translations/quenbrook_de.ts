<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BatchDetails</name>
    <message>
        <source>Not converted:</source>
        <translation>Nicht umgewandelt:</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>Converted, with warnings:</source>
        <translation>Umgewandelt, mit Warnungen:</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unknown error occurred</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>the conversion was cancelled</source>
        <translation>die Umwandlung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>der Ausgabeordner %1 existiert nicht</translation>
    </message>
</context>
<context>
    <name>FileSize</name>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>Die angegebene Datei wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>FolderSongs</name>
    <message>
        <source>Folder access denied</source>
        <translation>Zugriff auf den Ordner verweigert</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1</source>
        <translation>Der Ordner kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>LaunchCounter</name>
    <message>
        <source>The launch counter cannot be saved in %1</source>
        <translation>Der Startzähler kann nicht in %1 gespeichert werden</translation>
    </message>
</context>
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
    <name>SoundFontChoice</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
</context>
<context>
    <name>TOpenDialog</name>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings cannot be saved in %1</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>quenbrook::TMainForm</name>
    <message>
        <source> files to convert:</source>
        <translation>-Dateien zum Umwandeln:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>%1 files to convert</source>
        <translation>Umzuwandelnde %1-Dateien</translation>
    </message>
    <message>
        <source>Convert to </source>
        <translation>Umwandeln in </translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Please add the files you want to convert</source>
        <translation>Bitte fügen Sie die umzuwandelnden Dateien hinzu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Gleicher</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Anderer:</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Get the Professional Version</source>
        <translation>Zur Professional-Version</translation>
    </message>
    <message>
        <source>Get the Professional Version!</source>
        <translation>Holen Sie sich die Professional-Version!</translation>
    </message>
    <message>
        <source>Opens the web page of the professional version</source>
        <translation>Öffnet die Webseite der Professional-Version</translation>
    </message>
    <message>
        <source>%1 files to convert:</source>
        <translation>Umzuwandelnde %1-Dateien:</translation>
    </message>
    <message>
        <source>More Kestrava</source>
        <translation>Mehr Kestrava</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>In %1 umwandeln</translation>
    </message>
    <message>
        <source>%1 Files (*.mid)</source>
        <translation>%1-Dateien (*.mid)</translation>
    </message>
    <message>
        <source>%1 Songs (*.mid, *.midi, *.kar, *.rmi)</source>
        <translation>%1-Songs (*.mid, *.midi, *.kar, *.rmi)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only MIDI songs (.mid, .midi, .kar, .rmi) and folders can be added. Skipped:</source>
        <translation>
            <numerusform>Nur MIDI-Songs (.mid, .midi, .kar, .rmi) und Ordner können hinzugefügt werden. Übersprungen:</numerusform>
            <numerusform>Nur MIDI-Songs (.mid, .midi, .kar, .rmi) und Ordner können hinzugefügt werden. Übersprungen:</numerusform>
        </translation>
    </message>
    <message>
        <source>The professional version of this converter offers an extremely high quality of conversion and other great features. You can upgrade to this version for only $9.95.<byte value="xd"/><byte value="xd"/>Would you like to learn more about the professional version?</source>
        <translation>Die Professional-Version dieses Konverters bietet eine außerordentlich hohe Umwandlungsqualität und weitere großartige Funktionen. Sie können schon für 9,95 $ auf diese Version umsteigen.<byte value="xd"/><byte value="xd"/>Möchten Sie mehr über die Professional-Version erfahren?</translation>
    </message>
    <message>
        <source>%1 cannot be played: the desktop has no program for MIDI files, or it could not be started</source>
        <translation>%1 kann nicht abgespielt werden: Die Arbeitsumgebung hat kein Programm für MIDI-Dateien, oder es konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened: the desktop has no file manager for it, or it could not be started</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: Die Arbeitsumgebung hat keine Dateiverwaltung dafür, oder sie konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The conversion is finished.</source>
        <translation>Die Umwandlung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Einige Dateien wurden nicht umgewandelt.</translation>
    </message>
    <message>
        <source>The web page %1 cannot be opened: the desktop has no web browser, or it could not be started</source>
        <translation>Die Webseite %1 kann nicht geöffnet werden: Die Arbeitsumgebung hat keinen Webbrowser, oder er konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Use the SoundFont %1 for the conversions?</source>
        <translation>Den SoundFont %1 für die Umwandlungen verwenden?</translation>
    </message>
    <message>
        <source>%1 cannot be used, the SoundFont stays as it was: %2</source>
        <translation>%1 kann nicht verwendet werden, der SoundFont bleibt unverändert: %2</translation>
    </message>
    <message>
        <source>%1: not a MIDI song or a folder</source>
        <translation>%1: weder ein MIDI-Song noch ein Ordner</translation>
    </message>
    <message numerus="yes">
        <source>Not everything could be added. Skipped:</source>
        <translation>
            <numerusform>Nicht alles konnte hinzugefügt werden. Übersprungen:</numerusform>
            <numerusform>Nicht alles konnte hinzugefügt werden. Übersprungen:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quenbrook::TProgressForm</name>
    <message>
        <source>Converting</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Fortschritt der aktuellen Datei</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Gesamtfortschritt:</translation>
    </message>
    <message>
        <source>Loading the SoundFont...</source>
        <translation>SoundFont wird geladen...</translation>
    </message>
    <message numerus="yes">
        <source> (%1 of %n):</source>
        <translation>
            <numerusform> (%1 von %n):</numerusform>
            <numerusform> (%1 von %n):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quenbrook::TSettingsForm</name>
    <message>
        <source>Choose a SoundFont</source>
        <translation>SoundFont auswählen</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2, *.sf3)</source>
        <translation>SoundFonts (*.sf2, *.sf3)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Use the SoundFont the program finds itself</source>
        <translation>Den SoundFont verwenden, den das Programm selbst findet</translation>
    </message>
    <message>
        <source>Variable bit rate, quality:</source>
        <translation>Variable Bitrate, Qualität:</translation>
    </message>
    <message>
        <source>Quality, 0 best, 9 smallest</source>
        <translation>Qualität, 0 beste, 9 kleinste</translation>
    </message>
    <message>
        <source>0 best, 9 smallest</source>
        <translation>0 beste, 9 kleinste</translation>
    </message>
    <message>
        <source>Constant bit rate:</source>
        <translation>Konstante Bitrate:</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Konstante Bitrate</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Lautheit</translation>
    </message>
    <message>
        <source>Even loudness, target:</source>
        <translation>Gleichmäßige Lautheit, Ziel:</translation>
    </message>
    <message>
        <source>Loudness target in LUFS</source>
        <translation>Ziellautheit in LUFS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No SoundFont: %1</source>
        <translation>Kein SoundFont: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>SoundFont in use</source>
        <translation>Verwendeter SoundFont</translation>
    </message>
    <message>
        <source>%1 cannot be used, the SoundFont stays as it was: %2</source>
        <translation>%1 kann nicht verwendet werden, der SoundFont bleibt unverändert: %2</translation>
    </message>
    <message>
        <source>Game music</source>
        <translation>Spielemusik</translation>
    </message>
    <message>
        <source>Loop game music:</source>
        <translation>Spielemusik wiederholen:</translation>
    </message>
    <message>
        <source>Songs with marked loops play their loop again, then fade out</source>
        <translation>Songs mit markierter Schleife wiederholen diese und werden dann ausgeblendet</translation>
    </message>
    <message>
        <source>Extra passes of the loop</source>
        <translation>Zusätzliche Durchläufe der Schleife</translation>
    </message>
    <message>
        <source>times, then fade out over</source>
        <translation>Mal, dann ausblenden über</translation>
    </message>
    <message>
        <source>Fade-out in seconds</source>
        <translation>Ausblenden in Sekunden</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 Bit Gleitkomma</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Quality, -1 smallest, 10 best</source>
        <translation>Qualität, -1 kleinste, 10 beste</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>-1 smallest, 10 best</source>
        <translation>-1 kleinste, 10 beste</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bit rate in kbit/s</source>
        <translation>Bitrate in kbit/s</translation>
    </message>
    <message>
        <source>Bit rate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>variable around it</source>
        <translation>variabel um diesen Wert</translation>
    </message>
    <message>
        <source>Compression, 0 fastest, 8 smallest</source>
        <translation>Kompression, 0 schnellste, 8 kleinste</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Kompression:</translation>
    </message>
    <message>
        <source>0 fastest, 8 smallest</source>
        <translation>0 schnellste, 8 kleinste</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Samples:</translation>
    </message>
    <message>
        <source>Sound and parts</source>
        <translation>Klang und Stimmen</translation>
    </message>
    <message>
        <source>Reverb and chorus:</source>
        <translation>Hall und Chorus:</translation>
    </message>
    <message>
        <source>As the SoundFont plays them</source>
        <translation>Wie die SoundFont sie spielt</translation>
    </message>
    <message>
        <source>Only where the song asks for them</source>
        <translation>Nur wo das Stück sie verlangt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Reverb and chorus</source>
        <translation>Hall und Chorus</translation>
    </message>
    <message>
        <source>Draft quality: faster, a little less clean, no reverb or chorus</source>
        <translation>Entwurfsqualität: schneller, etwas weniger sauber, ohne Hall und Chorus</translation>
    </message>
    <message>
        <source>Also write one file per part (stems)</source>
        <translation>Auch eine Datei je Stimme schreiben (Stems)</translation>
    </message>
    <message>
        <source>Beside each MP3, a folder with one MP3 for each part that sounds</source>
        <translation>Neben jeder MP3 ein Ordner mit einer MP3 für jede hörbare Stimme</translation>
    </message>
    <message>
        <source>Stems are written as MP3s only</source>
        <translation>Stems werden nur als MP3 geschrieben</translation>
    </message>
</context>
</TS>
