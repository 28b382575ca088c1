// Critical paths and wire inlining on the forest of a BLIF automaton: the
// two critical paths of every equation (as the dependency listing and the
// wire inlining ask for them), then the inlining of the wires, keeping the
// outputs and registers, and on a fresh copy keeping nothing.
//
//   forest_rewriting_bench FILE...
//
// bench/automaton/data/ holds the standard circuits; synthetic_blif writes
// larger ones.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <list>
#include <memory>
#include <string>

#include "automaton/b_automaton.h"
#include "automaton/blif_load.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: forest_rewriting_bench FILE..." << std::endl;
    return 2;
  }
  for (int k = 1; k < argc; ++k) {
    const std::string path = argv[k];
    std::ofstream trace("/dev/null");
    std::unique_ptr<b_automaton> automaton;
    if (blif_load(path, trace, automaton) != 0 || automaton == nullptr) {
      std::cerr << "forest_rewriting_bench: cannot read " << path << std::endl;
      return 1;
    }
    Bddexpressionwood& wood = *automaton->wood_associee();
    const long n = wood.Nb_bdd_vars();
    const long equations = wood.exp_number();

    auto start = std::chrono::steady_clock::now();
    long longest_up = 0;
    long longest_down = 0;
    for (long i = 0; i < n; ++i) {
      if (wood.Exp_table()[i] == nullptr) continue;
      longest_up = std::max(longest_up, wood.up_critical_path(i, 1, 1));
      longest_down = std::max(longest_down, wood.down_critical_path(i, 1, 0));
    }
    const double paths_seconds = seconds_since(start);

    Bddexpressionwood fresh(wood);
    const std::list<int> keep{1};
    start = std::chrono::steady_clock::now();
    wood.suppress_wires(keep);
    const double wires_seconds = seconds_since(start);
    start = std::chrono::steady_clock::now();
    fresh.suppress_wires();
    const double all_wires_seconds = seconds_since(start);

    std::cout << path << ": " << n << " variables, " << equations << " equations\n"
              << "  critical paths of every equation: " << paths_seconds << " s (longest up "
              << longest_up << ", down " << longest_down << ")\n"
              << "  suppress_wires keeping outputs and registers: " << wires_seconds << " s ("
              << wood.exp_number() << " equations left)\n"
              << "  suppress_wires keeping nothing: " << all_wires_seconds << " s ("
              << fresh.exp_number() << " equations left)" << std::endl;
  }
  return 0;
}
