// One ".names" cover of a BLIF file while it is turned into an equation.
#ifndef MOX_AUTOMATON_CLASS_EQUATION_BLIF_H
#define MOX_AUTOMATON_CLASS_EQUATION_BLIF_H

#include <list>
#include <string>

class Bddexpression;
class Bddexpressionwood;

// vars holds the names of the ".names" line, the last one being the variable
// the cover defines; pla holds the rows, each the values of its columns: 0,
// 1, or 2 for "-".
class class_equation_blif {
 public:
  class_equation_blif() = default;
  class_equation_blif(const class_equation_blif&) = default;
  class_equation_blif& operator=(const class_equation_blif&) = default;
  ~class_equation_blif() = default;

  void add_vars(const std::list<std::string>& names) { vars = names; }
  void add_pla(const std::list<std::list<int>>& rows) { pla = rows; }
  std::list<std::string> my_vars() const { return vars; }

  // Turns the cover into an equation of the forest, which registers it and
  // owns it. Rows are ORed: a row adds the product of the literals of its
  // input columns ("-" adds none), complemented when its output value is 0;
  // a row may stop before the output column. A row longer than the names
  // ends the process with "error in blif definition about <out> variable".
  // A name the forest's manager does not hold gives null after a message
  // naming it, and no equation.
  Bddexpression* bddexpression_convert(Bddexpressionwood* forest) const;

 private:
  std::list<std::string> vars;
  std::list<std::list<int>> pla;
};

#endif
