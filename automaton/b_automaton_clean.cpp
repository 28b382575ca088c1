// Cone-of-influence clean-up: the variables the outputs depend on are
// marked, the equations of the others forgotten.
#include <algorithm>
#include <iostream>
#include <vector>

#include "automaton/b_automaton.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

int internal_use_detection(const Bddexpressionwood* forest, std::vector<int>& marks, long v,
                           int nb_state_vars) {
  const long count = forest->Nb_bdd_vars();
  // Marks past the end of the array are never set.
  const long markable = std::min(count, static_cast<long>(marks.size()));
  Bddexpression* const* table = forest->Exp_table();
  int marked = 0;
  // Variables marked whose reads are still to follow.
  std::vector<long> pending{v};
  while (!pending.empty()) {
    const long u = pending.back();
    pending.pop_back();
    auto mark = [&](long a) {
      if (a < 0 || a >= markable || marks[static_cast<size_t>(a)] != 0) return;
      marks[static_cast<size_t>(a)] = 1;
      marked = 1;
      pending.push_back(a);
    };
    // A state variable is only known through its latch.
    if (u >= 0 && u < nb_state_vars) mark(nb_state_vars + u);
    if (u < 0 || u >= count || table[u] == nullptr) continue;
    for (const long a : table[u]->set_of_index_used_variables())
      mark(a);
  }
  return marked;
}

std::vector<int> b_automaton::useless_clean() {
  std::cerr << "b_automaton::useless_clean() A CONTROLER ..." << std::endl;
  Bddexpressionwood* forest = wood_associee();
  const long count = forest->Nb_bdd_vars();
  if (count <= 0) return {};
  const int n = nb_state_vars();
  std::vector<int> marks(static_cast<size_t>(count), 0);
  for (int i = 0; i < nb_outputs(); ++i) {
    std::cerr << i << std::endl;
    const long a = ident_associe(nom_output(i));
    if (a < 0) continue;
    marks[static_cast<size_t>(a)] = 1;
    internal_use_detection(forest, marks, a, n);
  }
  // Each detection follows every variable it marks to the end, so the
  // marks are closed under the reads once the outputs are done.
  std::cout << "useless_clean report:" << std::endl;
  long total = 0;
  long latches = 0;
  for (long i = 0; i < count; ++i) {
    if (marks[static_cast<size_t>(i)] != 0) continue;
    std::cout << " variable: " << nom_associe(i) << std::endl;
    forest->absolute_forget_expression_by_bddid(i);
    std::cerr << "en particulier ici ..." << std::endl;
    if (i >= n && i < 2L * n) ++latches;
    ++total;
  }
  std::cout << std::endl
            << total - latches << " useless variables identified ... cancelling" << std::endl
            << latches << " useless latches identified ... cancelling" << std::endl;
  return marks;
}
