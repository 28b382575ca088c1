/*
 * Keeps the global pexp_bdd_parser pointing at the parser in use for the scanner and the grammar
 * actions. It runs one parse over a copy of the text and hands back its result, or constant false.
 */
#include "bdd/class_exp_bdd_parser.h"

#include "bdd/bddpp.h"
#include "bdd/parse_exp_bdd.tab.hh"

class_exp_bdd_parser* pexp_bdd_parser = nullptr;

class_exp_bdd_parser::class_exp_bdd_parser(bddpp_manager* manager) : manager(manager) {
  pexp_bdd_parser = this;
}

class_exp_bdd_parser::~class_exp_bdd_parser() {
  // The global is cleared only when it still points at this parser.
  if (pexp_bdd_parser == this) pexp_bdd_parser = nullptr;
}

int class_exp_bdd_parser::parse(const std::string& expression) {
  pexp_bdd_parser = this;
  text = expression;
  token.clear();
  result = bdd();
  const int outcome = exp_bddparse();
  values.clear();
  return outcome;
}

bdd class_exp_bdd_parser::bddexpression() const {
  if (result.node() != nullptr) return result;
  return manager ? manager->Bdd_zero() : bdd();
}
