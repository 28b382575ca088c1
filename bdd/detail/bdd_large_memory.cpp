#include "bdd/detail/bdd_large_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace bdd_large_memory {

std::size_t rounded(std::size_t bytes) {
  return (bytes + kGranule - 1) / kGranule * kGranule;
}

void* take(std::size_t bytes) {
  const std::size_t size = rounded(bytes);
  // One granule more than asked, then the unaligned head and tail are unmapped.
  const std::size_t mapped = size + kGranule;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto first = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (first + kGranule - 1) / kGranule * kGranule;
  const std::size_t head = aligned - first;
  if (head > 0) munmap(raw, head);
  const std::size_t tail = mapped - head - size;
  if (tail > 0) munmap(reinterpret_cast<void*>(aligned + size), tail);
  void* block = reinterpret_cast<void*>(aligned);
  advise_large_pages(block, size);
  return block;
}

void give_back(void* block, std::size_t bytes) {
  if (block) munmap(block, rounded(bytes));
}

void advise_large_pages(void* start, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  const auto first = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t from = (first + kGranule - 1) / kGranule * kGranule;
  const std::uintptr_t to = (first + bytes) / kGranule * kGranule;
  if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  static_cast<void>(start);
  static_cast<void>(bytes);
#endif
}

}  // namespace bdd_large_memory
