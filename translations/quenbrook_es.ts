<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BatchDetails</name>
    <message>
        <source>Not converted:</source>
        <translation>No convertidos:</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>Converted, with warnings:</source>
        <translation>Convertidos, con advertencias:</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unknown error occurred</source>
        <translation>Se produjo un error desconocido</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>the conversion was cancelled</source>
        <translation>la conversión se canceló</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>la carpeta de salida %1 no existe</translation>
    </message>
</context>
<context>
    <name>FileSize</name>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>No se encontró el archivo especificado</translation>
    </message>
</context>
<context>
    <name>FolderSongs</name>
    <message>
        <source>Folder access denied</source>
        <translation>Acceso a la carpeta denegado</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1</source>
        <translation>No se puede leer la carpeta: %1</translation>
    </message>
</context>
<context>
    <name>LaunchCounter</name>
    <message>
        <source>The launch counter cannot be saved in %1</source>
        <translation>No se puede guardar el contador de inicios en %1</translation>
    </message>
</context>
<context>
    <name>SongMessages</name>
    <message>
        <source>not a MIDI file</source>
        <translation>no es un archivo MIDI</translation>
    </message>
    <message>
        <source>not a MIDI file (a RIFF file of another kind)</source>
        <translation>no es un archivo MIDI (un archivo RIFF de otro tipo)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>this is a folder, not a MIDI file</source>
        <translation>es una carpeta, no un archivo MIDI</translation>
    </message>
    <message>
        <source>this is not a regular file (a pipe, socket or device), not a MIDI file</source>
        <translation>no es un archivo normal (una tubería, un socket o un dispositivo), no un archivo MIDI</translation>
    </message>
    <message>
        <source>the file is too large for a MIDI file</source>
        <translation>el archivo es demasiado grande para un archivo MIDI</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the MIDI header is cut short</source>
        <translation>la cabecera MIDI está cortada</translation>
    </message>
    <message>
        <source>the MIDI header is too short</source>
        <translation>la cabecera MIDI es demasiado corta</translation>
    </message>
    <message>
        <source>the MIDI format %1 is not supported</source>
        <translation>el formato MIDI %1 no es compatible</translation>
    </message>
    <message>
        <source>the file holds no track (its header declares none)</source>
        <translation>el archivo no contiene ninguna pista (su cabecera no declara ninguna)</translation>
    </message>
    <message>
        <source>the file holds no track</source>
        <translation>el archivo no contiene ninguna pista</translation>
    </message>
    <message>
        <source>the RMID file holds no MIDI data</source>
        <translation>el archivo RMID no contiene datos MIDI</translation>
    </message>
    <message>
        <source>the time division is 0</source>
        <translation>la división de tiempo es 0</translation>
    </message>
    <message>
        <source>no track holds any event</source>
        <translation>ninguna pista contiene eventos</translation>
    </message>
    <message>
        <source>the file holds too much system-exclusive data</source>
        <translation>el archivo contiene demasiados datos exclusivos del sistema</translation>
    </message>
    <message>
        <source>track %1 is damaged at byte %2: %3; the rest of the track is skipped</source>
        <translation>la pista %1 está dañada en el byte %2: %3; se omite el resto de la pista</translation>
    </message>
    <message>
        <source>track %1 is damaged at byte %2: %3</source>
        <translation>la pista %1 está dañada en el byte %2: %3</translation>
    </message>
    <message>
        <source>a data byte where a status byte was expected</source>
        <translation>un byte de datos donde se esperaba un byte de estado</translation>
    </message>
    <message>
        <source>a channel message is missing data bytes</source>
        <translation>a un mensaje de canal le faltan bytes de datos</translation>
    </message>
    <message>
        <source>a variable-length number longer than 4 bytes</source>
        <translation>un número de longitud variable de más de 4 bytes</translation>
    </message>
    <message>
        <source>track %1 ends in the middle of the event at byte %2; that event is skipped</source>
        <translation>la pista %1 termina en medio del evento del byte %2; se omite ese evento</translation>
    </message>
    <message>
        <source>track %1 holds the system message %2 at byte %3, which has no place in a file; it is skipped</source>
        <translation>la pista %1 contiene el mensaje de sistema %2 en el byte %3, que no tiene cabida en un archivo; se omite</translation>
    </message>
    <message>
        <source>track %1: the event at byte %2 would play %3 after the rest of the song, just before the damage; it is dropped with it</source>
        <translation>pista %1: el evento del byte %2 sonaría %3 después del resto de la canción, justo antes del daño; se descarta con él</translation>
    </message>
    <message>
        <source>track %1 runs on %2 past the rest of the song before its damage; its %3 events more than a minute past the rest are dropped with it</source>
        <translation>la pista %1 se prolonga %2 más allá del resto de la canción antes de su daño; sus %3 eventos situados más de un minuto después del resto se descartan con él</translation>
    </message>
    <message>
        <source>track %1 runs on %2 without a status byte from byte %3 to its damage, as a track read out of step does; its %4 events more than a minute past that byte are dropped with it</source>
        <translation>la pista %1 se prolonga %2 sin byte de estado desde el byte %3 hasta su daño, como una pista leída desfasada; sus %4 eventos situados más de un minuto después de ese byte se descartan con él</translation>
    </message>
    <message>
        <source>track %1 holds a delta time that would put its next sound %2 after the rest of the song; read as damage, the rest of the track is skipped</source>
        <translation>la pista %1 contiene un tiempo delta que pondría su siguiente sonido %2 después del resto de la canción; se lee como daño y se omite el resto de la pista</translation>
    </message>
    <message numerus="yes">
        <source>and %n more skipped messages</source>
        <translation>
            <numerusform>y %n mensaje omitido más</numerusform>
            <numerusform>y %n mensajes omitidos más</numerusform>
        </translation>
    </message>
    <message>
        <source>the song has no notes; the MP3 is silent</source>
        <translation>la canción no tiene notas; el MP3 está en silencio</translation>
    </message>
    <message>
        <source>the RMID file carries a DLS instrument bank, which cannot be played; the SoundFont renders the song</source>
        <translation>el archivo RMID lleva un banco de instrumentos DLS, que no se puede reproducir; la SoundFont interpreta la canción</translation>
    </message>
    <message numerus="yes">
        <source>%n notes have no sound in this SoundFont: %1</source>
        <translation>
            <numerusform>%n nota no tiene sonido en esta SoundFont: %1</numerusform>
            <numerusform>%n notas no tienen sonido en esta SoundFont: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a silence of %1 at %2 is shortened to %3</source>
        <translation>un silencio de %1 en %2 se acorta a %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more silences shortened</source>
        <translation>
            <numerusform>y %n silencio acortado más</numerusform>
            <numerusform>y %n silencios acortados más</numerusform>
        </translation>
    </message>
    <message>
        <source>the song marks no loop; it plays once, as written</source>
        <translation>la canción no marca ningún bucle; se reproduce una vez, tal como está escrita</translation>
    </message>
    <message>
        <source>the song&apos;s loop (%1) is shorter than 50 ms; it plays once, as written</source>
        <translation>el bucle de la canción (%1) dura menos de 50 ms; se reproduce una vez, tal como está escrita</translation>
    </message>
    <message>
        <source>the song&apos;s loop played so often would make it too long; it plays once, as written</source>
        <translation>repetido tantas veces, el bucle haría la canción demasiado larga; se reproduce una vez, tal como está escrita</translation>
    </message>
    <message>
        <source>with its loop repeated the song would last %1; its silences are shortened as any song&apos;s are, to about %2 in all</source>
        <translation>con su bucle repetido la canción duraría %1; sus silencios se acortan como los de cualquier canción, a unos %2 en total</translation>
    </message>
    <message>
        <source>%1 exists; nothing is written over it</source>
        <translation>%1 ya existe; no se escribe nada encima</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;: %2</source>
        <translation>no se puede crear «%1»: %2</translation>
    </message>
    <message>
        <source>the encoder finished but left no MP3 file</source>
        <translation>el codificador terminó pero no dejó ningún archivo MP3</translation>
    </message>
    <message>
        <source>the encoder finished but the MP3 file is empty</source>
        <translation>el codificador terminó pero el archivo MP3 está vacío</translation>
    </message>
    <message>
        <source>the encoder stopped before the end of the audio</source>
        <translation>el codificador se detuvo antes del final del audio</translation>
    </message>
    <message>
        <source>the conversion did not reach the end of the song</source>
        <translation>la conversión no llegó al final de la canción</translation>
    </message>
    <message>
        <source>took longer than %1 s (--timeout)</source>
        <translation>tardó más de %1 s (--timeout)</translation>
    </message>
    <message>
        <source>the MP3 has no tags: %1</source>
        <translation>el MP3 no tiene etiquetas: %1</translation>
    </message>
    <message>
        <source>no lyrics file: %1</source>
        <translation>no hay archivo de letra: %1</translation>
    </message>
    <message>
        <source>the MP3 has no ReplayGain: %1</source>
        <translation>el MP3 no tiene ReplayGain: %1</translation>
    </message>
    <message>
        <source>the ReplayGain peak is that of the audio before encoding: %1</source>
        <translation>el pico de ReplayGain es el del audio antes de codificarlo: %1</translation>
    </message>
    <message>
        <source>the MP3&apos;s true peak stays %1 dB above -1 dBTP: %2</source>
        <translation>el pico real del MP3 sigue %1 dB por encima de -1 dBTP: %2</translation>
    </message>
    <message>
        <source>the MP3&apos;s true peak stays %1 dB above -1 dBTP</source>
        <translation>el pico real del MP3 sigue %1 dB por encima de -1 dBTP</translation>
    </message>
    <message>
        <source>encoded again at its exact level: %1</source>
        <translation>codificado de nuevo a su nivel exacto: %1</translation>
    </message>
    <message>
        <source>%1 dB below its album&apos;s gain: encoding lifted its true peak %2 dB past -1 dBTP</source>
        <translation>%1 dB por debajo de la ganancia de su álbum: la codificación elevó su pico real %2 dB por encima de -1 dBTP</translation>
    </message>
    <message>
        <source>%1 (--no-sidecar ignores it)</source>
        <translation>%1 (--no-sidecar la omite)</translation>
    </message>
    <message>
        <source>%1 (--no-embedded ignores it)</source>
        <translation>%1 (--no-embedded la omite)</translation>
    </message>
    <message>
        <source>already converted</source>
        <translation>ya convertido</translation>
    </message>
    <message>
        <source>the run was stopped while converting</source>
        <translation>la ejecución se detuvo durante la conversión</translation>
    </message>
    <message>
        <source>the run was stopped before this file started</source>
        <translation>la ejecución se detuvo antes de empezar este archivo</translation>
    </message>
    <message>
        <source>the file has no tags: %1</source>
        <translation>el archivo no tiene etiquetas: %1</translation>
    </message>
    <message>
        <source>the file&apos;s true peak stays %1 dB above -1 dBTP</source>
        <translation>el pico real del archivo sigue %1 dB por encima de -1 dBTP</translation>
    </message>
</context>
<context>
    <name>SoundFontChoice</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
</context>
<context>
    <name>TOpenDialog</name>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings cannot be saved in %1</source>
        <translation>No se pueden guardar los ajustes en %1</translation>
    </message>
</context>
<context>
    <name>quenbrook::TMainForm</name>
    <message>
        <source> files to convert:</source>
        <translation>: archivos para convertir:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>%1 files to convert</source>
        <translation>Archivos %1 para convertir</translation>
    </message>
    <message>
        <source>Convert to </source>
        <translation>Convertir a </translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Please add the files you want to convert</source>
        <translation>Añada los archivos que desea convertir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Misma</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Otra:</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Get the Professional Version</source>
        <translation>Obtener la versión profesional</translation>
    </message>
    <message>
        <source>Get the Professional Version!</source>
        <translation>¡Obtenga la versión profesional!</translation>
    </message>
    <message>
        <source>Opens the web page of the professional version</source>
        <translation>Abre la página web de la versión profesional</translation>
    </message>
    <message>
        <source>%1 files to convert:</source>
        <translation>Archivos %1 para convertir:</translation>
    </message>
    <message>
        <source>More Kestrava</source>
        <translation>Más Kestrava</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>Convertir a %1</translation>
    </message>
    <message>
        <source>%1 Files (*.mid)</source>
        <translation>Archivos %1 (*.mid)</translation>
    </message>
    <message>
        <source>%1 Songs (*.mid, *.midi, *.kar, *.rmi)</source>
        <translation>Canciones %1 (*.mid, *.midi, *.kar, *.rmi)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only MIDI songs (.mid, .midi, .kar, .rmi) and folders can be added. Skipped:</source>
        <translation>
            <numerusform>Solo se pueden añadir canciones MIDI (.mid, .midi, .kar, .rmi) y carpetas. Omitido:</numerusform>
            <numerusform>Solo se pueden añadir canciones MIDI (.mid, .midi, .kar, .rmi) y carpetas. Omitidos:</numerusform>
        </translation>
    </message>
    <message>
        <source>The professional version of this converter offers an extremely high quality of conversion and other great features. You can upgrade to this version for only $9.95.<byte value="xd"/><byte value="xd"/>Would you like to learn more about the professional version?</source>
        <translation>La versión profesional de este conversor ofrece una calidad de conversión extraordinaria y otras funciones estupendas. Puede pasarse a esta versión por solo 9,95 $.<byte value="xd"/><byte value="xd"/>¿Desea saber más sobre la versión profesional?</translation>
    </message>
    <message>
        <source>%1 cannot be played: the desktop has no program for MIDI files, or it could not be started</source>
        <translation>No se puede reproducir %1: el escritorio no tiene ningún programa para archivos MIDI, o no se pudo iniciar</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened: the desktop has no file manager for it, or it could not be started</source>
        <translation>No se puede abrir la carpeta %1: el escritorio no tiene ningún gestor de archivos, o no se pudo iniciar</translation>
    </message>
    <message>
        <source>The conversion is finished.</source>
        <translation>La conversión ha terminado.</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Algunos archivos no se convirtieron.</translation>
    </message>
    <message>
        <source>The web page %1 cannot be opened: the desktop has no web browser, or it could not be started</source>
        <translation>No se puede abrir la página web %1: el escritorio no tiene ningún navegador web, o no se pudo iniciar</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Use the SoundFont %1 for the conversions?</source>
        <translation>¿Usar la SoundFont %1 para las conversiones?</translation>
    </message>
    <message>
        <source>%1 cannot be used, the SoundFont stays as it was: %2</source>
        <translation>No se puede usar %1; la SoundFont no cambia: %2</translation>
    </message>
    <message>
        <source>%1: not a MIDI song or a folder</source>
        <translation>%1: no es una canción MIDI ni una carpeta</translation>
    </message>
    <message numerus="yes">
        <source>Not everything could be added. Skipped:</source>
        <translation>
            <numerusform>No se pudo añadir todo. Omitido:</numerusform>
            <numerusform>No se pudo añadir todo. Omitidos:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quenbrook::TProgressForm</name>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Progreso del archivo actual</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Progreso total:</translation>
    </message>
    <message>
        <source>Loading the SoundFont...</source>
        <translation>Cargando la SoundFont...</translation>
    </message>
    <message numerus="yes">
        <source> (%1 of %n):</source>
        <translation>
            <numerusform> (%1 de %n):</numerusform>
            <numerusform> (%1 de %n):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quenbrook::TSettingsForm</name>
    <message>
        <source>Choose a SoundFont</source>
        <translation>Elegir una SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2, *.sf3)</source>
        <translation>SoundFonts (*.sf2, *.sf3)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Use the SoundFont the program finds itself</source>
        <translation>Usar la SoundFont que encuentra el propio programa</translation>
    </message>
    <message>
        <source>Variable bit rate, quality:</source>
        <translation>Tasa de bits variable, calidad:</translation>
    </message>
    <message>
        <source>Quality, 0 best, 9 smallest</source>
        <translation>Calidad, 0 la mejor, 9 la más pequeña</translation>
    </message>
    <message>
        <source>0 best, 9 smallest</source>
        <translation>0 mejor, 9 más pequeño</translation>
    </message>
    <message>
        <source>Constant bit rate:</source>
        <translation>Tasa de bits constante:</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Tasa de bits constante</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Sonoridad</translation>
    </message>
    <message>
        <source>Even loudness, target:</source>
        <translation>Sonoridad uniforme, objetivo:</translation>
    </message>
    <message>
        <source>Loudness target in LUFS</source>
        <translation>Sonoridad objetivo en LUFS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No SoundFont: %1</source>
        <translation>Ninguna SoundFont: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Predeterminada: %1</translation>
    </message>
    <message>
        <source>SoundFont in use</source>
        <translation>SoundFont en uso</translation>
    </message>
    <message>
        <source>%1 cannot be used, the SoundFont stays as it was: %2</source>
        <translation>No se puede usar %1; la SoundFont no cambia: %2</translation>
    </message>
    <message>
        <source>Game music</source>
        <translation>Música de videojuegos</translation>
    </message>
    <message>
        <source>Loop game music:</source>
        <translation>Repetir la música de videojuegos:</translation>
    </message>
    <message>
        <source>Songs with marked loops play their loop again, then fade out</source>
        <translation>Las canciones con un bucle marcado lo repiten y luego se desvanecen</translation>
    </message>
    <message>
        <source>Extra passes of the loop</source>
        <translation>Pasadas adicionales del bucle</translation>
    </message>
    <message>
        <source>times, then fade out over</source>
        <translation>veces y luego desvanecer durante</translation>
    </message>
    <message>
        <source>Fade-out in seconds</source>
        <translation>Desvanecimiento en segundos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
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
        <translation>32 bits en coma flotante</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Quality, -1 smallest, 10 best</source>
        <translation>Calidad, -1 la más pequeña, 10 la mejor</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>-1 smallest, 10 best</source>
        <translation>-1 más pequeño, 10 mejor</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bit rate in kbit/s</source>
        <translation>Tasa de bits en kbit/s</translation>
    </message>
    <message>
        <source>Bit rate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>variable around it</source>
        <translation>variable en torno a ella</translation>
    </message>
    <message>
        <source>Compression, 0 fastest, 8 smallest</source>
        <translation>Compresión, 0 la más rápida, 8 la más pequeña</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>0 fastest, 8 smallest</source>
        <translation>0 más rápido, 8 más pequeño</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Muestras:</translation>
    </message>
    <message>
        <source>Sound and parts</source>
        <translation>Sonido y partes</translation>
    </message>
    <message>
        <source>Reverb and chorus:</source>
        <translation>Reverberación y chorus:</translation>
    </message>
    <message>
        <source>As the SoundFont plays them</source>
        <translation>Como los toca la SoundFont</translation>
    </message>
    <message>
        <source>Only where the song asks for them</source>
        <translation>Solo donde la canción los pide</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Reverb and chorus</source>
        <translation>Reverberación y chorus</translation>
    </message>
    <message>
        <source>Draft quality: faster, a little less clean, no reverb or chorus</source>
        <translation>Calidad de borrador: más rápida, algo menos limpia, sin reverberación ni chorus</translation>
    </message>
    <message>
        <source>Also write one file per part (stems)</source>
        <translation>Escribir también un archivo por parte (stems)</translation>
    </message>
    <message>
        <source>Beside each MP3, a folder with one MP3 for each part that sounds</source>
        <translation>Junto a cada MP3, una carpeta con un MP3 por cada parte que suena</translation>
    </message>
    <message>
        <source>Stems are written as MP3s only</source>
        <translation>Los stems solo se escriben como MP3</translation>
    </message>
</context>
</TS>
