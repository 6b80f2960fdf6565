// SPDX-License-Identifier: MIT
// The accessor of one writing operation: a snapshot with the operation's changes staged on
// top, and the file's bytes with those changes (Serialize). It touches no disk: DataStore
// (data_store.h, included here for the callers that write through it) hands one to each
// operation and writes what it serializes.
//
// Staging rules: a write names a section and a key; the section read and written is the first
// of its name (ASCII letters without regard to case), as reading finds it. Sections of the
// same name further down stay hidden behind it: they are erased and renamed with it. Every line
// the operation does not change is written back byte for byte (comments, blank lines, odd
// lines, line ends, a byte-order mark).
//
// Names written (every writer below, section and key): a section name holds no "]" and no line
// break; a key name holds no "=" and no line break, and its first non-blank character is not
// "[", ";" or "#". A writer given any other name throws std::invalid_argument and stages
// nothing, as the line it would write reads back as another section, another key or a comment.
// Names only read (the reads, EraseSection, RenameSection's `from`, WriteStringAfter's `after`)
// may be anything: one that no line can hold is simply not found.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/data_store.h"
#include "store/ini_doc.h"
#include "store/snapshot.h"

namespace morvisto {

class DataFile {
 public:
  explicit DataFile(std::shared_ptr<const Snapshot> base);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Reads as Snapshot's do, seeing the staged changes.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  void ReadSectionValues(std::string_view section, std::vector<std::string>& list) const;

  // Creates the section (at the end of the file) and the key (after the last non-blank line of
  // its section) as needed. Line breaks in the value become blanks: a value is one line.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // As WriteString, but a key the section does not hold yet goes right after the line of the
  // key `after` when the section holds that one (else where WriteString puts it).
  void WriteStringAfter(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view after);
  // Adds a section at the end of the file holding these keys and values in this order, as
  // WriteString would one by one, kept as one text (a large import stages little).
  // REQUIRES: no section of that name is read now; the keys differ from each other.
  using KeyValue = std::pair<std::string_view, std::string_view>;
  void AppendSection(std::string_view section, std::initializer_list<KeyValue> keys);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  // Removes the section (and every later section of the same name) with all its lines.
  void EraseSection(std::string_view section);
  // Gives the section `from` (and every later section of that name) the name `to`, keeping its
  // lines byte for byte. A section already called `to` is erased first, so that the renamed
  // one is the one read and written. Renaming a missing section does nothing.
  void RenameSection(std::string_view from, std::string_view to);

  // RenameSection for many sections at a low cost each (renumbering): the section gets the name
  // `prefix` followed by `number` in decimal, and stays a number in a compact table until
  // something else is staged in it. `from` is a section of the snapshot that is read under its
  // name (the first of it) and has no staged change; no section is read under the new name now
  // (the snapshot's one, `toBase`, was erased or renamed away in this operation; -1 when the
  // snapshot has none). No name is looked up. REQUIRES: the same prefix in every call of one
  // operation.
  void RenameFound(SectionRef from, std::string_view prefix, uint32_t number, int toBase);

  // Whether the operation staged any change.
  bool Changed() const { return m_changed; }
  // The snapshot the operation started from, without the staged changes.
  const Snapshot& Base() const { return *m_base; }
  std::shared_ptr<const Snapshot> BasePtr() const { return m_base; }

  // The file's bytes with the staged changes; `layout`, when given, gets where their sections
  // are, as a parse of the bytes would find them, and what became of the snapshot's sections
  // (listed: section by section). The next snapshot is made from it without a parse, and what
  // was derived from the sections it kept is carried over.
  RawBytes Serialize(SectionLayout* layout = nullptr) const;

 private:
  struct Staged;
  struct Leads;

  // A number or an index that may be absent, in four bytes (tables of them hold one per section
  // of the snapshot).
  class Maybe {
   public:
    Maybe() = default;
    static Maybe Of(size_t n) { return Maybe(static_cast<uint32_t>(n) + 1); }
    explicit operator bool() const { return m_bits != 0; }
    size_t operator*() const { return m_bits - 1; }

   private:
    explicit Maybe(uint32_t bits) : m_bits(bits) {}
    uint32_t m_bits = 0;
  };

  // Where a name leads in this operation, in four bytes (a table holds one per section of the
  // snapshot): as the snapshot says (Unchanged), to no section (Nowhere: erased or renamed
  // away), to a staged section, or to a section of the snapshot renumbered under that name and
  // not staged since (Renumbered).
  class Lead {
   public:
    enum class Kind : uint32_t { Unchanged, Nowhere, Staged, Renumbered };
    Lead() = default;
    static Lead Nowhere() { return Lead(Kind::Nowhere, 0); }
    static Lead ToStaged(size_t staged) { return Lead(Kind::Staged, staged); }
    static Lead ToRenumbered(size_t section) { return Lead(Kind::Renumbered, section); }
    Kind kind() const { return static_cast<Kind>(m_bits >> kIndexBits); }
    size_t index() const { return m_bits & kIndexMask; }

   private:
    static constexpr int kIndexBits = 30;
    static constexpr uint32_t kIndexMask = (uint32_t{1} << kIndexBits) - 1;
    // A section takes at least three bytes ("[]" and a line end), a staged one more.
    static_assert(Snapshot::kMaxFileSize / 3 < kIndexMask);
    Lead(Kind kind, size_t index)
        : m_bits(static_cast<uint32_t>(kind) << kIndexBits | static_cast<uint32_t>(index)) {}
    uint32_t m_bits = 0;
  };

  // What a name finds now: a staged section, a section of the snapshot with nothing staged, or
  // none.
  struct Target {
    enum Kind { None, Staged, Base } kind = None;
    size_t index = 0;
  };

  // The section `name` finds now.
  Target Find(std::string_view name) const;
  // Find for a lead that is not Unchanged.
  Target Follow(Lead lead) const;
  // The name a renumbered base section is written under.
  std::string NumberedName(size_t section) const;
  // The staged section of a section of the snapshot, made on first use (its index, or itself).
  size_t StageBaseIndex(size_t section);
  // The same for a section not staged yet, written under `name`.
  size_t StageBaseAs(size_t section, std::string_view name);
  Staged& StageBase(size_t section);
  Staged& StageFor(std::string_view name);
  void SetLead(std::string_view name, Lead lead);
  // Applies `apply` to the sections hidden behind the base section `first` (same name, later).
  void ForHidden(int first, const std::function<void(Staged&)>& apply);
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  std::shared_ptr<const Snapshot> m_base;
  const IniDoc& m_doc;
  std::vector<Staged> m_staged;
  std::vector<Maybe> m_stagedOf;   // per base section: its index into m_staged
  std::unique_ptr<Leads> m_leads;  // names whose section changed: where they lead now
  // Renumbered sections (RenameFound): per base section, the number of its new name after
  // m_numberPrefix. A section staged later is written from its Staged entry.
  std::vector<Maybe> m_numberOf;
  std::vector<Maybe> m_numberNameOf;  // per base section: the `toBase` of its renumbering
  std::string m_numberPrefix;
  size_t m_numberGrowth = 0;  // bytes the new headers add over the old ones, at most
  bool m_changed = false;
};

}  // namespace morvisto
