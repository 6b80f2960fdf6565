<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Unknown option '%1'.</source>
            <translation>Option inconnue « %1 ».</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <translation>Options inconnues : %1.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <translation>Valeur manquante après « %1 ».</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <translation>Valeur inattendue après « %1 ».</translation>
        </message>
    </context>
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
        <message>
            <source>&amp;Remind me of today's notes at login</source>
            <translation>Me &amp;rappeler les notes du jour à l’ouverture de session</translation>
        </message>
    </context>
    <context>
        <name>morvisto::cli</name>
        <message>
            <source>%1 changed here during the sync: the next run takes it up</source>
            <translation>%1 modifiée ici pendant la synchronisation : l&apos;exécution suivante s&apos;en charge</translation>
        </message>
        <message>
            <source>%1 changed on both sides, and both texts are longer than a note holds: each side keeps its own</source>
            <translation>%1 modifiée des deux côtés, et les deux textes ensemble dépassent ce qu&apos;une note contient : chaque côté garde le sien</translation>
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
            <translation>synchroniser les notes dans les deux sens avec un
agenda CalDAV : URL est l&apos;agenda ou le serveur
(son agenda est alors trouvé, ou un agenda nommé
&quot;Morvisto&quot; est créé). L&apos;URL et l&apos;utilisateur sont
gardés pour les exécutions suivantes. Le mot de
passe est la première ligne de FILE, sinon
l&apos;entrée du serveur dans ~/.netrc ; vous seul
devez pouvoir les lire. Les événements qu&apos;une note
ne peut contenir restent intacts sur le serveur et
sont listés par --agenda. Une exécution qui
supprimerait plus de la moitié d&apos;un côté s&apos;arrête
; --caldav-confirm-deletes l&apos;autorise.</translation>
        </message>
        <message>
            <source>--%1 belongs to --caldav-sync</source>
            <translation>--%1 va avec --caldav-sync</translation>
        </message>
        <message>
            <source>--caldav-sync also: 2 no calendar chosen among several, 3 the server refused the
user or password, 4 the server could not be reached or failed part-way (what was
done is kept; the next run completes it), 5 stopped before deleting more than
half of one side.</source>
            <translation>--caldav-sync aussi : 2 aucun agenda choisi parmi plusieurs, 3 le serveur
a refusé l&apos;utilisateur ou le mot de passe, 4 le serveur est injoignable ou a
échoué en cours de route (ce qui est fait est gardé ; l&apos;exécution suivante
termine), 5 arrêt avant de supprimer plus de la moitié d&apos;un côté.</translation>
        </message>
        <message>
            <source>%1 sent</source>
            <translation>%1 envoyée</translation>
        </message>
        <message>
            <source>%1 received</source>
            <translation>%1 reçue</translation>
        </message>
        <message>
            <source>%1 deleted on the server</source>
            <translation>%1 supprimée sur le serveur</translation>
        </message>
        <message>
            <source>%1 deleted here</source>
            <translation>%1 supprimée ici</translation>
        </message>
        <message>
            <source>%1 kept both texts</source>
            <translation>%1 les deux textes gardés</translation>
        </message>
        <message>
            <source>%1 not sent (the server answered %2); the next run tries again</source>
            <translation>%1 non envoyée (le serveur a répondu %2) ; l&apos;exécution suivante réessaiera</translation>
        </message>
        <message>
            <source>%1 an event a note cannot hold: kept on the server, read-only</source>
            <translation>%1 un événement qu&apos;une note ne peut contenir : gardé sur le serveur, en lecture seule</translation>
        </message>
        <message>
            <source>a sync is already running (%1 is locked)</source>
            <translation>une synchronisation est déjà en cours (%1 est verrouillé)</translation>
        </message>
        <message>
            <source>cannot read the sync state %1: %2</source>
            <translation>impossible de lire l&apos;état de synchronisation %1 : %2</translation>
        </message>
        <message>
            <source>cannot write the sync state %1: %2</source>
            <translation>impossible d&apos;écrire l&apos;état de synchronisation %1 : %2</translation>
        </message>
        <message>
            <source>no calendar to sync with: give one with --caldav-url</source>
            <translation>aucun agenda avec lequel synchroniser : indiquez-en un avec --caldav-url</translation>
        </message>
        <message>
            <source>&apos;%1&apos; is not an http or https address (without a user or password in it)</source>
            <translation>&apos;%1&apos; n&apos;est pas une adresse http ou https (sans utilisateur ni mot de passe dedans)</translation>
        </message>
        <message>
            <source>plain http is refused for %1: the password would travel readable; use https (plain http only to this computer)</source>
            <translation>http simple est refusé pour %1 : le mot de passe voyagerait en clair ; utilisez https (http simple seulement vers cet ordinateur)</translation>
        </message>
        <message>
            <source>%1 is refused: others may read it (or it is not yours); make it readable by you only (chmod 600)</source>
            <translation>%1 est refusé : d&apos;autres peuvent le lire (ou il n&apos;est pas à vous) ; rendez-le lisible par vous seul (chmod 600)</translation>
        </message>
        <message>
            <source>the server %1 refused the user or the password</source>
            <translation>le serveur %1 a refusé l&apos;utilisateur ou le mot de passe</translation>
        </message>
        <message>
            <source>the server %1 asks for a user and password: give them with --caldav-user and --caldav-password-file, or in ~/.netrc</source>
            <translation>le serveur %1 demande un utilisateur et un mot de passe : indiquez-les avec --caldav-user et --caldav-password-file, ou dans ~/.netrc</translation>
        </message>
        <message>
            <source>the server %1 cannot be reached: %2</source>
            <translation>le serveur %1 est injoignable : %2</translation>
        </message>
        <message>
            <source>the server %1 did not answer within 60 seconds</source>
            <translation>le serveur %1 n&apos;a pas répondu en 60 secondes</translation>
        </message>
        <message>
            <source>the server %1 sent an answer larger than a sync takes</source>
            <translation>le serveur %1 a envoyé une réponse plus grande qu&apos;une synchronisation n&apos;en accepte</translation>
        </message>
        <message>
            <source>the secure connection to %1 failed its check: %2</source>
            <translation>la connexion sécurisée vers %1 a échoué à la vérification : %2</translation>
        </message>
        <message>
            <source>the server %1 sends the sync elsewhere (%2); that is not followed: give that address with --caldav-url if you trust it</source>
            <translation>le serveur %1 renvoie la synchronisation ailleurs (%2) ; ce renvoi n&apos;est pas suivi : indiquez cette adresse avec --caldav-url si vous lui faites confiance</translation>
        </message>
        <message>
            <source>the server %1 answered %2 to a %3</source>
            <translation>le serveur %1 a répondu %2 à un %3</translation>
        </message>
        <message>
            <source>the server %1 sent an answer that cannot be read: %2</source>
            <translation>le serveur %1 a envoyé une réponse illisible : %2</translation>
        </message>
        <message>
            <source>no calendar found on %1: %2</source>
            <translation>aucun agenda trouvé sur %1 : %2</translation>
        </message>
        <message>
            <source>the server holds several calendars: choose one with --caldav-url</source>
            <translation>le serveur a plusieurs agendas : choisissez-en un avec --caldav-url</translation>
        </message>
        <message>
            <source>stopped before deleting %1 of the %2 notes here (they were deleted on the server); nothing was changed. If that is meant, run again with --caldav-confirm-deletes</source>
            <translation>arrêt avant de supprimer %1 des %2 notes ici (elles ont été supprimées sur le serveur) ; rien n&apos;a été changé. Si c&apos;est voulu, relancez avec --caldav-confirm-deletes</translation>
        </message>
        <message>
            <source>stopped before deleting %1 of the %2 events on the server (their notes were deleted here); nothing was changed. If that is meant, run again with --caldav-confirm-deletes</source>
            <translation>arrêt avant de supprimer %1 des %2 événements sur le serveur (leurs notes ont été supprimées ici) ; rien n&apos;a été changé. Si c&apos;est voulu, relancez avec --caldav-confirm-deletes</translation>
        </message>
        <message>
            <source>the sync was stopped</source>
            <translation>la synchronisation a été arrêtée</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 sur %2</translation>
        </message>
        <message>
            <source>Sent %1, received %2, deleted on the server %3, deleted here %4, kept both texts %5, in step %6; %7 events on the server are read-only</source>
            <translation>Envoyées %1, reçues %2, supprimées sur le serveur %3, supprimées ici %4, deux textes gardés %5, à jour %6 ; %7 événements du serveur sont en lecture seule</translation>
        </message>
        <message>
            <source>, %1 not sent</source>
            <translation>, %1 non envoyées</translation>
        </message>
        <message>
            <source>, %1 notes left out (a bad Date or Type)</source>
            <translation>, %1 notes laissées de côté (un Date ou un Type illisible)</translation>
        </message>
        <message>
            <source>, %1 answers outside the calendar ignored</source>
            <translation>, %1 réponses hors de l&apos;agenda ignorées</translation>
        </message>
        <message>
            <source>%1 [on the calendar server]</source>
            <translation>%1 [sur le serveur d&apos;agenda]</translation>
        </message>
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
        <message>
            <source>%1 (see morvisto --help)</source>
            <translation>%1 (voir morvisto --help)</translation>
        </message>
        <message>
            <source>--days wants a number of days from 1 to %1, not '%2'</source>
            <translation>--days attend un nombre de jours de 1 à %1, et non « %2 »</translation>
        </message>
        <message>
            <source>print the notes due on N days (1 to 3660, default 1)
from DATE (default today), one line per note: the date,
two blanks and the note; a repeating note shows its own
date in brackets. DATE is written as the data file
writes dates, or as yyyy-MM-dd.</source>
            <translation>affiche les notes prévues sur N jours (de 1
à 3660, 1 par défaut) à partir de DATE
(aujourd’hui par défaut), une ligne par note : la
date, deux espaces et la note ; une note répétée
montre sa propre date entre crochets. DATE s’écrit
comme le fichier de données écrit les dates, ou
sous la forme yyyy-MM-dd.</translation>
        </message>
        <message>
            <source>write every note as an all-day iCalendar event to FILE
(- for standard output); repetitions become RRULEs.</source>
            <translation>écrit chaque note dans FILE comme un événement
iCalendar d’une journée entière (- pour la sortie
standard) ; les répétitions deviennent des RRULE.</translation>
        </message>
        <message>
            <source>add the events of an iCalendar file of at most 64 MiB
(- for standard input) as notes in one save;
a day that already has a note keeps it (the event is
skipped and listed); repetitions other than every N days
or weeks are taken once, on their first date.</source>
            <translation>ajoute les événements d’un fichier iCalendar d’au
plus 64 Mio (- pour l’entrée standard) comme
notes, en un seul enregistrement ; un jour qui a
déjà une note la garde (l’événement est ignoré et
signalé) ; les répétitions autres que tous
les N jours ou semaines sont reprises une seule
fois, à leur première date.</translation>
        </message>
        <message>
            <source>use FILE as the data file (for the window too); the
environment variable MORVISTO_DATA_FILE does the same</source>
            <translation>utilise FILE comme fichier de données (pour la
fenêtre aussi) ; la variable d’environnement
MORVISTO_DATA_FILE a le même effet</translation>
        </message>
        <message>
            <source>show this text</source>
            <translation>affiche ce texte</translation>
        </message>
        <message>
            <source>print the version</source>
            <translation>affiche la version</translation>
        </message>
        <message>
            <source>and Qt's other options are passed to the window</source>
            <translation>et les autres options de Qt vont à la fenêtre</translation>
        </message>
        <message>
            <source>--days belongs to --agenda</source>
            <translation>--days va avec --agenda</translation>
        </message>
        <message>
            <source>unexpected argument '%1'</source>
            <translation>argument inattendu « %1 »</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossible de lire %1 : %2</translation>
        </message>
        <message>
            <source>'%1' is not a date (write it as %2)</source>
            <translation>« %1 » n’est pas une date (écrivez-la sous la forme %2)</translation>
        </message>
        <message>
            <source>'%1' is not a date (write it as %2 or yyyy-MM-dd)</source>
            <translation>« %1 » n’est pas une date (écrivez-la sous la forme %2 ou yyyy-MM-dd)</translation>
        </message>
        <message>
            <source>%1 record cannot be read (a bad Date or count) and is left out</source>
            <translation>%1 entrée illisible (Date ou nombre incorrect) est laissée de côté</translation>
        </message>
        <message>
            <source>%1 records cannot be read (a bad Date or count) and are left out</source>
            <translation>%1 entrées illisibles (Date ou nombre incorrect) sont laissées de côté</translation>
        </message>
        <message>
            <source>%1 record cannot be read (a bad Date or count) and was left out</source>
            <translation>%1 entrée illisible (Date ou nombre incorrect) a été laissée de côté</translation>
        </message>
        <message>
            <source>%1 records cannot be read (a bad Date or count) and were left out</source>
            <translation>%1 entrées illisibles (Date ou nombre incorrect) ont été laissées de côté</translation>
        </message>
        <message>
            <source>it is a folder, not an iCalendar file</source>
            <translation>c’est un dossier, pas un fichier iCalendar</translation>
        </message>
        <message>
            <source>it holds more than 64 MiB, more than an import takes; split it into smaller files</source>
            <translation>il dépasse 64 Mio, plus qu’une importation n’en accepte ; divisez-le en fichiers plus petits</translation>
        </message>
        <message>
            <source>waiting for a program to write to the named pipe %1</source>
            <translation>en attente d’un programme qui écrive dans le tube nommé %1</translation>
        </message>
        <message>
            <source>%1 is not an iCalendar file</source>
            <translation>%1 n’est pas un fichier iCalendar</translation>
        </message>
        <message>
            <source>%1 events read</source>
            <translation>%1 événements lus</translation>
        </message>
        <message>
            <source>%1 cannot be read as an iCalendar file</source>
            <translation>%1 ne peut pas être lu comme fichier iCalendar</translation>
        </message>
        <message>
            <source>Skipped (the day has a note): %1</source>
            <translation>Ignoré (le jour a déjà une note) : %1</translation>
        </message>
        <message>
            <source>Cut to the %1 bytes a note holds: %2</source>
            <translation>Tronqué aux %1 octets que peut contenir une note : %2</translation>
        </message>
        <message>
            <source>Added once (its repetition cannot be kept): %1</source>
            <translation>Ajouté une seule fois (sa répétition ne peut pas être conservée) : %1</translation>
        </message>
        <message>
            <source>Left out: %1</source>
            <translation>Laissé de côté : %1</translation>
        </message>
        <message>
            <source>Added %1, skipped %2 (the day has a note), %3 not repeating (their repetition cannot be kept)</source>
            <translation>Ajoutés : %1, ignorés : %2 (le jour a déjà une note), sans répétition : %3 (leur répétition ne peut pas être conservée)</translation>
        </message>
        <message>
            <source>, %1 cut short</source>
            <translation>, tronqués : %1</translation>
        </message>
        <message>
            <source>, %1 left out</source>
            <translation>, laissés de côté : %1</translation>
        </message>
        <message>
            <source>Usage: morvisto [options]</source>
            <translation>Utilisation : morvisto [options]</translation>
        </message>
        <message>
            <source>Morvisto, a month planner with one-line notes on days. Without a command it opens
the month window.</source>
            <translation>Morvisto, un agenda mensuel avec des notes d’une ligne sur les jours. Sans
commande, il ouvre la fenêtre du mois.</translation>
        </message>
        <message>
            <source>Commands (they need no display):</source>
            <translation>Commandes (elles n’ont pas besoin d’écran) :</translation>
        </message>
        <message>
            <source>Before the first save of each day the data file is kept as
backups/MORVISTO.INI.&lt;yyyy-MM-dd&gt; in its folder (the newest 14; a backup dated after
today, left by a wrong clock, is kept and not counted). To restore one, close the
program and copy the backup over MORVISTO.INI.</source>
            <translation>Avant le premier enregistrement de chaque jour, le fichier de données est copié
dans backups/MORVISTO.INI.&lt;yyyy-MM-dd&gt; de son dossier (les 14 copies les plus
récentes sont gardées ; une copie datée d’après aujourd’hui, laissée par une
horloge fausse, est gardée et n’est pas comptée). Pour en restaurer une, fermez
le programme et copiez-la sur MORVISTO.INI.</translation>
        </message>
        <message>
            <source>Exit status: 0 done, 1 a file (standard output included) cannot be read or written,
2 a bad argument.</source>
            <translation>Code de sortie : 0 terminé, 1 un fichier (sortie standard comprise) ne peut pas
être lu ou écrit, 2 un argument incorrect.</translation>
        </message>
        <message>
            <source>bad arguments</source>
            <translation>arguments incorrects</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>impossible d’écrire sur la sortie standard : %1</translation>
        </message>
        <message>
            <source>cannot write to standard output</source>
            <translation>impossible d’écrire sur la sortie standard</translation>
        </message>
        <message>
            <source>an event without a summary: nothing to note</source>
            <translation>un événement sans titre : rien à noter</translation>
        </message>
        <message>
            <source>%1: no start date that can be read</source>
            <translation>%1 : aucune date de début lisible</translation>
        </message>
        <message>
            <source>%1: repetition too long</source>
            <translation>%1 : répétition trop longue</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>impossible d’écrire %1 : %2</translation>
        </message>
        <message>
            <source>%1 holds no calendar: neither a VCALENDAR nor a VEVENT stands at its top level</source>
            <translation>%1 ne contient aucun calendrier : ni VCALENDAR ni VEVENT à son niveau supérieur</translation>
        </message>
        <message>
            <source>%1: its time zone changes more often than once a day</source>
            <translation>%1 : son fuseau horaire change plus d’une fois par jour</translation>
        </message>
        <message>
            <source>%1: its time zone has more changes than can be read</source>
            <translation>%1 : son fuseau horaire a plus de changements qu’il n’est possible d’en lire</translation>
        </message>
        <message>
            <source>an event inside a %1 component: not read</source>
            <translation>un événement dans un composant %1 : non lu</translation>
        </message>
        <message>
            <source>--print-pdf wants a month written as yyyy-MM, not '%1'</source>
            <translation>--print-pdf attend un mois écrit yyyy-MM, pas « %1 »</translation>
        </message>
        <message>
            <source>show today's notes (those --agenda lists) as one desktop
notification; nothing when there is none. Clicking it
opens the window where the desktop allows. It ends when
the notification is clicked or closed, at the latest after
15 minutes; then the notification is taken back and a
click no longer opens the window.</source>
            <translation>affiche les notes du jour (celles que liste
--agenda) dans une notification du bureau ; rien
s’il n’y en a pas. Un clic ouvre la fenêtre là où
le bureau le permet. Se termine quand la
notification est cliquée ou fermée, au plus tard
après 15 minutes ; elle est alors retirée et un
clic n’ouvre plus la fenêtre.</translation>
        </message>
        <message>
            <source>write that month as one PDF page to FILE: the grid of
its days with each day's notes, repeating ones included.</source>
            <translation>écrit ce mois sur une page PDF dans FILE : la
grille de ses jours avec les notes de chaque jour,
y compris celles qui se répètent.</translation>
        </message>
        <message>
            <source>only one of --agenda, --export-ics, --import-ics, --notify, --print-pdf and --caldav-sync at a time</source>
            <translation>une seule option parmi --agenda, --export-ics, --import-ics, --notify, --print-pdf et --caldav-sync à la fois</translation>
        </message>
        <message>
            <source>--print-pdf wants a month and a file: --print-pdf yyyy-MM FILE</source>
            <translation>--print-pdf attend un mois et un fichier : --print-pdf yyyy-MM FILE</translation>
        </message>
        <message>
            <source>%1 is the data file: write to another file</source>
            <translation>%1 est le fichier de données : écrivez dans un autre fichier</translation>
        </message>
        <message>
            <source>there are no notes yet (no data file %1)</source>
            <translation>il n’y a pas encore de notes (pas de fichier de données %1)</translation>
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
            <translation>affiche chaque note qui contient TEXT (sans tenir
compte de la casse ni des accents) comme --agenda,
à sa propre date, une note répétée une seule fois
avec sa répétition entre crochets ; code de retour
1 quand aucune note ne le contient.</translation>
        </message>
        <message>
            <source>open the window and offer the events of FILE for import
(nothing is added before Import is pressed).</source>
            <translation>ouvre la fenêtre et propose d’importer les
événements de FILE (rien n’est ajouté avant
d’appuyer sur Importer).</translation>
        </message>
        <message>
            <source>--search goes without another command</source>
            <translation>--search s’emploie sans autre commande</translation>
        </message>
        <message>
            <source>--search wants a text to look for</source>
            <translation>--search attend un texte à chercher</translation>
        </message>
        <message>
            <source>every day</source>
            <translation>tous les jours</translation>
        </message>
        <message>
            <source>every %1 days</source>
            <translation>tous les %1 jours</translation>
        </message>
        <message>
            <source>every week</source>
            <translation>toutes les semaines</translation>
        </message>
        <message>
            <source>every %1 weeks</source>
            <translation>toutes les %1 semaines</translation>
        </message>
        <message>
            <source>every month (30 days)</source>
            <translation>tous les mois (30 jours)</translation>
        </message>
        <message>
            <source>every %1 months (of 30 days)</source>
            <translation>tous les %1 mois (de 30 jours)</translation>
        </message>
        <message>
            <source>every year (365 days)</source>
            <translation>tous les ans (365 jours)</translation>
        </message>
        <message>
            <source>every %1 years (of 365 days)</source>
            <translation>tous les %1 ans (de 365 jours)</translation>
        </message>
        <message>
            <source>no note holds '%1'</source>
            <translation>aucune note ne contient '%1'</translation>
        </message>
    </context>
    <context>
        <name>morvisto::store</name>
        <message>
            <source>Invalid argument to date encode</source>
            <translation>Date non valide</translation>
        </message>
        <message>
            <source>'%1' is not a valid date</source>
            <translation>« %1 » n’est pas une date valide</translation>
        </message>
        <message>
            <source>'%1' is not a valid integer value</source>
            <translation>« %1 » n’est pas un nombre entier valide</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>Impossible d’écrire dans %1</translation>
        </message>
        <message>
            <source>Unable to write to %1: %2</source>
            <translation>Impossible d’écrire dans %1 : %2</translation>
        </message>
        <message>
            <source>The data file is in use by another program: %1</source>
            <translation>Le fichier de données est utilisé par un autre programme : %1</translation>
        </message>
        <message>
            <source>Unable to add an event: the record count (Quantity=%1) in %2 does not match the records in it; correct it by hand</source>
            <translation>Impossible d’ajouter une note : le nombre d’entrées (Quantity=%1) dans %2 ne correspond pas aux entrées qu’il contient ; corrigez-le à la main</translation>
        </message>
        <message>
            <source>The data file %1 now belongs to your group: its former group could not be kept</source>
            <translation>Le fichier de données %1 appartient maintenant à votre groupe : son ancien groupe n’a pas pu être conservé</translation>
        </message>
        <message>
            <source>it kept changing while it was saved</source>
            <translation>il n’a cessé de changer pendant l’enregistrement</translation>
        </message>
        <message>
            <source>it would grow past %1 MiB</source>
            <translation>il dépasserait %1 Mio</translation>
        </message>
        <message>
            <source>it is larger than %1 MiB, the most this program reads</source>
            <translation>il dépasse %1 Mio, le maximum que lit ce programme</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>ce n’est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>it cannot be read</source>
            <translation>il ne peut pas être lu</translation>
        </message>
        <message>
            <source>it has other hard links, which a save would separate from it</source>
            <translation>il a d’autres liens physiques, dont un enregistrement le séparerait</translation>
        </message>
        <message>
            <source>another program saved it at the same moment; its version is kept as %1</source>
            <translation>un autre programme l’a enregistré au même moment ; sa version est gardée sous %1</translation>
        </message>
        <message>
            <source>another program saved it twice at the same moment; its earlier version is kept as %1</source>
            <translation>un autre programme l’a enregistré deux fois au même moment ; sa version précédente est gardée sous %1</translation>
        </message>
        <message>
            <source>the folder could not be synced to disk (%1): the change may be lost at a crash</source>
            <translation>le dossier n’a pas pu être synchronisé sur le disque (%1) : la modification peut être perdue en cas de panne</translation>
        </message>
        <message>
            <source>its lock file %1 cannot be opened</source>
            <translation>son fichier de verrou %1 ne peut pas être ouvert</translation>
        </message>
        <message>
            <source>its lock file %1 cannot be locked</source>
            <translation>son fichier de verrou %1 ne peut pas être verrouillé</translation>
        </message>
        <message>
            <source>its lock file %1 is a symbolic link, which is not followed; remove it</source>
            <translation>son fichier de verrou %1 est un lien symbolique, qui n’est pas suivi ; supprimez-le</translation>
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
        <message>
            <source>.</source>
            <comment>full stop added to an error message</comment>
            <translation>.</translation>
        </message>
        <message>
            <source>Unable to remove %1</source>
            <translation>Impossible de supprimer %1</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>Impossible d’écrire dans %1</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::BackgroundSync</name>
        <message>
            <source>Syncing…</source>
            <translation>Synchronisation…</translation>
        </message>
        <message>
            <source>Synced %1</source>
            <translation>Synchronisé %1</translation>
        </message>
        <message>
            <source>Synced %1, %2 not sent</source>
            <translation>Synchronisé %1, %2 non envoyés</translation>
        </message>
        <message>
            <source>%1: both texts kept</source>
            <translation>%1 : les deux textes gardés</translation>
        </message>
        <message>
            <source>Another copy of the program is syncing this data file.</source>
            <translation>Une autre copie du programme synchronise ce fichier de données.</translation>
        </message>
        <message>
            <source>A sync is already running</source>
            <translation>Une synchronisation est déjà en cours</translation>
        </message>
        <message>
            <source>The server %1 refused the user or the password.</source>
            <translation>Le serveur %1 a refusé l'utilisateur ou le mot de passe.</translation>
        </message>
        <message>
            <source>Password refused</source>
            <translation>Mot de passe refusé</translation>
        </message>
        <message>
            <source>The server %1 asks for a password and none was found; give it in Calendar account.</source>
            <translation>Le serveur %1 demande un mot de passe et aucun n'a été trouvé ; indiquez-le dans Compte de calendrier.</translation>
        </message>
        <message>
            <source>No password</source>
            <translation>Pas de mot de passe</translation>
        </message>
        <message>
            <source>The server %1 cannot be reached: %2</source>
            <translation>Le serveur %1 est injoignable : %2</translation>
        </message>
        <message>
            <source>Server not reachable</source>
            <translation>Serveur injoignable</translation>
        </message>
        <message>
            <source>The secure connection to %1 failed its check: %2</source>
            <translation>La connexion sécurisée à %1 a échoué à la vérification : %2</translation>
        </message>
        <message>
            <source>Certificate not trusted</source>
            <translation>Certificat non fiable</translation>
        </message>
        <message>
            <source>Stopped before deleting %1 of %2 items; nothing was changed. If that is meant, run morvisto --caldav-sync --caldav-confirm-deletes.</source>
            <translation>Arrêté avant de supprimer %1 des %2 éléments ; rien n'a été modifié. Si c'est voulu, lancez morvisto --caldav-sync --caldav-confirm-deletes.</translation>
        </message>
        <message>
            <source>Stopped: many deletions</source>
            <translation>Arrêté : trop de suppressions</translation>
        </message>
        <message>
            <source>Sync stopped</source>
            <translation>Synchronisation arrêtée</translation>
        </message>
        <message>
            <source>Sync: a file cannot be used</source>
            <translation>Synchronisation : un fichier est inutilisable</translation>
        </message>
        <message>
            <source>The sync with %1 failed; the next one tries again.</source>
            <translation>La synchronisation avec %1 a échoué ; la prochaine réessaiera.</translation>
        </message>
        <message>
            <source>Sync failed</source>
            <translation>Échec de la synchronisation</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::SyncAccountDialog</name>
        <message>
            <source>This is not a server address. Write it as https://server.example/ (a user or password does not belong in it).</source>
            <translation>Ce n'est pas une adresse de serveur. Écrivez-la sous la forme https://server.example/ (sans utilisateur ni mot de passe).</translation>
        </message>
        <message>
            <source>The address starts with http://, so the password would travel readable. Use https:// (plain http only to this computer).</source>
            <translation>L'adresse commence par http://, le mot de passe circulerait en clair. Utilisez https:// (http simple seulement vers cet ordinateur).</translation>
        </message>
        <message>
            <source>The server refused the user or the password. Check both and try again.</source>
            <translation>Le serveur a refusé l'utilisateur ou le mot de passe. Vérifiez-les et réessayez.</translation>
        </message>
        <message>
            <source>The server asks for a user and a password.</source>
            <translation>Le serveur demande un utilisateur et un mot de passe.</translation>
        </message>
        <message>
            <source>The server cannot be reached. Check the address and the network connection.</source>
            <translation>Le serveur est injoignable. Vérifiez l'adresse et la connexion réseau.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Le serveur n'a pas répondu à temps.</translation>
        </message>
        <message>
            <source>The server's certificate could not be verified, so the connection is not safe. Nothing was sent.</source>
            <translation>Le certificat du serveur n'a pas pu être vérifié : la connexion n'est pas sûre. Rien n'a été envoyé.</translation>
        </message>
        <message>
            <source>No calendar service was found at this address.</source>
            <translation>Aucun service de calendrier n'a été trouvé à cette adresse.</translation>
        </message>
        <message>
            <source>Stopped.</source>
            <translation>Arrêté.</translation>
        </message>
        <message>
            <source>Calendar account</source>
            <translation>Compte de calendrier</translation>
        </message>
        <message>
            <source>Server &amp;address:</source>
            <translation>&amp;Adresse du serveur :</translation>
        </message>
        <message>
            <source>&amp;User:</source>
            <translation>&amp;Utilisateur :</translation>
        </message>
        <message>
            <source>&amp;Password:</source>
            <translation>&amp;Mot de passe :</translation>
        </message>
        <message>
            <source>Keep the password in the &amp;keyring</source>
            <translation>Garder le mot de passe dans le &amp;trousseau</translation>
        </message>
        <message>
            <source>Read the password from a &amp;file:</source>
            <translation>Lire le mot de passe dans un &amp;fichier :</translation>
        </message>
        <message>
            <source>Password file</source>
            <translation>Fichier du mot de passe</translation>
        </message>
        <message>
            <source>C&amp;alendar:</source>
            <translation>C&amp;alendrier :</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>Calendrier</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Looking at the server</source>
            <translation>Interrogation du serveur</translation>
        </message>
        <message>
            <source>C&amp;onnect</source>
            <translation>C&amp;onnecter</translation>
        </message>
        <message>
            <source>&amp;Disconnect</source>
            <translation>&amp;Déconnecter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Connected to %1.</source>
            <translation>Connecté à %1.</translation>
        </message>
        <message>
            <source>This desktop has no keyring (Secret Service) to keep the password in. Put the password on the first line of a file that only you may read (chmod 600) and name that file here; a ~/.netrc entry of the server works too.</source>
            <translation>Ce bureau n'a pas de trousseau (Secret Service) pour garder le mot de passe. Mettez le mot de passe sur la première ligne d'un fichier que vous seul pouvez lire (chmod 600) et indiquez ce fichier ici ; une entrée du serveur dans ~/.netrc convient aussi.</translation>
        </message>
        <message>
            <source>The server holds several calendars: choose one.</source>
            <translation>Le serveur a plusieurs calendriers : choisissez-en un.</translation>
        </message>
        <message>
            <source>Others may read the password file: make it readable by you only (chmod 600).</source>
            <translation>D'autres peuvent lire le fichier du mot de passe : rendez-le lisible par vous seul (chmod 600).</translation>
        </message>
        <message>
            <source>The password file cannot be read: %1</source>
            <translation>Le fichier du mot de passe est illisible : %1</translation>
        </message>
        <message>
            <source>Looking at the server…</source>
            <translation>Interrogation du serveur…</translation>
        </message>
        <message>
            <source>A new calendar &quot;Morvisto&quot;</source>
            <translation>Un nouveau calendrier « Morvisto »</translation>
        </message>
        <message>
            <source>The server holds several calendars: choose one, then Connect.</source>
            <translation>Le serveur a plusieurs calendriers : choisissez-en un, puis Connecter.</translation>
        </message>
        <message>
            <source>The account cannot be kept: %1</source>
            <translation>Le compte ne peut pas être gardé : %1</translation>
        </message>
        <message>
            <source>The keyring did not keep the password: %1</source>
            <translation>Le trousseau n'a pas gardé le mot de passe : %1</translation>
        </message>
        <message>
            <source>Disconnect from the calendar? The notes stay here; the password and what was synced are forgotten.</source>
            <translation>Se déconnecter du calendrier ? Les notes restent ici ; le mot de passe et l'état de la synchronisation sont oubliés.</translation>
        </message>
        <message>
            <source>The account cannot be forgotten: %1</source>
            <translation>Le compte ne peut pas être oublié : %1</translation>
        </message>
        <message>
            <source>The server sends to another server (%1); the password is not given there. Write that address if you trust it.</source>
            <translation>Le serveur renvoie vers un autre serveur (%1) ; le mot de passe n'y est pas donné. Écrivez cette adresse si vous lui faites confiance.</translation>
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
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimer...</translation>
        </message>
        <message>
            <source>The printer cannot be used.</source>
            <translation>L’imprimante ne peut pas être utilisée.</translation>
        </message>
        <message>
            <source>Unable to write to %1</source>
            <translation>Impossible d’écrire dans %1</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rétablir</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>Rec&amp;hercher...</translation>
        </message>
        <message>
            <source>The note of %1 was changed outside this window since (by another copy of the program or in the data file itself). It is left as it is: this change cannot be undone.</source>
            <translation>La note du %1 a été modifiée hors de cette fenêtre depuis (par une autre copie du programme ou dans le fichier de données lui-même). Elle reste telle quelle : cette modification ne peut pas être annulée.</translation>
        </message>
        <message>
            <source>The note of %1 was changed outside this window since (by another copy of the program or in the data file itself). It is left as it is: this change cannot be redone.</source>
            <translation>La note du %1 a été modifiée hors de cette fenêtre depuis (par une autre copie du programme ou dans le fichier de données lui-même). Elle reste telle quelle : cette modification ne peut pas être rétablie.</translation>
        </message>
        <message>
            <source>&amp;Sync now</source>
            <translation>&amp;Synchroniser maintenant</translation>
        </message>
        <message>
            <source>&amp;Calendar account...</source>
            <translation>&amp;Compte de calendrier...</translation>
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
        <name>morvisto::ui::TFormOptions</name>
        <message>
            <source>S&amp;ync:</source>
            <translation>S&amp;ynchro :</translation>
        </message>
        <message>
            <source>never by itself</source>
            <translation>jamais d'elle-même</translation>
        </message>
        <message>
            <source>every %1 minutes</source>
            <translation>toutes les %1 minutes</translation>
        </message>
        <message>
            <source>Sync with the calendar</source>
            <translation>Synchroniser avec le calendrier</translation>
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
        <message>
            <source>%1; calendar events: %2</source>
            <translation>%1 ; événements du calendrier : %2</translation>
        </message>
        <message>
            <source>; </source>
            <translation> ; </translation>
        </message>
        <message>
            <source>Calendar events (read-only)</source>
            <translation>Événements du calendrier (lecture seule)</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::FindBox</name>
        <message>
            <source>Find</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>&amp;Notes that hold:</source>
            <translation>&amp;Notes contenant :</translation>
        </message>
        <message>
            <source>Notes that hold</source>
            <translation>Notes contenant</translation>
        </message>
        <message>
            <source>Days found</source>
            <translation>Jours trouvés</translation>
        </message>
        <message>
            <source>No note holds this text.</source>
            <translation>Aucune note ne contient ce texte.</translation>
        </message>
        <message>
            <source>Days found: %1</source>
            <translation>Jours trouvés : %1</translation>
        </message>
        <message>
            <source>Days found: %1; the first %2 are listed.</source>
            <translation>Jours trouvés : %1 ; les %2 premiers sont listés.</translation>
        </message>
    </context>
    <context>
        <name>morvisto::ui::ImportPreview</name>
        <message>
            <source>Import %1</source>
            <translation>Importer %1</translation>
        </message>
        <message>
            <source>Notes to be added: %1</source>
            <translation>Notes à ajouter : %1</translation>
        </message>
        <message>
            <source>Skipped, as their day has a note already: %1</source>
            <translation>Ignorés, car leur jour a déjà une note : %1</translation>
        </message>
        <message>
            <source>Added once, as their repetition cannot be kept: %1</source>
            <translation>Ajoutés une seule fois, car leur répétition ne peut pas être conservée : %1</translation>
        </message>
        <message>
            <source>Cut to what a note holds: %1</source>
            <translation>Tronqués à ce que peut contenir une note : %1</translation>
        </message>
        <message>
            <source>Left out, as they cannot be made notes: %1</source>
            <translation>Laissés de côté, car ils ne peuvent pas devenir des notes : %1</translation>
        </message>
        <message>
            <source>What the import would do</source>
            <translation>Ce que ferait l’importation</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>&amp;Importer</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>The data file changed since the preview was made:</source>
            <translation>Le fichier de données a changé depuis l’aperçu :</translation>
        </message>
    </context>
</TS>
