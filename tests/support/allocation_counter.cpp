/*
 * Replaces every global operator new and delete so each allocation bumps a call count and a
 * running byte total. All delete forms end in one free().
 */
#include "tests/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
long allocations = 0;
long long bytes = 0;
}  // namespace

long mox_test::allocation_count() {
  return allocations;
}

long long mox_test::allocated_bytes() {
  return bytes;
}

void* operator new(std::size_t size) {
  ++allocations;
  bytes += static_cast<long long>(size);
  // A zero-byte request asks malloc for one byte, so an empty allocation still gets a unique
  // non-null pointer.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  // Routing array forms through the scalar one counts each allocation exactly once.
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  bytes += static_cast<long long>(size);
  // Counted like the throwing form but returns null on failure.
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
// Kept out of line so that no caller sees operator new's memory reach free().
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  operator delete(p);
}
