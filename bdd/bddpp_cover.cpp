// Covers of a function by products: the dispatcher and the cover types 0
// (disjoint path cubes), 1 (expanded and irredundant) and 3 (exchanges of
// variables tried).
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"

int bddpp_manager::Bdd_sop(const bdd& f, bdd* products, int type) {
  std::vector<bdd> cover;
  const int n = Bdd_sop(f, cover, type);
  for (int i = 0; i < n; ++i)
    products[i] = cover[static_cast<size_t>(i)];
  return n;
}

int bddpp_manager::Bdd_sop(const bdd& f, std::vector<bdd>& products, int type) {
  exit_unless_own("Bdd_sop", f);
  products.clear();
  switch (type) {
    case 1:
      return Bdd_sop_1(f, products);
    case 2:
      return Bdd_sop_2(f, products);
    case 3:
      return Bdd_sop_3(f, products);
    default:
      return Bdd_sop_0(f, products);
  }
}

int bddpp_manager::Bdd_sop_0(const bdd& f, std::vector<bdd>& products) {
  exit_unless_own("Bdd_sop_0", f);
  products.clear();
  if (Bdd_is_one_tautologic(f)) {
    products.push_back(f);
    return 1;
  }
  // Each product is the cube of the first path to true of what remains.
  bdd r = f;
  while (!Bdd_is_zero_tautologic(r)) {
    const bdd s = Bdd_satisfy(r);
    r = Bdd_and(r, Bdd_not(s));
    if (products.size() == static_cast<size_t>(Max_number_of_terms())) {
      std::cerr << "ERREUR: number of products exceeds limit of " << Max_number_of_terms()
                << std::endl;
      std::cerr << "process aborted !" << std::endl;
      std::exit(1);
    }
    products.push_back(s);
  }
  return static_cast<int>(products.size());
}

namespace {

// Expansion of the cubes of a cover of f: drops, in ascending order index,
// every literal of a cube whose removal leaves a cube that still implies f.
// With c the cube as it stands and k one of its literals, c without k implies
// f exactly when c with k flipped does (c itself implies f). Both walk f
// alike above k and below k; at k the flipped cube takes the other side of
// every node that c reaches there. One walk down f, level by level, thus
// decides every literal of a cube: the cost follows the part of f the cube
// reaches, not the cube's length times f.
class cube_expansion {
 public:
  cube_expansion(const bdd& f, const bdd_node* terminal)
      : root_{f.node(), f.link_type()}, terminal_(terminal) {}

  // literals: those of a cube that implies f, in ascending order index;
  // keeps the ones that cannot be dropped. Answers whether one was dropped.
  bool expand(std::vector<bdd_cube_cover::literal>& literals) {
    literals_ = &literals;
    implied_.clear();
    reached_.clear();
    levels_.clear();
    std::vector<bool> kept(literals.size(), false);
    reach(root_);
    while (!levels_.empty()) {
      const long index = levels_.begin()->first;
      const std::vector<state> states = std::move(levels_.begin()->second);
      levels_.erase(levels_.begin());
      const int value = value_at(index);
      bool both = true;
      if (value != 2) {
        // Below this level the cube still has all its literals, as when the
        // answers of implied() were stored.
        for (const state& s : states) {
          both = both && implied(child(s, 1 - value));
        }
        kept[position_of(index)] = !both;
      }
      for (const state& s : states) {
        if (both || value == 1) reach(child(s, 1));
        if (both || value == 0) reach(child(s, 0));
      }
    }
    // A literal at a level that the cube never reaches in f is dropped too:
    // flipping it changes nothing of the walk.
    size_t n = 0;
    for (size_t i = 0; i < literals.size(); ++i) {
      if (kept[i]) literals[n++] = literals[i];
    }
    const bool dropped = n < literals.size();
    literals.resize(n);
    return dropped;
  }

 private:
  struct state {
    const bdd_node* node;
    int link;
  };
  // The flags of a node (in implied_: 1 answer known, 2 the answer; in
  // reached_: 1 reached), those of its complemented edge four bits higher.
  static unsigned flag(int link, unsigned positive) { return link > 0 ? positive : positive << 4; }

  static state child(const state& s, int value) {
    if (value == 1) return {s.node->then_node, s.link};
    return {s.node->else_node, s.link * s.node->else_link_type};
  }

  size_t position_of(long index) const {
    const auto at =
        std::lower_bound(literals_->begin(), literals_->end(), index,
                         [](const bdd_cube_cover::literal& l, long i) { return l.index < i; });
    return static_cast<size_t>(at - literals_->begin());
  }
  // The cube's value of the variable at index: 1, 0, or 2 when absent.
  int value_at(long index) const {
    const size_t at = position_of(index);
    return at < literals_->size() && (*literals_)[at].index == index ? (*literals_)[at].value : 2;
  }

  void reach(const state& s) {
    if (s.node == terminal_) return;
    unsigned& flags = reached_[s.node];
    if (flags & flag(s.link, 1)) return;
    flags |= flag(s.link, 1);
    levels_[s.node->var_index()].push_back(s);
  }

  // Whether the cube, with all its literals, implies the function of s: every
  // path of s that the cube allows ends at true. Worked out children first on
  // a stack of its own, never deeper in calls than one.
  bool implied(const state& s) {
    if (s.node == terminal_) return answer_of(s);
    std::vector<state> stack{s};
    while (!stack.empty()) {
      const state top = stack.back();
      if (known(top)) {
        stack.pop_back();
        continue;
      }
      const int value = value_at(top.node->var_index());
      bool answer = true;
      bool waits = false;
      for (const int side : {1, 0}) {
        if (value != 2 && value != side) continue;
        const state c = child(top, side);
        if (c.node != terminal_ && !known(c)) {
          stack.push_back(c);
          waits = true;
          break;
        }
        if (!answer_of(c)) {
          answer = false;
          break;
        }
      }
      if (waits) continue;
      implied_[top.node] |= flag(top.link, answer ? 3 : 1);
      stack.pop_back();
    }
    return answer_of(s);
  }
  bool known(const state& s) const {
    const auto at = implied_.find(s.node);
    return at != implied_.end() && (at->second & flag(s.link, 1));
  }
  // The stored answer of s, or the value of the terminal.
  bool answer_of(const state& s) const {
    if (s.node == terminal_) return s.link > 0;
    return implied_.at(s.node) & flag(s.link, 2);
  }

  const state root_;
  const bdd_node* const terminal_;
  const std::vector<bdd_cube_cover::literal>* literals_ = nullptr;
  // The answers and visits of one cube: they hold for the literals given to
  // expand(), unchanged until it returns (f keeps the nodes alive), and go
  // stale with the next cube, so expand() empties them first.
  std::unordered_map<const bdd_node*, unsigned> implied_;
  std::unordered_map<const bdd_node*, unsigned> reached_;
  std::map<long, std::vector<state>> levels_;  // reached, not yet walked
};

}  // namespace

int bddpp_manager::Bdd_sop_1(const bdd& f, std::vector<bdd>& products) {
  exit_unless_own("Bdd_sop_1", f);
  products.clear();
  if (Bdd_is_tautology(f)) {
    products.push_back(f);
    return 1;
  }
  Bdd_sop_0(f, products);
  // Expansion: drop every literal whose removal still gives an implicant.
  std::vector<bdd_cube_cover::cube> cubes = cubes_of(products);
  cube_expansion expansion(f, one_node);
  for (size_t i = 0; i < products.size(); ++i) {
    if (expansion.expand(cubes[i].literals)) products[i] = product_of(cubes[i].literals);
  }
  // Irredundancy: drop every product that the others, as they stand, cover.
  // Every product implies f and together they make f (expanding keeps both
  // true, and so does dropping a covered product): the others make f exactly
  // when they cover this one.
  for (size_t j = 0; j < products.size(); ++j) {
    if (!bdd_cube_cover::covered_by_others(cubes, j)) continue;
    products[j] = Bdd_zero();
    cubes[j].is_false = true;
  }
  drop_false_products(products);
  return static_cast<int>(products.size());
}

int bddpp_manager::Bdd_sop_3(const bdd& f, std::vector<bdd>& products) {
  exit_unless_own("Bdd_sop_3", f);
  Bdd_sop_0(f, products);
  // An exchanged function is kept only when it still is f (otherwise its
  // products, written in the exchanged variables, would not cover f) and its
  // cover is smaller; while exchanges are not provided the type 0 cover stands.
  // No cover is smaller than a single product: then no exchange is tried.
  if (products.size() <= 1) return static_cast<int>(products.size());
  std::vector<int> present(static_cast<size_t>(var_count));
  Present_variables(f, present.data());
  for (int32_t i = 0; i < var_count; ++i) {
    if (!present[static_cast<size_t>(i)]) continue;
    for (int32_t j = i + 1; j < var_count; ++j) {
      if (!present[static_cast<size_t>(j)]) continue;
      const bdd exchanged = Bdd_swap_vars(f, Bdd_var_by_index(i), Bdd_var_by_index(j));
      if (!Bdd_equiv(exchanged, f)) continue;
      std::vector<bdd> cover;
      if (Bdd_sop_0(exchanged, cover) < static_cast<int>(products.size())) products.swap(cover);
    }
  }
  return static_cast<int>(products.size());
}

void bddpp_manager::drop_false_products(std::vector<bdd>& products) {
  size_t kept = 0;
  for (bdd& p : products) {
    if (!Bdd_is_zero_tautologic(p)) products[kept++] = p;
  }
  products.resize(kept);
}
