// Zero-filled blocks for the engine's big tables and node blocks, mapped
// straight from the system: a block that grows is remapped, not copied, and
// its new pages come zeroed, given memory only when first written. Blocks of
// a few megabytes and more lie on large pages where the system allows: a graph
// of a million nodes is read at random all over, and with small pages nearly
// every such read would first miss the address translation cache.
//
// Built with AddressSanitizer, blocks come from the general allocator
// instead, so that a read or write past a table's end is reported.
#ifndef MOX_BDD_DETAIL_BDD_LARGE_MEMORY_H
#define MOX_BDD_DETAIL_BDD_LARGE_MEMORY_H

#include <cstddef>
#include <memory>

// Defined in AddressSanitizer builds (gcc and clang).
#if defined(__SANITIZE_ADDRESS__)
#define MOX_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOX_POOL_ASAN 1
#endif
#endif

namespace bdd_large_memory {

// One large page.
constexpr std::size_t kGranule = std::size_t{2} << 20;
// Blocks of this size and more are aligned on, and backed by, large pages.
constexpr std::size_t kLargeFrom = 2 * kGranule;

// A zero-filled block of at least bytes bytes (bytes > 0). Throws
// std::bad_alloc.
void* take(std::size_t bytes);
// The block that take(old_bytes) or resize(..., old_bytes) returned, grown to
// new_bytes (more than old_bytes) with its contents kept and the rest zero;
// it may move. Throws std::bad_alloc, the block then unchanged.
void* resize(void* block, std::size_t old_bytes, std::size_t new_bytes);
// Gives back a block of that size (null: nothing).
void give_back(void* block, std::size_t bytes);

// An allocator for the vectors of the engine's memo tables: arrays of
// kLargeFrom bytes and more are blocks of the above, smaller ones come from
// the general allocator.
template <class T>
struct allocator {
  using value_type = T;

  allocator() = default;
  template <class U>
  explicit allocator(const allocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kLargeFrom) return static_cast<T*>(take(bytes));
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kLargeFrom) {
      give_back(p, bytes);
    } else {
      std::allocator<T>().deallocate(p, n);
    }
  }
  template <class U>
  bool operator==(const allocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const allocator<U>&) const {
    return false;
  }
};

}  // namespace bdd_large_memory

#endif
