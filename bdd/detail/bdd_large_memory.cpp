/*
 * Hands out zero-filled blocks mapped straight from the system, sized in whole pages, and unmaps
 * them with the same rounding, so give_back and resize need the byte count the block was taken or
 * last resized with. Blocks of kLargeFrom bytes and more start on a granule boundary and are
 * advised onto large pages, again after each resize. In AddressSanitizer builds the same three
 * calls use malloc, aligned_alloc and realloc, zero-filling by hand.
 */
#include "bdd/detail/bdd_large_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bdd_large_memory {

namespace {

// Rounds up to whole pages, the page size read once: with 4096-byte pages, 5000 bytes gives 8192.
std::size_t page_rounded(std::size_t bytes) {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

}  // namespace

#ifdef MOX_POOL_ASAN

void* take(std::size_t bytes) {
  std::size_t size = page_rounded(bytes);
  void* block = nullptr;
  if (size < kLargeFrom) {
    block = std::malloc(size);
  } else {
    // aligned_alloc needs a size that is a multiple of the alignment.
    size = (size + kGranule - 1) / kGranule * kGranule;
    block = std::aligned_alloc(kGranule, size);
  }
  if (!block) throw std::bad_alloc();
  // malloc does not zero its memory, and callers count on zero-filled blocks.
  std::memset(block, 0, size);
  return block;
}

void* resize(void* block, std::size_t old_bytes, std::size_t new_bytes) {
  const std::size_t old_size = page_rounded(old_bytes);
  const std::size_t new_size = page_rounded(new_bytes);
  void* moved = std::realloc(block, new_size);
  if (!moved) throw std::bad_alloc();
  // Only the grown part is zeroed; realloc kept the old contents.
  std::memset(static_cast<unsigned char*>(moved) + old_size, 0, new_size - old_size);
  return moved;
}

void give_back(void* block, std::size_t) {
  std::free(block);
}

#else

namespace {

std::uintptr_t granule_above(std::uintptr_t address) {
  return (address + kGranule - 1) / kGranule * kGranule;
}

// A hint, which the system may ignore: the whole granules of the block on
// large pages.
void advise_large_pages(void* block, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  if (bytes < kLargeFrom) return;
  const auto first = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t from = granule_above(first);
  // The end is rounded down, so only granules wholly inside the block are advised.
  const std::uintptr_t to = (first + bytes) / kGranule * kGranule;
  if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  static_cast<void>(block);
  static_cast<void>(bytes);
#endif
}

void* map(std::size_t bytes) {
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

}  // namespace

void* take(std::size_t bytes) {
  const std::size_t size = page_rounded(bytes);
  if (size < kLargeFrom) return map(size);
  // One granule more than asked, then the unaligned head and tail are unmapped.
  const std::size_t mapped = size + kGranule;
  void* raw = map(mapped);
  const auto first = reinterpret_cast<std::uintptr_t>(raw);
  // If raw lies 1 MiB past a granule boundary, head and tail are each 1 MiB, and the block keeps
  // exactly size bytes.
  const std::size_t head = granule_above(first) - first;
  if (head > 0) munmap(raw, head);
  const std::size_t tail = mapped - head - size;
  if (tail > 0) munmap(reinterpret_cast<void*>(first + head + size), tail);
  void* block = reinterpret_cast<void*>(first + head);
  advise_large_pages(block, size);
  return block;
}

void* resize(void* block, std::size_t old_bytes, std::size_t new_bytes) {
  const std::size_t old_size = page_rounded(old_bytes);
  const std::size_t new_size = page_rounded(new_bytes);
  // Same page count: the mapping already covers new_bytes.
  if (new_size == old_size) return block;
  void* moved = mremap(block, old_size, new_size, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) throw std::bad_alloc();
  advise_large_pages(moved, new_size);
  return moved;
}

void give_back(void* block, std::size_t bytes) {
  // Unmaps the pages that take or resize mapped for that size.
  if (block) munmap(block, page_rounded(bytes));
}

#endif

}  // namespace bdd_large_memory
