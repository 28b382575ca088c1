// Reading of a Boolean expression into a function of a manager: the parse
// context that the scanner and the grammar's actions work through.
//
//   class_exp_bdd_parser parser(manager);
//   if (parser.parse(text) == 0) ... parser.bddexpression(), parser.prio() ...
#ifndef MOX_BDD_CLASS_EXP_BDD_PARSER_H
#define MOX_BDD_CLASS_EXP_BDD_PARSER_H

#include <string>

#include "bdd/bdd_handle.h"
#include "utilities/parse_arena.h"

class bddpp_manager;

class class_exp_bdd_parser {
 public:
  // Makes this object the parser in use (pexp_bdd_parser).
  explicit class_exp_bdd_parser(bddpp_manager* manager);
  ~class_exp_bdd_parser();
  class_exp_bdd_parser(const class_exp_bdd_parser&) = delete;
  class_exp_bdd_parser& operator=(const class_exp_bdd_parser&) = delete;

  // Reads text: 0 accepted, 1 rejected (after a message on std::cerr), 2 the
  // parser's stack was exhausted ("memory exhausted").
  int parse(const std::string& text);
  // The expression read; constant false unless parse answered 0.
  bdd bddexpression() const;
  int prio() const { return priority; }

  bddpp_manager* manager = nullptr;
  std::string text;   // the input not yet read
  std::string token;  // the word read last
  int priority = 0;
  // The expression read; empty until a read is accepted.
  bdd result;
  // The grammar's semantic values while parse runs.
  parse_arena values;
};

// The parser in use: one parse runs at a time.
extern class_exp_bdd_parser* pexp_bdd_parser;

// Writes a parse error message and a line end on std::cerr.
void exp_bdderror(const char* message);

#endif
