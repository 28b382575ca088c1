// The command line of the real program: the texts and statuses of "-h",
// "-v" and of the link options' misuse, which end the program before any
// window opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mox/child_process.h"
#include "tests/support/test_files.h"

namespace mox_test {
namespace {

// A run still going after this many seconds is killed by run, so a program that never ends cannot
// hang the test.
constexpr double kRunSeconds = 30.0;

// Compared byte for byte with standard output, blank lines and trailing spaces included, as in the
// line of -v that ends with a space.
const char* const kUsage =
    "\n"
    "        mox: Simulateur de GRAFCET\n"
    "        auteur mox project, version 3.2.0\n"
    "\n"
    "   syntaxe:\n"
    "\n"
    "         mox <nom_fichier> (-autosocklink <nom_machine> <numero_socket>)\n"
    "                           (-automemlink <ident_mem>)\n"
    "\n"
    "         OU mox -v\n"
    "\n"
    "         OU mox -h\n"
    "\n"
    "   options:\n"
    "\n"
    "      -h : cette aide\n"
    "\n"
    "      -v : version du simulateur \n"
    "\n";

// Exact standard error text when -autosocklink lacks a host, lacks a port, or has a port outside
// 1..65535 or that is not wholly a number.
const char* const kSocketMisuse =
    "mauvaise utilisation de l'option -autosocklink\n"
    "syntaxe :\n"
    "\n"
    "   mox <nom_fichier> (-autosocklink <nom_machine> <numero_socket>)\n"
    "\n";

const char* const kMemoryMisuse =
    "mauvaise utilisation de l'option -automemlink\n"
    "syntaxe :\n"
    "\n"
    "   mox <nom_fichier> (-automemlink <ident_memoire>)\n"
    "\n";

// Each run gets a fresh scratch directory as its working directory; run_result holds its texts as
// strings, so they remain valid after dir is removed on return.
run_result run_mox(const std::vector<std::string>& args) {
  scratch_dir dir;
  std::vector<std::string> argv{MOX_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  return run(argv, dir.path(), kRunSeconds);
}

TEST(MoxCommandLine, HelpPrintsTheUsageAndEndsWithStatus0) {
  // Only the first argument decides: "-h" followed by a chart name and "-v" still prints the usage
  // alone.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-h"}, std::vector<std::string>{"-h", "chart", "-v"}}) {
    const run_result r = run_mox(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kUsage);
    EXPECT_EQ(r.err, "");
  }
}

TEST(MoxCommandLine, VersionPrintsTheVersionLineAndEndsWithStatus0) {
  const run_result r = run_mox({"-v"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "mox : simulateur de grafcet. version  3.2.0\n");
  EXPECT_EQ(r.err, "");
}

// When both link options appear, the one given last picks the misuse text: a bare -automemlink
// after a valid socket pair gives the memory text, and a bare -autosocklink after "-automemlink 7"
// gives the socket text.
TEST(MoxCommandLine, LinkOptionsWithoutValidOperandsEndWithTheirMisuseText) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"chart", "-autosocklink"}, kSocketMisuse},
      {{"chart", "-autosocklink", "localhost"}, kSocketMisuse},
      {{"chart", "-automemlink"}, kMemoryMisuse},
      {{"chart", "-autosocklink", "localhost", "3000", "-automemlink"}, kMemoryMisuse},
      {{"chart", "-automemlink", "7", "-autosocklink", "localhost"}, kSocketMisuse},
      {{"chart", "-autosocklink", "localhost", "0"}, kSocketMisuse},
      {{"chart", "-autosocklink", "localhost", "65536"}, kSocketMisuse},
      {{"chart", "-autosocklink", "localhost", "-1"}, kSocketMisuse},
      {{"chart", "-autosocklink", "localhost", "30x"}, kSocketMisuse},
      {{"chart", "-autosocklink", "localhost", "99999999999999999999"}, kSocketMisuse},
  };
  for (const auto& c : cases) {
    // A failure is labelled with the case's last argument.
    SCOPED_TRACE(c.args.back());
    const run_result r = run_mox(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
}  // namespace mox_test
