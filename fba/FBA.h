// The explicit automaton: a synchronous Boolean machine fed transition by
// transition. Its state is coded by n state variables; each transition is
// folded at once into three tables of functions over its own BDD manager:
// per state variable the conditions that force its next value to 0 and to 1,
// and per action the condition that emits it. The tables only grow.
//
// Variables of the manager, by order index (n state variables, k inputs):
// i < n the present value of state variable i, "X" + name; n + i its next
// value, "X" + name + "next"; 2n + j input j, under its own name. The client
// keeps these 2n + k names distinct.
//
// The writers only read the tables (they may add nodes to the manager); each
// family is defined in its own file, named beside its declarations.
#ifndef MOX_FBA_FBA_H
#define MOX_FBA_FBA_H

#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "fba/FBA_transition.h"
#include "fba/FSM_input.h"

// The functions of an automaton that become nets, in the order they were
// added, each once.
struct FBA_net_table {
  // Position of f, -1 when absent.
  int position(const bdd& f) const;
  bool add(const bdd& f);  // false when f is already there

  std::vector<bdd> entries;

 private:
  struct key_hash {
    std::size_t operator()(const std::pair<const bdd_node*, int>& k) const {
      return std::hash<const bdd_node*>()(k.first) ^ static_cast<std::size_t>(k.second + 1);
    }
  };
  // (root, link) of each entry; one manager's handles are equal exactly when
  // these are.
  std::unordered_map<std::pair<const bdd_node*, int>, int, key_hash> positions;
};

class FBA {
 public:
  // Declares the variables; every table holds constant false. The initial
  // state has the variables of initially_true (indexes 0 … n-1) at 1 and the
  // others at 0.
  FBA(const std::string& name, const std::set<int>& initially_true,
      const std::list<FSM_input>& inputs, const std::list<std::string>& actions,
      const std::list<std::string>& state_variables);
  ~FBA() = default;
  FBA(const FBA&) = delete;
  FBA& operator=(const FBA&) = delete;

  // ---- Feeding (FBA.cpp) ----
  // Misuse is reported on the error stream and ignored: a transition of
  // another automaton, an action or input index out of range.
  void add_evolution(FBA_real_transition t);
  void add_evolution(FBA_transition t);
  // From the state whose true variables are from to the one whose true
  // variables are to, when the inputs of inputs_true are 1 and those of
  // inputs_false are 0, emitting the actions.
  void add_evolution(const std::set<int>& from, const std::set<int>& to, std::set<int> actions,
                     std::set<int> inputs_true, std::set<int> inputs_false);
  // Action emitted when condition holds and state variable variable is 1 in
  // the next state.
  void add_post_evolution(int variable, int action, const bdd& condition);
  // Action emitted when condition holds and the next state has code code.
  void add_Moore_action(int code, int action, const bdd& condition);

  // ---- Queries (FBA.cpp) ----
  bddpp_manager* get_manager() const { return manager.get(); }
  int get_inputs_number() const { return inputs_number; }
  int get_state_variables_number() const { return state_variables_number; }
  int get_actions_number() const { return actions_number; }
  long get_bdd_nodes_number() const { return manager->Bdd_total_size(); }
  int get_bdd_termes_number() const { return manager->var_count; }
  // Names of input i, action i, and the variable "X" + name of state
  // variable i; "?" and a message out of range.
  std::string get_input(int i) const;
  std::string get_action(int i) const;
  std::string get_variable(int i) const;
  // False out of range.
  bool variable_initialy_true(int i) const;
  bool variable_initialy_false(int i) const;
  // The variable of that name; constant false for an unknown name.
  bdd termetobdd(const std::string& name) const;
  // The last position of table equivalent to f; -1 for a constant f or
  // when none is.
  int internal_enum_numero_associee_bdd(const bdd& f, const bdd* table, int count) const;
  // "0", "1", the name of a single positive variable, else "wire" + the
  // last position of table equivalent to f, or "wire?".
  std::string internal_enum_nom_associee_bdd(const bdd& f, const bdd* table, int count) const;
  // f as "+ "-separated products of "."-joined literals, "!" before a
  // negated variable, cover type 1; empty for an empty handle.
  std::string my_bddtoa(const bdd& f) const;
  void bdd_var_reorder();
  void bdd_garbage_collector();

  // ---- Writers: the last int is the cover type (0 to 3) ----
  // Rising/falling BLIF and BLIF (FBA_blif.cpp). A cover of more than 9999
  // products is refused: a message, nothing written, false returned.
  bool FBA_put(std::ostream& os, int type) const;
  bool BLIF_put(std::ostream& os, int type) const;
  // C module and Arduino sketch (FBA_c.cpp); the source and the header must
  // be two streams. Actions named in pulses are pulse actions in the sketch.
  void c_put(std::ostream& source, std::ostream& header, int type) const;
  void ino_put_grafcet(std::ostream& os, int type, const std::list<std::string>& pulses) const;
  // C# class (FBA_csharp.cpp).
  void CSHARP_put(std::ostream& os, int type) const;
  // BAC text (FBA_bac.cpp).
  void BAC_put(std::ostream& os, int type) const;
  // Scenario file (FBA_scenario.cpp) of nstates states numbered by their
  // state code; awaited, trigger_inputs and trigger_outputs hold one element
  // per state. The three actions are read as START, SUCCESS and FAILURE. The
  // unnamed arguments are not read. Refused before anything is written, with
  // a message and false, when nstates is negative or over 2^n, when the
  // arrays are missing, or when the automaton has not exactly three actions.
  bool SCENARIO_put(std::ostream& os, int nstates, std::set<int>*, std::set<int>*,
                    const std::set<std::set<int>>* awaited, const std::set<int>* trigger_inputs,
                    const std::set<int>* trigger_outputs, int*, int type) const;
  // VHDL design units (FBA_vhdl.cpp): std_logic non-zero selects std_logic
  // and the IEEE library, zero the type bit. The general machine samples its
  // prefixed inputs on the rising clock edge and updates outputs and state on
  // the falling one; the chart variant updates them on the rising edge and
  // resets to the state reached by the first step out of the initial one.
  void VHDL_put(std::ostream& os, int std_logic, int type) const;
  void VHDL_grafcet_put(std::ostream& os, int std_logic, int type) const;
  // Esterel module (FBA_esterel.cpp), driven by the forcing tables
  // themselves; the module my_pre that it runs is supplied by the user.
  // Without state variables it declares no local signals.
  void ESTEREL_put(std::ostream& os, int type) const;
  // Lustre node and QX Mealy machine (FBA_lustre.cpp). The node returns the
  // actions; without any it returns its state variables, and without either
  // a constant true output named "alive" (plus "_" until no input is).
  void LUSTRE_put(std::ostream& os, int type) const;
  void QX_put(std::ostream& os, int type) const;
  // sc6 netlist (FBA_sc6.cpp). A constant next value drives its register
  // with "$0" or "$1".
  void SC_put(std::ostream& os, int type) const;
  // The functions that become nets of the netlist, each once, every one
  // after its sub-functions (then side first); constants are left out.
  void enumeration_bdd(FBA_net_table& table, const bdd& f) const;
  // The names of the manager's variables in order.
  std::vector<std::string> my_table_bdd_nom_termes() const;
  // LaTeX document and plain documentation text, in French (FBA_latex.cpp).
  // Every name in the document has its underscores escaped.
  void LATEX_put(std::ostream& os, int type) const;
  void DOC_put(std::ostream& os, int type) const;

  friend std::ostream& operator<<(std::ostream& os, const FBA& a);

 private:
  // ---- What every writer reads (FBA.cpp) ----
  // "X" + name and "X" + name + "next" of state variable i.
  std::string state_name(int i) const;
  std::string next_name(int i) const;
  // The next-state function of state variable i: the rising condition
  // widened against the falling one, with the cover type. Computed once for
  // all the writers (next_functions).
  bdd next_function(int i, int type) const;
  // f as products joined by " or " of literals joined by " and ", "not "
  // before a negated variable, with the cover type.
  void write_plain_sop(std::ostream& os, const bdd& f, int type) const;
  // The end of both VHDL units: the state register loaded from the next
  // values, the end of the process, and the next values (FBA_vhdl.cpp).
  void write_register_and_next_values(std::ostream& os, int type) const;
  // The next values' and the actions' equations of the Lustre and QX texts,
  // each followed by an empty line, constants in the given words
  // (FBA_lustre.cpp).
  void write_equations(std::ostream& os, int type, const char* false_word,
                       const char* true_word) const;

  // ---- Feeding (FBA.cpp) ----
  void or_into(bdd& entry, const bdd& f) const;
  // Report misuse on the error stream.
  bool action_in_range(int action, const char* operation) const;
  template <class Transition>
  bool owns(const Transition& t) const;

  // Declared first, so that it is destroyed after every function it holds.
  std::unique_ptr<bddpp_manager> manager;
  std::string name;
  int inputs_number = 0;
  std::vector<FSM_input> inputs;
  int state_variables_number = 0;
  std::vector<std::string> state_variable_names;
  bdd initial_state;  // empty without state variables
  std::vector<bdd> force0;
  std::vector<bdd> force1;
  int actions_number = 0;
  std::vector<std::string> action_names;
  std::vector<bdd> action_conditions;
  // The next-state functions computed so far, by cover type and state
  // variable (an empty handle for one not computed yet). Stale as soon as a
  // forcing table changes: or_into, through which every change goes,
  // empties it.
  mutable std::map<int, std::vector<bdd>> next_functions;
};

// The automaton's name, inputs, variables, actions, initial state and
// tables, in French words.
std::ostream& operator<<(std::ostream& os, const FBA& a);

// The rows of one state in a scenario file, without their line end: the
// Awaited row "s: " then "{" each element followed by " " "} " per set; the
// Trigger row "s: " then "{x} " per x of first and "{k + y} " per y of
// second.
// A condition as an Esterel signal expression: "not tick" for constant
// false, "tick" for constant true, otherwise products joined by " or " of
// literals joined by " and ", "not " before a negated variable.
std::string local_FSM_bddtoexpesterel(bddpp_manager* manager, const bdd& f, int type);

void fbamrsetsetput(std::ostream& os, long s, const std::set<std::set<int>>& sets);
void fbamrsetput(std::ostream& os, long s, long k, const std::set<int>& first,
                 const std::set<int>& second);

#endif
