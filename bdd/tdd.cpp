#include "bdd/tdd.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <unordered_set>
#include <utility>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_function_map.h"
#include "bdd/detail/bdd_order_index.h"

namespace {

// Below this many levels of calls the walk of a tree goes on with a stack of
// its own.
constexpr int kCallLevels = 256;

// Calls visit(top variable, value) for each literal of the cube p, from the
// top of the order down; value is 1 for the variable, 0 for its negation.
// Neither constant has a literal.
template <class Visit>
void for_each_cube_literal(bddpp_manager& m, const bdd& p, Visit visit) {
  for (bdd rest = p; !m.Bdd_is_tautology(rest);) {
    const bdd then_part = m.Bdd_then(rest);
    const int value = m.Bdd_is_zero_tautologic(then_part) ? 0 : 1;
    visit(m.Bdd_if(rest), value);
    rest = value ? then_part : m.Bdd_else(rest);
  }
}

// Whether f is a function of m; otherwise says so on the error stream for
// the operation of the tree.
bool refuses(const char* operation, const bddpp_manager* m, const bdd& f) {
  if (f.of_manager(m)) return false;
  std::cerr << "in Tdd::" << operation << "() : error: bdd not allocated or of another manager !"
            << std::endl;
  return true;
}

}  // namespace

// Builds the tree of each distinct function once, so that a function met
// again (as a cofactor or a conjunction of cofactors) shares its tree.
class Tdd::builder {
 public:
  explicit builder(bddpp_manager* m) : manager(m) {}

  // Fills t, the tree of f: calls for the first levels, the quicker road,
  // then a stack.
  void fill(Tdd& t, const bdd& f, int level = 0) {
    if (level == kCallLevels) {
      fill_on_stack(t, f);
      return;
    }
    bdd then_part;
    bdd else_part;
    if (!open_node(t, f, then_part, else_part)) return;
    // The subtrees in the order then, else, don't-care; the conjunction is
    // made once the else subtree stands.
    t.then_tdd = tree_of(then_part, level + 1);
    t.else_tdd = tree_of(else_part, level + 1);
    t.dont_care_tdd = tree_of(manager->Bdd_and(then_part, else_part), level + 1);
  }

 private:
  // Fills root, the tree of f, with the trees still to finish on a stack
  // of their own rather than the call stack, which a function of many
  // variables would exhaust.
  void fill_on_stack(Tdd& root, const bdd& f) {
    pending.push_back(frame{&root, nullptr, f, bdd(), bdd(), bdd(), 0});
    while (!pending.empty()) {
      frame& top = pending.back();
      switch (top.stage) {
        case 0:
          if (open_node(*top.tree, top.f, top.then_part, top.else_part))
            top.stage = 1;
          else
            finish();
          continue;
        case 1:
          if (attach(top.tree->then_tdd, top.then_part)) top.stage = 2;
          continue;
        case 2:
          if (!attach(top.tree->else_tdd, top.else_part)) continue;
          top.dont_care_part = manager->Bdd_and(top.then_part, top.else_part);
          top.stage = 3;
          continue;
        default:
          if (attach(top.tree->dont_care_tdd, top.dont_care_part)) finish();
      }
    }
  }

  // Gives t, the tree of f, its manager and its variable: f itself for a
  // constant, a leaf (false), else f's top variable, with f's cofactors on it
  // in then_part and else_part (true).
  bool open_node(Tdd& t, const bdd& f, bdd& then_part, bdd& else_part) const {
    t.manager = manager;
    if (manager->Bdd_is_tautology(f)) {
      t.var = f;
      return false;
    }
    t.var = manager->Bdd_if(f);
    then_part = manager->Bdd_then(f);
    else_part = manager->Bdd_else(f);
    return true;
  }

  // The tree of g, made unless known.
  std::shared_ptr<const Tdd> tree_of(const bdd& g, int level) {
    if (const std::shared_ptr<const Tdd>* known = trees.find(g)) return *known;
    std::shared_ptr<Tdd> t(new Tdd());
    fill(*t, g, level);
    return trees.insert(g, std::move(t));
  }

  struct frame {
    Tdd* tree;
    std::shared_ptr<Tdd> owner;  // null for the root, which the caller holds
    bdd f;
    bdd then_part;
    bdd else_part;
    bdd dont_care_part;
    int stage;
  };

  // Gives slot the tree of g when it is made; otherwise puts it on the stack
  // (slot and g may then no longer be read) and answers false.
  bool attach(std::shared_ptr<const Tdd>& slot, const bdd& g) {
    if (const std::shared_ptr<const Tdd>* known = trees.find(g)) {
      slot = *known;
      return true;
    }
    std::shared_ptr<Tdd> t(new Tdd());
    Tdd* const tree = t.get();
    frame next{tree, std::move(t), g, bdd(), bdd(), bdd(), 0};
    pending.push_back(std::move(next));
    return false;
  }

  void finish() {
    frame& top = pending.back();
    if (top.owner) trees.insert(top.f, std::move(top.owner));
    pending.pop_back();
  }

  bddpp_manager* manager;
  bdd_function_map<std::shared_ptr<const Tdd>> trees;
  std::vector<frame> pending;
};

// The walk that collects implicants. Products and the path are cubes held as
// bit sets (the positive literals, then the negative ones; the constructor
// says which variable a bit stands for), so that "product implies path" is a
// test of inclusion of the path's literals in the product's; BDDs are built
// only for the products handed back.
// Constant false, which implies every path, sets every bit; a path that meets
// both literals of a variable is constant false, and stays so below.
class Tdd::collector {
 public:
  // The walk of the tree root from the path start, with the products
  // products[0 .. count - 1] stored before. In a manager of fewer variables
  // than a word has bits, the bits stand for the order indexes themselves;
  // in a larger one, for the variables met (the tree's, the path's, the
  // stored products'), not for every variable of the manager.
  collector(bddpp_manager* m, const Tdd& root, const bdd& start, const std::vector<bdd>& products,
            int count)
      : manager(m), by_order_index(m->var_count < 64) {
    if (by_order_index) {
      for (long i = 0; i < manager->var_count; ++i)
        indexes.push_back(i);
    } else {
      note_variables(root);
      note_variables(start);
      for (int i = 0; i < count; ++i)
        note_variables(products[static_cast<size_t>(i)]);
      std::sort(indexes.begin(), indexes.end());
      indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    }
    words = indexes.size() / 64 + 1;
    path.assign(2 * words, 0);
    path_is_false = manager->Bdd_is_zero_tautologic(start);
    if (!path_is_false) to_bits(start, path.data());
    // The stored products to start from, unchanged so far.
    for (int i = 0; i < count; ++i) {
      cubes.resize(cubes.size() + 2 * words, 0);
      to_bits(products[static_cast<size_t>(i)], &cubes[cubes.size() - 2 * words]);
      changed.push_back(0);
    }
    loaded = changed.size();
  }

  // The walk of t below the path as it stands: calls for the first levels,
  // the quicker road, then a stack.
  void walk(const Tdd& t, int level = 0) {
    if (reached_leaf(t)) return;
    if (level == kCallLevels) {
      walk_on_stack(t);
      return;
    }
    // Then with the variable, else with its negation, don't-care without.
    const size_t index = position(order_index(t.var.node()));
    undo undone = add(index, true);
    walk(*t.then_tdd, level + 1);
    take_back(index, undone);
    undone = add(index, false);
    walk(*t.else_tdd, level + 1);
    take_back(index, undone);
    walk(*t.dont_care_tdd, level + 1);
  }

  int count() const { return static_cast<int>(changed.size()); }

  // Writes the products that changed or were added back into products;
  // when some were added, products ends with them (entries beyond the
  // loaded ones are dropped first), otherwise its size stays.
  void write_back(std::vector<bdd>& products) const {
    if (changed.size() > loaded) products.resize(changed.size());
    for (size_t i = 0; i < changed.size(); ++i) {
      if (changed[i]) products[i] = to_bdd(i);
    }
  }

  // The stored products that imply no earlier one, in order: the primes.
  void keep_primes(std::vector<bdd>& products) const {
    const size_t n = changed.size();
    std::vector<char> dropped(n, 0);
    for (size_t i = 0; i < n; ++i) {
      if (dropped[i]) continue;
      for (size_t j = i + 1; j < n; ++j) {
        if (!dropped[j] && implies(&cubes[j * 2 * words], &cubes[i * 2 * words])) dropped[j] = 1;
      }
    }
    products.clear();
    for (size_t i = 0; i < n; ++i) {
      if (!dropped[i]) products.push_back(to_bdd(i));
    }
  }

 private:
  // The walk of root, an inner node, with the nodes still to walk on a stack
  // of their own rather than the call stack, which a tree of many variables
  // would exhaust.
  void walk_on_stack(const Tdd& root) {
    std::vector<step> pending{step{&root, 0, undo::none, position(order_index(root.var.node()))}};
    while (!pending.empty()) {
      step& top = pending.back();
      const Tdd& t = *top.tree;
      take_back(top.index, top.undone);
      // Then with the variable, else with its negation, don't-care without.
      const Tdd* next = nullptr;
      switch (top.stage++) {
        case 0:
          top.undone = add(top.index, true);
          next = t.then_tdd.get();
          break;
        case 1:
          top.undone = add(top.index, false);
          next = t.else_tdd.get();
          break;
        case 2:
          top.undone = undo::none;
          next = t.dont_care_tdd.get();
          break;
        default:
          pending.pop_back();
          continue;
      }
      // A leaf is settled here, without a step of its own.
      if (!reached_leaf(*next))
        pending.push_back(step{next, 0, undo::none, position(order_index(next->var.node()))});
    }
  }

  // Whether t is a leaf (or an empty node), which ends the walk below it: a
  // true leaf gives the path as an implicant.
  bool reached_leaf(const Tdd& t) {
    if (t.manager && t.var.node() && t.then_tdd) return false;
    if (t.manager && t.var.node() &&
        !(t.var.link_type() == -1 && t.var.node() == manager->Bdd_node_one()))
      collect();
    return true;
  }

  // Every literal of q is one of p's.
  bool implies(const uint64_t* p, const uint64_t* q) const {
    for (size_t w = 0; w < 2 * words; ++w) {
      if (q[w] & ~p[w]) return false;
    }
    return true;
  }

  // The first stored product that implies cube, or their count when none
  // does. Up to 64 variables met, a product is one word of positive
  // literals and one of negative ones, tested without a loop: the walk's
  // innermost work.
  size_t first_implying(const uint64_t* cube) const {
    const size_t n = changed.size();
    if (words == 1) {
      const uint64_t positive = cube[0];
      const uint64_t negative = cube[1];
      for (size_t i = 0; i < n; ++i) {
        const uint64_t* product = &cubes[2 * i];
        if (((positive & ~product[0]) | (negative & ~product[1])) == 0) return i;
      }
      return n;
    }
    for (size_t i = 0; i < n; ++i) {
      if (implies(&cubes[i * 2 * words], cube)) return i;
    }
    return n;
  }

  // What adding a literal to the path changed, to be taken back.
  enum class undo { none, positive, negative, made_false };
  struct step {
    const Tdd* tree;
    int stage;
    undo undone;
    size_t index;  // the place of the node's variable
  };

  // Adds the literal of the variable at index to the path.
  undo add(size_t index, bool positive) {
    if (path_is_false) return undo::none;
    const uint64_t bit = uint64_t{1} << (index % 64);
    uint64_t& own = path[(positive ? 0 : words) + index / 64];
    const uint64_t opposite = path[(positive ? words : 0) + index / 64];
    if (opposite & bit) {
      path_is_false = true;
      return undo::made_false;
    }
    if (own & bit) return undo::none;
    own |= bit;
    return positive ? undo::positive : undo::negative;
  }
  void take_back(size_t index, undo u) {
    const uint64_t bit = uint64_t{1} << (index % 64);
    if (u == undo::made_false) path_is_false = false;
    if (u == undo::positive) path[index / 64] &= ~bit;
    if (u == undo::negative) path[words + index / 64] &= ~bit;
  }

  void collect() {
    if (path_is_false) {
      const std::vector<uint64_t> all(2 * words, ~uint64_t{0});
      collect(all.data());
    } else {
      collect(path.data());
    }
  }
  void collect(const uint64_t* cube) {
    const size_t width = 2 * words;
    const size_t n = changed.size();
    const size_t i = first_implying(cube);
    if (i < n) {
      std::copy(cube, cube + width, &cubes[i * width]);
      changed[i] = 1;
      return;
    }
    if (n >= static_cast<size_t>(bddpp_manager::Max_number_of_terms())) {
      std::cerr << "error in Tdd::Bdd_implicants_loc() " << std::endl;
      std::cerr << "excessive number of products ..." << std::endl;
      std::exit(1);
    }
    cubes.insert(cubes.end(), cube, cube + width);
    changed.push_back(1);
  }

  // The variables of the tree's inner nodes, each shared subtree once.
  void note_variables(const Tdd& root) {
    std::unordered_set<const Tdd*> seen;
    std::vector<const Tdd*> pending{&root};
    while (!pending.empty()) {
      const Tdd* t = pending.back();
      pending.pop_back();
      if (!t->manager || !t->var.node() || !t->then_tdd || !seen.insert(t).second) continue;
      indexes.push_back(t->var.node()->var_index());
      pending.insert(pending.end(), {t->then_tdd.get(), t->else_tdd.get(), t->dont_care_tdd.get()});
    }
  }
  void note_variables(const bdd& cube) {
    for_each_cube_literal(*manager, cube,
                          [this](const bdd& x, int) { indexes.push_back(x.node()->var_index()); });
  }
  // The place of the variable at an order index among the variables met.
  size_t position(long index) const {
    if (by_order_index) return static_cast<size_t>(index);
    return static_cast<size_t>(std::lower_bound(indexes.begin(), indexes.end(), index) -
                               indexes.begin());
  }

  // Constant true has no literal.
  void to_bits(const bdd& p, uint64_t* bits) const {
    std::fill(bits, bits + 2 * words, 0);
    if (manager->Bdd_is_zero_tautologic(p)) {
      std::fill(bits, bits + 2 * words, ~uint64_t{0});
      return;
    }
    for_each_cube_literal(*manager, p, [&](const bdd& x, int value) {
      const size_t i = position(x.node()->var_index());
      bits[(value == 1 ? 0 : words) + i / 64] |= uint64_t{1} << (i % 64);
    });
  }

  // The cube, built from the deepest literal up.
  bdd to_bdd(size_t i) const {
    const uint64_t* bits = &cubes[i * 2 * words];
    for (size_t w = 0; w < words; ++w) {
      if (bits[w] & bits[words + w]) return manager->Bdd_zero();
    }
    bdd product = manager->Bdd_one();
    for (size_t v = indexes.size(); v-- > 0;) {
      const uint64_t bit = uint64_t{1} << (v % 64);
      const bool positive = bits[v / 64] & bit;
      if (!positive && !(bits[words + v / 64] & bit)) continue;
      const bdd x = manager->Bdd_var_by_index(indexes[v]);
      product = manager->Bdd_and(positive ? x : manager->Bdd_not(x), product);
    }
    return product;
  }

  bddpp_manager* manager;
  const bool by_order_index;
  std::vector<long> indexes;  // the order indexes the bits stand for, ascending
  size_t words = 1;
  std::vector<uint64_t> path;
  bool path_is_false = false;
  std::vector<uint64_t> cubes;  // 2 * words per stored product
  std::vector<char> changed;    // per stored product
  size_t loaded = 0;            // products given by the caller
};

Tdd::Tdd(bddpp_manager* m, const bdd& f) : manager(m) {
  if (!manager) {
    std::cerr << "in Tdd::Tdd() : error: bdd manager not yet created !" << std::endl;
    return;
  }
  // An empty handle, or one of another manager, has no cofactors to build
  // on: the tree stays an empty node.
  if (refuses("Tdd", manager, f)) return;
  builder(manager).fill(*this, f);
}

Tdd::~Tdd() {
  std::vector<std::shared_ptr<const Tdd>> released;
  const auto release = [&released](Tdd& t) {
    for (std::shared_ptr<const Tdd>* sub : {&t.then_tdd, &t.else_tdd, &t.dont_care_tdd}) {
      if (*sub) released.push_back(std::move(*sub));
    }
  };
  release(*this);
  while (!released.empty()) {
    std::shared_ptr<const Tdd> t = std::move(released.back());
    released.pop_back();
    // The last owner empties the subtree before it goes, so that its own
    // destruction has nothing left to release. Every tree is made by the
    // builder as a Tdd that may be changed.
    if (t.use_count() == 1) release(const_cast<Tdd&>(*t));
  }
}

int Tdd::Bdd_implicants_loc(const bdd& path, int count, std::vector<bdd>& products) {
  if (!manager || !var.node()) return count;
  if (count < 0 || static_cast<size_t>(count) > products.size()) {
    count = static_cast<int>(products.size());
  }
  // The walk reads the literals of the path and of the stored products: an
  // empty handle or a function of another manager among them ends the
  // process, as the covers do.
  const auto refused = [this](const bdd& cube) {
    return refuses("Bdd_implicants_loc", manager, cube);
  };
  if (refused(path) || std::any_of(products.begin(), products.begin() + count, refused)) {
    std::exit(1);
  }
  collector c(manager, *this, path, products, count);
  c.walk(*this);
  c.write_back(products);
  return c.count();
}

int Tdd::Bdd_prime_implicants(std::vector<bdd>& products) {
  products.clear();
  if (!manager) return 0;
  collector c(manager, *this, manager->Bdd_one(), products, 0);
  c.walk(*this);
  // A product that implies an earlier one is not prime.
  c.keep_primes(products);
  return static_cast<int>(products.size());
}

void Tdd::Print_bdd_structure(std::ostream& os) const {
  Print_bdd_structure_loc(os, 0);
}

void Tdd::Print_bdd_structure_loc(std::ostream& os, int indent) const {
  if (!manager || !var.node()) return;
  const std::string blanks(static_cast<size_t>(indent > 0 ? indent : 0), ' ');
  const std::string name = manager->Name_var_by_bdd(var);
  if (!then_tdd) {
    os << blanks << name << std::endl;
    return;
  }
  os << blanks << "if " << name << std::endl;
  then_tdd->Print_bdd_structure_loc(os, indent + 2);
  os << blanks << "else if !" << name << std::endl;
  else_tdd->Print_bdd_structure_loc(os, indent + 2);
  os << blanks << "dont care " << name << std::endl;
  dont_care_tdd->Print_bdd_structure_loc(os, indent + 2);
}
