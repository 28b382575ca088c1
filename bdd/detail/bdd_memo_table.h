// The open-addressing table behind the memos of one top-level BDD operation:
// slots of operands and result, found by the operands, grown by doubling so
// that at most half of them are in use.
#ifndef MOX_BDD_DETAIL_BDD_MEMO_TABLE_H
#define MOX_BDD_DETAIL_BDD_MEMO_TABLE_H

#include <cstddef>
#include <utility>
#include <vector>

// Slot is a plain record of operands and result with: free() true for a
// default-built slot only, hash() of the operands, and same_operands(other).
template <class Slot>
class bdd_memo_table {
 public:
  // The slot stored with the operands of key, or null.
  const Slot* find(const Slot& key) const {
    if (used_ == 0) return nullptr;
    for (std::size_t i = home_of(key);; i = next(i)) {
      const Slot& s = slots_[i];
      if (s.free()) return nullptr;
      if (s.same_operands(key)) return &s;
    }
  }

  void store(const Slot& entry) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    place(entry);
    ++used_;
  }

 private:
  std::size_t home_of(const Slot& s) const { return s.hash() & (slots_.size() - 1); }
  std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  void place(const Slot& entry) {
    std::size_t i = home_of(entry);
    while (!slots_[i].free())
      i = next(i);
    slots_[i] = entry;
  }

  void grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
    std::swap(old, slots_);
    for (const Slot& s : old) {
      if (!s.free()) place(s);
    }
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

#endif
