// The C# writer: exact texts, constants assigned as C# literals, and the
// class compiled with mcs and run with mono against the transitions it was
// built from.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/fba/fba_test_support.h"
#include "tests/support/programs.h"
#include "tests/support/test_files.h"

namespace {

// The type defaults to 0 and is passed through to CSHARP_put.
std::string csharp_text(const FBA& a, int type = 0) {
  std::ostringstream os;
  a.CSHARP_put(os, type);
  return os.str();
}

// Automaton() runs React, Next and then Reset_Inputs, so inputs fall back to false after every
// step and must be set again before the next one.
TEST(FbaCsharp, ClassText) {
  const auto a = fba_test::door();
  EXPECT_EQ(
      csharp_text(*a),
      R"(//....................................................................................
// Libraries :
//....................................................................................

 using System; 
//....................................................................................
// Class :
//....................................................................................

 public class door
 {
//....................................................................................
// private attributs:
//....................................................................................

// private input variables :

private bool go;
private bool stop;



// get & set methods for inputs from the FSM inputs :

 public bool P_go
 {

   get {
   return go;

      }

   set {
     if (value != go){
        go = value;

      }
    }
  }

 public bool P_stop
 {

   get {
   return stop;

      }

   set {
     if (value != stop){
        stop = value;

      }
    }
  }



// private output variables :
private bool ring;
private bool lamp;



// private registers variables :

private bool Xopen,
   Xbusy,
   Xopennext,
   Xbusynext;



//....................................................................................
//The constructor :
//....................................................................................

public door()
{

  Reset_Automaton();

}

//....................................................................................
//The methods :
//....................................................................................

// get & set methods for outputs from the FSM inputs :

 public bool GS_ring
 {

   get {
   return ring;

      }

   set {
     if (value !=  ring){
       ring = value;

      }
    }
  }

 public bool GS_lamp
 {

   get {
   return lamp;

      }

   set {
     if (value !=  lamp){
       lamp = value;

      }
    }
  }



// Initialisation of the automaton:

 private void Reset_Automaton()
 {

  Reset_Inputs();
  Reset_Outputs();
  Reset_Registers();

 }

// Initialisation methods of the automaton boolean inputs:

 private void Reset_Inputs()
 {

   go = false;

   stop = false;

 }

// Initialisation methods of the automaton boolean outputs:

 private void Reset_Outputs()
 {

   ring = false;

   lamp = false;

 }

// Initialisation methods of the automaton boolean registers:

 private void Reset_Registers()
 {

  Xopen = !false;

  Xbusy = false;

 }

// FSM Transition methods:

public void Automaton()
 {

  React();
  Next();
  Reset_Inputs();

 }

// Next state method computing:

private void  React()
 {

  Xopennext =  Xbusy || !  Xbusy && !  go;
  Xbusynext = !  Xbusy &&  go;


   ring =  Xopen && !  Xbusy &&  go;

   lamp =  Xbusynext;

 }

// Changing method X=Xnext

private void Next()
 {

  Xopen = Xopennext;

  Xbusy = Xbusynext;

   }

}
)");
}

// Without inputs, actions or states the sections keep their titles; the
// constants of a next state or an output are C# literals.
TEST(FbaCsharp, EmptySectionsAndConstants) {
  // With nothing declared, each section keeps its title, inputs and outputs get a "No ..." line,
  // and the method bodies stay empty.
  const FBA bare("bare", {}, {}, {}, {});
  const std::string text = csharp_text(bare);
  for (const char* part :
       {"// private input variables :\n\n// No inputs ...\n\n\n"
        "// get & set methods for inputs from the FSM inputs :\n\n\n\n"
        "// private output variables :\n// No output ...\n\n\n"
        "// private registers variables :\n\n\n\n",
        " private void Reset_Inputs()\n {\n\n }\n", " private void Reset_Registers()\n {\n\n }\n",
        "private void  React()\n {\n\n\n\n }\n", "private void Next()\n {\n\n   }\n"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }

  // Two actions and two state variables; each of the four transitions added below targets code 2.
  FBA c("c", {}, {}, {"on", "off"}, {"v", "w"});
  bddpp_manager& m = *c.get_manager();
  for (const int code : {0, 1, 2, 3})
    c.add_evolution(FBA_real_transition(&c, code, 2, nullptr, m.Bdd_one()));
  c.add_Moore_action(2, 0, m.Bdd_one());
  // With type 1, the expected text assigns the next-state constants as false and true, and builds
  // on from Xvnext and Xwnext.
  const std::string constants = csharp_text(c, 1);
  EXPECT_NE(constants.find("  Xvnext = false;\n  Xwnext = true;\n\n\n"
                           "   on = !  Xvnext &&  Xwnext;\n\n   off = false;\n\n }\n"),
            std::string::npos)
      << constants;
  // The registers' reset values are written as the literal false.
  EXPECT_NE(constants.find("  Xv = false;\n\n  Xw = false;\n\n"), std::string::npos);
}

// A driver that sets the inputs through their properties, steps the class and
// prints the registers (read by reflection) and the outputs, one line a tick.
std::string csharp_driver(const fba_test::random_automaton& spec,
                          const std::vector<unsigned>& words) {
  // Registers are private fields, so the driver reads them by reflection; inputs and outputs go
  // through the public P_ and GS_ properties.
  std::ostringstream cs;
  cs << "using System;\nusing System.Reflection;\n"
     << "public static class Driver {\n"
     << "  static string B(bool b) { return b ? \"1\" : \"0\"; }\n"
     << "  public static void Main() {\n"
     << "    uint[] inputs = {";
  for (const unsigned w : words)
    cs << w << "u, ";
  cs << "};\n    var a = new rnd();\n"
     << "    BindingFlags f = BindingFlags.NonPublic | BindingFlags.Instance;\n"
     << "    foreach (uint w in inputs) {\n";
  // Input j is bit j of the word. All inputs are set on every tick, because Automaton() resets
  // them afterwards.
  for (int j = 0; j < spec.k; ++j)
    cs << "      a.P_i" << j << " = (w >> " << j << " & 1u) != 0;\n";
  cs << "      a.Automaton();\n      string line = \"\";\n";
  for (int i = 0; i < spec.n; ++i)
    cs << "      line += B((bool)typeof(rnd).GetField(\"Xs" << i << "\", f).GetValue(a));\n";
  cs << "      line += \" \";\n";
  for (int k = 0; k < spec.m; ++k)
    cs << "      line += B(a.GS_act" << k << ");\n";
  // Write with an explicit "\n" is used instead of WriteLine, which adds Environment.NewLine, so
  // lines end as expected_run's do.
  cs << "      Console.Write(line + \"\\n\");\n    }\n  }\n}\n";
  return cs.str();
}

class CsharpClass : public ::testing::TestWithParam<int> {};

// The test is skipped unless both the compiler and the runtime are on the path.
TEST_P(CsharpClass, CompiledRunTicksLikeTheTransitions) {
  if (!mox_test::on_path("mcs") || !mox_test::on_path("mono"))
    GTEST_SKIP() << "mcs or mono is not installed";
  const int type = GetParam();
  // The seed is 70 plus the type, giving a different automaton for each of the four types.
  const fba_test::random_automaton spec(3, 4, 3, 70u + static_cast<unsigned>(type));
  const auto a = spec.build();
  const std::vector<unsigned> words = spec.random_inputs(200, 9u);
  mox_test::scratch_dir dir;
  // The automaton is named rnd, so the class is rnd, which the driver instantiates.
  dir.write("rnd.cs", csharp_text(*a, type));
  dir.write("driver.cs", csharp_driver(spec, words));
  // On a failed build the compiler's messages are shown, not the generated class.
  ASSERT_EQ(mox_test::run_program(
                {"mcs", "-nologo", "-out:" + (dir / "run.exe"), dir / "rnd.cs", dir / "driver.cs"},
                dir / "mcs.txt"),
            0)
      << mox_test::file_text(dir / "mcs.txt");
  ASSERT_EQ(mox_test::run_program({"mono", dir / "run.exe"}, dir / "run.txt"), 0);
  EXPECT_EQ(mox_test::file_text(dir / "run.txt"), spec.expected_run(words));
}

INSTANTIATE_TEST_SUITE_P(CoverTypes, CsharpClass, ::testing::Values(0, 1, 2, 3));

}  // namespace
