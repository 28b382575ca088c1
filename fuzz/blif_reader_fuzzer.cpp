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
#include <string>

#include "fuzz/blif_reading.h"

namespace {

mox_fuzz::scratch_file* input_file = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static mox_fuzz::scratch_file file("input.blif");
  input_file = &file;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (mox_fuzz::reader_would_end(*input_file,
                                 std::string(reinterpret_cast<const char*>(data), size)))
    return 0;
  const std::unique_ptr<b_automaton> automaton = mox_fuzz::load_blif(*input_file);
  if (!automaton) return 0;
  mox_fuzz::automaton_run run(*automaton);
  for (int value : {0, 1}) {
    for (int i = 0; i < automaton->nb_inputs(); ++i)
      run.set_input(i, value);
    run.tick();
  }
  return 0;
}
