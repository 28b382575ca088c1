/*
 * Hands out node-sized cells from blocks taken through bdd_large_memory, under a spin lock, and
 * recycles freed cells through a free list whose links are written into the freed cells
 * themselves. take prefers the free list, then the unused tail of the last block, and adds a block
 * when that tail is empty. Without MOX_POOL_ASAN, one store made on first use serves every caller;
 * with it, the general allocator serves nodes instead.
 */
#include "bdd/detail/bdd_node_pool.h"

#include <cstddef>
#include <new>
#include <stdexcept>

#include "bdd/bdd_node.h"
#include "bdd/detail/bdd_large_memory.h"

#ifdef MOX_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define MOX_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define MOX_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define MOX_POOL_POISON(p, n) static_cast<void>(0)
#define MOX_POOL_UNPOISON(p, n) static_cast<void>(0)
#endif

namespace bdd_node_pool {

cell_store::cell_store(std::size_t cell_size, std::size_t cells_per_block)
    : cell_size_(cell_size), cells_per_block_(cells_per_block) {
  // A freed cell must hold a free_cell link, and cells laid end to end must each keep that link
  // aligned.
  if (cell_size < sizeof(free_cell) || cell_size % alignof(free_cell) != 0 || cells_per_block == 0)
    throw std::invalid_argument("cell_store: cells too small or unaligned");
}

cell_store::~cell_store() {
  // The system may map the addresses again for anything: no poison stays.
  for (void* block : blocks_) {
    MOX_POOL_UNPOISON(block, block_bytes());
    bdd_large_memory::give_back(block, block_bytes());
  }
}

// A free cell and the cells never handed out are poisoned whole; a free
// cell's link is unpoisoned only to be read when the cell is handed out.
void* cell_store::take() {
  const std::lock_guard<spin_lock> guard(lock_);
  void* cell = nullptr;
  if (free_) {
    MOX_POOL_UNPOISON(free_, sizeof(free_cell));
    cell = free_;
    free_ = free_->next;
  } else {
    // Any cells left in the old block stay unused, and the new block's cells become the unused
    // range; cells of earlier blocks come back only through the free list.
    if (unused_ == unused_end_) add_block();
    cell = unused_;
    unused_ += cell_size_;
  }
  MOX_POOL_UNPOISON(cell, cell_size_);
  return cell;
}

void cell_store::give_back(void* cell) {
  if (!cell) return;
  const std::lock_guard<spin_lock> guard(lock_);
  // The freed cell's first bytes become the link to the previous head of the list.
  free_ = ::new (cell) free_cell{free_};
  MOX_POOL_POISON(cell, cell_size_);
}

std::size_t cell_store::block_count() const {
  const std::lock_guard<spin_lock> guard(lock_);
  return blocks_.size();
}

void cell_store::add_block() {
  // Reserving first means that push_back cannot fail once the block is taken, so a failure leaves
  // no block unrecorded.
  blocks_.reserve(blocks_.size() + 1);
  auto* block = static_cast<unsigned char*>(bdd_large_memory::take(block_bytes()));
  blocks_.push_back(block);
  unused_ = block;
  unused_end_ = block + block_bytes();
  MOX_POOL_POISON(block, block_bytes());
}

namespace {

static_assert(sizeof(bdd_node) % alignof(bdd_node) == 0 &&
                  alignof(bdd_node) <= alignof(std::max_align_t),
              "cells one after another stay aligned for a node");

#ifndef MOX_POOL_ASAN
// Never destroyed: a manager may outlive every static object.
cell_store& node_store() {
  // A block spans two kGranule, rounded down to whole nodes.
  static cell_store* const store =
      new cell_store(sizeof(bdd_node), 2 * bdd_large_memory::kGranule / sizeof(bdd_node));
  return *store;
}
#endif

}  // namespace

void* take(std::size_t size) {
  if (size > sizeof(bdd_node)) throw std::bad_alloc();
#ifdef MOX_POOL_ASAN
  return ::operator new(size);
#else
  return node_store().take();
#endif
}

void give_back(void* cell) {
#ifdef MOX_POOL_ASAN
  ::operator delete(cell);
#else
  node_store().give_back(cell);
#endif
}

}  // namespace bdd_node_pool
