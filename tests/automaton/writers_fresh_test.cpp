// Writers of an automaton just read, whose forest nobody dated yet: the
// code follows the evaluation order all the same, and the C compiled from
// it ticks like the automaton.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "tests/automaton/blif_test_support.h"
#include "tests/automaton/writers_test_support.h"
#include "tests/support/programs.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kTicks = 200;

// A program that runs the C module m over the input words and prints the
// output bits of each tick on a line.
std::string outputs_driver(const b_automaton& a, const std::vector<std::string>& words) {
  const int ni = a.nb_inputs(), no = a.nb_outputs();
  std::ostringstream c;
  c << "#include <stdio.h>\n#include \"m.h\"\nstatic const char in[] = \""
    << writers_test::joined_inputs(words) << "\";\nint main(void) {\n  int o[" << no + 1
    << "] = {0};\n  int t, k;\n  const char *w = in;\n";
  std::string reset = "m_reset_automaton(", step = "m_automaton(";
  for (int i = 0; i < ni + no; ++i) {
    const std::string separator = i > 0 ? ", " : "";
    const std::string output = "&o[" + std::to_string(i - ni) + "]";
    reset += separator + (i < ni ? "0" : output);
    step += separator + (i < ni ? "w[" + std::to_string(i) + "] == '1'" : output);
  }
  c << "  " << reset << ");\n  for (t = 0; t < " << words.size() << "; ++t, w += " << ni
    << ") {\n    " << step << ");\n    for (k = 0; k < " << no
    << "; ++k) putchar(o[k] ? '1' : '0');\n    putchar('\\n');\n  }\n  return 0;\n}\n";
  return c.str();
}

TEST(WritersOfAFreshAutomaton, CModuleOfS27AsReadTicksLikeTheAutomaton) {
  if (!mox_test::on_path("gcc")) GTEST_SKIP() << "gcc is not installed";
  const std::string path = blif_test::data_path("s27.blif");
  blif_test::read_outcome fresh = blif_test::read_blif_path(path);
  ASSERT_EQ(fresh.status, 0) << fresh.errors;
  const b_automaton& a = *fresh.automaton;
  std::ostringstream source, header;
  a.C_put(source, header, 0, "m");
  // The text is that of the same automaton sorted.
  const auto sorted = writers_test::load_file(path);
  std::ostringstream sorted_source, sorted_header;
  sorted->C_put(sorted_source, sorted_header, 0, "m");
  EXPECT_EQ(source.str(), sorted_source.str());
  EXPECT_EQ(header.str(), sorted_header.str());

  const std::vector<std::string> words = writers_test::random_inputs(a, kTicks, 27);
  const mox_test::scratch_dir dir;
  const std::string module = dir.write("m.c", source.str());
  dir.write("m.h", header.str());
  const std::string driver = dir.write("driver.c", outputs_driver(a, words));
  const std::string exe = dir / "module";
  ASSERT_TRUE(
      writers_test::run({"gcc", "-std=c99", "-O0", "-I", dir.path(), "-o", exe, module, driver},
                        dir / "gcc.log", "gcc"));
  const std::string out = dir / "run.out";
  ASSERT_EQ(mox_test::run_program({exe}, out), 0);
  EXPECT_EQ(mox_test::file_text(out),
            writers_test::outputs_only(writers_test::expected_run(*sorted, words)));
}

}  // namespace
