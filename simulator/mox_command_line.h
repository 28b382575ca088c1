// The command line of mox: the usage and version texts, the base name of
// the chart and the link options that follow it.
#ifndef MOX_SIMULATOR_MOX_COMMAND_LINE_H
#define MOX_SIMULATOR_MOX_COMMAND_LINE_H

#include <ostream>
#include <string>

// Version of the simulator, shown by "-v", in the usage text and in the
// main window's title.
extern const char* const kMoxVersion;

// How the simulator's signals are linked to other programs.
enum : int {
  LINK_NONE = 0,
  LINK_SOCKET = 1,  // a controlling service over TCP ("-autosocklink")
  LINK_MEMORY = 2,  // shared memory ("-automemlink")
};

// What a command line asks for.
struct mox_command {
  enum action_kind {
    select_chart,  // no argument: the chart is chosen in a file selector
    show_usage,    // "-h"
    show_version,  // "-v"
    simulate,      // a base name, with its options
    misuse,        // an option without valid operands
  };
  action_kind action = select_chart;
  // The first argument, unchanged, when simulating.
  std::string base;
  // LINK_NONE, LINK_SOCKET or LINK_MEMORY: the last link option given.
  int mode = LINK_NONE;
};

// Reads the command line. "-h" and "-v" count only as the first argument;
// any other first argument is the base name, and words after it other than
// the two link options are ignored. A link option without its operands, or
// "-autosocklink" with a port that is not a number from 1 to 65535, writes
// the option's misuse text on err and gives misuse.
mox_command read_command_line(int argc, const char* const* argv, std::ostream& err);

// The usage text of "-h", line by line.
void write_usage(std::ostream& os);
// The answer to "-v".
void write_version(std::ostream& os);

// The base name of a chart path chosen in the file selector: the path less
// its ".gt" suffix. False when the path does not end in ".gt" or is nothing
// but the suffix.
bool chart_base_name(const std::string& path, std::string& base);

// The host and port that follow the first "-autosocklink" of the command
// line; false when there is none with both operands.
bool service_operands(int argc, const char* const* argv, std::string& host, int& port);
// The memory identifier that follows the first "-automemlink" (the number
// its text begins with, 0 when none); false when there is none.
bool memory_operand(int argc, const char* const* argv, int& ident);

#endif
