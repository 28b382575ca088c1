#include "automaton/blif_load.h"

#include <fstream>
#include <utility>

#include "automaton/blif_lexer.h"
#include "automaton/class_blif_parser.h"
#include "utilities/input_file.h"

int blif_load(const std::string& path, std::ostream& trace,
              std::unique_ptr<b_automaton>& automaton) {
  automaton.reset();
  std::ifstream blif;
  if (!open_input_file(blif, path)) return -1;
  class_blif_parser reader;
  blifFlexLexer scanner(&blif, &trace);
  reader.lexer = &scanner;
  reader.preparse(path.c_str());
  scanner.yyrestart(&blif);
  const int outcome = reader.parse(trace, 1);
  automaton = std::move(reader.result);
  return outcome;
}
