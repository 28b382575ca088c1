// The code the forest writers generate, compiled by the real compilers and
// run on every input combination against the forest's own evaluation; the
// BLIF text read back by the automaton's reader.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/blif_load.h"
#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/support/programs.h"
#include "tests/support/stream_capture.h"
#include "tests/support/test_files.h"

namespace {

using mox_test::file_text;
using mox_test::scratch_dir;

constexpr int kInputs = 5;
constexpr int kEquations = 14;

// A dated forest of random equations over inputs i0 to i4, each reading
// inputs and earlier equations, with fixed seeds.
class GeneratedCode : public ::testing::Test {
 protected:
  // The initializer list runs in member declaration order, and wood is declared before m, so m is
  // read from a forest that already exists.
  GeneratedCode() : wood(std::make_unique<Bddexpressionwood>()), m(wood->my_bdd_manager()) {
    // A fixed seed gives the same forest, and the same outputs list, on every run.
    std::mt19937 random(20261214);
    std::vector<bdd> readable;
    for (int i = 0; i < kInputs; ++i) {
      inputs.push_back("i" + std::to_string(i));
      // readable holds every variable an equation may read, with the inputs first; expected_values
      // relies on the inputs taking indexes 0 to kInputs-1.
      readable.push_back(wood->New_var_last(inputs.back()));
    }
    for (int e = 0; e < kEquations; ++e) {
      const std::string name = "e" + std::to_string(e);
      // The equation's own variable joins readable only after its right member is built, so an
      // equation reads inputs and earlier equations only, never itself or a later one, and no
      // cycle can form.
      const bdd v = wood->New_var_last(name);
      bdd f = readable[random() % readable.size()];
      for (int step = 0; step < 3; ++step) {
        const bdd g = readable[random() % readable.size()];
        // Four combining steps, chosen at random: and-not, or, xor and nand, each applied to the
        // running f and a random readable variable.
        switch (random() % 4) {
          case 0:
            f = m->Bdd_and(f, m->Bdd_not(g));
            break;
          case 1:
            f = m->Bdd_or(f, g);
            break;
          case 2:
            f = m->Bdd_xor(f, g);
            break;
          default:
            f = m->Bdd_not(m->Bdd_and(f, g));
            break;
        }
      }
      // The random draws above still happen for equations 3 to 6, so overriding them leaves the
      // generator's sequence, and every later equation, unchanged.
      if (e == 3) f = readable[1];              // a plain copy
      if (e == 4) f = m->Bdd_not(readable[0]);  // a negated variable
      if (e == 5) f = m->Bdd_one();
      if (e == 6) f = m->Bdd_zero();
      // The pointer is not kept; later code reaches the equation through the forest by name or by
      // index.
      new Bddexpression(name, wood.get(), v, f, 0, 0);
      equations.push_back(name);
      readable.push_back(v);
    }
    // Dates are computed once every equation exists; earliest_sort and the writers used by the
    // tests run after this.
    wood->compute_dates();
    // The equations nobody reads: the outputs, written through pointers in
    // C and assigned in the clocked process in VHDL.
    for (const std::string& name : equations) {
      // An equation is an output when no equation's var_dependances holds its index; e13, the last
      // one, can be read by nobody, so outputs is never empty and outputs.front() is safe to use.
      const long i = m->Index_var_by_name(name);
      bool read = false;
      for (const std::string& other : equations)
        read = read || wood->exp_by_bddname(other)->var_dependances.count(i) != 0;
      if (!read) outputs.push_back(name);
    }
  }

  // One line per input combination k (input j = bit j of k): the equations'
  // values in declaration order, as the forest evaluates them.
  std::string expected_values() const {
    std::string lines;
    for (int k = 0; k < (1 << kInputs); ++k) {
      // Every slot starts at 2, neither 0 nor 1, until an input or an equation sets it.
      std::vector<int> values(static_cast<size_t>(wood->Nb_bdd_vars()), 2);
      for (int j = 0; j < kInputs; ++j)
        values[static_cast<size_t>(j)] = (k >> j) & 1;
      // Evaluating in earliest_sort order means each right member finds the equations it reads
      // already set.
      for (const long i : wood->earliest_sort())
        values[static_cast<size_t>(i)] =
            m->Bdd_eval_for_literal(wood->exp_by_index(i)->right_member, values.data());
      for (const std::string& name : equations)
        lines += std::to_string(values[static_cast<size_t>(m->Index_var_by_name(name))]);
      lines += "\n";
    }
    return lines;
  }

  bool is_output(const std::string& name) const {
    for (const std::string& o : outputs)
      if (o == name) return true;
    return false;
  }

  // Compiles source (named file) with the command, runs the program and
  // returns what it printed; a failure is reported with the compiler's text.
  std::string compile_and_run(const std::string& file, const std::string& source,
                              std::vector<std::string> compile, std::vector<std::string> exec) {
    const std::string path = dir.write(file, source);
    const std::string log = dir / "compile.log";
    // The source path is appended after the caller's options, so the caller only supplies the
    // command and its flags.
    compile.push_back(path);
    if (mox_test::run_program(compile, log, true) != 0) {
      ADD_FAILURE() << "does not compile:\n" << file_text(log) << "\n" << source;
      // After a compile failure the program is not run, and the empty result makes the caller's
      // comparison fail as well.
      return "";
    }
    const std::string out = dir / "run.out";
    // The exit status is checked, but the output is returned either way, so a crash still shows
    // what was printed.
    EXPECT_EQ(mox_test::run_program(exec, out, true), 0) << source;
    return file_text(out);
  }

  std::unique_ptr<Bddexpressionwood> wood;
  bddpp_manager* m;
  std::vector<std::string> inputs, equations;
  std::list<std::string> outputs;
  // Every test gets its own scratch directory, so the files of one test never meet those of
  // another.
  scratch_dir dir;
};

// A C program that runs body for every input combination and prints the
// equations' values; read(name) is how the program reads one.
template <class Read>
std::string c_program(const std::vector<std::string>& inputs,
                      const std::vector<std::string>& equations, const std::string& declarations,
                      const std::string& body, Read read) {
  std::ostringstream c;
  c << "#include <stdio.h>\n" << declarations << "int main(void) {\n";
  c << "  for (int k = 0; k < " << (1 << kInputs) << "; ++k) {\n";
  for (size_t j = 0; j < inputs.size(); ++j)
    c << "    " << read(inputs[j]) << " = (k >> " << j << ") & 1;\n";
  c << body;
  for (const std::string& name : equations)
    c << "    printf(\"%d\", " << read(name) << " ? 1 : 0);\n";
  c << "    printf(\"\\n\");\n  }\n  return 0;\n}\n";
  return c.str();
}

// With -Werror every warning fails the build, except the three waived; the sketch test defines
// _true, _false and plain functions for each output and calls only some of them, hence the waiver
// for unused functions. exe is the -o target, and compile_and_run appends the source path.
std::vector<std::string> gcc(const std::string& exe) {
  return {"gcc",
          "-std=c99",
          "-Wall",
          "-Werror",
          "-Wno-parentheses",
          "-Wno-unused-variable",
          "-Wno-unused-function",
          "-o",
          exe};
}

}  // namespace

TEST_F(GeneratedCode, CFromPutCComputesTheForest) {
  for (const bool renamed : {false, true}) {
    SCOPED_TRACE(renamed ? "with prefix and suffix" : "plain");
    // The prefix and suffix wrap every name, in the declarations and in every read, so e0 becomes
    // v_e0_s in the second pass.
    const std::string prefix = renamed ? "v_" : "", suffix = renamed ? "_s" : "";
    std::ostringstream body;
    if (renamed)
      wood->Put_c(body, "T", outputs, prefix, suffix);
    else
      wood->Put_c(body, "T", outputs);
    // T is sized by the manager's total node count and gives the generated code its intermediate
    // storage.
    std::string declarations = "static int T[" + std::to_string(m->Bdd_total_size()) + "];\n";
    for (const auto* names : {&inputs, &equations}) {
      for (const std::string& name : *names) {
        const std::string v = prefix + name + suffix;
        // Outputs are written through pointers in C, so each one is a pointer to a static store,
        // and the test reads it back with a dereference.
        declarations += is_output(name)
                            ? "static int " + v + "_store, *" + v + " = &" + v + "_store;\n"
                            : "static int " + v + ";\n";
      }
    }
    const auto read = [&](const std::string& name) {
      return (is_output(name) ? "*" : "") + prefix + name + suffix;
    };
    const std::string exe = dir / "put_c";
    EXPECT_EQ(
        compile_and_run("put_c.c", c_program(inputs, equations, declarations, body.str(), read),
                        gcc(exe), {exe}),
        expected_values());
  }
}

TEST_F(GeneratedCode, CFromPutCatComputesTheForest) {
  std::ostringstream body;
  wood->Put_cat(body, "A", 1);
  const auto read = [&](const std::string& name) {
    // Put_cat stores every variable at its own index in A, so a value is read by looking up the
    // name's index.
    return "A[" + std::to_string(m->Index_var_by_name(name)) + "]";
  };
  const std::string exe = dir / "put_cat";
  EXPECT_EQ(
      compile_and_run("put_cat.c",
                      c_program(inputs, equations,
                                "static int A[" + std::to_string(wood->Nb_bdd_vars()) + "];\n",
                                body.str(), read),
                      gcc(exe), {exe}),
      expected_values());
}

TEST_F(GeneratedCode, ArduinoStatementsCallTheOutputFunctions) {
  // Outputs of level 1 call name_true() or name_false(), those of level 0
  // name() only when they are true.
  std::vector<int> levels(static_cast<size_t>(wood->Nb_bdd_vars()), 1);
  // The first output gets level 0, every other variable level 1, so both kinds of output call are
  // exercised.
  levels[static_cast<size_t>(m->Index_var_by_name(outputs.front()))] = 0;
  std::ostringstream body;
  wood->Put_ino_grafcet(body, "T", outputs, "", "", levels);
  std::string declarations = "static int T[" + std::to_string(m->Bdd_total_size()) + "];\n";
  // An output is no variable of the sketch: its functions set out_<name>.
  const auto read = [&](const std::string& name) { return (is_output(name) ? "out_" : "") + name; };
  for (const auto* names : {&inputs, &equations}) {
    for (const std::string& name : *names) {
      const std::string v = read(name);
      declarations += "static int " + v + ";\n";
      if (!is_output(name)) continue;
      declarations += "static void " + name + "_true(void) { " + v + " = 1; }\n" + "static void " +
                      name + "_false(void) { " + v + " = 0; }\n" + "static void " + name +
                      "(void) { " + v + " = 1; }\n";
    }
  }
  // Outputs are reset to 0 for each combination, because a level-0 output's function only ever
  // sets it to 1; without the reset a 1 would stay on into later lines.
  std::string reset;
  for (const std::string& name : outputs)
    reset += "    " + read(name) + " = 0;\n";
  const std::string exe = dir / "put_ino";
  EXPECT_EQ(compile_and_run("put_ino.c",
                            c_program(inputs, equations, declarations, reset + body.str(), read),
                            gcc(exe), {exe}),
            expected_values());
}

TEST_F(GeneratedCode, CSharpFromPutCsharpComputesTheForest) {
  std::ostringstream body;
  // Names are written with the "s." prefix, so the generated statements reach the fields of the
  // State object s.
  wood->Put_csharp(body, "T", "s.", "", 4);
  std::ostringstream cs;
  cs << "class State {\n";
  for (const auto* names : {&inputs, &equations})
    for (const std::string& name : *names)
      cs << "  public bool " << name << ";\n";
  cs << "}\nclass Program {\n  static void Main() {\n    State s = new State();\n"
     << "    bool[] T = new bool[" << m->Bdd_total_size() << "];\n"
     << "    for (int k = 0; k < " << (1 << kInputs) << "; ++k) {\n";
  for (int j = 0; j < kInputs; ++j)
    cs << "    s." << inputs[static_cast<size_t>(j)] << " = ((k >> " << j << ") & 1) == 1;\n";
  cs << body.str();
  for (const std::string& name : equations)
    cs << "    System.Console.Write(s." << name << " ? 1 : 0);\n";
  cs << "    System.Console.Write(\"\\n\");\n    }\n  }\n}\n";
  const std::string exe = dir / "put_csharp.exe";
  // mcs builds the executable, and mono runs it.
  EXPECT_EQ(compile_and_run("put_csharp.cs", cs.str(), {"mcs", "-warnaserror-", "-out:" + exe},
                            {"mono", exe}),
            expected_values());
}

TEST_F(GeneratedCode, VhdlFromPutVhdlComputesTheForest) {
  // The inputs are sampled on the rising edge, the outputs (the equations
  // nobody reads) assigned on the falling edge, the others concurrently.
  std::ostringstream process;
  wood->Put_vhdl(process, "S", {inputs.begin(), inputs.end()}, outputs, {}, {});
  std::ostringstream v;
  v << "library ieee;\nuse ieee.std_logic_1164.all;\n"
    << "entity dut is\n  port (reset, clk : in std_logic;\n";
  for (const std::string& name : inputs)
    v << "        " << name << " : in std_logic;\n";
  // The last port closes the port list with ");" and the others end with ";".
  for (size_t e = 0; e < equations.size(); ++e)
    v << "        " << equations[e] << " : out std_logic" << (e + 1 < equations.size() ? ";" : ");")
      << "\n";
  v << "end dut;\narchitecture generated of dut is\n"
    << "  type node_array is array (0 to " << m->Bdd_total_size() - 1 << ") of std_logic;\n"
    << "  signal S : node_array;\nbegin\n"
    << process.str() << "end generated;\n\n";
  // The bench: every input combination, one clock period each, then the
  // equations' values printed as a line of digits.
  v << "library ieee;\nuse ieee.std_logic_1164.all;\nuse std.textio.all;\n"
    << "entity bench is\nend bench;\narchitecture run of bench is\n"
    << "  signal reset, clk : std_logic := '0';\n"
    << "  signal inputs : std_logic_vector(0 to " << kInputs - 1 << ");\n"
    << "  signal values : std_logic_vector(0 to " << kEquations - 1 << ");\nbegin\n"
    << "  d : entity work.dut port map (reset => reset, clk => clk";
  for (int j = 0; j < kInputs; ++j)
    v << ", " << inputs[static_cast<size_t>(j)] << " => inputs(" << j << ")";
  for (int e = 0; e < kEquations; ++e)
    v << ", " << equations[static_cast<size_t>(e)] << " => values(" << e << ")";
  // Reset is raised once and held; each combination sets the inputs, then one full clock pulse
  // samples them on the rising edge and assigns the outputs on the falling edge, and the values
  // are printed after a further 1 ns.
  v << ");\n  process\n    variable l : line;\n  begin\n"
    << "    wait for 1 ns; reset <= '1'; wait for 1 ns;\n"
    << "    for k in 0 to " << (1 << kInputs) - 1 << " loop\n"
    << "      for j in 0 to " << kInputs - 1 << " loop\n"
    << "        if (k / 2**j) mod 2 = 1 then inputs(j) <= '1'; else inputs(j) <= '0'; end if;\n"
    << "      end loop;\n"
    << "      wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;\n"
    << "      for e in 0 to " << kEquations - 1 << " loop\n"
    << "        if values(e) = '1' then write(l, string'(\"1\")); "
    << "else write(l, string'(\"0\")); end if;\n"
    << "      end loop;\n      writeline(output, l);\n    end loop;\n    wait;\n"
    << "  end process;\nend run;\n";
  // The work library lives in the scratch directory, so analysis, elaboration and the run all
  // share it.
  const std::string work = "--workdir=" + dir.path();
  const std::string source = dir.write("put_vhdl.vhd", v.str());
  const std::string log = dir / "ghdl.log";
  // ASSERT stops the test here, since elaboration cannot work without an analysed source.
  ASSERT_EQ(mox_test::run_program({"ghdl", "-a", "--std=08", work, source}, log, true), 0)
      << file_text(log) << "\n"
      << v.str();
  ASSERT_EQ(mox_test::run_program({"ghdl", "-e", "--std=08", work, "-o", dir / "bench", "bench"},
                                  log, true),
            0)
      << file_text(log);
  const std::string out = dir / "bench.out";
  EXPECT_EQ(mox_test::run_program({"ghdl", "-r", "--std=08", work, "bench"}, out, true), 0)
      << file_text(out);
  EXPECT_EQ(file_text(out), expected_values());
}

TEST_F(GeneratedCode, BlifFromPutBlifReadsBackAsTheForest) {
  std::ostringstream blif;
  // The header is written by the test, and Put_blif adds only the body before ".end".
  blif << ".model written\n.inputs";
  for (const std::string& name : inputs)
    blif << " " << name;
  blif << "\n.outputs";
  for (const std::string& name : equations)
    blif << " " << name;
  blif << "\n";
  wood->Put_blif(blif, "W");
  blif << ".end\n";
  const std::string path = dir.write("written.blif", blif.str());
  std::ostringstream trace;
  std::unique_ptr<b_automaton> automaton;
  {
    // The loader's progress on stderr is captured, so it stays out of the test output.
    mox_test::stream_capture progress(std::cerr);
    ASSERT_EQ(blif_load(path, trace, automaton), 0) << blif.str();
  }
  ASSERT_NE(automaton, nullptr);
  automaton->sort();
  bddpp_manager* read = automaton->wood_associee()->my_bdd_manager();
  const auto n = static_cast<size_t>(automaton->wood_associee()->Nb_bdd_vars());
  std::string lines;
  for (int k = 0; k < (1 << kInputs); ++k) {
    // The reader's forest has its own indexes, so every variable is found by name; unset slots
    // hold 2.
    std::vector<int> current(n, 2), next(n, 2);
    for (int j = 0; j < kInputs; ++j)
      current[static_cast<size_t>(read->Index_var_by_name(inputs[static_cast<size_t>(j)]))] =
          (k >> j) & 1;
    // The equations' values are read from next, the result of one evaluation step.
    ASSERT_EQ(automaton->evaluation_etat_suivant(current.data(), 0, next.data()), 1);
    for (const std::string& name : equations)
      lines += std::to_string(next[static_cast<size_t>(read->Index_var_by_name(name))]);
    lines += "\n";
  }
  EXPECT_EQ(lines, expected_values());
}

TEST(GeneratedLatex, PutLatexIsALatexList) {
  // Underscores in the names and in the sums are escaped.
  Bddexpressionwood wood;
  bddpp_manager* m = wood.my_bdd_manager();
  // The underscores in in_a, in_b and out_x, and the constant y, exercise the escaping and the
  // zero case.
  const bdd a = wood.New_var_last("in_a"), b = wood.New_var_last("in_b");
  new Bddexpression("x", &wood, wood.New_var_last("out_x"), m->Bdd_or(a, m->Bdd_not(b)), 0, 0);
  new Bddexpression("y", &wood, wood.New_var_last("y"), m->Bdd_zero(), 0, 0);
  wood.compute_dates();
  std::ostringstream doc;
  doc << "\\documentclass{article}\n\\begin{document}\n";
  wood.Put_latex(doc, 1);
  doc << "\\end{document}\n";
  scratch_dir dir;
  const std::string source = dir.write("put_latex.tex", doc.str());
  const std::string log = dir / "pdflatex.log";
  // nonstopmode and halt-on-error make a LaTeX error end the run with a nonzero status instead of
  // waiting for input.
  EXPECT_EQ(mox_test::run_program({"pdflatex", "-interaction=nonstopmode", "-halt-on-error",
                                   "-no-shell-escape", "-output-directory=" + dir.path(), source},
                                  log, true),
            0)
      << file_text(log) << "\n"
      << doc.str();
  EXPECT_TRUE(mox_test::file_exists(dir / "put_latex.pdf"));
}
