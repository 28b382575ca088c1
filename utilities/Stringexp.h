// Syntax checker of expressions made of operands, prefix and infix
// operators and bracket pairs, as blank-separated tokens.
#ifndef MOX_UTILITIES_STRINGEXP_H
#define MOX_UTILITIES_STRINGEXP_H

#include <list>

#include "utilities/String.h"

class expressions_checker {
 public:
  expressions_checker();

  // Every token counts as an operand where one is expected.
  void accept_numbers();
  // Arity 1: a prefix operator; 2: an infix operator; other values make the
  // operator an error wherever it stands.
  void add_operator(const String& name, int arity);
  void add_factor(const String& opening, const String& closing);
  void add_variable(const String& name);

  // 0 for a well-formed expression, else the position reached: each token's
  // length plus one blank, up to the token where checking stopped. Writes
  // one line "tok=<token> state=<n>" per token on std::cerr.
  int check(const String& expression) const;
  // Checks one expression level of text and answers the text that follows
  // it; a bracketed sub-expression is a level of its own.
  String rec_check(const String& text, int* depth, int* error, int* position) const;

 private:
  int numbers_accepted;
  std::list<int> operator_arities;
  std::list<String> operator_names;
  std::list<String> factor_openers;
  std::list<String> factor_closers;
  std::list<String> variable_names;
};

// Type code of a token for the number test: 2 for every text.
int Stringtype(const String& token);

#endif
