<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>TForm1</name>
        <message>
            <source>&amp;Today</source>
            <translation>&amp;Heute</translation>
        </message>
        <message>
            <source>&amp;Events</source>
            <translation>&amp;Termine</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
    </context>
    <context>
        <name>TForm2</name>
        <message>
            <source> Events ...</source>
            <translation> Termine ...</translation>
        </message>
        <message>
            <source>&amp;Event Date</source>
            <translation>&amp;Datum</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>Me&amp;ssage</source>
            <translation>&amp;Notiz</translation>
        </message>
        <message>
            <source>&amp;No Repeat</source>
            <translation>&amp;Einmalig</translation>
        </message>
        <message>
            <source>Repeat E&amp;very</source>
            <translation>&amp;Alle</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>Abbre&amp;chen</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
    </context>
    <context>
        <name>TFormAbout</name>
        <message>
            <source>FreeWare by</source>
            <translation>Freeware von</translation>
        </message>
        <message>
            <source>if you like this program, send me a e-mail to</source>
            <translation>Wenn dir das Programm gefällt, schreib mir an</translation>
        </message>
        <message>
            <source>or help development, by                a few $$</source>
            <translation>oder unterstütze die Arbeit und                ein paar $$</translation>
        </message>
        <message>
            <source>donating</source>
            <translation>spende</translation>
        </message>
        <message>
            <source>check my other freeware here: &lt;</source>
            <translation>Weitere Freeware von mir: &lt;</translation>
        </message>
        <message>
            <source>freeware</source>
            <translation>Freeware</translation>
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
            <translation>Einstellungen...</translation>
        </message>
        <message>
            <source>Sunday as first day of week</source>
            <translation>Woche beginnt am Sonntag</translation>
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
            <translation>kein Benachrichtigungsdienst antwortet auf dem Sitzungsbus (%1)</translation>
        </message>
        <message>
            <source>%1 (repeats, first on %2)</source>
            <translation>%1 (wiederholt, zuerst am %2)</translation>
        </message>
        <message>
            <source>Notes for %1</source>
            <translation>Notizen für den %1</translation>
        </message>
        <message>
            <source>Open Morvisto</source>
            <translation>Morvisto öffnen</translation>
        </message>
        <message>
            <source>cannot start the window</source>
            <translation>das Fenster lässt sich nicht starten</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui</name>
        <message>
            <source>No program is set to open text files; install xdg-utils or open %1 yourself.</source>
            <translation>Kein Programm ist zum Öffnen von Textdateien eingerichtet; installiere xdg-utils oder öffne %1 selbst.</translation>
        </message>
        <message>
            <source>No program is set to open mail; install xdg-utils or open a mail to %1 yourself.</source>
            <translation>Kein Programm ist für E-Mail eingerichtet; installiere xdg-utils oder schreib selbst eine E-Mail an %1.</translation>
        </message>
        <message>
            <source>No program is set to open web links; install xdg-utils or open %1 yourself.</source>
            <translation>Kein Programm ist zum Öffnen von Weblinks eingerichtet; installiere xdg-utils oder öffne %1 selbst.</translation>
        </message>
        <message>
            <source>cannot connect to a display: set DISPLAY or WAYLAND_DISPLAY</source>
            <translation>keine Verbindung zu einem Bildschirm: setze DISPLAY oder WAYLAND_DISPLAY</translation>
        </message>
        <message>
            <source>cannot connect to display %1 (no X server answers there): set DISPLAY or WAYLAND_DISPLAY</source>
            <translation>keine Verbindung zum Bildschirm %1 (dort antwortet kein X-Server): setze DISPLAY oder WAYLAND_DISPLAY</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TForm1</name>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Einstellungen...</translation>
        </message>
        <message>
            <source>&amp;About...</source>
            <translation>Ü&amp;ber...</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TForm2</name>
        <message>
            <source> New Event ...</source>
            <translation> Neuer Termin ...</translation>
        </message>
        <message>
            <source> See Events ...</source>
            <translation> Termine ansehen ...</translation>
        </message>
        <message>
            <source> Events ...</source>
            <translation> Termine ...</translation>
        </message>
        <message>
            <source>No Message ... try again :)</source>
            <translation>Keine Notiz ... bitte noch einmal :)</translation>
        </message>
        <message>
            <source>The help text %1 was not found</source>
            <translation>Der Hilfetext %1 wurde nicht gefunden</translation>
        </message>
        <message>
            <source>The date shown does not exist</source>
            <translation>Das angezeigte Datum gibt es nicht</translation>
        </message>
        <message>
            <source>This repetition falls on no further day</source>
            <translation>Diese Wiederholung fällt auf keinen weiteren Tag</translation>
        </message>
        <message>
            <source>Next: %1</source>
            <translation>Nächste: %1</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <source>The note is full: it can hold %1 characters, including one blank per line.</source>
            <translation>Die Notiz ist voll: Sie fasst %1 Zeichen, ein Leerzeichen je Zeile mitgezählt.</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::words</name>
        <message>
            <source>Sunday</source>
            <translation>Sonntag</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Montag</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Dienstag</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Mittwoch</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Donnerstag</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Freitag</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Samstag</translation>
        </message>
        <message>
            <source>January</source>
            <translation>Januar</translation>
        </message>
        <message>
            <source>February</source>
            <translation>Februar</translation>
        </message>
        <message>
            <source>March</source>
            <translation>März</translation>
        </message>
        <message>
            <source>April</source>
            <translation>April</translation>
        </message>
        <message>
            <source>May</source>
            <translation>Mai</translation>
        </message>
        <message>
            <source>June</source>
            <translation>Juni</translation>
        </message>
        <message>
            <source>July</source>
            <translation>Juli</translation>
        </message>
        <message>
            <source>August</source>
            <translation>August</translation>
        </message>
        <message>
            <source>September</source>
            <translation>September</translation>
        </message>
        <message>
            <source>October</source>
            <translation>Oktober</translation>
        </message>
        <message>
            <source>November</source>
            <translation>November</translation>
        </message>
        <message>
            <source>December</source>
            <translation>Dezember</translation>
        </message>
        <message>
            <source>Jan</source>
            <comment>month button</comment>
            <translation>Jan</translation>
        </message>
        <message>
            <source>Feb</source>
            <comment>month button</comment>
            <translation>Feb</translation>
        </message>
        <message>
            <source>Mar</source>
            <comment>month button</comment>
            <translation>Mär</translation>
        </message>
        <message>
            <source>Apr</source>
            <comment>month button</comment>
            <translation>Apr</translation>
        </message>
        <message>
            <source>May</source>
            <comment>month button</comment>
            <translation>Mai</translation>
        </message>
        <message>
            <source>Jun</source>
            <comment>month button</comment>
            <translation>Jun</translation>
        </message>
        <message>
            <source>Jul</source>
            <comment>month button</comment>
            <translation>Jul</translation>
        </message>
        <message>
            <source>Aug</source>
            <comment>month button</comment>
            <translation>Aug</translation>
        </message>
        <message>
            <source>Sep</source>
            <comment>month button</comment>
            <translation>Sep</translation>
        </message>
        <message>
            <source>Oct</source>
            <comment>month button</comment>
            <translation>Okt</translation>
        </message>
        <message>
            <source>Nov</source>
            <comment>month button</comment>
            <translation>Nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>month button</comment>
            <translation>Dez</translation>
        </message>
        <message>
            <source>Sun</source>
            <comment>weekday header</comment>
            <translation>So</translation>
        </message>
        <message>
            <source>Mon</source>
            <comment>weekday header</comment>
            <translation>Mo</translation>
        </message>
        <message>
            <source>Tue</source>
            <comment>weekday header</comment>
            <translation>Di</translation>
        </message>
        <message>
            <source>Wed</source>
            <comment>weekday header</comment>
            <translation>Mi</translation>
        </message>
        <message>
            <source>Thu</source>
            <comment>weekday header</comment>
            <translation>Do</translation>
        </message>
        <message>
            <source>Fri</source>
            <comment>weekday header</comment>
            <translation>Fr</translation>
        </message>
        <message>
            <source>Sat</source>
            <comment>weekday header</comment>
            <translation>Sa</translation>
        </message>
        <message>
            <source>day</source>
            <comment>repetition unit</comment>
            <translation>Tag</translation>
        </message>
        <message>
            <source>week</source>
            <comment>repetition unit</comment>
            <translation>Woche</translation>
        </message>
        <message>
            <source>month</source>
            <comment>repetition unit</comment>
            <translation>Monat</translation>
        </message>
        <message>
            <source>year</source>
            <comment>repetition unit</comment>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>%1, %2 %3 %4</source>
            <comment>weekday, day, month, year</comment>
            <translation>%1, %2. %3 %4</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>Selected date</source>
            <translation>Ausgewähltes Datum</translation>
        </message>
        <message>
            <source>Event indicator</source>
            <translation>Terminanzeige</translation>
        </message>
        <message>
            <source>no note</source>
            <translation>keine Notiz</translation>
        </message>
        <message>
            <source>note</source>
            <translation>Notiz</translation>
        </message>
        <message>
            <source>repeated note</source>
            <translation>wiederholte Notiz</translation>
        </message>
        <message>
            <source>other month</source>
            <translation>anderer Monat</translation>
        </message>
        <message>
            <source>Next %1</source>
            <translation>%1 erhöhen</translation>
        </message>
        <message>
            <source>Previous %1</source>
            <translation>%1 verringern</translation>
        </message>
        <message>
            <source>Repeat count</source>
            <translation>Anzahl der Wiederholung</translation>
        </message>
        <message>
            <source>Repeat unit</source>
            <translation>Einheit der Wiederholung</translation>
        </message>
        <message>
            <source>Open the data file</source>
            <translation>Datendatei öffnen</translation>
        </message>
    </context>
</TS>
