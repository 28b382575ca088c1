// Reading and stepping a BLIF automaton as the BLIF harnesses do. The reader
// opens its input by name, so the text goes to a scratch file first. The
// reader ends the process, as documented, in two places: a first pass that
// builds no declarations (the second pass stops at once), and a cover row
// longer than its ".names" line; reader_would_end tells an input that would
// reach them, before any read.
#ifndef MOX_FUZZ_BLIF_READING_H
#define MOX_FUZZ_BLIF_READING_H

#include <cstddef>
#include <cstdint>
#include <list>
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

namespace mox_fuzz {

namespace detail {

// Whether the first pass builds the declarations; without them the second
// pass ends the process.
inline bool first_pass_succeeds(const std::string& path) {
  class_blif_parser reader;
  reader.preparse(path.c_str());
  return reader.preparse_ok == 1;
}

// Whether some row of a cover holds more values than the cover's ".names"
// line holds names. Counted on the second pass's own tokens, so that comments
// and joined lines count as the reader sees them; a row the grammar would
// refuse before converting its cover is counted too.
inline bool has_overlong_row(const std::string& text) {
  std::istringstream in(text);
  null_stream echo;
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

}  // namespace detail

// Writes text to file; true when the reader would end the process on it.
inline bool reader_would_end(const scratch_file& file, const std::string& text) {
  file.write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return !detail::first_pass_succeeds(file.path()) || detail::has_overlong_row(text);
}

// The automaton that blif_load builds from the file, trace on and dropped;
// null when the reader refuses the file. The file must be one on which the
// reader does not end the process.
inline std::unique_ptr<b_automaton> load_blif(const scratch_file& file) {
  null_stream trace;
  std::unique_ptr<b_automaton> automaton;
  if (blif_load(file.path(), trace, automaton) != 0) automaton.reset();
  return automaton;
}

// The scratch file through which the harnesses give the reader its input,
// made at first use (in a directory of its own under $TMPDIR) and removed
// when the harness ends.
inline const scratch_file& input_file() {
  static const scratch_file file("input.blif");
  return file;
}

// The automaton that the reader builds from the bytes of a fuzzing input;
// null when the reader refuses them or would end the process on them.
inline std::unique_ptr<b_automaton> read_input(const uint8_t* data, size_t size) {
  if (reader_would_end(input_file(), std::string(reinterpret_cast<const char*>(data), size)))
    return nullptr;
  return load_blif(input_file());
}

// An automaton stepped tick by tick from its initial state: sorted, then
// initialised, every input undefined until it is set.
class automaton_run {
 public:
  explicit automaton_run(b_automaton& automaton)
      : automaton_(automaton),
        cycles_(automaton.sort()),
        current_(static_cast<size_t>(automaton.wood_associee()->Nb_bdd_vars()), 2),
        next_(current_.size(), 2) {
    automaton.etat_init(current_.data());
  }

  // The variables on combinational cycles that sort found.
  const std::list<long>& cycles() const { return cycles_; }

  void set_input(int i, int value) { current_[input_slot(i)] = value; }
  // One tick; 1 when every equation gave 0 or 1 and the state advanced.
  int tick() {
    std::string message;
    const int ok = automaton_.evaluation_etat_suivant(current_.data(), 1, next_.data(), message);
    current_.swap(next_);
    return ok;
  }
  // Values after the last tick (the initial state before any).
  int state(int i) const { return current_[static_cast<size_t>(i)]; }
  int output(int i) const {
    return current_[input_slot(automaton_.nb_inputs()) + static_cast<size_t>(i)];
  }

 private:
  size_t input_slot(int i) const {
    return 2 * static_cast<size_t>(automaton_.nb_state_vars()) + static_cast<size_t>(i);
  }

  b_automaton& automaton_;
  std::list<long> cycles_;
  std::vector<int> current_;
  std::vector<int> next_;
};

}  // namespace mox_fuzz

#endif
