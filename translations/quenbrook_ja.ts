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
    <message>
        <source>the conversion did not reach the end of the song</source>
        <translation>変換が曲の最後まで届きませんでした</translation>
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
    <message>
        <source> (%1 of %2):</source>
        <translation>（%1 / %2）:</translation>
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
        <source>MP3 quality</source>
        <translation>MP3 の品質</translation>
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
</context>
</TS>
