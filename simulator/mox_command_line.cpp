/*
 * Turns mox's argument vector into a mox_command and writes the usage, version and misuse texts.
 * read_command_line picks the action and the link mode in one left-to-right pass, checking only
 * that each link option has its operands. Later, service_operands and memory_operand go back to
 * argv through find_option for the operands of the first occurrence of each option.
 * chart_base_name handles the path chosen in the file selector instead of an argument.
 */
#include "simulator/mox_command_line.h"

#include <cstdlib>
#include <cstring>

#include "utilities/Stringpp.h"

const char* const kMoxVersion = "3.2.0";

namespace {

const char* const kSocketOption = "-autosocklink";
const char* const kMemoryOption = "-automemlink";
const char* const kChartSuffix = ".gt";

// A port number: decimal digits only, from 1 to 65535.
bool valid_port(const std::string& text) {
  // With at most five characters the value read below is at most 99999, so the range test alone
  // decides: "123456" fails here, "65536" or "0" there.
  if (!checkuint(text) || text.size() > 5) return false;
  const long port = std::strtol(text.c_str(), nullptr, 10);
  return port >= 1 && port <= 65535;
}

void write_misuse(std::ostream& err, const char* option, const char* syntax) {
  err << "mauvaise utilisation de l'option " << option << std::endl;
  err << "syntaxe :" << std::endl << std::endl;
  err << "   mox <nom_fichier> " << syntax << std::endl << std::endl;
}

// Position of the first argument equal to option, from 1; argc when none.
int find_option(int argc, const char* const* argv, const char* option) {
  // Starts at 1 so the program name is never matched; without a match the loop stops at argc,
  // which callers read as "none".
  int i = 1;
  while (i < argc && std::strcmp(argv[i], option) != 0)
    ++i;
  return i;
}

}  // namespace

mox_command read_command_line(int argc, const char* const* argv, std::ostream& err) {
  mox_command command;
  // No argument keeps the default action, so the chart is chosen in a file selector.
  if (argc < 2) return command;
  const std::string first = argv[1];
  if (first == "-h") {
    command.action = mox_command::show_usage;
    return command;
  }
  if (first == "-v") {
    command.action = mox_command::show_version;
    return command;
  }
  // Any first argument other than -h and -v is the base name, even one that starts with '-'.
  command.action = mox_command::simulate;
  command.base = first;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], kSocketOption) == 0) {
      // The mode is set before the operands are checked, and a later link option overwrites it.
      // Only the port is checked; the host may be any word.
      command.mode = LINK_SOCKET;
      if (i + 2 >= argc || !valid_port(argv[i + 2])) {
        write_misuse(err, kSocketOption, "(-autosocklink <nom_machine> <numero_socket>)");
        command.action = mox_command::misuse;
        return command;
      }
      // Skips the host and port so they are not read as options. Example: "mox a -autosocklink h
      // 80 -automemlink 3" reaches -automemlink at 5, skips 3 and ends with LINK_MEMORY.
      i += 2;
    } else if (std::strcmp(argv[i], kMemoryOption) == 0) {
      command.mode = LINK_MEMORY;
      if (i + 1 >= argc) {
        write_misuse(err, kMemoryOption, "(-automemlink <ident_memoire>)");
        command.action = mox_command::misuse;
        return command;
      }
      i += 1;
    }
  }
  return command;
}

void write_usage(std::ostream& os) {
  os << std::endl;
  os << "        mox: Simulateur de GRAFCET" << std::endl;
  os << "        auteur mox project, version " << kMoxVersion << std::endl;
  os << std::endl;
  os << "   syntaxe:" << std::endl;
  os << std::endl;
  os << "         mox <nom_fichier> (-autosocklink <nom_machine> <numero_socket>)" << std::endl;
  os << "                           (-automemlink <ident_mem>)" << std::endl;
  os << std::endl;
  os << "         OU mox -v" << std::endl;
  os << std::endl;
  os << "         OU mox -h" << std::endl;
  os << std::endl;
  os << "   options:" << std::endl;
  os << std::endl;
  os << "      -h : cette aide" << std::endl;
  os << std::endl;
  os << "      -v : version du simulateur " << std::endl;
  os << std::endl;
}

void write_version(std::ostream& os) {
  os << "mox : simulateur de grafcet. version  " << kMoxVersion << std::endl;
}

bool chart_base_name(const std::string& path, std::string& base) {
  const std::string::size_type n = std::strlen(kChartSuffix);
  // Example: "plant.gt" gives "plant"; ".gt" alone fails the size test and "plant.g" the suffix
  // compare.
  if (path.size() <= n || path.compare(path.size() - n, n, kChartSuffix) != 0) return false;
  base = path.substr(0, path.size() - n);
  return true;
}

bool service_operands(int argc, const char* const* argv, std::string& host, int& port) {
  const int i = find_option(argc, argv, kSocketOption);
  // One test covers both an absent option (i is argc) and one with too few operands.
  if (i + 2 >= argc) return false;
  host = argv[i + 1];
  port = std::atoi(argv[i + 2]);
  return true;
}

bool memory_operand(int argc, const char* const* argv, int& ident) {
  const int i = find_option(argc, argv, kMemoryOption);
  if (i + 1 >= argc) return false;
  ident = std::atoi(argv[i + 1]);
  return true;
}
