// SPDX-License-Identifier: MIT
#include "cli/caldav_sync.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "app/agenda.h"
#include "app/keyring.h"
#include "app/translate.h"
#include "sync/engine.h"
#include "sync/password.h"

namespace morvisto::cli {
namespace {

using app::PlainLine;
using app::ReadKeyringNow;
using app::Request;
using app::Say;
using app::TranslatedBytes;
using sync::ChangeLine;
using sync::Problem;

// Turns a serial day into text by splitting it with DecodeDate and padding each field with zeros,
// so year 2024, month 3, day 5 gives "2024-03-05". The form depends neither on the locale nor on
// the data file's format. A four-digit year needs ten characters and the closing zero, which fit
// the 16 bytes; snprintf would cut a longer text short instead of writing past the end.
std::string IsoDay(int day) {
  const Date d = DecodeDate(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// Words one change as a single line without its line break, which RunCaldavSync adds.
// QT_TRANSLATE_NOOP leaves its literal as it is and only marks it for Qt's translation tools, so
// each sentence has to stay a literal inside the macro. The values in braces follow the order of
// %1, %2.
std::string LineOf(const ChangeLine& c) {
  const std::string day = IsoDay(c.day);
  switch (c.kind) {
    case ChangeLine::Kind::Sent:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 sent"), {day});
    case ChangeLine::Kind::Received:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 received"), {day});
    case ChangeLine::Kind::DeletedOnServer:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 deleted on the server"), {day});
    case ChangeLine::Kind::DeletedHere:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 deleted here"), {day});
    case ChangeLine::Kind::KeptBoth:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 kept both texts"), {day});
    // The only kind that shows the server's status: day 2024-03-05 with status 503 reads
    // "2024-03-05 not sent (the server answered 503); ...".
    case ChangeLine::Kind::NotSent:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "%1 not sent (the server answered %2); the next run tries "
                                   "again"),
                 {day, std::to_string(c.status)});
    case ChangeLine::Kind::ChangedMeanwhile:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "%1 changed here during the sync: the next run takes it up"),
                 {day});
    case ChangeLine::Kind::BothTooLong:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "%1 changed on both sides, and both texts are longer than a "
                                   "note holds: each side keeps its own"),
                 {day});
    // Day 0 marks an event without a readable day. The text IsoDay made for it above is then
    // dropped, and the href, which comes from the server, goes through PlainLine before it reaches
    // the terminal.
    case ChangeLine::Kind::ReadOnly:
      // An event without a readable day is named by its place on the server.
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "%1 an event a note cannot hold: kept on the server, read-only"),
                 {c.day == 0 ? PlainLine(c.href) : day});
  }
  // Reached only with a kind that no case names; the line is then the bare day. The switch has no
  // default, so a compiler that warns about unhandled enumerators can point out a kind added
  // later.
  return day;
}

// Words why a run did not end in step, without the "morvisto: " prefix and the line break. What
// each of the problem's parts means depends on the kind and is fixed by position, so a case here
// and the place in the engine that fills the parts must change together.
std::string ProblemText(const sync::SyncResult& r) {
  const auto& p = r.problem.parts;
  // A part the engine did not give reads as empty text instead of reaching past the end of the
  // vector. The lambda refers to the parts inside `r`, so it must not outlive the result.
  auto part = [&p](size_t i) { return i < p.size() ? PlainLine(p[i]) : std::string(); };
  switch (r.problem.kind) {
    case Problem::Kind::None:
      return {};
    case Problem::Kind::Busy:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "a sync is already running (%1 is locked)"),
                 {part(0)});
    case Problem::Kind::StateUnreadable:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot read the sync state %1: %2"),
                 {part(0), part(1)});
    case Problem::Kind::StateUnwritable:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot write the sync state %1: %2"),
                 {part(0), part(1)});
    case Problem::Kind::DataUnreadable:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot read %1: %2"), {part(0), part(1)});
    // The one kind worded from storeError, a whole message, and not from the parts.
    case Problem::Kind::DataUnwritable:
      return TranslatedBytes(r.storeError);
    case Problem::Kind::NoUrl:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "no calendar to sync with: give one with --caldav-url"));
    case Problem::Kind::BadUrl:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "'%1' is not an http or https address (without a user or "
                                   "password in it)"),
                 {part(0)});
    case Problem::Kind::PlainHttp:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "plain http is refused for %1: the password would travel "
                                   "readable; use https (plain http only to this computer)"),
                 {part(0)});
    case Problem::Kind::PasswordFileOpen:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "%1 is refused: others may read it (or it is not yours); "
                                   "make it readable by you only (chmod 600)"),
                 {part(0)});
    case Problem::Kind::PasswordFileUnreadable:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot read %1: %2"), {part(0), part(1)});
    case Problem::Kind::Refused:
      return Say(
          QT_TRANSLATE_NOOP("morvisto::cli", "the server %1 refused the user or the password"),
          {part(0)});
    case Problem::Kind::NoPassword:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "the server %1 asks for a user and password: give them with "
                                   "--caldav-user and --caldav-password-file, or in ~/.netrc"),
                 {part(0)});
    case Problem::Kind::Unreachable:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "the server %1 cannot be reached: %2"),
                 {part(0), part(1)});
    // The 60 is written in the literal and not passed as a part, so a change of the time limit has
    // to change this text and its translations too.
    case Problem::Kind::Timeout:
      return Say(
          QT_TRANSLATE_NOOP("morvisto::cli", "the server %1 did not answer within 60 seconds"),
          {part(0)});
    case Problem::Kind::TooLarge:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "the server %1 sent an answer larger than a sync takes"),
                 {part(0)});
    case Problem::Kind::Tls:
      return Say(
          QT_TRANSLATE_NOOP("morvisto::cli", "the secure connection to %1 failed its check: %2"),
          {part(0), part(1)});
    case Problem::Kind::Redirected:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "the server %1 sends the sync elsewhere (%2); that is not "
                                   "followed: give that address with --caldav-url if you trust "
                                   "it"),
                 {part(0), part(1)});
    // Parts "h", "503" and "PUT" read "the server h answered 503 to a PUT".
    case Problem::Kind::ServerError:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "the server %1 answered %2 to a %3"),
                 {part(0), part(1), part(2)});
    case Problem::Kind::BadAnswer:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "the server %1 sent an answer that cannot "
                                   "be read: %2"),
                 {part(0), part(1)});
    case Problem::Kind::NoCalendar:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "no calendar found on %1: %2"),
                 {part(0), part(1)});
    // Takes no part: RunCaldavSync has already listed the calendars to choose from on `out`.
    case Problem::Kind::Several:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "the server holds several calendars: choose one with "
                                   "--caldav-url"));
    // The third part is a direction and is never shown: "here" picks the sentence about notes,
    // anything else the one about events on the server. Parts "40", "50", "here" give "stopped
    // before deleting 40 of the 50 notes here ...".
    case Problem::Kind::TooManyDeletions:
      return Say(part(2) == "here"
                     ? QT_TRANSLATE_NOOP("morvisto::cli",
                                         "stopped before deleting %1 of the %2 notes here (they "
                                         "were deleted on the server); nothing was changed. If "
                                         "that is meant, run again with --caldav-confirm-deletes")
                     : QT_TRANSLATE_NOOP("morvisto::cli",
                                         "stopped before deleting %1 of the %2 events on the "
                                         "server (their notes were deleted here); nothing was "
                                         "changed. If that is meant, run again with "
                                         "--caldav-confirm-deletes"),
                 {part(0), part(1)});
    case Problem::Kind::Cancelled:
      return Say(QT_TRANSLATE_NOOP("morvisto::cli", "the sync was stopped"));
  }
  return {};
}

}  // namespace

// Runs one sync and words its result. Until Run returns, only progress is written, to `err`; the
// changes, the choices and the summary then go to `out`, and the reason for a problem comes last,
// on `err`.
int RunCaldavSync(const Request& o, const std::string& dataFile, const DateFormat& localeFormat,
                  std::ostream& out, std::ostream& err) {
  sync::SyncOptions options;
  options.dataFile = dataFile;
  options.localeFormat = localeFormat;
  options.url = o.caldavUrl;
  options.user = o.caldavUser;
  options.passwordFile = o.caldavPasswordFile;
  options.netrc = sync::NetrcPath();
  // Handed over as a function, so the keyring is read only if the engine calls it, for the host
  // and user it names then.
  options.lookupPassword = [](const std::string& host, const std::string& user) {
    return ReadKeyringNow(host, user);
  };
  options.confirmDeletes = o.confirmDeletes;
  // The steady clock does not jump when the system time is set, so the pauses between progress
  // lines stay true.
  const auto began = std::chrono::steady_clock::now();
  auto told = began;
  std::atomic<bool> cancel{false};
  const sync::SyncResult r = sync::SyncEngine(options).Run(
      [&](const sync::SyncProgress& p) {
        const auto now = std::chrono::steady_clock::now();
        // `told` starts at `began` and then holds the time of the last line written. Calls at 0.4,
        // 1.2, 1.9 and 2.3 seconds write at 1.2 and 2.3, and a run shorter than a second writes
        // none.
        if (now - began < std::chrono::seconds(1) || now - told < std::chrono::seconds(1)) return;
        told = now;
        err << "morvisto: "
            << Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 of %2"),
                   {std::to_string(p.done), std::to_string(p.total)})
            << "\n"
            << std::flush;
      },
      cancel);
  // Written whatever the problem is, so a run that stopped partway still tells which changes it
  // reports.
  for (const ChangeLine& c : r.changes) out << LineOf(c) << "\n";
  for (const auto& c : r.choices) out << "  " << PlainLine(c.name) << "  " << c.url << "\n";
  const sync::SyncSummary& s = r.summary;
  // An unreachable server still gets its summary here, besides the reason on `err`; with other
  // exits, a problem leaves the summary out.
  if (r.problem.kind == Problem::Kind::None || r.exit == sync::Exit::Unreachable) {
    out << Say(
        QT_TRANSLATE_NOOP("morvisto::cli",
                          "Sent %1, received %2, deleted on the server %3, deleted here "
                          "%4, kept both texts %5, in step %6; %7 events on the server "
                          "are read-only"),
        {std::to_string(s.sent), std::to_string(s.received), std::to_string(s.deletedOnServer),
         std::to_string(s.deletedHere), std::to_string(s.keptBoth), std::to_string(s.unchanged),
         std::to_string(s.readOnly)});
    // This count and the two after it extend the summary line only when above zero, each bringing
    // its own comma: notSent 2, leftOut 0 and outside 1 add ", 2 not sent, 1 answers outside the
    // calendar ignored".
    if (s.notSent > 0) {
      out << Say(QT_TRANSLATE_NOOP("morvisto::cli", ", %1 not sent"), {std::to_string(s.notSent)});
    }
    if (s.leftOut > 0) {
      out << Say(QT_TRANSLATE_NOOP("morvisto::cli", ", %1 notes left out (a bad Date or Type)"),
                 {std::to_string(s.leftOut)});
    }
    if (s.outside > 0) {
      out << Say(QT_TRANSLATE_NOOP("morvisto::cli", ", %1 answers outside the calendar ignored"),
                 {std::to_string(s.outside)});
    }
    // Ends the summary only after the optional counts, which belong to the same line.
    out << "\n";
  }
  // ProblemText answers empty text for None, so without this test a run in step would leave a bare
  // "morvisto: " on `err`.
  if (r.problem.kind != Problem::Kind::None) err << "morvisto: " << ProblemText(r) << "\n";
  // The enumerator's number becomes the exit status of the program, unless RunRequest finds that
  // `out` failed and answers 1. Renumbering sync::Exit changes what calling scripts see.
  return static_cast<int>(r.exit);
}

}  // namespace morvisto::cli
