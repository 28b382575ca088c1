// Forests that are hard on the equations' walks, shared by the tests and the
// equations benchmarks: a product of many literals, a long chain of
// equations, and a cycle of abstract equations around an ordinary one.
#ifndef MOX_TESTS_EQUATIONS_DEEP_FORESTS_H
#define MOX_TESTS_EQUATIONS_DEEP_FORESTS_H

#include <set>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

namespace deep_forests {

// n new variables of the forest, named stem0, stem1, ...
inline std::vector<bdd> new_vars(Bddexpressionwood& wood, long n, const std::string& stem) {
  std::vector<bdd> vars;
  for (long i = 0; i < n; ++i)
    vars.push_back(wood.New_var_last(stem + std::to_string(i)));
  return vars;
}

// vars[0] AND vars[1] AND ... built from the last variable up, one node per
// literal.
inline bdd long_product(bddpp_manager& m, const std::vector<bdd>& vars) {
  bdd product = vars.back();
  for (auto v = vars.rbegin() + 1; v != vars.rend(); ++v)
    product = m.Bdd_and(*v, product);
  return product;
}

// n >= 2 new variables x0, x1, ..., then a new variable p and the equation
// p = x0 AND x1 AND ... AND x(n-1).
inline Bddexpression* product_equation(Bddexpressionwood& wood, long n) {
  const std::vector<bdd> vars = new_vars(wood, n, "x");
  const bdd p = wood.New_var_last("p");
  return new Bddexpression("p", &wood, p, long_product(*wood.my_bdd_manager(), vars), 0, 0);
}

// A new variable x, then n >= 1 new variables c0, c1, ... with the equations
// c0 = x and c(i) = !c(i-1) AND x: each equation reads the one before.
inline void chain_forest(Bddexpressionwood& wood, long n) {
  bddpp_manager& m = *wood.my_bdd_manager();
  const bdd x = wood.New_var_last("x");
  const std::vector<bdd> chain = new_vars(wood, n, "c");
  new Bddexpression("c0", &wood, chain[0], x, 0, 0);
  for (std::size_t i = 1; i < chain.size(); ++i)
    new Bddexpression("c" + std::to_string(i), &wood, chain[i],
                      m.Bdd_and(m.Bdd_not(chain[i - 1]), x), 0, 0);
}

// Among the n >= 4 variables vars (of the forest), x = vars[1] AND vars[2]
// with x = vars[0], and three abstract equations on the last three
// variables, each reading the other two and x.
inline void cyclic_forest(Bddexpressionwood& wood, const std::vector<bdd>& vars) {
  const long n = static_cast<long>(vars.size());
  const long x = 0, a = n - 3, b = n - 2, c = n - 1;
  new Bddexpression("x", &wood, vars[0], wood.my_bdd_manager()->Bdd_and(vars[1], vars[2]), 0, 0);
  for (const long i : {a, b, c}) {
    std::set<long> reads{a, b, c, x};
    reads.erase(i);
    new Bddexpression(i, &wood, reads, "box", 0, 0);
  }
}

}  // namespace deep_forests

#endif
