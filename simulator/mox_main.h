// Start-up of mox: the command line, the chart and its automaton, then the
// main window's simulation loop.
#ifndef MOX_SIMULATOR_MOX_MAIN_H
#define MOX_SIMULATOR_MOX_MAIN_H

// Runs the simulator on its command line and returns the process's exit
// status: 0 after "-h", "-v" or Quit; 1 after a misuse of an option, a
// chart that cannot be chosen or loaded, or an automaton that cannot be
// opened or read, each told on the error stream or in a message window.
// Fatal conditions found later (a tick that cannot be evaluated, an
// unreachable controlling service, a broken automaton file) end the process
// where they are found.
int mox_main(int argc, char** argv);

#endif
