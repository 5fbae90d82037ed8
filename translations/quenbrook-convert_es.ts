<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
    <name>quenbrook-convert</name>
    <message>
        <source>cannot read the list &quot;%1&quot;: %2</source>
        <translation>no se puede leer la lista «%1»: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>%1: the MP3 has no tags: %2</source>
        <translation>%1: el MP3 no tiene etiquetas: %2</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 necesita un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds above 0, not &quot;%2&quot;</source>
        <translation>%1 necesita un número de segundos mayor que 0, no «%2»</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1 necesita un número de segundos de 0 a %2, no «%3»</translation>
    </message>
    <message>
        <source>--loudness needs a loudness from -30 to -9 (LUFS) or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>--loudness necesita una sonoridad de -30 a -9 (LUFS) u «off», no «%1»</translation>
    </message>
    <message>
        <source>--soundfont needs a file name</source>
        <translation>--soundfont necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--files-from needs a file name (&quot;-&quot; for standard input)</source>
        <translation>--files-from necesita un nombre de archivo («-» para la entrada estándar)</translation>
    </message>
    <message>
        <source>--bitrate takes 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256 or 320, not %1</source>
        <translation>--bitrate admite 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256 o 320, no %1</translation>
    </message>
    <message>
        <source>give either --vbr or --bitrate, once</source>
        <translation>indique --vbr o --bitrate, una sola vez</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>Usage: quenbrook-convert [options] FILE|FOLDER...</source>
        <translation>Uso: quenbrook-convert [opciones] ARCHIVO|CARPETA...</translation>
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
        <translation>Ejecuciones largas:
  --skip-existing         No convertir un origen cuyo MP3 terminado ya existe (con su nombre simple o
                          uno numerado, marcado como terminado a partir de ese origen); un MP3 cortado
                          se vuelve a convertir con el siguiente nombre libre.
  --report &lt;file&gt;         Añadir a &lt;file&gt; una línea JSON por archivo a medida que termina: source,
                          destination, status (converted, skipped, failed, cancelled), reason,
                          warnings, segundos de audio, segundos reales y de CPU, sonoridad, pico,
                          SoundFont («-»: salida estándar, en lugar de las líneas «origen -&gt; destino»).
  --shard &lt;k&gt;/&lt;n&gt;         Convertir solo la parte k de n (contando desde 1): un hash estable de la ruta
                          de cada origen, relativa a la carpeta o lista de la que procede, elige su
                          parte, de modo que n ejecuciones sobre las mismas entradas convierten
                          conjuntos disjuntos que juntos lo abarcan todo.
  --timeout &lt;seconds&gt;     Una canción cuya conversión tarda más falla («took longer than N s») y la
                          ejecución continúa (predeterminado: sin límite).</translation>
    </message>
    <message>
        <source>  -h, --help              Show this help and exit.
  -v, --version           Show the version and exit.</source>
        <translation>  -h, --help              Mostrar esta ayuda y salir.
  -v, --version           Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Inputs: a folder converts every MIDI file under it, recursively. A file named directly is converted
when its name ends in .mid, .midi, .kar or .rmi (any case) or its content is MIDI. A file named twice,
by any spelling, is converted once.</source>
        <translation>Entradas: una carpeta convierte todos los archivos MIDI que contiene, de forma recursiva. Un archivo
indicado directamente se convierte si su nombre termina en .mid, .midi, .kar o .rmi (en mayúsculas o
minúsculas) o si su contenido es MIDI. Un archivo indicado dos veces, se escriba como se escriba, se
convierte una sola vez.</translation>
    </message>
    <message>
        <source>Output: one line &quot;source -&gt; destination&quot; per converted file on standard output; progress, errors
and the closing summary on standard error. Control characters and bytes that are not UTF-8 in names
are printed as backslash escapes.</source>
        <translation>Salida: una línea «origen -&gt; destino» por archivo convertido en la salida estándar; el progreso, los
errores y el resumen final en la salida de errores. Los caracteres de control y los bytes que no son
UTF-8 en los nombres se muestran como secuencias de escape con barra invertida.</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT), SIGTERM or SIGHUP stops the running conversions, which keep the music converted so
far as a shorter MP3, lists the unfinished files and exits; a second signal stops at once.</source>
        <translation>Ctrl+C (SIGINT), SIGTERM o SIGHUP detiene las conversiones en curso, que conservan la música convertida
hasta ese momento como un MP3 más corto, lista los archivos sin terminar y sale; una segunda señal
detiene de inmediato.</translation>
    </message>
    <message>
        <source>Exit status:
  0    every file was converted (or skipped by --skip-existing)
  1    some file failed
  2    a usage error, or no usable SoundFont
  130  interrupted by Ctrl-C (128 + the signal: 143 for SIGTERM, 129 for SIGHUP)</source>
        <translation>Estado de salida:
  0    se convirtieron todos los archivos (o --skip-existing los omitió)
  1    algún archivo falló
  2    un error de uso, o ninguna SoundFont utilizable
  130  interrumpido con Ctrl+C (128 + la señal: 143 para SIGTERM, 129 para SIGHUP)</translation>
    </message>
    <message>
        <source>Examples:
  quenbrook-convert song.mid
      writes song.mp3 beside song.mid
  quenbrook-convert -o ~/Music/converted --vbr 2 ~/midi
      converts every MIDI file under ~/midi into the same tree of folders under ~/Music/converted</source>
        <translation>Ejemplos:
  quenbrook-convert song.mid
      escribe song.mp3 junto a song.mid
  quenbrook-convert -o ~/Music/converted --vbr 2 ~/midi
      convierte todos los archivos MIDI de ~/midi en el mismo árbol de carpetas dentro de
      ~/Music/converted</translation>
    </message>
    <message>
        <source>Try &apos;quenbrook-convert --help&apos;.</source>
        <translation>Pruebe «quenbrook-convert --help».</translation>
    </message>
    <message>
        <source>stopped at once</source>
        <translation>detenido de inmediato</translation>
    </message>
    <message>
        <source>--output-dir needs a folder name</source>
        <translation>--output-dir necesita un nombre de carpeta</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; does not exist</source>
        <translation>la carpeta de salida «%1» no existe</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot;: %2</source>
        <translation>la carpeta de salida «%1»: %2</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; is a file, not a folder</source>
        <translation>la carpeta de salida «%1» es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>no hay archivos para convertir</translation>
    </message>
    <message>
        <source>-0 separates the list of --files-from, which is not given</source>
        <translation>-0 separa la lista de --files-from, que no se ha indicado</translation>
    </message>
    <message>
        <source>--album brings folders to a loudness, which --loudness off turns off</source>
        <translation>--album lleva las carpetas a una sonoridad, que --loudness off desactiva</translation>
    </message>
    <message>
        <source>already converted: %1</source>
        <translation>ya convertido: %1</translation>
    </message>
    <message>
        <source>interrupted; these files were not converted:</source>
        <translation>interrumpido; estos archivos no se convirtieron:</translation>
    </message>
    <message>
        <source>stopped before any music was written</source>
        <translation>detenido antes de escribir música</translation>
    </message>
    <message>
        <source>stopped at %1 of %2; nothing of it was kept</source>
        <translation>detenido en %1 de %2; no se ha guardado nada</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>no iniciado</translation>
    </message>
    <message>
        <source>cannot open the report &quot;%1&quot;: %2</source>
        <translation>no se puede abrir el informe «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>no se puede escribir el informe: %1</translation>
    </message>
    <message>
        <source>--shard needs K/N, shard K of N counted from 1 (as 3/8), not &quot;%1&quot;</source>
        <translation>--shard necesita K/N, la parte K de N contando desde 1 (por ejemplo, 3/8), no «%1»</translation>
    </message>
    <message>
        <source>--shard %1: K must be from 1 to N, and N from 1 to %2</source>
        <translation>--shard %1: K debe ir de 1 a N, y N de 1 a %2</translation>
    </message>
    <message>
        <source>--json goes with --summarize</source>
        <translation>--json va con --summarize</translation>
    </message>
    <message>
        <source>--summarize takes only --json and report files, not --%1</source>
        <translation>--summarize solo admite --json y archivos de informe, no --%1</translation>
    </message>
    <message>
        <source>--summarize needs the report files to read</source>
        <translation>--summarize necesita los archivos de informe que leer</translation>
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
        <translation>Informes:
  quenbrook-convert --summarize [--json] REPORT...
                          Leer archivos de --report en lugar de convertir («-»: entrada estándar;
                          indíquelos del más antiguo al más reciente) y mostrar el estado final de
                          cada canción (su última línea), los recuentos
                          (terminadas = convertidas + omitidas), las canciones que una detención
                          dejó sin terminar y si un intento posterior las terminó, los MP3 que
                          dejaron intentos anteriores, las SoundFonts usadas y los segundos de CPU
                          que llevó cada canción. Estado de salida 0 cuando todas las canciones
                          están terminadas, 1 cuando alguna falló o se canceló, 2 para un informe
                          que no se puede leer o que tiene una línea que no es una línea de informe.
  --json                  Mostrar el resumen como un único objeto JSON.</translation>
    </message>
    <message numerus="yes">
        <source>overall (%1 of %n files done)</source>
        <translation>
            <numerusform>en total (%1 de %n archivo terminado)</numerusform>
            <numerusform>en total (%1 de %n archivos terminados)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n convertido</numerusform>
            <numerusform>%n convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitido</numerusform>
            <numerusform>%n omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>, %1 s</translation>
    </message>
    <message>
        <source>cannot read the report &quot;%1&quot;: %2</source>
        <translation>no se puede leer el informe «%1»: %2</translation>
    </message>
    <message>
        <source>%1: not a whole JSON line (it breaks off at byte %2); a run stopped by a full disk leaves such a line: remove it and summarize again</source>
        <translation>%1: no es una línea JSON completa (se corta en el byte %2); una ejecución detenida por un disco lleno deja una línea así: elimínela y vuelva a resumir</translation>
    </message>
    <message>
        <source>%1: not a report line (it needs a &quot;source&quot; and a &quot;status&quot; of converted, skipped, failed or cancelled)</source>
        <translation>%1: no es una línea de informe (necesita un «source» y un «status» converted, skipped, failed o cancelled)</translation>
    </message>
    <message>
        <source>songs: %1; done: %2 (converted %3, skipped %4); failed: %5; cancelled: %6</source>
        <translation>canciones: %1; terminadas: %2 (convertidas %3, omitidas %4); fallidas: %5; canceladas: %6</translation>
    </message>
    <message>
        <source>songs a stop cancelled: %1; finished by a later attempt: %2; still to convert: %3</source>
        <translation>canciones canceladas por una detención: %1; terminadas en un intento posterior: %2; aún por convertir: %3</translation>
    </message>
    <message>
        <source>songs done after an attempt that was not: %1</source>
        <translation>canciones terminadas tras un intento que no las terminó: %1</translation>
    </message>
    <message>
        <source>left by an earlier attempt: %1 (of %2, now %3)</source>
        <translation>dejado por un intento anterior: %1 (de %2, ahora %3)</translation>
    </message>
    <message>
        <source>warning: the converted songs were rendered with %1 different SoundFonts:</source>
        <translation>aviso: las canciones convertidas se sintetizaron con %1 SoundFonts distintas:</translation>
    </message>
    <message>
        <source>songs: %1</source>
        <translation>canciones: %1</translation>
    </message>
    <message>
        <source>CPU: %1 s for %2 s of audio, %3 s a converted song</source>
        <translation>CPU: %1 s para %2 s de audio, %3 s por canción convertida</translation>
    </message>
    <message>
        <source>%1 needs a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 necesita un número de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>--format takes mp3, ogg, opus, flac or wav, not &quot;%1&quot;</source>
        <translation>--format admite mp3, ogg, opus, flac o wav, no «%1»</translation>
    </message>
    <message>
        <source>--samples takes 16, 24 or float, not &quot;%1&quot;</source>
        <translation>--samples admite 16, 24 o float, no «%1»</translation>
    </message>
    <message>
        <source>--%1 does not apply to --format %2</source>
        <translation>--%1 no se aplica a --format %2</translation>
    </message>
    <message>
        <source>--game-loop leaves the repeating to the game: give no --loops or --fade</source>
        <translation>--game-loop deja la repetición al juego: no indique --loops ni --fade</translation>
    </message>
    <message>
        <source>an MP3 has 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 or 48000 samples a second, not %1</source>
        <translation>un MP3 tiene 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 o 48000 muestras por segundo, no %1</translation>
    </message>
    <message>
        <source>Opus is always made at 48000 samples a second</source>
        <translation>Opus se crea siempre a 48000 muestras por segundo</translation>
    </message>
    <message>
        <source>FLAC holds 16 or 24 bits, not float</source>
        <translation>FLAC guarda 16 o 24 bits, no coma flotante</translation>
    </message>
    <message>
        <source>Converts MIDI files (.mid, .midi, .kar, .rmi) to MP3 files, or Ogg Vorbis, Opus, FLAC or WAV files.</source>
        <translation>Convierte archivos MIDI (.mid, .midi, .kar, .rmi) en archivos MP3, o en archivos Ogg Vorbis, Opus, FLAC o WAV.</translation>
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
        <translation>Opciones:
  -o, --output-dir &lt;dir&gt;  Escribir cada MP3 en &lt;dir&gt; (predeterminado: junto a cada origen). Para una
                          carpeta dada como entrada, su árbol de subcarpetas se recrea dentro de &lt;dir&gt;.
  -j, --jobs &lt;n&gt;          Convertir &lt;n&gt; archivos a la vez (predeterminado: el número de núcleos).
  --soundfont &lt;file&gt;      Sintetizar con la SoundFont &lt;file&gt; (predeterminado: midi.sf2 junto a este
                          programa; si no, la SoundFont General MIDI del sistema).
  --vbr &lt;n&gt;               MP3: Tasa de bits variable de calidad &lt;n&gt;, de 0 (mejor) a 9 (más pequeño);
                          predeterminado 5.
  --bitrate &lt;kbps&gt;        MP3: Tasa de bits constante en su lugar: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160,
                          192, 224, 256 o 320 kbit/s.
  --format &lt;f&gt;            En qué se convierte cada canción: mp3 (predeterminado), ogg (Ogg Vorbis), opus,
                          flac o wav. El nombre del archivo termina en .mp3, .ogg, .opus, .flac o .wav.
  --vorbis-quality &lt;q&gt;    Calidad de Ogg Vorbis, de -1 (más pequeño) a 10 (mejor), como oggenc -q;
                          predeterminado 5.
  --opus-bitrate &lt;kbps&gt;   Tasa de bits de Opus, de 24 a 510 kbit/s (variable en torno a ella);
                          predeterminado 128.
  --flac-level &lt;n&gt;        Compresión FLAC, de 0 (más rápido) a 8 (más pequeño); predeterminado 5.
  --rate &lt;Hz&gt;             Renderizar a esta frecuencia de muestreo (predeterminado 44100; el archivo tiene
                          la misma, sin remuestreo): de 8000 a 96000, para MP3 una de 8000, 11025, 12000,
                          16000, 22050, 24000, 32000, 44100, 48000. Opus siempre es 48000.
  --mono                  Un canal: los dos del sintetizador mezclados, a la sonoridad con que se oye un
                          archivo mono en ambos altavoces.
  --samples 16|24|float   Formato de muestras de FLAC (16 o 24 bits) o WAV (también 32 bits en coma
                          flotante); predeterminado 16. Las formas más anchas guardan exactamente el
                          mismo audio de 16 bits.
  --files-from &lt;file&gt;     Convertir también los archivos y carpetas listados en &lt;file&gt;, uno por línea
                          («-»: leer la lista de la entrada estándar). Se puede indicar más de una vez.
  -0, --null              La lista está separada por caracteres NUL (como la escribe find -print0).
  --loudness &lt;LUFS&gt;|off   Llevar cada canción a esta sonoridad integrada, de -30 a -9 LUFS
                          (predeterminado -16), con una sola ganancia, hasta donde lo permitan sus
                          picos (pico real de -1 dBTP como máximo); «off» mantiene el nivel propio del
                          sintetizador.
  --album                 Una sola ganancia para todas las canciones de una carpeta de origen, para que
                          una banda sonora conserve sus piezas suaves y fuertes; también escribe las
                          etiquetas ReplayGain de álbum.
  --no-tags               No escribir ninguna etiqueta ID3 (título, copyright, letra, ReplayGain) en los
                          MP3.
  --keep-silence          Mantener los silencios de más de un minuto dentro de una canción (normalmente
                          se acortan a un minuto, con una advertencia).
  --loops &lt;n&gt;             Música de videojuegos: tocar el bucle marcado de una canción &lt;n&gt; veces más y
                          luego atenuar (predeterminado 0: tal como está escrita). Los bucles se marcan
                          con los marcadores «loopStart»/«loopEnd», los controladores 116/117 (EMIDI),
                          110/111 (Descent) o 111 (RPG Maker).
  --fade &lt;s&gt;              Segundos de atenuación tras los bucles (predeterminado 8; 0: terminar tras
                          la última pasada).
  --game-loop             Para un motor de juego que repite el bucle por sí mismo: la introducción, el bucle
                          y el bucle una vez más, terminando donde termina esa pasada; su inicio y su
                          longitud (en muestras) van a las etiquetas LOOPSTART y LOOPLENGTH (un WAV recibe
                          también un bloque smpl). La segunda pasada empieza con lo que el final del bucle
                          deja sonando, así que el salto de vuelta a LOOPSTART no se nota.
  --lrc                   Escribir también la letra sincronizada como song.lrc junto al MP3.
  --no-embedded           Ignorar una SoundFont incrustada en un archivo RMID.
  --no-sidecar            Ignorar song.sf2/song.sf3 junto a una canción, o un único .sf2/.sf3 en su
                          carpeta, que si no sintetiza la canción sobre la SoundFont elegida.
  -q, --quiet             No mostrar nada más que los errores.</translation>
    </message>
    <message>
        <source>Names: each file takes its source&apos;s name with its format&apos;s extension (.mp3); when that name is taken,
(2), (3)... go in front of the extension. Nothing existing is ever overwritten.</source>
        <translation>Nombres: cada archivo toma el nombre de su origen con la extensión de su formato (.mp3); si ese nombre está ocupado,
(2), (3)... van delante de la extensión. Nunca se sobrescribe nada existente.</translation>
    </message>
    <message>
        <source>--quality draft renders without effects; leave out --effects</source>
        <translation>--quality draft sintetiza sin efectos; omita --effects</translation>
    </message>
    <message>
        <source>--stems-effects and --stems-normalised choose how --stems are made; give --stems too</source>
        <translation>--stems-effects y --stems-normalised eligen cómo se crean los --stems; indique también --stems</translation>
    </message>
    <message>
        <source>--stems-normalised brings stems to the loudness target, which --loudness off turns off</source>
        <translation>--stems-normalised lleva los stems al objetivo de sonoridad, que --loudness off desactiva</translation>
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
        <translation>--stems-effects admite shared o folded, no «%1»</translation>
    </message>
    <message>
        <source>--stems makes MP3s at 44100 samples a second in stereo: give no --format, --rate, --mono or --game-loop with it</source>
        <translation>--stems crea MP3 a 44100 muestras por segundo en estéreo: no indique con él --format, --rate, --mono ni --game-loop</translation>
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
        <translation>Mezclas y sonido: una parte es un número de canal (1 a 16; el 10 es la batería) o el nombre de una
parte (el de su pista, si no el de su instrumento; «Drums» para la batería); &lt;parts&gt; son varias
separadas por comas. Un nombre que falte en una canción se indica en un aviso.
  --mute &lt;parts&gt;          Silenciar estas partes; se puede repetir.
  --minus &lt;part&gt;          La canción sin esta parte, para tocar o cantar encima (como --mute).
  --solo &lt;parts&gt;          Solo estas partes; se puede repetir.
  --part-level &lt;parts&gt;=&lt;dB&gt;
                          Estas partes más fuertes (+) o más suaves (-) en esa cantidad, de -60 a
                          +20; se puede repetir. Con --others-level -12: una mezcla de práctica de
                          esas partes.
  --others-level &lt;dB&gt;     Cada parte que --part-level no nombra, de -60 a +20 dB. Los niveles son
                          relativos: después, cada mezcla se lleva a la misma sonoridad.
  --karaoke               Omitir la melodía: la parte cuya pista se llama Melody, Vocal, Voice o
                          Lead, si no aquella cuyas notas siguen la letra (un aviso la nombra, o
                          dice que no se pudo determinar ninguna: se conservan todas las partes).
  --effects &lt;mode&gt;        Reverberación y chorus: «default» tal como los toca FluidSynth (los de la
                          SoundFont y lo que pide la canción), «off», o «file»: solo en las partes
                          para las que la canción los pide (controladores 91 y 93).
  --quality &lt;q&gt;           «standard» (predeterminado) o «draft»: interpolación lineal y sin efectos,
                          para procesar lotes grandes con rapidez; unos dos tercios del tiempo de
                          síntesis, audiblemente algo más áspero (su diferencia queda unos 40 dB por
                          debajo de la música).</translation>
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
  --stems                 También un MP3 por cada parte que suena (un canal MIDI; con puertos,
                          16 x puerto + canal) en una carpeta junto a cada MP3:
                          «Song (stems)/NN Name.mp3», donde NN es el número del canal y Name el
                          nombre de su pista, si no el de su instrumento, «Drums» en un canal de
                          batería. Cada stem tiene la duración, la ganancia y el ReplayGain del MP3.
  --stems-effects shared|folded
                          shared (predeterminado): reverberación y chorus como un stem más,
                          «Effects.mp3», de modo que los stems suman el MP3; folded: cada parte con
                          su propia reverberación y chorus en su stem (más lento de sintetizar).
  --stems-normalised      Llevar cada stem por separado al objetivo de sonoridad (para conjuntos de
                          datos; entonces los stems ya no suman el MP3, y se sintetizan dos veces).</translation>
    </message>
    <message>
        <source>--part-level needs parts and a level from -60 to +20 dB, as &quot;Violin=+3&quot; or &quot;1,2=-6&quot;, not &quot;%1&quot;</source>
        <translation>--part-level necesita partes y un nivel de -60 a +20 dB, como «Violin=+3» o «1,2=-6», no «%1»</translation>
    </message>
    <message>
        <source>--others-level needs a level from -60 to +20 dB, not &quot;%1&quot;</source>
        <translation>--others-level necesita un nivel de -60 a +20 dB, no «%1»</translation>
    </message>
    <message>
        <source>--effects takes &quot;default&quot;, &quot;off&quot; or &quot;file&quot;, not &quot;%1&quot;</source>
        <translation>--effects admite «default», «off» o «file», no «%1»</translation>
    </message>
    <message>
        <source>--quality takes &quot;standard&quot; or &quot;draft&quot;, not &quot;%1&quot;</source>
        <translation>--quality admite «standard» o «draft», no «%1»</translation>
    </message>
</context>
</TS>
