<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    </context>
    <context>
        <name>morvisto::cli</name>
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
    </context>
</TS>
