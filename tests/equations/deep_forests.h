// Forests that are hard on the equations' walks, shared by the tests and the
// deep equations benchmark: a product of many literals, and a cycle of
// abstract equations around an ordinary one.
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
