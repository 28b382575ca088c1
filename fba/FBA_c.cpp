// The C module and Arduino sketch writers of the explicit automaton. Every
// variable of an expression is written with the automaton's name and "_" in
// front: the globals of the state and the inputs' parameters or globals.
#include <ostream>

#include "fba/FBA.h"
#include "utilities/list_helpers.h"

namespace {

// The line "  " target "= " f ";", f as a C expression over the names with
// prefix in front.
void write_assignment(bddpp_manager& m, std::ostream& os, const std::string& target, const bdd& f,
                      const std::string& prefix, int type) {
  // The target is written exactly as given, so callers add "*" themselves when they assign through
  // an action pointer parameter.
  os << "  " << target << "= ";
  // The expression is a sum of products, with " || " between products, " && " between literals and
  // "! " before a negated literal; each variable name gets the prefix before it and nothing after
  // it.
  m.Print_sop_pref_suff(" || ", " && ", "! ", "", os, f, prefix.c_str(), "", type);
  os << ";" << std::endl;
}

// "int " + the first item, then ",", a line end and four blanks before each
// further one, then ";" and an empty line; nothing without items.
void write_int_declaration(std::ostream& os, const std::vector<std::string>& items) {
  // With no items, nothing at all is written, so a bare "int ;" never appears in the output.
  if (items.empty()) return;
  os << "int " << items[0];
  // For items {a, b} the output is "int a," then a line end, then "    b;" and an empty line.
  for (size_t k = 1; k < items.size(); ++k)
    os << "," << std::endl << "    " << items[k];
  os << ";" << std::endl << std::endl;
}

// Each state global set to its initial value, "!0" for 1.
void write_reset(const FBA& a, std::ostream& os, const std::string& prefix) {
  // The reset must run before the first step, because the step function reads these globals to
  // compute the next values.
  for (int i = 0; i < a.get_state_variables_number(); ++i)
    os << "  " << prefix << a.get_variable(i) << "= " << (a.variable_initialy_false(i) ? "0" : "!0")
       << ";" << std::endl;
}

// Each state global set to its next value.
void write_commit(const FBA& a, std::ostream& os, const std::string& prefix) {
  // The commit must come after every next value and action has been computed. Those equations read
  // the old state, and copying earlier would let later equations see the new state.
  for (int i = 0; i < a.get_state_variables_number(); ++i) {
    const std::string x = prefix + a.get_variable(i);
    os << "  " << x << "= " << x << "next;" << std::endl;
  }
}

}  // namespace

// The definitions go to source and the matching extern prototypes go to header. Only source gets
// the globals, the reset function and the step function, all of which share the state globals.
void FBA::c_put(std::ostream& source, std::ostream& header, int type) const {
  // Every generated identifier starts with the automaton's name and "_". For example, the name m
  // gives the function "m_reset_automaton".
  const std::string p = name + "_";
  // The same parameter list in the source and the header.
  const auto parameters = [&](std::ostream& os) {
    // The inputs come first as int values, then the actions as int pointers that the step writes
    // through. Because first turns false after each item, only the first parameter lacks ", ". For
    // example, input a and action b of automaton m give "int m_a, int *m_b". With no inputs and no
    // actions the list is empty.
    bool first = true;
    for (int j = 0; j < inputs_number; ++j, first = false)
      os << (first ? "int " : ", int ") << p << inputs[j].my_name();
    for (int k = 0; k < actions_number; ++k, first = false)
      os << (first ? "int *" : ", int *") << p << action_names[k];
  };

  // The state globals come first and their next copies after them, all in one declaration.
  std::vector<std::string> globals;
  for (int i = 0; i < state_variables_number; ++i)
    globals.push_back(p + state_name(i));
  for (int i = 0; i < state_variables_number; ++i)
    globals.push_back(p + next_name(i));
  write_int_declaration(source, globals);

  source << "void " << p << "reset_automaton(";
  header << "extern void " << p << "reset_automaton(";
  // Reset takes the same parameters as the step, although its body only touches the state globals.
  parameters(source);
  parameters(header);
  source << ")" << std::endl;
  header << ");" << std::endl << std::endl;
  source << "{" << std::endl;
  write_reset(*this, source, p);
  source << "}" << std::endl << std::endl;

  source << "void " << p << "automaton(";
  header << "extern void " << p << "automaton(";
  parameters(source);
  parameters(header);
  source << ")" << std::endl;
  header << ");" << std::endl;
  source << "{" << std::endl;
  // All next values are computed before any action. The state globals are overwritten only by the
  // commit at the end, so every equation sees the same old state and the inputs of this call.
  for (int i = 0; i < state_variables_number; ++i)
    write_assignment(*manager, source, p + next_name(i), next_function(i, type), p, type);
  source << std::endl;
  // Each action is stored through its pointer parameter, which is why "*" is prepended to the
  // target.
  for (int k = 0; k < actions_number; ++k)
    write_assignment(*manager, source, "*" + p + action_names[k], action_conditions[k], p, type);
  source << std::endl;
  write_commit(*this, source, p);
  source << "}" << std::endl << std::endl;
}

// The output is one Arduino sketch: externs for user-written hooks, the globals, setup() and
// loop(). Action names listed in pulses get a single user function; every other action gets a
// _true/_false pair.
void FBA::ino_put_grafcet(std::ostream& os, int type, const std::list<std::string>& pulses) const {
  const std::string p = name + "_";
  const auto pulse = [&](int k) { return item_in(pulses, action_names[k]); };

  os << "extern void my_setup(void);" << std::endl;
  os << "extern void my_before(void);" << std::endl;
  os << "extern void my_after(void);" << std::endl;
  // Each input is read by a user function that has the input's bare name, without the prefix, and
  // returns int.
  for (int j = 0; j < inputs_number; ++j)
    os << "extern int " << inputs[j].my_name() << "(void);" << std::endl;
  // A pulse action's function is called on each loop where its condition holds. Any other action
  // has its _true function called when the condition holds and its _false function otherwise, so
  // one of the two runs on every loop.
  for (int k = 0; k < actions_number; ++k) {
    if (pulse(k)) {
      os << "extern void " << action_names[k] << "(void);" << std::endl;
    } else {
      os << "extern void " << action_names[k] << "_true(void);" << std::endl;
      os << "extern void " << action_names[k] << "_false(void);" << std::endl;
    }
  }
  os << std::endl;

  // Unlike c_put, the inputs and actions are globals here too, because loop() has no parameters.
  std::vector<std::string> globals;
  for (int i = 0; i < state_variables_number; ++i)
    globals.push_back(p + state_name(i));
  for (int j = 0; j < inputs_number; ++j)
    globals.push_back(p + inputs[j].my_name());
  for (int k = 0; k < actions_number; ++k)
    globals.push_back(p + action_names[k]);
  for (int i = 0; i < state_variables_number; ++i)
    globals.push_back(p + next_name(i));
  write_int_declaration(os, globals);

  // my_setup() runs before the state globals are reset.
  os << "void setup()" << std::endl << "{" << std::endl << "  my_setup();" << std::endl;
  write_reset(*this, os, p);
  os << "}" << std::endl << std::endl;

  os << "void loop()" << std::endl << "{" << std::endl;
  os << "  /* user before() function call */" << std::endl;
  os << "  my_before();" << std::endl << std::endl;
  os << "  /* inputs reading */" << std::endl;
  // Inputs are sampled once at the start of each loop, so every equation in the pass sees the same
  // values.
  for (int j = 0; j < inputs_number; ++j)
    os << "  " << p << inputs[j].my_name() << "= " << inputs[j].my_name() << "();" << std::endl;
  os << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    write_assignment(*manager, os, p + next_name(i), next_function(i, type), p, type);
  os << std::endl;
  for (int k = 0; k < actions_number; ++k) {
    const std::string& act = action_names[k];
    // The action global is assigned first, and the if below tests it immediately.
    write_assignment(*manager, os, p + act, action_conditions[k], p, type);
    os << "  if(" << p << act << ")" << std::endl << "  {" << std::endl;
    if (pulse(k)) {
      os << "    " << act << "();" << std::endl << "  }" << std::endl;
    } else {
      os << "    " << act << "_true();" << std::endl << "  }" << std::endl;
      os << "  else" << std::endl << "  {" << std::endl;
      os << "    " << act << "_false();" << std::endl << "  }" << std::endl;
    }
  }
  os << std::endl;
  // The commit comes after the actions have been dispatched, so my_after() runs with the new state
  // already in place.
  write_commit(*this, os, p);
  os << "  /* user after() function call */" << std::endl;
  os << "  my_after();" << std::endl;
  os << "}" << std::endl << std::endl;
}
