// The open-addressing table behind the memos of the BDD operations: slots of
// operands and result, found by the operands, grown by doubling so that at
// most half of them are in use. Emptying it takes constant time: every slot
// carries the generation it was stored in, and only the slots of the current
// generation count, so one table serves operation after operation without
// being allocated or zero-filled again.
#ifndef MOX_BDD_DETAIL_BDD_MEMO_TABLE_H
#define MOX_BDD_DETAIL_BDD_MEMO_TABLE_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "bdd/detail/bdd_large_memory.h"

// Where a lookup that found nothing ended: a store of the same operands
// starts there, unless the table grew in between.
struct bdd_memo_table_position {
  std::size_t slot = 0;
  std::size_t table_size = 0;
};

// Slot is a plain record of operands and result with: hash() of the
// operands, and same_operands(other).
template <class Slot>
class bdd_memo_table {
 public:
  // The slot stored with the operands of key since the last clear(), or null
  // (then *end, when given, tells where the lookup ended).
  const Slot* find(const Slot& key, bdd_memo_table_position* end = nullptr) const {
    if (end) *end = bdd_memo_table_position{};
    if (used_ == 0) return nullptr;
    for (std::size_t i = home_of(key);; i = next(i)) {
      const stamped& s = slots_[i];
      if (s.generation != generation_) {
        if (end) *end = bdd_memo_table_position{i, slots_.size()};
        return nullptr;
      }
      if (s.slot.same_operands(key)) return &s.slot;
    }
  }

  // Stores entry, whose operands are not stored yet; end, when given, is
  // where a lookup of them ended since: the slots before it in the probe
  // are still in use, so the search for a free slot may start there.
  void store(const Slot& entry, const bdd_memo_table_position* end = nullptr) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    if (end && end->table_size == slots_.size()) {
      place_from(end->slot, entry);
    } else {
      place_from(home_of(entry), entry);
    }
    ++used_;
  }

  // Room for n slots in use without growing.
  void reserve(std::size_t n) {
    while (slots_.size() < 2 * n)
      grow();
  }

  // Forgets every slot; the memory stays for the next use.
  void clear() {
    used_ = 0;
    if (++generation_ != 0) return;
    for (stamped& s : slots_)
      s.generation = 0;
    generation_ = 1;
  }

 private:
  struct stamped {
    std::uint32_t generation = 0;
    Slot slot;
  };

  std::size_t home_of(const Slot& s) const { return s.hash() & (slots_.size() - 1); }
  std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  void place_from(std::size_t i, const Slot& entry) {
    while (slots_[i].generation == generation_)
      i = next(i);
    slots_[i] = stamped{generation_, entry};
  }

  void grow() {
    std::vector<stamped, bdd_large_memory::allocator<stamped>> old(
        slots_.empty() ? 64 : 2 * slots_.size());
    std::swap(old, slots_);
    const std::uint32_t current = generation_;
    // The new slots carry generation 0, which is never current.
    for (const stamped& s : old) {
      if (s.generation == current) place_from(home_of(s.slot), s.slot);
    }
  }

  std::vector<stamped, bdd_large_memory::allocator<stamped>> slots_;
  std::size_t used_ = 0;
  // Never 0: a slot of generation 0 is free.
  std::uint32_t generation_ = 1;
};

#endif
