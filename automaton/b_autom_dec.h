// The declarations of a synchronous Boolean automaton: the names of its
// state, next-state, input, output and local variables, declared in one BDD
// manager in that order, which is the automaton's variable numbering.
#ifndef MOX_AUTOMATON_B_AUTOM_DEC_H
#define MOX_AUTOMATON_B_AUTOM_DEC_H

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bdd/bddpp.h"

class Bddexpressionwood;
class b_automaton;

// With n state variables, ni inputs and no outputs: state variable i has
// order index i, next-state variable i n + i, input i 2n + i, output i
// 2n + ni + i, and locals follow. The names must be pairwise distinct: a
// name given twice would shift every later index, so the constructors end
// the process with a message naming it.
//
// The declarations own their name arrays and their forest (which owns the
// manager) until an automaton is built from them; the automaton then takes
// them over and the declarations keep nothing.
class b_autom_dec {
 public:
  // Every group in list order.
  b_autom_dec(std::list<std::string> state_names, std::list<std::string> next_state_names,
              std::list<std::string> input_names, std::list<std::string> output_names,
              std::list<std::string> local_names);
  // Inputs, outputs and locals in ascending name order.
  b_autom_dec(std::list<std::string> state_names, std::list<std::string> next_state_names,
              const std::set<std::string>& input_names, const std::set<std::string>& output_names,
              const std::set<std::string>& local_names);
  ~b_autom_dec();
  b_autom_dec(const b_autom_dec&) = delete;
  b_autom_dec& operator=(const b_autom_dec&) = delete;

  bddpp_manager* manager_associe() const;
  Bddexpressionwood* wood_associee() const { return wood.get(); }

  // The positive literal of the named variable; constant false when the
  // manager has no variable of that name.
  bdd bdd_ident_associe(const std::string& name) const;
  // Order index of f's root variable.
  long ident_associe(const bdd& f) const;
  // Order index of the named variable, -1 when there is none.
  long ident_associe(const std::string& name) const;
  std::string nom_ident_associe(const bdd& f) const;

  // Declares one more local variable, last in the order; nothing when the
  // manager already has a variable of that name.
  void add_ident(const std::string& name);

  int nb_state_vars() const { return static_cast<int>(state_vars.size()); }
  int nb_inputs() const { return static_cast<int>(inputs.size()); }
  int nb_outputs() const { return static_cast<int>(outputs.size()); }
  int nb_locals() const { return static_cast<int>(locals.size()); }

 private:
  friend class b_automaton;

  // Both public forms: form ("lists" or "sets") names the constructor in the
  // messages.
  b_autom_dec(const char* form, std::list<std::string> state_names,
              std::list<std::string> next_state_names, std::list<std::string> input_names,
              std::list<std::string> output_names, std::list<std::string> local_names);

  // Declares every name in the order of the numbering.
  void declare_all(const char* form);
  void declare(const std::string& name, const char* form);

  // The counts are the sizes of the name arrays.
  std::vector<std::string> state_vars;
  std::vector<std::string> next_state_vars;
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
  std::vector<std::string> locals;
  std::unique_ptr<Bddexpressionwood> wood;
};

#endif
