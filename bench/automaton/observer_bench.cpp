// Builds the equivalence observer of a BLIF automaton with itself, then runs
// it for a number of ticks with pseudo-random inputs from a fixed seed; the
// observer's "equiv" must be 1 on every tick. Reports the load time, the
// observer's build time and size, and the ticks per second.
//
//   observer_bench FILE [-n TICKS] [-seed SEED]
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/blif_load.h"
#include "equations/Bddexpressionwood.h"

namespace {

// Exits with status 2, which keeps usage errors apart from the status 1 of a failed load, tick or
// check.
[[noreturn]] void usage() {
  std::cerr << "usage: observer_bench FILE [-n TICKS] [-seed SEED]" << std::endl;
  std::exit(2);
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The arguments are read as in the simulator: flags need a following operand, the first word
// without a '-' is the path, and any other word calls usage.
int main(int argc, char** argv) {
  std::string path;
  long ticks = 1000;
  std::uint32_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "-n" && i + 1 < argc)
      ticks = std::strtol(argv[++i], nullptr, 10);
    else if (word == "-seed" && i + 1 < argc)
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (path.empty() && word[0] != '-')
      path = word;
    else
      usage();
  }
  if (path.empty() || ticks < 0) usage();

  std::ofstream trace("/dev/null");
  std::unique_ptr<b_automaton> automaton;
  auto start = std::chrono::steady_clock::now();
  if (blif_load(path, trace, automaton) != 0 || automaton == nullptr) {
    std::cerr << "observer_bench: cannot read " << path << std::endl;
    return 1;
  }
  std::cout << "file: " << path << "\nload: " << seconds_since(start) << " s" << std::endl;

  start = std::chrono::steady_clock::now();
  // The same automaton is passed as both arguments. The unique_ptr takes ownership of the observer
  // that is returned.
  const std::unique_ptr<b_automaton> observer(
      observateur_equivalence(automaton.get(), automaton.get()));
  const double build_seconds = seconds_since(start);
  b_automaton& o = *observer;
  start = std::chrono::steady_clock::now();
  // The sort is timed apart from the build and is run before any evaluation.
  o.sort();
  const double sort_seconds = seconds_since(start);
  std::cout << "observer: " << build_seconds
            << " s; variables: " << o.wood_associee()->Nb_bdd_vars()
            << ", latches: " << o.nb_state_vars() << ", inputs: " << o.nb_inputs()
            << ", equations: " << o.nb_equ_def() << "\nsort: " << sort_seconds << " s" << std::endl;

  const int equiv = o.num_output("equiv");
  const size_t first_input = 2 * static_cast<size_t>(o.nb_state_vars());
  // The equiv output's slot comes after the 2·latches state slots and the inputs: with 4 latches,
  // 3 inputs and equiv at index 0, the slot is 11.
  const size_t equiv_slot = first_input + static_cast<size_t>(o.nb_inputs() + equiv);
  std::vector<int> current(static_cast<size_t>(o.wood_associee()->Nb_bdd_vars()));
  std::vector<int> next(current.size());
  o.etat_init(current.data());
  std::mt19937 random(seed);
  std::string message;
  start = std::chrono::steady_clock::now();
  for (long tick = 0; tick < ticks; ++tick) {
    for (size_t i = 0; i < static_cast<size_t>(o.nb_inputs()); ++i)
      current[first_input + i] = static_cast<int>(random() & 1u);
    if (o.evaluation_etat_suivant(current.data(), 1, next.data(), message) != 1) {
      std::cerr << "observer_bench: tick " << tick << " cannot be evaluated\n"
                << message << std::endl;
      return 1;
    }
    // Any value other than 1, such as 0 or 2, stops the run with status 1 and names the tick.
    if (next[equiv_slot] != 1) {
      std::cerr << "observer_bench: equiv is " << next[equiv_slot] << " at tick " << tick
                << std::endl;
      return 1;
    }
    // The new state becomes the current one, and its input slots are redrawn at the start of the
    // next tick.
    current.swap(next);
  }
  const double tick_seconds = seconds_since(start);
  std::cout << "ticks: " << ticks << " with equiv = 1, in " << tick_seconds << " s" << std::endl;
  return 0;
}
