// Fuzzing the BLIF reader: the input, written to a scratch file, is read by
// blif_load as start-up reads an automaton (both passes, the trace written),
// then the automaton is dated and initialised and runs two ticks, with every
// input at 0 and then at 1.
//
// The reader ends the process, as documented, in two places: a first pass
// that builds no declarations (the second pass stops at once), and a cover
// row longer than its ".names" line. Inputs that would reach them are found
// first and skipped; any other end of the process is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/blif_lexer.h"
#include "automaton/blif_load.h"
#include "automaton/blif_scanner_context.h"
#include "automaton/class_blif_parser.h"
#include "automaton/parse_blif.tab.hh"
#include "equations/Bddexpressionwood.h"
#include "fuzz/fuzz_support.h"

namespace {

mox_fuzz::scratch_file* input_file = nullptr;

// Whether the first pass builds the declarations; without them the second
// pass ends the process.
bool first_pass_succeeds(const std::string& path) {
  class_blif_parser reader;
  reader.preparse(path.c_str());
  return reader.preparse_ok == 1;
}

// Whether some row of a cover holds more values than the cover's ".names"
// line holds names. Counted on the second pass's own tokens, so that comments
// and joined lines count as the reader sees them; a row the grammar would
// refuse before converting its cover is counted too.
bool has_overlong_row(const std::string& text) {
  std::istringstream in(text);
  mox_fuzz::null_stream echo;
  blifFlexLexer scanner(&in, &echo);
  lex_blif_newline_mode = 0;
  enum { elsewhere, header, rows } place = elsewhere;
  size_t names = 0;
  size_t values = 0;
  for (int token = scanner.yylex(); token != 0; token = scanner.yylex()) {
    if (token == TOKEN_names) {
      place = header;
      names = 0;
    } else if (place == header && token == TOKEN_ident) {
      ++names;
    } else if (token == TOKEN_NL && place != elsewhere) {
      place = rows;
      values = 0;
    } else if (place == rows &&
               (token == TOKEN_ZERO || token == TOKEN_ONE || token == TOKEN_indif)) {
      if (++values > names) return true;
    } else {
      place = elsewhere;
    }
  }
  return false;
}

// Two ticks from the initial state, every input at 0 then at 1.
void run_two_ticks(b_automaton& automaton) {
  automaton.sort();
  const auto size = static_cast<size_t>(automaton.wood_associee()->Nb_bdd_vars());
  std::vector<int> current(size, 2);
  std::vector<int> next(size, 2);
  automaton.etat_init(current.data());
  const size_t first_input = 2 * static_cast<size_t>(automaton.nb_state_vars());
  for (int value : {0, 1}) {
    for (int i = 0; i < automaton.nb_inputs(); ++i)
      current[first_input + static_cast<size_t>(i)] = value;
    std::string message;
    automaton.evaluation_etat_suivant(current.data(), 1, next.data(), message);
    current.swap(next);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static mox_fuzz::scratch_file file("input.blif");
  input_file = &file;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  input_file->write(data, size);
  const std::string& path = input_file->path();
  if (!first_pass_succeeds(path)) return 0;
  if (has_overlong_row(std::string(reinterpret_cast<const char*>(data), size))) return 0;

  mox_fuzz::null_stream trace;
  std::unique_ptr<b_automaton> automaton;
  if (blif_load(path, trace, automaton) == 0 && automaton) run_two_ticks(*automaton);
  return 0;
}
