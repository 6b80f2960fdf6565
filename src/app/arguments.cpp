// SPDX-License-Identifier: MIT
#include "app/arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <stdexcept>

#include "app/translate.h"
#include "store/ini_value.h"
#include "store/startup.h"

namespace morvisto::app {
namespace {

// Turns the command line into a Request, composes the help text and picks the data file.
// ParseArguments prints nothing itself: help, version and errors come back as a Request whose
// action is Exit, with an exit code and the texts for the caller to write. The helpers throw Usage
// for a bad value, and ParseArguments catches it and answers exit code 2. It runs before any
// application object exists, while DataFilePath needs one unless the option or the environment
// already names the file.
constexpr int kMaxAgendaDays = 3660;

// Reads the value of --days or throws Usage, which ParseArguments turns into an error line with
// exit code 2.
int ParseDays(const std::string& text) {
  int days = 0;
  // The digits test refuses signs and blanks, so "+7" fails even if ParseInteger would take it.
  // The range is tested last, on the number read: "3660" passes, "0" and "3661" do not.
  if (!ParseInteger(text, &days) || text.find_first_not_of("0123456789") != std::string::npos ||
      days < 1 || days > kMaxAgendaDays) {
    throw Usage{Say(
        QT_TRANSLATE_NOOP("morvisto::cli", "--days wants a number of days from 1 to %1, not '%2'"),
        {std::to_string(kMaxAgendaDays), text})};
  }
  return days;
}

// The month of --print-pdf, yyyy-MM.
void ParseMonth(const std::string& text, Request& r) {
  // The length is tested first, so text[4] is not read past the end of a shorter text. The last
  // test keeps a dash out of the two month places.
  const bool shape = text.size() == 7 && text[4] == '-' &&
                     text.find_first_not_of("0123456789-") == std::string::npos &&
                     text.find('-', 5) == std::string::npos;
  // A wrong shape leaves year and month at 0, which the range test below refuses, so one message
  // serves for bad shapes and bad numbers. "2024-07" gives 2024 and 7; "2024-13" has the right
  // shape but fails on the month. stoi reads base 10, so "08" is 8 and not a bad octal number.
  r.year = shape ? std::stoi(text.substr(0, 4)) : 0;
  r.month = shape ? std::stoi(text.substr(5)) : 0;
  if (r.year < 1 || r.month < 1 || r.month > 12) {
    throw Usage{Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                      "--print-pdf wants a month written as yyyy-MM, not '%1'"),
                    {text})};
  }
}

// The options Qt's application object takes from the command line itself (the platform, the
// X11 session manager's -session, -display, -style, -geometry ...): accepted here, left in argv
// for it, and not listed in the help text beyond a line.
struct QtOption {
  // Written without dashes, as QCommandLineOption wants it.
  const char* name;
  // Decides whether the parser takes the next word as this option's value. Were it false for
  // "style", the word after -style would count as a positional argument and be taken for the file
  // to open.
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"geometry", true},      {"qwindowicon", true},
    {"icon", true},          {"qwindowtitle", true},
    {"title", true},         {"session", true},
    {"display", true},       {"name", true},
    {"visual", true},        {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"testability", false},
    {"sync", false},         {"nograb", false},
    {"dograb", false},
};

// Qt's parser words its errors in Qt's catalogue; the program's own catalogue words them as it
// words its other messages (InstallTranslations puts it before Qt's).
[[maybe_unused]] constexpr const char* kParserErrors[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// The options of the usage text, each with what it does. A description's lines (as the
// catalogue breaks them) begin at kDescriptionColumn; an option too long for the column has
// its description on the lines below; an option without a description goes on on the next
// line.
struct UsageLine {
  // Printed as it stands, not translated.
  const char* option;
  // The untranslated text, which UsageText hands to Say. It is null where the option's syntax runs
  // on, and then the next entry must carry the description.
  const char* description;
};
constexpr size_t kDescriptionColumn = 30;
// Printed in this order. Nothing ties the table to the parser: an option added in ParseArguments
// shows up in the help only when it gets an entry here too. The limit 3660 in the --agenda text is
// likewise a copy of kMaxAgendaDays, to be changed together with it.
constexpr UsageLine kUsageLines[] = {
    {"--agenda [DATE] [--days N]",
     QT_TRANSLATE_NOOP("morvisto::cli",
                       "print the notes due on N days (1 to 3660, default 1)\n"
                       "from DATE (default today), one line per note: the date,\n"
                       "two blanks and the note; a repeating note shows its own\n"
                       "date in brackets. DATE is written as the data file\n"
                       "writes dates, or as yyyy-MM-dd.")},
    {"--export-ics FILE",
     QT_TRANSLATE_NOOP("morvisto::cli",
                       "write every note as an all-day iCalendar event to FILE\n"
                       "(- for standard output); repetitions become RRULEs.")},
    {"--import-ics FILE",
     QT_TRANSLATE_NOOP("morvisto::cli",
                       "add the events of an iCalendar file of at most 64 MiB\n"
                       "(- for standard input) as notes in one save;\n"
                       "a day that already has a note keeps it (the event is\n"
                       "skipped and listed); repetitions other than every N days\n"
                       "or weeks are taken once, on their first date.")},
    {"--search TEXT",
     QT_TRANSLATE_NOOP("morvisto::cli",
                       "print each note that holds TEXT (letter case and accents\n"
                       "aside) as --agenda does, at its own date, a repeating note\n"
                       "once with its repetition in brackets; exit status 1 when\n"
                       "no note holds it.")},
    {"FILE.ics", QT_TRANSLATE_NOOP("morvisto::cli",
                                   "open the window and offer the events of FILE for import\n"
                                   "(nothing is added before Import is pressed).")},
    {"--notify", QT_TRANSLATE_NOOP("morvisto::cli",
                                   "show today's notes (those --agenda lists) as one desktop\n"
                                   "notification; nothing when there is none. Clicking it\n"
                                   "opens the window where the desktop allows. It ends when\n"
                                   "the notification is clicked or closed, at the latest after\n"
                                   "15 minutes; then the notification is taken back and a\n"
                                   "click no longer opens the window.")},
    {"--print-pdf yyyy-MM FILE",
     QT_TRANSLATE_NOOP("morvisto::cli",
                       "write that month as one PDF page to FILE: the grid of\n"
                       "its days with each day's notes, repeating ones included.")},
    {"--caldav-sync [--caldav-url URL] [--caldav-user NAME]", nullptr},
    {"    [--caldav-password-file FILE] [--caldav-confirm-deletes]",
     QT_TRANSLATE_NOOP("morvisto::cli",
                       "sync the notes both ways with a CalDAV calendar:\n"
                       "URL is the calendar or the server (then its\n"
                       "calendar is found, or one named \"Morvisto\" is\n"
                       "made). URL and user are kept for the next runs.\n"
                       "The password is the first line of FILE, else the\n"
                       "server's entry in ~/.netrc; only you may read\n"
                       "either. Events a note cannot hold stay on the\n"
                       "server untouched and are listed by --agenda. A run\n"
                       "that would delete more than half of one side\n"
                       "stops; --caldav-confirm-deletes lets it.")},
    {"--data-file FILE",
     QT_TRANSLATE_NOOP("morvisto::cli",
                       "use FILE as the data file (for the window too); the\n"
                       "environment variable MORVISTO_DATA_FILE does the same")},
    {"-h, --help", QT_TRANSLATE_NOOP("morvisto::cli", "show this text")},
    {"-v, --version", QT_TRANSLATE_NOOP("morvisto::cli", "print the version")},
    {"-platform NAME, -style NAME, -display DISPLAY, -session ID, -geometry WxH+X+Y",
     QT_TRANSLATE_NOOP("morvisto::cli", "and Qt's other options are passed to the window")},
};

}  // namespace

// A bad argument's line, which points to the usage text.
std::string SeeHelp(const std::string& why) {
  return Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 (see morvisto --help)"), {why});
}

// The first source that names a file wins: the option, then the environment variable, then the
// search in the two folders. The first two are returned as given, without a look at the disk.
std::string DataFilePath(const std::optional<std::string>& given, StoreAccess access) {
  if (given) return *given;
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("MORVISTO_DATA_FILE"); env != nullptr && *env != '\0')
    return env;
  // Qt knows the program's folder only once an application object exists. Without this stop the
  // path would come back empty and exeDir would become "/", the root folder.
  if (QCoreApplication::instance() == nullptr) {
    throw std::runtime_error("no data file: the program was started without its application");
  }
  // Beside the program, or in the user's data folder.
  const std::string exeDir = QCoreApplication::applicationDirPath().toStdString() + "/";
  // Qt builds this folder from the application's name, so the name has to be set before this call;
  // a name set later can lead to another folder.
  const std::string userDir =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() + "/";
  // Both functions get the folders with their closing slash. The access asked for decides which
  // one runs, so a caller that only reads must say ReadOnly.
  return access == StoreAccess::ReadOnly ? FindStore(exeDir, userDir) : StartStore(exeDir, userDir);
}

// Works in stages: version, parsing, help, the one command, the options that belong to a command,
// and last the positional words. The later stages test r.action, so it must be settled before
// them. Since the parser has read the whole line by then, the order of the options on it does not
// matter.
Request ParseArguments(const std::vector<std::string>& args) {
  Request r;
  // Starts again from an empty Request, so nothing gathered before an error, such as a file name
  // or an action, reaches the caller along with Exit.
  auto exit = [&](int code, std::string output, std::string errors) {
    r = Request{};
    r.action = Request::Action::Exit;
    r.exitCode = code;
    r.output = std::move(output);
    r.errors = std::move(errors);
    return r;
  };
  // The version is printed whatever else the line holds.
  for (const std::string& a : args) {
    // Compared word by word ahead of the parser, so an unknown option elsewhere does not get in
    // the way. It also means that "--search -v" prints the version rather than searching for "-v".
    if (a == "-v" || a == "--version" || a == "-version") {
      return exit(0, std::string("Morvisto ") + MORVISTO_VERSION + "\n", {});
    }
  }
  QStringList list{"morvisto"};
  for (const std::string& a : args) list << QString::fromLocal8Bit(a);
  QCommandLineParser parser;
  // Makes "-platform" one option called platform rather than a run of one-letter options beginning
  // with -p. Qt's own options are usually written with a single dash, as in -session.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // An ordinary option rather than the parser's built-in help, so that UsageText supplies the
  // text.
  const QCommandLineOption help({"h", "help"}, "");
  const QCommandLineOption agenda("agenda", "");
  const QCommandLineOption days("days", "", "N");
  const QCommandLineOption exportIcs("export-ics", "", "FILE");
  const QCommandLineOption importIcs("import-ics", "", "FILE");
  const QCommandLineOption dataFile("data-file", "", "FILE");
  const QCommandLineOption notify("notify", "");
  const QCommandLineOption printPdf("print-pdf", "", "yyyy-MM");
  const QCommandLineOption caldavSync("caldav-sync", "");
  const QCommandLineOption caldavUrl("caldav-url", "", "URL");
  const QCommandLineOption caldavUser("caldav-user", "", "NAME");
  const QCommandLineOption caldavPassword("caldav-password-file", "", "FILE");
  const QCommandLineOption confirmDeletes("caldav-confirm-deletes", "");
  for (const auto* o :
       {&help, &agenda, &days, &exportIcs, &importIcs, &dataFile, &notify, &printPdf, &caldavSync,
        &caldavUrl, &caldavUser, &caldavPassword, &confirmDeletes}) {
    parser.addOption(*o);
  }
  const QCommandLineOption search("search", "", "TEXT");
  parser.addOption(search);
  // Registered only so that the parser accepts them and takes their values along; the values are
  // not read here. The names must differ from those added above, because addOption refuses a name
  // it already has and its answer is not looked at.
  for (const QtOption& q : kQtOptions) {
    parser.addOption(q.takesValue ? QCommandLineOption(q.name, "", "value")
                                  : QCommandLineOption(q.name, ""));
  }
  // The leading line break leaves a blank line between the error and the usage text.
  const std::string usageAfter = "\n" + UsageText();
  // parse() reports failure to the caller, where process() would print a message and end the
  // program itself.
  if (!parser.parse(list)) {
    return exit(2, {},
                "morvisto: " + parser.errorText().toLocal8Bit().toStdString() + "\n" + usageAfter);
  }
  // Comes after the parse, so "--help" together with an unknown option is still an error with exit
  // code 2.
  if (parser.isSet(help)) return exit(0, UsageText(), {});
  try {
    // Each command overwrites r.action, and import overwrites the file of export, so the count is
    // what shows that two were given. "--agenda --notify" counts 2 and is refused before the mixed
    // Request is used.
    int commands = 0;
    if (parser.isSet(agenda)) r.action = Request::Action::Agenda, ++commands;
    if (parser.isSet(exportIcs)) {
      r.action = Request::Action::Export, ++commands;
      r.file = parser.value(exportIcs).toLocal8Bit().toStdString();
    }
    if (parser.isSet(importIcs)) {
      r.action = Request::Action::Import, ++commands;
      r.file = parser.value(importIcs).toLocal8Bit().toStdString();
    }
    if (parser.isSet(notify)) r.action = Request::Action::Notify, ++commands;
    if (parser.isSet(printPdf)) r.action = Request::Action::PrintPdf, ++commands;
    if (parser.isSet(caldavSync)) r.action = Request::Action::CaldavSync, ++commands;
    if (commands > 1) {
      throw Usage{Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                        "only one of --agenda, --export-ics, --import-ics, "
                                        "--notify, --print-pdf and --caldav-sync at a time"))};
    }
    // Tested after the other commands so that the clash gets a message of its own: "--search x
    // --agenda" finds the count at 1 already.
    if (parser.isSet(search)) {
      if (commands > 0) {
        throw Usage{
            Say(QT_TRANSLATE_NOOP("morvisto::cli", "--search goes without another command"))};
      }
      r.action = Request::Action::Search, ++commands;
      r.text = parser.value(search).toLocal8Bit().toStdString();
      // "--search=" parses as an option with an empty value, so the parser does not catch it.
      if (r.text.empty()) {
        throw Usage{Say(QT_TRANSLATE_NOOP("morvisto::cli", "--search wants a text to look for"))};
      }
    }
    // These four mean nothing without a sync, so they are refused rather than silently ignored.
    // The name comes without dashes, and the message puts them in front.
    for (const auto* o : {&caldavUrl, &caldavUser, &caldavPassword, &confirmDeletes}) {
      if (parser.isSet(*o) && r.action != Request::Action::CaldavSync) {
        throw Usage{Say(QT_TRANSLATE_NOOP("morvisto::cli", "--%1 belongs to --caldav-sync"),
                        {o->names().first().toStdString()})};
      }
    }
    auto value = [&parser](const QCommandLineOption& o) {
      return parser.value(o).toLocal8Bit().toStdString();
    };
    // Assigned only when the option is present; otherwise the field keeps the default of a fresh
    // Request. If an option is given twice, value() answers the last one.
    if (parser.isSet(caldavUrl)) r.caldavUrl = value(caldavUrl);
    if (parser.isSet(caldavUser)) r.caldavUser = value(caldavUser);
    if (parser.isSet(caldavPassword)) r.caldavPasswordFile = value(caldavPassword);
    r.confirmDeletes = parser.isSet(confirmDeletes);
    if (parser.isSet(dataFile)) r.dataFile = parser.value(dataFile).toLocal8Bit().toStdString();
    if (parser.isSet(days)) {
      if (r.action != Request::Action::Agenda) {
        throw Usage{Say(QT_TRANSLATE_NOOP("morvisto::cli", "--days belongs to --agenda"))};
      }
      r.days = ParseDays(parser.value(days).toLocal8Bit().toStdString());
    }
    QStringList positional = parser.positionalArguments();
    if (r.action == Request::Action::PrintPdf) {
      // The option itself takes just the month; the file is the first positional word. In
      // "--print-pdf 2024-05 may.pdf" the parser's value is 2024-05 and may.pdf is left among the
      // positionals.
      ParseMonth(parser.value(printPdf).toLocal8Bit().toStdString(), r);
      if (positional.isEmpty()) {
        throw Usage{Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                          "--print-pdf wants a month and a file: --print-pdf "
                                          "yyyy-MM FILE"))};
      }
      // Taken out of the list, so that a further word is found below as a stray. The empty list
      // was refused above, as takeFirst needs an entry.
      r.file = positional.takeFirst().toLocal8Bit().toStdString();
    }
    const bool dated = r.action == Request::Action::Agenda;
    if (dated && positional.size() == 1) {
      r.date = positional.first().toLocal8Bit().toStdString();
    } else if (r.action == Request::Action::Window && positional.size() == 1) {
      r.open = positional.first().toLocal8Bit().toStdString();
    } else if (!positional.isEmpty()) {
      // The first one is the agenda's date or the window's file.
      const bool takesOne =
          r.action == Request::Action::Agenda || r.action == Request::Action::Window;
      // With an agenda or a window, one word alone was handled above, so at least two are here and
      // the second is the stray: "--agenda 2024-05-01 x" names x. Other commands take no word at
      // this point, so the first is named.
      const QString stray = positional.value(takesOne ? 1 : 0);
      return exit(2, {},
                  "morvisto: " +
                      Say(QT_TRANSLATE_NOOP("morvisto::cli", "unexpected argument '%1'"),
                          {stray.toLocal8Bit().toStdString()}) +
                      "\n" + usageAfter);
    }
  } catch (const Usage& u) {
    // Errors in a value or a combination print one line that points to --help, while a line the
    // parser cannot read or a stray word brings the whole usage text.
    return exit(2, {}, "morvisto: " + SeeHelp(u.why) + "\n");
  }
  return r;
}

// Builds the text anew on each call, with each part passed through Say, so it follows the language
// in force at that moment.
std::string UsageText() {
  std::string text =
      Say(QT_TRANSLATE_NOOP("morvisto::cli", "Usage: morvisto [options]")) + "\n" +
      Say(QT_TRANSLATE_NOOP("morvisto::cli",
                            "Morvisto, a month planner with one-line notes on days. Without a "
                            "command it opens\nthe month window.")) +
      "\n\n" + Say(QT_TRANSLATE_NOOP("morvisto::cli", "Commands (they need no display):")) + "\n";
  const std::string indent(kDescriptionColumn, ' ');
  for (const UsageLine& line : kUsageLines) {
    std::string option = "  " + std::string(line.option);
    // Strictly less, so at least one blank parts the option from its description. "  --notify" is
    // 10 characters and is padded to 30; an option that fills the column or passes it puts its
    // description on a new line.
    if (option.size() < kDescriptionColumn) {
      option.resize(kDescriptionColumn, ' ');
    } else {
      option += "\n" + indent;
    }
    // Uses the bare option again, without the padding or line break added above, which would leave
    // an empty stretch before the next entry.
    if (line.description == nullptr) {  // the option goes on on the next line
      text += "  " + std::string(line.option) + "\n";
      continue;
    }
    std::string description = Say(line.description);
    // Puts the indent after each line break in the translated text, so a translation may break
    // into more or fewer lines than the English. The search goes on just past the break found; the
    // blanks inserted there hold no line break, so the loop ends.
    for (size_t at = 0; (at = description.find('\n', at)) != std::string::npos; at += 1) {
      description.insert(at + 1, indent);
    }
    text += option + description + "\n";
  }
  return text + "\n" +
         Say(QT_TRANSLATE_NOOP("morvisto::cli",
                               "Before the first save of each day the data file is kept as\n"
                               "backups/MORVISTO.INI.<yyyy-MM-dd> in its folder (the newest 14; "
                               "a backup dated after\ntoday, left by a wrong clock, is kept and "
                               "not counted). To restore one, close the\nprogram and copy the "
                               "backup over MORVISTO.INI.")) +
         "\n\n" +
         Say(QT_TRANSLATE_NOOP("morvisto::cli",
                               "Exit status: 0 done, 1 a file (standard output included) cannot "
                               "be read or written,\n2 a bad argument.")) +
         "\n" +
         Say(QT_TRANSLATE_NOOP("morvisto::cli",
                               "--caldav-sync also: 2 no calendar chosen among several, 3 the "
                               "server refused the\nuser or password, 4 the server could not be "
                               "reached or failed part-way (what was\ndone is kept; the next run "
                               "completes it), 5 stopped before deleting more than\nhalf of one "
                               "side.")) +
         "\n";
}

}  // namespace morvisto::app
