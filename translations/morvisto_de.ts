<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Unknown option '%1'.</source>
            <translation>Unbekannte Option '%1'.</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <translation>Unbekannte Optionen: %1.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <translation>Nach '%1' fehlt ein Wert.</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <translation>Unerwarteter Wert nach '%1'.</translation>
        </message>
    </context>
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
        <message>
            <source>&amp;Remind me of today's notes at login</source>
            <translation>Beim Anmelden an die heutigen Notizen &amp;erinnern</translation>
        </message>
    </context>
    <context>
        <name>morvisto::cli</name>
        <message>
            <source>%1 changed here during the sync: the next run takes it up</source>
            <translation>%1 hier während des Abgleichs geändert: der nächste Lauf übernimmt es</translation>
        </message>
        <message>
            <source>%1 changed on both sides, and both texts are longer than a note holds: each side keeps its own</source>
            <translation>%1 auf beiden Seiten geändert, und beide Texte zusammen sind länger, als eine Notiz fasst: jede Seite behält ihren</translation>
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
            <translation>die Notizen in beide Richtungen mit einem
CalDAV-Kalender abgleichen: URL ist der Kalender
oder der Server (dann wird sein Kalender gesucht
oder einer namens &quot;Morvisto&quot; angelegt). URL und
Benutzer bleiben für die nächsten Läufe
gespeichert. Das Passwort ist die erste Zeile von
FILE, sonst der Eintrag des Servers in ~/.netrc;
nur Sie dürfen beide lesen. Termine, die keine
Notiz fassen kann, bleiben unberührt auf dem
Server und stehen in --agenda. Ein Lauf, der mehr
als die Hälfte einer Seite löschen würde, hält an;
--caldav-confirm-deletes lässt ihn zu.</translation>
        </message>
        <message>
            <source>--%1 belongs to --caldav-sync</source>
            <translation>--%1 gehört zu --caldav-sync</translation>
        </message>
        <message>
            <source>--caldav-sync also: 2 no calendar chosen among several, 3 the server refused the
user or password, 4 the server could not be reached or failed part-way (what was
done is kept; the next run completes it), 5 stopped before deleting more than
half of one side.</source>
            <translation>--caldav-sync außerdem: 2 kein Kalender unter mehreren gewählt, 3 der Server
hat Benutzer oder Passwort abgelehnt, 4 der Server war nicht erreichbar oder
scheiterte mittendrin (das Erledigte bleibt; der nächste Lauf vollendet es),
5 angehalten, bevor mehr als die Hälfte einer Seite gelöscht wurde.</translation>
        </message>
        <message>
            <source>%1 sent</source>
            <translation>%1 gesendet</translation>
        </message>
        <message>
            <source>%1 received</source>
            <translation>%1 empfangen</translation>
        </message>
        <message>
            <source>%1 deleted on the server</source>
            <translation>%1 auf dem Server gelöscht</translation>
        </message>
        <message>
            <source>%1 deleted here</source>
            <translation>%1 hier gelöscht</translation>
        </message>
        <message>
            <source>%1 kept both texts</source>
            <translation>%1 beide Texte behalten</translation>
        </message>
        <message>
            <source>%1 not sent (the server answered %2); the next run tries again</source>
            <translation>%1 nicht gesendet (der Server antwortete %2); der nächste Lauf versucht es erneut</translation>
        </message>
        <message>
            <source>%1 an event a note cannot hold: kept on the server, read-only</source>
            <translation>%1 ein Termin, den keine Notiz fassen kann: bleibt schreibgeschützt auf dem Server</translation>
        </message>
        <message>
            <source>a sync is already running (%1 is locked)</source>
            <translation>ein Abgleich läuft bereits (%1 ist gesperrt)</translation>
        </message>
        <message>
            <source>cannot read the sync state %1: %2</source>
            <translation>der Abgleichstand %1 kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>cannot write the sync state %1: %2</source>
            <translation>der Abgleichstand %1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>no calendar to sync with: give one with --caldav-url</source>
            <translation>kein Kalender zum Abgleichen: geben Sie einen mit --caldav-url an</translation>
        </message>
        <message>
            <source>&apos;%1&apos; is not an http or https address (without a user or password in it)</source>
            <translation>&apos;%1&apos; ist keine http- oder https-Adresse (ohne Benutzer oder Passwort darin)</translation>
        </message>
        <message>
            <source>plain http is refused for %1: the password would travel readable; use https (plain http only to this computer)</source>
            <translation>einfaches http wird für %1 abgelehnt: das Passwort wäre lesbar unterwegs; verwenden Sie https (einfaches http nur zu diesem Rechner)</translation>
        </message>
        <message>
            <source>%1 is refused: others may read it (or it is not yours); make it readable by you only (chmod 600)</source>
            <translation>%1 wird abgelehnt: andere dürfen sie lesen (oder sie gehört nicht Ihnen); machen Sie sie nur für Sie lesbar (chmod 600)</translation>
        </message>
        <message>
            <source>the server %1 refused the user or the password</source>
            <translation>der Server %1 hat den Benutzer oder das Passwort abgelehnt</translation>
        </message>
        <message>
            <source>the server %1 asks for a user and password: give them with --caldav-user and --caldav-password-file, or in ~/.netrc</source>
            <translation>der Server %1 verlangt Benutzer und Passwort: geben Sie sie mit --caldav-user und --caldav-password-file an, oder in ~/.netrc</translation>
        </message>
        <message>
            <source>the server %1 cannot be reached: %2</source>
            <translation>der Server %1 ist nicht erreichbar: %2</translation>
        </message>
        <message>
            <source>the server %1 did not answer within 60 seconds</source>
            <translation>der Server %1 hat nicht innerhalb von 60 Sekunden geantwortet</translation>
        </message>
        <message>
            <source>the server %1 sent an answer larger than a sync takes</source>
            <translation>der Server %1 hat eine Antwort geschickt, die größer ist, als ein Abgleich annimmt</translation>
        </message>
        <message>
            <source>the secure connection to %1 failed its check: %2</source>
            <translation>die sichere Verbindung zu %1 hat die Prüfung nicht bestanden: %2</translation>
        </message>
        <message>
            <source>the server %1 sends the sync elsewhere (%2); that is not followed: give that address with --caldav-url if you trust it</source>
            <translation>der Server %1 leitet den Abgleich woandershin (%2); dem wird nicht gefolgt: geben Sie diese Adresse mit --caldav-url an, wenn Sie ihr vertrauen</translation>
        </message>
        <message>
            <source>the server %1 answered %2 to a %3</source>
            <translation>der Server %1 antwortete %2 auf ein %3</translation>
        </message>
        <message>
            <source>the server %1 sent an answer that cannot be read: %2</source>
            <translation>der Server %1 hat eine unlesbare Antwort geschickt: %2</translation>
        </message>
        <message>
            <source>no calendar found on %1: %2</source>
            <translation>kein Kalender auf %1 gefunden: %2</translation>
        </message>
        <message>
            <source>the server holds several calendars: choose one with --caldav-url</source>
            <translation>der Server hat mehrere Kalender: wählen Sie einen mit --caldav-url</translation>
        </message>
        <message>
            <source>stopped before deleting %1 of the %2 notes here (they were deleted on the server); nothing was changed. If that is meant, run again with --caldav-confirm-deletes</source>
            <translation>angehalten, bevor %1 der %2 Notizen hier gelöscht wurden (sie wurden auf dem Server gelöscht); nichts wurde geändert. Wenn das gewollt ist, starten Sie erneut mit --caldav-confirm-deletes</translation>
        </message>
        <message>
            <source>stopped before deleting %1 of the %2 events on the server (their notes were deleted here); nothing was changed. If that is meant, run again with --caldav-confirm-deletes</source>
            <translation>angehalten, bevor %1 der %2 Termine auf dem Server gelöscht wurden (ihre Notizen wurden hier gelöscht); nichts wurde geändert. Wenn das gewollt ist, starten Sie erneut mit --caldav-confirm-deletes</translation>
        </message>
        <message>
            <source>the sync was stopped</source>
            <translation>der Abgleich wurde abgebrochen</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>Sent %1, received %2, deleted on the server %3, deleted here %4, kept both texts %5, in step %6; %7 events on the server are read-only</source>
            <translation>Gesendet %1, empfangen %2, auf dem Server gelöscht %3, hier gelöscht %4, beide Texte behalten %5, im Gleichstand %6; %7 Termine auf dem Server sind schreibgeschützt</translation>
        </message>
        <message>
            <source>, %1 not sent</source>
            <translation>, %1 nicht gesendet</translation>
        </message>
        <message>
            <source>, %1 notes left out (a bad Date or Type)</source>
            <translation>, %1 Notizen ausgelassen (ein fehlerhaftes Date oder Type)</translation>
        </message>
        <message>
            <source>, %1 answers outside the calendar ignored</source>
            <translation>, %1 Antworten außerhalb des Kalenders übergangen</translation>
        </message>
        <message>
            <source>%1 [on the calendar server]</source>
            <translation>%1 [auf dem Kalenderserver]</translation>
        </message>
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
        <message>
            <source>%1 (see morvisto --help)</source>
            <translation>%1 (siehe morvisto --help)</translation>
        </message>
        <message>
            <source>--days wants a number of days from 1 to %1, not '%2'</source>
            <translation>--days erwartet eine Anzahl Tage von 1 bis %1, nicht '%2'</translation>
        </message>
        <message>
            <source>print the notes due on N days (1 to 3660, default 1)
from DATE (default today), one line per note: the date,
two blanks and the note; a repeating note shows its own
date in brackets. DATE is written as the data file
writes dates, or as yyyy-MM-dd.</source>
            <translation>gibt die Notizen von N Tagen (1 bis 3660,
Vorgabe 1) ab DATE (Vorgabe heute) aus, eine Zeile
je Notiz: das Datum, zwei Leerzeichen und die
Notiz; eine wiederholte Notiz zeigt ihr eigenes
Datum in Klammern. DATE wird so geschrieben, wie
die Datendatei Daten schreibt, oder als
yyyy-MM-dd.</translation>
        </message>
        <message>
            <source>write every note as an all-day iCalendar event to FILE
(- for standard output); repetitions become RRULEs.</source>
            <translation>schreibt jede Notiz als ganztägigen Termin im
iCalendar-Format in FILE (- für die
Standardausgabe); Wiederholungen werden zu RRULEs.</translation>
        </message>
        <message>
            <source>add the events of an iCalendar file of at most 64 MiB
(- for standard input) as notes in one save;
a day that already has a note keeps it (the event is
skipped and listed); repetitions other than every N days
or weeks are taken once, on their first date.</source>
            <translation>fügt die Termine einer iCalendar-Datei von
höchstens 64 MiB (- für die Standardeingabe) in
einem Speichervorgang als Notizen hinzu; ein Tag,
der schon eine Notiz hat, behält sie (der Termin
wird übersprungen und aufgeführt); andere
Wiederholungen als alle N Tage oder Wochen werden
einmal übernommen, an ihrem ersten Datum.</translation>
        </message>
        <message>
            <source>use FILE as the data file (for the window too); the
environment variable MORVISTO_DATA_FILE does the same</source>
            <translation>verwendet FILE als Datendatei (auch für das
Fenster); die Umgebungsvariable MORVISTO_DATA_FILE
bewirkt dasselbe</translation>
        </message>
        <message>
            <source>show this text</source>
            <translation>zeigt diesen Text</translation>
        </message>
        <message>
            <source>print the version</source>
            <translation>gibt die Version aus</translation>
        </message>
        <message>
            <source>and Qt's other options are passed to the window</source>
            <translation>und weitere Optionen von Qt gehen an das Fenster</translation>
        </message>
        <message>
            <source>--days belongs to --agenda</source>
            <translation>--days gehört zu --agenda</translation>
        </message>
        <message>
            <source>unexpected argument '%1'</source>
            <translation>unerwartetes Argument '%1'</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 lässt sich nicht lesen: %2</translation>
        </message>
        <message>
            <source>'%1' is not a date (write it as %2)</source>
            <translation>'%1' ist kein Datum (schreib es als %2)</translation>
        </message>
        <message>
            <source>'%1' is not a date (write it as %2 or yyyy-MM-dd)</source>
            <translation>'%1' ist kein Datum (schreib es als %2 oder yyyy-MM-dd)</translation>
        </message>
        <message>
            <source>%1 record cannot be read (a bad Date or count) and is left out</source>
            <translation>%1 Eintrag lässt sich nicht lesen (Date oder Anzahl fehlerhaft) und wird ausgelassen</translation>
        </message>
        <message>
            <source>%1 records cannot be read (a bad Date or count) and are left out</source>
            <translation>%1 Einträge lassen sich nicht lesen (Date oder Anzahl fehlerhaft) und werden ausgelassen</translation>
        </message>
        <message>
            <source>%1 record cannot be read (a bad Date or count) and was left out</source>
            <translation>%1 Eintrag lässt sich nicht lesen (Date oder Anzahl fehlerhaft) und wurde ausgelassen</translation>
        </message>
        <message>
            <source>%1 records cannot be read (a bad Date or count) and were left out</source>
            <translation>%1 Einträge lassen sich nicht lesen (Date oder Anzahl fehlerhaft) und wurden ausgelassen</translation>
        </message>
        <message>
            <source>it is a folder, not an iCalendar file</source>
            <translation>Das ist ein Ordner, keine iCalendar-Datei</translation>
        </message>
        <message>
            <source>it holds more than 64 MiB, more than an import takes; split it into smaller files</source>
            <translation>Die Datei ist größer als 64 MiB, mehr als ein Import aufnimmt; teile sie in kleinere Dateien auf</translation>
        </message>
        <message>
            <source>waiting for a program to write to the named pipe %1</source>
            <translation>warte darauf, dass ein Programm in die benannte Pipe %1 schreibt</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file</source>
            <translation>%1 ist keine iCalendar-Datei</translation>
        </message>
        <message>
            <source>%1 events read</source>
            <translation>%1 Termine gelesen</translation>
        </message>
        <message>
            <source>%1 cannot be read as an iCalendar file</source>
            <translation>%1 lässt sich nicht als iCalendar-Datei lesen</translation>
        </message>
        <message>
            <source>Skipped (the day has a note): %1</source>
            <translation>Übersprungen (der Tag hat schon eine Notiz): %1</translation>
        </message>
        <message>
            <source>Cut to the %1 bytes a note holds: %2</source>
            <translation>Auf die %1 Bytes gekürzt, die eine Notiz fasst: %2</translation>
        </message>
        <message>
            <source>Added once (its repetition cannot be kept): %1</source>
            <translation>Einmalig hinzugefügt (die Wiederholung lässt sich nicht übernehmen): %1</translation>
        </message>
        <message>
            <source>Left out: %1</source>
            <translation>Ausgelassen: %1</translation>
        </message>
        <message>
            <source>Added %1, skipped %2 (the day has a note), %3 not repeating (their repetition cannot be kept)</source>
            <translation>%1 hinzugefügt, %2 übersprungen (der Tag hat schon eine Notiz), %3 ohne Wiederholung (die Wiederholung lässt sich nicht übernehmen)</translation>
        </message>
        <message>
            <source>, %1 cut short</source>
            <translation>, %1 gekürzt</translation>
        </message>
        <message>
            <source>, %1 left out</source>
            <translation>, %1 ausgelassen</translation>
        </message>
        <message>
            <source>Usage: morvisto [options]</source>
            <translation>Aufruf: morvisto [Optionen]</translation>
        </message>
        <message>
            <source>Morvisto, a month planner with one-line notes on days. Without a command it opens
the month window.</source>
            <translation>Morvisto, ein Monatsplaner mit einzeiligen Notizen zu den Tagen. Ohne Befehl
öffnet es das Monatsfenster.</translation>
        </message>
        <message>
            <source>Commands (they need no display):</source>
            <translation>Befehle (sie brauchen keinen Bildschirm):</translation>
        </message>
        <message>
            <source>Before the first save of each day the data file is kept as
backups/MORVISTO.INI.&lt;yyyy-MM-dd&gt; in its folder (the newest 14; a backup dated after
today, left by a wrong clock, is kept and not counted). To restore one, close the
program and copy the backup over MORVISTO.INI.</source>
            <translation>Vor dem ersten Speichern jedes Tages wird die Datendatei als
backups/MORVISTO.INI.&lt;yyyy-MM-dd&gt; in ihrem Ordner aufbewahrt (die neuesten 14;
eine Sicherung mit einem Datum nach heute, von einer falschen Uhr hinterlassen,
bleibt erhalten und zählt nicht mit). Um eine zurückzuholen, schließ das
Programm und kopiere die Sicherung über MORVISTO.INI.</translation>
        </message>
        <message>
            <source>Exit status: 0 done, 1 a file (standard output included) cannot be read or written,
2 a bad argument.</source>
            <translation>Exit-Status: 0 erledigt, 1 eine Datei (auch die Standardausgabe) lässt sich
nicht lesen oder schreiben, 2 ein falsches Argument.</translation>
        </message>
        <message>
            <source>bad arguments</source>
            <translation>falsche Argumente</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>in die Standardausgabe lässt sich nicht schreiben: %1</translation>
        </message>
        <message>
            <source>cannot write to standard output</source>
            <translation>in die Standardausgabe lässt sich nicht schreiben</translation>
        </message>
        <message>
            <source>an event without a summary: nothing to note</source>
            <translation>ein Termin ohne Titel: nichts zu notieren</translation>
        </message>
        <message>
            <source>%1: no start date that can be read</source>
            <translation>%1: kein lesbares Anfangsdatum</translation>
        </message>
        <message>
            <source>%1: repetition too long</source>
            <translation>%1: Wiederholung zu lang</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>%1 lässt sich nicht schreiben: %2</translation>
        </message>
        <message>
            <source>%1 holds no calendar: neither a VCALENDAR nor a VEVENT stands at its top level</source>
            <translation>%1 enthält keinen Kalender: auf der obersten Ebene steht weder ein VCALENDAR noch ein VEVENT</translation>
        </message>
        <message>
            <source>%1: its time zone changes more often than once a day</source>
            <translation>%1: seine Zeitzone wechselt öfter als einmal am Tag</translation>
        </message>
        <message>
            <source>%1: its time zone has more changes than can be read</source>
            <translation>%1: seine Zeitzone hat mehr Wechsel, als gelesen werden können</translation>
        </message>
        <message>
            <source>an event inside a %1 component: not read</source>
            <translation>ein Termin in einer %1-Komponente: nicht gelesen</translation>
        </message>
        <message>
            <source>--print-pdf wants a month written as yyyy-MM, not '%1'</source>
            <translation>--print-pdf will einen Monat in der Form yyyy-MM, nicht '%1'</translation>
        </message>
        <message>
            <source>show today's notes (those --agenda lists) as one desktop
notification; nothing when there is none. Clicking it
opens the window where the desktop allows. It ends when
the notification is clicked or closed, at the latest after
15 minutes; then the notification is taken back and a
click no longer opens the window.</source>
            <translation>zeigt die Notizen von heute (die --agenda ausgibt)
in einer Desktop-Benachrichtigung; nichts, wenn es
keine gibt. Ein Klick darauf öffnet das Fenster,
wo der Desktop es zulässt. Endet, sobald die
Benachrichtigung angeklickt oder geschlossen wird,
spätestens nach 15 Minuten; dann wird sie
zurückgenommen, und ein Klick öffnet das Fenster
nicht mehr.</translation>
        </message>
        <message>
            <source>write that month as one PDF page to FILE: the grid of
its days with each day's notes, repeating ones included.</source>
            <translation>schreibt diesen Monat als eine PDF-Seite in FILE:
das Raster seiner Tage mit den Notizen jedes
Tages, wiederholte eingeschlossen.</translation>
        </message>
        <message>
            <source>only one of --agenda, --export-ics, --import-ics, --notify, --print-pdf and --caldav-sync at a time</source>
            <translation>nur eines von --agenda, --export-ics, --import-ics, --notify, --print-pdf und --caldav-sync auf einmal</translation>
        </message>
        <message>
            <source>--print-pdf wants a month and a file: --print-pdf yyyy-MM FILE</source>
            <translation>--print-pdf will einen Monat und eine Datei: --print-pdf yyyy-MM FILE</translation>
        </message>
        <message>
            <source>%1 is the data file: write to another file</source>
            <translation>%1 ist die Datendatei: schreiben Sie in eine andere Datei</translation>
        </message>
        <message>
            <source>there are no notes yet (no data file %1)</source>
            <translation>es gibt noch keine Notizen (keine Datendatei %1)</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <comment>print title: month, year</comment>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>print each note that holds TEXT (letter case and accents
aside) as --agenda does, at its own date, a repeating note
once with its repetition in brackets; exit status 1 when
no note holds it.</source>
            <translation>gibt jede Notiz, die TEXT enthält (Groß- und
Kleinschreibung und Akzente beiseite), wie
--agenda aus, an ihrem eigenen Datum, eine
wiederholte Notiz einmal mit ihrer Wiederholung
in Klammern; Rückgabewert 1, wenn keine Notiz
ihn enthält.</translation>
        </message>
        <message>
            <source>open the window and offer the events of FILE for import
(nothing is added before Import is pressed).</source>
            <translation>öffnet das Fenster und bietet die Termine von FILE
zum Import an (nichts wird hinzugefügt, bevor
Importieren gedrückt wird).</translation>
        </message>
        <message>
            <source>--search goes without another command</source>
            <translation>--search steht ohne einen anderen Befehl</translation>
        </message>
        <message>
            <source>--search wants a text to look for</source>
            <translation>--search braucht einen Text, nach dem gesucht wird</translation>
        </message>
        <message>
            <source>every day</source>
            <translation>jeden Tag</translation>
        </message>
        <message>
            <source>every %1 days</source>
            <translation>alle %1 Tage</translation>
        </message>
        <message>
            <source>every week</source>
            <translation>jede Woche</translation>
        </message>
        <message>
            <source>every %1 weeks</source>
            <translation>alle %1 Wochen</translation>
        </message>
        <message>
            <source>every month (30 days)</source>
            <translation>jeden Monat (30 Tage)</translation>
        </message>
        <message>
            <source>every %1 months (of 30 days)</source>
            <translation>alle %1 Monate (zu 30 Tagen)</translation>
        </message>
        <message>
            <source>every year (365 days)</source>
            <translation>jedes Jahr (365 Tage)</translation>
        </message>
        <message>
            <source>every %1 years (of 365 days)</source>
            <translation>alle %1 Jahre (zu 365 Tagen)</translation>
        </message>
        <message>
            <source>no note holds '%1'</source>
            <translation>keine Notiz enthält '%1'</translation>
        </message>
    </context>
    <context>
        <name>morvisto::store</name>
        <message>
            <source>Invalid argument to date encode</source>
            <translation>Ungültiges Datum</translation>
        </message>
        <message>
            <source>'%1' is not a valid date</source>
            <translation>'%1' ist kein gültiges Datum</translation>
        </message>
        <message>
            <source>'%1' is not a valid integer value</source>
            <translation>'%1' ist keine gültige ganze Zahl</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>%1 lässt sich nicht schreiben</translation>
        </message>
        <message>
            <source>Unable to write to %1: %2</source>
            <translation>%1 lässt sich nicht schreiben: %2</translation>
        </message>
        <message>
            <source>The data file is in use by another program: %1</source>
            <translation>Die Datendatei wird von einem anderen Programm verwendet: %1</translation>
        </message>
        <message>
            <source>Unable to add an event: the record count (Quantity=%1) in %2 does not match the records in it; correct it by hand</source>
            <translation>Der Termin lässt sich nicht hinzufügen: Die Anzahl der Einträge (Quantity=%1) in %2 passt nicht zu den Einträgen darin; korrigiere sie von Hand</translation>
        </message>
        <message>
            <source>The data file %1 now belongs to your group: its former group could not be kept</source>
            <translation>Die Datendatei %1 gehört jetzt deiner Gruppe: Die bisherige Gruppe ließ sich nicht beibehalten</translation>
        </message>
        <message>
            <source>it kept changing while it was saved</source>
            <translation>Die Datei änderte sich immer wieder, während sie gespeichert wurde</translation>
        </message>
        <message>
            <source>it would grow past %1 MiB</source>
            <translation>Die Datei würde größer als %1 MiB</translation>
        </message>
        <message>
            <source>it is larger than %1 MiB, the most this program reads</source>
            <translation>Die Datei ist größer als %1 MiB, mehr als dieses Programm liest</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>Das ist keine gewöhnliche Datei</translation>
        </message>
        <message>
            <source>it cannot be read</source>
            <translation>Die Datei lässt sich nicht lesen</translation>
        </message>
        <message>
            <source>it has other hard links, which a save would separate from it</source>
            <translation>Die Datei hat weitere harte Links, von denen ein Speichern sie trennen würde</translation>
        </message>
        <message>
            <source>another program saved it at the same moment; its version is kept as %1</source>
            <translation>Ein anderes Programm hat sie im selben Moment gespeichert; seine Fassung liegt unter %1</translation>
        </message>
        <message>
            <source>another program saved it twice at the same moment; its earlier version is kept as %1</source>
            <translation>Ein anderes Programm hat sie im selben Moment zweimal gespeichert; seine frühere Fassung liegt unter %1</translation>
        </message>
        <message>
            <source>the folder could not be synced to disk (%1): the change may be lost at a crash</source>
            <translation>Der Ordner ließ sich nicht auf den Datenträger synchronisieren (%1): Bei einem Absturz kann die Änderung verloren gehen</translation>
        </message>
        <message>
            <source>its lock file %1 cannot be opened</source>
            <translation>Die Sperrdatei %1 lässt sich nicht öffnen</translation>
        </message>
        <message>
            <source>its lock file %1 cannot be locked</source>
            <translation>Die Sperrdatei %1 lässt sich nicht sperren</translation>
        </message>
        <message>
            <source>its lock file %1 is a symbolic link, which is not followed; remove it</source>
            <translation>seine Sperrdatei %1 ist ein symbolischer Link, dem nicht gefolgt wird; entfernen Sie ihn</translation>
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
        <message>
            <source>.</source>
            <comment>full stop added to an error message</comment>
            <translation>.</translation>
        </message>
        <message>
            <source>Unable to remove %1</source>
            <translation>%1 lässt sich nicht entfernen</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>%1 lässt sich nicht schreiben</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::BackgroundSync</name>
        <message>
            <source>Syncing…</source>
            <translation>Synchronisiere…</translation>
        </message>
        <message>
            <source>Synced %1</source>
            <translation>Synchronisiert %1</translation>
        </message>
        <message>
            <source>Synced %1, %2 not sent</source>
            <translation>Synchronisiert %1, %2 nicht gesendet</translation>
        </message>
        <message>
            <source>%1: both texts kept</source>
            <translation>%1: beide Texte behalten</translation>
        </message>
        <message>
            <source>Another copy of the program is syncing this data file.</source>
            <translation>Eine andere Kopie des Programms synchronisiert diese Datendatei.</translation>
        </message>
        <message>
            <source>A sync is already running</source>
            <translation>Eine Synchronisation läuft bereits</translation>
        </message>
        <message>
            <source>The server %1 refused the user or the password.</source>
            <translation>Der Server %1 hat den Benutzer oder das Passwort abgelehnt.</translation>
        </message>
        <message>
            <source>Password refused</source>
            <translation>Passwort abgelehnt</translation>
        </message>
        <message>
            <source>The server %1 asks for a password and none was found; give it in Calendar account.</source>
            <translation>Der Server %1 verlangt ein Passwort, aber keins wurde gefunden; geben Sie es unter Kalenderkonto an.</translation>
        </message>
        <message>
            <source>No password</source>
            <translation>Kein Passwort</translation>
        </message>
        <message>
            <source>The server %1 cannot be reached: %2</source>
            <translation>Der Server %1 ist nicht erreichbar: %2</translation>
        </message>
        <message>
            <source>Server not reachable</source>
            <translation>Server nicht erreichbar</translation>
        </message>
        <message>
            <source>The secure connection to %1 failed its check: %2</source>
            <translation>Die sichere Verbindung zu %1 hat die Prüfung nicht bestanden: %2</translation>
        </message>
        <message>
            <source>Certificate not trusted</source>
            <translation>Zertifikat nicht vertrauenswürdig</translation>
        </message>
        <message>
            <source>Stopped before deleting %1 of %2 items; nothing was changed. If that is meant, run morvisto --caldav-sync --caldav-confirm-deletes.</source>
            <translation>Angehalten, bevor %1 von %2 Einträgen gelöscht wurden; nichts wurde geändert. Wenn das gewollt ist, führen Sie morvisto --caldav-sync --caldav-confirm-deletes aus.</translation>
        </message>
        <message>
            <source>Stopped: many deletions</source>
            <translation>Angehalten: viele Löschungen</translation>
        </message>
        <message>
            <source>Sync stopped</source>
            <translation>Synchronisation angehalten</translation>
        </message>
        <message>
            <source>Sync: a file cannot be used</source>
            <translation>Synchronisation: eine Datei ist nicht nutzbar</translation>
        </message>
        <message>
            <source>The sync with %1 failed; the next one tries again.</source>
            <translation>Die Synchronisation mit %1 ist fehlgeschlagen; die nächste versucht es erneut.</translation>
        </message>
        <message>
            <source>Sync failed</source>
            <translation>Synchronisation fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::SyncAccountDialog</name>
        <message>
            <source>This is not a server address. Write it as https://server.example/ (a user or password does not belong in it).</source>
            <translation>Das ist keine Serveradresse. Schreiben Sie sie als https://server.example/ (ohne Benutzer oder Passwort darin).</translation>
        </message>
        <message>
            <source>The address starts with http://, so the password would travel readable. Use https:// (plain http only to this computer).</source>
            <translation>Die Adresse beginnt mit http://, das Passwort würde lesbar übertragen. Verwenden Sie https:// (einfaches http nur zu diesem Computer).</translation>
        </message>
        <message>
            <source>The server refused the user or the password. Check both and try again.</source>
            <translation>Der Server hat den Benutzer oder das Passwort abgelehnt. Prüfen Sie beides und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The server asks for a user and a password.</source>
            <translation>Der Server verlangt einen Benutzer und ein Passwort.</translation>
        </message>
        <message>
            <source>The server cannot be reached. Check the address and the network connection.</source>
            <translation>Der Server ist nicht erreichbar. Prüfen Sie die Adresse und die Netzwerkverbindung.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>The server's certificate could not be verified, so the connection is not safe. Nothing was sent.</source>
            <translation>Das Zertifikat des Servers konnte nicht geprüft werden, die Verbindung ist nicht sicher. Nichts wurde gesendet.</translation>
        </message>
        <message>
            <source>No calendar service was found at this address.</source>
            <translation>Unter dieser Adresse wurde kein Kalenderdienst gefunden.</translation>
        </message>
        <message>
            <source>Stopped.</source>
            <translation>Angehalten.</translation>
        </message>
        <message>
            <source>Calendar account</source>
            <translation>Kalenderkonto</translation>
        </message>
        <message>
            <source>Server &amp;address:</source>
            <translation>Server&amp;adresse:</translation>
        </message>
        <message>
            <source>&amp;User:</source>
            <translation>&amp;Benutzer:</translation>
        </message>
        <message>
            <source>&amp;Password:</source>
            <translation>&amp;Passwort:</translation>
        </message>
        <message>
            <source>Keep the password in the &amp;keyring</source>
            <translation>Passwort im &amp;Schlüsselbund aufbewahren</translation>
        </message>
        <message>
            <source>Read the password from a &amp;file:</source>
            <translation>Passwort aus einer &amp;Datei lesen:</translation>
        </message>
        <message>
            <source>Password file</source>
            <translation>Passwortdatei</translation>
        </message>
        <message>
            <source>C&amp;alendar:</source>
            <translation>K&amp;alender:</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>Kalender</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Looking at the server</source>
            <translation>Server wird abgefragt</translation>
        </message>
        <message>
            <source>C&amp;onnect</source>
            <translation>&amp;Verbinden</translation>
        </message>
        <message>
            <source>&amp;Disconnect</source>
            <translation>&amp;Trennen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Connected to %1.</source>
            <translation>Verbunden mit %1.</translation>
        </message>
        <message>
            <source>This desktop has no keyring (Secret Service) to keep the password in. Put the password on the first line of a file that only you may read (chmod 600) and name that file here; a ~/.netrc entry of the server works too.</source>
            <translation>Diese Arbeitsumgebung hat keinen Schlüsselbund (Secret Service) für das Passwort. Schreiben Sie das Passwort in die erste Zeile einer Datei, die nur Sie lesen dürfen (chmod 600), und geben Sie diese Datei hier an; ein Eintrag des Servers in ~/.netrc geht auch.</translation>
        </message>
        <message>
            <source>The server holds several calendars: choose one.</source>
            <translation>Der Server hat mehrere Kalender: Wählen Sie einen.</translation>
        </message>
        <message>
            <source>Others may read the password file: make it readable by you only (chmod 600).</source>
            <translation>Andere dürfen die Passwortdatei lesen: Machen Sie sie nur für Sie lesbar (chmod 600).</translation>
        </message>
        <message>
            <source>The password file cannot be read: %1</source>
            <translation>Die Passwortdatei kann nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>Looking at the server…</source>
            <translation>Server wird abgefragt…</translation>
        </message>
        <message>
            <source>A new calendar &quot;Morvisto&quot;</source>
            <translation>Ein neuer Kalender „Morvisto“</translation>
        </message>
        <message>
            <source>The server holds several calendars: choose one, then Connect.</source>
            <translation>Der Server hat mehrere Kalender: Wählen Sie einen und dann Verbinden.</translation>
        </message>
        <message>
            <source>The account cannot be kept: %1</source>
            <translation>Das Konto kann nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>The keyring did not keep the password: %1</source>
            <translation>Der Schlüsselbund hat das Passwort nicht gespeichert: %1</translation>
        </message>
        <message>
            <source>Disconnect from the calendar? The notes stay here; the password and what was synced are forgotten.</source>
            <translation>Vom Kalender trennen? Die Notizen bleiben hier; das Passwort und der Synchronisationsstand werden vergessen.</translation>
        </message>
        <message>
            <source>The account cannot be forgotten: %1</source>
            <translation>Das Konto kann nicht vergessen werden: %1</translation>
        </message>
        <message>
            <source>The server sends to another server (%1); the password is not given there. Write that address if you trust it.</source>
            <translation>Der Server verweist auf einen anderen Server (%1); das Passwort wird dort nicht gegeben. Schreiben Sie diese Adresse, wenn Sie ihr vertrauen.</translation>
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
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken...</translation>
        </message>
        <message>
            <source>The printer cannot be used.</source>
            <translation>Der Drucker lässt sich nicht verwenden.</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>%1 lässt sich nicht schreiben</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>Wieder&amp;herstellen</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>&amp;Suchen...</translation>
        </message>
        <message>
            <source>The note of %1 was changed outside this window since (by another copy of the program or in the data file itself). It is left as it is: this change cannot be undone.</source>
            <translation>Die Notiz vom %1 wurde seitdem außerhalb dieses Fensters geändert (von einer anderen Kopie des Programms oder in der Datendatei selbst). Sie bleibt, wie sie ist: Diese Änderung lässt sich nicht rückgängig machen.</translation>
        </message>
        <message>
            <source>The note of %1 was changed outside this window since (by another copy of the program or in the data file itself). It is left as it is: this change cannot be redone.</source>
            <translation>Die Notiz vom %1 wurde seitdem außerhalb dieses Fensters geändert (von einer anderen Kopie des Programms oder in der Datendatei selbst). Sie bleibt, wie sie ist: Diese Änderung lässt sich nicht wiederherstellen.</translation>
        </message>
        <message>
            <source>&amp;Sync now</source>
            <translation>Jetzt &amp;synchronisieren</translation>
        </message>
        <message>
            <source>&amp;Calendar account...</source>
            <translation>&amp;Kalenderkonto...</translation>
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
        <name>morvisto::ui::TFormOptions</name>
        <message>
            <source>S&amp;ync:</source>
            <translation>S&amp;ync:</translation>
        </message>
        <message>
            <source>never by itself</source>
            <translation>nie von selbst</translation>
        </message>
        <message>
            <source>every %1 minutes</source>
            <translation>alle %1 Minuten</translation>
        </message>
        <message>
            <source>Sync with the calendar</source>
            <translation>Mit dem Kalender synchronisieren</translation>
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
        <message>
            <source>%1; calendar events: %2</source>
            <translation>%1; Kalendertermine: %2</translation>
        </message>
        <message>
            <source>; </source>
            <translation>; </translation>
        </message>
        <message>
            <source>Calendar events (read-only)</source>
            <translation>Kalendertermine (schreibgeschützt)</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::FindBox</name>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>&amp;Notes that hold:</source>
            <translation>&amp;Notizen mit dem Text:</translation>
        </message>
        <message>
            <source>Notes that hold</source>
            <translation>Notizen mit dem Text</translation>
        </message>
        <message>
            <source>Days found</source>
            <translation>Gefundene Tage</translation>
        </message>
        <message>
            <source>No note holds this text.</source>
            <translation>Keine Notiz enthält diesen Text.</translation>
        </message>
        <message>
            <source>Days found: %1</source>
            <translation>Gefundene Tage: %1</translation>
        </message>
        <message>
            <source>Days found: %1; the first %2 are listed.</source>
            <translation>Gefundene Tage: %1; die ersten %2 sind aufgeführt.</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::ImportPreview</name>
        <message>
            <source>Import %1</source>
            <translation>%1 importieren</translation>
        </message>
        <message>
            <source>Notes to be added: %1</source>
            <translation>Hinzuzufügende Notizen: %1</translation>
        </message>
        <message>
            <source>Skipped, as their day has a note already: %1</source>
            <translation>Übersprungen, da ihr Tag schon eine Notiz hat: %1</translation>
        </message>
        <message>
            <source>Added once, as their repetition cannot be kept: %1</source>
            <translation>Einmalig hinzugefügt, da sich die Wiederholung nicht übernehmen lässt: %1</translation>
        </message>
        <message>
            <source>Cut to what a note holds: %1</source>
            <translation>Auf das gekürzt, was eine Notiz fasst: %1</translation>
        </message>
        <message>
            <source>Left out, as they cannot be made notes: %1</source>
            <translation>Ausgelassen, da sich keine Notiz daraus machen lässt: %1</translation>
        </message>
        <message>
            <source>What the import would do</source>
            <translation>Was der Import tun würde</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>&amp;Importieren</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>Abbre&amp;chen</translation>
        </message>
        <message>
            <source>The data file changed since the preview was made:</source>
            <translation>Die Datendatei hat sich seit der Vorschau geändert:</translation>
        </message>
    </context>
</TS>
