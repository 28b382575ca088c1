// The synchronous Boolean automaton: its variables (numbered as its
// declarations say), the equations that define its next-state variables,
// outputs and locals, the initial value of every latch, an assertion and an
// invariant. The simulator steps it one clock tick at a time on value arrays.
#ifndef MOX_AUTOMATON_B_AUTOMATON_H
#define MOX_AUTOMATON_B_AUTOMATON_H

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "bdd/bddpp.h"

class b_autom_dec;
class Bddexpression;
class Bddexpressionwood;

// Value arrays hold one int per variable (the forest's Nb_bdd_vars()),
// indexed by order index: 0 false, 1 true, 2 undefined. With n state
// variables, ni inputs and no outputs, state i is at i, next-state i at
// n + i, input i at 2n + i, output i at 2n + ni + i, locals after them.
//
// The automaton owns its name arrays, its initial values and its forest; the
// forest owns the equations and, unless its shared-manager flag is set, the
// manager.
class b_automaton {
 public:
  // Takes over the declarations' name arrays and forest (the declarations
  // keep nothing), copies n initial values from init (0 for each when init
  // is null) and marks the equations of the next-state variables and of the
  // outputs as kept by the forest's rewritings.
  b_automaton(b_autom_dec* dec, const int* init, const bdd& assertion, const bdd& invariant);
  ~b_automaton();
  b_automaton(const b_automaton&) = delete;
  b_automaton& operator=(const b_automaton&) = delete;

  // Gives user type 1 to the equations of the next-state variables and of
  // the outputs.
  void keep_outputs_registers_equations();
  void set_common_bdd_manager(int flag);

  // ---- Counts and initial values ----
  int nb_state_vars() const { return static_cast<int>(state_vars.size()); }
  int nb_inputs() const { return static_cast<int>(inputs.size()); }
  int nb_outputs() const { return static_cast<int>(outputs.size()); }
  int nb_locals() const { return static_cast<int>(locals.size()); }
  // Number of date levels found by the last sort(), 0 before.
  int mon_date() const { return date; }
  // 0 or 1 for a state variable; 2 with a warning for any other position.
  int valeur_initiale_state_var(int i) const;

  // ---- Names by position ("?" with a message out of range) ----
  std::string nom_state_var(int i) const;
  std::string nom_next_state_var(int i) const;
  std::string nom_input(int i) const;
  std::string nom_output(int i) const;
  std::string nom_local(int i) const;

  // Renames in the automaton's arrays only; the manager keeps the old name.
  void change_nom_input(int i, const std::string& name);
  void change_nom_output(int i, const std::string& name);

  // First position of the name, -1 when absent.
  int num_input(const std::string& name) const;
  int num_output(const std::string& name) const;
  int num_local(const std::string& name) const;

  std::list<std::string> state_vars_list() const;
  std::list<std::string> next_state_vars_list() const;
  std::list<std::string> inputs_list() const;
  std::list<std::string> outputs_list() const;
  std::list<std::string> locals_list() const;

  // ---- Forest and manager ----
  Bddexpressionwood* wood_associee() const { return wood.get(); }
  bddpp_manager* manager_associe() const;
  int nb_equ_def() const;
  // The i-th equation in ascending variable index; null (with the forest's
  // message) out of range.
  Bddexpression* equ_def(int i) const;

  // ---- Lookups through the manager ----
  long ident_associe(const bdd& f) const;
  long ident_associe(const std::string& name) const;
  bdd bdd_ident_associe(const std::string& name) const;
  std::string nom_associe(long i) const;
  std::string nom_ident_associe(const bdd& f) const;
  // The function of the named variable's equation; the empty bdd when there
  // is no such variable or it has no equation.
  bdd bdd_exp_ident_associe(const std::string& name) const;

  // ---- Rewriting through the forest (nothing without a forest) ----
  // Negates the function of output i; nothing when it has none.
  void reverse_output(int i);
  // Quantifies every input out of every equation in turn, existentially
  // (universally), then propagates the constants this makes; an equation
  // that becomes constant is folded into its readers and deleted.
  void forget_exist_inputs();
  void forget_forall_inputs();

  // Next-state variables, then outputs and locals, that have no equation.
  std::list<std::string> identify_undef_variables() const;

  // ---- Dating and one-tick evaluation ----
  // Dates the equations afresh and fixes the evaluation order; returns the
  // variables on combinational cycles, ascending (empty without cycle).
  std::list<long> sort();
  // Initial state in the state slots, 2 everywhere else.
  void etat_init(int* values) const;
  // One synchronous step from current into next (distinct arrays of
  // Nb_bdd_vars() entries): 1 when every equation gave 0 or 1 and the state
  // advanced, else 0 with the state slots left as current held them. With
  // verbose set, what went wrong is shown in a message window.
  int evaluation_etat_suivant(const int* current, int verbose, int* next);
  // The same without a window: with verbose set, message receives the text
  // the window would show (empty when the tick succeeded).
  int evaluation_etat_suivant(const int* current, int verbose, int* next, std::string& message);

 private:
  // The steps of a tick and the flat copies of the functions they evaluate
  // (b_automaton_tick.h), kept between ticks and rebuilt when the forest's
  // revision is no longer the one they were built at.
  struct tick_program;
  const tick_program& current_tick_program();
  // The product of the literals that values fixes, as far as the evaluation
  // message shows it.
  bdd shown_literals(const int* values) const;
  // The undefined-equation part of the evaluation message.
  void explain_undefined(const Bddexpression& equation, const int* values,
                         std::string& message) const;

  // The counts are the sizes of the name arrays.
  std::vector<std::string> state_vars;
  std::vector<std::string> next_state_vars;
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
  std::vector<std::string> locals;
  int date = 0;
  std::unique_ptr<Bddexpressionwood> wood;
  std::vector<int> initial_values;
  bdd assertion;
  bdd invariant;
  std::unique_ptr<tick_program> tick;
};

#endif
