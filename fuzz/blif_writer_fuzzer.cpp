// Fuzzing the BLIF writer's round trip: an automaton that the BLIF reader
// accepts is written with BLIF_put and must load again through the reader,
// with the same latches (initial values included), inputs and outputs, and
// must tick like the first one: three ticks from the initial state, every
// input at 0, then at 1, then alternating (input i at i modulo 2), the two
// automata compared by name after each tick. The automaton read back is
// written and read once more, and that second generation is checked against
// the first automaton the same way: its nodes were read back as variables of
// their own, which the generated names of the second text must not meet. No
// cover of a written text may define a signal that another cover defines.
// Any difference aborts, after one line on the error stream that names the
// first one.
//
// An input on which the reader would end the process is skipped, as in the
// reader's harness; a written text that would end it is a finding. With a
// combinational cycle the order of evaluation along the cycle decides the
// values, and the written text adds variables to the cycle: the two
// automata must then both have a cycle, and their ticks are not compared.
// Nor are they when an equation reads an undefined variable (one that no
// equation defines, or a latch whose next state none defines): the written
// text computes through wires of its own, and a wire undefined where the
// first automaton's whole function is not fails the tick.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "equations/Bddexpression.h"
#include "fuzz/blif_reading.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::cerr << "blif_writer_fuzzer: " << what << std::endl;
  std::abort();
}

// The position of each name among count names.
std::map<std::string, int> positions(int count, const std::function<std::string(int)>& name) {
  std::map<std::string, int> at;
  for (int i = 0; i < count; ++i)
    at.emplace(name(i), i);
  return at;
}

// The first name that only one of the two tables holds, as a difference;
// "" when they hold the same names.
std::string first_name_apart(const std::map<std::string, int>& first,
                             const std::map<std::string, int>& back, const std::string& kind) {
  for (const auto& entry : first)
    if (back.count(entry.first) == 0) return kind + " " + entry.first + " is not read back";
  for (const auto& entry : back)
    if (first.count(entry.first) == 0) return kind + " " + entry.first + " appears when read back";
  return "";
}

std::string value_text(int value) {
  return value == 2 ? "undefined" : std::to_string(value);
}

// The names of one kind of variable in both automata.
struct name_tables {
  std::map<std::string, int> first;
  std::map<std::string, int> back;
};

// The automata's state variables, inputs and outputs by name.
struct declarations {
  name_tables states;
  name_tables inputs;
  name_tables outputs;
};

// The declarations of both automata; aborts on the first name that only one
// of them declares or on an initial value that differs.
declarations matching_declarations(const b_automaton& a, const b_automaton& b) {
  declarations names;
  names.states = {positions(a.nb_state_vars(), [&](int i) { return a.nom_state_var(i); }),
                  positions(b.nb_state_vars(), [&](int i) { return b.nom_state_var(i); })};
  names.inputs = {positions(a.nb_inputs(), [&](int i) { return a.nom_input(i); }),
                  positions(b.nb_inputs(), [&](int i) { return b.nom_input(i); })};
  names.outputs = {positions(a.nb_outputs(), [&](int i) { return a.nom_output(i); }),
                   positions(b.nb_outputs(), [&](int i) { return b.nom_output(i); })};
  for (const auto& [tables, kind] :
       {std::make_pair(&names.states, "state variable"), std::make_pair(&names.inputs, "input"),
        std::make_pair(&names.outputs, "output")}) {
    const std::string apart = first_name_apart(tables->first, tables->back, kind);
    if (!apart.empty()) fail(apart);
  }
  for (const auto& [name, i] : names.states.first) {
    const int j = names.states.back.at(name);
    if (a.valeur_initiale_state_var(i) != b.valeur_initiale_state_var(j))
      fail("the initial value of " + name + " is " +
           std::to_string(a.valeur_initiale_state_var(i)) + ", read back " +
           std::to_string(b.valeur_initiale_state_var(j)));
  }
  return names;
}

// Whether some equation reads a variable that no equation defines, or a
// state variable whose next-state variable none defines.
bool reads_undefined(const b_automaton& a) {
  std::list<std::string> undefined = a.identify_undef_variables();
  for (int i = 0; i < a.nb_state_vars(); ++i)
    if (std::find(undefined.begin(), undefined.end(), a.nom_next_state_var(i)) != undefined.end())
      undefined.push_back(a.nom_state_var(i));
  const bddpp_manager* manager = a.manager_associe();
  for (const std::string& name : undefined) {
    const bdd x = a.bdd_ident_associe(name);
    for (int e = 0; e < a.nb_equ_def(); ++e)
      if (manager->Bdd_depends_on(a.equ_def(e)->right_member, x) != 0) return true;
  }
  return false;
}

// Three ticks of both automata with the same inputs; aborts on the first
// state variable or output whose values differ, or on a tick that succeeds
// on one automaton only.
void compare_ticks(b_automaton& a, b_automaton& b, const declarations& names) {
  mox_fuzz::automaton_run first(a);
  mox_fuzz::automaton_run back(b);
  if (first.cycles().empty() != back.cycles().empty())
    fail(std::string("a combinational cycle ") +
         (first.cycles().empty() ? "appears when read back" : "is not read back"));
  if (!first.cycles().empty() || reads_undefined(a)) return;

  const char* const patterns[] = {"every input at 0", "every input at 1", "alternating inputs"};
  for (int t = 0; t < 3; ++t) {
    for (const auto& [name, i] : names.inputs.first) {
      const int value = t < 2 ? t : i % 2;
      first.set_input(i, value);
      back.set_input(names.inputs.back.at(name), value);
    }
    const int ok_first = first.tick();
    const int ok_back = back.tick();
    const std::string when = "tick " + std::to_string(t + 1) + " (" + patterns[t] + "): ";
    if (ok_first != ok_back)
      fail(when + "the tick " + (ok_first != 0 ? "fails" : "succeeds") + " when read back");
    for (const auto& [name, i] : names.states.first) {
      const int x = first.state(i);
      const int y = back.state(names.states.back.at(name));
      if (x != y)
        fail(when + "state variable " + name + " is " + value_text(x) + ", read back " +
             value_text(y));
    }
    for (const auto& [name, i] : names.outputs.first) {
      const int x = first.output(i);
      const int y = back.output(names.outputs.back.at(name));
      if (x != y)
        fail(when + "output " + name + " is " + value_text(x) + ", read back " + value_text(y));
    }
  }
}

// The first signal that two covers of a BLIF text define, "" when none.
std::string defined_twice(const std::string& text) {
  std::istringstream lines(text);
  std::set<std::string> defined;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word, last;
    if (!(words >> word) || word != ".names") continue;
    while (words >> word)
      last = word;
    if (!defined.insert(last).second) return last;
  }
  return "";
}

// The automaton that the BLIF text of a reads back to; aborts when the
// reader would end the process on it, refuses it, or when two of its covers
// define one signal.
std::unique_ptr<b_automaton> written_and_read(const b_automaton& a, const std::string& generation) {
  std::ostringstream written;
  a.BLIF_put(written, 0, "written");
  const std::string twice = defined_twice(written.str());
  if (!twice.empty()) fail("the " + generation + " BLIF defines " + twice + " twice");
  if (mox_fuzz::reader_would_end(mox_fuzz::input_file(), written.str()))
    fail("the reader would end the process on the " + generation + " BLIF");
  std::unique_ptr<b_automaton> back = mox_fuzz::load_blif(mox_fuzz::input_file());
  if (!back) fail("the " + generation + " BLIF does not load");
  return back;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::unique_ptr<b_automaton> automaton = mox_fuzz::read_input(data, size);
  if (!automaton) return 0;

  const std::unique_ptr<b_automaton> back = written_and_read(*automaton, "written");
  compare_ticks(*automaton, *back, matching_declarations(*automaton, *back));
  const std::unique_ptr<b_automaton> second = written_and_read(*back, "second written");
  compare_ticks(*automaton, *second, matching_declarations(*automaton, *second));
  return 0;
}
