// The synchronous Boolean automaton: its variables (numbered as its
// declarations say), the equations that define its next-state variables,
// outputs and locals, the initial value of every latch, an assertion and an
// invariant. The simulator steps it one clock tick at a time on value arrays.
#ifndef MOX_AUTOMATON_B_AUTOMATON_H
#define MOX_AUTOMATON_B_AUTOMATON_H

#include <iosfwd>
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
  // that becomes constant is folded into its readers and deleted, unless it
  // is an output or a register, which stays with its constant value.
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

  // ---- Writers ----
  // Each writes on the streams it is given and opens no file; they change
  // nothing but the manager's node marks. The int argument is the cover
  // algorithm (0 to 3) where sums of products are written, the VHDL signal
  // type (non-zero "std_logic", 0 "bit"), and unused elsewhere. P prefixes
  // the generated identifiers and names the generated module.

  // f as a sum of products with " or ", " and " and "not " (putbdd, which
  // flushes os) or " not " (bddtoString).
  void putbdd(const bdd& f, std::ostream& os, int algo) const;
  std::string bddtoString(const bdd& f, int algo) const;
  // The automaton's text form: its variables, initial values, equations,
  // assertion and invariant.
  friend std::ostream& operator<<(std::ostream& os, const b_automaton& a);
  // BLIF with latches, as the BLIF reader reads it, under the model name.
  void BLIF_put(std::ostream& os, int, const std::string& name) const;
  // The same with only the inputs, latches and equations whose variable's
  // mask entry (by order index) is 1; every output stays declared.
  void BLIF_restrict_put(std::ostream& os, int, const std::string& name,
                         const std::vector<int>& mask) const;

  // C source and its header: P_reset_automaton and P_automaton, inputs as
  // int parameters, outputs as int pointers, the registers as globals.
  void C_put(std::ostream& src, std::ostream& hdr, int, const std::string& P) const;
  // One C# class P: input and output properties, Automaton() for one tick.
  void CSHARP_put(std::ostream& os, int, const std::string& P) const;
  // An Arduino sketch calling the user's functions: my_setup, my_before,
  // my_after, one function per input, and per output Y either Y() (Y in
  // pulses, called on the ticks where Y is 1) or Y_true() and Y_false().
  void INO_put_grafcet(std::ostream& os, int, const std::string& P,
                       const std::list<std::string>& pulses) const;

  // A VHDL entity and architecture clocked by reset and clk.
  void VHDL_put(std::ostream& os, int use_std_logic, const std::string& P) const;
  // A SystemC module: its declaration on hdr, its process on src.
  void SYSTEMC_put(std::ostream& src, std::ostream& hdr, int algo, const std::string& P) const;

  // An Esterel module whose registers run the user's module my_pre.
  void ESTEREL_put(std::ostream& os, int algo, const std::string& P) const;
  // A Lustre node; also reports the number of locals on both standard
  // streams.
  void LUSTRE_put(std::ostream& os, int algo, const std::string& P) const;
  // A QX Mealy machine.
  void QX_put(std::ostream& os, int algo, const std::string& P) const;

  // A complete LaTeX document and its plain-text (French) counterpart.
  void LATEX_put(std::ostream& os, int algo, const std::string& P) const;
  void DOC_put(std::ostream& os, int algo, const std::string& P) const;
  // Not provided: says so on the error stream and writes nothing.
  void BAC_put(std::ostream& os, int, const std::string&) const;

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
