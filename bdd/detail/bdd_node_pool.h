// Where the nodes of every manager live: blocks of equal cells handed out and
// taken back through a free list, so that a node costs exactly its size (the
// general allocator adds a header and rounds up) and freeing a large graph
// is a walk along a list, not a general heap's merging of free chunks. A new
// block is taken from the system (on large pages where it allows) and its
// cells are handed out in order as they are first needed, so that nodes made
// one after another lie one after another and no page is touched before a
// node lies in it. Blocks are kept by the process once made and reused by
// later nodes of any manager: the memory of a graph is not handed back to the
// system.
//
// Built with AddressSanitizer, nodes come from the general allocator instead,
// so that a node read after it was freed, freed twice or never freed is
// reported even once its memory serves another node.
#ifndef MOX_BDD_DETAIL_BDD_NODE_POOL_H
#define MOX_BDD_DETAIL_BDD_NODE_POOL_H

#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

// MOX_POOL_ASAN, defined in AddressSanitizer builds, comes from here.
#include "bdd/detail/bdd_large_memory.h"

namespace bdd_node_pool {

// A cell of `size` bytes (at most the node's size), aligned for a node.
void* take(std::size_t size);
// Gives back a cell that take returned.
void give_back(void* cell);

// Cells of one size, cell_size a multiple of the pointer size. One lock
// guards the list, so that managers may live in other threads (a process
// that forks while another thread holds it must not make nodes in the
// child); it is held for a few instructions, so a waiting thread spins.
// Free cells are poisoned for AddressSanitizer.
class cell_store {
 public:
  cell_store(std::size_t cell_size, std::size_t cells_per_block);
  cell_store(const cell_store&) = delete;
  cell_store& operator=(const cell_store&) = delete;

  ~cell_store();

  // A cell given back, else the next cell never handed out.
  void* take();
  void give_back(void* cell);
  // How many blocks were made so far.
  std::size_t block_count() const;

 private:
  struct free_cell {
    free_cell* next;
  };
  // Makes the next cells to hand out those of a new block.
  void add_block();
  std::size_t block_bytes() const { return cell_size_ * cells_per_block_; }

  class spin_lock {
   public:
    void lock() {
      while (held_.exchange(true, std::memory_order_acquire)) {
        while (held_.load(std::memory_order_relaxed))
          std::this_thread::yield();
      }
    }
    void unlock() { held_.store(false, std::memory_order_release); }

   private:
    std::atomic<bool> held_{false};
  };

  const std::size_t cell_size_;
  const std::size_t cells_per_block_;
  mutable spin_lock lock_;
  free_cell* free_ = nullptr;
  // The cells of the last block never handed out: [unused_, unused_end_).
  unsigned char* unused_ = nullptr;
  unsigned char* unused_end_ = nullptr;
  std::vector<void*> blocks_;
};

}  // namespace bdd_node_pool

#endif
