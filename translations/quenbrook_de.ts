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
    <message>
        <source>the conversion did not reach the end of the song</source>
        <translation>die Umwandlung hat das Ende des Songs nicht erreicht</translation>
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
    <message>
        <source> (%1 of %2):</source>
        <translation> (%1 von %2):</translation>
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
        <source>MP3 quality</source>
        <translation>MP3-Qualität</translation>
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
</context>
</TS>
