<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Unknown option '%1'.</source>
            <translation>Opción desconocida «%1».</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <translation>Opciones desconocidas: %1.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <translation>Falta un valor después de «%1».</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <translation>Valor inesperado después de «%1».</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>&amp;Today</source>
            <translation>&amp;Hoy</translation>
        </message>
        <message>
            <source>&amp;Events</source>
            <translation>&amp;Notas</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
    </context>
    <context>
        <name>TForm2</name>
        <message>
            <source> Events ...</source>
            <translation> Notas ...</translation>
        </message>
        <message>
            <source>&amp;Event Date</source>
            <translation>&amp;Fecha</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Día</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mes</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Me&amp;ssage</source>
            <translation>&amp;Nota</translation>
        </message>
        <message>
            <source>&amp;No Repeat</source>
            <translation>Una &amp;vez</translation>
        </message>
        <message>
            <source>Repeat E&amp;very</source>
            <translation>&amp;Cada</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>Ace&amp;ptar</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>Cancela&amp;r</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Ay&amp;uda</translation>
        </message>
    </context>
    <context>
        <name>TFormAbout</name>
        <message>
            <source>FreeWare by</source>
            <translation>Freeware de</translation>
        </message>
        <message>
            <source>if you like this program, send me a e-mail to</source>
            <translation>si le gusta este programa, escríbame a</translation>
        </message>
        <message>
            <source>or help development, by                a few $$</source>
            <translation>o ayude al desarrollo                unos $$</translation>
        </message>
        <message>
            <source>donating</source>
            <translation>donando</translation>
        </message>
        <message>
            <source>check my other freeware here: &lt;</source>
            <translation>mis otros programas gratuitos: &lt;</translation>
        </message>
        <message>
            <source>freeware</source>
            <translation>aquí</translation>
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
            <translation>Opciones...</translation>
        </message>
        <message>
            <source>Sunday as first day of week</source>
            <translation>La semana empieza en domingo</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>&amp;Remind me of today's notes at login</source>
            <translation>&amp;Recordarme las notas de hoy al iniciar sesión</translation>
        </message>
    </context>
    <context>
        <name>morvisto::cli</name>
        <message>
            <source>%1 changed here during the sync: the next run takes it up</source>
            <translation>%1 cambiada aquí durante la sincronización: la siguiente ejecución se encarga</translation>
        </message>
        <message>
            <source>%1 changed on both sides, and both texts are longer than a note holds: each side keeps its own</source>
            <translation>%1 cambiada en ambos lados, y los dos textos juntos superan lo que cabe en una nota: cada lado conserva el suyo</translation>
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
            <translation>sincronizar las notas en ambos sentidos con un
calendario CalDAV: URL es el calendario o el
servidor (entonces se busca su calendario, o se
crea uno llamado &quot;Morvisto&quot;). La URL y el usuario
se guardan para las siguientes ejecuciones. La
contraseña es la primera línea de FILE, si no la
entrada del servidor en ~/.netrc; solo usted debe
poder leerlos. Los eventos que una nota no puede
contener quedan intactos en el servidor y los
lista --agenda. Una ejecución que borraría más de
la mitad de un lado se detiene;
--caldav-confirm-deletes la permite.</translation>
        </message>
        <message>
            <source>--%1 belongs to --caldav-sync</source>
            <translation>--%1 va con --caldav-sync</translation>
        </message>
        <message>
            <source>--caldav-sync also: 2 no calendar chosen among several, 3 the server refused the
user or password, 4 the server could not be reached or failed part-way (what was
done is kept; the next run completes it), 5 stopped before deleting more than
half of one side.</source>
            <translation>--caldav-sync además: 2 ningún calendario elegido entre varios, 3 el servidor
rechazó el usuario o la contraseña, 4 el servidor no se alcanzó o falló a medias
(lo hecho se conserva; la siguiente ejecución lo completa), 5 detenido antes de
borrar más de la mitad de un lado.</translation>
        </message>
        <message>
            <source>%1 sent</source>
            <translation>%1 enviada</translation>
        </message>
        <message>
            <source>%1 received</source>
            <translation>%1 recibida</translation>
        </message>
        <message>
            <source>%1 deleted on the server</source>
            <translation>%1 borrada en el servidor</translation>
        </message>
        <message>
            <source>%1 deleted here</source>
            <translation>%1 borrada aquí</translation>
        </message>
        <message>
            <source>%1 kept both texts</source>
            <translation>%1 se guardaron ambos textos</translation>
        </message>
        <message>
            <source>%1 not sent (the server answered %2); the next run tries again</source>
            <translation>%1 no enviada (el servidor respondió %2); la siguiente ejecución lo intenta de nuevo</translation>
        </message>
        <message>
            <source>%1 an event a note cannot hold: kept on the server, read-only</source>
            <translation>%1 un evento que una nota no puede contener: se queda en el servidor, de solo lectura</translation>
        </message>
        <message>
            <source>a sync is already running (%1 is locked)</source>
            <translation>ya hay una sincronización en curso (%1 está bloqueado)</translation>
        </message>
        <message>
            <source>cannot read the sync state %1: %2</source>
            <translation>no se puede leer el estado de sincronización %1: %2</translation>
        </message>
        <message>
            <source>cannot write the sync state %1: %2</source>
            <translation>no se puede escribir el estado de sincronización %1: %2</translation>
        </message>
        <message>
            <source>no calendar to sync with: give one with --caldav-url</source>
            <translation>ningún calendario con el que sincronizar: indique uno con --caldav-url</translation>
        </message>
        <message>
            <source>&apos;%1&apos; is not an http or https address (without a user or password in it)</source>
            <translation>&apos;%1&apos; no es una dirección http o https (sin usuario ni contraseña en ella)</translation>
        </message>
        <message>
            <source>plain http is refused for %1: the password would travel readable; use https (plain http only to this computer)</source>
            <translation>se rechaza http simple para %1: la contraseña viajaría legible; use https (http simple solo hacia este equipo)</translation>
        </message>
        <message>
            <source>%1 is refused: others may read it (or it is not yours); make it readable by you only (chmod 600)</source>
            <translation>%1 se rechaza: otros pueden leerlo (o no es suyo); hágalo legible solo para usted (chmod 600)</translation>
        </message>
        <message>
            <source>the server %1 refused the user or the password</source>
            <translation>el servidor %1 rechazó el usuario o la contraseña</translation>
        </message>
        <message>
            <source>the server %1 asks for a user and password: give them with --caldav-user and --caldav-password-file, or in ~/.netrc</source>
            <translation>el servidor %1 pide usuario y contraseña: indíquelos con --caldav-user y --caldav-password-file, o en ~/.netrc</translation>
        </message>
        <message>
            <source>the server %1 cannot be reached: %2</source>
            <translation>no se puede alcanzar el servidor %1: %2</translation>
        </message>
        <message>
            <source>the server %1 did not answer within 60 seconds</source>
            <translation>el servidor %1 no respondió en 60 segundos</translation>
        </message>
        <message>
            <source>the server %1 sent an answer larger than a sync takes</source>
            <translation>el servidor %1 envió una respuesta mayor de lo que admite una sincronización</translation>
        </message>
        <message>
            <source>the secure connection to %1 failed its check: %2</source>
            <translation>la conexión segura con %1 no pasó la comprobación: %2</translation>
        </message>
        <message>
            <source>the server %1 sends the sync elsewhere (%2); that is not followed: give that address with --caldav-url if you trust it</source>
            <translation>el servidor %1 envía la sincronización a otro sitio (%2); no se sigue: indique esa dirección con --caldav-url si confía en ella</translation>
        </message>
        <message>
            <source>the server %1 answered %2 to a %3</source>
            <translation>el servidor %1 respondió %2 a un %3</translation>
        </message>
        <message>
            <source>the server %1 sent an answer that cannot be read: %2</source>
            <translation>el servidor %1 envió una respuesta que no se puede leer: %2</translation>
        </message>
        <message>
            <source>no calendar found on %1: %2</source>
            <translation>no se encontró ningún calendario en %1: %2</translation>
        </message>
        <message>
            <source>the server holds several calendars: choose one with --caldav-url</source>
            <translation>el servidor tiene varios calendarios: elija uno con --caldav-url</translation>
        </message>
        <message>
            <source>stopped before deleting %1 of the %2 notes here (they were deleted on the server); nothing was changed. If that is meant, run again with --caldav-confirm-deletes</source>
            <translation>detenido antes de borrar %1 de las %2 notas de aquí (se borraron en el servidor); no se cambió nada. Si es lo que quiere, ejecute de nuevo con --caldav-confirm-deletes</translation>
        </message>
        <message>
            <source>stopped before deleting %1 of the %2 events on the server (their notes were deleted here); nothing was changed. If that is meant, run again with --caldav-confirm-deletes</source>
            <translation>detenido antes de borrar %1 de los %2 eventos del servidor (sus notas se borraron aquí); no se cambió nada. Si es lo que quiere, ejecute de nuevo con --caldav-confirm-deletes</translation>
        </message>
        <message>
            <source>the sync was stopped</source>
            <translation>la sincronización se detuvo</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>Sent %1, received %2, deleted on the server %3, deleted here %4, kept both texts %5, in step %6; %7 events on the server are read-only</source>
            <translation>Enviadas %1, recibidas %2, borradas en el servidor %3, borradas aquí %4, ambos textos guardados %5, al día %6; %7 eventos del servidor son de solo lectura</translation>
        </message>
        <message>
            <source>, %1 not sent</source>
            <translation>, %1 no enviadas</translation>
        </message>
        <message>
            <source>, %1 notes left out (a bad Date or Type)</source>
            <translation>, %1 notas omitidas (un Date o Type erróneo)</translation>
        </message>
        <message>
            <source>, %1 answers outside the calendar ignored</source>
            <translation>, %1 respuestas fuera del calendario ignoradas</translation>
        </message>
        <message>
            <source>%1 [on the calendar server]</source>
            <translation>%1 [en el servidor de calendario]</translation>
        </message>
        <message>
            <source>no notification service answers on the session bus (%1)</source>
            <translation>ningún servicio de notificaciones responde en el bus de sesión (%1)</translation>
        </message>
        <message>
            <source>%1 (repeats, first on %2)</source>
            <translation>%1 (se repite, desde el %2)</translation>
        </message>
        <message>
            <source>Notes for %1</source>
            <translation>Notas del %1</translation>
        </message>
        <message>
            <source>Open Morvisto</source>
            <translation>Abrir Morvisto</translation>
        </message>
        <message>
            <source>cannot start the window</source>
            <translation>no se puede abrir la ventana</translation>
        </message>
        <message>
            <source>%1 (see morvisto --help)</source>
            <translation>%1 (consulte morvisto --help)</translation>
        </message>
        <message>
            <source>--days wants a number of days from 1 to %1, not '%2'</source>
            <translation>--days espera un número de días de 1 a %1, no «%2»</translation>
        </message>
        <message>
            <source>print the notes due on N days (1 to 3660, default 1)
from DATE (default today), one line per note: the date,
two blanks and the note; a repeating note shows its own
date in brackets. DATE is written as the data file
writes dates, or as yyyy-MM-dd.</source>
            <translation>muestra las notas de N días (de 1 a 3660, 1 por
omisión) a partir de DATE (hoy por omisión), una
línea por nota: la fecha, dos espacios y la nota;
una nota que se repite muestra su propia fecha
entre corchetes. DATE se escribe como el archivo
de datos escribe las fechas, o como yyyy-MM-dd.</translation>
        </message>
        <message>
            <source>write every note as an all-day iCalendar event to FILE
(- for standard output); repetitions become RRULEs.</source>
            <translation>escribe cada nota en FILE como un evento iCalendar
de día completo (- para la salida estándar); las
repeticiones pasan a ser RRULE.</translation>
        </message>
        <message>
            <source>add the events of an iCalendar file of at most 64 MiB
(- for standard input) as notes in one save;
a day that already has a note keeps it (the event is
skipped and listed); repetitions other than every N days
or weeks are taken once, on their first date.</source>
            <translation>añade los eventos de un archivo iCalendar
de 64 MiB como máximo (- para la entrada estándar)
como notas, en un solo guardado; un día que ya
tiene una nota la conserva (el evento se omite y
se indica); las repeticiones distintas de
cada N días o semanas se toman una sola vez, en su
primera fecha.</translation>
        </message>
        <message>
            <source>use FILE as the data file (for the window too); the
environment variable MORVISTO_DATA_FILE does the same</source>
            <translation>usa FILE como archivo de datos (también para la
ventana); la variable de entorno
MORVISTO_DATA_FILE hace lo mismo</translation>
        </message>
        <message>
            <source>show this text</source>
            <translation>muestra este texto</translation>
        </message>
        <message>
            <source>print the version</source>
            <translation>muestra la versión</translation>
        </message>
        <message>
            <source>and Qt's other options are passed to the window</source>
            <translation>y las demás opciones de Qt se pasan a la ventana</translation>
        </message>
        <message>
            <source>--days belongs to --agenda</source>
            <translation>--days va con --agenda</translation>
        </message>
        <message>
            <source>unexpected argument '%1'</source>
            <translation>argumento inesperado «%1»</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>no se puede leer %1: %2</translation>
        </message>
        <message>
            <source>'%1' is not a date (write it as %2)</source>
            <translation>«%1» no es una fecha (escríbala como %2)</translation>
        </message>
        <message>
            <source>'%1' is not a date (write it as %2 or yyyy-MM-dd)</source>
            <translation>«%1» no es una fecha (escríbala como %2 o yyyy-MM-dd)</translation>
        </message>
        <message>
            <source>%1 record cannot be read (a bad Date or count) and is left out</source>
            <translation>%1 registro no se puede leer (Date o número incorrecto) y se omite</translation>
        </message>
        <message>
            <source>%1 records cannot be read (a bad Date or count) and are left out</source>
            <translation>%1 registros no se pueden leer (Date o número incorrecto) y se omiten</translation>
        </message>
        <message>
            <source>%1 record cannot be read (a bad Date or count) and was left out</source>
            <translation>%1 registro no se puede leer (Date o número incorrecto) y se ha omitido</translation>
        </message>
        <message>
            <source>%1 records cannot be read (a bad Date or count) and were left out</source>
            <translation>%1 registros no se pueden leer (Date o número incorrecto) y se han omitido</translation>
        </message>
        <message>
            <source>it is a folder, not an iCalendar file</source>
            <translation>es una carpeta, no un archivo iCalendar</translation>
        </message>
        <message>
            <source>it holds more than 64 MiB, more than an import takes; split it into smaller files</source>
            <translation>tiene más de 64 MiB, más de lo que admite una importación; divídalo en archivos más pequeños</translation>
        </message>
        <message>
            <source>waiting for a program to write to the named pipe %1</source>
            <translation>esperando a que un programa escriba en la tubería con nombre %1</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file</source>
            <translation>%1 no es un archivo iCalendar</translation>
        </message>
        <message>
            <source>%1 events read</source>
            <translation>%1 eventos leídos</translation>
        </message>
        <message>
            <source>%1 cannot be read as an iCalendar file</source>
            <translation>%1 no se puede leer como archivo iCalendar</translation>
        </message>
        <message>
            <source>Skipped (the day has a note): %1</source>
            <translation>Omitido (el día ya tiene una nota): %1</translation>
        </message>
        <message>
            <source>Cut to the %1 bytes a note holds: %2</source>
            <translation>Recortado a los %1 bytes que admite una nota: %2</translation>
        </message>
        <message>
            <source>Added once (its repetition cannot be kept): %1</source>
            <translation>Añadido una sola vez (su repetición no se puede conservar): %1</translation>
        </message>
        <message>
            <source>Left out: %1</source>
            <translation>Descartado: %1</translation>
        </message>
        <message>
            <source>Added %1, skipped %2 (the day has a note), %3 not repeating (their repetition cannot be kept)</source>
            <translation>Añadidos: %1, omitidos: %2 (el día ya tiene una nota), sin repetición: %3 (su repetición no se puede conservar)</translation>
        </message>
        <message>
            <source>, %1 cut short</source>
            <translation>, recortados: %1</translation>
        </message>
        <message>
            <source>, %1 left out</source>
            <translation>, descartados: %1</translation>
        </message>
        <message>
            <source>Usage: morvisto [options]</source>
            <translation>Uso: morvisto [opciones]</translation>
        </message>
        <message>
            <source>Morvisto, a month planner with one-line notes on days. Without a command it opens
the month window.</source>
            <translation>Morvisto, un planificador mensual con notas de una línea en los días. Sin un
comando, abre la ventana del mes.</translation>
        </message>
        <message>
            <source>Commands (they need no display):</source>
            <translation>Comandos (no necesitan pantalla):</translation>
        </message>
        <message>
            <source>Before the first save of each day the data file is kept as
backups/MORVISTO.INI.&lt;yyyy-MM-dd&gt; in its folder (the newest 14; a backup dated after
today, left by a wrong clock, is kept and not counted). To restore one, close the
program and copy the backup over MORVISTO.INI.</source>
            <translation>Antes del primer guardado de cada día, el archivo de datos se copia en
backups/MORVISTO.INI.&lt;yyyy-MM-dd&gt; dentro de su carpeta (se conservan las 14
copias más recientes; una copia con fecha posterior a hoy, dejada por un reloj
equivocado, se conserva y no se cuenta). Para restaurar una, cierre el programa
y cópiela sobre MORVISTO.INI.</translation>
        </message>
        <message>
            <source>Exit status: 0 done, 1 a file (standard output included) cannot be read or written,
2 a bad argument.</source>
            <translation>Estado de salida: 0 hecho, 1 un archivo (incluida la salida estándar) no se
puede leer o escribir, 2 un argumento incorrecto.</translation>
        </message>
        <message>
            <source>bad arguments</source>
            <translation>argumentos incorrectos</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>no se puede escribir en la salida estándar: %1</translation>
        </message>
        <message>
            <source>cannot write to standard output</source>
            <translation>no se puede escribir en la salida estándar</translation>
        </message>
        <message>
            <source>an event without a summary: nothing to note</source>
            <translation>un evento sin título: nada que anotar</translation>
        </message>
        <message>
            <source>%1: no start date that can be read</source>
            <translation>%1: sin fecha de inicio legible</translation>
        </message>
        <message>
            <source>%1: repetition too long</source>
            <translation>%1: repetición demasiado larga</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>no se puede escribir %1: %2</translation>
        </message>
        <message>
            <source>%1 holds no calendar: neither a VCALENDAR nor a VEVENT stands at its top level</source>
            <translation>%1 no contiene ningún calendario: no hay ni VCALENDAR ni VEVENT en su nivel superior</translation>
        </message>
        <message>
            <source>%1: its time zone changes more often than once a day</source>
            <translation>%1: su zona horaria cambia más de una vez al día</translation>
        </message>
        <message>
            <source>%1: its time zone has more changes than can be read</source>
            <translation>%1: su zona horaria tiene más cambios de los que se pueden leer</translation>
        </message>
        <message>
            <source>an event inside a %1 component: not read</source>
            <translation>un evento dentro de un componente %1: no leído</translation>
        </message>
        <message>
            <source>--print-pdf wants a month written as yyyy-MM, not '%1'</source>
            <translation>--print-pdf espera un mes escrito como yyyy-MM, no '%1'</translation>
        </message>
        <message>
            <source>show today's notes (those --agenda lists) as one desktop
notification; nothing when there is none. Clicking it
opens the window where the desktop allows. It ends when
the notification is clicked or closed, at the latest after
15 minutes; then the notification is taken back and a
click no longer opens the window.</source>
            <translation>muestra las notas de hoy (las que lista --agenda)
en una notificación del escritorio; nada si no hay
ninguna. Un clic abre la ventana donde el
escritorio lo permite. Termina cuando se hace clic
en la notificación o se cierra, como mucho tras 15
minutos; entonces se retira y un clic ya no abre
la ventana.</translation>
        </message>
        <message>
            <source>write that month as one PDF page to FILE: the grid of
its days with each day's notes, repeating ones included.</source>
            <translation>escribe ese mes como una página PDF en FILE: la
cuadrícula de sus días con las notas de cada día,
incluidas las que se repiten.</translation>
        </message>
        <message>
            <source>only one of --agenda, --export-ics, --import-ics, --notify, --print-pdf and --caldav-sync at a time</source>
            <translation>solo una de --agenda, --export-ics, --import-ics, --notify, --print-pdf y --caldav-sync a la vez</translation>
        </message>
        <message>
            <source>--print-pdf wants a month and a file: --print-pdf yyyy-MM FILE</source>
            <translation>--print-pdf espera un mes y un archivo: --print-pdf yyyy-MM FILE</translation>
        </message>
        <message>
            <source>%1 is the data file: write to another file</source>
            <translation>%1 es el archivo de datos: escriba en otro archivo</translation>
        </message>
        <message>
            <source>there are no notes yet (no data file %1)</source>
            <translation>aún no hay notas (no existe el archivo de datos %1)</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <comment>print title: month, year</comment>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>print each note that holds TEXT (letter case and accents
aside) as --agenda does, at its own date, a repeating note
once with its repetition in brackets; exit status 1 when
no note holds it.</source>
            <translation>muestra cada nota que contiene TEXT (sin
distinguir mayúsculas ni acentos) como --agenda,
en su propia fecha, una nota que se repite una
sola vez con su repetición entre corchetes; estado
de salida 1 cuando ninguna nota lo contiene.</translation>
        </message>
        <message>
            <source>open the window and offer the events of FILE for import
(nothing is added before Import is pressed).</source>
            <translation>abre la ventana y ofrece importar los eventos de
FILE (no se añade nada antes de pulsar Importar).</translation>
        </message>
        <message>
            <source>--search goes without another command</source>
            <translation>--search va sin otro comando</translation>
        </message>
        <message>
            <source>--search wants a text to look for</source>
            <translation>--search necesita un texto que buscar</translation>
        </message>
        <message>
            <source>every day</source>
            <translation>cada día</translation>
        </message>
        <message>
            <source>every %1 days</source>
            <translation>cada %1 días</translation>
        </message>
        <message>
            <source>every week</source>
            <translation>cada semana</translation>
        </message>
        <message>
            <source>every %1 weeks</source>
            <translation>cada %1 semanas</translation>
        </message>
        <message>
            <source>every month (30 days)</source>
            <translation>cada mes (30 días)</translation>
        </message>
        <message>
            <source>every %1 months (of 30 days)</source>
            <translation>cada %1 meses (de 30 días)</translation>
        </message>
        <message>
            <source>every year (365 days)</source>
            <translation>cada año (365 días)</translation>
        </message>
        <message>
            <source>every %1 years (of 365 days)</source>
            <translation>cada %1 años (de 365 días)</translation>
        </message>
        <message>
            <source>no note holds '%1'</source>
            <translation>ninguna nota contiene '%1'</translation>
        </message>
    </context>
    <context>
        <name>morvisto::store</name>
        <message>
            <source>Invalid argument to date encode</source>
            <translation>Fecha no válida</translation>
        </message>
        <message>
            <source>'%1' is not a valid date</source>
            <translation>«%1» no es una fecha válida</translation>
        </message>
        <message>
            <source>'%1' is not a valid integer value</source>
            <translation>«%1» no es un número entero válido</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>No se puede escribir en %1</translation>
        </message>
        <message>
            <source>Unable to write to %1: %2</source>
            <translation>No se puede escribir en %1: %2</translation>
        </message>
        <message>
            <source>The data file is in use by another program: %1</source>
            <translation>Otro programa está usando el archivo de datos: %1</translation>
        </message>
        <message>
            <source>Unable to add an event: the record count (Quantity=%1) in %2 does not match the records in it; correct it by hand</source>
            <translation>No se puede añadir la nota: el número de registros (Quantity=%1) de %2 no coincide con los registros que contiene; corríjalo a mano</translation>
        </message>
        <message>
            <source>The data file %1 now belongs to your group: its former group could not be kept</source>
            <translation>El archivo de datos %1 pertenece ahora a su grupo: no se pudo conservar el grupo anterior</translation>
        </message>
        <message>
            <source>it kept changing while it was saved</source>
            <translation>no dejó de cambiar mientras se guardaba</translation>
        </message>
        <message>
            <source>it would grow past %1 MiB</source>
            <translation>superaría los %1 MiB</translation>
        </message>
        <message>
            <source>it is larger than %1 MiB, the most this program reads</source>
            <translation>tiene más de %1 MiB, el máximo que lee este programa</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>no es un archivo normal</translation>
        </message>
        <message>
            <source>it cannot be read</source>
            <translation>no se puede leer</translation>
        </message>
        <message>
            <source>it has other hard links, which a save would separate from it</source>
            <translation>tiene otros enlaces físicos, de los que un guardado lo separaría</translation>
        </message>
        <message>
            <source>another program saved it at the same moment; its version is kept as %1</source>
            <translation>otro programa lo guardó en el mismo momento; su versión se conserva como %1</translation>
        </message>
        <message>
            <source>another program saved it twice at the same moment; its earlier version is kept as %1</source>
            <translation>otro programa lo guardó dos veces en el mismo momento; su versión anterior se conserva como %1</translation>
        </message>
        <message>
            <source>the folder could not be synced to disk (%1): the change may be lost at a crash</source>
            <translation>la carpeta no se pudo sincronizar con el disco (%1): el cambio puede perderse si hay un fallo</translation>
        </message>
        <message>
            <source>its lock file %1 cannot be opened</source>
            <translation>su archivo de bloqueo %1 no se puede abrir</translation>
        </message>
        <message>
            <source>its lock file %1 cannot be locked</source>
            <translation>su archivo de bloqueo %1 no se puede bloquear</translation>
        </message>
        <message>
            <source>its lock file %1 is a symbolic link, which is not followed; remove it</source>
            <translation>su archivo de bloqueo %1 es un enlace simbólico, que no se sigue; elimínelo</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui</name>
        <message>
            <source>No program is set to open text files; install xdg-utils or open %1 yourself.</source>
            <translation>No hay ningún programa configurado para abrir archivos de texto; instale xdg-utils o abra %1 usted mismo.</translation>
        </message>
        <message>
            <source>No program is set to open mail; install xdg-utils or open a mail to %1 yourself.</source>
            <translation>No hay ningún programa configurado para el correo; instale xdg-utils o escriba usted mismo a %1.</translation>
        </message>
        <message>
            <source>No program is set to open web links; install xdg-utils or open %1 yourself.</source>
            <translation>No hay ningún programa configurado para abrir enlaces web; instale xdg-utils o abra %1 usted mismo.</translation>
        </message>
        <message>
            <source>cannot connect to a display: set DISPLAY or WAYLAND_DISPLAY</source>
            <translation>no se puede conectar con una pantalla: defina DISPLAY o WAYLAND_DISPLAY</translation>
        </message>
        <message>
            <source>cannot connect to display %1 (no X server answers there): set DISPLAY or WAYLAND_DISPLAY</source>
            <translation>no se puede conectar con la pantalla %1 (ningún servidor X responde allí): defina DISPLAY o WAYLAND_DISPLAY</translation>
        </message>
        <message>
            <source>.</source>
            <comment>full stop added to an error message</comment>
            <translation>.</translation>
        </message>
        <message>
            <source>Unable to remove %1</source>
            <translation>No se puede eliminar %1</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>No se puede escribir en %1</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::BackgroundSync</name>
        <message>
            <source>Syncing…</source>
            <translation>Sincronizando…</translation>
        </message>
        <message>
            <source>Synced %1</source>
            <translation>Sincronizado %1</translation>
        </message>
        <message>
            <source>Synced %1, %2 not sent</source>
            <translation>Sincronizado %1, %2 sin enviar</translation>
        </message>
        <message>
            <source>%1: both texts kept</source>
            <translation>%1: se guardaron ambos textos</translation>
        </message>
        <message>
            <source>Another copy of the program is syncing this data file.</source>
            <translation>Otra copia del programa está sincronizando este archivo de datos.</translation>
        </message>
        <message>
            <source>A sync is already running</source>
            <translation>Ya hay una sincronización en curso</translation>
        </message>
        <message>
            <source>The server %1 refused the user or the password.</source>
            <translation>El servidor %1 rechazó el usuario o la contraseña.</translation>
        </message>
        <message>
            <source>Password refused</source>
            <translation>Contraseña rechazada</translation>
        </message>
        <message>
            <source>The server %1 asks for a password and none was found; give it in Calendar account.</source>
            <translation>El servidor %1 pide una contraseña y no se encontró ninguna; indíquela en Cuenta de calendario.</translation>
        </message>
        <message>
            <source>No password</source>
            <translation>Sin contraseña</translation>
        </message>
        <message>
            <source>The server %1 cannot be reached: %2</source>
            <translation>No se puede conectar con el servidor %1: %2</translation>
        </message>
        <message>
            <source>Server not reachable</source>
            <translation>Servidor inaccesible</translation>
        </message>
        <message>
            <source>The secure connection to %1 failed its check: %2</source>
            <translation>La conexión segura con %1 no superó la verificación: %2</translation>
        </message>
        <message>
            <source>Certificate not trusted</source>
            <translation>Certificado no fiable</translation>
        </message>
        <message>
            <source>Stopped before deleting %1 of %2 items; nothing was changed. If that is meant, run morvisto --caldav-sync --caldav-confirm-deletes.</source>
            <translation>Detenido antes de borrar %1 de %2 elementos; no se cambió nada. Si es lo que quiere, ejecute morvisto --caldav-sync --caldav-confirm-deletes.</translation>
        </message>
        <message>
            <source>Stopped: many deletions</source>
            <translation>Detenido: muchos borrados</translation>
        </message>
        <message>
            <source>Sync stopped</source>
            <translation>Sincronización detenida</translation>
        </message>
        <message>
            <source>Sync: a file cannot be used</source>
            <translation>Sincronización: no se puede usar un archivo</translation>
        </message>
        <message>
            <source>The sync with %1 failed; the next one tries again.</source>
            <translation>La sincronización con %1 falló; la próxima lo intentará de nuevo.</translation>
        </message>
        <message>
            <source>Sync failed</source>
            <translation>La sincronización falló</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::SyncAccountDialog</name>
        <message>
            <source>This is not a server address. Write it as https://server.example/ (a user or password does not belong in it).</source>
            <translation>Esto no es una dirección de servidor. Escríbala como https://server.example/ (sin usuario ni contraseña).</translation>
        </message>
        <message>
            <source>The address starts with http://, so the password would travel readable. Use https:// (plain http only to this computer).</source>
            <translation>La dirección empieza por http://, así que la contraseña viajaría legible. Use https:// (http simple solo hacia este ordenador).</translation>
        </message>
        <message>
            <source>The server refused the user or the password. Check both and try again.</source>
            <translation>El servidor rechazó el usuario o la contraseña. Compruebe ambos e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The server asks for a user and a password.</source>
            <translation>El servidor pide un usuario y una contraseña.</translation>
        </message>
        <message>
            <source>The server cannot be reached. Check the address and the network connection.</source>
            <translation>No se puede conectar con el servidor. Compruebe la dirección y la conexión de red.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>El servidor no respondió a tiempo.</translation>
        </message>
        <message>
            <source>The server's certificate could not be verified, so the connection is not safe. Nothing was sent.</source>
            <translation>No se pudo verificar el certificado del servidor, así que la conexión no es segura. No se envió nada.</translation>
        </message>
        <message>
            <source>No calendar service was found at this address.</source>
            <translation>No se encontró ningún servicio de calendario en esta dirección.</translation>
        </message>
        <message>
            <source>Stopped.</source>
            <translation>Detenido.</translation>
        </message>
        <message>
            <source>Calendar account</source>
            <translation>Cuenta de calendario</translation>
        </message>
        <message>
            <source>Server &amp;address:</source>
            <translation>&amp;Dirección del servidor:</translation>
        </message>
        <message>
            <source>&amp;User:</source>
            <translation>&amp;Usuario:</translation>
        </message>
        <message>
            <source>&amp;Password:</source>
            <translation>&amp;Contraseña:</translation>
        </message>
        <message>
            <source>Keep the password in the &amp;keyring</source>
            <translation>Guardar la contraseña en el &amp;llavero</translation>
        </message>
        <message>
            <source>Read the password from a &amp;file:</source>
            <translation>Leer la contraseña de un &amp;archivo:</translation>
        </message>
        <message>
            <source>Password file</source>
            <translation>Archivo de la contraseña</translation>
        </message>
        <message>
            <source>C&amp;alendar:</source>
            <translation>C&amp;alendario:</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>Calendario</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Looking at the server</source>
            <translation>Consultando el servidor</translation>
        </message>
        <message>
            <source>C&amp;onnect</source>
            <translation>C&amp;onectar</translation>
        </message>
        <message>
            <source>&amp;Disconnect</source>
            <translation>&amp;Desconectar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Connected to %1.</source>
            <translation>Conectado a %1.</translation>
        </message>
        <message>
            <source>This desktop has no keyring (Secret Service) to keep the password in. Put the password on the first line of a file that only you may read (chmod 600) and name that file here; a ~/.netrc entry of the server works too.</source>
            <translation>Este escritorio no tiene llavero (Secret Service) donde guardar la contraseña. Ponga la contraseña en la primera línea de un archivo que solo usted pueda leer (chmod 600) e indique ese archivo aquí; también sirve una entrada del servidor en ~/.netrc.</translation>
        </message>
        <message>
            <source>The server holds several calendars: choose one.</source>
            <translation>El servidor tiene varios calendarios: elija uno.</translation>
        </message>
        <message>
            <source>Others may read the password file: make it readable by you only (chmod 600).</source>
            <translation>Otros pueden leer el archivo de la contraseña: hágalo legible solo para usted (chmod 600).</translation>
        </message>
        <message>
            <source>The password file cannot be read: %1</source>
            <translation>No se puede leer el archivo de la contraseña: %1</translation>
        </message>
        <message>
            <source>Looking at the server…</source>
            <translation>Consultando el servidor…</translation>
        </message>
        <message>
            <source>A new calendar &quot;Morvisto&quot;</source>
            <translation>Un calendario nuevo «Morvisto»</translation>
        </message>
        <message>
            <source>The server holds several calendars: choose one, then Connect.</source>
            <translation>El servidor tiene varios calendarios: elija uno y luego Conectar.</translation>
        </message>
        <message>
            <source>The account cannot be kept: %1</source>
            <translation>No se puede guardar la cuenta: %1</translation>
        </message>
        <message>
            <source>The keyring did not keep the password: %1</source>
            <translation>El llavero no guardó la contraseña: %1</translation>
        </message>
        <message>
            <source>Disconnect from the calendar? The notes stay here; the password and what was synced are forgotten.</source>
            <translation>¿Desconectar del calendario? Las notas se quedan aquí; la contraseña y lo sincronizado se olvidan.</translation>
        </message>
        <message>
            <source>The account cannot be forgotten: %1</source>
            <translation>No se puede olvidar la cuenta: %1</translation>
        </message>
        <message>
            <source>The server sends to another server (%1); the password is not given there. Write that address if you trust it.</source>
            <translation>El servidor remite a otro servidor (%1); allí no se da la contraseña. Escriba esa dirección si confía en ella.</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TForm1</name>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Opciones...</translation>
        </message>
        <message>
            <source>&amp;About...</source>
            <translation>&amp;Acerca de...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimir...</translation>
        </message>
        <message>
            <source>The printer cannot be used.</source>
            <translation>No se puede usar la impresora.</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>No se puede escribir en %1</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Deshacer</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rehacer</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>&amp;Buscar...</translation>
        </message>
        <message>
            <source>The note of %1 was changed outside this window since (by another copy of the program or in the data file itself). It is left as it is: this change cannot be undone.</source>
            <translation>La nota del %1 se ha cambiado desde entonces fuera de esta ventana (por otra copia del programa o en el propio archivo de datos). Se deja como está: este cambio no se puede deshacer.</translation>
        </message>
        <message>
            <source>The note of %1 was changed outside this window since (by another copy of the program or in the data file itself). It is left as it is: this change cannot be redone.</source>
            <translation>La nota del %1 se ha cambiado desde entonces fuera de esta ventana (por otra copia del programa o en el propio archivo de datos). Se deja como está: este cambio no se puede rehacer.</translation>
        </message>
        <message>
            <source>&amp;Sync now</source>
            <translation>&amp;Sincronizar ahora</translation>
        </message>
        <message>
            <source>&amp;Calendar account...</source>
            <translation>&amp;Cuenta de calendario...</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TForm2</name>
        <message>
            <source> New Event ...</source>
            <translation> Nueva nota ...</translation>
        </message>
        <message>
            <source> See Events ...</source>
            <translation> Ver notas ...</translation>
        </message>
        <message>
            <source> Events ...</source>
            <translation> Notas ...</translation>
        </message>
        <message>
            <source>No Message ... try again :)</source>
            <translation>No hay nota ... inténtelo de nuevo :)</translation>
        </message>
        <message>
            <source>The help text %1 was not found</source>
            <translation>No se encontró el texto de ayuda %1</translation>
        </message>
        <message>
            <source>The date shown does not exist</source>
            <translation>La fecha mostrada no existe</translation>
        </message>
        <message>
            <source>This repetition falls on no further day</source>
            <translation>Esta repetición no cae en ningún otro día</translation>
        </message>
        <message>
            <source>Next: %1</source>
            <translation>Próximas: %1</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <source>The note is full: it can hold %1 characters, including one blank per line.</source>
            <translation>La nota está llena: admite %1 caracteres, contando un espacio por línea.</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TFormOptions</name>
        <message>
            <source>S&amp;ync:</source>
            <translation>S&amp;incr.:</translation>
        </message>
        <message>
            <source>never by itself</source>
            <translation>nunca por sí sola</translation>
        </message>
        <message>
            <source>every %1 minutes</source>
            <translation>cada %1 minutos</translation>
        </message>
        <message>
            <source>Sync with the calendar</source>
            <translation>Sincronizar con el calendario</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::words</name>
        <message>
            <source>Sunday</source>
            <translation>domingo</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>lunes</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>martes</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>miércoles</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>jueves</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>viernes</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>sábado</translation>
        </message>
        <message>
            <source>January</source>
            <translation>enero</translation>
        </message>
        <message>
            <source>February</source>
            <translation>febrero</translation>
        </message>
        <message>
            <source>March</source>
            <translation>marzo</translation>
        </message>
        <message>
            <source>April</source>
            <translation>abril</translation>
        </message>
        <message>
            <source>May</source>
            <translation>mayo</translation>
        </message>
        <message>
            <source>June</source>
            <translation>junio</translation>
        </message>
        <message>
            <source>July</source>
            <translation>julio</translation>
        </message>
        <message>
            <source>August</source>
            <translation>agosto</translation>
        </message>
        <message>
            <source>September</source>
            <translation>septiembre</translation>
        </message>
        <message>
            <source>October</source>
            <translation>octubre</translation>
        </message>
        <message>
            <source>November</source>
            <translation>noviembre</translation>
        </message>
        <message>
            <source>December</source>
            <translation>diciembre</translation>
        </message>
        <message>
            <source>Jan</source>
            <comment>month button</comment>
            <translation>ene</translation>
        </message>
        <message>
            <source>Feb</source>
            <comment>month button</comment>
            <translation>feb</translation>
        </message>
        <message>
            <source>Mar</source>
            <comment>month button</comment>
            <translation>mar</translation>
        </message>
        <message>
            <source>Apr</source>
            <comment>month button</comment>
            <translation>abr</translation>
        </message>
        <message>
            <source>May</source>
            <comment>month button</comment>
            <translation>may</translation>
        </message>
        <message>
            <source>Jun</source>
            <comment>month button</comment>
            <translation>jun</translation>
        </message>
        <message>
            <source>Jul</source>
            <comment>month button</comment>
            <translation>jul</translation>
        </message>
        <message>
            <source>Aug</source>
            <comment>month button</comment>
            <translation>ago</translation>
        </message>
        <message>
            <source>Sep</source>
            <comment>month button</comment>
            <translation>sept</translation>
        </message>
        <message>
            <source>Oct</source>
            <comment>month button</comment>
            <translation>oct</translation>
        </message>
        <message>
            <source>Nov</source>
            <comment>month button</comment>
            <translation>nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>month button</comment>
            <translation>dic</translation>
        </message>
        <message>
            <source>Sun</source>
            <comment>weekday header</comment>
            <translation>dom</translation>
        </message>
        <message>
            <source>Mon</source>
            <comment>weekday header</comment>
            <translation>lun</translation>
        </message>
        <message>
            <source>Tue</source>
            <comment>weekday header</comment>
            <translation>mar</translation>
        </message>
        <message>
            <source>Wed</source>
            <comment>weekday header</comment>
            <translation>mié</translation>
        </message>
        <message>
            <source>Thu</source>
            <comment>weekday header</comment>
            <translation>jue</translation>
        </message>
        <message>
            <source>Fri</source>
            <comment>weekday header</comment>
            <translation>vie</translation>
        </message>
        <message>
            <source>Sat</source>
            <comment>weekday header</comment>
            <translation>sáb</translation>
        </message>
        <message>
            <source>day</source>
            <comment>repetition unit</comment>
            <translation>día</translation>
        </message>
        <message>
            <source>week</source>
            <comment>repetition unit</comment>
            <translation>semana</translation>
        </message>
        <message>
            <source>month</source>
            <comment>repetition unit</comment>
            <translation>mes</translation>
        </message>
        <message>
            <source>year</source>
            <comment>repetition unit</comment>
            <translation>año</translation>
        </message>
        <message>
            <source>%1, %2 %3 %4</source>
            <comment>weekday, day, month, year</comment>
            <translation>%1, %2 de %3 de %4</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mes</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Selected date</source>
            <translation>Fecha seleccionada</translation>
        </message>
        <message>
            <source>Event indicator</source>
            <translation>Indicador de nota</translation>
        </message>
        <message>
            <source>no note</source>
            <translation>sin nota</translation>
        </message>
        <message>
            <source>note</source>
            <translation>nota</translation>
        </message>
        <message>
            <source>repeated note</source>
            <translation>nota repetida</translation>
        </message>
        <message>
            <source>other month</source>
            <translation>otro mes</translation>
        </message>
        <message>
            <source>Next %1</source>
            <translation>%1: aumentar</translation>
        </message>
        <message>
            <source>Previous %1</source>
            <translation>%1: disminuir</translation>
        </message>
        <message>
            <source>Repeat count</source>
            <translation>Intervalo de repetición</translation>
        </message>
        <message>
            <source>Repeat unit</source>
            <translation>Unidad de repetición</translation>
        </message>
        <message>
            <source>Open the data file</source>
            <translation>Abrir el archivo de datos</translation>
        </message>
        <message>
            <source>%1; calendar events: %2</source>
            <translation>%1; eventos del calendario: %2</translation>
        </message>
        <message>
            <source>; </source>
            <translation>; </translation>
        </message>
        <message>
            <source>Calendar events (read-only)</source>
            <translation>Eventos del calendario (solo lectura)</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::FindBox</name>
        <message>
            <source>Find</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>&amp;Notes that hold:</source>
            <translation>&amp;Notas que contienen:</translation>
        </message>
        <message>
            <source>Notes that hold</source>
            <translation>Notas que contienen</translation>
        </message>
        <message>
            <source>Days found</source>
            <translation>Días encontrados</translation>
        </message>
        <message>
            <source>No note holds this text.</source>
            <translation>Ninguna nota contiene este texto.</translation>
        </message>
        <message>
            <source>Days found: %1</source>
            <translation>Días encontrados: %1</translation>
        </message>
        <message>
            <source>Days found: %1; the first %2 are listed.</source>
            <translation>Días encontrados: %1; se muestran los %2 primeros.</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::ImportPreview</name>
        <message>
            <source>Import %1</source>
            <translation>Importar %1</translation>
        </message>
        <message>
            <source>Notes to be added: %1</source>
            <translation>Notas que se añadirán: %1</translation>
        </message>
        <message>
            <source>Skipped, as their day has a note already: %1</source>
            <translation>Omitidos, porque su día ya tiene una nota: %1</translation>
        </message>
        <message>
            <source>Added once, as their repetition cannot be kept: %1</source>
            <translation>Añadidos una sola vez, porque su repetición no se puede conservar: %1</translation>
        </message>
        <message>
            <source>Cut to what a note holds: %1</source>
            <translation>Recortados a lo que admite una nota: %1</translation>
        </message>
        <message>
            <source>Left out, as they cannot be made notes: %1</source>
            <translation>Descartados, porque no se pueden convertir en notas: %1</translation>
        </message>
        <message>
            <source>What the import would do</source>
            <translation>Lo que haría la importación</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>&amp;Importar</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>Cancela&amp;r</translation>
        </message>
        <message>
            <source>The data file changed since the preview was made:</source>
            <translation>El archivo de datos ha cambiado desde la vista previa:</translation>
        </message>
    </context>
</TS>
