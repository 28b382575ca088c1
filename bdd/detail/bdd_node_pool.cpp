#include "bdd/detail/bdd_node_pool.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "bdd/bdd_node.h"

#if defined(__SANITIZE_ADDRESS__)
#define MOX_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOX_POOL_ASAN 1
#endif
#endif

#ifdef MOX_POOL_ASAN
#include <sanitizer/asan_interface.h>
// A cell on the free list is poisoned but for the link it holds, so that a
// read or write through a node already freed is reported as one.
#define MOX_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define MOX_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define MOX_POOL_POISON(p, n) static_cast<void>(0)
#define MOX_POOL_UNPOISON(p, n) static_cast<void>(0)
#endif

namespace {

constexpr std::size_t kCellSize = sizeof(bdd_node);
constexpr std::size_t kCellsPerBlock = 4096;

struct free_cell {
  free_cell* next;
};
static_assert(kCellSize >= sizeof(free_cell), "a cell holds the free list's link");

class pool {
 public:
  void* take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!free_) add_block();
    free_cell* cell = free_;
    MOX_POOL_UNPOISON(cell, sizeof(free_cell));
    free_ = cell->next;
    MOX_POOL_UNPOISON(cell, kCellSize);
    return cell;
  }

  void give_back(void* p) {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto* cell = static_cast<free_cell*>(p);
    cell->next = free_;
    free_ = cell;
    MOX_POOL_POISON(static_cast<char*>(p), kCellSize);
  }

 private:
  // Threads the cells of a new block onto the list, first cell first, so
  // that nodes made one after another lie one after another.
  void add_block() {
    blocks_.push_back(std::make_unique<block>());
    block& b = *blocks_.back();
    for (std::size_t i = kCellsPerBlock; i-- > 0;) {
      auto* cell = reinterpret_cast<free_cell*>(b.bytes + i * kCellSize);
      cell->next = free_;
      free_ = cell;
      MOX_POOL_POISON(b.bytes + i * kCellSize, kCellSize);
    }
  }

  struct block {
    alignas(bdd_node) unsigned char bytes[kCellsPerBlock * kCellSize];
  };

  std::mutex mutex_;
  free_cell* free_ = nullptr;
  std::vector<std::unique_ptr<block>> blocks_;
};

// Never destroyed: a manager may outlive every static object.
pool& the_pool() {
  static pool* const p = new pool;
  return *p;
}

}  // namespace

namespace bdd_node_pool {

void* take(std::size_t size) {
  if (size > kCellSize) throw std::bad_alloc();
  return the_pool().take();
}

void give_back(void* cell) {
  if (cell) the_pool().give_back(cell);
}

}  // namespace bdd_node_pool
