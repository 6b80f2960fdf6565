// SPDX-License-Identifier: MIT
// The store's large memory: the buffers that hold a data file's bytes (read or written), the one
// spare buffer kept between them, and the hint that asks for huge pages. Files are file_io.h's;
// this is about memory alone.
//
// Contract:
// - A RawBytes owns one buffer; its bytes past Size() are never cleared or read by anyone, so
//   that the first write to fresh pages is the read or the save that fills them.
// - Large buffers (kLargeBuffer bytes and more) are rounded up to whole 2 MiB pages, aligned to
//   them and asked to be huge pages (a hint: the system may refuse, nothing depends on it).
// - Two spares per process: when a large buffer is given up, it is kept in a free place, else
//   in place of the smaller spare when larger than it (the smaller one is freed). A later large
//   buffer takes the smallest spare it fits into, whole: memory touched once is reused instead
//   of fresh pages being cleared again, which costs more than reading a file into it. Two,
//   because a save holds the file it changes and the bytes it writes at once: a store opened
//   anew (its read took one spare) still finds room for its save. A spare is handed to one
//   buffer at a time and never while another holds it; the spares are kept under a lock (any
//   thread may give up or take), each RawBytes itself belongs to one thread at a time.
// - When memory is short, Reserve answers false and Prepare throws std::bad_alloc; the bytes
//   held stay as they were.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace morvisto {

// Buffers from this size on are large (huge pages, the spares).
inline constexpr size_t kLargeBuffer = size_t{4} << 20;

class RawBytes {
 public:
  RawBytes() = default;
  const char* Data() const { return m_data.get(); }
  size_t Size() const { return m_size; }
  size_t Capacity() const { return m_capacity; }
  std::string_view View() const { return {m_data.get(), m_size}; }

  // Room for `capacity` bytes in all, keeping the first Size() ones; false when memory is
  // short (then nothing changed).
  bool Reserve(size_t capacity);
  // Reserve that throws std::bad_alloc when memory is short.
  void Prepare(size_t capacity);
  // Appends and inserts that grow the room as needed (std::bad_alloc when memory is short).
  void Append(std::string_view bytes);
  void Insert(size_t at, std::string_view bytes);

  // Filling from outside (a read): the Capacity() - Size() bytes of room after the bytes held,
  // written by the caller, then counted by Grew(n).
  // REQUIRES (Grew): n <= Capacity() - Size().
  char* Room() { return m_data.get() + m_size; }
  void Grew(size_t n) { m_size += n; }
  // No bytes held; the room stays.
  void Clear() { m_size = 0; }

 private:
  // Large buffers go back to the spare.
  struct Free {
    size_t capacity;  // no initializer: the class must be default-constructible in place
    void operator()(char* p) const;
  };
  std::unique_ptr<char, Free> m_data;
  size_t m_size = 0;
  size_t m_capacity = 0;
};

// Asks that memory not touched yet be given in 2 MiB pages where the range holds whole ones: a
// large buffer filled once (a file's text, a table of its sections) then costs a few page
// faults instead of one per 4 KiB. A hint only; small ranges are left alone.
void PreferHugePages(const void* data, size_t bytes);

}  // namespace morvisto
