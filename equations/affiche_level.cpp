/*
 * Prints each variable's name and level, up to n and the manager's variable count, then a line
 * end.
 */
#include "equations/affiche_level.h"

#include <iostream>

#include "bdd/bddpp.h"

void affiche_level(long n, bddpp_manager* m, long* levels) {
  if (m != nullptr && levels != nullptr) {
    for (long i = 0; i < n && i < m->var_count; ++i)
      std::cout << m->Name_var_by_index(i) << ":" << levels[i] << " ";
  }
  std::cout << "\n";
}
