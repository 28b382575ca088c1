// Breaking of the combinational cycles of a forest by Shannon expansion of
// the looping equations on variables chosen among an allowed set.

#include <list>
#include <set>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

namespace {

// Each looping equation expanded in an iteration: its index and the indexes
// of its positive and negative cofactor variables.
struct expansion {
  long x;
  long pos;
  long neg;
};

}  // namespace

// Each iteration cuts on the variable that the most looping equations read,
// among the allowed ones that have no equation or one that reads nothing;
// inside every cofactor the looping variables are then read through their
// own cofactors of the same sign. A chosen or created variable is never
// chosen again.
std::set<long> Bddexpressionwood::loop_breaking(std::set<long> allowed, int& ok) {
  std::set<long> created;
  std::set<long> all;
  for (long i = 0; i < nb_bdd_vars; ++i)
    all.insert(all.end(), i);
  std::set<long> excluded = priv(all, allowed);
  update_nb_level(0);
  std::list<long> loops = loop_detection();
  ok = 1;
  while (!loops.empty() && ok == 1) {
    std::vector<long> count(static_cast<std::size_t>(nb_bdd_vars), 0);
    for (const long x : loops) {
      if (const Bddexpression* e = exp_table[x]) {
        for (const long d : e->var_dependances) {
          if (in_range(d)) ++count[static_cast<std::size_t>(d)];
        }
      }
    }
    long chosen = -1;
    long best = 0;
    for (long i = 0; i < nb_bdd_vars; ++i) {
      const Bddexpression* e = exp_table[i];
      if (excluded.count(i) != 0 || (e != nullptr && !e->var_dependances.empty())) continue;
      if (count[static_cast<std::size_t>(i)] > best) {
        best = count[static_cast<std::size_t>(i)];
        chosen = i;
      }
    }
    if (chosen < 0) {
      ok = 0;
      break;
    }
    excluded.insert(chosen);

    std::vector<expansion> expansions;
    for (const long x : loops) {
      Bddexpression* const e = exp_table[x];
      if (e == nullptr) continue;
      long pos = -3;
      long neg = -3;
      e->Shannon_expand(chosen, pos, neg);
      if (pos < 0 || neg < 0) continue;
      expansions.push_back({x, pos, neg});
      for (const long made : {pos, neg}) {
        excluded.insert(made);
        created.insert(made);
      }
    }
    std::vector<long> positive(static_cast<std::size_t>(nb_bdd_vars));
    for (long i = 0; i < nb_bdd_vars; ++i)
      positive[static_cast<std::size_t>(i)] = i;
    std::vector<long> negative = positive;
    for (const expansion& x : expansions) {
      positive[static_cast<std::size_t>(x.x)] = x.pos;
      negative[static_cast<std::size_t>(x.x)] = x.neg;
    }
    for (const expansion& x : expansions) {
      for (const auto& [cofactor, map] :
           {std::pair{x.pos, &positive}, std::pair{x.neg, &negative}}) {
        Bddexpression* const e = exp_table[cofactor];
        e->setBddExp(manager->Bdd_replace_vars(e->right_member, map->data()), 0, 0);
      }
    }
    update_nb_level(0);
    loops = loop_detection();
  }
  return created;
}
