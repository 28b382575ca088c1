// The code the automaton's writers generate, compiled by the real compilers
// and run on random inputs against the automaton's own tick, tick by tick:
// C, Arduino sketch (as C++), C#, VHDL; the SystemC module compiled and
// elaborated; the LaTeX document typeset and turned into a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "tests/automaton/blif_test_support.h"
#include "tests/automaton/writers_test_support.h"
#include "tests/support/programs.h"
#include "tests/support/stream_capture.h"
#include "tests/support/test_files.h"

namespace {

using mox_test::file_text;
using mox_test::scratch_dir;
using writers_test::run;

constexpr int kTicks = 200;

// An automaton to check, with the name its code gets.
struct subject {
  std::string label;
  std::unique_ptr<b_automaton> automaton;
};

// The BLIF fixtures and random automata (with outputs that other
// equations read, and latches that start at 1).
std::vector<subject> subjects() {
  std::vector<subject> all;
  all.push_back({"door", writers_test::door()});
  for (const char* name : {"counter2.blif", "shift_chain.blif", "s27.blif"})
    all.push_back({name, writers_test::load_file(blif_test::data_path(name))});
  for (unsigned seed : {1u, 2u, 3u})
    all.push_back({"random " + std::to_string(seed),
                   writers_test::load_text(writers_test::random_blif(6, 4, 4, 14, seed))});
  // Outputs y and y_out, each read by another equation.
  all.push_back({"clash", writers_test::load_text(".model clash\n.inputs a b\n.outputs y y_out\n"
                                                  ".latch n s 0\n.names a s y\n11 1\n"
                                                  ".names y b y_out\n1- 1\n-1 1\n"
                                                  ".names y_out s n\n00 1\n.end\n")});
  // An input named value, the name of what a C# setter is given.
  all.push_back({"value", writers_test::load_text(".model val\n.inputs value go\n.outputs hold\n"
                                                  ".latch n s 1\n.names value go s n\n1-- 1\n"
                                                  "-11 1\n.names s value hold\n11 1\n.end\n")});
  return all;
}

// Small automata of their own shapes: one latch that toggles, and one
// without registers whose output reads a local and another output.
std::unique_ptr<b_automaton> toggle() {
  return writers_test::load_text(
      ".model toggle\n.inputs e\n.outputs q\n.latch n t 0\n"
      ".names t e n\n10 1\n01 1\n.names t q\n1 1\n.end\n");
}
std::unique_ptr<b_automaton> gates() {
  return writers_test::load_text(
      ".model gates\n.inputs a b c\n.outputs y z\n"
      ".names a b l\n11 1\n.names l c y\n1- 1\n-1 1\n.names y a z\n10 1\n.end\n");
}

// ---------------------------------------------------------------- C

// A driver that resets the module, runs it over the inputs and prints each
// tick's line: the registers' bits, a blank, the outputs' bits.
std::string c_driver(const b_automaton& a, const std::string& p,
                     const std::vector<std::string>& inputs) {
  const int n = a.nb_state_vars(), ni = a.nb_inputs(), no = a.nb_outputs();
  std::ostringstream c;
  c << "#include <stdio.h>\n#include \"" << p << ".h\"\n";
  for (int i = 0; i < n; ++i)
    c << "extern int " << p << "_" << a.nom_state_var(i) << ";\n";
  c << "static const char in[] = \"" << writers_test::joined_inputs(inputs) << "\";\n";
  c << "static int *const registers[] = {";
  for (int i = 0; i < n; ++i)
    c << "&" << p << "_" << a.nom_state_var(i) << ", ";
  c << "0};\nint main(void) {\n  int out[" << no + 1 << "] = {0};\n  int t, k;\n";
  const auto arguments = [&](bool from_word) {
    std::string text;
    for (int i = 0; i < ni; ++i)
      text += (i > 0 ? ", " : "") +
              (from_word ? "in[t * " + std::to_string(ni) + " + " + std::to_string(i) + "] == '1'"
                         : std::string("0"));
    for (int o = 0; o < no; ++o)
      text += (text.empty() ? "" : ", ") + std::string("&out[") + std::to_string(o) + "]";
    return text;
  };
  c << "  " << p << "_reset_automaton(" << arguments(false) << ");\n";
  c << "  for (t = 0; t < " << inputs.size() << "; ++t) {\n";
  c << "    " << p << "_automaton(" << arguments(true) << ");\n";
  c << "    for (k = 0; k < " << n << "; ++k) putchar(*registers[k] ? '1' : '0');\n";
  c << "    putchar(' ');\n";
  c << "    for (k = 0; k < " << no << "; ++k) putchar(out[k] ? '1' : '0');\n";
  c << "    putchar('\\n');\n  }\n  return 0;\n}\n";
  return c.str();
}

// Writes the module and its driver, compiles them and runs them; returns
// what the program printed.
std::string run_c_module(const b_automaton& a, const std::string& p,
                         const std::vector<std::string>& inputs, const scratch_dir& dir,
                         const std::string& optimisation) {
  std::ostringstream source, header;
  a.C_put(source, header, 0, p);
  const std::string module = dir.write(p + ".c", source.str());
  dir.write(p + ".h", header.str());
  const std::string driver = dir.write("driver.c", c_driver(a, p, inputs));
  const std::string exe = dir / "module";
  if (!run({"gcc", "-std=c99", optimisation, "-Wall", "-Werror", "-Wno-parentheses",
            "-Wno-unused-variable", "-Wno-unused-but-set-variable", "-I", dir.path(), "-o", exe,
            module, driver},
           dir / "gcc.log", "gcc"))
    return "";
  const std::string out = dir / "run.out";
  EXPECT_EQ(mox_test::run_program({exe}, out), 0);
  return file_text(out);
}

TEST(AutomatonCompiled, CModuleTicksLikeTheAutomaton) {
  if (!mox_test::on_path("gcc")) GTEST_SKIP() << "gcc is not installed";
  for (subject& s : subjects()) {
    SCOPED_TRACE(s.label);
    scratch_dir dir;
    const auto inputs = writers_test::random_inputs(*s.automaton, kTicks, 7);
    EXPECT_EQ(run_c_module(*s.automaton, "m", inputs, dir, "-O0"),
              writers_test::expected_run(*s.automaton, inputs));
  }
}

TEST(AutomatonCompiled, CModuleOfS38417TicksLikeTheAutomaton) {
  if (!mox_test::on_path("gcc")) GTEST_SKIP() << "gcc is not installed";
  const auto a = writers_test::load_file(blif_test::data_path("s38417.blif"));
  ASSERT_TRUE(a);
  scratch_dir dir;
  const auto inputs = writers_test::random_inputs(*a, 1000, 38417);
  EXPECT_EQ(run_c_module(*a, "s38417", inputs, dir, "-O0"), writers_test::expected_run(*a, inputs));
}

// ---------------------------------------------------------------- Arduino

// Our own stand-in for the board's header: what a sketch defines.
const char* const kArduinoHeader =
    "#ifndef MOX_TEST_ARDUINO_H\n#define MOX_TEST_ARDUINO_H\n"
    "void setup(void);\nvoid loop(void);\n#endif\n";

// The user's functions the sketch calls, over the inputs, and a main that
// runs setup and one loop a tick, printing the registers' bits and the
// outputs told in that loop (a pulse output counts 1 when called).
std::string arduino_driver(const b_automaton& a, const std::string& p,
                           const std::vector<std::string>& inputs,
                           const std::list<std::string>& pulses) {
  const int n = a.nb_state_vars(), ni = a.nb_inputs(), no = a.nb_outputs();
  std::ostringstream c;
  c << "#include <cstdio>\n#include \"arduino.h\"\n";
  c << "static const char in[] = \"" << writers_test::joined_inputs(inputs) << "\";\n";
  c << "static int t = 0;\nstatic int out[" << no + 1 << "];\n";
  c << "void my_setup(void) {}\nvoid my_before(void) {}\nvoid my_after(void) {}\n";
  for (int i = 0; i < ni; ++i)
    c << "int " << a.nom_input(i) << "(void) { return in[t * " << ni << " + " << i
      << "] == '1'; }\n";
  for (int o = 0; o < no; ++o) {
    const std::string y = a.nom_output(o);
    if (std::find(pulses.begin(), pulses.end(), y) != pulses.end())
      c << "void " << y << "(void) { out[" << o << "] = 1; }\n";
    else
      c << "void " << y << "_true(void) { out[" << o << "] = 1; }\nvoid " << y
        << "_false(void) { out[" << o << "] = 0; }\n";
  }
  for (int i = 0; i < n; ++i)
    c << "extern int " << p << "_" << a.nom_state_var(i) << ";\n";
  c << "static int *const registers[] = {";
  for (int i = 0; i < n; ++i)
    c << "&" << p << "_" << a.nom_state_var(i) << ", ";
  c << "0};\nint main() {\n  setup();\n";
  c << "  for (t = 0; t < " << inputs.size() << "; ++t) {\n";
  c << "    for (int k = 0; k < " << no << "; ++k) out[k] = 2;\n";
  for (int o = 0; o < no; ++o) {
    if (std::find(pulses.begin(), pulses.end(), a.nom_output(o)) != pulses.end())
      c << "    out[" << o << "] = 0;\n";
  }
  c << "    loop();\n";
  c << "    for (int k = 0; k < " << n << "; ++k) std::putchar(*registers[k] ? '1' : '0');\n";
  c << "    std::putchar(' ');\n";
  c << "    for (int k = 0; k < " << no << "; ++k) std::putchar('0' + out[k]);\n";
  c << "    std::putchar('\\n');\n  }\n}\n";
  return c.str();
}

// The pulses of the sketches run here: every other output, from the first.
std::list<std::string> sketch_pulses(const b_automaton& a) {
  std::list<std::string> pulses;
  for (int o = 0; o < a.nb_outputs(); o += 2)
    pulses.push_back(a.nom_output(o));
  return pulses;
}

// Writes the sketch and its driver, compiles them and runs them; returns
// what the program printed.
std::string run_sketch(const b_automaton& a, const std::string& p,
                       const std::vector<std::string>& inputs, const scratch_dir& dir) {
  const std::list<std::string> pulses = sketch_pulses(a);
  std::ostringstream sketch;
  a.INO_put_grafcet(sketch, 0, p, pulses);
  dir.write("arduino.h", kArduinoHeader);
  const std::string ino = dir.write(p + ".ino", sketch.str());
  const std::string driver = dir.write("driver.cpp", arduino_driver(a, p, inputs, pulses));
  const std::string exe = dir / "sketch";
  if (!run({"g++", "-Wall", "-Werror", "-Wno-parentheses", "-Wno-unused-variable",
            "-Wno-unused-but-set-variable", "-I", dir.path(), "-include", dir / "arduino.h", "-x",
            "c++", ino, driver, "-o", exe},
           dir / "g++.log", "g++"))
    return "";
  EXPECT_EQ(mox_test::run_program({exe}, dir / "run.out"), 0);
  return file_text(dir / "run.out");
}

TEST(AutomatonCompiled, ArduinoSketchTicksLikeTheAutomaton) {
  if (!mox_test::on_path("g++")) GTEST_SKIP() << "g++ is not installed";
  for (subject& s : subjects()) {
    SCOPED_TRACE(s.label);
    scratch_dir dir;
    const auto inputs = writers_test::random_inputs(*s.automaton, kTicks, 11);
    EXPECT_EQ(run_sketch(*s.automaton, "m", inputs, dir),
              writers_test::expected_run(*s.automaton, inputs));
  }
}

// ---------------------------------------------------------------- C#

// A class to check: the case it stands for, its automaton and its name.
struct csharp_class {
  std::string label;
  b_automaton* automaton;
  std::string p;
};

// A method of the driver that sets the input properties of a new class p,
// runs Automaton() over the inputs and writes into the file out, per tick,
// the registers (read by reflection), a blank and the output properties.
std::string csharp_run(const b_automaton& a, const std::string& p,
                       const std::vector<std::string>& inputs, const std::string& method,
                       const std::string& out) {
  const int n = a.nb_state_vars(), ni = a.nb_inputs();
  std::ostringstream c;
  c << "  static void " << method << "() {\n"
    << "    " << p << " a = new " << p << "();\n"
    << "    string w = \"" << writers_test::joined_inputs(inputs) << "\";\n"
    << "    StringBuilder text = new StringBuilder();\n"
    << "    BindingFlags hidden = BindingFlags.NonPublic | BindingFlags.Instance;\n"
    << "    FieldInfo[] registers = {";
  for (int i = 0; i < n; ++i)
    c << "typeof(" << p << ").GetField(\"" << p << "_" << a.nom_state_var(i) << "\", hidden), ";
  c << "};\n    for (int t = 0; t < " << inputs.size() << "; ++t) {\n";
  for (int i = 0; i < ni; ++i)
    c << "      a.P_" << a.nom_input(i) << " = w[t * " << ni << " + " << i << "] == '1';\n";
  c << "      a.Automaton();\n"
    << "      foreach (FieldInfo f in registers) text.Append((bool)f.GetValue(a) ? '1' : '0');\n"
    << "      text.Append(' ');\n";
  for (int o = 0; o < a.nb_outputs(); ++o)
    c << "      text.Append(a.GS_" << a.nom_output(o) << " ? '1' : '0');\n";
  c << "      text.Append('\\n');\n    }\n"
    << "    File.WriteAllText(\"" << out << "\", text.ToString());\n  }\n";
  return c.str();
}

// Compiles the classes together with one driver and runs them, each over
// random inputs against its automaton's own run.
void check_csharp_assembly(const std::vector<const csharp_class*>& classes) {
  scratch_dir dir;
  std::vector<std::string> argv = {"mcs", "-nologo", "-warn:0", "-out:" + (dir / "m.exe")};
  std::vector<std::vector<std::string>> inputs;
  std::string sources, methods, calls;
  for (const csharp_class* c : classes) {
    const std::string k = std::to_string(inputs.size());
    std::ostringstream cs;
    c->automaton->CSHARP_put(cs, 0, c->p);
    argv.push_back(dir.write("c" + k + ".cs", cs.str()));
    sources += "\n  c" + k + ".cs: " + c->label;
    inputs.push_back(writers_test::random_inputs(*c->automaton, kTicks, 13));
    methods +=
        csharp_run(*c->automaton, c->p, inputs.back(), "Run" + k, dir / ("run" + k + ".out"));
    calls += "    Run" + k + "();\n";
  }
  argv.push_back(dir.write("driver.cs",
                           "using System;\nusing System.IO;\nusing System.Reflection;\n"
                           "using System.Text;\npublic class Driver {\n" +
                               methods + "  public static void Main() {\n" + calls + "  }\n}\n"));
  if (!run(argv, dir / "mcs.log", "With the classes" + sources + "\nmcs")) return;
  EXPECT_EQ(mox_test::run_program({"mono", dir / "m.exe"}, dir / "mono.log", true), 0)
      << file_text(dir / "mono.log");
  for (size_t k = 0; k < classes.size(); ++k) {
    SCOPED_TRACE(classes[k]->label);
    EXPECT_EQ(file_text(dir / ("run" + std::to_string(k) + ".out")),
              writers_test::expected_run(*classes[k]->automaton, inputs[k]));
  }
}

// Checks each class as check_csharp_assembly does. Classes of different
// names share an assembly, mcs taking most of its time to start: a class
// goes to the first assembly without a class of its name.
void check_csharp_classes(const std::vector<csharp_class>& classes) {
  std::vector<std::vector<const csharp_class*>> assemblies;
  for (const csharp_class& c : classes) {
    const auto named = [&](const csharp_class* other) { return other->p == c.p; };
    auto free = std::find_if(assemblies.begin(), assemblies.end(), [&](const auto& members) {
      return std::none_of(members.begin(), members.end(), named);
    });
    if (free == assemblies.end()) free = assemblies.emplace(assemblies.end());
    free->push_back(&c);
  }
  for (const auto& members : assemblies)
    check_csharp_assembly(members);
}

TEST(AutomatonCompiled, CsharpClassTicksLikeTheAutomaton) {
  if (!mox_test::on_path("mcs") || !mox_test::on_path("mono"))
    GTEST_SKIP() << "mcs and mono are not installed";
  std::vector<subject> all = subjects();
  std::vector<csharp_class> classes;
  for (subject& s : all)
    classes.push_back({s.label, s.automaton.get(), "m"});
  check_csharp_classes(classes);
}

// Inputs and outputs named as C# keywords are fields written "@" + name.
TEST(AutomatonCompiled, CsharpClassWithKeywordNamesTicksLikeTheAutomaton) {
  if (!mox_test::on_path("mcs") || !mox_test::on_path("mono"))
    GTEST_SKIP() << "mcs and mono are not installed";
  const auto a = writers_test::load_text(
      ".model kw\n.inputs int value\n.outputs class bool\n.latch n string 0\n"
      ".names int string n\n10 1\n01 1\n.names n value class\n11 1\n"
      ".names class int bool\n0- 1\n-1 1\n.end\n");
  check_csharp_classes({{"keywords", a.get(), "m"}});
}

// ---------------------------------------------------------------- VHDL

// How a test bench drives an entity: the signal type, the inputs of each
// tick, set before its rising edge, and the tick before which reset is
// held through a clock period. A tick may also change its inputs while the
// clock is high: to its word in while_high, when that is not empty, at the
// instant (1 to 3 ns after the rising edge, the falling edge coming at
// 4 ns) its digit in instants gives.
struct vhdl_drive {
  std::string type;
  std::vector<std::string> inputs;
  size_t reset_tick;
  std::vector<std::string> while_high;
  std::string instants;
};

// A drive of the entity's automaton on random inputs that random words
// replace, at random instants, while the clock is high. Seeded.
vhdl_drive random_vhdl_drive(const b_automaton& a, const std::string& type, int ticks,
                             size_t reset_tick, unsigned seed) {
  std::mt19937 random(seed);
  std::string instants;
  for (int t = 0; t < ticks; ++t)
    instants += static_cast<char>('1' + random() % 3);
  return {type, writers_test::random_inputs(a, ticks, seed), reset_tick,
          writers_test::random_inputs(a, ticks, seed + 1), instants};
}

// A test bench that resets the entity, then per tick sets the inputs, gives
// a rising and a falling clock edge, changing the inputs between them as
// the drive says, and prints every output 1 ns after the falling edge.
// Before the reset tick it holds reset through a clock period and prints
// the outputs then.
std::string vhdl_bench(const b_automaton& a, const std::string& p, const vhdl_drive& drive) {
  const int ni = a.nb_inputs(), no = a.nb_outputs();
  std::ostringstream v;
  if (drive.type == "std_logic") v << "library ieee;\nuse ieee.std_logic_1164.all;\n";
  v << "use std.textio.all;\nentity bench is\nend bench;\narchitecture run of bench is\n";
  v << "  signal reset, clk : " << drive.type << " := '0';\n";
  for (int i = 0; i < ni; ++i)
    v << "  signal " << a.nom_input(i) << " : " << drive.type << " := '0';\n";
  for (int o = 0; o < no; ++o)
    v << "  signal " << a.nom_output(o) << " : " << drive.type << ";\n";
  std::string high, changes;
  for (size_t t = 0; t < drive.inputs.size(); ++t) {
    const bool changed = t < drive.while_high.size() && !drive.while_high[t].empty();
    high += changed ? drive.while_high[t] : drive.inputs[t];
    changes += changed ? drive.instants[t] : '0';
  }
  v << "  constant tb_w : string := \"" << writers_test::joined_inputs(drive.inputs) << "\";\n";
  v << "  constant tb_h : string := \"" << high << "\";\n";
  v << "  constant tb_c : string := \"" << changes << "\";\n";
  v << "begin\n  dut: entity work." << p << " port map (";
  for (int i = 0; i < ni; ++i)
    v << a.nom_input(i) << " => " << a.nom_input(i) << ", ";
  v << "reset => reset, clk => clk";
  for (int o = 0; o < no; ++o)
    v << ", " << a.nom_output(o) << " => " << a.nom_output(o);
  v << ");\n  process\n    variable tb_l : line;\n    variable tb_o : string(1 to " << no + 1
    << ");\n    variable tb_k : integer;\n  begin\n";
  std::string sample;
  for (int o = 0; o < no; ++o)
    sample += "      if " + a.nom_output(o) + " = '1' then tb_o(" + std::to_string(o + 1) +
              ") := '1'; else tb_o(" + std::to_string(o + 1) + ") := '0'; end if;\n";
  sample +=
      "      write(tb_l, tb_o(1 to " + std::to_string(no) + "));\n      writeline(output, tb_l);\n";
  const auto set_inputs = [&](const std::string& word) {
    std::string text;
    for (int i = 0; i < ni; ++i)
      text += "      if " + word + "(tb_t * " + std::to_string(ni) + " + " + std::to_string(i + 1) +
              ") = '1' then " + a.nom_input(i) + " <= '1'; else " + a.nom_input(i) +
              " <= '0'; end if;\n";
    return text;
  };
  v << "    reset <= '0';\n    wait for 1 ns;\n    reset <= '1';\n    wait for 1 ns;\n";
  v << "    for tb_t in 0 to " << static_cast<long>(drive.inputs.size()) - 1 << " loop\n";
  v << "      if tb_t = " << drive.reset_tick << " then\n"
    << "      reset <= '0';\n      wait for 1 ns;\n      clk <= '1';\n      wait for 1 ns;\n"
    << "      clk <= '0';\n      wait for 1 ns;\n"
    << sample << "      reset <= '1';\n      wait for 1 ns;\n      end if;\n";
  v << set_inputs("tb_w");
  v << "      wait for 1 ns;\n      clk <= '1';\n";
  v << "      tb_k := character'pos(tb_c(tb_t + 1)) - character'pos('0');\n";
  v << "      if tb_k > 0 then\n      wait for tb_k * 1 ns;\n"
    << set_inputs("tb_h") << "      end if;\n      wait for (4 - tb_k) * 1 ns;\n";
  v << "      clk <= '0';\n      wait for 1 ns;\n" << sample;
  v << "    end loop;\n    wait;\n  end process;\nend run;\n";
  return v.str();
}

// Analyses and elaborates the entity (and the bench when there is one);
// returns what the bench printed.
std::string run_vhdl(const std::string& entity, const std::string& bench, const scratch_dir& dir) {
  const std::string work = "--workdir=" + dir.path();
  std::vector<std::string> analyse = {"ghdl", "-a", work, dir.write("entity.vhd", entity)};
  if (!bench.empty()) analyse.push_back(dir.write("bench.vhd", bench));
  if (!run(analyse, dir / "ghdl.log", "ghdl -a") || bench.empty()) return "";
  if (!run({"ghdl", "-e", work, "bench"}, dir / "ghdl.log", "ghdl -e")) return "";
  if (!run({"ghdl", "-r", work, "bench"}, dir / "run.out", "ghdl -r")) return "";
  return file_text(dir / "run.out");
}

// A standard circuit with names VHDL accepts: every "_" becomes "_u", so no
// name ends with "_" or holds "__".
std::unique_ptr<b_automaton> vhdl_named(const char* name) {
  std::string text = file_text(blif_test::data_path(name));
  for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at + 2))
    text.insert(at + 1, "u");
  return writers_test::load_text(text);
}

// The entity of the automaton, named p, in the drive's signal type, run by
// the bench; what the bench printed.
std::string run_vhdl_entity(const b_automaton& a, const std::string& p, const vhdl_drive& drive) {
  scratch_dir dir;
  std::ostringstream entity;
  a.VHDL_put(entity, drive.type == "std_logic" ? 1 : 0, p);
  return run_vhdl(entity.str(), vhdl_bench(a, p, drive), dir);
}

// The entity of the automaton, named p, in both signal types, run by the
// bench on random inputs that random words also replace while the clock is
// high: every output, sampled at one instant after each falling edge and
// while reset holds, is the automaton's tick on the inputs of the rising
// edge (0 during reset, then the run starts again).
void check_vhdl_entity(b_automaton& a, const std::string& p) {
  constexpr int kVhdlTicks = 40;
  constexpr size_t kResetTick = 25;
  for (const char* type : {"bit", "std_logic"}) {
    SCOPED_TRACE(type);
    const vhdl_drive drive = random_vhdl_drive(a, type, kVhdlTicks, kResetTick, 17);
    const std::vector<std::string> before(drive.inputs.begin(), drive.inputs.begin() + kResetTick),
        after(drive.inputs.begin() + kResetTick, drive.inputs.end());
    EXPECT_EQ(run_vhdl_entity(a, p, drive),
              writers_test::outputs_only(writers_test::expected_run(a, before)) +
                  std::string(static_cast<size_t>(a.nb_outputs()), '0') + "\n" +
                  writers_test::outputs_only(writers_test::expected_run(a, after)));
  }
}

TEST(AutomatonCompiled, VhdlEntityTicksLikeTheAutomaton) {
  if (!mox_test::on_path("ghdl")) GTEST_SKIP() << "ghdl is not installed";
  std::vector<subject> all = subjects();
  all.erase(std::remove_if(all.begin(), all.end(),
                           [](const subject& s) { return s.label == "s27.blif"; }),
            all.end());
  for (const char* name : {"s27.blif", "s298.blif", "s1196.blif"})
    all.push_back({std::string(name) + " renamed", vhdl_named(name)});
  for (unsigned seed : {4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u})
    all.push_back({"random " + std::to_string(seed),
                   writers_test::load_text(writers_test::random_blif(6, 4, 4, 14, seed))});
  all.push_back({"toggle", toggle()});
  all.push_back({"gates", gates()});
  for (subject& s : all) {
    SCOPED_TRACE(s.label);
    check_vhdl_entity(*s.automaton, "m");
  }
}

TEST(AutomatonCompiled, VhdlReadsTheInputsOfTheRisingEdge) {
  if (!mox_test::on_path("ghdl")) GTEST_SKIP() << "ghdl is not installed";
  // y = a and b; the register s takes a, and z shows it.
  const auto a = writers_test::load_text(
      ".model sampled\n.inputs a b\n.outputs y z\n.latch n s 0\n"
      ".names a b y\n11 1\n.names a n\n1 1\n.names s z\n1 1\n.end\n");
  // a and b at each rising edge, then while the clock is high.
  const std::vector<std::string> rising = {"11", "01", "10", "00"}, high = {"01", "11", "00", ""};
  EXPECT_EQ(writers_test::outputs_only(writers_test::expected_run(*a, rising)), "10\n01\n00\n01\n");
  for (const char* type : {"bit", "std_logic"}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(run_vhdl_entity(*a, "sampled", {type, rising, rising.size(), high, "1231"}),
              "10\n01\n00\n01\n");
  }
}

TEST(AutomatonCompiled, VhdlWithoutInputsOrOutputsIsAnalysed) {
  if (!mox_test::on_path("ghdl")) GTEST_SKIP() << "ghdl is not installed";
  const auto a = writers_test::load_text(".model blink\n.latch nx x 0\n.names x nx\n0 1\n.end\n");
  scratch_dir dir;
  std::ostringstream entity;
  a->VHDL_put(entity, 0, "blink");
  EXPECT_NE(entity.str().find("  port( reset, clk: in bit\n     );\n"), std::string::npos)
      << entity.str();
  run_vhdl(entity.str(), "", dir);
}

// ---------------------------------------------------------------- SystemC

// A module of the SystemC bench: its automaton, its name and its ticks'
// input words.
struct systemc_module {
  b_automaton* automaton;
  std::string name;
  std::vector<std::string> inputs;
};

// When each tick's inputs come, the same for every module: with the
// falling edge that starts the tick ('0'), or at an instant 1 to 9 ns
// later ('1'), the inputs being their complement until then. The first
// `with_edge` ticks take theirs with the edge. Seeded.
struct input_schedule {
  std::string late;
  std::vector<int> instant;
};
input_schedule random_schedule(size_t ticks, size_t with_edge, unsigned seed) {
  std::mt19937 random(seed);
  input_schedule s;
  for (size_t t = 0; t < ticks; ++t) {
    s.late += t >= with_edge && (random() & 1u) ? '1' : '0';
    s.instant.push_back(1 + static_cast<int>(random() % 9));
  }
  return s;
}

// One sc_main that drives every module from the same clock, of period
// 20 ns: reset, then per tick a falling edge, the inputs as the schedule
// says, a rising edge; 1 ns after it, each module's registers and outputs
// are written down, and the inputs turn to their complement until the next
// falling edge. At the end the runs are written into the file, one after
// the other.
std::string systemc_driver(const std::vector<systemc_module>& modules,
                           const input_schedule& schedule, const std::string& out) {
  std::ostringstream c;
  for (const systemc_module& m : modules)
    c << "#include \"" << m.name << ".cpp\"\n";
  c << "#include <fstream>\n#include <string>\nint sc_main(int, char*[]) {\n"
    << "  sc_signal<bool> clk, reset;\n";
  for (size_t k = 0; k < modules.size(); ++k) {
    const b_automaton& a = *modules[k].automaton;
    const std::string d = "d" + std::to_string(k);
    c << "  " << modules[k].name << " " << d << "(\"" << d << "\");\n  " << d << ".clk(clk);\n  "
      << d << ".reset(reset);\n";
    for (int i = 0; i < a.nb_inputs(); ++i)
      c << "  sc_signal<bool> " << d << "x" << i << ";\n  " << d << "." << a.nom_input(i) << "("
        << d << "x" << i << ");\n";
    for (int o = 0; o < a.nb_outputs(); ++o)
      c << "  sc_signal<bool> " << d << "y" << o << ";\n  " << d << "." << a.nom_output(o) << "("
        << d << "y" << o << ");\n";
    c << "  const char* " << d << "w = \"" << writers_test::joined_inputs(modules[k].inputs)
      << "\";\n"
      << "  std::string " << d << "r;\n";
  }
  c << "  const char* late = \"" << schedule.late << "\";\n  const int instant[] = {";
  for (int at : schedule.instant)
    c << at << ", ";
  c << "};\n";
  // The inputs of tick t, complemented when flip holds.
  const auto set_inputs = [&](const std::string& flip) {
    for (size_t k = 0; k < modules.size(); ++k) {
      const std::string d = "d" + std::to_string(k);
      const int ni = modules[k].automaton->nb_inputs();
      for (int i = 0; i < ni; ++i)
        c << "    " << d << "x" << i << " = (" << d << "w[t * " << ni << " + " << i
          << "] == '1') != (" << flip << ");\n";
    }
  };
  c << "  reset = true;\n  sc_start(1, SC_NS);\n  reset = false;\n  sc_start(1, SC_NS);\n";
  c << "  for (int t = 0; t < " << schedule.late.size() << "; ++t) {\n";
  c << "    clk = false;\n";
  set_inputs("late[t] == '1'");
  c << "    if (late[t] == '1') {\n      sc_start(instant[t], SC_NS);\n";
  set_inputs("false");
  c << "      sc_start(10 - instant[t], SC_NS);\n    } else {\n      sc_start(10, SC_NS);\n    }\n";
  c << "    clk = true;\n    sc_start(1, SC_NS);\n";
  for (size_t k = 0; k < modules.size(); ++k) {
    const b_automaton& a = *modules[k].automaton;
    const std::string d = "d" + std::to_string(k);
    for (int i = 0; i < a.nb_state_vars(); ++i)
      c << "    " << d << "r += " << d << "." << a.nom_state_var(i) << ".read() ? '1' : '0';\n";
    c << "    " << d << "r += ' ';\n";
    for (int o = 0; o < a.nb_outputs(); ++o)
      c << "    " << d << "r += " << d << "y" << o << ".read() ? '1' : '0';\n";
    c << "    " << d << "r += '\\n';\n";
  }
  set_inputs("true");
  c << "    sc_start(9, SC_NS);\n  }\n";
  c << "  std::ofstream out(\"" << out << "\");\n";
  for (size_t k = 0; k < modules.size(); ++k)
    c << "  out << \"module " << k << "\\n\" << d" << k << "r;\n";
  c << "  return 0;\n}\n";
  return c.str();
}

// Writes the modules, compiles them together with their bench and runs it;
// expects each module's registers and outputs after every rising edge to
// be the automaton's tick, and returns what the bench wrote.
std::string check_systemc_modules(const std::vector<systemc_module>& modules,
                                  const input_schedule& schedule) {
  scratch_dir dir;
  std::string expected;
  for (size_t k = 0; k < modules.size(); ++k) {
    const systemc_module& m = modules[k];
    std::ostringstream source, header;
    m.automaton->SYSTEMC_put(source, header, 1, m.name);
    dir.write(m.name + ".h", header.str());
    dir.write(m.name + ".cpp", source.str());
    expected +=
        "module " + std::to_string(k) + "\n" + writers_test::expected_run(*m.automaton, m.inputs);
  }
  const std::string driver =
      dir.write("main.cpp", systemc_driver(modules, schedule, dir / "run.out"));
  const std::string exe = dir / "modules";
  if (!run({"g++", "-O0", "-Wall", "-Werror", "-Wno-parentheses", "-Wno-deprecated-declarations",
            "-Wno-unused-but-set-variable", "-I", dir.path(), driver, "-lsystemc", "-o", exe},
           dir / "g++.log", "g++ with SystemC") ||
      !run({exe}, dir / "run.log", "the SystemC modules"))
    return "";
  const std::string text = file_text(dir / "run.out");
  EXPECT_EQ(text, expected);
  return text;
}

bool systemc_installed() {
  return mox_test::on_path("g++") && std::filesystem::exists("/usr/include/systemc.h");
}

// The modules of a one-latch automaton, one without registers, the door, a
// random automaton whose outputs feed gates and latches, s27, s298 and
// s1196, and a latch that starts at 1 and takes its input without itself,
// compiled together once and run clock by clock, the inputs changing with
// the falling edges and between the edges.
TEST(AutomatonCompiled, SystemcModuleTicksLikeTheAutomaton) {
  if (!systemc_installed()) GTEST_SKIP() << "g++ or libsystemc-dev is not installed";
  std::vector<std::unique_ptr<b_automaton>> owned;
  owned.push_back(toggle());
  owned.push_back(gates());
  owned.push_back(writers_test::door());
  owned.push_back(writers_test::load_text(writers_test::random_blif(6, 4, 4, 14, 1)));
  for (const char* name : {"s27.blif", "s298.blif", "s1196.blif"})
    owned.push_back(writers_test::load_file(blif_test::data_path(name)));
  owned.push_back(
      writers_test::load_text(".model flip\n.inputs a\n.outputs y\n.latch n s 1\n"
                              ".names a s n\n10 1\n.names s y\n1 1\n.end\n"));
  std::vector<systemc_module> modules;
  for (size_t k = 0; k < owned.size(); ++k) {
    ASSERT_TRUE(owned[k]);
    modules.push_back(
        {owned[k].get(), "m" + std::to_string(k),
         writers_test::random_inputs(*owned[k], kTicks, 19 + static_cast<unsigned>(k))});
  }
  // The last one's first ten ticks take 1011001110, with the falling edges.
  std::vector<std::string>& flip = modules.back().inputs;
  for (size_t t = 0; t < 10; ++t)
    flip[t] = std::string(1, "1011001110"[t]);
  const std::string run = check_systemc_modules(modules, random_schedule(kTicks, 10, 23));
  // Its output after each of these rising edges.
  std::string outputs;
  std::istringstream lines(run.substr(run.find("module " + std::to_string(owned.size() - 1))));
  std::string line;
  std::getline(lines, line);
  for (int t = 0; t < 10 && std::getline(lines, line); ++t)
    outputs += line.substr(line.find(' ') + 1);
  EXPECT_EQ(outputs, "1001000101");
}

// ---------------------------------------------------------------- Names

// Names of the headers, the module's macros or the languages' keywords,
// through each writer: a refused one leaves both streams empty and is
// named in one line; an accepted text is compiled and ticks like the
// automaton.
TEST(AutomatonCompiled, NamesAreRefusedOrCompiled) {
  using writers_test::named_blif;
  struct named {
    std::string label;
    std::string text;
    std::string p;
    // C, Arduino, C#, VHDL, SystemC: the refusal, or empty when written.
    std::array<std::string, 5> refusal;
  };
  std::vector<named> cases = {
      {"include guard",
       named_blif("m_H", "y", "l", "s"),
       "m",
       {"", "", "", "",
        "SYSTEMC_put: signal \"m_H\" meets the generated name \"m_H\" as \"m_H\" in SystemC\n"}},
      {"await", named_blif("await", "y", "l", "s"), "m", {}},
      {"var", named_blif("x", "var", "l", "s"), "v", {}},
      {"class P", named_blif("x", "y", "l", "s"), "P", {}},
      {"class GS", named_blif("x", "y", "l", "s"), "GS", {}},
  };
  // Registers named as macros of systemc.h or members its module macros use.
  for (const std::string name : {"EOF", "NULL", "errno", "SC_CURRENT_USER_MODULE", "sensitive_pos"})
    cases.push_back(
        {name,
         named_blif("x", "y", "l", name),
         "m",
         {"", "", "",
          name == "NULL" ? "VHDL_put: signal \"NULL\" cannot be spelled \"NULL\" in VHDL\n" : "",
          "SYSTEMC_put: signal \"" + name + "\" cannot be spelled \"" + name + "\" in SystemC\n"}});
  // Inputs and outputs (a pulse in the sketch) named as g++'s own words and
  // macros, or beside them; each its own module.
  const auto alone = [](const std::string& writer, const std::string& name) {
    return writer + ": signal \"" + name + "\" cannot be spelled \"" + name + "\" in " +
           (writer == "INO_put_grafcet" ? "Arduino"
            : writer == "VHDL_put"      ? "VHDL"
                                        : "SystemC") +
           "\n";
  };
  cases.push_back({"input linux",
                   named_blif("linux", "y", "l", "s"),
                   "n1",
                   {"", alone("INO_put_grafcet", "linux"), "", "", alone("SYSTEMC_put", "linux")}});
  cases.push_back({"output unix",
                   named_blif("x", "unix", "l", "s"),
                   "n2",
                   {"", alone("INO_put_grafcet", "unix"), "", "", alone("SYSTEMC_put", "unix")}});
  cases.push_back({"input __LINE__",
                   named_blif("__LINE__", "y", "l", "s"),
                   "n3",
                   {"", alone("INO_put_grafcet", "__LINE__"), "", alone("VHDL_put", "__LINE__"),
                    alone("SYSTEMC_put", "__LINE__")}});
  cases.push_back({"output __cplusplus",
                   named_blif("x", "__cplusplus", "l", "s"),
                   "n4",
                   {"", alone("INO_put_grafcet", "__cplusplus"), "",
                    alone("VHDL_put", "__cplusplus"), alone("SYSTEMC_put", "__cplusplus")}});
  cases.push_back({"input Linux", named_blif("Linux", "y", "l", "s"), "n5", {}});
  cases.push_back({"output linux_",
                   named_blif("x", "linux_", "l", "s"),
                   "n6",
                   {"", "", "", alone("VHDL_put", "linux_"), ""}});
  cases.push_back({"input _x",
                   named_blif("_x", "y", "l", "s"),
                   "n7",
                   {"", "", "", alone("VHDL_put", "_x"), ""}});
  // An input and an output named as keywords of C# compilers beyond the
  // language's list, fields written "@" + keyword; the input is refused
  // first where the names are refused.
  for (const auto& [x, y] : {std::pair<std::string, std::string>{"__arglist", "__makeref"},
                             std::pair<std::string, std::string>{"__reftype", "__refvalue"}})
    cases.push_back(
        {"input " + x + ", output " + y,
         named_blif(x, y, "l", "s"),
         "k" + std::to_string(cases.size()),
         {"", alone("INO_put_grafcet", x), "", alone("VHDL_put", x), alone("SYSTEMC_put", x)}});
  // avr-g++'s own macro: refused by the sketch only, where it stands alone.
  cases.push_back({"input AVR",
                   named_blif("AVR", "y", "l", "s"),
                   "a1",
                   {"", alone("INO_put_grafcet", "AVR"), "", "", ""}});
  cases.push_back({"output AVR",
                   named_blif("x", "AVR", "l", "s"),
                   "a2",
                   {"", alone("INO_put_grafcet", "AVR"), "", "", ""}});
  // A class named System would hide the namespace its text imports.
  cases.push_back(
      {"class System",
       named_blif("x", "y", "l", "s"),
       "System",
       {"", "", "CSHARP_put: the generated name \"System\" cannot be spelled \"System\" in C#\n",
        "", ""}});
  // The longest names C# compilers take, 512 characters: "P_" + input and
  // the class's local "b_" + input, "GS_" + output.
  cases.push_back(
      {"long names", named_blif(std::string(510, 'i'), std::string(509, 'o'), "l", "s"), "b", {}});
  std::vector<std::unique_ptr<b_automaton>> owned;
  std::vector<systemc_module> modules;
  std::vector<csharp_class> classes;
  for (const named& c : cases) {
    SCOPED_TRACE(c.label);
    owned.push_back(writers_test::load_text(c.text));
    ASSERT_TRUE(owned.back());
    b_automaton& a = *owned.back();
    const auto inputs = writers_test::random_inputs(a, 40, 29);
    const std::string expected = writers_test::expected_run(a, inputs);
    const char* const kWriterNames[5] = {"C", "Arduino", "C#", "VHDL", "SystemC"};
    const std::function<void(std::ostream&, std::ostream&)> writers[5] = {
        [&](std::ostream& src, std::ostream& hdr) { a.C_put(src, hdr, 0, c.p); },
        [&](std::ostream& os, std::ostream&) { a.INO_put_grafcet(os, 0, c.p, sketch_pulses(a)); },
        [&](std::ostream& os, std::ostream&) { a.CSHARP_put(os, 0, c.p); },
        [&](std::ostream& os, std::ostream&) { a.VHDL_put(os, 0, c.p); },
        [&](std::ostream& src, std::ostream& hdr) { a.SYSTEMC_put(src, hdr, 1, c.p); }};
    for (int w = 0; w < 5; ++w) {
      SCOPED_TRACE(kWriterNames[w]);
      std::ostringstream first, second;
      mox_test::stream_capture err;
      writers[w](first, second);
      if (!c.refusal[w].empty()) {
        EXPECT_EQ(err.text(), c.refusal[w]);
        EXPECT_EQ(first.str(), "");
        EXPECT_EQ(second.str(), "");
        continue;
      }
      EXPECT_EQ(err.text(), "");
      EXPECT_NE(first.str(), "");
      scratch_dir dir;
      if (w == 0 && mox_test::on_path("gcc")) {
        EXPECT_EQ(run_c_module(a, c.p, inputs, dir, "-O0"), expected);
      }
      if (w == 1 && mox_test::on_path("g++")) {
        EXPECT_EQ(run_sketch(a, c.p, inputs, dir), expected);
      }
      if (w == 2) classes.push_back({c.label, &a, c.p});
      if (w == 3 && mox_test::on_path("ghdl")) check_vhdl_entity(a, c.p);
      if (w == 4) modules.push_back({&a, c.p, inputs});
    }
  }
  if (mox_test::on_path("mcs") && mox_test::on_path("mono")) check_csharp_classes(classes);
  if (systemc_installed()) check_systemc_modules(modules, random_schedule(40, 0, 31));
}

// ---------------------------------------------------------------- LaTeX

TEST(AutomatonCompiled, LatexDocumentIsTypesetAndPictured) {
  if (!mox_test::on_path("pdflatex") || !mox_test::on_path("pdftoppm"))
    GTEST_SKIP() << "pdflatex or pdftoppm is not installed";
  // The door, and an automaton without registers or equations whose names
  // need the filter.
  std::vector<subject> documents;
  documents.push_back({"door", writers_test::door()});
  documents.push_back(
      {"bare", writers_test::load_text(".model bare\n.inputs in_a\n.outputs out_b\n.end\n")});
  // And the door under a name holding every character LaTeX treats
  // specially.
  documents.push_back({"specials", writers_test::door()});
  for (subject& s : documents) {
    SCOPED_TRACE(s.label);
    scratch_dir dir;
    std::ostringstream tex;
    s.automaton->LATEX_put(tex, 1,
                           s.label == "specials" ? "a_b%c#d&e$f{g}h~i^j\\k" : "module_" + s.label);
    const std::string path = dir.write(s.label + ".tex", tex.str());
    if (!run({"pdflatex", "-interaction=nonstopmode", "-halt-on-error", "-output-directory",
              dir.path(), path},
             dir / "pdflatex.log", "pdflatex"))
      continue;
    std::filesystem::create_directories("screenshots");
    const std::string picture = "screenshots/automaton_latex_" + s.label;
    EXPECT_TRUE(
        run({"pdftoppm", "-png", "-r", "60", "-singlefile", dir / (s.label + ".pdf"), picture},
            dir / "pdftoppm.log", "pdftoppm"));
    EXPECT_TRUE(mox_test::file_exists(picture + ".png"));
  }
}

}  // namespace
