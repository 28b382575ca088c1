/*
 * Runs the file selector and turns the chosen .gt path into the chart's base name, reporting
 * either failure in a message window.
 */
#include "simulator/chart_selector.h"

#include <FL/forms.H>

#include "simulator/mox_command_line.h"

bool select_chart(std::string& base) {
  const char* const chosen = fl_show_file_selector("grafcet selection", "", "*.gt", "");
  if (!chosen) {
    fl_show_message("", "FILE NOT FOUND!", "");
    return false;
  }
  const std::string path = chosen;
  if (!chart_base_name(path, base)) {
    fl_show_message("ERROR IN LOADING FILE:", path.c_str(), "");
    return false;
  }
  return true;
}
