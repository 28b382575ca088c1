/*
 * Compares the chart's declared inputs and steps with the automaton's names and reports
 * combinational loops, writing each finding as a warning on err.
 */
#include "simulator/startup_checks.h"

#include "automaton/b_automaton.h"
#include "grafcet/gt_norm.h"
#include "utilities/Stringpp.h"

namespace {

// Position of the last automaton input named name; -1 when none.
int last_input(const b_automaton& automaton, const std::string& name) {
  // Searching from the end makes a name shared by several inputs map to the last of them.
  for (int i = automaton.nb_inputs() - 1; i >= 0; --i) {
    if (automaton.nom_input(i) == name) return i;
  }
  return -1;
}

}  // namespace

chart_input_boxes map_chart_inputs(const tpen_fichier& chart, const b_automaton& automaton,
                                   std::ostream& err) {
  chart_input_boxes boxes;
  for (int i = 0; i < chart.nbr_inputs(); ++i) {
    const std::string name = chart.nom_input(i);
    const int input = last_input(automaton, name);
    // A missing input still gets an entry of -1 below, so each list keeps one entry per box in
    // chart order.
    if (input < 0) {
      err << "WARNING:" << std::endl
          << "  input " << name << " doesn't exist in blif file" << std::endl;
    }
    (chart.type_input(i) == "event" ? boxes.events : boxes.bools).push_back(input);
    boxes.names.push_back(name);
  }
  return boxes;
}

void check_chart_steps(const tpen_fichier& chart, const b_automaton& automaton, std::ostream& err) {
  for (int k = 0; k < automaton.nb_state_vars(); ++k) {
    const std::string variable = automaton.nom_state_var(k);
    if (chart.ident_etape(my_after(variable, 1)) == -1) {
      err << "WARNING:" << std::endl
          << "  step " << variable << " doesn't exist in gt file" << std::endl;
    }
  }
}

void warn_combinational_loops(const b_automaton& automaton, const std::list<long>& looping,
                              std::ostream& err) {
  // An empty list writes nothing, not even the WARNING line.
  if (looping.empty()) return;
  err << "WARNING: combinational loop found, variables concerned:";
  const char* separator = " ";
  // The first name follows a blank and later ones a comma, as in ": x, y".
  for (long v : looping) {
    err << separator << automaton.nom_associe(v);
    separator = ", ";
  }
  err << std::endl;
}
