// The Esterel module, the Lustre node and the QX Mealy machine of an
// automaton.
#include <iostream>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_writing.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

using automaton_writing::joined;

// Writes the module header, inputs, then outputs, each list continued over indented lines so the
// names line up under the first one. date_if_stale runs before anything is written, as in the
// Lustre and QX writers.
void b_automaton::ESTEREL_put(std::ostream& os, int algo, const std::string& P) const {
  date_if_stale();
  os << "module " << P << ":" << std::endl;
  if (nb_inputs() > 0) os << "input " << joined(inputs_list(), ", \n       ") << ";";
  os << std::endl;
  if (nb_outputs() > 0) os << "output " << joined(outputs_list(), ", \n        ") << ";";
  os << std::endl << std::endl;

  // The local signals are the state variables, then the next-state variables, then the locals. The
  // "signal ... in" opened here and the "end signal" further down are written under the same
  // emptiness test, so they always come as a pair.
  std::list<std::string> signals = state_vars_list();
  for (const std::list<std::string>& names : {next_state_vars_list(), locals_list()})
    signals.insert(signals.end(), names.begin(), names.end());
  if (!signals.empty()) os << "signal " << joined(signals, ", ") << " in" << std::endl << std::endl;

  // One parallel branch per register. If the initial value is 1, the state signal is emitted in
  // the first instant. my_pre then runs with the next-state signal bound to S and the state signal
  // bound to preS. Each branch ends in "||", so the loop below becomes the last branch.
  for (int i = 0; i < nb_state_vars(); ++i) {
    os << "  [" << std::endl;
    if (valeur_initiale_state_var(i) == 1)
      os << "    emit " << nom_state_var(i) << ";" << std::endl;
    os << "    run my_pre [signal " << nom_next_state_var(i) << " / S,   " << nom_state_var(i)
       << " / preS]" << std::endl
       << "  ]" << std::endl
       << "  ||" << std::endl;
  }
  os << std::endl;

  // The loop closes every parallel branch above; without equations its body
  // is the statement that does nothing.
  os << "  loop" << std::endl << "    [" << std::endl;
  // Put_esterel writes the equations of the forest, using the chosen algo.
  if (nb_equ_def() > 0)
    wood_associee()->Put_esterel(os, algo);
  else
    os << "    nothing" << std::endl;
  os << std::endl << std::flush;
  os << "    ]" << std::endl << "  each tick" << std::endl << std::endl;
  if (!signals.empty()) os << "end signal" << std::endl;
  os << "end module" << std::endl << std::endl;
}

// Writes a node whose inputs all share one bool declaration. With no inputs, a parameter named
// useless is written instead, so the parameter list never comes out empty.
void b_automaton::LUSTRE_put(std::ostream& os, int algo, const std::string& P) const {
  date_if_stale();
  os << "node " << P;
  if (nb_inputs() > 0)
    os << "(" << joined(inputs_list(), ", ") << ": bool)";
  else
    os << "(useless : bool)";
  os << std::endl;
  if (nb_outputs() > 0) os << "     returns (" << joined(outputs_list(), ", ") << ": bool);";
  os << std::endl << std::endl;

  // The count goes to both the error and standard streams, never to os.
  std::cerr << "nb_var locale detecte: " << nb_locals() << std::endl;
  std::cout << "nb_var locale detecte: " << nb_locals() << std::endl;

  // Every variable an equation assigns is declared: locals, registers and
  // their next values.
  std::list<std::string> variables = locals_list();
  for (const std::list<std::string>& names : {state_vars_list(), next_state_vars_list()})
    variables.insert(variables.end(), names.begin(), names.end());
  if (!variables.empty()) os << "var " << joined(variables, ", ") << ": bool;";
  os << std::endl;

  os << "let" << std::endl;
  // A register q that starts at 1, with next-state variable q_nx, is written as "q= true->
  // pre(q_nx);": its initial value in the first cycle, then the previous next-state value.
  for (int i = 0; i < nb_state_vars(); ++i)
    os << "  " << nom_state_var(i) << "= " << (valeur_initiale_state_var(i) == 1 ? "true" : "false")
       << "-> pre(" << nom_next_state_var(i) << ");" << std::endl;
  os << std::endl;

  if (nb_equ_def() > 0) {
    // Constant functions are spelt as Lustre spells its Boolean constants.
    os << "  /* internal definitions */" << std::endl;
    bddpp_manager* m = manager_associe();
    const Bddexpressionwood& w = *wood_associee();
    // Equations are written in earliest_sort order. An index past Nb_bdd_vars, an index without an
    // equation, or a right member that is not set is skipped.
    for (const long i : w.earliest_sort()) {
      const Bddexpression* e = i < w.Nb_bdd_vars() ? w.Exp_table()[i] : nullptr;
      if (e == nullptr || !bdd_is_set(e->right_member)) continue;
      if (m->Bdd_is_tautology(e->right_member))
        os << nom_associe(i) << " = "
           << (m->Bdd_is_one_tautologic(e->right_member) ? "true" : "false");
      else
        e->put_basic_doc(os, algo);
      os << ";" << std::endl;
    }
    os << std::endl << std::flush;
  }
  os << "tel" << std::endl << std::endl;
}

void b_automaton::QX_put(std::ostream& os, int algo, const std::string& P) const {
  date_if_stale();
  os << "module " << P << ":" << std::endl;
  if (nb_inputs() > 0) os << "Input: " << joined(inputs_list(), ", ") << ";" << std::endl;
  if (nb_outputs() > 0) os << "Output: " << joined(outputs_list(), ", ") << ";" << std::endl;
  os << std::endl;
  // When locals exist, the brace opened here wraps the machine, and the closing brace near the end
  // is written under the same test.
  if (nb_locals() > 0) os << "local " << joined(locals_list(), ", ") << std::endl << "{";
  os << std::endl;
  os << "Mealy Machine" << std::endl << std::endl;
  // Each register: its state, the initial value it holds and its next state.
  if (nb_state_vars() > 0) {
    os << "Register: " << std::endl;
    // Registers are separated by "," and a new line, with one ";" after the last. Each reads as,
    // for example, "q : 1 : q_nx".
    for (int i = 0; i < nb_state_vars(); ++i) {
      if (i > 0) os << "," << std::endl;
      os << "  " << nom_state_var(i) << " : " << (valeur_initiale_state_var(i) == 1 ? "1" : "0")
         << " : " << nom_next_state_var(i);
    }
    os << ";" << std::endl << std::endl;
  }
  if (nb_equ_def() > 0) {
    wood_associee()->Put_basic_doc(os, algo);
    os << std::endl << std::flush;
  }
  if (nb_locals() > 0) os << "}" << std::endl;
  os << "end" << std::endl << std::endl;
}
