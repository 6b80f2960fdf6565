// SPDX-License-Identifier: MIT
#include "store/memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

namespace morvisto {

void PreferHugePages(const void* data, size_t bytes) {
  static constexpr uintptr_t kHuge = uintptr_t{2} << 20;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kHuge - 1);
  if (end > begin) (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

namespace {

constexpr size_t kHuge = size_t{2} << 20;
static_assert(kLargeBuffer == 2 * kHuge);

// The spare large buffers (RawBytes): two slots, an empty one holds null.
struct Spare {
  std::mutex lock;
  char* data[2] = {nullptr, nullptr};
  size_t capacity[2] = {0, 0};
};

Spare& TheSpare() {
  static Spare* spare = new Spare;  // never destroyed: buffers may be given up at exit
  return *spare;
}

// The smallest spare that holds at least `capacity` bytes (taken then), else null.
char* TakeSpare(size_t capacity, size_t* got) {
  Spare& spare = TheSpare();
  const std::lock_guard<std::mutex> hold(spare.lock);
  int best = -1;
  for (int i = 0; i < 2; ++i) {
    if (spare.data[i] == nullptr || spare.capacity[i] < capacity) continue;
    if (best < 0 || spare.capacity[i] < spare.capacity[best]) best = i;
  }
  if (best < 0) return nullptr;
  *got = spare.capacity[best];
  spare.capacity[best] = 0;
  return std::exchange(spare.data[best], nullptr);
}

}  // namespace

void RawBytes::Free::operator()(char* p) const {
  if (capacity < kLargeBuffer) {
    std::free(p);
    return;
  }
  // Kept in an empty slot, else in place of the smaller spare when larger than it; whichever
  // is left over is freed.
  Spare& spare = TheSpare();
  std::unique_lock<std::mutex> hold(spare.lock);
  const int slot = spare.data[0] == nullptr                 ? 0
                   : spare.data[1] == nullptr               ? 1
                   : spare.capacity[0] <= spare.capacity[1] ? 0
                                                            : 1;
  if (spare.data[slot] != nullptr && spare.capacity[slot] >= capacity) {
    hold.unlock();
    std::free(p);
    return;
  }
  char* const smaller = std::exchange(spare.data[slot], p);
  spare.capacity[slot] = capacity;
  hold.unlock();
  std::free(smaller);
}

bool RawBytes::Reserve(size_t capacity) {
  if (capacity <= m_capacity) return true;
  // Huge pages pay off for buffers of many of them; smaller ones come from the heap as usual.
  char* fresh = nullptr;
  if (capacity >= kLargeBuffer) {
    capacity = (capacity + kHuge - 1) / kHuge * kHuge;
    size_t got = 0;
    fresh = TakeSpare(capacity, &got);
    if (fresh != nullptr) {
      capacity = got;
    } else {
      fresh = static_cast<char*>(std::aligned_alloc(kHuge, capacity));
      if (fresh != nullptr) (void)madvise(fresh, capacity, MADV_HUGEPAGE);  // a hint only
    }
  } else {
    fresh = static_cast<char*>(std::malloc(capacity));
  }
  if (fresh == nullptr) return false;
  if (m_size > 0) std::memcpy(fresh, m_data.get(), m_size);
  m_data = std::unique_ptr<char, Free>(fresh, Free{capacity});
  m_capacity = capacity;
  return true;
}

void RawBytes::Prepare(size_t capacity) {
  if (!Reserve(capacity)) throw std::bad_alloc();
}

void RawBytes::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  if (bytes.size() > m_capacity - m_size) Prepare(std::max(m_capacity * 2, m_size + bytes.size()));
  std::memcpy(m_data.get() + m_size, bytes.data(), bytes.size());
  m_size += bytes.size();
}

void RawBytes::Insert(size_t at, std::string_view bytes) {
  if (bytes.empty()) return;
  if (bytes.size() > m_capacity - m_size) Prepare(std::max(m_capacity * 2, m_size + bytes.size()));
  char* const p = m_data.get();
  std::memmove(p + at + bytes.size(), p + at, m_size - at);
  std::memcpy(p + at, bytes.data(), bytes.size());
  m_size += bytes.size();
}

}  // namespace morvisto
