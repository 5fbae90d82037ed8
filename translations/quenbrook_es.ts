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
    <message>
        <source>the conversion did not reach the end of the song</source>
        <translation>la conversión no llegó al final de la canción</translation>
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
    <message>
        <source> (%1 of %2):</source>
        <translation> (%1 de %2):</translation>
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
        <source>MP3 quality</source>
        <translation>Calidad MP3</translation>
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
</context>
</TS>
