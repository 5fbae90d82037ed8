<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BatchDetails</name>
    <message>
        <source>Not converted:</source>
        <translation>変換されなかったもの:</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>理由は不明です</translation>
    </message>
    <message>
        <source>Converted, with warnings:</source>
        <translation>変換済み（警告あり）:</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unknown error occurred</source>
        <translation>不明なエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>the conversion was cancelled</source>
        <translation>変換はキャンセルされました</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>出力フォルダー %1 がありません</translation>
    </message>
</context>
<context>
    <name>FileSize</name>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>指定されたファイルが見つかりません</translation>
    </message>
</context>
<context>
    <name>FolderSongs</name>
    <message>
        <source>Folder access denied</source>
        <translation>フォルダーへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1</source>
        <translation>フォルダーを読み取れません: %1</translation>
    </message>
</context>
<context>
    <name>LaunchCounter</name>
    <message>
        <source>The launch counter cannot be saved in %1</source>
        <translation>起動回数を %1 に保存できません</translation>
    </message>
</context>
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
    <name>SoundFontChoice</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1（見つかりません）</translation>
    </message>
</context>
<context>
    <name>TOpenDialog</name>
    <message>
        <source>Add Files</source>
        <translation>ファイルの追加</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings cannot be saved in %1</source>
        <translation>設定を %1 に保存できません</translation>
    </message>
</context>
<context>
    <name>quenbrook::TMainForm</name>
    <message>
        <source> files to convert:</source>
        <translation> ファイル（変換対象）:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>%1 files to convert</source>
        <translation>変換する %1 ファイル</translation>
    </message>
    <message>
        <source>Convert to </source>
        <translation>変換: </translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Please add the files you want to convert</source>
        <translation>変換するファイルを追加してください</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>同じ</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>別:</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Get the Professional Version</source>
        <translation>プロフェッショナル版を入手</translation>
    </message>
    <message>
        <source>Get the Professional Version!</source>
        <translation>プロフェッショナル版を入手しよう！</translation>
    </message>
    <message>
        <source>Opens the web page of the professional version</source>
        <translation>プロフェッショナル版のウェブページを開きます</translation>
    </message>
    <message>
        <source>%1 files to convert:</source>
        <translation>変換する %1 ファイル:</translation>
    </message>
    <message>
        <source>More Kestrava</source>
        <translation>Kestrava のサイト</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>%1 に変換</translation>
    </message>
    <message>
        <source>%1 Files (*.mid)</source>
        <translation>%1 ファイル (*.mid)</translation>
    </message>
    <message>
        <source>%1 Songs (*.mid, *.midi, *.kar, *.rmi)</source>
        <translation>%1 曲 (*.mid, *.midi, *.kar, *.rmi)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only MIDI songs (.mid, .midi, .kar, .rmi) and folders can be added. Skipped:</source>
        <translation>
            <numerusform>追加できるのは MIDI 曲（.mid、.midi、.kar、.rmi）とフォルダーだけです。スキップしたもの:</numerusform>
        </translation>
    </message>
    <message>
        <source>The professional version of this converter offers an extremely high quality of conversion and other great features. You can upgrade to this version for only $9.95.<byte value="xd"/><byte value="xd"/>Would you like to learn more about the professional version?</source>
        <translation>この変換ソフトのプロフェッショナル版は、非常に高品質な変換とその他の優れた機能を備えています。わずか 9.95 ドルでこの版にアップグレードできます。<byte value="xd"/><byte value="xd"/>プロフェッショナル版について詳しく知りますか?</translation>
    </message>
    <message>
        <source>%1 cannot be played: the desktop has no program for MIDI files, or it could not be started</source>
        <translation>%1 を再生できません: MIDI ファイル用のプログラムがデスクトップにないか、起動できませんでした</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened: the desktop has no file manager for it, or it could not be started</source>
        <translation>フォルダー %1 を開けません: ファイルマネージャーがデスクトップにないか、起動できませんでした</translation>
    </message>
    <message>
        <source>The conversion is finished.</source>
        <translation>変換が完了しました。</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>一部のファイルは変換されませんでした。</translation>
    </message>
    <message>
        <source>The web page %1 cannot be opened: the desktop has no web browser, or it could not be started</source>
        <translation>ウェブページ %1 を開けません: ウェブブラウザーがデスクトップにないか、起動できませんでした</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <source>Use the SoundFont %1 for the conversions?</source>
        <translation>SoundFont %1 を変換に使いますか?</translation>
    </message>
    <message>
        <source>%1 cannot be used, the SoundFont stays as it was: %2</source>
        <translation>%1 は使えません。SoundFont は変更されません: %2</translation>
    </message>
    <message>
        <source>%1: not a MIDI song or a folder</source>
        <translation>%1: MIDI 曲でもフォルダーでもありません</translation>
    </message>
    <message numerus="yes">
        <source>Not everything could be added. Skipped:</source>
        <translation>
            <numerusform>一部を追加できませんでした。スキップしたもの:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quenbrook::TProgressForm</name>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>現在のファイルの進行状況</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>全体の進行状況:</translation>
    </message>
    <message>
        <source>Loading the SoundFont...</source>
        <translation>SoundFont を読み込んでいます...</translation>
    </message>
    <message numerus="yes">
        <source> (%1 of %n):</source>
        <translation>
            <numerusform>（%1 / %n）:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quenbrook::TSettingsForm</name>
    <message>
        <source>Choose a SoundFont</source>
        <translation>SoundFont の選択</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2, *.sf3)</source>
        <translation>SoundFont (*.sf2, *.sf3)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Use the SoundFont the program finds itself</source>
        <translation>プログラムが自動で見つける SoundFont を使います</translation>
    </message>
    <message>
        <source>Variable bit rate, quality:</source>
        <translation>可変ビットレート、品質:</translation>
    </message>
    <message>
        <source>Quality, 0 best, 9 smallest</source>
        <translation>品質（0 が最高、9 が最小）</translation>
    </message>
    <message>
        <source>0 best, 9 smallest</source>
        <translation>0 が最高、9 が最小</translation>
    </message>
    <message>
        <source>Constant bit rate:</source>
        <translation>固定ビットレート:</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>固定ビットレート</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>ラウドネス</translation>
    </message>
    <message>
        <source>Even loudness, target:</source>
        <translation>ラウドネスをそろえる、目標:</translation>
    </message>
    <message>
        <source>Loudness target in LUFS</source>
        <translation>目標ラウドネス（LUFS）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No SoundFont: %1</source>
        <translation>SoundFont なし: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>既定: %1</translation>
    </message>
    <message>
        <source>SoundFont in use</source>
        <translation>使用中の SoundFont</translation>
    </message>
    <message>
        <source>%1 cannot be used, the SoundFont stays as it was: %2</source>
        <translation>%1 は使えません。SoundFont は変更されません: %2</translation>
    </message>
    <message>
        <source>Game music</source>
        <translation>ゲーム音楽</translation>
    </message>
    <message>
        <source>Loop game music:</source>
        <translation>ゲーム音楽をループ:</translation>
    </message>
    <message>
        <source>Songs with marked loops play their loop again, then fade out</source>
        <translation>ループが指定された曲は、ループを繰り返してからフェードアウトします</translation>
    </message>
    <message>
        <source>Extra passes of the loop</source>
        <translation>ループの追加再生回数</translation>
    </message>
    <message>
        <source>times, then fade out over</source>
        <translation>回繰り返し、フェードアウト時間</translation>
    </message>
    <message>
        <source>Fade-out in seconds</source>
        <translation>フェードアウト時間（秒）</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 ビット</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 ビット</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 ビット浮動小数点</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Quality, -1 smallest, 10 best</source>
        <translation>品質（-1 が最小、10 が最高）</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <source>-1 smallest, 10 best</source>
        <translation>-1 が最小、10 が最高</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bit rate in kbit/s</source>
        <translation>ビットレート（kbit/s）</translation>
    </message>
    <message>
        <source>Bit rate:</source>
        <translation>ビットレート:</translation>
    </message>
    <message>
        <source>variable around it</source>
        <translation>この値を中心に可変</translation>
    </message>
    <message>
        <source>Compression, 0 fastest, 8 smallest</source>
        <translation>圧縮（0 が最速、8 が最小）</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>圧縮:</translation>
    </message>
    <message>
        <source>0 fastest, 8 smallest</source>
        <translation>0 が最速、8 が最小</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル形式</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>サンプル形式:</translation>
    </message>
    <message>
        <source>Sound and parts</source>
        <translation>音とパート</translation>
    </message>
    <message>
        <source>Reverb and chorus:</source>
        <translation>リバーブとコーラス:</translation>
    </message>
    <message>
        <source>As the SoundFont plays them</source>
        <translation>SoundFont のとおり</translation>
    </message>
    <message>
        <source>Only where the song asks for them</source>
        <translation>曲が指定する所だけ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Reverb and chorus</source>
        <translation>リバーブとコーラス</translation>
    </message>
    <message>
        <source>Draft quality: faster, a little less clean, no reverb or chorus</source>
        <translation>下書き品質: 速いが少し粗く、リバーブとコーラスなし</translation>
    </message>
    <message>
        <source>Also write one file per part (stems)</source>
        <translation>パートごとのファイルも書き出す (ステム)</translation>
    </message>
    <message>
        <source>Beside each MP3, a folder with one MP3 for each part that sounds</source>
        <translation>各 MP3 の横に、鳴る各パートの MP3 を入れたフォルダー</translation>
    </message>
    <message>
        <source>Stems are written as MP3s only</source>
        <translation>ステムは MP3 でのみ書き出されます</translation>
    </message>
</context>
</TS>
