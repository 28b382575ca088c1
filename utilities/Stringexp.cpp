#include "utilities/Stringexp.h"

#include <iostream>
#include <vector>

#include "utilities/String_records.h"
#include "utilities/list_helpers.h"

namespace {

// What the checker expects next, and how a level ends.
enum State : int {
  kOperand = 1,   // an operand, a prefix operator or an opening bracket
  kOperator = 2,  // an infix operator, a closing bracket or the end
  kLevelEnd = 3,  // the level ended at the end of the text or a closing bracket
  kError = 4,     // the level ended on an error
};

bool is_end(const String& token) {
  return token.empty() || token == " ";
}

void trace(const String& token, int state) {
  std::cerr << "tok=" << token << " state=" << state << '\n';
}

}  // namespace

int Stringtype(const String&) {
  return 2;
}

expressions_checker::expressions_checker() : numbers_accepted(0) {}

void expressions_checker::accept_numbers() {
  numbers_accepted = 1;
}

void expressions_checker::add_operator(const String& name, int arity) {
  operator_names.push_back(name);
  operator_arities.push_back(arity);
}

void expressions_checker::add_factor(const String& opening, const String& closing) {
  factor_openers.push_back(opening);
  factor_closers.push_back(closing);
}

void expressions_checker::add_variable(const String& name) {
  variable_names.push_back(name);
}

int expressions_checker::check(const String& expression) const {
  int position = 1;
  int error = 0;
  int depth = 0;
  const String rest = rec_check(expression, &depth, &error, &position);
  return rest.empty() && error == 0 && depth == 0 ? 0 : position;
}

// A bracketed sub-expression is a level of its own. The levels are kept on
// an explicit stack of their opening brackets rather than by recursion, so
// that deep nesting cannot exhaust the call stack; an enclosing level takes
// up again once its sub-expression ends, as if it had just read the opening
// bracket as one operand.
String expressions_checker::rec_check(const String& text, int* depth, int* error,
                                      int* position) const {
  std::vector<String> open_levels;
  size_t at = 0;
  int state = kOperand;
  for (;;) {
    const String token = next_Stringtoken_at(text, ' ', &at);
    int next = kError;
    if (state == kOperand) {
      if (is_end(token)) {
        next = kError;
      } else if (numbers_accepted != 0 && (Stringtype(token) == 2 || Stringtype(token) == 3)) {
        next = kOperator;
      } else if (item_in(variable_names, token)) {
        next = kOperator;
      } else if (const int where = item_where(operator_names, token)) {
        next = read_number(operator_arities, where) == 1 ? kOperand : kError;
      } else if (item_in(factor_openers, token)) {
        ++*depth;
        open_levels.push_back(token);
        continue;  // the sub-expression starts expecting an operand
      }
    } else if (is_end(token)) {
      next = kLevelEnd;
    } else if (const int where = item_where(operator_names, token)) {
      next = read_number(operator_arities, where) == 2 ? kOperand : kError;
    } else if (item_in(factor_closers, token)) {
      --*depth;
      next = kLevelEnd;
    }
    trace(token, next);
    if (next != kLevelEnd) *position += static_cast<int>(token.size()) + 1;

    // A level that ends hands over to the level that opened it.
    while (next == kLevelEnd || next == kError) {
      if (next == kError) *error = 1;
      if (open_levels.empty()) return text.substr(at);
      const String opener = open_levels.back();
      open_levels.pop_back();
      next = *error == 0 ? kOperator : kError;
      trace(opener, next);
      *position += static_cast<int>(opener.size()) + 1;
    }
    state = next;
  }
}
