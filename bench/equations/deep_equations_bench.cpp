// Long products and cyclic forests as equations:
//   - a product of N literals built in variable order (N nodes), registered
//     as an equation: time and growth of the resident memory, then the time
//     put_c takes to write it;
//   - three abstract equations each reading the other two and an ordinary
//     equation they read, among V variables: the time setBddExp takes to
//     edit the ordinary one (its critical paths run on the cycle).
//
//   deep_equations_bench [N [V]]     (defaults 50000 and 40)
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/equations/deep_forests.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The resident memory of the process, in MiB.
double resident_mib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

void long_product(long n) {
  Bddexpressionwood wood;
  bddpp_manager* const m = wood.my_bdd_manager();
  const std::vector<bdd> vars = deep_forests::new_vars(wood, n, "x");
  const bdd p = wood.New_var_last("p");
  const bdd product = deep_forests::long_product(*m, vars);
  const double before = resident_mib();
  auto start = std::chrono::steady_clock::now();
  Bddexpression* const e = new Bddexpression("p", &wood, p, product, 0, 0);
  const double registered = seconds_since(start);
  const double grown = resident_mib() - before;
  start = std::chrono::steady_clock::now();
  m->Bdd_global_clear_marks();
  std::ostringstream os;
  e->put_c(os, "T", std::list<std::string>{});
  const double written = seconds_since(start);
  std::cout << "product of " << n << " literals: registered in " << registered << " s, +" << grown
            << " MiB resident; put_c " << written << " s, " << os.str().size() << " bytes"
            << std::endl;
}

void cycle_edit(long n) {
  Bddexpressionwood wood;
  bddpp_manager* const m = wood.my_bdd_manager();
  const std::vector<bdd> vars = deep_forests::new_vars(wood, n, "v");
  deep_forests::cyclic_forest(wood, vars);
  const long x = 0, a = n - 3;
  std::streambuf* const err = std::cerr.rdbuf();
  std::ostringstream warnings;
  std::cerr.rdbuf(warnings.rdbuf());
  const auto start = std::chrono::steady_clock::now();
  wood.Exp_table()[x]->setBddExp(m->Bdd_or(vars[3], vars[static_cast<std::size_t>(a)]));
  const double edited = seconds_since(start);
  std::cerr.rdbuf(err);
  std::cout << "cycle among " << n << " variables: setBddExp in " << edited << " s, "
            << warnings.str().size() << " bytes of warnings" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  const long n = argc > 1 ? std::atol(argv[1]) : 50000;
  const long v = argc > 2 ? std::atol(argv[2]) : 40;
  if (n < 2 || v < 4) {
    std::cerr << "usage: deep_equations_bench [N >= 2 [V >= 4]]" << std::endl;
    return 2;
  }
  long_product(n);
  cycle_edit(v);
  return 0;
}
