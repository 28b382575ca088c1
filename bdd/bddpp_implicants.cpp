// Prime, essential and single implicants, the cover type 2 (essential prime
// implicants first) and the widening of prime implicants against an off-set.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_function_map.h"
#include "bdd/tdd.h"

int bddpp_manager::Bdd_prime_implicants(const bdd& f, bdd* products) {
  std::vector<bdd> primes;
  const int n = Bdd_prime_implicants(f, primes);
  for (int i = 0; i < n; ++i)
    products[i] = primes[static_cast<size_t>(i)];
  return n;
}

int bddpp_manager::Bdd_prime_implicants(const bdd& f, std::vector<bdd>& products) {
  products.clear();
  if (Bdd_is_tautology(f)) {
    products.push_back(f);
    return 1;
  }
  Tdd tree(this, f);
  return tree.Bdd_prime_implicants(products);
}

std::vector<bdd_cube_cover::cube> bddpp_manager::cubes_of(const std::vector<bdd>& products) {
  std::vector<bdd_cube_cover::cube> cubes(products.size());
  for (size_t i = 0; i < products.size(); ++i) {
    cubes[i].is_false = Bdd_is_zero_tautologic(products[i]);
    if (cubes[i].is_false) continue;
    // Down the cube's single path to true: at each node the side that is not
    // constant false, or the last literal.
    int link = products[i].link_type();
    const bdd_node* node = products[i].node();
    while (node != one_node) {
      const long index = node->var_index();
      if (node->then_node == one_node && node->else_node == one_node) {
        cubes[i].literals.push_back({index, link == 1 ? 1 : 0});
        break;
      }
      if (node->then_node == one_node) {
        cubes[i].literals.push_back({index, 0});
        link *= node->else_link_type;
        node = node->else_node;
      } else {
        cubes[i].literals.push_back({index, 1});
        node = node->then_node;
      }
    }
  }
  return cubes;
}

void bddpp_manager::Bdd_essential_implicants(const bdd& f, std::vector<bdd>& essential,
                                             std::vector<bdd>& others) {
  essential.clear();
  others.clear();
  std::vector<bdd> primes;
  Bdd_prime_implicants(f, primes);
  const std::vector<bdd_cube_cover::cube> cubes = cubes_of(primes);
  for (size_t i = 0; i < primes.size(); ++i) {
    // A prime that the others cover is not essential. Every prime implies f
    // and together they make f: the others make f exactly when they cover
    // this one.
    (bdd_cube_cover::covered_by_others(cubes, i) ? others : essential).push_back(primes[i]);
  }
}

void bddpp_manager::Bdd_essential_implicants(const bdd& f, int* n_essential, bdd* essential,
                                             int* n_others, bdd* others, int capacity) {
  std::vector<bdd> essential_list;
  std::vector<bdd> other_list;
  Bdd_essential_implicants(f, essential_list, other_list);
  if (essential_list.size() > static_cast<size_t>(capacity) ||
      other_list.size() > static_cast<size_t>(capacity)) {
    std::cerr << "Error in bddpp_manager::Bdd_essential_implicants(): more than " << capacity
              << " implicants, the lists are cut" << std::endl;
  }
  const auto copy = [capacity](const std::vector<bdd>& list, int* n, bdd* out) {
    const size_t kept = std::min(list.size(), static_cast<size_t>(capacity > 0 ? capacity : 0));
    for (size_t i = 0; i < kept; ++i)
      out[i] = list[i];
    *n = static_cast<int>(kept);
  };
  copy(essential_list, n_essential, essential);
  copy(other_list, n_others, others);
}

int bddpp_manager::Bdd_sop_2(const bdd& f, std::vector<bdd>& products) {
  std::vector<bdd> essential;
  std::vector<bdd> others;
  Bdd_essential_implicants(f, essential, others);
  products = essential;
  bdd g = Bdd_zero();
  for (const bdd& e : essential)
    g = Bdd_or(g, e);
  // Greedy passes: the first other prime disjoint from what is covered.
  bool changed = true;
  while (!Bdd_equiv(g, f) && changed) {
    changed = false;
    for (const bdd& o : others) {
      if (Bdds_excl(g, o)) {
        products.push_back(o);
        g = Bdd_or(g, o);
        changed = true;
        break;
      }
    }
  }
  // Completion when a pass found nothing: any other prime that adds to g.
  if (!changed) {
    for (const bdd& o : others) {
      if (Bdd_equiv(g, f)) break;
      const bdd wider = Bdd_or(g, o);
      if (wider != g) {
        products.push_back(o);
        g = wider;
      }
    }
  }
  return static_cast<int>(products.size());
}

bdd bddpp_manager::Bdd_one_implicant(const bdd& f) {
  if (f.manager_ref() != this || !f.node() || f.node()->manager != this) {
    std::cerr << "ERROR in bddpp_manager::Bdd_one_implicant():" << std::endl;
    std::cerr << "   bdd : " << f << ", is not allocated or associated with a bad BDD manager..."
              << std::endl;
    std::exit(1);
  }
  if (Bdd_is_tautology(f)) return f;
  const bdd x = Bdd_if(f);
  if (Bdd_is_var(f)) return x;
  if (Bdd_is_negvar(f)) return Bdd_not(x);
  const bdd t = Bdd_then(f);
  const bdd e = Bdd_else(f);
  if (Bdd_is_one_tautologic(t)) return x;
  if (Bdd_is_zero_tautologic(t)) return implicant_below(false, x, e);
  if (Bdd_is_one_tautologic(e)) return Bdd_not(x);
  if (Bdd_is_zero_tautologic(e)) return implicant_below(true, x, t);
  if (e.node()->support().size() < t.node()->support().size()) return implicant_below(false, x, e);
  return implicant_below(true, x, t);
}

// The literal of x (negated unless positive) AND one implicant of the
// cofactor, which is computed first.
bdd bddpp_manager::implicant_below(bool positive, const bdd& x, const bdd& cofactor) {
  const bdd implicant = Bdd_one_implicant(cofactor);
  return Bdd_and(positive ? x : Bdd_not(x), implicant);
}

namespace {

// The prime implicants of every subfunction met, each computed once from
// those of its cofactors: with x the top variable of f, t and e its
// cofactors, the primes of f are those of t AND e (the ones without x), x AND
// each prime of t that does not imply e, and NOT x AND each prime of e that
// does not imply t. The cost follows the BDD and the number of primes, not
// the number of implicants. In no particular order: for the OR of the primes.
class prime_table {
 public:
  explicit prime_table(bddpp_manager& manager) : m(manager) {}

  const std::vector<bdd>& of(const bdd& f) {
    if (const std::vector<bdd>* known = primes.find(f)) return *known;
    std::vector<bdd> result;
    if (m.Bdd_is_one_tautologic(f)) {
      result.push_back(f);
    } else if (!m.Bdd_is_zero_tautologic(f)) {
      const bdd x = m.Bdd_if(f);
      const bdd t = m.Bdd_then(f);
      const bdd e = m.Bdd_else(f);
      result = of(m.Bdd_and(t, e));
      for (const bdd& p : of(t)) {
        if (!m.Bdd_imply(p, e)) result.push_back(m.Bdd_and(x, p));
      }
      for (const bdd& p : of(e)) {
        if (!m.Bdd_imply(p, t)) result.push_back(m.Bdd_and(m.Bdd_not(x), p));
      }
    }
    return primes.insert(f, std::move(result));
  }

 private:
  bddpp_manager& m;
  bdd_function_map<std::vector<bdd>> primes;
};

}  // namespace

bdd bddpp_manager::Bdd_simplify3(const bdd& f, const bdd& off, int) {
  if (refuse_foreign("Bdd_simplify3", f, off)) return Bdd_zero();
  if (!f.node() || Bdd_is_tautology(f)) return f;
  // The OR does not depend on the order of the primes.
  prime_table table(*this);
  bdd result = Bdd_zero();
  for (const bdd& p : table.of(f))
    result = Bdd_or(result, widen(p, off, set_of_id_depend_on(p), false));
  return result;
}
