// Loads a BLIF automaton, runs it for N ticks with pseudo-random inputs from
// a fixed seed, and reports the load time and the ticks per second. With
// -print, every tick writes one line: the input values, a blank and the
// output values (each a string of 0, 1 and 2 in the automaton's order, given
// once in a heading line), so that runs can be compared with other BLIF
// simulators.
//
//   blif_sim FILE [-n TICKS] [-seed SEED] [-print] [-trace TRACE_FILE]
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

// Settings read from the command line; the trace path defaults to /dev/null, so the loader's trace
// is discarded unless -trace names a file.
struct options {
  std::string path;
  long ticks = 10000;
  std::uint32_t seed = 1;
  bool print = false;
  std::string trace_path = "/dev/null";
};

// Exits with status 2, which keeps usage errors apart from the status 1 of a failed load or tick.
[[noreturn]] void usage() {
  std::cerr << "usage: blif_sim FILE [-n TICKS] [-seed SEED] [-print] [-trace TRACE_FILE]"
            << std::endl;
  std::exit(2);
}

// A flag that takes an operand matches only when another word follows it; otherwise it reaches the
// path test, fails on its leading '-', and calls usage. The first word without a '-' is the path,
// and a second such word also calls usage.
options read_options(int argc, char** argv) {
  options o;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool has_operand = i + 1 < argc;
    if (word == "-n" && has_operand)
      o.ticks = std::strtol(argv[++i], nullptr, 10);
    else if (word == "-seed" && has_operand)
      o.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (word == "-print")
      o.print = true;
    else if (word == "-trace" && has_operand)
      o.trace_path = argv[++i];
    else if (o.path.empty() && word[0] != '-')
      o.path = word;
    else
      usage();
  }
  // A missing file or a negative count stops here; -n 0 is accepted and runs no tick.
  if (o.path.empty() || o.ticks < 0) usage();
  return o;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Appends one character per value by adding it to '0', so the values 0, 1 and 2 become the digits
// '0', '1' and '2'.
void print_values(const std::vector<int>& values, size_t first, size_t count, std::string& line) {
  for (size_t k = 0; k < count; ++k)
    line += static_cast<char>('0' + values[first + k]);
}

}  // namespace

int main(int argc, char** argv) {
  const options o = read_options(argc, argv);

  std::ofstream trace(o.trace_path);
  std::unique_ptr<b_automaton> automaton;
  const auto load_start = std::chrono::steady_clock::now();
  const int status = blif_load(o.path, trace, automaton);
  if (status != 0 || automaton == nullptr) {
    std::cerr << "blif_sim: cannot read " << o.path << " (status " << status << ")" << std::endl;
    return 1;
  }
  // load_seconds is taken after this call, so the sort counts as part of the load time.
  automaton->sort();
  const double load_seconds = seconds_since(load_start);

  b_automaton& a = *automaton;
  const size_t n = static_cast<size_t>(a.nb_state_vars());
  const size_t ni = static_cast<size_t>(a.nb_inputs());
  const size_t no = static_cast<size_t>(a.nb_outputs());
  // The value array holds 2n slots for the n latches, then the inputs, then the outputs: with 3
  // latches and 2 inputs, the inputs are at 6 and 7 and the outputs start at 8.
  const size_t first_input = 2 * n;
  const size_t first_output = 2 * n + ni;
  std::vector<int> current(static_cast<size_t>(a.wood_associee()->Nb_bdd_vars()));
  // Both arrays have the same size so that the swap at the end of each tick can exchange them.
  std::vector<int> next(current.size());
  a.etat_init(current.data());

  std::cout << "file: " << o.path << "\nvariables: " << current.size() << ", latches: " << n
            << ", inputs: " << ni << ", outputs: " << no << ", equations: " << a.nb_equ_def()
            << ", levels: " << a.mon_date() << "\nload: " << load_seconds << " s" << std::endl;
  if (o.print) {
    std::string heading = "# inputs:";
    for (const std::string& name : a.inputs_list())
      heading += " " + name;
    heading += " | outputs:";
    for (const std::string& name : a.outputs_list())
      heading += " " + name;
    std::cout << heading << '\n';
  }

  std::mt19937 random(o.seed);
  std::string message;
  std::string line;
  double tick_seconds = 0;
  for (long tick = 0; tick < o.ticks; ++tick) {
    for (size_t i = 0; i < ni; ++i)
      current[first_input + i] = static_cast<int>(random() & 1u);
    // Only the evaluation is timed; the input draws and the printing are left out.
    const auto tick_start = std::chrono::steady_clock::now();
    const int ok = a.evaluation_etat_suivant(current.data(), 1, next.data(), message);
    tick_seconds += seconds_since(tick_start);
    if (ok != 1) {
      std::cerr << "blif_sim: tick " << tick << " cannot be evaluated\n" << message << std::endl;
      return 1;
    }
    if (o.print) {
      line.clear();
      print_values(next, first_input, ni, line);
      line += ' ';
      print_values(next, first_output, no, line);
      std::cout << line << '\n';
    }
    // The computed state becomes the next tick's current state, and its input slots are
    // overwritten by the next draws.
    current.swap(next);
  }
  // The rate is guarded against zero elapsed time, so -n 0 reports 0 ticks/s.
  std::cout << "ticks: " << o.ticks << " in " << tick_seconds << " s ("
            << (tick_seconds > 0 ? static_cast<double>(o.ticks) / tick_seconds : 0.0) << " ticks/s)"
            << std::endl;
  return 0;
}
