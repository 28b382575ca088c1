/*
 * Colours each chart step from the automaton's outputs that are 1 and whose name, after an
 * 11-character prefix, names that step.
 */
#include "simulator/step_colours.h"

#include <string>

#include "automaton/b_automaton.h"
#include "grafcet/gt_norm.h"
#include "utilities/Stringpp.h"
#include "view/chart_colours.h"

namespace {

const char* const kActivePrefix = "EXPORTED_ZX";
const char* const kActivatedPrefix = "EXPORTED_RE";
constexpr int kPrefixLength = 11;

}  // namespace

std::vector<unsigned> step_colours(const tpen_fichier& chart, const b_automaton& automaton,
                                   const int* values) {
  std::vector<unsigned> colours(static_cast<size_t>(chart.nbr_etapes()), CHART_WHITE);
  // In the value array, outputs follow the current and next state variables and the inputs.
  const int first_output = 2 * automaton.nb_state_vars() + automaton.nb_inputs();
  for (int o = 0; o < automaton.nb_outputs(); ++o) {
    if (values[first_output + o] != 1) continue;
    const std::string name = automaton.nom_output(o);
    const std::string prefix = my_before(name, kPrefixLength);
    if (prefix != kActivePrefix && prefix != kActivatedPrefix) continue;
    const int step = chart.ident_etape(my_after(name, kPrefixLength));
    if (step < 0) continue;
    unsigned& colour = colours[static_cast<size_t>(step)];
    // Red wins whatever the output order, so a step with both outputs at 1 ends red, never cyan.
    if (prefix == kActivePrefix) {
      colour = CHART_RED;
    } else if (colour != CHART_RED) {
      colour = CHART_CYAN;
    }
  }
  return colours;
}
