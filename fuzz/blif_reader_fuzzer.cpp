// Fuzzing the BLIF reader: the input, written to a scratch file, is read by
// blif_load as start-up reads an automaton (both passes, the trace written),
// then the automaton is dated and initialised and runs two ticks, with every
// input at 0 and then at 1.
//
// Inputs that would reach the reader's documented ends of process are found
// first and skipped (blif_reading.h); any other end of the process is a
// finding.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/blif_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::unique_ptr<b_automaton> automaton = mox_fuzz::read_input(data, size);
  if (!automaton) return 0;
  mox_fuzz::automaton_run run(*automaton);
  for (int value : {0, 1}) {
    for (int i = 0; i < automaton->nb_inputs(); ++i)
      run.set_input(i, value);
    run.tick();
  }
  return 0;
}
