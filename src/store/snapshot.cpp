// SPDX-License-Identifier: MIT
#include "store/snapshot.h"

#include <algorithm>

#include "store/data_file_names.h"
#include "store/ini_doc.h"

namespace morvisto {

namespace {

// A file read from nothing is scanned for the keys of each record the record index reads, in
// the same pass that finds its sections: no record's lines are read again for them.
constexpr IniDoc::NotedKeys kRecordKeys = {records::kDate, records::kType};

}  // namespace

// What one set of bytes parses to, with the cache hung on it. Snapshots hold it by shared pointer,
// so whatever is kept here is seen by each snapshot that shares the content.
struct Snapshot::Content {
  explicit Content(std::string bytes) : doc(std::move(bytes), kRecordKeys) {}
  explicit Content(RawBytes bytes) : doc(std::move(bytes), kRecordKeys) {}
  // Takes the sections out of `layout` but passes the changes without moving them, because Edited
  // moves those into the content afterwards.
  Content(RawBytes bytes, SectionLayout& layout, const Content& before)
      : doc(std::move(bytes), std::move(layout.sections), layout.hasCr, layout.changes,
            &before.doc) {}
  IniDoc doc;
  std::shared_ptr<const Derivation> derived;
  // Made by an edit of the content before: what was derived from that, until something is
  // derived from this one, and what became of its sections.
  std::shared_ptr<const Derivation> derivedBefore;
  SectionChanges changes;
};

// A repeated key keeps its first line's value, and names are compared by SameName. The size is
// tested after an entry is added, so the one that crosses the limit is still in the result and
// FillKeyList drops it. With a first key of 16383 characters, `used` becomes 1 + 16384 = 16385 and
// the scan ends with that entry included.
KeyEntries SectionEntries(const IniDoc& doc, size_t section) {
  KeyEntries entries;
  size_t used = 1;
  doc.ForEachLine(doc.BodyBegin(section), doc.End(section), [&](const IniDoc::Line& line) {
    if (line.isKey && std::none_of(entries.begin(), entries.end(),
                                   [&](const auto& e) { return SameName(e.first, line.key); })) {
      entries.emplace_back(line.key, CleanValue(line.value));
      used += line.key.size() + 1;
    }
    return used <= Snapshot::kMaxKeyList;
  });
  return entries;
}

void FillKeyList(const KeyEntries& entries, std::vector<std::string>& list) {
  list.clear();
  size_t used = 1;  // the key list's closing NUL
  for (const auto& [key, value] : entries) {
    // Only names count towards the limit, each with one separator: keys "a" and "bcd" use 1 + 2 +
    // 4 = 7, however long their values are. The first key that does not fit ends the list, even if
    // a shorter one follows.
    used += key.size() + 1;
    if (used > Snapshot::kMaxKeyList) break;
    list.push_back(key + "=" + value);
  }
}

// Parses empty bytes so that `m_content` is never null; the reads dereference it unchecked.
Snapshot::Snapshot() : m_content(std::make_shared<Content>(std::string())) {}
Snapshot::~Snapshot() = default;

std::shared_ptr<Snapshot::Content> Snapshot::Parse(std::string bytes) {
  return std::make_shared<Content>(std::move(bytes));
}

std::shared_ptr<Snapshot::Content> Snapshot::Parse(RawBytes bytes) {
  return std::make_shared<Content>(std::move(bytes));
}

std::shared_ptr<Snapshot::Content> Snapshot::Laid(RawBytes bytes, SectionLayout& layout,
                                                  const Content& before) {
  return std::make_shared<Content>(std::move(bytes), layout, before);
}

std::shared_ptr<const Snapshot> Snapshot::FromBytes(std::string bytes) {
  auto snapshot = std::make_shared<Snapshot>();
  snapshot->m_content = Parse(std::move(bytes));
  return snapshot;
}

std::string_view Snapshot::Bytes() const { return m_content->doc.Bytes(); }
const IniDoc& Snapshot::Doc() const { return m_content->doc; }

// Null leaves `bytes` with the caller, who can still parse them in full, so they are moved only
// once the edit is recognised and the layout made. Only what was derived from `before` itself is
// handed on: if it had merely inherited a derivation, that one is dropped, since `changes`
// describes a single step.
std::shared_ptr<Snapshot::Content> Snapshot::Edited(const Content& before, RawBytes& bytes) {
  const auto edit = before.doc.EditOf(bytes.View());
  if (!edit) return nullptr;
  SectionLayout layout = before.doc.LayoutAfter(*edit);
  auto content = Laid(std::move(bytes), layout, before);
  content->derivedBefore = before.derived;
  content->changes = std::move(layout.changes);
  return content;
}

std::shared_ptr<const Derivation> Snapshot::DerivedAny() const { return m_content->derived; }
// `*changes` is set even when the answer is null, and points into the shared content, not at a
// copy.
std::shared_ptr<const Derivation> Snapshot::DerivedBeforeAny(const SectionChanges** changes) const {
  *changes = &m_content->changes;
  return m_content->derivedBefore;
}
// Const because it writes through the shared pointer. Emptying `changes` alters what a pointer
// from DerivedBeforeAny shows, so a caller must be done with it first.
void Snapshot::KeepDerived(std::shared_ptr<const Derivation> derived) const {
  m_content->derived = std::move(derived);
  m_content->derivedBefore.reset();
  m_content->changes = SectionChanges();
}

std::optional<std::string_view> Snapshot::Value(std::string_view section,
                                                std::string_view key) const {
  const int index = m_content->doc.FindSection(section);
  return index < 0 ? std::nullopt : Value(SectionRef{static_cast<size_t>(index)}, key);
}

bool Snapshot::HasSection(std::string_view section) const {
  return m_content->doc.FindSection(section) >= 0;
}

std::string Snapshot::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  return std::string(Value(section, key).value_or(def));
}

// `value` has no initial value and is read only after ParseInteger succeeds.
int Snapshot::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const auto text = Value(section, key);
  int value;
  return text && ParseInteger(*text, &value) ? value : def;
}

bool Snapshot::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

// A missing section goes through FillKeyList too, so that old contents of `list` are cleared.
void Snapshot::ReadSectionValues(std::string_view section, std::vector<std::string>& list) const {
  const int index = m_content->doc.FindSection(section);
  FillKeyList(index < 0 ? KeyEntries() : SectionEntries(m_content->doc, index), list);
}

void Snapshot::ForEachSection(
    const std::function<void(std::string_view, SectionRef)>& visit) const {
  const IniDoc& doc = m_content->doc;
  // Starts at 1: section 0 is never passed to `visit`.
  for (size_t i = 1; i < doc.SectionCount(); ++i) {
    if (!doc.IsHidden(i)) visit(doc.SectionName(i), SectionRef{i});
  }
}

// The index is not checked against this snapshot: a ref taken from another one could name a
// different section here.
std::optional<std::string_view> Snapshot::Value(SectionRef section, std::string_view key) const {
  return m_content->doc.Value(section.index, key);
}

}  // namespace morvisto
