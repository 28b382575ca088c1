// Evaluation by restriction, truth tables and what a function awaits of one
// variable.
#include <iostream>

#include "bdd/bddpp.h"

bdd bddpp_manager::Bdd_eval(const bdd& f, const int* literals) {
  return Bdd_reduce(f, Literals_to_bdd(literals));
}

// The number of rows of a table over n variables, or 0 (after a message)
// when n is out of range or out has room for fewer rows.
long bddpp_manager::truth_table_rows(const char* operation, int n, long out_size) {
  if (n < 0 || n >= 31) {
    std::cerr << "Error in bddpp_manager::" << operation << "(): " << n
              << " variables is out of range (0 to 30)!" << std::endl;
    return 0;
  }
  const long rows = 1L << n;
  if (out_size < rows) {
    std::cerr << "Error in bddpp_manager::" << operation << "(): room for " << out_size << " rows, "
              << rows << " needed!" << std::endl;
    return 0;
  }
  return rows;
}

void bddpp_manager::Truth_table(const bdd& f, int n, const bdd* vars, char* out, long out_size) {
  const long rows = truth_table_rows("Truth_table", n, out_size);
  for (long code = 0; code < rows; ++code) {
    const bdd r = Bdd_reduce(f, Minterm(static_cast<int>(code), n, vars));
    out[code] = Bdd_is_one_tautologic(r) ? '1' : Bdd_is_zero_tautologic(r) ? '0' : '?';
  }
}

void bddpp_manager::Bdd_truth_table(const bdd& f, int n, const bdd* vars, bdd* out, long out_size) {
  const long rows = truth_table_rows("Bdd_truth_table", n, out_size);
  for (long code = 0; code < rows; ++code) {
    out[code] = Bdd_reduce(f, Minterm(static_cast<int>(code), n, vars));
  }
}

int bddpp_manager::Variable_true_awaited(const bdd& f, long index) {
  if (!Variable_awaited(f, index)) return 0;
  return Bdd_is_zero_tautologic(Bdd_cube_reduce(f, Bdd_var_by_index(index))) ? 0 : 1;
}

int bddpp_manager::Variable_false_awaited(const bdd& f, long index) {
  if (!Variable_awaited(f, index)) return 0;
  return Bdd_is_zero_tautologic(Bdd_cube_reduce(f, Bdd_not(Bdd_var_by_index(index)))) ? 0 : 1;
}
