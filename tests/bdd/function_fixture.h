// A manager with a few variables and the helpers the tests of the function
// operations share: the sum-of-products text of a function and its value on
// every assignment.
#ifndef MOX_TESTS_BDD_FUNCTION_FIXTURE_H
#define MOX_TESTS_BDD_FUNCTION_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bdd/bddpp.h"

class FunctionTest : public testing::Test {
 protected:
  // The cover of f in short words: " + " between products, "." between
  // literals, "!" before a negated variable.
  std::string sop(const bdd& f, int type = 1) {
    return m.Print_sop_to_String(" + ", ".", "!", "", f, type);
  }
  // f's value for every assignment (bit i of the code is the variable at
  // order index i).
  std::vector<int> values(const bdd& f) {
    std::vector<int> table;
    std::vector<int> assignment(static_cast<size_t>(m.var_count));
    for (int code = 0; code < (1 << m.var_count); ++code) {
      for (int i = 0; i < m.var_count; ++i)
        assignment[static_cast<size_t>(i)] = (code >> i) & 1;
      table.push_back(m.Bdd_eval_for_literal(f, assignment.data()));
    }
    return table;
  }
  bdd And(const bdd& f, const bdd& g) { return m.Bdd_and(f, g); }
  bdd Or(const bdd& f, const bdd& g) { return m.Bdd_or(f, g); }
  bdd Not(const bdd& f) { return m.Bdd_not(f); }

  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  const bdd b = m.New_var_last("b");
  const bdd c = m.New_var_last("c");
  const bdd d = m.New_var_last("d");
};

#endif
