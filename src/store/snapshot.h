// SPDX-License-Identifier: MIT
// The data file's content at one moment, parsed once and never changed: every read of a user
// action answers from it. Made by DataStore::Take() (from the file) or Snapshot::FromBytes().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/file_io.h"
#include "store/ini_value.h"
#include "store/message.h"

namespace morvisto {

class IniDoc;
struct SectionLayout;
struct SectionChanges;

// A handle on one section of a snapshot, valid while the snapshot lives.
struct SectionRef {
  size_t index = 0;
};

// Something computed from a snapshot's bytes (the index of the event records) and kept with
// those bytes, also by later snapshots of the same bytes. Derive from it; Snapshot::Derived<T>
// answers it only as the type it was made as.
class Derivation {
 public:
  virtual ~Derivation() = default;
};

// Immutable; reads answer from memory.
//
// A missing file reads as empty. A file that exists but cannot be read (no permission, an I/O
// error, a folder, a pipe or a device in its place, larger than kMaxFileSize) also answers
// every read with its default, but is never overwritten: DataStore::Change() refuses.
//
// REQUIRES (every name argument): section and key names hold no "]", "=" or line break.
class Snapshot {
 public:
  // The snapshot of a missing file.
  Snapshot();
  ~Snapshot();

  // The snapshot of these bytes, as if read from a file (no stamp).
  // REQUIRES: bytes.size() <= kMaxFileSize.
  static std::shared_ptr<const Snapshot> FromBytes(std::string bytes);

  // The stored value without surrounding blanks and without one pair of single or double
  // quotes around the whole of it, cut to kMaxValue characters; `def` when absent.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // The stored value read by ParseInteger; `def` when absent or not a number.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // ReadInteger with the default 1 or 0; true when not zero.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  // Fills `list` with "key=value" for each key of the section in file order, values as read by
  // ReadString; empty for a missing section. Keys past kMaxKeyList characters are left out.
  void ReadSectionValues(std::string_view section, std::vector<std::string>& list) const;

  // The value of the key as ReadString answers it, nothing when absent.
  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;

  // Scans over many sections without looking each up by name: calls visit(name, ref) for each
  // section that is read (the first of its name), in file order.
  void ForEachSection(const std::function<void(std::string_view, SectionRef)>& visit) const;
  // The value of a key of a section found by ForEachSection, cleaned as ReadString does.
  std::optional<std::string_view> Value(SectionRef section, std::string_view key) const;

  // Exists but cannot be read; UnreadableReason() says why (in English; UnreadableMessage() for
  // the user's language).
  bool Unreadable() const { return !m_unreadable.empty(); }
  std::string UnreadableReason() const { return m_unreadable.Text(); }
  const Message& UnreadableMessage() const { return m_unreadable; }
  const FileStamp& Stamp() const { return m_stamp; }
  std::string_view Bytes() const;
  const IniDoc& Doc() const;

  // The derivation of type T kept with these bytes, null when none was kept (or one of
  // another type).
  template <class T>
  std::shared_ptr<const T> Derived() const {
    return std::dynamic_pointer_cast<const T>(DerivedAny());
  }
  // Keeps `derived` with the bytes, in place of what was kept. The bytes never change, so what
  // is derived from them is a cache of the content: it may be filled through a const snapshot.
  // One derivation per content; one thread.
  void KeepDerived(std::shared_ptr<const Derivation> derived) const;
  // For a snapshot read after a hand edit that changed only body lines of one section
  // (IniDoc::EditOf): what was derived from the snapshot before it, of type T, and what became
  // of that snapshot's sections in *changes (valid until something is kept with this
  // snapshot); null otherwise, and once something is kept with this snapshot.
  template <class T>
  std::shared_ptr<const T> DerivedBefore(const SectionChanges** changes) const {
    return std::dynamic_pointer_cast<const T>(DerivedBeforeAny(changes));
  }

  static constexpr size_t kMaxValue = morvisto::kMaxValue;
  // A larger file is taken as unreadable: memory stays within a small multiple of this.
  static constexpr uint64_t kMaxFileSize = uint64_t{256} << 20;
  static constexpr size_t kMaxKeyList = 16384;

 private:
  friend class DataStore;
  struct Content;
  static std::shared_ptr<Content> Parse(std::string bytes);
  static std::shared_ptr<Content> Parse(RawBytes bytes);
  // Bytes whose sections are known (IniDoc's constructor from sections): those of `layout`,
  // which are taken, and what became of the sections of `before`.
  static std::shared_ptr<Content> Laid(RawBytes bytes, SectionLayout& layout,
                                       const Content& before);
  std::shared_ptr<const Derivation> DerivedAny() const;
  std::shared_ptr<const Derivation> DerivedBeforeAny(const SectionChanges** changes) const;
  // The content of `bytes` when they are a hand edit of `before`'s that IniDoc::EditOf
  // recognises (the bytes are taken then), else null (they are left alone).
  static std::shared_ptr<Content> Edited(const Content& before, RawBytes& bytes);

  std::shared_ptr<Content> m_content;
  FileStamp m_stamp;
  int64_t m_readAtNs = 0;  // wall clock when the read began
  Message m_unreadable;
};

// A section's keys in file order, each once, with the value of its first line as ReadString
// answers it; no more than the key list can hold (so a huge section costs no more).
using KeyEntries = std::vector<std::pair<std::string, std::string>>;
KeyEntries SectionEntries(const IniDoc& doc, size_t section);
// "key=value" for each entry, as long as the key names fit in the key list's buffer.
void FillKeyList(const KeyEntries& entries, std::vector<std::string>& list);

}  // namespace morvisto
