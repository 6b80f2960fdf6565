<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Unknown option '%1'.</source>
            <translation>「%1」は不明なオプションです。</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <translation>不明なオプションがあります：%1。</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <translation>「%1」の後に値がありません。</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <translation>「%1」は値を取りません。</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>&amp;Today</source>
            <translation>今日(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Events</source>
            <translation>メモ(&amp;E)</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>終了(&amp;X)</translation>
        </message>
    </context>
    <context>
        <name>TForm2</name>
        <message>
            <source> Events ...</source>
            <translation> メモ ...</translation>
        </message>
        <message>
            <source>&amp;Event Date</source>
            <translation>日付(&amp;E)</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>日</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>月</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>年</translation>
        </message>
        <message>
            <source>Me&amp;ssage</source>
            <translation>メモ(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;No Repeat</source>
            <translation>一回のみ(&amp;N)</translation>
        </message>
        <message>
            <source>Repeat E&amp;very</source>
            <translation>繰り返し(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>ヘルプ(&amp;H)</translation>
        </message>
    </context>
    <context>
        <name>TFormAbout</name>
        <message>
            <source>FreeWare by</source>
            <translation>フリーウェア作者</translation>
        </message>
        <message>
            <source>if you like this program, send me a e-mail to</source>
            <translation>このプログラムが気に入ったら、メールをください：</translation>
        </message>
        <message>
            <source>or help development, by                a few $$</source>
            <translation>または開発を                支援してください</translation>
        </message>
        <message>
            <source>donating</source>
            <translation>寄付で</translation>
        </message>
        <message>
            <source>check my other freeware here: &lt;</source>
            <translation>ほかのフリーウェア：&lt;</translation>
        </message>
        <message>
            <source>freeware</source>
            <translation>こちら</translation>
        </message>
        <message>
            <source>&gt; </source>
            <translation>&gt; </translation>
        </message>
    </context>
    <context>
        <name>TFormOptions</name>
        <message>
            <source>Options...</source>
            <translation>設定...</translation>
        </message>
        <message>
            <source>Sunday as first day of week</source>
            <translation>週の始まりを日曜日にする</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;Remind me of today's notes at login</source>
            <translation>ログイン時に今日のメモを知らせる(&amp;R)</translation>
        </message>
    </context>
    <context>
        <name>morvisto::cli</name>
        <message>
            <source>%1 changed here during the sync: the next run takes it up</source>
            <translation>%1 同期中にここで変更されました。次の実行で反映します</translation>
        </message>
        <message>
            <source>%1 changed on both sides, and both texts are longer than a note holds: each side keeps its own</source>
            <translation>%1 両側で変更されましたが、両方のテキストを合わせるとメモに収まりません。それぞれの側が自分のテキストを保ちます</translation>
        </message>
        <message>
            <source>sync the notes both ways with a CalDAV calendar:
URL is the calendar or the server (then its
calendar is found, or one named &quot;Morvisto&quot; is
made). URL and user are kept for the next runs.
The password is the first line of FILE, else the
server&apos;s entry in ~/.netrc; only you may read
either. Events a note cannot hold stay on the
server untouched and are listed by --agenda. A run
that would delete more than half of one side
stops; --caldav-confirm-deletes lets it.</source>
            <translation>CalDAV カレンダーとメモを双方向に同期します。
URL はカレンダーまたはサーバーです（サーバーなら
そのカレンダーを探し、なければ「Morvisto」という
名前で作ります）。URL とユーザーは次回以降のために
保存されます。パスワードは FILE の 1 行目、
なければ ~/.netrc のそのサーバーの項目です。
どちらも本人だけが読めるようにしてください。メモに
できないイベントはサーバー上でそのまま残り、
--agenda に表示されます。一方の半分を超えて
削除する実行は止まります。
--caldav-confirm-deletes で許可できます。</translation>
        </message>
        <message>
            <source>--%1 belongs to --caldav-sync</source>
            <translation>--%1 は --caldav-sync と一緒に使います</translation>
        </message>
        <message>
            <source>--caldav-sync also: 2 no calendar chosen among several, 3 the server refused the
user or password, 4 the server could not be reached or failed part-way (what was
done is kept; the next run completes it), 5 stopped before deleting more than
half of one side.</source>
            <translation>--caldav-sync ではさらに: 2 複数のカレンダーから選ばれていない、3 サーバーが
ユーザーまたはパスワードを拒否した、4 サーバーに接続できないか途中で失敗した
（済んだ分は保たれ、次の実行で完了します）、5 一方の半分を超える削除の前に
止まった。</translation>
        </message>
        <message>
            <source>%1 sent</source>
            <translation>%1 送信しました</translation>
        </message>
        <message>
            <source>%1 received</source>
            <translation>%1 受信しました</translation>
        </message>
        <message>
            <source>%1 deleted on the server</source>
            <translation>%1 サーバーで削除しました</translation>
        </message>
        <message>
            <source>%1 deleted here</source>
            <translation>%1 ここで削除しました</translation>
        </message>
        <message>
            <source>%1 kept both texts</source>
            <translation>%1 両方のテキストを残しました</translation>
        </message>
        <message>
            <source>%1 not sent (the server answered %2); the next run tries again</source>
            <translation>%1 送信できませんでした（サーバーの応答 %2）。次の実行で再試行します</translation>
        </message>
        <message>
            <source>%1 an event a note cannot hold: kept on the server, read-only</source>
            <translation>%1 メモにできないイベント: サーバーに読み取り専用で残します</translation>
        </message>
        <message>
            <source>a sync is already running (%1 is locked)</source>
            <translation>同期はすでに実行中です（%1 がロックされています）</translation>
        </message>
        <message>
            <source>cannot read the sync state %1: %2</source>
            <translation>同期状態 %1 を読めません: %2</translation>
        </message>
        <message>
            <source>cannot write the sync state %1: %2</source>
            <translation>同期状態 %1 を書けません: %2</translation>
        </message>
        <message>
            <source>no calendar to sync with: give one with --caldav-url</source>
            <translation>同期するカレンダーがありません。--caldav-url で指定してください</translation>
        </message>
        <message>
            <source>&apos;%1&apos; is not an http or https address (without a user or password in it)</source>
            <translation>&apos;%1&apos; は http または https のアドレスではありません（ユーザーやパスワードを含めないでください）</translation>
        </message>
        <message>
            <source>plain http is refused for %1: the password would travel readable; use https (plain http only to this computer)</source>
            <translation>%1 への平文の http は拒否されます。パスワードが読める形で送られるためです。https を使ってください（平文の http はこのコンピューター宛てのみ）</translation>
        </message>
        <message>
            <source>%1 is refused: others may read it (or it is not yours); make it readable by you only (chmod 600)</source>
            <translation>%1 は拒否されます。他の人が読めます（またはあなたのものではありません）。本人だけが読めるようにしてください（chmod 600）</translation>
        </message>
        <message>
            <source>the server %1 refused the user or the password</source>
            <translation>サーバー %1 がユーザーまたはパスワードを拒否しました</translation>
        </message>
        <message>
            <source>the server %1 asks for a user and password: give them with --caldav-user and --caldav-password-file, or in ~/.netrc</source>
            <translation>サーバー %1 はユーザーとパスワードを求めています。--caldav-user と --caldav-password-file、または ~/.netrc で指定してください</translation>
        </message>
        <message>
            <source>the server %1 cannot be reached: %2</source>
            <translation>サーバー %1 に接続できません: %2</translation>
        </message>
        <message>
            <source>the server %1 did not answer within 60 seconds</source>
            <translation>サーバー %1 が 60 秒以内に応答しませんでした</translation>
        </message>
        <message>
            <source>the server %1 sent an answer larger than a sync takes</source>
            <translation>サーバー %1 が同期で受け取れるより大きな応答を送りました</translation>
        </message>
        <message>
            <source>the secure connection to %1 failed its check: %2</source>
            <translation>%1 への安全な接続の検証に失敗しました: %2</translation>
        </message>
        <message>
            <source>the server %1 sends the sync elsewhere (%2); that is not followed: give that address with --caldav-url if you trust it</source>
            <translation>サーバー %1 が同期を別の場所（%2）に転送しようとしています。転送には従いません。信頼できる場合はそのアドレスを --caldav-url で指定してください</translation>
        </message>
        <message>
            <source>the server %1 answered %2 to a %3</source>
            <translation>サーバー %1 が %3 に %2 を返しました</translation>
        </message>
        <message>
            <source>the server %1 sent an answer that cannot be read: %2</source>
            <translation>サーバー %1 が読めない応答を送りました: %2</translation>
        </message>
        <message>
            <source>no calendar found on %1: %2</source>
            <translation>%1 にカレンダーが見つかりません: %2</translation>
        </message>
        <message>
            <source>the server holds several calendars: choose one with --caldav-url</source>
            <translation>サーバーに複数のカレンダーがあります。--caldav-url で 1 つ選んでください</translation>
        </message>
        <message>
            <source>stopped before deleting %1 of the %2 notes here (they were deleted on the server); nothing was changed. If that is meant, run again with --caldav-confirm-deletes</source>
            <translation>ここのメモ %2 件のうち %1 件を削除する前に止まりました（サーバーで削除されたものです）。何も変更していません。意図どおりなら --caldav-confirm-deletes を付けて再実行してください</translation>
        </message>
        <message>
            <source>stopped before deleting %1 of the %2 events on the server (their notes were deleted here); nothing was changed. If that is meant, run again with --caldav-confirm-deletes</source>
            <translation>サーバーのイベント %2 件のうち %1 件を削除する前に止まりました（ここでメモが削除されたものです）。何も変更していません。意図どおりなら --caldav-confirm-deletes を付けて再実行してください</translation>
        </message>
        <message>
            <source>the sync was stopped</source>
            <translation>同期を中止しました</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>Sent %1, received %2, deleted on the server %3, deleted here %4, kept both texts %5, in step %6; %7 events on the server are read-only</source>
            <translation>送信 %1、受信 %2、サーバーで削除 %3、ここで削除 %4、両方のテキストを保持 %5、同期済み %6。サーバーの %7 件のイベントは読み取り専用です</translation>
        </message>
        <message>
            <source>, %1 not sent</source>
            <translation>、送信できなかったもの %1</translation>
        </message>
        <message>
            <source>, %1 notes left out (a bad Date or Type)</source>
            <translation>、除外したメモ %1 件（Date または Type が不正）</translation>
        </message>
        <message>
            <source>, %1 answers outside the calendar ignored</source>
            <translation>、カレンダー外の応答 %1 件を無視</translation>
        </message>
        <message>
            <source>%1 [on the calendar server]</source>
            <translation>%1 [カレンダーサーバー上]</translation>
        </message>
        <message>
            <source>no notification service answers on the session bus (%1)</source>
            <translation>セッションバスで通知サービスが応答しません（%1）</translation>
        </message>
        <message>
            <source>%1 (repeats, first on %2)</source>
            <translation>%1（繰り返し、初回 %2）</translation>
        </message>
        <message>
            <source>Notes for %1</source>
            <translation>%1 のメモ</translation>
        </message>
        <message>
            <source>Open Morvisto</source>
            <translation>Morvisto を開く</translation>
        </message>
        <message>
            <source>cannot start the window</source>
            <translation>ウィンドウを開けません</translation>
        </message>
        <message>
            <source>%1 (see morvisto --help)</source>
            <translation>%1。morvisto --help を参照してください</translation>
        </message>
        <message>
            <source>--days wants a number of days from 1 to %1, not '%2'</source>
            <translation>--days には 1 から %1 までの日数を指定してください（「%2」は使えません）</translation>
        </message>
        <message>
            <source>print the notes due on N days (1 to 3660, default 1)
from DATE (default today), one line per note: the date,
two blanks and the note; a repeating note shows its own
date in brackets. DATE is written as the data file
writes dates, or as yyyy-MM-dd.</source>
            <translation>DATE（既定は今日）から N 日間（1～3660、既定は 1）
のメモを表示します。1 件につき 1 行で、日付、
空白 2 つ、メモの順に並べます。繰り返しのメモは
元の日付を角かっこで示します。
DATE はデータファイルと同じ日付の書き方か、
yyyy-MM-dd で書きます。</translation>
        </message>
        <message>
            <source>write every note as an all-day iCalendar event to FILE
(- for standard output); repetitions become RRULEs.</source>
            <translation>すべてのメモを終日の iCalendar イベントとして
FILE に書き出します（- なら標準出力）。
繰り返しは RRULE になります。</translation>
        </message>
        <message>
            <source>add the events of an iCalendar file of at most 64 MiB
(- for standard input) as notes in one save;
a day that already has a note keeps it (the event is
skipped and listed); repetitions other than every N days
or weeks are taken once, on their first date.</source>
            <translation>64 MiB までの iCalendar ファイル（- なら標準入力）
のイベントを、1 回の保存でメモとして追加します。
すでにメモがある日はそのメモを残し、イベントは
スキップして一覧に出します。N 日ごと、N 週ごと
以外の繰り返しは、最初の日付に 1 回だけ
取り込みます。</translation>
        </message>
        <message>
            <source>use FILE as the data file (for the window too); the
environment variable MORVISTO_DATA_FILE does the same</source>
            <translation>ウィンドウでもコマンドでも、FILE をデータファイル
として使います。環境変数 MORVISTO_DATA_FILE でも
同じです</translation>
        </message>
        <message>
            <source>show this text</source>
            <translation>このテキストを表示します</translation>
        </message>
        <message>
            <source>print the version</source>
            <translation>バージョンを表示します</translation>
        </message>
        <message>
            <source>and Qt's other options are passed to the window</source>
            <translation>など Qt のオプションはウィンドウに渡されます</translation>
        </message>
        <message>
            <source>--days belongs to --agenda</source>
            <translation>--days は --agenda と一緒に使います</translation>
        </message>
        <message>
            <source>unexpected argument '%1'</source>
            <translation>余分な引数「%1」があります</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 を読み込めません：%2</translation>
        </message>
        <message>
            <source>'%1' is not a date (write it as %2)</source>
            <translation>「%1」は日付ではありません（%2 の形で書いてください）</translation>
        </message>
        <message>
            <source>'%1' is not a date (write it as %2 or yyyy-MM-dd)</source>
            <translation>「%1」は日付ではありません（%2 か yyyy-MM-dd の形で書いてください）</translation>
        </message>
        <message>
            <source>%1 record cannot be read (a bad Date or count) and is left out</source>
            <translation>%1 件のレコードを読み込めないため（Date か回数の誤り）、除外します</translation>
        </message>
        <message>
            <source>%1 records cannot be read (a bad Date or count) and are left out</source>
            <translation>%1 件のレコードを読み込めないため（Date か回数の誤り）、除外します</translation>
        </message>
        <message>
            <source>%1 record cannot be read (a bad Date or count) and was left out</source>
            <translation>%1 件のレコードを読み込めないため（Date か回数の誤り）、除外しました</translation>
        </message>
        <message>
            <source>%1 records cannot be read (a bad Date or count) and were left out</source>
            <translation>%1 件のレコードを読み込めないため（Date か回数の誤り）、除外しました</translation>
        </message>
        <message>
            <source>it is a folder, not an iCalendar file</source>
            <translation>フォルダーであり、iCalendar ファイルではありません</translation>
        </message>
        <message>
            <source>it holds more than 64 MiB, more than an import takes; split it into smaller files</source>
            <translation>64 MiB を超えていて、一度に取り込める量を超えています。小さなファイルに分けてください</translation>
        </message>
        <message>
            <source>waiting for a program to write to the named pipe %1</source>
            <translation>名前付きパイプ %1 にプログラムが書き込むのを待っています</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file</source>
            <translation>%1 は iCalendar ファイルではありません</translation>
        </message>
        <message>
            <source>%1 events read</source>
            <translation>%1 件のイベントを読み込みました</translation>
        </message>
        <message>
            <source>%1 cannot be read as an iCalendar file</source>
            <translation>%1 を iCalendar ファイルとして読み込めません</translation>
        </message>
        <message>
            <source>Skipped (the day has a note): %1</source>
            <translation>スキップ（その日にはメモがあります）：%1</translation>
        </message>
        <message>
            <source>Cut to the %1 bytes a note holds: %2</source>
            <translation>メモに入る %1 バイトに切り詰めました：%2</translation>
        </message>
        <message>
            <source>Added once (its repetition cannot be kept): %1</source>
            <translation>1 回だけ追加（繰り返しを引き継げません）：%1</translation>
        </message>
        <message>
            <source>Left out: %1</source>
            <translation>除外：%1</translation>
        </message>
        <message>
            <source>Added %1, skipped %2 (the day has a note), %3 not repeating (their repetition cannot be kept)</source>
            <translation>追加 %1 件、スキップ %2 件（その日にはメモがあります）、繰り返しなし %3 件（繰り返しを引き継げません）</translation>
        </message>
        <message>
            <source>, %1 cut short</source>
            <translation>、切り詰め %1 件</translation>
        </message>
        <message>
            <source>, %1 left out</source>
            <translation>、除外 %1 件</translation>
        </message>
        <message>
            <source>Usage: morvisto [options]</source>
            <translation>使い方: morvisto [オプション]</translation>
        </message>
        <message>
            <source>Morvisto, a month planner with one-line notes on days. Without a command it opens
the month window.</source>
            <translation>Morvisto は、日ごとに 1 行のメモを付けられる月間プランナーです。コマンドを
指定しないと月のウィンドウを開きます。</translation>
        </message>
        <message>
            <source>Commands (they need no display):</source>
            <translation>コマンド（ディスプレイは不要です）：</translation>
        </message>
        <message>
            <source>Before the first save of each day the data file is kept as
backups/MORVISTO.INI.&lt;yyyy-MM-dd&gt; in its folder (the newest 14; a backup dated after
today, left by a wrong clock, is kept and not counted). To restore one, close the
program and copy the backup over MORVISTO.INI.</source>
            <translation>毎日最初に保存する前に、データファイルをそのフォルダーの
backups/MORVISTO.INI.&lt;yyyy-MM-dd&gt; に残します（新しいものから 14 個。
時計の誤りで残った今日より後の日付のバックアップは、残したまま数えません）。
元に戻すには、プログラムを閉じてから、バックアップを
MORVISTO.INI に上書きコピーしてください。</translation>
        </message>
        <message>
            <source>Exit status: 0 done, 1 a file (standard output included) cannot be read or written,
2 a bad argument.</source>
            <translation>終了ステータス: 0 完了、1 ファイル（標準出力を含む）を読み書きできない、
2 引数の誤り。</translation>
        </message>
        <message>
            <source>bad arguments</source>
            <translation>引数に誤りがあります</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>標準出力に書き込めません：%1</translation>
        </message>
        <message>
            <source>cannot write to standard output</source>
            <translation>標準出力に書き込めません</translation>
        </message>
        <message>
            <source>an event without a summary: nothing to note</source>
            <translation>件名のないイベント：メモにする内容がありません</translation>
        </message>
        <message>
            <source>%1: no start date that can be read</source>
            <translation>%1：読み取れる開始日がありません</translation>
        </message>
        <message>
            <source>%1: repetition too long</source>
            <translation>%1：繰り返しの間隔が長すぎます</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>%1 に書き込めません: %2</translation>
        </message>
        <message>
            <source>%1 holds no calendar: neither a VCALENDAR nor a VEVENT stands at its top level</source>
            <translation>%1 にはカレンダーがありません。最上位に VCALENDAR も VEVENT もありません</translation>
        </message>
        <message>
            <source>%1: its time zone changes more often than once a day</source>
            <translation>%1: タイムゾーンが1日に1回より多く変わります</translation>
        </message>
        <message>
            <source>%1: its time zone has more changes than can be read</source>
            <translation>%1: タイムゾーンの変更が多すぎて読み込めません</translation>
        </message>
        <message>
            <source>an event inside a %1 component: not read</source>
            <translation>%1 コンポーネント内の予定: 読み込まれません</translation>
        </message>
        <message>
            <source>--print-pdf wants a month written as yyyy-MM, not '%1'</source>
            <translation>--print-pdf には yyyy-MM の形の月を指定してください ('%1' ではなく)</translation>
        </message>
        <message>
            <source>show today's notes (those --agenda lists) as one desktop
notification; nothing when there is none. Clicking it
opens the window where the desktop allows. It ends when
the notification is clicked or closed, at the latest after
15 minutes; then the notification is taken back and a
click no longer opens the window.</source>
            <translation>今日のメモ (--agenda が一覧するもの) を
デスクトップの通知一つで表示します。メモが
なければ何もしません。デスクトップが許せば、
通知のクリックでウィンドウが開きます。通知が
クリックされるか閉じられると終わり、遅くとも
15 分後には通知を取り下げて終わります。その後の
クリックではウィンドウは開きません。</translation>
        </message>
        <message>
            <source>write that month as one PDF page to FILE: the grid of
its days with each day's notes, repeating ones included.</source>
            <translation>その月を 1 ページの PDF として FILE に
書き出します。内容は日のグリッドと各日のメモで、
繰り返すメモも含みます。</translation>
        </message>
        <message>
            <source>only one of --agenda, --export-ics, --import-ics, --notify, --print-pdf and --caldav-sync at a time</source>
            <translation>--agenda、--export-ics、--import-ics、--notify、--print-pdf、--caldav-sync は一度に一つだけです</translation>
        </message>
        <message>
            <source>--print-pdf wants a month and a file: --print-pdf yyyy-MM FILE</source>
            <translation>--print-pdf には月とファイルを指定してください: --print-pdf yyyy-MM FILE</translation>
        </message>
        <message>
            <source>%1 is the data file: write to another file</source>
            <translation>%1 はデータファイルです。別のファイルに書き出してください</translation>
        </message>
        <message>
            <source>there are no notes yet (no data file %1)</source>
            <translation>メモはまだありません (データファイル %1 がありません)</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <comment>print title: month, year</comment>
            <translation>%2年%1</translation>
        </message>
        <message>
            <source>print each note that holds TEXT (letter case and accents
aside) as --agenda does, at its own date, a repeating note
once with its repetition in brackets; exit status 1 when
no note holds it.</source>
            <translation>TEXT を含むメモを（大文字と小文字、アクセントの
違いは問わず）--agenda と同じ形で、そのメモ自身の
日付に表示します。繰り返しのメモは 1 回だけ、
繰り返しを角かっこで添えて示します。含むメモが
なければ終了ステータスは 1 です。</translation>
        </message>
        <message>
            <source>open the window and offer the events of FILE for import
(nothing is added before Import is pressed).</source>
            <translation>ウィンドウを開き、FILE のイベントのインポートを
提案します（「インポート」を押すまで何も追加
しません）。</translation>
        </message>
        <message>
            <source>--search goes without another command</source>
            <translation>--search はほかのコマンドと一緒には使えません</translation>
        </message>
        <message>
            <source>--search wants a text to look for</source>
            <translation>--search には探す文字列が必要です</translation>
        </message>
        <message>
            <source>every day</source>
            <translation>毎日</translation>
        </message>
        <message>
            <source>every %1 days</source>
            <translation>%1 日ごと</translation>
        </message>
        <message>
            <source>every week</source>
            <translation>毎週</translation>
        </message>
        <message>
            <source>every %1 weeks</source>
            <translation>%1 週ごと</translation>
        </message>
        <message>
            <source>every month (30 days)</source>
            <translation>毎月（30 日）</translation>
        </message>
        <message>
            <source>every %1 months (of 30 days)</source>
            <translation>%1 か月ごと（1 か月 30 日）</translation>
        </message>
        <message>
            <source>every year (365 days)</source>
            <translation>毎年（365 日）</translation>
        </message>
        <message>
            <source>every %1 years (of 365 days)</source>
            <translation>%1 年ごと（1 年 365 日）</translation>
        </message>
        <message>
            <source>no note holds '%1'</source>
            <translation>'%1' を含むメモはありません</translation>
        </message>
    </context>
    <context>
        <name>morvisto::store</name>
        <message>
            <source>Invalid argument to date encode</source>
            <translation>無効な日付です</translation>
        </message>
        <message>
            <source>'%1' is not a valid date</source>
            <translation>「%1」は有効な日付ではありません</translation>
        </message>
        <message>
            <source>'%1' is not a valid integer value</source>
            <translation>「%1」は有効な整数ではありません</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>%1 に書き込めません</translation>
        </message>
        <message>
            <source>Unable to write to %1: %2</source>
            <translation>%1 に書き込めません。%2</translation>
        </message>
        <message>
            <source>The data file is in use by another program: %1</source>
            <translation>データファイルはほかのプログラムが使用中です：%1</translation>
        </message>
        <message>
            <source>Unable to add an event: the record count (Quantity=%1) in %2 does not match the records in it; correct it by hand</source>
            <translation>メモを追加できません。%2 のレコード数（Quantity=%1）がファイル内のレコードと合いません。手作業で修正してください</translation>
        </message>
        <message>
            <source>The data file %1 now belongs to your group: its former group could not be kept</source>
            <translation>データファイル %1 はあなたのグループの所有になりました。元のグループを維持できませんでした</translation>
        </message>
        <message>
            <source>it kept changing while it was saved</source>
            <translation>保存中に何度も変更されました</translation>
        </message>
        <message>
            <source>it would grow past %1 MiB</source>
            <translation>保存すると %1 MiB を超えてしまいます</translation>
        </message>
        <message>
            <source>it is larger than %1 MiB, the most this program reads</source>
            <translation>このプログラムが読み込める上限の %1 MiB を超えています</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>通常のファイルではありません</translation>
        </message>
        <message>
            <source>it cannot be read</source>
            <translation>読み込めません</translation>
        </message>
        <message>
            <source>it has other hard links, which a save would separate from it</source>
            <translation>ほかのハードリンクがあり、保存するとそれらから切り離されてしまいます</translation>
        </message>
        <message>
            <source>another program saved it at the same moment; its version is kept as %1</source>
            <translation>ほかのプログラムが同時に保存しました。その内容は %1 に残してあります</translation>
        </message>
        <message>
            <source>another program saved it twice at the same moment; its earlier version is kept as %1</source>
            <translation>ほかのプログラムが同時に 2 回保存しました。先に保存された内容は %1 に残してあります</translation>
        </message>
        <message>
            <source>the folder could not be synced to disk (%1): the change may be lost at a crash</source>
            <translation>フォルダーをディスクに同期できませんでした（%1）。クラッシュすると変更が失われるおそれがあります</translation>
        </message>
        <message>
            <source>its lock file %1 cannot be opened</source>
            <translation>ロックファイル %1 を開けません</translation>
        </message>
        <message>
            <source>its lock file %1 cannot be locked</source>
            <translation>ロックファイル %1 をロックできません</translation>
        </message>
        <message>
            <source>its lock file %1 is a symbolic link, which is not followed; remove it</source>
            <translation>ロックファイル %1 はシンボリックリンクで、たどられません。削除してください</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui</name>
        <message>
            <source>No program is set to open text files; install xdg-utils or open %1 yourself.</source>
            <translation>テキストファイルを開くプログラムが設定されていません。xdg-utils をインストールするか、%1 をご自分で開いてください。</translation>
        </message>
        <message>
            <source>No program is set to open mail; install xdg-utils or open a mail to %1 yourself.</source>
            <translation>メールを開くプログラムが設定されていません。xdg-utils をインストールするか、ご自分で %1 へメールを送ってください。</translation>
        </message>
        <message>
            <source>No program is set to open web links; install xdg-utils or open %1 yourself.</source>
            <translation>Web リンクを開くプログラムが設定されていません。xdg-utils をインストールするか、%1 をご自分で開いてください。</translation>
        </message>
        <message>
            <source>cannot connect to a display: set DISPLAY or WAYLAND_DISPLAY</source>
            <translation>ディスプレイに接続できません。DISPLAY または WAYLAND_DISPLAY を設定してください</translation>
        </message>
        <message>
            <source>cannot connect to display %1 (no X server answers there): set DISPLAY or WAYLAND_DISPLAY</source>
            <translation>ディスプレイ %1 に接続できません（X サーバーが応答しません）。DISPLAY または WAYLAND_DISPLAY を設定してください</translation>
        </message>
        <message>
            <source>.</source>
            <comment>full stop added to an error message</comment>
            <translation>。</translation>
        </message>
        <message>
            <source>Unable to remove %1</source>
            <translation>%1 を削除できません</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>%1 に書き込めません</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::BackgroundSync</name>
        <message>
            <source>Syncing…</source>
            <translation>同期中…</translation>
        </message>
        <message>
            <source>Synced %1</source>
            <translation>同期済み %1</translation>
        </message>
        <message>
            <source>Synced %1, %2 not sent</source>
            <translation>同期済み %1、%2 件未送信</translation>
        </message>
        <message>
            <source>%1: both texts kept</source>
            <translation>%1: 両方のテキストを保持</translation>
        </message>
        <message>
            <source>Another copy of the program is syncing this data file.</source>
            <translation>プログラムの別のコピーがこのデータファイルを同期しています。</translation>
        </message>
        <message>
            <source>A sync is already running</source>
            <translation>同期はすでに実行中です</translation>
        </message>
        <message>
            <source>The server %1 refused the user or the password.</source>
            <translation>サーバー %1 がユーザーまたはパスワードを拒否しました。</translation>
        </message>
        <message>
            <source>Password refused</source>
            <translation>パスワードが拒否されました</translation>
        </message>
        <message>
            <source>The server %1 asks for a password and none was found; give it in Calendar account.</source>
            <translation>サーバー %1 がパスワードを求めていますが、見つかりません。カレンダーアカウントで入力してください。</translation>
        </message>
        <message>
            <source>No password</source>
            <translation>パスワードなし</translation>
        </message>
        <message>
            <source>The server %1 cannot be reached: %2</source>
            <translation>サーバー %1 に接続できません: %2</translation>
        </message>
        <message>
            <source>Server not reachable</source>
            <translation>サーバーに接続できません</translation>
        </message>
        <message>
            <source>The secure connection to %1 failed its check: %2</source>
            <translation>%1 への安全な接続の検証に失敗しました: %2</translation>
        </message>
        <message>
            <source>Certificate not trusted</source>
            <translation>証明書が信頼できません</translation>
        </message>
        <message>
            <source>Stopped before deleting %1 of %2 items; nothing was changed. If that is meant, run morvisto --caldav-sync --caldav-confirm-deletes.</source>
            <translation>%2 件中 %1 件を削除する前に停止しました。何も変更されていません。意図したものであれば morvisto --caldav-sync --caldav-confirm-deletes を実行してください。</translation>
        </message>
        <message>
            <source>Stopped: many deletions</source>
            <translation>停止: 削除が多すぎます</translation>
        </message>
        <message>
            <source>Sync stopped</source>
            <translation>同期を停止しました</translation>
        </message>
        <message>
            <source>Sync: a file cannot be used</source>
            <translation>同期: ファイルを使用できません</translation>
        </message>
        <message>
            <source>The sync with %1 failed; the next one tries again.</source>
            <translation>%1 との同期に失敗しました。次回もう一度試みます。</translation>
        </message>
        <message>
            <source>Sync failed</source>
            <translation>同期に失敗しました</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::SyncAccountDialog</name>
        <message>
            <source>This is not a server address. Write it as https://server.example/ (a user or password does not belong in it).</source>
            <translation>サーバーのアドレスではありません。https://server.example/ の形で入力してください（ユーザーやパスワードは含めません）。</translation>
        </message>
        <message>
            <source>The address starts with http://, so the password would travel readable. Use https:// (plain http only to this computer).</source>
            <translation>アドレスが http:// で始まるため、パスワードが読める形で送られます。https:// を使ってください（http はこのコンピューター宛てのみ）。</translation>
        </message>
        <message>
            <source>The server refused the user or the password. Check both and try again.</source>
            <translation>サーバーがユーザーまたはパスワードを拒否しました。両方を確認してもう一度試してください。</translation>
        </message>
        <message>
            <source>The server asks for a user and a password.</source>
            <translation>サーバーがユーザーとパスワードを求めています。</translation>
        </message>
        <message>
            <source>The server cannot be reached. Check the address and the network connection.</source>
            <translation>サーバーに接続できません。アドレスとネットワーク接続を確認してください。</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>サーバーが時間内に応答しませんでした。</translation>
        </message>
        <message>
            <source>The server's certificate could not be verified, so the connection is not safe. Nothing was sent.</source>
            <translation>サーバーの証明書を検証できなかったため、接続は安全ではありません。何も送信していません。</translation>
        </message>
        <message>
            <source>No calendar service was found at this address.</source>
            <translation>このアドレスにカレンダーサービスが見つかりません。</translation>
        </message>
        <message>
            <source>Stopped.</source>
            <translation>停止しました。</translation>
        </message>
        <message>
            <source>Calendar account</source>
            <translation>カレンダーアカウント</translation>
        </message>
        <message>
            <source>Server &amp;address:</source>
            <translation>サーバーのアドレス(&amp;A):</translation>
        </message>
        <message>
            <source>&amp;User:</source>
            <translation>ユーザー(&amp;U):</translation>
        </message>
        <message>
            <source>&amp;Password:</source>
            <translation>パスワード(&amp;P):</translation>
        </message>
        <message>
            <source>Keep the password in the &amp;keyring</source>
            <translation>パスワードをキーリングに保存(&amp;K)</translation>
        </message>
        <message>
            <source>Read the password from a &amp;file:</source>
            <translation>パスワードをファイルから読む(&amp;F):</translation>
        </message>
        <message>
            <source>Password file</source>
            <translation>パスワードファイル</translation>
        </message>
        <message>
            <source>C&amp;alendar:</source>
            <translation>カレンダー(&amp;A):</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>カレンダー</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状態</translation>
        </message>
        <message>
            <source>Looking at the server</source>
            <translation>サーバーを確認中</translation>
        </message>
        <message>
            <source>C&amp;onnect</source>
            <translation>接続(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Disconnect</source>
            <translation>切断(&amp;D)</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Connected to %1.</source>
            <translation>%1 に接続しています。</translation>
        </message>
        <message>
            <source>This desktop has no keyring (Secret Service) to keep the password in. Put the password on the first line of a file that only you may read (chmod 600) and name that file here; a ~/.netrc entry of the server works too.</source>
            <translation>このデスクトップにはパスワードを保存するキーリング（Secret Service）がありません。自分だけが読めるファイル（chmod 600）の1行目にパスワードを書き、そのファイルをここで指定してください。~/.netrc のサーバーの項目でも使えます。</translation>
        </message>
        <message>
            <source>The server holds several calendars: choose one.</source>
            <translation>サーバーに複数のカレンダーがあります。1つ選んでください。</translation>
        </message>
        <message>
            <source>Others may read the password file: make it readable by you only (chmod 600).</source>
            <translation>パスワードファイルを他の人が読めます。自分だけが読めるようにしてください（chmod 600）。</translation>
        </message>
        <message>
            <source>The password file cannot be read: %1</source>
            <translation>パスワードファイルを読めません: %1</translation>
        </message>
        <message>
            <source>Looking at the server…</source>
            <translation>サーバーを確認中…</translation>
        </message>
        <message>
            <source>A new calendar &quot;Morvisto&quot;</source>
            <translation>新しいカレンダー「Morvisto」</translation>
        </message>
        <message>
            <source>The server holds several calendars: choose one, then Connect.</source>
            <translation>サーバーに複数のカレンダーがあります。1つ選んでから「接続」を押してください。</translation>
        </message>
        <message>
            <source>The account cannot be kept: %1</source>
            <translation>アカウントを保存できません: %1</translation>
        </message>
        <message>
            <source>The keyring did not keep the password: %1</source>
            <translation>キーリングにパスワードを保存できませんでした: %1</translation>
        </message>
        <message>
            <source>Disconnect from the calendar? The notes stay here; the password and what was synced are forgotten.</source>
            <translation>カレンダーから切断しますか？メモはここに残ります。パスワードと同期の状態は消去されます。</translation>
        </message>
        <message>
            <source>The account cannot be forgotten: %1</source>
            <translation>アカウントを消去できません: %1</translation>
        </message>
        <message>
            <source>The server sends to another server (%1); the password is not given there. Write that address if you trust it.</source>
            <translation>サーバーが別のサーバー（%1）を示しています。パスワードはそこには渡しません。信頼できる場合はそのアドレスを入力してください。</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TForm1</name>
        <message>
            <source>&amp;Options...</source>
            <translation>設定(&amp;O)...</translation>
        </message>
        <message>
            <source>&amp;About...</source>
            <translation>バージョン情報(&amp;A)...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>印刷(&amp;P)...</translation>
        </message>
        <message>
            <source>The printer cannot be used.</source>
            <translation>プリンターを使用できません。</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>%1 に書き込めません</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>元に戻す(&amp;U)</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>やり直し(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>検索(&amp;F)...</translation>
        </message>
        <message>
            <source>The note of %1 was changed outside this window since (by another copy of the program or in the data file itself). It is left as it is: this change cannot be undone.</source>
            <translation>%1 のメモは、その後このウィンドウの外で（プログラムの別のコピーか、データファイルそのもので）変更されました。そのままにします。この変更は元に戻せません。</translation>
        </message>
        <message>
            <source>The note of %1 was changed outside this window since (by another copy of the program or in the data file itself). It is left as it is: this change cannot be redone.</source>
            <translation>%1 のメモは、その後このウィンドウの外で（プログラムの別のコピーか、データファイルそのもので）変更されました。そのままにします。この変更はやり直せません。</translation>
        </message>
        <message>
            <source>&amp;Sync now</source>
            <translation>今すぐ同期(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Calendar account...</source>
            <translation>カレンダーアカウント(&amp;C)...</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TForm2</name>
        <message>
            <source> New Event ...</source>
            <translation> 新しいメモ ...</translation>
        </message>
        <message>
            <source> See Events ...</source>
            <translation> メモを見る ...</translation>
        </message>
        <message>
            <source> Events ...</source>
            <translation> メモ ...</translation>
        </message>
        <message>
            <source>No Message ... try again :)</source>
            <translation>メモがありません ... もう一度どうぞ :)</translation>
        </message>
        <message>
            <source>The help text %1 was not found</source>
            <translation>ヘルプテキスト %1 が見つかりません</translation>
        </message>
        <message>
            <source>The date shown does not exist</source>
            <translation>表示されている日付は存在しません</translation>
        </message>
        <message>
            <source>This repetition falls on no further day</source>
            <translation>この繰り返しに該当する日はもうありません</translation>
        </message>
        <message>
            <source>Next: %1</source>
            <translation>次回：%1</translation>
        </message>
        <message>
            <source>, </source>
            <translation>、</translation>
        </message>
        <message>
            <source>The note is full: it can hold %1 characters, including one blank per line.</source>
            <translation>メモがいっぱいです。各行につき空白 1 文字を含めて %1 文字まで入ります。</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TFormOptions</name>
        <message>
            <source>S&amp;ync:</source>
            <translation>同期(&amp;Y):</translation>
        </message>
        <message>
            <source>never by itself</source>
            <translation>自動では行わない</translation>
        </message>
        <message>
            <source>every %1 minutes</source>
            <translation>%1 分ごと</translation>
        </message>
        <message>
            <source>Sync with the calendar</source>
            <translation>カレンダーと同期</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::words</name>
        <message>
            <source>Sunday</source>
            <translation>日曜日</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>月曜日</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>火曜日</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>水曜日</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>木曜日</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>金曜日</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>土曜日</translation>
        </message>
        <message>
            <source>January</source>
            <translation>1月</translation>
        </message>
        <message>
            <source>February</source>
            <translation>2月</translation>
        </message>
        <message>
            <source>March</source>
            <translation>3月</translation>
        </message>
        <message>
            <source>April</source>
            <translation>4月</translation>
        </message>
        <message>
            <source>May</source>
            <translation>5月</translation>
        </message>
        <message>
            <source>June</source>
            <translation>6月</translation>
        </message>
        <message>
            <source>July</source>
            <translation>7月</translation>
        </message>
        <message>
            <source>August</source>
            <translation>8月</translation>
        </message>
        <message>
            <source>September</source>
            <translation>9月</translation>
        </message>
        <message>
            <source>October</source>
            <translation>10月</translation>
        </message>
        <message>
            <source>November</source>
            <translation>11月</translation>
        </message>
        <message>
            <source>December</source>
            <translation>12月</translation>
        </message>
        <message>
            <source>Jan</source>
            <comment>month button</comment>
            <translation>1月</translation>
        </message>
        <message>
            <source>Feb</source>
            <comment>month button</comment>
            <translation>2月</translation>
        </message>
        <message>
            <source>Mar</source>
            <comment>month button</comment>
            <translation>3月</translation>
        </message>
        <message>
            <source>Apr</source>
            <comment>month button</comment>
            <translation>4月</translation>
        </message>
        <message>
            <source>May</source>
            <comment>month button</comment>
            <translation>5月</translation>
        </message>
        <message>
            <source>Jun</source>
            <comment>month button</comment>
            <translation>6月</translation>
        </message>
        <message>
            <source>Jul</source>
            <comment>month button</comment>
            <translation>7月</translation>
        </message>
        <message>
            <source>Aug</source>
            <comment>month button</comment>
            <translation>8月</translation>
        </message>
        <message>
            <source>Sep</source>
            <comment>month button</comment>
            <translation>9月</translation>
        </message>
        <message>
            <source>Oct</source>
            <comment>month button</comment>
            <translation>10月</translation>
        </message>
        <message>
            <source>Nov</source>
            <comment>month button</comment>
            <translation>11月</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>month button</comment>
            <translation>12月</translation>
        </message>
        <message>
            <source>Sun</source>
            <comment>weekday header</comment>
            <translation>日</translation>
        </message>
        <message>
            <source>Mon</source>
            <comment>weekday header</comment>
            <translation>月</translation>
        </message>
        <message>
            <source>Tue</source>
            <comment>weekday header</comment>
            <translation>火</translation>
        </message>
        <message>
            <source>Wed</source>
            <comment>weekday header</comment>
            <translation>水</translation>
        </message>
        <message>
            <source>Thu</source>
            <comment>weekday header</comment>
            <translation>木</translation>
        </message>
        <message>
            <source>Fri</source>
            <comment>weekday header</comment>
            <translation>金</translation>
        </message>
        <message>
            <source>Sat</source>
            <comment>weekday header</comment>
            <translation>土</translation>
        </message>
        <message>
            <source>day</source>
            <comment>repetition unit</comment>
            <translation>日</translation>
        </message>
        <message>
            <source>week</source>
            <comment>repetition unit</comment>
            <translation>週</translation>
        </message>
        <message>
            <source>month</source>
            <comment>repetition unit</comment>
            <translation>か月</translation>
        </message>
        <message>
            <source>year</source>
            <comment>repetition unit</comment>
            <translation>年</translation>
        </message>
        <message>
            <source>%1, %2 %3 %4</source>
            <comment>weekday, day, month, year</comment>
            <translation>%4年%3%2日（%1）</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>月</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>年</translation>
        </message>
        <message>
            <source>Selected date</source>
            <translation>選択した日付</translation>
        </message>
        <message>
            <source>Event indicator</source>
            <translation>メモの表示</translation>
        </message>
        <message>
            <source>no note</source>
            <translation>メモなし</translation>
        </message>
        <message>
            <source>note</source>
            <translation>メモあり</translation>
        </message>
        <message>
            <source>repeated note</source>
            <translation>繰り返しのメモ</translation>
        </message>
        <message>
            <source>other month</source>
            <translation>別の月</translation>
        </message>
        <message>
            <source>Next %1</source>
            <translation>%1を増やす</translation>
        </message>
        <message>
            <source>Previous %1</source>
            <translation>%1を減らす</translation>
        </message>
        <message>
            <source>Repeat count</source>
            <translation>繰り返しの間隔</translation>
        </message>
        <message>
            <source>Repeat unit</source>
            <translation>繰り返しの単位</translation>
        </message>
        <message>
            <source>Open the data file</source>
            <translation>データファイルを開く</translation>
        </message>
        <message>
            <source>%1; calendar events: %2</source>
            <translation>%1、カレンダーの予定: %2</translation>
        </message>
        <message>
            <source>; </source>
            <translation>、</translation>
        </message>
        <message>
            <source>Calendar events (read-only)</source>
            <translation>カレンダーの予定（読み取り専用）</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::FindBox</name>
        <message>
            <source>Find</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>&amp;Notes that hold:</source>
            <translation>次を含むメモ(&amp;N)：</translation>
        </message>
        <message>
            <source>Notes that hold</source>
            <translation>次を含むメモ</translation>
        </message>
        <message>
            <source>Days found</source>
            <translation>見つかった日</translation>
        </message>
        <message>
            <source>No note holds this text.</source>
            <translation>この文字列を含むメモはありません。</translation>
        </message>
        <message>
            <source>Days found: %1</source>
            <translation>見つかった日：%1</translation>
        </message>
        <message>
            <source>Days found: %1; the first %2 are listed.</source>
            <translation>見つかった日：%1（最初の %2 件を表示）</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::ImportPreview</name>
        <message>
            <source>Import %1</source>
            <translation>%1 のインポート</translation>
        </message>
        <message>
            <source>Notes to be added: %1</source>
            <translation>追加するメモ：%1</translation>
        </message>
        <message>
            <source>Skipped, as their day has a note already: %1</source>
            <translation>その日にすでにメモがあるためスキップ：%1</translation>
        </message>
        <message>
            <source>Added once, as their repetition cannot be kept: %1</source>
            <translation>繰り返しを引き継げないため 1 回だけ追加：%1</translation>
        </message>
        <message>
            <source>Cut to what a note holds: %1</source>
            <translation>メモに入る長さに切り詰め：%1</translation>
        </message>
        <message>
            <source>Left out, as they cannot be made notes: %1</source>
            <translation>メモにできないため除外：%1</translation>
        </message>
        <message>
            <source>What the import would do</source>
            <translation>インポートで行われること</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>インポート(&amp;I)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>The data file changed since the preview was made:</source>
            <translation>プレビューの後にデータファイルが変更されました：</translation>
        </message>
    </context>
</TS>
