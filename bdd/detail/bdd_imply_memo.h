// Answers of the implication test met so far in one top-level test: a pair
// of operands met again gives the answer it gave the first time. The manager
// keeps one memo for all its tests and empties it at the start of each (in
// constant time), so that its entries never outlive the test that made them:
// a node freed and its address reused between two tests cannot be mistaken
// for the old one.
#ifndef MOX_BDD_DETAIL_BDD_IMPLY_MEMO_H
#define MOX_BDD_DETAIL_BDD_IMPLY_MEMO_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bdd/detail/bdd_memo_table.h"

class bdd_node;

class bdd_imply_memo {
 public:
  // Two operands: whether (a, x) implies (b, y).
  struct operands {
    int a;
    const bdd_node* x;
    int b;
    const bdd_node* y;
  };
  // A pair whose answer waits on those of its cofactors: the then pair's is
  // asked first, the else pair's only when it is yes.
  struct question {
    operands pair;
    operands else_pair;
    bool else_asked;
  };

  // Forgets every answer: a new top-level test begins.
  void clear() {
    table_.clear();
    questions_.clear();
  }
  // The questions open in the current test, kept here so that their room is
  // reused from one test to the next.
  std::vector<question>& questions() { return questions_; }
  // Whether the answer of p is known; answer receives it.
  bool find(const operands& p, bool& answer) const {
    const slot* found = table_.find(make_key(p));
    if (!found) return false;
    answer = found->answer;
    return true;
  }
  // Keeps the answer of p, not known yet.
  void store(const operands& p, bool answer) {
    slot entry = make_key(p);
    entry.answer = answer;
    table_.store(entry);
  }

 private:
  struct slot {
    const bdd_node* x = nullptr;
    const bdd_node* y = nullptr;
    int links = 0;
    bool answer = false;

    std::size_t hash() const {
      std::uint64_t h = reinterpret_cast<std::uintptr_t>(x) * 0x9e3779b97f4a7c15ULL;
      h ^= (reinterpret_cast<std::uintptr_t>(y) + static_cast<std::uint64_t>(links)) *
           0xc2b2ae3d27d4eb4fULL;
      h ^= h >> 29;
      return static_cast<std::size_t>(h);
    }
    bool same_operands(const slot& s) const { return x == s.x && y == s.y && links == s.links; }
  };
  static slot make_key(const operands& p) {
    slot key;
    key.x = p.x;
    key.y = p.y;
    key.links = (p.a > 0 ? 2 : 0) | (p.b > 0 ? 1 : 0);
    return key;
  }

  bdd_memo_table<slot> table_;
  std::vector<question> questions_;
};

#endif
