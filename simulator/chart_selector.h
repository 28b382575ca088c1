// Choosing the chart to simulate when the command line names none.
#ifndef MOX_SIMULATOR_CHART_SELECTOR_H
#define MOX_SIMULATOR_CHART_SELECTOR_H

#include <string>

// Asks for a chart in the file selector "grafcet selection" (pattern
// "*.gt"). True with the chosen path less its ".gt" suffix in base; false
// after a message window when nothing was chosen ("FILE NOT FOUND!") or the
// chosen path does not end in ".gt" ("ERROR IN LOADING FILE:" and the path).
bool select_chart(std::string& base);

#endif
