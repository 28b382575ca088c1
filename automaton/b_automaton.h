// The synchronous Boolean automaton: its variables (numbered as its
// declarations say), the equations that define its next-state variables,
// outputs and locals, the initial value of every latch, an assertion and an
// invariant. The simulator steps it one clock tick at a time on value arrays.
#ifndef MOX_AUTOMATON_B_AUTOMATON_H
#define MOX_AUTOMATON_B_AUTOMATON_H

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "bdd/bddpp.h"

class b_autom_dec;
class b_automaton_connector;
struct b_automaton_step;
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
  // Dates the equations afresh when the forest changed since they were last
  // dated here (its revision says so), as an automaton just read or built
  // is: everything that follows the evaluation order or the late dates (the
  // writers, the symbolic steps, the input sensitivity) calls it first.
  // Leaves date (the count of the last sort()) as it is.
  void date_if_stale() const;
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
  // nothing but the manager's node marks and, through date_if_stale(), the
  // dates of a forest that changed since it was last dated. The int argument
  // is the cover algorithm (0 to 3) where sums of products are written, the
  // VHDL signal type (non-zero "std_logic", 0 "bit"), and unused elsewhere.
  // P prefixes the generated identifiers and names the generated module.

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

  // ---- Symbolic steps, input sensitivity, loop breaking and composition ----
  // The symbolic operations work on temporary copies of the forest that share
  // the automaton's manager; two of them must not overlap on one automaton.

  // The initial state as a cube over the state variables.
  bdd bdd_etat_init() const;
  // One step from start (a function of the current state and the inputs):
  // the next state as a cube over the state variables, the outputs as a cube
  // through outputs. A variable whose equation does not reduce to a constant
  // is left out of its cube, with a message. The int is not read. From the
  // empty set (constant false) there is no step: both are constant false,
  // without a message.
  bdd evaluation_etat_suivant(const bdd& start, int unused, bdd* outputs);
  // Every step that start allows, breadth first, each with the condition
  // under which it happens; steps whose condition is constant false are
  // dropped, and the empty set allows none.
  std::vector<b_automaton_step> evaluation_etats_suivants(const bdd& start);
  // Not provided: says so on the error stream.
  void export_awaited_inputs() const;

  // Conditions under which the equations (every one, or only those the
  // variable v depends on) reduce to constants in the given state; traced on
  // the error stream. The empty set of states (constant false) has none.
  std::list<bdd> old_sensibilite_entrees(const bdd& state);
  std::list<bdd> sensibilite_entrees(const bdd& state, long v);

  // Breaks the combinational loops by Shannon expansion on the inputs; the
  // variables made become locals. 1 when no loop is left. verbose writes two
  // progress lines on standard output, dump the forest on f.
  int make_sortable(int verbose, int dump, std::ostream& f);

  // The synchronous product of the k components, named by the k instance
  // names, wired by the connectors (each an output of one component feeding an
  // input of another). A connector naming a missing component, output or
  // input is reported on the error stream and left out. The product is
  // refused, with one line on the error stream, when a component is refused
  // ("component " and its position) or when two product variables have one
  // name (say an input of one component named like an unconnected output of
  // another): it is then left empty (no variable, no equation, no initial
  // value; its text form holds only "initial") and refused() answers true.
  b_automaton(int k, const b_automaton* const* components, const std::string* instance_names,
              int nb_connectors, const b_automaton_connector* connectors);
  // Whether this automaton is a composition that was refused (the product,
  // observer or merge above, or one built on a refused automaton). A refused
  // automaton is empty, has no output and no tick of it succeeds; an
  // automaton read or built otherwise is never refused.
  bool refused() const { return was_refused; }
  // f copied into target, the variable of index v becoming target's variable
  // of index map[v]; each shared sub-function is copied once.
  bdd bdd_isomorphe(bddpp_manager* target, const bdd& f, const long* map) const;

  // Marks the variables the outputs depend on (a state variable brings its
  // next-state variable), forgets the equations of the others that nobody
  // reads and reports them; answers the marks by variable index, empty
  // without variables.
  std::vector<int> useless_clean();

 private:
  struct product_parts;
  explicit b_automaton(product_parts&& parts);
  static product_parts build_product(int k, const b_automaton* const* components,
                                     const std::string* instance_names, int nb_connectors,
                                     const b_automaton_connector* connectors);
  // A new refused automaton when one of the k automata is refused, the
  // first of them reported on the error stream as what keeps road from being
  // built; null when none is.
  static b_automaton* refusal_of(const char* road, int k, const b_automaton* const* automata);
  // A new refused automaton.
  static b_automaton* new_refused();
  friend b_automaton* observateur_equivalence(const b_automaton* a1, const b_automaton* a2);
  friend b_automaton* merge(const b_automaton* a1, const b_automaton* a2);
  // Set by a composition that was refused, when it is built.
  bool was_refused = false;
  // Appends names to the local names.
  void append_locals(const std::list<std::string>& names);

 private:
  // The steps of a tick and the flat copies of the functions they evaluate
  // (b_automaton_tick.h), kept between ticks and rebuilt when the forest's
  // revision is no longer the one they were built at.
  struct tick_program;
  const tick_program& current_tick_program();
  // Sets every early date and every late date of a variable with an
  // equation to 0, and the level count to 0.
  void clear_dates() const;
  // clear_dates(), then the forest's dating; answers the level count.
  long date_afresh() const;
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
  // The forest's revision when its equations were last dated by this
  // automaton (sort(), date_if_stale(), make_sortable()); 0 before. The
  // dating is stale once the revision differs.
  mutable std::uint64_t dated_revision = 0;
};

// ---- Tools built on the product ----

// One step found by b_automaton::evaluation_etats_suivants: the condition
// under which it happens, the next state (a cube over the state variables)
// and the outputs (a cube over the output variables).
struct b_automaton_step {
  bdd condition;
  bdd next_state;
  bdd outputs;
};

// An automaton without state whose output "equiv" is 1 when, for every name
// common to the two lists, the two copies of that output agree. connectors
// receives one entry per name of the two lists, of which the first count wire
// (first automaton, second automaton, observer) together.
b_automaton* equiv_observer(const std::list<std::string>& first,
                            const std::list<std::string>& second, int& count,
                            std::vector<b_automaton_connector>& connectors);
// The product of a1, a2 and their observer; null when either is null. When
// a1 or a2 is refused, the observer is refused too, with one line on the error
// stream ("component 0" for a1, "component 1" for a2): it has no "equiv"
// output and never tells that they agree. So it is when a1 or a2 has an input
// named "equiv", or an output named "equiv" that the other lacks: the product
// would take it for the observer's own (the line names the first such
// component). An output "equiv" of both is compared as any other.
b_automaton* observateur_equivalence(const b_automaton* a1, const b_automaton* a2);
// The product of a1 and a2, each input fed by the other's output of the same
// name; null when either is null. Refused, with one line on the error stream,
// when a1 or a2 is refused.
b_automaton* merge(const b_automaton* a1, const b_automaton* a2);
// Marks every variable the equation of v reads, directly or not, and with a
// state variable (below nb_state_vars) its next-state variable; 1 when it
// marked any.
int internal_use_detection(const Bddexpressionwood* forest, std::vector<int>& marks, long v,
                           int nb_state_vars);

#endif
