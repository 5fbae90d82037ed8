<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>SongMessages</name>
    <message>
        <source>not a MIDI file</source>
        <translation>MIDI ファイルではありません</translation>
    </message>
    <message>
        <source>not a MIDI file (a RIFF file of another kind)</source>
        <translation>MIDI ファイルではありません（別の種類の RIFF ファイルです）</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>this is a folder, not a MIDI file</source>
        <translation>これはフォルダーで、MIDI ファイルではありません</translation>
    </message>
    <message>
        <source>this is not a regular file (a pipe, socket or device), not a MIDI file</source>
        <translation>これは通常のファイルではなく（パイプ、ソケット、デバイスのいずれか）、MIDI ファイルではありません</translation>
    </message>
    <message>
        <source>the file is too large for a MIDI file</source>
        <translation>MIDI ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>ファイルを読み取れません（%1）</translation>
    </message>
    <message>
        <source>the MIDI header is cut short</source>
        <translation>MIDI ヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>the MIDI header is too short</source>
        <translation>MIDI ヘッダーが短すぎます</translation>
    </message>
    <message>
        <source>the MIDI format %1 is not supported</source>
        <translation>MIDI フォーマット %1 には対応していません</translation>
    </message>
    <message>
        <source>the file holds no track (its header declares none)</source>
        <translation>ファイルにトラックがありません（ヘッダーのトラック数が 0 です）</translation>
    </message>
    <message>
        <source>the file holds no track</source>
        <translation>ファイルにトラックがありません</translation>
    </message>
    <message>
        <source>the RMID file holds no MIDI data</source>
        <translation>RMID ファイルに MIDI データがありません</translation>
    </message>
    <message>
        <source>the time division is 0</source>
        <translation>時間分解能が 0 です</translation>
    </message>
    <message>
        <source>no track holds any event</source>
        <translation>どのトラックにもイベントがありません</translation>
    </message>
    <message>
        <source>the file holds too much system-exclusive data</source>
        <translation>システムエクスクルーシブデータが多すぎます</translation>
    </message>
    <message>
        <source>track %1 is damaged at byte %2: %3; the rest of the track is skipped</source>
        <translation>トラック %1 のバイト %2 が損傷しています: %3。トラックの残りはスキップされます</translation>
    </message>
    <message>
        <source>track %1 is damaged at byte %2: %3</source>
        <translation>トラック %1 のバイト %2 が損傷しています: %3</translation>
    </message>
    <message>
        <source>a data byte where a status byte was expected</source>
        <translation>ステータスバイトがあるべき位置にデータバイトがあります</translation>
    </message>
    <message>
        <source>a channel message is missing data bytes</source>
        <translation>チャンネルメッセージのデータバイトが足りません</translation>
    </message>
    <message>
        <source>a variable-length number longer than 4 bytes</source>
        <translation>4 バイトを超える可変長数値があります</translation>
    </message>
    <message>
        <source>track %1 ends in the middle of the event at byte %2; that event is skipped</source>
        <translation>トラック %1 はバイト %2 のイベントの途中で終わっています。このイベントはスキップされます</translation>
    </message>
    <message>
        <source>track %1 holds the system message %2 at byte %3, which has no place in a file; it is skipped</source>
        <translation>トラック %1 のバイト %3 に、ファイルにはあり得ないシステムメッセージ %2 があります。スキップされます</translation>
    </message>
    <message>
        <source>track %1: the event at byte %2 would play %3 after the rest of the song, just before the damage; it is dropped with it</source>
        <translation>トラック %1: バイト %2 のイベントは曲の残りより %3 後、損傷の直前に鳴ることになります。損傷とともに破棄されます</translation>
    </message>
    <message>
        <source>track %1 runs on %2 past the rest of the song before its damage; its %3 events more than a minute past the rest are dropped with it</source>
        <translation>トラック %1 は損傷の前に曲の残りより %2 長く続いています。残りより 1 分以上後の %3 個のイベントは損傷とともに破棄されます</translation>
    </message>
    <message>
        <source>track %1 runs on %2 without a status byte from byte %3 to its damage, as a track read out of step does; its %4 events more than a minute past that byte are dropped with it</source>
        <translation>トラック %1 はずれて読まれたトラックのように、バイト %3 から損傷までステータスバイトなしで %2 続いています。そのバイトより 1 分以上後の %4 個のイベントは損傷とともに破棄されます</translation>
    </message>
    <message>
        <source>track %1 holds a delta time that would put its next sound %2 after the rest of the song; read as damage, the rest of the track is skipped</source>
        <translation>トラック %1 には次の音を曲の残りより %2 後に置くデルタタイムがあります。損傷とみなし、トラックの残りはスキップされます</translation>
    </message>
    <message numerus="yes">
        <source>and %n more skipped messages</source>
        <translation>
            <numerusform>ほか %n 件のメッセージをスキップしました</numerusform>
        </translation>
    </message>
    <message>
        <source>the song has no notes; the MP3 is silent</source>
        <translation>曲に音符がありません。MP3 は無音です</translation>
    </message>
    <message>
        <source>the RMID file carries a DLS instrument bank, which cannot be played; the SoundFont renders the song</source>
        <translation>RMID ファイルには再生できない DLS 音色バンクが含まれています。曲は SoundFont で演奏されます</translation>
    </message>
    <message numerus="yes">
        <source>%n notes have no sound in this SoundFont: %1</source>
        <translation>
            <numerusform>%n 個の音がこの SoundFont では鳴りません: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a silence of %1 at %2 is shortened to %3</source>
        <translation>%2 からの %1 の無音を %3 に短縮します</translation>
    </message>
    <message numerus="yes">
        <source>and %n more silences shortened</source>
        <translation>
            <numerusform>ほか %n か所の無音を短縮しました</numerusform>
        </translation>
    </message>
    <message>
        <source>the song marks no loop; it plays once, as written</source>
        <translation>曲にループの印がありません。書かれたとおり 1 回だけ演奏されます</translation>
    </message>
    <message>
        <source>the song&apos;s loop (%1) is shorter than 50 ms; it plays once, as written</source>
        <translation>曲のループ（%1）が 50 ms より短いため、書かれたとおり 1 回だけ演奏されます</translation>
    </message>
    <message>
        <source>the song&apos;s loop played so often would make it too long; it plays once, as written</source>
        <translation>ループをこの回数演奏すると曲が長くなりすぎるため、書かれたとおり 1 回だけ演奏されます</translation>
    </message>
    <message>
        <source>with its loop repeated the song would last %1; its silences are shortened as any song&apos;s are, to about %2 in all</source>
        <translation>ループを繰り返すと曲の長さは %1 になります。無音部分は他の曲と同じく短縮され、全体で約 %2 になります</translation>
    </message>
    <message>
        <source>%1 exists; nothing is written over it</source>
        <translation>%1 は既にあります。上書きはしません</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;: %2</source>
        <translation>「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>the encoder finished but left no MP3 file</source>
        <translation>エンコーダーは終了しましたが、MP3 ファイルがありません</translation>
    </message>
    <message>
        <source>the encoder finished but the MP3 file is empty</source>
        <translation>エンコーダーは終了しましたが、MP3 ファイルが空です</translation>
    </message>
    <message>
        <source>the encoder stopped before the end of the audio</source>
        <translation>エンコーダーがオーディオの終わりより前に止まりました</translation>
    </message>
    <message>
        <source>the conversion did not reach the end of the song</source>
        <translation>変換が曲の最後まで届きませんでした</translation>
    </message>
    <message>
        <source>took longer than %1 s (--timeout)</source>
        <translation>%1 秒より長くかかりました (--timeout)</translation>
    </message>
    <message>
        <source>the MP3 has no tags: %1</source>
        <translation>MP3 にタグがありません: %1</translation>
    </message>
    <message>
        <source>no lyrics file: %1</source>
        <translation>歌詞ファイルがありません: %1</translation>
    </message>
    <message>
        <source>the MP3 has no ReplayGain: %1</source>
        <translation>MP3 に ReplayGain がありません: %1</translation>
    </message>
    <message>
        <source>the ReplayGain peak is that of the audio before encoding: %1</source>
        <translation>ReplayGain のピークはエンコード前のオーディオのものです: %1</translation>
    </message>
    <message>
        <source>the MP3&apos;s true peak stays %1 dB above -1 dBTP: %2</source>
        <translation>MP3 のトゥルーピークが -1 dBTP を %1 dB 上回ったままです: %2</translation>
    </message>
    <message>
        <source>the MP3&apos;s true peak stays %1 dB above -1 dBTP</source>
        <translation>MP3 のトゥルーピークが -1 dBTP を %1 dB 上回ったままです</translation>
    </message>
    <message>
        <source>encoded again at its exact level: %1</source>
        <translation>正確なレベルでエンコードし直しました: %1</translation>
    </message>
    <message>
        <source>%1 dB below its album&apos;s gain: encoding lifted its true peak %2 dB past -1 dBTP</source>
        <translation>アルバムのゲインより %1 dB 低くしました: エンコードでトゥルーピークが -1 dBTP を %2 dB 超えたためです</translation>
    </message>
    <message>
        <source>%1 (--no-sidecar ignores it)</source>
        <translation>%1（--no-sidecar で無視できます）</translation>
    </message>
    <message>
        <source>%1 (--no-embedded ignores it)</source>
        <translation>%1（--no-embedded で無視できます）</translation>
    </message>
    <message>
        <source>already converted</source>
        <translation>変換済み</translation>
    </message>
    <message>
        <source>the run was stopped while converting</source>
        <translation>変換中に実行が停止されました</translation>
    </message>
    <message>
        <source>the run was stopped before this file started</source>
        <translation>このファイルを始める前に実行が停止されました</translation>
    </message>
    <message>
        <source>the file has no tags: %1</source>
        <translation>ファイルにタグがありません: %1</translation>
    </message>
    <message>
        <source>the file&apos;s true peak stays %1 dB above -1 dBTP</source>
        <translation>ファイルのトゥルーピークが -1 dBTP を %1 dB 上回ったままです</translation>
    </message>
</context>
<context>
    <name>quenbrook-convert</name>
    <message>
        <source>cannot read the list &quot;%1&quot;: %2</source>
        <translation>リスト「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>%1: the MP3 has no tags: %2</source>
        <translation>%1: MP3 にタグがありません: %2</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 には %2 から %3 までの整数を指定してください（「%4」は使えません）</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds above 0, not &quot;%2&quot;</source>
        <translation>%1 には 0 より大きい秒数を指定してください（「%2」は使えません）</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1 には 0 から %2 までの秒数を指定してください（「%3」は使えません）</translation>
    </message>
    <message>
        <source>--loudness needs a loudness from -30 to -9 (LUFS) or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>--loudness には -30 から -9 までのラウドネス (LUFS) か「off」を指定してください（「%1」は使えません）</translation>
    </message>
    <message>
        <source>--soundfont needs a file name</source>
        <translation>--soundfont にはファイル名を指定してください</translation>
    </message>
    <message>
        <source>--files-from needs a file name (&quot;-&quot; for standard input)</source>
        <translation>--files-from にはファイル名を指定してください（標準入力は「-」）</translation>
    </message>
    <message>
        <source>--bitrate takes 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256 or 320, not %1</source>
        <translation>--bitrate に指定できるのは 32、40、48、56、64、80、96、112、128、160、192、224、256、320 のいずれかです（%1 は使えません）</translation>
    </message>
    <message>
        <source>give either --vbr or --bitrate, once</source>
        <translation>--vbr と --bitrate はどちらか一方を一度だけ指定してください</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 には値を指定できません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>Usage: quenbrook-convert [options] FILE|FOLDER...</source>
        <translation>使い方: quenbrook-convert [オプション] ファイル|フォルダー...</translation>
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
        <translation>長時間の実行:
  --skip-existing         完成した MP3 がすでにあるソースは変換しません（通常の名前か番号付きの
                          名前で、そのソースから完成したと記録されたもの）。途中で切れた MP3 は
                          次の空いている名前で変換し直します。
  --report &lt;file&gt;         各ファイルが終わるたびに &lt;file&gt; に JSON を 1 行追加します: source、
                          destination、status (converted、skipped、failed、cancelled)、reason、
                          warnings、音声の秒数、経過時間と CPU 時間の秒数、ラウドネス、ピーク、
                          SoundFont（「-」: 「ソース -&gt; 出力先」の行の代わりに標準出力へ）。
  --shard &lt;k&gt;/&lt;n&gt;         n 個中 k 番目（1 から数える）の分担だけを変換します。各ソースの、元の
                          フォルダーまたはリストからの相対パスの安定したハッシュで分担が決まる
                          ため、同じ入力に対する n 回の実行は重ならない組を変換し、合わせると
                          すべてになります。
  --timeout &lt;seconds&gt;     変換にこれより長くかかった曲は失敗とし（「took longer than N s」）、
                          実行は続けます（既定: 制限なし）。</translation>
    </message>
    <message>
        <source>  -h, --help              Show this help and exit.
  -v, --version           Show the version and exit.</source>
        <translation>  -h, --help              このヘルプを表示して終了します。
  -v, --version           バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Inputs: a folder converts every MIDI file under it, recursively. A file named directly is converted
when its name ends in .mid, .midi, .kar or .rmi (any case) or its content is MIDI. A file named twice,
by any spelling, is converted once.</source>
        <translation>入力: フォルダーを指定すると、その下のすべての MIDI ファイルを再帰的に変換します。直接指定した
ファイルは、名前が .mid、.midi、.kar、.rmi（大文字小文字は区別しない）で終わるか、内容が MIDI
であれば変換します。同じファイルを 2 回指定しても、書き方にかかわらず変換は 1 回です。</translation>
    </message>
    <message>
        <source>Output: one line &quot;source -&gt; destination&quot; per converted file on standard output; progress, errors
and the closing summary on standard error. Control characters and bytes that are not UTF-8 in names
are printed as backslash escapes.</source>
        <translation>出力: 変換したファイルごとに「ソース -&gt; 出力先」の行を標準出力に、進行状況、エラー、最後の集計を
標準エラー出力に書き出します。名前の中の制御文字と UTF-8 でないバイトはバックスラッシュ
エスケープで表示します。</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT), SIGTERM or SIGHUP stops the running conversions, which keep the music converted so
far as a shorter MP3, lists the unfinished files and exits; a second signal stops at once.</source>
        <translation>Ctrl+C (SIGINT)、SIGTERM、SIGHUP を受けると、実行中の変換を止め（それまでに変換した音楽は短い
MP3 として残ります）、終わらなかったファイルを一覧にして終了します。2 回目のシグナルではただちに
停止します。</translation>
    </message>
    <message>
        <source>Exit status:
  0    every file was converted (or skipped by --skip-existing)
  1    some file failed
  2    a usage error, or no usable SoundFont
  130  interrupted by Ctrl-C (128 + the signal: 143 for SIGTERM, 129 for SIGHUP)</source>
        <translation>終了ステータス:
  0    すべてのファイルを変換した（または --skip-existing でスキップした）
  1    いずれかのファイルが失敗した
  2    使い方の誤り、または使える SoundFont がない
  130  Ctrl+C で中断した（128 + シグナル番号: SIGTERM は 143、SIGHUP は 129）</translation>
    </message>
    <message>
        <source>Examples:
  quenbrook-convert song.mid
      writes song.mp3 beside song.mid
  quenbrook-convert -o ~/Music/converted --vbr 2 ~/midi
      converts every MIDI file under ~/midi into the same tree of folders under ~/Music/converted</source>
        <translation>例:
  quenbrook-convert song.mid
      song.mid の隣に song.mp3 を書き出します
  quenbrook-convert -o ~/Music/converted --vbr 2 ~/midi
      ~/midi の下のすべての MIDI ファイルを、~/Music/converted の下の同じフォルダー構成に変換します</translation>
    </message>
    <message>
        <source>Try &apos;quenbrook-convert --help&apos;.</source>
        <translation>詳しくは「quenbrook-convert --help」を実行してください。</translation>
    </message>
    <message>
        <source>stopped at once</source>
        <translation>ただちに停止しました</translation>
    </message>
    <message>
        <source>--output-dir needs a folder name</source>
        <translation>--output-dir にはフォルダー名を指定してください</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; does not exist</source>
        <translation>出力フォルダー「%1」がありません</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot;: %2</source>
        <translation>出力フォルダー「%1」: %2</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; is a file, not a folder</source>
        <translation>出力フォルダー「%1」はフォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>変換するファイルがありません</translation>
    </message>
    <message>
        <source>-0 separates the list of --files-from, which is not given</source>
        <translation>-0 は --files-from のリストの区切りを指定しますが、--files-from が指定されていません</translation>
    </message>
    <message>
        <source>--album brings folders to a loudness, which --loudness off turns off</source>
        <translation>--album はフォルダー単位で音量をそろえますが、--loudness off で音量調整が無効になっています</translation>
    </message>
    <message>
        <source>already converted: %1</source>
        <translation>変換済み: %1</translation>
    </message>
    <message>
        <source>interrupted; these files were not converted:</source>
        <translation>中断しました。次のファイルは変換されていません:</translation>
    </message>
    <message>
        <source>stopped before any music was written</source>
        <translation>音楽を書き出す前に停止しました</translation>
    </message>
    <message>
        <source>stopped at %1 of %2; nothing of it was kept</source>
        <translation>%2 中 %1 で停止しました。何も残していません</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>cannot open the report &quot;%1&quot;: %2</source>
        <translation>レポート「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>レポートを書き込めません: %1</translation>
    </message>
    <message>
        <source>--shard needs K/N, shard K of N counted from 1 (as 3/8), not &quot;%1&quot;</source>
        <translation>--shard には K/N（N 個中 K 番目、1 から数える。例: 3/8）を指定してください（「%1」は使えません）</translation>
    </message>
    <message>
        <source>--shard %1: K must be from 1 to N, and N from 1 to %2</source>
        <translation>--shard %1: K は 1 から N、N は 1 から %2 の範囲で指定してください</translation>
    </message>
    <message>
        <source>--json goes with --summarize</source>
        <translation>--json は --summarize と一緒に指定してください</translation>
    </message>
    <message>
        <source>--summarize takes only --json and report files, not --%1</source>
        <translation>--summarize に指定できるのは --json とレポートファイルだけです（--%1 は使えません）</translation>
    </message>
    <message>
        <source>--summarize needs the report files to read</source>
        <translation>--summarize には読み込むレポートファイルを指定してください</translation>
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
        <translation>レポート:
  quenbrook-convert --summarize [--json] REPORT...
                          変換する代わりに --report のファイルを読み込み（「-」: 標準入力。古いもの
                          から順に指定します）、各曲の最終状態（最後の行）、件数
                          （完了 = 変換 + スキップ）、停止によって未完了になった曲と、それが後の試行
                          で完了したかどうか、以前の試行が残した MP3、使われた SoundFont、1 曲あたり
                          の CPU 秒数を表示します。終了ステータスは、すべての曲が完了していれば 0、
                          失敗またはキャンセルされた曲があれば 1、読み込めないレポートや、レポートの
                          行ではない行を含むレポートがあれば 2 です。
  --json                  集計を 1 つの JSON オブジェクトとして表示します。</translation>
    </message>
    <message numerus="yes">
        <source>overall (%1 of %n files done)</source>
        <translation>
            <numerusform>全体（%n ファイル中 %1 ファイル完了）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>変換 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>スキップ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation>、%1 秒</translation>
    </message>
    <message>
        <source>cannot read the report &quot;%1&quot;: %2</source>
        <translation>レポート「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: not a whole JSON line (it breaks off at byte %2); a run stopped by a full disk leaves such a line: remove it and summarize again</source>
        <translation>%1: 完全な JSON 行ではありません（バイト %2 で途切れています）。ディスクがいっぱいで停止した実行はこのような行を残します。この行を削除して、もう一度集計してください</translation>
    </message>
    <message>
        <source>%1: not a report line (it needs a &quot;source&quot; and a &quot;status&quot; of converted, skipped, failed or cancelled)</source>
        <translation>%1: レポートの行ではありません（「source」と、converted、skipped、failed、cancelled のいずれかの「status」が必要です）</translation>
    </message>
    <message>
        <source>songs: %1; done: %2 (converted %3, skipped %4); failed: %5; cancelled: %6</source>
        <translation>曲: %1、完了: %2（変換 %3、スキップ %4）、失敗: %5、キャンセル: %6</translation>
    </message>
    <message>
        <source>songs a stop cancelled: %1; finished by a later attempt: %2; still to convert: %3</source>
        <translation>停止でキャンセルされた曲: %1、後の試行で完了: %2、未変換: %3</translation>
    </message>
    <message>
        <source>songs done after an attempt that was not: %1</source>
        <translation>完了しなかった試行の後で完了した曲: %1</translation>
    </message>
    <message>
        <source>left by an earlier attempt: %1 (of %2, now %3)</source>
        <translation>以前の試行が残したファイル: %1（%2 のもの。現在は %3）</translation>
    </message>
    <message>
        <source>warning: the converted songs were rendered with %1 different SoundFonts:</source>
        <translation>警告: 変換された曲は %1 種類の SoundFont で演奏されています:</translation>
    </message>
    <message>
        <source>songs: %1</source>
        <translation>曲: %1</translation>
    </message>
    <message>
        <source>CPU: %1 s for %2 s of audio, %3 s a converted song</source>
        <translation>CPU: 音声 %2 秒に対して %1 秒、変換した曲 1 曲あたり %3 秒</translation>
    </message>
    <message>
        <source>%1 needs a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 には %2 から %3 までの数を指定してください（「%4」は使えません）</translation>
    </message>
    <message>
        <source>--format takes mp3, ogg, opus, flac or wav, not &quot;%1&quot;</source>
        <translation>--format に指定できるのは mp3、ogg、opus、flac、wav のいずれかです（「%1」は使えません）</translation>
    </message>
    <message>
        <source>--samples takes 16, 24 or float, not &quot;%1&quot;</source>
        <translation>--samples に指定できるのは 16、24、float のいずれかです（「%1」は使えません）</translation>
    </message>
    <message>
        <source>--%1 does not apply to --format %2</source>
        <translation>--%1 は --format %2 には使えません</translation>
    </message>
    <message>
        <source>--game-loop leaves the repeating to the game: give no --loops or --fade</source>
        <translation>--game-loop では繰り返しをゲームに任せます。--loops や --fade は指定しないでください</translation>
    </message>
    <message>
        <source>an MP3 has 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 or 48000 samples a second, not %1</source>
        <translation>MP3 のサンプルレートは 8000、11025、12000、16000、22050、24000、32000、44100、48000 のいずれかです（%1 は使えません）</translation>
    </message>
    <message>
        <source>Opus is always made at 48000 samples a second</source>
        <translation>Opus は常に毎秒 48000 サンプルで作成されます</translation>
    </message>
    <message>
        <source>FLAC holds 16 or 24 bits, not float</source>
        <translation>FLAC に保存できるのは 16 ビットか 24 ビットで、浮動小数点は使えません</translation>
    </message>
    <message>
        <source>Converts MIDI files (.mid, .midi, .kar, .rmi) to MP3 files, or Ogg Vorbis, Opus, FLAC or WAV files.</source>
        <translation>MIDI ファイル (.mid, .midi, .kar, .rmi) を MP3 ファイル、または Ogg Vorbis、Opus、FLAC、WAV ファイルに変換します。</translation>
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
        <translation>オプション:
  -o, --output-dir &lt;dir&gt;  すべての MP3 を &lt;dir&gt; に書き出します（既定: 各ソースの隣）。入力に
                          フォルダーを指定すると、そのサブフォルダー構成を &lt;dir&gt; の下に再現します。
  -j, --jobs &lt;n&gt;          &lt;n&gt; 個のファイルを同時に変換します（既定: コア数）。
  --soundfont &lt;file&gt;      SoundFont &lt;file&gt; で再生します（既定: このプログラムの隣の midi.sf2、
                          なければシステムの General MIDI SoundFont）。
  --vbr &lt;n&gt;               MP3: 品質 &lt;n&gt; の可変ビットレート。0（最高）から 9（最小）まで。既定は 5。
  --bitrate &lt;kbps&gt;        MP3: 代わりに固定ビットレート: 32、40、48、56、64、80、96、112、128、160、
                          192、224、256、320 kbit/s。
  --format &lt;f&gt;            各曲の出力形式: mp3（既定）、ogg（Ogg Vorbis）、opus、flac、wav。
                          ファイル名の末尾は .mp3、.ogg、.opus、.flac、.wav になります。
  --vorbis-quality &lt;q&gt;    Ogg Vorbis の品質。-1（最小）から 10（最高）まで、oggenc -q と同じ。既定は 5。
  --opus-bitrate &lt;kbps&gt;   Opus のビットレート。24 から 510 kbit/s まで（この値を中心に可変）。既定は 128。
  --flac-level &lt;n&gt;        FLAC の圧縮レベル。0（最速）から 8（最小）まで。既定は 5。
  --rate &lt;Hz&gt;             このサンプルレートでレンダリングします（既定 44100。ファイルも同じで、
                          リサンプリングはしません）。8000 から 96000 まで、MP3 では 8000、11025、
                          12000、16000、22050、24000、32000、44100、48000 のいずれか。Opus は常に 48000。
  --mono                  1 チャンネル: シンセサイザーの 2 チャンネルをミックスし、モノラルファイルを
                          両方のスピーカーで聞いたときのラウドネスにします。
  --samples 16|24|float   FLAC（16 または 24 ビット）や WAV（32 ビット浮動小数点も可）のサンプル形式。
                          既定は 16。広い形式も同じ 16 ビットの音声を正確に保持します。
  --files-from &lt;file&gt;     &lt;file&gt; に 1 行に 1 つずつ書かれたファイルとフォルダーも変換します
                          （「-」: リストを標準入力から読み込む）。複数回指定できます。
  -0, --null              リストを NUL 文字で区切られたものとして読みます（find -print0 の出力）。
  --loudness &lt;LUFS&gt;|off   各曲をこの統合ラウドネス（-30 から -9 LUFS、既定 -16）に、ピークが
                          許す範囲で 1 つのゲインでそろえます（トゥルーピークは最大 -1 dBTP）。
                          「off」はシンセサイザー本来のレベルのままにします。
  --album                 元のフォルダーの全曲に 1 つのゲインを使い、サウンドトラックの静かな曲と
                          大きな曲の差を保ちます。アルバムの ReplayGain タグも書き込みます。
  --no-tags               MP3 に ID3 タグ（タイトル、著作権、歌詞、ReplayGain）を書き込みません。
  --keep-silence          曲中の 1 分を超える無音をそのまま残します（通常は警告を出して 1 分に
                          短縮します）。
  --loops &lt;n&gt;             ゲーム音楽: 曲のマークされたループをさらに &lt;n&gt; 回演奏してからフェード
                          アウトします（既定 0: 書かれたとおり）。ループは「loopStart」/「loopEnd」
                          マーカー、コントローラー 116/117 (EMIDI)、110/111 (Descent)、
                          111 (RPG Maker) でマークされます。
  --fade &lt;s&gt;              ループ後のフェードアウトの秒数（既定 8、0: 最後の演奏で終了）。
  --game-loop             ループを自分で繰り返すゲームエンジン向け: イントロ、ループ、もう一度ループを
                          入れ、その回の終わりで終わります。ループの開始位置と長さ（サンプル数）は
                          LOOPSTART と LOOPLENGTH としてタグに入ります（WAV には smpl チャンクも入ります）。
                          2 回目はループの終わりに残る響きから始まるので、LOOPSTART への移動は途切れません。
  --lrc                   時刻付きの歌詞も song.lrc として MP3 の隣に書き出します。
  --no-embedded           RMID ファイルに埋め込まれた SoundFont を使いません。
  --no-sidecar            曲の隣の song.sf2/song.sf3、またはフォルダー内の唯一の .sf2/.sf3 を
                          使いません（使う場合は、選んだ SoundFont に重ねて曲を再生します）。
  -q, --quiet             エラー以外は何も表示しません。</translation>
    </message>
    <message>
        <source>Names: each file takes its source&apos;s name with its format&apos;s extension (.mp3); when that name is taken,
(2), (3)... go in front of the extension. Nothing existing is ever overwritten.</source>
        <translation>名前: 各ファイルには元のファイルの名前に形式の拡張子 (.mp3) を付けた名前が付きます。その名前が使われている場合は
拡張子の前に (2)、(3)... が入ります。既存のファイルが上書きされることはありません。</translation>
    </message>
    <message>
        <source>--quality draft renders without effects; leave out --effects</source>
        <translation>--quality draft ではエフェクトなしで演奏します。--effects は指定しないでください</translation>
    </message>
    <message>
        <source>--stems-effects and --stems-normalised choose how --stems are made; give --stems too</source>
        <translation>--stems-effects と --stems-normalised は --stems の作り方を選ぶオプションです。--stems も指定してください</translation>
    </message>
    <message>
        <source>--stems-normalised brings stems to the loudness target, which --loudness off turns off</source>
        <translation>--stems-normalised はステムをラウドネスの目標値にそろえますが、--loudness off で目標値が無効になっています</translation>
    </message>
    <message>
        <source>SoundFont: %1 (%2 MB)</source>
        <translation>SoundFont: %1（%2 MB）</translation>
    </message>
    <message>
        <source>SoundFont: %1 (%2, %3 MB)</source>
        <translation>SoundFont: %1（%2、%3 MB）</translation>
    </message>
    <message>
        <source>--stems-effects takes shared or folded, not &quot;%1&quot;</source>
        <translation>--stems-effects に指定できるのは shared か folded です（「%1」は使えません）</translation>
    </message>
    <message>
        <source>--stems makes MP3s at 44100 samples a second in stereo: give no --format, --rate, --mono or --game-loop with it</source>
        <translation>--stems は 44100 サンプル/秒のステレオの MP3 を作ります。--format、--rate、--mono、--game-loop と一緒には指定しないでください</translation>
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
        <translation>ミックスと音: パートはチャンネル番号（1 から 16。10 はドラム）またはパートの名前（トラック名、なけれ
ば楽器名。ドラムは「Drums」）です。&lt;parts&gt; はコンマで区切った複数のパートです。曲にない名前は警告で
知らされます。
  --mute &lt;parts&gt;          これらのパートを無音にします。複数回指定できます。
  --minus &lt;part&gt;          このパートを抜いた曲にします。一緒に演奏したり歌ったりするためのものです
                          （--mute と同じ）。
  --solo &lt;parts&gt;          これらのパートだけにします。複数回指定できます。
  --part-level &lt;parts&gt;=&lt;dB&gt;
                          これらのパートをこの量だけ大きく（+）または小さく（-）します。-60 から
                          +20。複数回指定できます。--others-level -12 と組み合わせると、これらの
                          パートの練習用ミックスになります。
  --others-level &lt;dB&gt;     --part-level で指定しなかったすべてのパート。-60 から +20 dB。レベルは相対
                          的で、各ミックスは後で同じラウドネスにそろえられます。
  --karaoke               メロディーを抜きます。トラック名が Melody、Vocal、Voice、Lead のパート、な
                          ければ音符が歌詞に沿っているパートです（警告でそのパートを示すか、判別でき
                          なかったことを知らせます。その場合はすべてのパートが残ります）。
  --effects &lt;mode&gt;        リバーブとコーラス: 「default」は FluidSynth が演奏するとおり（SoundFont
                          自体のものと曲が求めるもの）、「off」はなし、「file」は曲が求めるパートに
                          だけ（コントローラー 91 と 93）かけます。
  --quality &lt;q&gt;           「standard」（既定）または「draft」: 線形補間でエフェクトなし。大量の
                          ファイルを素早く変換するためのものです。レンダリング時間は約 3 分の 2 にな
                          り、音はわずかに粗くなります（差は音楽より約 40 dB 小さい）。</translation>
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
        <translation>ステム:
  --stems                 各 MP3 に加えて、鳴っているパート（MIDI チャンネル。ポートがある場合は
                          16 x ポート + チャンネル）ごとに 1 つの MP3 を、各 MP3 の横のフォルダーに
                          書き出します: 「Song (stems)/NN Name.mp3」。NN はチャンネル番号、Name は
                          トラック名、なければ楽器名、ドラムチャンネルでは「Drums」です。各ステムの
                          長さ、ゲイン、ReplayGain は MP3 と同じです。
  --stems-effects shared|folded
                          shared（既定）: リバーブとコーラスをもう 1 つのステム「Effects.mp3」にし、
                          ステムの合計が MP3 になるようにします。folded: 各パートのステムに、その
                          パート自身のリバーブとコーラスを含めます（レンダリングに時間がかかりま
                          す）。
  --stems-normalised      各ステムを個別にラウドネスの目標値にそろえます（データセット向け。この場
                          合、ステムの合計は MP3 にならず、レンダリングも 2 回行われます）。</translation>
    </message>
    <message>
        <source>--part-level needs parts and a level from -60 to +20 dB, as &quot;Violin=+3&quot; or &quot;1,2=-6&quot;, not &quot;%1&quot;</source>
        <translation>--part-level にはパートと -60 から +20 dB までのレベルを「Violin=+3」や「1,2=-6」のように指定してください（「%1」は使えません）</translation>
    </message>
    <message>
        <source>--others-level needs a level from -60 to +20 dB, not &quot;%1&quot;</source>
        <translation>--others-level には -60 から +20 dB までのレベルを指定してください（「%1」は使えません）</translation>
    </message>
    <message>
        <source>--effects takes &quot;default&quot;, &quot;off&quot; or &quot;file&quot;, not &quot;%1&quot;</source>
        <translation>--effects に指定できるのは「default」、「off」、「file」のいずれかです（「%1」は使えません）</translation>
    </message>
    <message>
        <source>--quality takes &quot;standard&quot; or &quot;draft&quot;, not &quot;%1&quot;</source>
        <translation>--quality に指定できるのは「standard」か「draft」です（「%1」は使えません）</translation>
    </message>
</context>
</TS>
