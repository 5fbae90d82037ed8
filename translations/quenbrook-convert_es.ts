<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>Converts MIDI files (.mid, .midi, .kar, .rmi) to MP3 files.</source>
        <translation>Convierte archivos MIDI (.mid, .midi, .kar, .rmi) en archivos MP3.</translation>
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
        <translation>Opciones:
  -o, --output-dir &lt;dir&gt;  Escribir cada MP3 en &lt;dir&gt; (predeterminado: junto a cada origen). Para una
                          carpeta dada como entrada, su árbol de subcarpetas se recrea dentro de &lt;dir&gt;.
  -j, --jobs &lt;n&gt;          Convertir &lt;n&gt; archivos a la vez (predeterminado: el número de núcleos).
  --soundfont &lt;file&gt;      Sintetizar con la SoundFont &lt;file&gt; (predeterminado: midi.sf2 junto a este
                          programa; si no, la SoundFont General MIDI del sistema).
  --vbr &lt;n&gt;               Tasa de bits variable de calidad &lt;n&gt;, de 0 (mejor) a 9 (más pequeño);
                          predeterminado 5.
  --bitrate &lt;kbps&gt;        Tasa de bits constante en su lugar: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160,
                          192, 224, 256 o 320 kbit/s.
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
  --lrc                   Escribir también la letra sincronizada como song.lrc junto al MP3.
  --no-embedded           Ignorar una SoundFont incrustada en un archivo RMID.
  --no-sidecar            Ignorar song.sf2/song.sf3 junto a una canción, o un único .sf2/.sf3 en su
                          carpeta, que si no sintetiza la canción sobre la SoundFont elegida.
  -q, --quiet             No mostrar nada más que los errores.</translation>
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
        <source>Names: each MP3 takes its source&apos;s name with .mp3; when that name is taken, (2), (3)... go in front
of .mp3. Nothing existing is ever overwritten.</source>
        <translation>Nombres: cada MP3 toma el nombre de su origen con .mp3; si ese nombre ya existe, se pone (2), (3)...
delante de .mp3. Nunca se sobrescribe nada existente.</translation>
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
        <source>overall (%1 of %2 files done)</source>
        <translation>en total (%1 de %2 archivos terminados)</translation>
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
        <source>%1 converted, %2 skipped, %3 failed, %4 s</source>
        <translation>convertidos: %1, omitidos: %2, fallidos: %3, %4 s</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 s</source>
        <translation>convertidos: %1, fallidos: %2, %3 s</translation>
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
</context>
</TS>
