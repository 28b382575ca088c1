// Reading the command line, and the base name of a chart chosen in the
// file selector.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "simulator/mox_command_line.h"

namespace {

// One parse: the command read and what was written to its error stream.
struct parsed {
  mox_command command;
  std::string err;
};

// "mox" is put first as argv[0], so args holds only the user's arguments, and the misuse text goes
// into err rather than to standard error.
parsed read(const std::vector<const char*>& args) {
  std::vector<const char*> argv{"mox"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::ostringstream err;
  parsed p;
  p.command = read_command_line(static_cast<int>(argv.size()), argv.data(), err);
  p.err = err.str();
  return p;
}

// No argument asks for the chart selector; a first "-h" or "-v" decides alone; any other first
// argument is the chart base, and later -h or -v are ignored. The link option given last sets the
// mode, and a word that follows -automemlink is read as its operand, even "-autosocklink". Ports 1
// and 65535 pass, while a missing port or 65536 is misuse, which still records base and mode.
TEST(ReadCommandLine, ActionBaseNameAndLinkMode) {
  const struct {
    std::vector<const char*> args;
    mox_command::action_kind action;
    const char* base;
    int mode;
  } cases[] = {
      {{}, mox_command::select_chart, "", LINK_NONE},
      {{"-h"}, mox_command::show_usage, "", LINK_NONE},
      {{"-v", "x"}, mox_command::show_version, "", LINK_NONE},
      {{"a"}, mox_command::simulate, "a", LINK_NONE},
      {{"dir/a.b", "-h", "-v", "other"}, mox_command::simulate, "dir/a.b", LINK_NONE},
      {{"a", "-autosocklink", "host", "3000"}, mox_command::simulate, "a", LINK_SOCKET},
      {{"a", "-automemlink", "7"}, mox_command::simulate, "a", LINK_MEMORY},
      {{"a", "-autosocklink", "host", "3000", "-automemlink", "7"},
       mox_command::simulate,
       "a",
       LINK_MEMORY},
      {{"a", "-automemlink", "7", "x", "-autosocklink", "host", "65535"},
       mox_command::simulate,
       "a",
       LINK_SOCKET},
      {{"a", "-automemlink", "-autosocklink"}, mox_command::simulate, "a", LINK_MEMORY},
      {{"a", "-autosocklink", "h", "1"}, mox_command::simulate, "a", LINK_SOCKET},
      {{"a", "-autosocklink", "h"}, mox_command::misuse, "a", LINK_SOCKET},
      {{"a", "-autosocklink", "h", "65536"}, mox_command::misuse, "a", LINK_SOCKET},
      {{"a", "-automemlink"}, mox_command::misuse, "a", LINK_MEMORY},
  };
  for (const auto& c : cases) {
    const parsed p = read(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(p.command.action, c.action);
    EXPECT_EQ(p.command.base, c.base);
    EXPECT_EQ(p.command.mode, c.mode);
    // The error text is empty exactly when the action is not misuse.
    EXPECT_EQ(p.err.empty(), c.action != mox_command::misuse) << p.err;
  }
}

// Both readers use the first occurrence of their option, so host1 and 3000 are read despite a
// second -autosocklink. The memory operand "12x" reads as 12. In the bare line, the port is
// missing and there is no -automemlink, so both readers return false.
TEST(ReadCommandLine, OperandsOfTheFirstOption) {
  const std::vector<const char*> argv{
      "mox",           "a",     "-autosocklink", "host1",        "3000",
      "-autosocklink", "host2", "4000",          "-automemlink", "12x"};
  std::string host;
  int port = 0;
  ASSERT_TRUE(service_operands(static_cast<int>(argv.size()), argv.data(), host, port));
  EXPECT_EQ(host, "host1");
  EXPECT_EQ(port, 3000);
  int ident = 0;
  ASSERT_TRUE(memory_operand(static_cast<int>(argv.size()), argv.data(), ident));
  EXPECT_EQ(ident, 12);

  const std::vector<const char*> bare{"mox", "a", "-autosocklink", "host"};
  EXPECT_FALSE(service_operands(static_cast<int>(bare.size()), bare.data(), host, port));
  EXPECT_FALSE(memory_operand(static_cast<int>(bare.size()), bare.data(), ident));
}

// Only a final ".gt" after a non-empty name is stripped: "x.gt.gt" keeps its inner suffix, ".gt"
// alone and "/charts/gt" are refused. base is fresh in each iteration, so a refused path must
// leave it empty.
TEST(ChartBaseName, OnlyPathsEndingInTheChartSuffix) {
  const struct {
    const char* path;
    bool ok;
    const char* base;
  } cases[] = {
      {"/charts/model.gt", true, "/charts/model"},
      {"model.gt", true, "model"},
      {"/charts/x.gt.gt", true, "/charts/x.gt"},
      {"/charts/x.gtz", false, ""},
      {"/charts/x.blif", false, ""},
      {"/charts/gt", false, ""},
      {".gt", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    std::string base;
    EXPECT_EQ(chart_base_name(c.path, base), c.ok) << c.path;
    EXPECT_EQ(base, c.base) << c.path;
  }
}

}  // namespace
