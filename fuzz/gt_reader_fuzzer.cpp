// Fuzzing the .gt chart reader: the scanner and the grammar read the input
// from memory, with the trace on as at start-up; an accepted chart then goes
// through what start-up does with it: the view's copy, and the checks and
// step colours that meet the chart with an automaton (a fixed one, read
// once).
//
// The chart reader has no deliberate end of process; its echoed bytes and
// trace lines are dropped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/blif_load.h"
#include "equations/Bddexpressionwood.h"
#include "fuzz/chart_reading.h"
#include "fuzz/fuzz_support.h"
#include "grafcet/gt_norm.h"
#include "simulator/startup_checks.h"
#include "simulator/step_colours.h"
#include "view/visugrafcet.h"

namespace {

// Inputs, states and step outputs under the names the seed charts use.
const char kAutomaton[] =
    ".model fixed\n"
    ".inputs a e depart capteur arret\n"
    ".outputs EXPORTED_ZX1 EXPORTED_RE1 EXPORTED_ZX2 EXPORTED_RE2 EXPORTED_ZX3 EXPORTED_ZX9\n"
    ".names X2 a n1\n11 1\n"
    ".names X1 e n2\n11 1\n"
    ".names X1 EXPORTED_ZX1\n1 1\n"
    ".names X2 EXPORTED_RE2\n1 1\n"
    ".latch n1 X1 1\n"
    ".latch n2 X2 0\n"
    ".end\n";

b_automaton* automaton = nullptr;
// Every variable of the automaton at 1: each step output colours its step.
std::vector<int> all_ones;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mox_fuzz::scratch_file file("fixed.blif");
  file.write(reinterpret_cast<const uint8_t*>(kAutomaton), sizeof kAutomaton - 1);
  mox_fuzz::null_stream trace;
  static std::unique_ptr<b_automaton> fixed;
  if (blif_load(file.path(), trace, fixed) != 0 || !fixed) {
    std::cerr << "the fixed automaton of the chart harness does not read" << std::endl;
    std::abort();
  }
  automaton = fixed.get();
  all_ones.assign(static_cast<size_t>(automaton->wood_associee()->Nb_bdd_vars()), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::unique_ptr<tpen_fichier> parsed =
      mox_fuzz::read_chart(std::string(reinterpret_cast<const char*>(data), size));
  if (!parsed) return 0;

  const visugrafcet view(*parsed);
  mox_fuzz::null_stream warnings;
  map_chart_inputs(view, *automaton, warnings);
  check_chart_steps(view, *automaton, warnings);
  step_colours(view, *automaton, all_ones.data());
  return 0;
}
