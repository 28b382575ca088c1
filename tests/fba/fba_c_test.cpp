// The C module and Arduino sketch writers: exact texts, and the C module
// compiled with gcc and run against the transitions it was built from.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/fba/fba_test_support.h"
#include "tests/support/programs.h"
#include "tests/support/test_files.h"

namespace {

// The two texts c_put writes for one automaton, the module source and its header, taken from
// separate streams.
struct c_texts {
  std::string source, header;
};

// The type defaults to 0 and goes straight to c_put; the compiled test below runs types 0 to 3.
c_texts c_text(const FBA& a, int type = 0) {
  std::ostringstream source, header;
  a.c_put(source, header, type);
  return {source.str(), header.str()};
}

// Actions named in pulses get one call when true and no else branch; every other action gets a
// _true and a _false function, as SketchText shows.
std::string ino_text(const FBA& a, const std::list<std::string>& pulses) {
  std::ostringstream os;
  a.ino_put_grafcet(os, 0, pulses);
  return os.str();
}

// Next-state values go into the *next globals before the actions are written, so lamp reads
// Xbusynext, the coming state, and only then are the registers overwritten.
TEST(FbaC, ModuleText) {
  const auto a = fba_test::door();
  const c_texts c = c_text(*a);
  EXPECT_EQ(c.source, R"(int door_Xopen,
    door_Xbusy,
    door_Xopennext,
    door_Xbusynext;

void door_reset_automaton(int door_go, int door_stop, int *door_ring, int *door_lamp)
{
  door_Xopen= !0;
  door_Xbusy= 0;
}

void door_automaton(int door_go, int door_stop, int *door_ring, int *door_lamp)
{
  door_Xopennext= door_Xbusy || ! door_Xbusy && ! door_go;
  door_Xbusynext= ! door_Xbusy && door_go;

  *door_ring= door_Xopen && ! door_Xbusy && door_go;
  *door_lamp= door_Xbusynext;

  door_Xopen= door_Xopennext;
  door_Xbusy= door_Xbusynext;
}

)");
  // The header holds only extern declarations: inputs are passed by value, actions through
  // pointers.
  EXPECT_EQ(c.header,
            "extern void door_reset_automaton(int door_go, int door_stop, int *door_ring, int "
            "*door_lamp);\n\n"
            "extern void door_automaton(int door_go, int door_stop, int *door_ring, int "
            "*door_lamp);\n");
}

// With nothing declared, both functions take no parameters and the reset body is empty.
TEST(FbaC, ModuleWithoutStatesInputsOrActions) {
  const FBA bare("bare", {}, {}, {}, {});
  const c_texts c = c_text(bare);
  EXPECT_EQ(c.source,
            "void bare_reset_automaton()\n{\n}\n\n"
            "void bare_automaton()\n{\n\n\n}\n\n");
  EXPECT_EQ(c.header, "extern void bare_reset_automaton();\n\nextern void bare_automaton();\n");

  // Only action 0 gets a Moore condition, which is constant one; off has none and is written as
  // the constant 0.
  FBA acts("acts", {}, {}, {"on", "off"}, {});
  acts.add_Moore_action(0, 0, acts.get_manager()->Bdd_one());
  const c_texts d = c_text(acts);
  // Without states the reset function stays empty, so actions are set only by acts_automaton.
  EXPECT_EQ(d.source,
            "void acts_reset_automaton(int *acts_on, int *acts_off)\n{\n}\n\n"
            "void acts_automaton(int *acts_on, int *acts_off)\n{\n\n"
            "  *acts_on= 1;\n  *acts_off= 0;\n\n}\n\n");
  EXPECT_EQ(d.header,
            "extern void acts_reset_automaton(int *acts_on, int *acts_off);\n\n"
            "extern void acts_automaton(int *acts_on, int *acts_off);\n");
}

// In a sketch, inputs and actions become globals beside the states, inputs are read by calling
// functions of the same names, and the user hooks wrap each pass of loop().
TEST(FbaC, SketchText) {
  const auto a = fba_test::door();
  const std::string expected = R"(extern void my_setup(void);
extern void my_before(void);
extern void my_after(void);
extern int go(void);
extern int stop(void);
extern void ring(void);
extern void lamp_true(void);
extern void lamp_false(void);

int door_Xopen,
    door_Xbusy,
    door_go,
    door_stop,
    door_ring,
    door_lamp,
    door_Xopennext,
    door_Xbusynext;

void setup()
{
  my_setup();
  door_Xopen= !0;
  door_Xbusy= 0;
}

void loop()
{
  /* user before() function call */
  my_before();

  /* inputs reading */
  door_go= go();
  door_stop= stop();

  door_Xopennext= door_Xbusy || ! door_Xbusy && ! door_go;
  door_Xbusynext= ! door_Xbusy && door_go;

  door_ring= door_Xopen && ! door_Xbusy && door_go;
  if(door_ring)
  {
    ring();
  }
  door_lamp= door_Xbusynext;
  if(door_lamp)
  {
    lamp_true();
  }
  else
  {
    lamp_false();
  }

  door_Xopen= door_Xopennext;
  door_Xbusy= door_Xbusynext;
  /* user after() function call */
  my_after();
}

)";
  // ring is listed as a pulse, so it is called only when true; lamp is a level and gets lamp_true
  // or lamp_false every pass.
  EXPECT_EQ(ino_text(*a, {"ring"}), expected);
  // Names listed twice or that are no action change nothing.
  EXPECT_EQ(ino_text(*a, {"ring", "bell", "ring"}), expected);
  // Case counts: "Lamp" is not lamp.
  const std::string levels = ino_text(*a, {"Lamp", "RING"});
  EXPECT_NE(levels.find("extern void ring_true(void);\nextern void ring_false(void);\n"),
            std::string::npos);
  EXPECT_NE(levels.find("    ring_true();\n  }\n  else\n  {\n    ring_false();\n  }\n"),
            std::string::npos);
}

// With no inputs, actions or states, no int globals are declared and setup() holds only the user
// hook.
TEST(FbaC, SketchWithoutStates) {
  const FBA bare("bare", {}, {}, {}, {});
  EXPECT_EQ(ino_text(bare, {}),
            "extern void my_setup(void);\nextern void my_before(void);\n"
            "extern void my_after(void);\n\n"
            "void setup()\n{\n  my_setup();\n}\n\n"
            "void loop()\n{\n  /* user before() function call */\n  my_before();\n\n"
            "  /* inputs reading */\n\n\n\n"
            "  /* user after() function call */\n  my_after();\n}\n\n");
  // An input and an action alone still give globals; with no states, setup() sets nothing after
  // my_setup().
  const FBA io("io", {}, {FSM_input(FSM_bool, "go")}, {"ring"}, {});
  const std::string text = ino_text(io, {"ring"});
  EXPECT_NE(text.find("\n\nint io_go,\n    io_ring;\n\nvoid setup()\n{\n  my_setup();\n}\n"),
            std::string::npos)
      << text;
}

// The statement that prints the line of a tick: the state globals' bits, a
// blank, the bits of the action array.
void write_tick_printf(std::ostream& c, const fba_test::random_automaton& spec,
                       const char* actions) {
  // With 3 states and 3 actions the format is "%d%d%d %d%d%d\n"; each argument is compared with 0,
  // so every value prints as 0 or 1.
  c << "    printf(\"";
  for (int i = 0; i < spec.n; ++i)
    c << "%d";
  c << " ";
  for (int k = 0; k < spec.m; ++k)
    c << "%d";
  c << "\\n\"";
  for (int i = 0; i < spec.n; ++i)
    c << ", rnd_Xs" << i << " != 0";
  for (int k = 0; k < spec.m; ++k)
    c << ", " << actions << "[" << k << "] != 0";
  c << ");\n";
}

// A driver that runs the module over the inputs and prints one line a tick:
// the state bits, a blank, the action bits.
std::string c_driver(const fba_test::random_automaton& spec, const std::vector<unsigned>& words) {
  // The words become a C array literal; the trailing comma after the last one is valid C.
  std::ostringstream c;
  c << "#include <stdio.h>\n#include \"rnd.h\"\n";
  // The module defines its state globals rnd_Xs0 and up; the driver declares them extern to print
  // them after each tick.
  for (int i = 0; i < spec.n; ++i)
    c << "extern int rnd_Xs" << i << ";\n";
  c << "static const unsigned inputs[] = {";
  for (const unsigned w : words)
    c << w << "u, ";
  c << "};\nint main(void) {\n  int act[" << spec.m << "];\n  unsigned t;\n";
  // Input j is bit j of the word: in C, >> binds tighter than &, so "w >> 2 & 1u" is bit 2. The
  // action pointers follow the inputs, matching the parameter order in ModuleText.
  const auto call = [&](const char* function, const char* word) {
    c << "  rnd_" << function << "(";
    for (int j = 0; j < spec.k; ++j)
      c << word << " >> " << j << " & 1u, ";
    for (int k = 0; k < spec.m; ++k)
      c << (k ? ", " : "") << "&act[" << k << "]";
    c << ");\n";
  };
  // Reset is called once, with every input 0, before the first tick.
  call("reset_automaton", "0u");
  c << "  for (t = 0; t < sizeof inputs / sizeof inputs[0]; ++t) {\n";
  call("automaton", "inputs[t]");
  // Each line is printed after the tick, so it shows the new state and that tick's actions.
  write_tick_printf(c, spec, "act");
  c << "  }\n  return 0;\n}\n";
  return c.str();
}

// The parameter is the writer type passed to c_put.
class CModule : public ::testing::TestWithParam<int> {};

TEST_P(CModule, CompiledRunTicksLikeTheTransitions) {
  if (!mox_test::on_path("gcc")) GTEST_SKIP() << "gcc is not installed";
  const int type = GetParam();
  // The seed is 40 plus the type, so each type builds and checks a different automaton.
  const fba_test::random_automaton spec(3, 4, 3, 40u + static_cast<unsigned>(type));
  const auto a = spec.build();
  const c_texts c = c_text(*a, type);
  const std::vector<unsigned> words = spec.random_inputs(200, 7u);
  mox_test::scratch_dir dir;
  // rnd.c includes its own header, so gcc checks the definitions against the written declarations.
  dir.write("rnd.c", "#include \"rnd.h\"\n" + c.source);
  dir.write("rnd.h", c.header);
  dir.write("main.c", c_driver(spec, words));
  // -I lets main.c find rnd.h; if the build fails, the generated source is shown.
  ASSERT_EQ(mox_test::run_program({"gcc", "-std=c99", "-o", dir / "run", dir / "rnd.c",
                                   dir / "main.c", "-I", dir.path()},
                                  dir / "gcc.txt"),
            0)
      << mox_test::file_text(dir / "rnd.c");
  ASSERT_EQ(mox_test::run_program({dir / "run"}, dir / "run.txt"), 0);
  // The program's printed lines must equal the run the spec computes for the same words.
  EXPECT_EQ(mox_test::file_text(dir / "run.txt"), spec.expected_run(words));
}

INSTANTIATE_TEST_SUITE_P(CoverTypes, CModule, ::testing::Values(0, 1, 2, 3));

// The user's side of a sketch: input functions reading the current word,
// action functions recording what they were told (act0 is a pulse action,
// the others level actions, each told exactly once a pass), and a main that
// runs setup() once and loop() once per word.
std::string sketch_driver(const fba_test::random_automaton& spec,
                          const std::vector<unsigned>& words) {
  // told holds the last value each action was given; seen counts the calls in one pass of loop().
  std::ostringstream c;
  c << "#include <stdio.h>\nstatic unsigned word;\nstatic int told[" << spec.m << "], seen["
    << spec.m << "];\n"
    << "void my_setup(void) {}\nvoid my_before(void) {}\nvoid my_after(void) {}\n";
  for (int j = 0; j < spec.k; ++j)
    c << "int i" << j << "(void) { return word >> " << j << " & 1u; }\n";
  // act0 is the pulse: it can only set told[0], so main clears told[0] before each pass.
  c << "void act0(void) { told[0] = 1; ++seen[0]; }\n";
  // Level actions 1 and up each have a _true and a _false function; either one counts one call.
  for (int k = 1; k < spec.m; ++k) {
    c << "void act" << k << "_true(void) { told[" << k << "] = 1; ++seen[" << k << "]; }\n";
    c << "void act" << k << "_false(void) { told[" << k << "] = 0; ++seen[" << k << "]; }\n";
  }
  // The sketch defines the state globals, so the driver reads them through these extern
  // declarations.
  for (int i = 0; i < spec.n; ++i)
    c << "extern int rnd_Xs" << i << ";\n";
  c << "void setup(void);\nvoid loop(void);\n"
    << "static const unsigned inputs[] = {";
  for (const unsigned w : words)
    c << w << "u, ";
  // After each pass, a level action not called exactly once exits with 2, and a pulse called twice
  // exits with 3; either nonzero exit fails the ASSERT on the run.
  c << "};\nint main(void) {\n  unsigned t;\n  int k;\n  setup();\n"
    << "  for (t = 0; t < sizeof inputs / sizeof inputs[0]; ++t) {\n"
    << "    word = inputs[t];\n    told[0] = 0;\n"
    << "    for (k = 0; k < " << spec.m << "; ++k) seen[k] = 0;\n    loop();\n"
    << "    for (k = 1; k < " << spec.m << "; ++k) if (seen[k] != 1) return 2;\n"
    << "    if (seen[0] > 1) return 3;\n";
  // told stands in for the action array, so the printed line has the same layout as the C module
  // test.
  write_tick_printf(c, spec, "told");
  c << "  }\n  return 0;\n}\n";
  return c.str();
}

// Only act0 is passed as a pulse, matching sketch_driver's functions.
TEST(FbaC, CompiledSketchTicksLikeTheTransitions) {
  if (!mox_test::on_path("gcc")) GTEST_SKIP() << "gcc is not installed";
  const fba_test::random_automaton spec(3, 4, 3, 90u);
  const auto a = spec.build();
  const std::vector<unsigned> words = spec.random_inputs(200, 11u);
  mox_test::scratch_dir dir;
  dir.write("sketch.c", ino_text(*a, {"act0"}));
  dir.write("main.c", sketch_driver(spec, words));
  // The sketch has no header, so no -I is needed; the sketch source is shown if the build fails.
  ASSERT_EQ(mox_test::run_program(
                {"gcc", "-std=c99", "-o", dir / "run", dir / "sketch.c", dir / "main.c"},
                dir / "gcc.txt"),
            0)
      << mox_test::file_text(dir / "sketch.c");
  ASSERT_EQ(mox_test::run_program({dir / "run"}, dir / "run.txt"), 0);
  EXPECT_EQ(mox_test::file_text(dir / "run.txt"), spec.expected_run(words));
}

}  // namespace
