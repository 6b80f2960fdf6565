<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>TForm1</name>
        <message>
            <source>&amp;Today</source>
            <translation>&amp;Aujourd’hui</translation>
        </message>
        <message>
            <source>&amp;Events</source>
            <translation>&amp;Notes</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
    </context>
    <context>
        <name>TForm2</name>
        <message>
            <source> Events ...</source>
            <translation> Notes ...</translation>
        </message>
        <message>
            <source>&amp;Event Date</source>
            <translation>&amp;Date</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Jour</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>Me&amp;ssage</source>
            <translation>&amp;Note</translation>
        </message>
        <message>
            <source>&amp;No Repeat</source>
            <translation>&amp;Unique</translation>
        </message>
        <message>
            <source>Repeat E&amp;very</source>
            <translation>&amp;Tous les</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Aid&amp;e</translation>
        </message>
    </context>
    <context>
        <name>TFormAbout</name>
        <message>
            <source>FreeWare by</source>
            <translation>Logiciel gratuit de</translation>
        </message>
        <message>
            <source>if you like this program, send me a e-mail to</source>
            <translation>si ce programme vous plaît, écrivez-moi à</translation>
        </message>
        <message>
            <source>or help development, by                a few $$</source>
            <translation>ou aidez le projet en                quelques $$</translation>
        </message>
        <message>
            <source>donating</source>
            <translation>donnant</translation>
        </message>
        <message>
            <source>check my other freeware here: &lt;</source>
            <translation>mes autres logiciels gratuits : &lt;</translation>
        </message>
        <message>
            <source>freeware</source>
            <translation>ici</translation>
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
            <translation>Options...</translation>
        </message>
        <message>
            <source>Sunday as first day of week</source>
            <translation>Semaine commençant le dimanche</translation>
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
            <translation>aucun service de notification ne répond sur le bus de session (%1)</translation>
        </message>
        <message>
            <source>%1 (repeats, first on %2)</source>
            <translation>%1 (répétée, d’abord le %2)</translation>
        </message>
        <message>
            <source>Notes for %1</source>
            <translation>Notes du %1</translation>
        </message>
        <message>
            <source>Open Morvisto</source>
            <translation>Ouvrir Morvisto</translation>
        </message>
        <message>
            <source>cannot start the window</source>
            <translation>impossible d’ouvrir la fenêtre</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui</name>
        <message>
            <source>No program is set to open text files; install xdg-utils or open %1 yourself.</source>
            <translation>Aucun programme n’est défini pour ouvrir les fichiers texte ; installez xdg-utils ou ouvrez %1 vous-même.</translation>
        </message>
        <message>
            <source>No program is set to open mail; install xdg-utils or open a mail to %1 yourself.</source>
            <translation>Aucun programme n’est défini pour le courrier ; installez xdg-utils ou écrivez vous-même à %1.</translation>
        </message>
        <message>
            <source>No program is set to open web links; install xdg-utils or open %1 yourself.</source>
            <translation>Aucun programme n’est défini pour ouvrir les liens web ; installez xdg-utils ou ouvrez %1 vous-même.</translation>
        </message>
        <message>
            <source>cannot connect to a display: set DISPLAY or WAYLAND_DISPLAY</source>
            <translation>impossible de se connecter à un écran : définissez DISPLAY ou WAYLAND_DISPLAY</translation>
        </message>
        <message>
            <source>cannot connect to display %1 (no X server answers there): set DISPLAY or WAYLAND_DISPLAY</source>
            <translation>impossible de se connecter à l’écran %1 (aucun serveur X n’y répond) : définissez DISPLAY ou WAYLAND_DISPLAY</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TForm1</name>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Options...</translation>
        </message>
        <message>
            <source>&amp;About...</source>
            <translation>À &amp;propos...</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::TForm2</name>
        <message>
            <source> New Event ...</source>
            <translation> Nouvelle note ...</translation>
        </message>
        <message>
            <source> See Events ...</source>
            <translation> Voir les notes ...</translation>
        </message>
        <message>
            <source> Events ...</source>
            <translation> Notes ...</translation>
        </message>
        <message>
            <source>No Message ... try again :)</source>
            <translation>Aucune note ... réessayez :)</translation>
        </message>
        <message>
            <source>The help text %1 was not found</source>
            <translation>Le texte d’aide %1 est introuvable</translation>
        </message>
        <message>
            <source>The date shown does not exist</source>
            <translation>La date affichée n’existe pas</translation>
        </message>
        <message>
            <source>This repetition falls on no further day</source>
            <translation>Cette répétition ne tombe sur aucun autre jour</translation>
        </message>
        <message>
            <source>Next: %1</source>
            <translation>Prochaines : %1</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <source>The note is full: it can hold %1 characters, including one blank per line.</source>
            <translation>La note est pleine : elle peut contenir %1 caractères, dont une espace par ligne.</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::words</name>
        <message>
            <source>Sunday</source>
            <translation>dimanche</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>lundi</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>mardi</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>mercredi</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>jeudi</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>vendredi</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>samedi</translation>
        </message>
        <message>
            <source>January</source>
            <translation>janvier</translation>
        </message>
        <message>
            <source>February</source>
            <translation>février</translation>
        </message>
        <message>
            <source>March</source>
            <translation>mars</translation>
        </message>
        <message>
            <source>April</source>
            <translation>avril</translation>
        </message>
        <message>
            <source>May</source>
            <translation>mai</translation>
        </message>
        <message>
            <source>June</source>
            <translation>juin</translation>
        </message>
        <message>
            <source>July</source>
            <translation>juillet</translation>
        </message>
        <message>
            <source>August</source>
            <translation>août</translation>
        </message>
        <message>
            <source>September</source>
            <translation>septembre</translation>
        </message>
        <message>
            <source>October</source>
            <translation>octobre</translation>
        </message>
        <message>
            <source>November</source>
            <translation>novembre</translation>
        </message>
        <message>
            <source>December</source>
            <translation>décembre</translation>
        </message>
        <message>
            <source>Jan</source>
            <comment>month button</comment>
            <translation>janv.</translation>
        </message>
        <message>
            <source>Feb</source>
            <comment>month button</comment>
            <translation>févr.</translation>
        </message>
        <message>
            <source>Mar</source>
            <comment>month button</comment>
            <translation>mars</translation>
        </message>
        <message>
            <source>Apr</source>
            <comment>month button</comment>
            <translation>avr.</translation>
        </message>
        <message>
            <source>May</source>
            <comment>month button</comment>
            <translation>mai</translation>
        </message>
        <message>
            <source>Jun</source>
            <comment>month button</comment>
            <translation>juin</translation>
        </message>
        <message>
            <source>Jul</source>
            <comment>month button</comment>
            <translation>juil.</translation>
        </message>
        <message>
            <source>Aug</source>
            <comment>month button</comment>
            <translation>août</translation>
        </message>
        <message>
            <source>Sep</source>
            <comment>month button</comment>
            <translation>sept.</translation>
        </message>
        <message>
            <source>Oct</source>
            <comment>month button</comment>
            <translation>oct.</translation>
        </message>
        <message>
            <source>Nov</source>
            <comment>month button</comment>
            <translation>nov.</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>month button</comment>
            <translation>déc.</translation>
        </message>
        <message>
            <source>Sun</source>
            <comment>weekday header</comment>
            <translation>dim.</translation>
        </message>
        <message>
            <source>Mon</source>
            <comment>weekday header</comment>
            <translation>lun.</translation>
        </message>
        <message>
            <source>Tue</source>
            <comment>weekday header</comment>
            <translation>mar.</translation>
        </message>
        <message>
            <source>Wed</source>
            <comment>weekday header</comment>
            <translation>mer.</translation>
        </message>
        <message>
            <source>Thu</source>
            <comment>weekday header</comment>
            <translation>jeu.</translation>
        </message>
        <message>
            <source>Fri</source>
            <comment>weekday header</comment>
            <translation>ven.</translation>
        </message>
        <message>
            <source>Sat</source>
            <comment>weekday header</comment>
            <translation>sam.</translation>
        </message>
        <message>
            <source>day</source>
            <comment>repetition unit</comment>
            <translation>jour</translation>
        </message>
        <message>
            <source>week</source>
            <comment>repetition unit</comment>
            <translation>semaine</translation>
        </message>
        <message>
            <source>month</source>
            <comment>repetition unit</comment>
            <translation>mois</translation>
        </message>
        <message>
            <source>year</source>
            <comment>repetition unit</comment>
            <translation>an</translation>
        </message>
        <message>
            <source>%1, %2 %3 %4</source>
            <comment>weekday, day, month, year</comment>
            <translation>%1 %2 %3 %4</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>Selected date</source>
            <translation>Date sélectionnée</translation>
        </message>
        <message>
            <source>Event indicator</source>
            <translation>Indicateur de note</translation>
        </message>
        <message>
            <source>no note</source>
            <translation>aucune note</translation>
        </message>
        <message>
            <source>note</source>
            <translation>note</translation>
        </message>
        <message>
            <source>repeated note</source>
            <translation>note répétée</translation>
        </message>
        <message>
            <source>other month</source>
            <translation>autre mois</translation>
        </message>
        <message>
            <source>Next %1</source>
            <translation>%1, augmenter</translation>
        </message>
        <message>
            <source>Previous %1</source>
            <translation>%1, diminuer</translation>
        </message>
        <message>
            <source>Repeat count</source>
            <translation>Intervalle de répétition</translation>
        </message>
        <message>
            <source>Repeat unit</source>
            <translation>Unité de répétition</translation>
        </message>
        <message>
            <source>Open the data file</source>
            <translation>Ouvrir le fichier de données</translation>
        </message>
    </context>
</TS>
