// The entry of the expression reader: the checks made on the whole text
// before it is parsed.
#include <algorithm>
#include <iostream>

#include "bdd/bddpp.h"
#include "bdd/class_exp_bdd_parser.h"

bdd bddpp_manager::Parse_expression(const std::string& text, int* priority, int* status) {
  if (priority) *priority = 0;
  // Every failure is a rejected text (1); only a parse gives 0 or 2.
  if (status) *status = 1;
  if (text.empty()) return Bdd_zero();
  const auto fail = [&](const char* reason) {
    std::cerr << "PARSING ERROR about expression: \"" << text << "\"" << reason << std::endl;
    return Bdd_zero();
  };
  if (text.find('/') != std::string::npos) return fail(": / char detection!");
  if (std::count(text.begin(), text.end(), '(') != std::count(text.begin(), text.end(), ')')) {
    return fail(": bad parenthesing!");
  }
  class_exp_bdd_parser parser(this);
  const int result = parser.parse(text);
  if (status) *status = result;
  if (result != 0) return fail("");
  if (priority) *priority = parser.prio();
  return parser.bddexpression();
}
