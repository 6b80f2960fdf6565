// SPDX-License-Identifier: MIT
// The staged file put into bytes once per write, with where each section landed.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "store/data_file.h"
#include "store/data_file_staged.h"
#include "store/file_io.h"
#include "store/ini_doc.h"

namespace morvisto {
namespace {

// The bytes being written, with the few string operations used below.
class Out {
 public:
  explicit Out(size_t capacity) { m_bytes.Prepare(capacity); }
  Out& append(std::string_view s) {
    m_bytes.Append(s);
    return *this;
  }
  Out& append(std::string_view s, size_t pos, size_t n) { return append(s.substr(pos, n)); }
  void insert(size_t at, std::string_view s) { m_bytes.Insert(at, s); }
  size_t size() const { return m_bytes.Size(); }
  char operator[](size_t i) const { return m_bytes.Data()[i]; }
  RawBytes Take() { return std::move(m_bytes); }

 private:
  RawBytes m_bytes;
};

bool EndsLine(const Out& out) {
  return out.size() == 0 || out[out.size() - 1] == '\n' || out[out.size() - 1] == '\r';
}

}  // namespace

RawBytes DataFile::Serialize(SectionLayout* layout) const {
  const std::string_view in = m_doc.Bytes();
  const std::string_view nl = m_doc.Newline();
  size_t extra = 64 + m_numberGrowth;
  for (const Staged& st : m_staged) {
    extra += st.name.size() + 4 + st.lines.size();
    for (const Staged::Value& v : st.values) extra += v.key.size() + v.value.size() + 3;
  }
  Out out(in.size() + extra);
  auto line = [](std::string& to, const Staged::Value& v, std::string_view end) {
    to.append(v.key).append("=").append(v.value).append(end);
  };

  // Keys of the section being written that its file lines hold already: they are written
  // over in their own lines, never placed after another key.
  std::vector<bool> inFile;
  // Appends value i and, right after it, the values written after it later (the latest
  // first, as reads see them).
  std::function<void(std::string&, const Staged&, std::vector<bool>&, size_t, std::string_view)>
      place = [&](std::string& to, const Staged& st, std::vector<bool>& used, size_t i,
                  std::string_view end) {
        used[i] = true;
        line(to, st.values[i], end);
        for (size_t j = st.values.size(); j-- > i + 1;) {
          if (!used[j] && !(j < inFile.size() && inFile[j]) &&
              SameName(st.values[j].after, st.values[i].key))
            place(to, st, used, j, end);
        }
      };
  // The values not placed yet, at `at`.
  auto emitValues = [&](const Staged& st, std::vector<bool>& used, size_t at) {
    std::string added;
    for (size_t i = 0; i < st.values.size(); ++i) {
      if (used[i]) continue;
      bool anchored = false;  // written after a value written before it: placed with that one
      for (size_t j = 0; j < i && !anchored; ++j) {
        anchored = SameName(st.values[j].key, st.values[i].after);
      }
      if (!anchored) place(added, st, used, i, nl);
    }
    if (added.empty()) return;
    if (at > 0 && out[at - 1] != '\n' && out[at - 1] != '\r') added.insert(0, nl);
    out.insert(at, added);
  };

  // The layout: the sections copied unchanged keep their places, shifted by what was written
  // before them; the others are noted where they are written.
  size_t laidOut = 1;  // base sections below this one are in the layout (section 0 is first)
  if (layout != nullptr) {
    *layout = SectionLayout{};
    layout->hasCr = m_doc.HasCr();
    const size_t expected = m_doc.SectionCount() + m_staged.size();
    layout->sections.reserve(expected);
    layout->changes.origin.reserve(expected);
    layout->changes.nameOf.reserve(expected);
    PreferHugePages(layout->sections.data(), expected * sizeof(SectionSpan));
    PreferHugePages(layout->changes.origin.data(), expected * sizeof(SectionChanges::Origin));
    PreferHugePages(layout->changes.nameOf.data(), expected * sizeof(int32_t));
    layout->sections.push_back({});
    layout->changes.origin.push_back({0, false, false});
    layout->changes.nameOf.push_back(0);
  }
  // A run of them at once: room for all, then one plain loop.
  auto layUnchanged = [&](size_t upTo, size_t from) {
    if (layout == nullptr || laidOut >= upTo) return;
    // Offsets are 32-bit: the shift wraps into range as the offsets do.
    const auto shift = static_cast<uint32_t>(out.size() - from);
    const size_t at = layout->sections.size();
    layout->sections.resize(at + (upTo - laidOut));
    layout->changes.origin.resize(at + (upTo - laidOut));
    layout->changes.nameOf.resize(at + (upTo - laidOut));
    SectionSpan* span = layout->sections.data() + at;
    SectionChanges::Origin* origin = layout->changes.origin.data() + at;
    int32_t* nameOf = layout->changes.nameOf.data() + at;
    for (; laidOut < upTo; ++laidOut, ++span, ++origin, ++nameOf) {
      *span = {static_cast<uint32_t>(m_doc.HeaderBegin(laidOut)) + shift,
               static_cast<uint32_t>(m_doc.BodyBegin(laidOut)) + shift};
      *origin = {static_cast<int32_t>(laidOut), false, false};
      *nameOf = static_cast<int32_t>(laidOut);
    }
  };
  auto layOut = [&](size_t header, size_t body, int32_t base, bool renamed, bool rewritten,
                    int32_t nameOf) {
    if (layout == nullptr) return;
    layout->sections.push_back({static_cast<uint32_t>(header), static_cast<uint32_t>(body)});
    layout->changes.origin.push_back({base, renamed, rewritten});
    layout->changes.nameOf.push_back(nameOf);
  };

  // A header under a new name, with the line end of the header it replaces.
  auto writeHeader = [&](std::string_view name, std::string_view header) {
    out.append("[").append(name).append("]").append(LineEndOf(header));
  };
  std::string numbered;  // the name of a renumbered section

  size_t copied = 0;
  const size_t touched = std::max(m_stagedOf.size(), m_numberOf.size());
  for (size_t b = 1; b < touched; ++b) {
    const Maybe staged = b < m_stagedOf.size() ? m_stagedOf[b] : Maybe();
    const Maybe number = b < m_numberOf.size() ? m_numberOf[b] : Maybe();
    if (!staged && !number) continue;
    layUnchanged(b, copied);
    laidOut = b + 1;
    out.append(in, copied, m_doc.HeaderBegin(b) - copied);
    copied = m_doc.End(b);
    if (!staged) {  // renumbered only: a new header, the body as it was
      const std::string_view header(in.data() + m_doc.HeaderBegin(b),
                                    m_doc.BodyBegin(b) - m_doc.HeaderBegin(b));
      const size_t headerAt = out.size();
      char digits[16];
      const auto written = std::to_chars(digits, digits + sizeof digits, *number);
      numbered.assign(m_numberPrefix).append(digits, written.ptr);
      writeHeader(numbered, header);
      const size_t bodyAt = out.size();
      out.append(in, m_doc.BodyBegin(b), m_doc.End(b) - m_doc.BodyBegin(b));
      const Maybe nameOf = m_numberNameOf[b];
      layOut(headerAt, bodyAt, static_cast<int32_t>(b), true, false,
             nameOf ? static_cast<int32_t>(*nameOf) : -1);
      continue;
    }
    const Staged& st = m_staged[*staged];
    if (st.erased) continue;
    const std::string_view header(in.data() + m_doc.HeaderBegin(b),
                                  m_doc.BodyBegin(b) - m_doc.HeaderBegin(b));
    const size_t headerAt = out.size();
    if (st.renamed) {
      writeHeader(st.name, header);
    } else {
      out.append(header);
    }
    const size_t bodyAt = out.size();
    // A header on the file's last line without a line end: lines added below it begin with one.
    const bool headerEnds = !header.empty() && (header.back() == '\n' || header.back() == '\r');
    if (st.values.empty()) {  // renamed only: the body as it was
      out.append(in, m_doc.BodyBegin(b), m_doc.End(b) - m_doc.BodyBegin(b));
      layOut(headerAt, bodyAt, static_cast<int32_t>(b), st.renamed, false,
             st.renamed ? -1 : static_cast<int32_t>(b));
      continue;
    }
    // New keys that stand right after a key of the file.
    std::vector<bool> placedAfter(st.values.size(), false);
    inFile.assign(st.values.size(), false);
    for (size_t i = 0; i < st.values.size(); ++i) {
      const Staged::Value& v = st.values[i];
      inFile[i] = m_doc.Value(b, v.key).has_value();
      placedAfter[i] = !v.after.empty() && !inFile[i] && m_doc.Value(b, v.after);
    }
    size_t insertAt = out.size();
    std::vector<bool> used(st.values.size(), false);
    m_doc.ForEachLine(m_doc.BodyBegin(b), m_doc.End(b), [&](const IniDoc::Line& text) {
      bool replaced = false;
      if (text.isKey) {
        for (size_t i = 0; i < st.values.size(); ++i) {
          if (!used[i] && !placedAfter[i] && SameName(st.values[i].key, text.key)) {
            out.append(text.key).append("=").append(st.values[i].value).append(text.end);
            used[i] = replaced = true;
            break;
          }
        }
      }
      if (!replaced) out.append(text.text).append(text.end);
      if (text.isKey) {
        for (size_t i = st.values.size(); i-- > 0;) {
          if (!used[i] && placedAfter[i] && SameName(st.values[i].after, text.key)) {
            // The file's last line may have no line end: the new lines then end with the
            // file's, but the last.
            std::string added;
            place(added, st, used, i, text.end.empty() ? nl : text.end);
            if (text.end.empty()) {
              added.insert(0, nl);
              added.resize(added.size() - nl.size());
            }
            out.append(added);
          }
        }
      }
      if (!TrimBlanks(text.text).empty()) insertAt = out.size();
      return true;
    });
    emitValues(st, used, insertAt);
    inFile.clear();
    layOut(headerAt, headerEnds || out.size() == bodyAt ? bodyAt : bodyAt + nl.size(),
           static_cast<int32_t>(b), st.renamed, true, st.renamed ? -1 : static_cast<int32_t>(b));
  }
  layUnchanged(m_doc.SectionCount(), copied);
  out.append(in, copied, std::string::npos);

  for (const Staged& st : m_staged) {
    if (st.base >= 0 || st.erased) continue;
    if (!EndsLine(out)) {
      // The last line of the section before gets a line end: its lines are not as they were,
      // and when that line is its header, its body begins after it.
      if (layout != nullptr) {
        layout->changes.origin.back().rewritten = true;
        if (layout->sections.back().body == out.size() && layout->sections.size() > 1) {
          layout->sections.back().body += static_cast<uint32_t>(nl.size());
        }
      }
      out.append(nl);
    }
    const size_t headerAt = out.size();
    out.append("[").append(st.name).append("]").append(nl);
    layOut(headerAt, out.size(), -1, true, true, -1);
    out.append(st.lines);
    std::vector<bool> used(st.values.size(), false);
    emitValues(st, used, out.size());
  }
  return out.Take();
}

}  // namespace morvisto
