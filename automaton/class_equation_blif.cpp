#include "automaton/class_equation_blif.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

Bddexpression* class_equation_blif::bddexpression_convert(Bddexpressionwood* forest) const {
  bddpp_manager* manager = forest->my_bdd_manager();
  std::vector<bdd> literals;
  literals.reserve(vars.size());
  for (const std::string& name : vars) {
    if (manager->Index_var_by_name(name) < 0) {
      std::cerr << "error in blif definition about " << name
                << " variable: the first pass did not declare this name" << std::endl;
      return nullptr;
    }
    literals.push_back(manager->Bdd_var_by_name(name));
  }
  if (literals.empty()) return nullptr;
  const std::string& out = vars.back();
  const size_t output_column = literals.size() - 1;
  bdd f = manager->Bdd_zero();
  for (const std::list<int>& row : pla) {
    bdd product = manager->Bdd_one();
    size_t column = 0;
    for (const int value : row) {
      if (column > output_column) {
        std::cerr << "error in blif definition about " << out << " variable" << std::endl;
        std::exit(1);
      }
      if (column == output_column) {
        if (value == 0) product = manager->Bdd_not(product);
      } else if (value == 0) {
        product = manager->Bdd_and(product, manager->Bdd_not(literals[column]));
      } else if (value == 1) {
        product = manager->Bdd_and(product, literals[column]);
      }
      ++column;
    }
    f = manager->Bdd_or(f, product);
  }
  return new Bddexpression(out, forest, literals.back(), f, 0, 0);
}
