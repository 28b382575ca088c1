// Loop breaking for sorting: the combinational loops are cut by Shannon
// expansion on the inputs, and the variables this makes become locals.
#include <iostream>
#include <set>

#include "automaton/b_automaton.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

int b_automaton::make_sortable(int verbose, int dump, std::ostream& f) {
  if (verbose != 0) std::cout << "call make_sortable process " << std::endl;
  const long n = nb_state_vars();
  std::set<long> allowed;
  for (int i = 0; i < nb_inputs(); ++i)
    allowed.insert(2 * n + i);
  Bddexpressionwood* forest = wood_associee();
  bddpp_manager* manager = manager_associe();
  clear_dates();
  int ok = 0;
  const std::set<long> made = forest->loop_breaking(allowed, ok);
  // The loop breaking dated what it left.
  dated_revision = forest->revision();
  std::list<std::string> names;
  for (const long v : made)
    names.push_back(manager->Name_var_by_index(v));
  append_locals(names);
  if (verbose != 0) std::cout << "   terminated ..." << std::endl;
  if (dump != 0) f << "sorted and expanded wood:" << std::endl << *forest << std::endl;
  return ok;
}

void b_automaton::append_locals(const std::list<std::string>& names) {
  locals.insert(locals.end(), names.begin(), names.end());
}
