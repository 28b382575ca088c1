// The open-addressing table behind the memos of the BDD operations: slots of
// operands and result, found by the operands, grown by doubling so that at
// most half of them are in use. Emptying it takes constant time: every slot
// carries the generation it was stored in, and only the slots of the current
// generation count, so one table serves operation after operation without
// being allocated or zero-filled again.
//
// Beside the slots, two bytes a slot tell whether it is in use in the current
// generation and give eight bits of its operands' hash: a lookup walks these
// marks, a sixteenth of the slots' size (they stay in the processor's caches
// where a large table does not), and reads a slot only when its bits match;
// a store finds its free slot from the marks alone.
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
    const std::size_t hash = key.hash();
    const std::uint8_t tag = tag_of(hash);
    for (std::size_t i = hash & (slots_.size() - 1);; i = next(i)) {
      const mark m = marks_[i];
      if (m.generation != mark_generation()) {
        if (end) *end = bdd_memo_table_position{i, slots_.size()};
        return nullptr;
      }
      if (m.tag == tag && slots_[i].slot.same_operands(key)) return &slots_[i].slot;
    }
  }

  // Stores entry, whose operands are not stored yet; end, when given, is
  // where a lookup of them ended since: the slots before it in the probe
  // are still in use, so the search for a free slot may start there.
  void store(const Slot& entry, const bdd_memo_table_position* end = nullptr) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    const std::size_t hash = entry.hash();
    if (end && end->table_size == slots_.size()) {
      place_from(end->slot, entry, tag_of(hash));
    } else {
      place_from(hash & (slots_.size() - 1), entry, tag_of(hash));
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
    ++generation_;
    if (mark_generation() != 0) return;
    // The marks' generations wrapped: marks of 256 generations ago would
    // read as in use. Mark generation 0 means free.
    for (mark& m : marks_)
      m = mark{};
    ++generation_;
    if (generation_ != 1) return;
    // The slots' generations wrapped too.
    for (stamped& s : slots_)
      s.generation = 0;
  }

 private:
  struct stamped {
    std::uint32_t generation = 0;
    Slot slot;
  };
  // In use in the current generation when generation is mark_generation().
  struct mark {
    std::uint8_t generation = 0;
    std::uint8_t tag = 0;
  };

  std::uint8_t mark_generation() const { return static_cast<std::uint8_t>(generation_); }
  static std::uint8_t tag_of(std::size_t hash) {
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(hash) >> 56);
  }
  std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  void place_from(std::size_t i, const Slot& entry, std::uint8_t tag) {
    while (marks_[i].generation == mark_generation())
      i = next(i);
    slots_[i] = stamped{generation_, entry};
    marks_[i] = mark{mark_generation(), tag};
  }

  // Kept out of line: the rare growth would swell store(), which the
  // operations inline in their innermost steps.
  [[gnu::noinline]] void grow() {
    const std::size_t size = slots_.empty() ? 64 : 2 * slots_.size();
    std::vector<stamped, bdd_large_memory::allocator<stamped>> old(size);
    std::swap(old, slots_);
    // The new marks carry generation 0: free.
    std::vector<mark>(size).swap(marks_);
    const std::uint32_t current = generation_;
    for (const stamped& s : old) {
      if (s.generation != current) continue;
      const std::size_t hash = s.slot.hash();
      place_from(hash & (size - 1), s.slot, tag_of(hash));
    }
  }

  std::vector<stamped, bdd_large_memory::allocator<stamped>> slots_;
  std::vector<mark> marks_;
  std::size_t used_ = 0;
  // Never 0, nor its low byte: a slot of generation 0 and a mark of
  // generation 0 are free.
  std::uint32_t generation_ = 1;
};

#endif
