<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
    </context>
    <context>
        <name>morvisto::cli</name>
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
    </context>
</TS>
