// SPDX-License-Identifier: MIT
#include "app/search.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "app/agenda.h"
#include "app/arguments.h"
#include "app/locale_format.h"
#include "app/translate.h"
#include "store/data_store.h"

namespace morvisto::app {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Per byte: the ASCII letter in lower case (any other byte as it is), and whether the byte
// is one that folding or PlainLine would change (a byte from 0x80, a control character).
struct ByteTable {
  char lower[256];
  bool special[256];
  constexpr ByteTable() : lower(), special() {
    for (int c = 0; c < 256; ++c) {
      lower[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      special[c] = c < 0x20 || c >= 0x7f;
    }
  }
};
constexpr ByteTable kBytes;

enum class Scan { Found, NotFound, NeedsFolding };

// Looks for `piece` (lower-case printable ASCII, not empty) in `text`, ASCII letters compared
// without their case, in one pass that also notes whether the text holds a byte that folding
// or PlainLine would change. A piece found in the bytes is in the text as it is shown too
// (PlainLine changes only bytes the piece does not hold); one not found may still be there
// after folding when such a byte was seen.
Scan ScanAscii(std::string_view text, std::string_view piece) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size(), m = piece.size();
  const char first = piece[0];
  bool special = false;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = bytes[i];
    special |= kBytes.special[c];
    if (kBytes.lower[c] != first || n - i < m) continue;
    size_t k = 1;
    while (k < m && kBytes.lower[bytes[i + k]] == piece[k]) ++k;
    if (k == m) return Scan::Found;
  }
  return special ? Scan::NeedsFolding : Scan::NotFound;
}

}  // namespace

QString TextMatcher::Folded(const QString& text) {
  const QString decomposed = text.normalized(QString::NormalizationForm_KD);
  QString out;
  out.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    if (c.category() == QChar::Mark_NonSpacing) continue;
    switch (c.unicode()) {
      case 0x00DF:  // ß
      case 0x1E9E:  // ẞ
        out += QLatin1String("ss");
        break;
      case 0x00C6:  // Æ
      case 0x00E6:
        out += QLatin1String("ae");
        break;
      case 0x0152:  // Œ
      case 0x0153:
        out += QLatin1String("oe");
        break;
      case 0x00D8:  // Ø
      case 0x00F8:
        out += QLatin1Char('o');
        break;
      case 0x0141:  // Ł
      case 0x0142:
        out += QLatin1Char('l');
        break;
      case 0x0110:  // Đ
      case 0x0111:
        out += QLatin1Char('d');
        break;
      case 0x0131:  // ı
        out += QLatin1Char('i');
        break;
      default:
        out += c;
    }
  }
  return out.toCaseFolded();
}

TextMatcher::TextMatcher(std::string_view piece) {
  const std::string shown = PlainLine(piece);  // as a note with it would be shown
  m_folded = Folded(QString::fromLocal8Bit(shown.data(), qsizetype(shown.size())));
  const QByteArray bytes = m_folded.toLocal8Bit();
  m_isAscii = IsAscii(std::string_view(bytes.constData(), size_t(bytes.size())));
  if (m_isAscii) m_ascii.assign(bytes.constData(), size_t(bytes.size()));
}

bool TextMatcher::Matches(std::string_view text) const {
  if (m_folded.isEmpty()) return true;
  if (m_isAscii) {
    const Scan scan = ScanAscii(text, m_ascii);
    if (scan != Scan::NeedsFolding) return scan == Scan::Found;
  } else if (std::none_of(text.begin(), text.end(),
                          [](char c) { return kBytes.special[static_cast<unsigned char>(c)]; })) {
    return false;  // printable ASCII folds to itself: it cannot hold what folds to more
  }
  const std::string shown = PlainLine(text);
  return Folded(QString::fromLocal8Bit(shown.data(), qsizetype(shown.size()))).contains(m_folded);
}

std::string RepetitionWords(long long count, std::string_view unit) {
  const std::string n = std::to_string(count);
  if (unit == "day") {
    return count == 1 ? Say(QT_TRANSLATE_NOOP("morvisto::cli", "every day"))
                      : Say(QT_TRANSLATE_NOOP("morvisto::cli", "every %1 days"), {n});
  }
  if (unit == "week") {
    return count == 1 ? Say(QT_TRANSLATE_NOOP("morvisto::cli", "every week"))
                      : Say(QT_TRANSLATE_NOOP("morvisto::cli", "every %1 weeks"), {n});
  }
  if (unit == "month") {
    return count == 1
               ? Say(QT_TRANSLATE_NOOP("morvisto::cli", "every month (30 days)"))
               : Say(QT_TRANSLATE_NOOP("morvisto::cli", "every %1 months (of 30 days)"), {n});
  }
  if (unit == "year") {
    return count == 1
               ? Say(QT_TRANSLATE_NOOP("morvisto::cli", "every year (365 days)"))
               : Say(QT_TRANSLATE_NOOP("morvisto::cli", "every %1 years (of 365 days)"), {n});
  }
  return {};
}

std::vector<FoundNote> FindNotes(const EventStore& store, std::string_view piece, int* unreadable) {
  const TextMatcher matcher(piece);
  std::vector<FoundNote> found;
  int bad = 0;
  const size_t records = store.RecordCount();
  for (size_t i = 0; i < records; ++i) {
    const EventStore::RecordFacts facts = store.Facts(i);
    if (facts.day == EventStore::kNoDay || facts.period == EventStore::kUnreadable) {
      ++bad;
      continue;
    }
    if (matcher.Matches(NoteOf(store.MessageOf(i)))) found.push_back({facts.day, i});
  }
  if (unreadable != nullptr) *unreadable = bad;
  std::stable_sort(found.begin(), found.end(),
                   [](const FoundNote& a, const FoundNote& b) { return a.day < b.day; });
  return found;
}

std::string FoundLine(const EventStore& store, const FoundNote& found) {
  const Date d = DecodeDate(found.day);
  std::string line =
      store.DateText(d.year, d.month, d.day) + "  " + NoteText(store.MessageOf(found.record));
  if (store.Facts(found.record).period > 0) {
    const Repetition repetition = SplitType(store.TextOf(found.record).type);
    const int unitDays = UnitDays(repetition.unit);
    if (unitDays > 0) {
      line += " [" + RepetitionWords(store.Facts(found.record).period / unitDays, repetition.unit) +
              "]";
    }
  }
  return line;
}

int RunSearch(const Request& request, std::ostream& out, std::ostream& err) {
  const EventStore store(
      std::make_shared<DataStore>(DataFilePath(request.dataFile, StoreAccess::ReadOnly)),
      LocaleDateFormat(QDate::currentDate().year()));
  if (store.Current().Unreadable()) {
    throw std::runtime_error(
        Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot read %1: %2"),
            {store.Path(), TranslatedBytes(store.Current().UnreadableMessage())}));
  }
  int unreadable = 0;
  const std::vector<FoundNote> found = FindNotes(store, request.text, &unreadable);
  for (const FoundNote& f : found) out << FoundLine(store, f) << "\n";
  TellUnreadable(err, unreadable);
  if (found.empty()) {
    err << "morvisto: "
        << Say(QT_TRANSLATE_NOOP("morvisto::cli", "no note holds '%1'"), {request.text}) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace morvisto::app
