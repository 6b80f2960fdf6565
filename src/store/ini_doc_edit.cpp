// SPDX-License-Identifier: MIT
// The ini reader's short ways: what a hand edit changed (EditOf), the sections after it
// (LayoutAfter), and the check mode's comparison of a table made a short way with a parse.
#include <algorithm>
#include <cstring>
#include <string>

#include "store/fast_path_check.h"
#include "store/ini_doc.h"
#include "store/ini_scan.h"

namespace morvisto {
namespace {

using ini_scan::NextBracketOrCr;

// How many bytes at the start of a and b are the same (at most `most`): large pieces by memcmp,
// then the differing piece byte by byte.
size_t SamePrefix(const char* a, const char* b, size_t most) {
  constexpr size_t kPiece = 4096;
  size_t at = 0;
  while (most - at >= kPiece && std::memcmp(a + at, b + at, kPiece) == 0) at += kPiece;
  while (at < most && a[at] == b[at]) ++at;
  return at;
}

// How many bytes at the end of a (of size na) and b (of size nb) are the same, at most `most`.
size_t SameSuffix(const char* a, size_t na, const char* b, size_t nb, size_t most) {
  constexpr size_t kPiece = 4096;
  size_t done = 0;
  while (most - done >= kPiece &&
         std::memcmp(a + na - done - kPiece, b + nb - done - kPiece, kPiece) == 0) {
    done += kPiece;
  }
  while (done < most && a[na - done - 1] == b[nb - done - 1]) ++done;
  return done;
}

// The end of the line that holds offset `at` (its LF, or the end of the bytes).
size_t LineEnd(std::string_view bytes, size_t at) {
  const void* lf =
      at < bytes.size() ? std::memchr(bytes.data() + at, '\n', bytes.size() - at) : nullptr;
  return lf == nullptr ? bytes.size()
                       : static_cast<size_t>(static_cast<const char*>(lf) - bytes.data());
}

// Whether [begin, end) of the bytes holds no "[" and no CR.
bool NoBracketOrCr(std::string_view bytes, size_t begin, size_t end) {
  const char* stop = bytes.data() + end;
  return NextBracketOrCr(bytes.data() + begin, stop) == stop;
}

}  // namespace

SectionLayout IniDoc::LayoutAfter(const Edit& edit) const {
  SectionLayout layout;
  layout.hasCr = m_hasCr;
  layout.sections.reserve(m_sections.size());
  PreferHugePages(layout.sections.data(), m_sections.size() * sizeof(Section));
  layout.sections.assign(m_sections.begin(), m_sections.end());
  const auto shift = static_cast<uint32_t>(edit.shift);  // offsets wrap back into range
  for (size_t i = edit.section + 1; i < layout.sections.size(); ++i) {
    layout.sections[i].header += shift;
    layout.sections[i].body += shift;
  }
  layout.changes.kept = m_sections.size();
  layout.changes.rewritten = {static_cast<uint32_t>(edit.section)};
  return layout;
}

void IniDoc::CheckAgainstParse(std::string_view way, const IniDoc& before) const {
  const IniDoc full{std::string(m_bytes)};
  auto span = [](const IniDoc& doc, size_t n) {
    const Section& s = doc.m_sections[n];
    return "section " + std::to_string(n) + " [" + std::string(doc.SectionName(n)) +
           "] header at " + std::to_string(s.header) + ", body at " + std::to_string(s.body);
  };
  if (full.SectionCount() != SectionCount()) {
    const size_t n = std::min(full.SectionCount(), SectionCount()) - 1;
    FastPathDiffers(way, "the number of sections",
                    std::to_string(SectionCount()) + " (last " + span(*this, SectionCount() - 1) +
                        "; " + span(*this, n) + ")",
                    std::to_string(full.SectionCount()) + " (last " +
                        span(full, full.SectionCount() - 1) + "; " + span(full, n) + ")");
  }
  for (size_t n = 0; n < SectionCount(); ++n) {
    if (m_sections[n].header != full.m_sections[n].header ||
        m_sections[n].body != full.m_sections[n].body) {
      FastPathDiffers(way, "where a section is", span(*this, n), span(full, n));
    }
  }
  // A parse that knows of no CR reads lines at LF only: it must not miss one.
  if (full.m_hasCr && !m_hasCr) FastPathDiffers(way, "whether a line ends with a CR", "no", "yes");
  if (HiddenCount() != full.HiddenCount()) {
    FastPathDiffers(way, "the number of hidden sections", std::to_string(HiddenCount()),
                    std::to_string(full.HiddenCount()));
  }
  // Every slot of the table names a section there is, by the hash of that section's name: a
  // lookup then never reads outside the sections.
  for (const Slot& slot : m_table) {
    if (slot.section == 0 || slot.section == kGone) continue;
    if (slot.section >= SectionCount()) {
      FastPathDiffers(
          way, "a slot of the table of names",
          "section " + std::to_string(slot.section) + " of " + std::to_string(SectionCount()),
          "every slot names one of the " + std::to_string(SectionCount()));
    }
    if (slot.hash != Hash(SectionName(slot.section))) {
      FastPathDiffers(way, "the hash kept for " + span(*this, slot.section),
                      std::to_string(slot.hash), std::to_string(Hash(SectionName(slot.section))));
    }
  }
  auto found = [](const IniDoc& doc, std::string_view name) {
    const int n = doc.FindSection(name);
    return n < 0 ? std::string("none") : "section " + std::to_string(n);
  };
  auto checkName = [&](std::string_view name) {
    if (FindSection(name) != full.FindSection(name)) {
      FastPathDiffers(way, "the section the name [" + std::string(name) + "] finds",
                      found(*this, name), found(full, name));
    }
  };
  for (size_t n = 1; n < SectionCount(); ++n) {
    checkName(SectionName(n));
    if (IsHidden(n) != full.IsHidden(n)) {
      FastPathDiffers(way, "whether " + span(full, n) + " is hidden", IsHidden(n) ? "yes" : "no",
                      full.IsHidden(n) ? "yes" : "no");
    }
  }
  // The names the file had before, those no section has now included.
  if (&before != this) {
    for (size_t n = 1; n < before.SectionCount(); ++n) checkName(before.SectionName(n));
  }
}

std::optional<IniDoc::Edit> IniDoc::EditOf(std::string_view after) const {
  const std::string_view before = m_bytes;
  if (m_hasCr || after.size() > kMaxBytes) return std::nullopt;
  const size_t shorter = std::min(before.size(), after.size());
  const size_t prefix = SamePrefix(before.data(), after.data(), shorter);
  if (prefix == before.size() && prefix == after.size()) return std::nullopt;
  const size_t suffix =
      SameSuffix(before.data(), before.size(), after.data(), after.size(), shorter - prefix);
  // The lines that hold the change, in each: from the start of the line of its first byte
  // (`same`) to the end of the line of the first byte after it. Lines outside them are the same
  // bytes at the same place in their section, so they open the same sections (or none). Answers
  // where they start, when they hold no "[" and no CR.
  auto changedLines = [&](size_t same, size_t beforeStop,
                          size_t afterStop) -> std::optional<size_t> {
    size_t lineStart = same;
    while (lineStart > 0 && before[lineStart - 1] != '\n') --lineStart;
    if (!NoBracketOrCr(before, lineStart, LineEnd(before, beforeStop)) ||
        !NoBracketOrCr(after, lineStart, LineEnd(after, afterStop))) {
      return std::nullopt;
    }
    return lineStart;
  };
  const size_t beforeStop = before.size() - suffix, afterStop = after.size() - suffix;
  std::optional<size_t> lineStart = changedLines(prefix, beforeStop, afterStop);
  // Whole lines added or removed at the start of a line are as well lines added or removed
  // right after the line end before them: taken so, the line that follows them (a header,
  // often) is not among the changed ones.
  if (!lineStart && prefix > 0 && before[prefix - 1] == '\n' &&
      (beforeStop == prefix || afterStop == prefix) &&
      (afterStop > prefix ? after[afterStop - 1] : before[beforeStop - 1]) == '\n') {
    lineStart = changedLines(prefix - 1, beforeStop - 1, afterStop - 1);
  }
  if (!lineStart) return std::nullopt;
  // No header line among them: they are body lines of the section whose header comes last
  // before them (section 0 when none does).
  const auto next = std::upper_bound(m_sections.begin() + 1, m_sections.end(), *lineStart,
                                     [](size_t at, const Section& s) { return at < s.header; });
  Edit edit;
  edit.section = static_cast<size_t>(next - m_sections.begin()) - 1;
  edit.shift = static_cast<int64_t>(after.size()) - static_cast<int64_t>(before.size());
  return edit;
}

}  // namespace morvisto
