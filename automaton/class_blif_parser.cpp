#include "automaton/class_blif_parser.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#include "automaton/b_autom_dec.h"
#include "automaton/b_automaton.h"
#include "automaton/blif_first_pass.h"
#include "automaton/blif_scanner_context.h"
#include "automaton/class_equation_blif.h"
#include "automaton/parse_blif.tab.hh"
#include "equations/Bddexpression.h"
#include "utilities/input_file.h"
#include "utilities/list_helpers.h"

class_blif_parser* pblif_parser = nullptr;

namespace {

// Whatever ends the process during a read (the reader's own fatal errors,
// the scanner's, those of the libraries below), the trace written so far
// reaches its file.
void flush_trace_at_exit() {
  if (pblif_parser != nullptr && pblif_parser->trace_stream != nullptr)
    pblif_parser->trace_stream->flush();
}

}  // namespace

class_blif_parser::class_blif_parser() {
  static const bool flush_registered = std::atexit(flush_trace_at_exit) == 0;
  static_cast<void>(flush_registered);
  pblif_parser = this;
}

class_blif_parser::~class_blif_parser() {
  if (pblif_parser == this) pblif_parser = nullptr;
}

int class_blif_parser::preparse(const char* path) {
  preparse_ok = 0;
  declarations.reset();
  initial_values.clear();

  std::ifstream in;
  if (!open_input_file(in, path)) {
    std::cerr << "preparsing: cannot open file " << path << std::endl;
    return 1;
  }
  blif_signal_sets sets = blif_collect_signals(in);
  in.close();

  const std::set<std::string> shared = set_inter(sets.inputs, sets.outputs);
  if (!shared.empty()) {
    std::cerr << "PARSING ERROR: sets of inputs and outputs are not exclusive !" << std::endl
              << " --> Found Signal(s): " << shared << std::endl
              << std::endl;
    return 1;
  }
  if (!blif_check_port_names(sets)) return 1;
  latch_inputs.assign(sets.next_state_names.begin(), sets.next_state_names.end());
  std::vector<blif_latch_identity> identities;
  if (!blif_separate_latch_names(sets, identities)) return 1;

  declarations = std::make_unique<b_autom_dec>(sets.state_names, sets.next_state_names, sets.inputs,
                                               sets.outputs, sets.locals);
  Bddexpressionwood* wood = declarations->wood_associee();
  for (const blif_latch_identity& identity : identities) {
    new Bddexpression(identity.next_state_name, wood,
                      declarations->bdd_ident_associe(identity.next_state_name),
                      declarations->bdd_ident_associe(identity.source_name), 0, 0);
  }
  initial_values.assign(latch_inputs.size(), 0);
  latch_read.assign(latch_inputs.size(), 0);
  preparse_ok = 1;
  return 1;
}

int class_blif_parser::parse(std::ostream& trace, int flag) {
  trace_stream = &trace;
  trace_on = flag;
  // Every read starts with line ends insignificant, as at program start.
  lex_blif_newline_mode = 0;
  const int outcome = blifparse();
  values.clear();
  trace.flush();
  trace_stream = nullptr;
  return outcome;
}

bool class_blif_parser::latch_rule(const std::string& next_state, const std::string& state,
                                   int initial_value) {
  const long k = declarations->ident_associe(state);
  const char* fault = nullptr;
  if (k < 0 || k >= static_cast<long>(latch_inputs.size()) || latch_inputs[k] != next_state)
    fault = "this .latch line does not match the latches of the first pass";
  else if (latch_read[k] != 0)
    fault = "this latch is declared twice";
  if (fault != nullptr) {
    std::cerr << "error in blif definition about latch " << next_state << ' ' << state << ": "
              << fault << std::endl;
    return false;
  }
  initial_values[k] = initial_value == 0 ? 0 : 1;
  latch_read[k] = 1;
  return true;
}

bool class_blif_parser::cover_rule(const std::list<std::string>& names,
                                   const std::list<std::list<int>>& rows) {
  class_equation_blif cover;
  cover.add_vars(names);
  cover.add_pla(rows);
  return cover.bddexpression_convert(declarations->wood_associee()) != nullptr;
}

bool class_blif_parser::end_rule() {
  preparse_ok = 0;
  for (size_t k = 0; k < latch_read.size(); ++k) {
    if (latch_read[k] == 0) {
      std::cerr << "error in blif definition about latch " << latch_inputs[k] << ' '
                << declarations->manager_associe()->Name_var_by_index(static_cast<long>(k))
                << ": no .latch line outside a comment declares it" << std::endl;
      return false;
    }
  }
  bddpp_manager* manager = declarations->manager_associe();
  result = std::make_unique<b_automaton>(declarations.get(), initial_values.data(),
                                         manager->Bdd_one(), manager->Bdd_zero());
  std::cerr << "parsing terminated ..." << std::endl;
  return true;
}
