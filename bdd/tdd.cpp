#include "bdd/tdd.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_function_map.h"

// Builds the tree of each distinct function once, so that a function met
// again (as a cofactor or a conjunction of cofactors) shares its tree.
class Tdd::builder {
 public:
  explicit builder(bddpp_manager* m) : manager(m) {}

  void fill(Tdd& t, const bdd& f) {
    t.manager = manager;
    if (manager->Bdd_is_tautology(f)) {
      t.var = f;
      return;
    }
    t.var = manager->Bdd_if(f);
    const bdd then_part = manager->Bdd_then(f);
    const bdd else_part = manager->Bdd_else(f);
    t.then_tdd = tree_of(then_part);
    t.else_tdd = tree_of(else_part);
    t.dont_care_tdd = tree_of(manager->Bdd_and(then_part, else_part));
  }

 private:
  std::shared_ptr<const Tdd> tree_of(const bdd& f) {
    if (const std::shared_ptr<const Tdd>* known = trees.find(f)) return *known;
    std::shared_ptr<Tdd> t(new Tdd());
    fill(*t, f);
    return trees.insert(f, std::move(t));
  }

  bddpp_manager* manager;
  bdd_function_map<std::shared_ptr<const Tdd>> trees;
};

// The walk that collects implicants. Products and the path are cubes held as
// bit sets over the order indexes (the positive literals, then the negative
// ones), so that "product implies path" is a test of inclusion of the path's
// literals in the product's; BDDs are built only for the products handed back.
// Constant false, which implies every path, sets every bit.
class Tdd::collector {
 public:
  explicit collector(bddpp_manager* m)
      : manager(m), words(static_cast<size_t>(m->var_count) / 64 + 1), path(2 * words, 0) {}

  // The stored products to start from, unchanged so far.
  void load(const std::vector<bdd>& products, int count) {
    for (int i = 0; i < count; ++i) {
      cubes.resize(cubes.size() + 2 * words, 0);
      to_bits(products[static_cast<size_t>(i)], &cubes[cubes.size() - 2 * words]);
      changed.push_back(0);
    }
    loaded = changed.size();
  }
  void set_path(const bdd& p) { to_bits(p, path.data()); }

  void walk(const Tdd& t) {
    if (!t.manager || !t.var.node()) return;
    if (!t.then_tdd) {
      if (!manager->Bdd_is_zero_tautologic(t.var)) collect();
      return;
    }
    const size_t index = static_cast<size_t>(t.var.node()->var_index());
    uint64_t& positive = path[index / 64];
    uint64_t& negative = path[words + index / 64];
    const uint64_t bit = uint64_t{1} << (index % 64);
    positive |= bit;
    walk(*t.then_tdd);
    positive &= ~bit;
    negative |= bit;
    walk(*t.else_tdd);
    negative &= ~bit;
    walk(*t.dont_care_tdd);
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
  // Every literal of q is one of p's.
  bool implies(const uint64_t* p, const uint64_t* q) const {
    for (size_t w = 0; w < 2 * words; ++w) {
      if (q[w] & ~p[w]) return false;
    }
    return true;
  }

  void collect() {
    const size_t n = changed.size();
    for (size_t i = 0; i < n; ++i) {
      uint64_t* product = &cubes[i * 2 * words];
      if (implies(product, path.data())) {
        std::copy(path.begin(), path.end(), product);
        changed[i] = 1;
        return;
      }
    }
    if (n >= static_cast<size_t>(bddpp_manager::Max_number_of_terms())) {
      std::cerr << "error in Tdd::Bdd_implicants_loc() " << std::endl;
      std::cerr << "excessive number of products ..." << std::endl;
      std::exit(1);
    }
    cubes.insert(cubes.end(), path.begin(), path.end());
    changed.push_back(1);
  }

  void to_bits(const bdd& p, uint64_t* bits) const {
    std::fill(bits, bits + 2 * words, 0);
    if (manager->Bdd_is_zero_tautologic(p)) {
      std::fill(bits, bits + 2 * words, ~uint64_t{0});
      return;
    }
    std::vector<int> literals(static_cast<size_t>(manager->var_count));
    manager->Bdd_to_literals(p, literals.data());
    for (size_t i = 0; i < literals.size(); ++i) {
      if (literals[i] == 2) continue;
      bits[(literals[i] == 1 ? 0 : words) + i / 64] |= uint64_t{1} << (i % 64);
    }
  }

  bdd to_bdd(size_t i) const {
    const uint64_t* bits = &cubes[i * 2 * words];
    std::vector<int> literals(static_cast<size_t>(manager->var_count), 2);
    for (size_t v = 0; v < literals.size(); ++v) {
      const uint64_t bit = uint64_t{1} << (v % 64);
      const bool positive = bits[v / 64] & bit;
      const bool negative = bits[words + v / 64] & bit;
      if (positive && negative) return manager->Bdd_zero();
      if (positive || negative) literals[v] = positive ? 1 : 0;
    }
    return manager->Literals_to_bdd(literals.data());
  }

  bddpp_manager* manager;
  size_t words;
  std::vector<uint64_t> path;
  std::vector<uint64_t> cubes;  // 2 * words per stored product
  std::vector<char> changed;    // per stored product
  size_t loaded = 0;            // products given by the caller
};

Tdd::Tdd(bddpp_manager* m, const bdd& f) : manager(m) {
  if (!manager) {
    std::cerr << "in Tdd::Tdd() : error: bdd manager not yet created !" << std::endl;
    return;
  }
  builder(manager).fill(*this, f);
}

int Tdd::Bdd_implicants_loc(const bdd& path, int count, std::vector<bdd>& products) {
  if (!manager || !var.node()) return count;
  if (count < 0 || static_cast<size_t>(count) > products.size()) {
    count = static_cast<int>(products.size());
  }
  collector c(manager);
  c.load(products, count);
  c.set_path(path);
  c.walk(*this);
  c.write_back(products);
  return c.count();
}

int Tdd::Bdd_prime_implicants(std::vector<bdd>& products) {
  products.clear();
  if (!manager) return 0;
  collector c(manager);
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
