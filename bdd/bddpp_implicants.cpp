// Prime, essential and single implicants, the cover type 2 (essential prime
// implicants first) and the widening of prime implicants against an off-set.
#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_cube_widening.h"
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
  exit_unless_own("Bdd_prime_implicants", f);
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
    if (!Bdd_is_one_tautologic(products[i]))
      cube_literals(products[i].link_type(), products[i].node(), cubes[i].literals);
  }
  return cubes;
}

void bddpp_manager::Bdd_essential_implicants(const bdd& f, std::vector<bdd>& essential,
                                             std::vector<bdd>& others) {
  exit_unless_own("Bdd_essential_implicants", f);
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
  exit_unless_own("Bdd_sop_2", f);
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

// Down the function, one literal a level, until a case that needs no deeper
// implicant; then each literal chosen, from the deepest up, is ANDed with the
// implicant of what lies below it. A loop rather than a call a level: a
// function of many variables would exhaust the call stack.
bdd bddpp_manager::Bdd_one_implicant(const bdd& f) {
  exit_unless_own("Bdd_one_implicant", f);
  std::vector<bdd> chosen;
  bdd g = f;
  bdd implicant;
  for (;;) {
    if (Bdd_is_tautology(g)) {
      implicant = g;
      break;
    }
    const bdd x = Bdd_if(g);
    const bdd t = Bdd_then(g);
    const bdd e = Bdd_else(g);
    if (Bdd_is_var(g) || Bdd_is_one_tautologic(t)) {
      implicant = x;
      break;
    }
    if (Bdd_is_negvar(g) || (!Bdd_is_zero_tautologic(t) && Bdd_is_one_tautologic(e))) {
      implicant = Bdd_not(x);
      break;
    }
    const bool positive =
        !Bdd_is_zero_tautologic(t) &&
        (Bdd_is_zero_tautologic(e) || e.node()->support().size() >= t.node()->support().size());
    chosen.push_back(positive ? x : Bdd_not(x));
    g = positive ? t : e;
  }
  for (auto literal = chosen.rbegin(); literal != chosen.rend(); ++literal)
    implicant = Bdd_and(*literal, implicant);
  return implicant;
}

namespace {

// The prime implicants of every subfunction met, each computed once from
// those of its cofactors: with x the top variable of f, t and e its
// cofactors, the primes of f are those of t AND e (the ones without x), x AND
// each prime of t that does not imply e, and NOT x AND each prime of e that
// does not imply t. The cost follows the BDD and the number of primes, not
// the number of implicants. In no particular order: for the OR of the primes.
// The functions whose primes wait on those of their cofactors are kept on a
// stack of their own rather than the call stack, which a function of many
// variables would exhaust.
class prime_table {
 public:
  explicit prime_table(bddpp_manager& manager) : m(manager) {}

  const std::vector<bdd>& of(const bdd& f) {
    if (const std::vector<bdd>* known = primes.find(f)) return *known;
    pending.push_back(frame{f, bdd(), bdd(), bdd(), bdd(), 0});
    while (!pending.empty()) {
      frame& top = pending.back();
      switch (top.stage) {
        case 0:
          if (m.Bdd_is_tautology(top.f)) {
            std::vector<bdd> constant;
            if (m.Bdd_is_one_tautologic(top.f)) constant.push_back(top.f);
            finish(std::move(constant));
            continue;
          }
          top.x = m.Bdd_if(top.f);
          top.t = m.Bdd_then(top.f);
          top.e = m.Bdd_else(top.f);
          top.both = m.Bdd_and(top.t, top.e);
          top.stage = 1;
          continue;
        case 1:
          if (known(top.both)) top.stage = 2;
          continue;
        case 2:
          if (known(top.t)) top.stage = 3;
          continue;
        case 3:
          if (known(top.e)) top.stage = 4;
          continue;
        default:
          finish(combined(top));
      }
    }
    return *primes.find(f);
  }

 private:
  struct frame {
    bdd f;
    bdd x;
    bdd t;
    bdd e;
    bdd both;
    int stage;
  };

  // Whether the primes of g are made; if not, g goes on the stack (and g may
  // no longer be read).
  bool known(const bdd& g) {
    if (primes.find(g)) return true;
    frame next{g, bdd(), bdd(), bdd(), bdd(), 0};
    pending.push_back(std::move(next));
    return false;
  }

  std::vector<bdd> combined(const frame& top) {
    std::vector<bdd> result = *primes.find(top.both);
    for (const bdd& p : *primes.find(top.t)) {
      if (!m.Bdd_imply(p, top.e)) result.push_back(m.Bdd_and(top.x, p));
    }
    for (const bdd& p : *primes.find(top.e)) {
      if (!m.Bdd_imply(p, top.t)) result.push_back(m.Bdd_and(m.Bdd_not(top.x), p));
    }
    return result;
  }

  void finish(std::vector<bdd> result) {
    primes.insert(pending.back().f, std::move(result));
    pending.pop_back();
  }

  bddpp_manager& m;
  bdd_function_map<std::vector<bdd>> primes;
  std::vector<frame> pending;
};

}  // namespace

// Widens the cube p against off: each variable of p, in ascending id, is
// dropped when the cube without it still excludes off. When the literals of
// p in ascending order index have ascending ids (always so in a manager whose
// variables were all appended last), the drops go down the order and one walk
// of off decides them all. Otherwise each literal costs a walk of off: the
// cube is held in the widening's values and off restricted by the cube is
// constant false exactly when the three-valued evaluation of off on it gives
// 0. Either way no BDD is built until the end, and nothing is spent on the
// variables of the manager that p does not use.
bdd bddpp_manager::widen_cube(const bdd& p, const bdd& off, bdd_cube_widening& widening) {
  if (Bdd_is_tautology(p)) return p;
  std::vector<cube_literal> literals;
  cube_literals(p.link_type(), p.node(), literals);
  const auto id = [&](size_t i) { return id_of_index[static_cast<size_t>(literals[i].index)]; };
  bool ids_ascend = true;
  for (size_t i = 1; i < literals.size(); ++i)
    ids_ascend = ids_ascend && id(i - 1) < id(i);
  if (ids_ascend) {
    widening.widen(literals);
    return product_of(literals);
  }
  std::vector<int>& values = widening.values();
  for (const cube_literal& l : literals)
    values[static_cast<size_t>(l.index)] = l.value;
  // The literals' positions, in ascending variable id: the order of the drops.
  std::vector<size_t> by_id(literals.size());
  for (size_t i = 0; i < by_id.size(); ++i)
    by_id[i] = i;
  std::sort(by_id.begin(), by_id.end(), [&](size_t x, size_t y) { return id(x) < id(y); });
  for (const size_t i : by_id) {
    int& value = values[static_cast<size_t>(literals[i].index)];
    value = 2;
    if (Bdd_eval_for_literal(off, values.data()) != 0) value = literals[i].value;
  }
  // The literals kept, and values all open again.
  std::vector<cube_literal> kept;
  for (const cube_literal& l : literals) {
    int& value = values[static_cast<size_t>(l.index)];
    if (value != 2) kept.push_back(l);
    value = 2;
  }
  return product_of(kept);
}

bdd bddpp_manager::Bdd_simplify3(const bdd& f, const bdd& off, int) {
  if (refuse_foreign("Bdd_simplify3", f, off)) return Bdd_zero();
  if (!f.node() || Bdd_is_tautology(f)) return f;
  // An empty off-set ends the process in the conjunction's check of its
  // operands, as every test against it does.
  if (!off.node()) return Bdd_and(f, off);
  // The OR does not depend on the order of the primes.
  prime_table table(*this);
  bdd_cube_widening widening(static_cast<size_t>(var_count), off.link_type(), off.node());
  bdd result = Bdd_zero();
  for (const bdd& p : table.of(f))
    result = Bdd_or(result, widen_cube(p, off, widening));
  return result;
}
