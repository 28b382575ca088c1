// The VHDL writers: exact texts, every unit analysed and elaborated by
// ghdl, and random automata simulated by ghdl against the transitions they
// were built from.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/fba/fba_test_support.h"
#include "tests/support/programs.h"
#include "tests/support/test_files.h"

namespace {

// Text of the general VHDL writer; std_logic selects std_logic ports instead of bit, as the exact
// texts below show.
std::string vhdl_text(const FBA& a, int std_logic, int type = 0) {
  std::ostringstream os;
  a.VHDL_put(os, std_logic, type);
  return os.str();
}

// Text of the chart writer, taking the same arguments.
std::string grafcet_text(const FBA& a, int std_logic, int type = 0) {
  std::ostringstream os;
  a.VHDL_grafcet_put(os, std_logic, type);
  return os.str();
}

TEST(FbaVhdl, GeneralText) {
  // In the general form, ports are prefixed by the automaton's name. Inputs are copied into
  // signals on the rising clock edge, and outputs and state are updated on the falling edge, so
  // one full period makes one step. Reset sets the initial state and clears the outputs.
  EXPECT_EQ(vhdl_text(*fba_test::door(), 0), R"(-- VHDL generation from door

entity door is
  port(door_go, door_stop,  door_reset, door_clk: in bit;
     door_ring, door_lamp: out bit);
end door;

architecture door_a of door is
signal go, stop, Xopen, Xbusy, gonext, stopnext, Xopennext, Xbusynext :bit;

begin
-- state and output computation
process (door_clk,door_reset)
begin
  if (door_reset = '0') then 
    door_ring <= '0';
    door_lamp <= '0';

    Xopen <= '1';
    Xbusy <= '0';
  elsif ( door_clk'event and door_clk='1') then 
    go <= door_go;
    stop <= door_stop;
  elsif ( door_clk'event and door_clk='0') then 
    door_ring <= (Xopen and not Xbusy and go);
    door_lamp <= (Xbusynext);

    Xopen <= Xopennext;
    Xbusy <= Xbusynext;
  end if;
end process;

-- future computation
  Xopennext <= (Xbusy) or (not Xbusy and not go);

  Xbusynext <= (not Xbusy and go);

end door_a;

)");
}

TEST(FbaVhdl, ChartText) {
  // In the chart form, ports carry bare names and everything updates on the rising edge. Reset
  // sets the state that the first transition leads to from the current inputs; here that is not go
  // for open and go for busy.
  EXPECT_EQ(grafcet_text(*fba_test::door(), 1), R"(-- VHDL generation by vopl from door grafcet

LIBRARY ieee;
USE ieee.std_logic_1164.all;
USE ieee.std_logic_unsigned.all;

entity door is
  port(go, stop,  reset, clk: in std_logic;
     ring, lamp: out std_logic);
end door;

architecture door_a of door is
signal Xopen, Xbusy, Xopennext, Xbusynext :std_logic;

begin
-- state and output computation
process (clk,reset)
begin
  if (reset = '0') then 
    ring <= '0';
    lamp <= '0';

    Xopen <= (not go);
    Xbusy <= (go);
  elsif ( clk'event and clk='1') then 
    ring <= (Xopen and not Xbusy and go);
    lamp <= (Xbusynext);

    Xopen <= Xopennext;
    Xbusy <= Xbusynext;
  end if;
end process;

-- future computation
  Xopennext <= (Xbusy) or (not Xbusy and not go);

  Xbusynext <= (not Xbusy and go);

end door_a;

)");
}

// Without outputs the port clause closes on its own line, with no ";"
// before it; without signals there is no declaration.
TEST(FbaVhdl, WithoutActionsInputsOrStates) {
  const FBA bare("bare", {}, {}, {}, {});
  // Only reset and clk remain, both with the automaton's prefix.
  EXPECT_EQ(vhdl_text(bare, 1),
            "-- VHDL generation from bare\n\nLIBRARY ieee;\nUSE ieee.std_logic_1164.all;\n"
            "entity bare is\n  port( bare_reset, bare_clk: in std_logic\n     );\nend bare;\n\n"
            "architecture bare_a of bare is\nbegin\n-- state and output computation\n"
            "process (bare_clk,bare_reset)\nbegin\n  if (bare_reset = '0') then \n\n"
            "  elsif ( bare_clk'event and bare_clk='1') then \n"
            "  elsif ( bare_clk'event and bare_clk='0') then \n\n"
            "  end if;\nend process;\n\n-- future computation\nend bare_a;\n\n");
  const FBA in("inputs_only", {}, {FSM_input(FSM_bool, "go")}, {}, {});
  // The chart form of an input-only automaton keeps its unprefixed input port and closes the port
  // clause the same way.
  const std::string chart = grafcet_text(in, 0);
  EXPECT_NE(chart.find("  port(go,  reset, clk: in bit\n     );\n"), std::string::npos) << chart;
  EXPECT_NE(chart.find("architecture inputs_only_a of inputs_only is\nbegin\n"), std::string::npos)
      << chart;
  // Constant conditions are the bit literals.
  FBA c("c", {}, {}, {"on", "off"}, {"v"});
  // Action on follows next-state code 1, so it is Xvnext; off is never emitted and prints as '0'.
  // From both states v becomes 1, so its next value is the literal '1'.
  c.add_Moore_action(1, 0, c.get_manager()->Bdd_one());
  c.add_evolution({}, {0}, {}, {}, {});
  c.add_evolution({0}, {0}, {}, {}, {});
  const std::string text = vhdl_text(c, 0);
  EXPECT_NE(text.find("    c_on <= (Xvnext);\n    c_off <= '0';\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  Xvnext <= '1';\n"), std::string::npos) << text;
}

// Analyses and elaborates the units of files with top as the design's top.
void ghdl_elaborate(const mox_test::scratch_dir& dir, const std::vector<std::string>& files,
                    const std::string& top, bool synopsys) {
  // All files are analysed in one call, then elaboration names the top unit; on failure, the first
  // file's text is shown. -fsynopsys lets ghdl accept the ieee.std_logic_unsigned package that the
  // std_logic chart text uses.
  std::vector<std::string> analyse = {"ghdl", "-a", "--workdir=" + dir.path()};
  if (synopsys) analyse.push_back("-fsynopsys");
  for (const std::string& f : files)
    analyse.push_back(dir / f);
  // A fatal assertion here returns from this helper only, and the callers make this helper their
  // last step.
  ASSERT_EQ(mox_test::run_program(analyse, dir / "analyse.txt"), 0)
      << mox_test::file_text(dir / files.front());
  std::vector<std::string> elaborate = {"ghdl", "-e", "--workdir=" + dir.path()};
  if (synopsys) elaborate.push_back("-fsynopsys");
  elaborate.push_back(top);
  ASSERT_EQ(mox_test::run_program(elaborate, dir / "elaborate.txt"), 0)
      << mox_test::file_text(dir / files.front());
}

TEST(FbaVhdl, GhdlAcceptsEveryForm) {
  if (!mox_test::on_path("ghdl")) GTEST_SKIP() << "ghdl is not installed";
  // The extra input-only automaton covers a port clause with inputs but no outputs.
  std::vector<std::unique_ptr<FBA>> automata = fba_test::assorted();
  automata.push_back(std::make_unique<FBA>("inputs_only", std::set<int>{},
                                           std::list<FSM_input>{FSM_input(FSM_bool, "go")},
                                           std::list<std::string>{}, std::list<std::string>{}));
  for (const auto& a : automata) {
    for (const int std_logic : {0, 1}) {
      for (const bool chart : {false, true}) {
        const std::string text =
            chart ? grafcet_text(*a, std_logic, 1) : vhdl_text(*a, std_logic, 1);
        // The top name is read from the text: 8 characters skip "\nentity ", and the name ends
        // before " is".
        const size_t entity = text.find("\nentity ") + 8;
        const std::string top = text.substr(entity, text.find(" is\n", entity) - entity);
        SCOPED_TRACE(top + (chart ? " chart" : " general") + (std_logic ? " std_logic" : " bit"));
        mox_test::scratch_dir dir;
        dir.write("unit.vhd", text);
        // std_logic texts are analysed with -fsynopsys, and bit texts without it.
        ghdl_elaborate(dir, {"unit.vhd"}, top, std_logic != 0);
      }
    }
  }
}

// A test bench that resets the unit with the first word on the inputs,
// then per further word sets the inputs, gives one clock period and prints
// the observers (the state) and the actions as in the interpreter's lines.
std::string test_bench(const fba_test::random_automaton& spec, const std::vector<unsigned>& words,
                       bool chart) {
  // The general form prefixes ports with the entity name rnd, and the chart form does not.
  const std::string p = chart ? "" : "rnd_";
  std::ostringstream v;
  v << "use std.textio.all;\nentity tb is\nend tb;\narchitecture t of tb is\n"
    << "  signal reset : bit := '1';\n  signal clk : bit := '0';\n";
  for (int j = 0; j < spec.k; ++j)
    v << "  signal i" << j << " : bit;\n";
  for (int a = 0; a < spec.m; ++a)
    v << "  signal act" << a << " : bit;\n";
  for (int i = 0; i < spec.n; ++i)
    v << "  signal o" << i << " : bit;\n";
  v << "  function b(x : bit) return character is\n  begin\n"
    << "    if x = '1' then return '1'; else return '0'; end if;\n  end b;\nbegin\n"
    << "  dut: entity work.rnd port map(" << p << "reset => reset, " << p << "clk => clk";
  for (int j = 0; j < spec.k; ++j)
    v << ", " << p << "i" << j << " => i" << j;
  for (int a = 0; a < spec.m; ++a)
    v << ", " << p << "act" << a << " => act" << a;
  for (int i = 0; i < spec.n; ++i)
    v << ", " << p << "o" << i << " => o" << i;
  v << ");\n  process\n    variable l : line;\n  begin\n";
  const auto set_inputs = [&](unsigned w) {
    for (int j = 0; j < spec.k; ++j)
      v << "    i" << j << " <= '" << (w >> j & 1u) << "';\n";
    v << "    wait for 1 ns;\n";
  };
  // The first word's inputs are applied before reset is pulsed low for 1 ns, so the chart form's
  // reset sees them.
  set_inputs(words.front());
  v << "    reset <= '0';\n    wait for 1 ns;\n    reset <= '1';\n    wait for 1 ns;\n";
  // For each further word: the inputs, then a full clock period of 2 ns, then the observers and
  // actions are printed in tick_line's layout. Both forms have stepped once by print time, the
  // general form on the falling edge and the chart form on the rising one.
  for (size_t t = 1; t < words.size(); ++t) {
    set_inputs(words[t]);
    v << "    clk <= '1';\n    wait for 1 ns;\n    clk <= '0';\n    wait for 1 ns;\n";
    for (int i = 0; i < spec.n; ++i)
      v << "    write(l, b(o" << i << "));\n";
    v << "    write(l, ' ');\n";
    for (int a = 0; a < spec.m; ++a)
      v << "    write(l, b(act" << a << "));\n";
    v << "    writeline(output, l);\n";
  }
  v << "    wait;\n  end process;\nend t;\n";
  return v.str();
}

// The lines the interpreter gives for the ticks after the reset. The
// general machine resets to the initial state; the chart variant to the
// state the first word leads to.
std::string expected_after_reset(const fba_test::random_automaton& spec,
                                 const std::vector<unsigned>& words, bool chart) {
  // The chart machine starts from step(initial, first word), matching its reset, and the general
  // one from the initial code. The first word gives no line either way, so 100 words give 99
  // lines.
  int code = spec.initial_code();
  if (chart) code = spec.step(code, words.front()).first;
  std::string text;
  for (size_t t = 1; t < words.size(); ++t) {
    unsigned actions = 0;
    std::tie(code, actions) = spec.step(code, words[t]);
    text += spec.tick_line(code, actions) + "\n";
  }
  return text;
}

class VhdlSimulation : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(VhdlSimulation, TicksLikeTheTransitions) {
  if (!mox_test::on_path("ghdl")) GTEST_SKIP() << "ghdl is not installed";
  const auto [chart, type] = GetParam();
  // Seeds 20 to 23, one per cover type, are built with observers so the bench can print the state;
  // the bit form, std_logic 0, matches the bench's bit signals.
  const fba_test::random_automaton spec(3, 4, 3, 20u + static_cast<unsigned>(type));
  const auto a = spec.build(true);
  const std::vector<unsigned> words = spec.random_inputs(100, 3u);
  mox_test::scratch_dir dir;
  dir.write("rnd.vhd", chart ? grafcet_text(*a, 0, type) : vhdl_text(*a, 0, type));
  dir.write("tb.vhd", test_bench(spec, words, chart));
  ghdl_elaborate(dir, {"rnd.vhd", "tb.vhd"}, "tb", false);
  ASSERT_EQ(mox_test::run_program({"ghdl", "-r", "--workdir=" + dir.path(), "tb"}, dir / "run.txt"),
            0);
  EXPECT_EQ(mox_test::file_text(dir / "run.txt"), expected_after_reset(spec, words, chart));
}

// Eight runs: each form with cover types 0 to 3.
INSTANTIATE_TEST_SUITE_P(Variants, VhdlSimulation,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0, 1, 2, 3)));

}  // namespace
