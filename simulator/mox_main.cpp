/*
 * Runs the start-up sequence: read the command line, get the base name from argv or from the chart
 * selector, load the view from base.gt and the automaton from base.blif with its trace in
 * base_mox.log, then open the window and run its loop. Each failure before the window exists
 * returns 1; once the window runs, the process returns 0 after Quit.
 */
#include "simulator/mox_main.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "automaton/b_automaton.h"
#include "automaton/blif_load.h"
#include "forms/formspp.h"
#include "simulator/chart_selector.h"
#include "simulator/mox_command_line.h"
#include "simulator/mox_interface.h"
#include "simulator/sock.h"
#include "view/parse_visugrafcet.h"
#include "view/visugrafcet.h"

int mox_main(int argc, char** argv) {
  mox_command command = read_command_line(argc, argv, std::cerr);
  switch (command.action) {
    case mox_command::show_usage:
      write_usage(std::cout);
      return 0;
    case mox_command::show_version:
      write_version(std::cout);
      return 0;
    case mox_command::misuse:
      return 1;
    case mox_command::select_chart:
      if (!select_chart(command.base)) return 1;
      break;
    case mox_command::simulate:
      break;
  }

  const std::string chart_path = command.base + ".gt";
  const std::string trace_path = command.base + "_mox.log";
  const std::string blif_path = command.base + ".blif";

  // The view is loaded first, so a missing chart stops the run before any trace file is created.
  const std::unique_ptr<visugrafcet> view(parse_visugrafcet(chart_path));
  if (!view) {
    fl_show_Smessages("file " + chart_path + " not found ! \n or unreadable ...");
    return 1;
  }

  // The trace file is written even when the automaton file is missing.
  std::ofstream trace(trace_path, std::ios::out | std::ios::trunc);
  std::unique_ptr<b_automaton> automaton;
  // A negative result means the file could not be opened; a positive one, or no automaton, is a
  // parse error.
  const int parsed = blif_load(blif_path, trace, automaton);
  if (parsed < 0) {
    fl_show_Smessages("file " + blif_path + " not found !");
    return 1;
  }
  std::cerr << "second parsing reussi " << std::endl;
  if (parsed != 0 || !automaton) {
    fl_show_Smessages("parse error in file " + blif_path);
    return 1;
  }

  // The socket layer is set up before the window, whose constructor may connect to the controlling
  // service.
  SOCK_init();
  // view and automaton are declared earlier, so they outlive the window as it requires.
  KPW_mox window(argc, argv, command.base, view.get(), automaton.get(), command.mode, kMoxVersion);
  window.activation();
  return 0;
}
