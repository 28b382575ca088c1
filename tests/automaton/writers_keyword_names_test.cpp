// Names that are keywords for some compiler only: a writer refuses a name
// exactly where the real compiler refuses the text it would write, and
// otherwise writes the name as it stands. C# classes named as contextual
// keywords or as the compilers' own are written "@" + keyword, compiled by
// mcs and ticked by mono against the automaton, and refused when a field
// takes the same name; a class System and names longer than C# compilers
// take are refused; typeof, a keyword of g++'s and gcc's own modes, and
// g++'s own words and macros are refused where a SystemC module or an
// Arduino sketch would write them alone, and so is avr-g++'s AVR in a
// sketch.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "tests/automaton/writers_test_support.h"
#include "tests/support/programs.h"
#include "tests/support/stream_capture.h"
#include "tests/support/test_files.h"
#include "utilities/String_pieces.h"

namespace {

using mox_test::scratch_dir;
using writers_test::named_blif;

// A name no target takes for a keyword, written in place of the word tried
// to learn what the writer would write with it.
const std::string kStandIn = "zq";

// What a writer wrote on its two streams (the second empty when it writes
// one), with what it said on the error stream.
struct written {
  std::string first, second, err;
};

// Writes the automaton under the module or class name p.
using writer =
    std::function<void(const b_automaton&, std::ostream&, std::ostream&, const std::string& p)>;

written write(const writer& w, const b_automaton& a, const std::string& p) {
  std::ostringstream first, second;
  mox_test::stream_capture err;
  w(a, first, second, p);
  return {first.str(), second.str(), err.text()};
}

// The compilers as the compiled tests call them, checking syntax and
// meaning only; each answers its exit status.
int compile_c(const scratch_dir& dir, const written& text) {
  const std::string source = dir.write("m.c", text.first);
  const std::string header = dir.write("m.h", text.second);
  return mox_test::run_program(
      {"gcc", "-fsyntax-only", "-Wall", "-Werror", "-Wno-parentheses", "-Wno-unused-variable",
       "-Wno-unused-but-set-variable", "-include", header, source},
      dir / "gcc.log", true);
}
int compile_sketch(const scratch_dir& dir, const written& text) {
  const std::string sketch = dir.write("m.ino", text.first);
  return mox_test::run_program(
      {"g++", "-fsyntax-only", "-Wall", "-Werror", "-Wno-parentheses", "-Wno-unused-variable",
       "-Wno-unused-but-set-variable", "-x", "c++", sketch},
      dir / "g++.log", true);
}
// The warnings of a SystemC module's compilation.
const std::vector<std::string> kSystemcWarnings = {"-Wall", "-Werror", "-Wno-parentheses",
                                                   "-Wno-deprecated-declarations",
                                                   "-Wno-unused-but-set-variable"};
// A folder with systemc.h precompiled by g++ with the module's warnings,
// once for all the modules: g++ takes it in place of the header, which it
// would otherwise read again for every module, and answers the same. The
// header's name beside it, for the module's second inclusion, leads to the
// header itself. Empty when it could not be made: the modules then read
// the header.
std::string systemc_precompiled() {
  static const scratch_dir dir;
  static const bool made = [] {
    std::vector<std::string> argv = {"g++"};
    argv.insert(argv.end(), kSystemcWarnings.begin(), kSystemcWarnings.end());
    argv.insert(argv.end(),
                {"-x", "c++-header", "/usr/include/systemc.h", "-o", dir / "systemc.h.gch"});
    std::error_code failed;
    std::filesystem::create_symlink("/usr/include/systemc.h", dir / "systemc.h", failed);
    return !failed && mox_test::run_program(argv, dir / "g++.log", true) == 0;
  }();
  return made ? dir.path() : "";
}
int compile_systemc(const scratch_dir& dir, const written& text) {
  dir.write("m.h", text.second);
  const std::string source = dir.write("m.cpp", text.first);
  std::vector<std::string> argv = {"g++", "-fsyntax-only"};
  argv.insert(argv.end(), kSystemcWarnings.begin(), kSystemcWarnings.end());
  const std::string precompiled = systemc_precompiled();
  if (!precompiled.empty()) argv.insert(argv.end(), {"-I", precompiled});
  argv.insert(argv.end(), {"-I", dir.path(), source});
  return mox_test::run_program(argv, dir / "g++.log", true);
}
int compile_csharp(const scratch_dir& dir, const written& text) {
  const std::string source = dir.write("m.cs", text.first);
  return mox_test::run_program(
      {"mcs", "-nologo", "-warn:0", "-target:library", "-out:" + (dir / "m.dll"), source},
      dir / "mcs.log", true);
}

// What a board's core and the user give a sketch, as small as it can be:
// a body for each function the sketch declares extern, and a main that
// runs setup and loop.
std::string avr_stubs(const std::string& sketch) {
  std::string stubs;
  std::istringstream lines(sketch);
  const std::string external = "extern ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(external, 0) != 0) continue;
    const std::string declaration = line.substr(external.size());
    const bool value = declaration.rfind("int ", 0) == 0;
    stubs += substitute_string(declaration, ";", value ? " { return 0; }" : " {}") + "\n";
  }
  return stubs + "void setup(void);\nvoid loop(void);\n" +
         "int main(void) {\n  setup();\n  for (;;) loop();\n}\n";
}

// The sketch built for a classic board by avr-g++, with the stubs.
int compile_avr_sketch(const scratch_dir& dir, const written& text) {
  const std::string sketch = dir.write("m.ino", text.first);
  const std::string stubs = dir.write("stubs.cpp", avr_stubs(text.first));
  return mox_test::run_program(
      {"avr-g++", "-mmcu=atmega328p", "-std=gnu++11", "-Os", "-Wall", "-Werror", "-Wno-parentheses",
       "-Wno-unused-variable", "-Wno-unused-but-set-variable", "-x", "c++", sketch, stubs, "-o",
       dir / "m.elf"},
      dir / "avr-g++.log", true);
}

const writer kC = [](const b_automaton& a, std::ostream& src, std::ostream& hdr,
                     const std::string& p) { a.C_put(src, hdr, 0, p); };
// The sketch with every output a pulse, called alone by its name, or with
// none, every output called with "_true" or "_false".
const writer kArduino = [](const b_automaton& a, std::ostream& os, std::ostream&,
                           const std::string& p) { a.INO_put_grafcet(os, 0, p, a.outputs_list()); };
const writer kArduinoLevels = [](const b_automaton& a, std::ostream& os, std::ostream&,
                                 const std::string& p) { a.INO_put_grafcet(os, 0, p, {}); };
const writer kSystemc = [](const b_automaton& a, std::ostream& src, std::ostream& hdr,
                           const std::string& p) { a.SYSTEMC_put(src, hdr, 1, p); };
const writer kCsharp = [](const b_automaton& a, std::ostream& os, std::ostream&,
                          const std::string& p) { a.CSHARP_put(os, 0, p); };

// The text a writer writes when a name is replaced by word.
written with_word(const written& text, const std::string& word) {
  return {substitute_string(text.first, kStandIn, word),
          substitute_string(text.second, kStandIn, word), text.err};
}

// Mcs takes each of these as a class name.
const char* const kContextualKeywords[] = {
    "add",     "alias",      "and",     "args",    "ascending", "async",  "await",
    "by",      "descending", "dynamic", "equals",  "file",      "from",   "get",
    "global",  "group",      "init",    "into",    "join",      "let",    "managed",
    "nameof",  "nint",       "not",     "notnull", "nuint",     "on",     "or",
    "orderby", "partial",    "record",  "remove",  "required",  "scoped", "select",
    "set",     "unmanaged",  "var",     "when",    "where",     "with",   "yield"};

// A driver that runs every class named in words over the inputs and writes,
// per class, its name and then one line a tick: the register s, a blank,
// the output y. It reaches each class by reflection, naming it "@" + word
// (which C# reads as word wherever a keyword would be read).
std::string csharp_driver(const std::vector<std::string>& words, const std::string& inputs) {
  std::ostringstream c;
  c << "using System;\nusing System.Reflection;\nusing System.Text;\n"
    << "public class Driver {\n"
    << "  static void Run(Type type, string w, StringBuilder text) {\n"
    << "    object a = Activator.CreateInstance(type);\n"
    << "    FieldInfo s = type.GetField(type.Name + \"_s\",\n"
    << "                                BindingFlags.NonPublic | BindingFlags.Instance);\n"
    << "    PropertyInfo x = type.GetProperty(\"P_x\"), y = type.GetProperty(\"GS_y\");\n"
    << "    MethodInfo tick = type.GetMethod(\"Automaton\");\n"
    << "    text.Append(\"class \" + type.Name + \"\\n\");\n"
    << "    foreach (char bit in w) {\n"
    << "      x.SetValue(a, bit == '1', null);\n"
    << "      tick.Invoke(a, null);\n"
    << "      text.Append((bool)s.GetValue(a) ? \"1 \" : \"0 \");\n"
    << "      text.Append((bool)y.GetValue(a, null) ? \"1\\n\" : \"0\\n\");\n"
    << "    }\n  }\n"
    << "  public static void Main() {\n    StringBuilder text = new StringBuilder();\n";
  for (const std::string& word : words)
    c << "    Run(typeof(@" << word << "), \"" << inputs << "\", text);\n";
  c << "    Console.Write(text.ToString());\n  }\n}\n";
  return c.str();
}

// The stand-in's class text with its class, declared and constructed,
// named "@" + the stand-in: what a class named as a contextual keyword is
// written as once the stand-in is replaced by the keyword.
std::string verbatim_class(const std::string& text) {
  return substitute_string(
      substitute_string(text, " public class " + kStandIn, " public class @" + kStandIn),
      "public " + kStandIn + "()", "public @" + kStandIn + "()");
}

// A class name, and whether the writer spells it "@" + name where the
// class is declared and constructed.
struct class_name {
  std::string word;
  bool verbatim;
};

// Writes the class of the automaton of named_blif("x", "y", "l", "s")
// under each name: the stand-in's text with the name in its place ("@" +
// name where the class is declared and constructed, when it is spelled so);
// compiles them all with one driver and expects each to tick like the
// automaton.
void check_classes_tick(const std::vector<class_name>& names) {
  const auto a = writers_test::load_text(named_blif("x", "y", "l", "s"));
  ASSERT_TRUE(a);
  const written stand_in = write(kCsharp, *a, kStandIn);
  ASSERT_EQ(stand_in.err, "");
  const auto inputs = writers_test::random_inputs(*a, 60, 41);
  const std::string run = writers_test::expected_run(*a, inputs);
  scratch_dir dir;
  std::vector<std::string> words, argv = {"mcs", "-nologo", "-warn:0", "-out:" + (dir / "m.exe")};
  std::string expected;
  for (const class_name& name : names) {
    const std::string& word = name.word;
    SCOPED_TRACE(word);
    const written text = write(kCsharp, *a, word);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.first,
              substitute_string(name.verbatim ? verbatim_class(stand_in.first) : stand_in.first,
                                kStandIn, word));
    words.push_back(word);
    argv.push_back(dir.write("c" + std::to_string(words.size()) + ".cs", text.first));
    expected += "class " + word + "\n" + run;
  }
  if (!mox_test::on_path("mcs") || !mox_test::on_path("mono"))
    GTEST_SKIP() << "mcs and mono are not installed";
  argv.push_back(dir.write("driver.cs", csharp_driver(words, writers_test::joined_inputs(inputs))));
  if (!writers_test::run(argv, dir / "mcs.log", "mcs")) return;
  EXPECT_EQ(mox_test::run_program({"mono", dir / "m.exe"}, dir / "run.out"), 0);
  EXPECT_EQ(mox_test::file_text(dir / "run.out"), expected);
}

// A class named as a contextual keyword is written "@" + keyword where it
// is declared and constructed, its other names as the writer writes them
// for any other name, and ticks like the automaton.
TEST(AutomatonKeywordNames, CsharpClassNamedAsContextualKeywordTicksLikeTheAutomaton) {
  std::vector<class_name> names;
  for (const char* word : kContextualKeywords)
    names.push_back({word, true});
  check_classes_tick(names);
}

// Every C# compiler reads __arglist, __makeref, __reftype and __refvalue as
// keywords where a name is expected: a class so named is written "@" +
// keyword, as the contextual ones. A class of 503 characters, whose node
// array's name has 512, the most C# compilers take, is written as it
// stands. Each ticks like the automaton.
TEST(AutomatonKeywordNames, CsharpClassNamedAsCompilerKeywordOrAsLongAsAllowedTicks) {
  check_classes_tick({{"__arglist", true},
                      {"__makeref", true},
                      {"__reftype", true},
                      {"__refvalue", true},
                      {std::string(503, 'c'), false}});
}

// A class named as a contextual keyword, with an input or an output of that
// name: C# reads "@" + keyword as the keyword, so the field would be named
// as its class, which mcs refuses; the writer refuses it in one line.
TEST(AutomatonKeywordNames, CsharpClassNamedAsItsFieldIsRefused) {
  struct meeting {
    const char* label;
    std::string word;
    // The BLIF text with the stand-in as the field's signal.
    std::string text;
  };
  const meeting meetings[] = {
      {"input await", "await", named_blif(kStandIn, "y", "l", "s")},
      {"output record", "record", named_blif("x", kStandIn, "l", "s")},
      {"input file", "file", named_blif(kStandIn, "y", "l", "s")},
      {"output __refvalue", "__refvalue", named_blif("x", kStandIn, "l", "s")},
  };
  for (const meeting& m : meetings) {
    SCOPED_TRACE(m.label);
    const auto a = writers_test::load_text(m.text);
    ASSERT_TRUE(a);
    const written stand_in = write(kCsharp, *a, m.word);
    ASSERT_EQ(stand_in.err, "");
    const auto named = writers_test::load_text(substitute_string(m.text, kStandIn, m.word));
    ASSERT_TRUE(named);
    const written text = write(kCsharp, *named, m.word);
    EXPECT_EQ(text.err, "CSHARP_put: signal \"" + m.word + "\" meets the generated name \"@" +
                            m.word + "\" as \"@" + m.word + "\" in C#\n");
    EXPECT_EQ(text.first, "");
    if (!mox_test::on_path("mcs")) continue;
    // The stand-in's class compiles; with the field spelled "@" + word
    // (its property and its local keep the word bare) mcs refuses it.
    scratch_dir dir;
    EXPECT_EQ(compile_csharp(dir, stand_in), 0) << mox_test::file_text(dir / "mcs.log");
    const written meant = {
        substitute_string(substitute_string(stand_in.first, "_" + kStandIn, "_" + m.word),
                          " " + kStandIn, " @" + m.word),
        "", ""};
    EXPECT_NE(compile_csharp(dir, meant), 0);
    EXPECT_NE(mox_test::file_text(dir / "mcs.log").find("CS0542"), std::string::npos)
        << mox_test::file_text(dir / "mcs.log");
  }
}

// One name tried in one place through one writer.
struct trial {
  std::string label;
  std::string word;
  // The automaton's BLIF text with the stand-in in the place tried.
  std::string text;
  // The name of the module or class.
  std::string p;
  writer write;
  const char* compiler;
  int (*compile)(const scratch_dir&, const written&);
  // The one line of the refusal, or empty when the word is written.
  std::string refusal;
};

// The automaton's BLIF text with the stand-in as its input, its output,
// its local or its register, or in no place.
struct places {
  std::string in = named_blif(kStandIn, "y", "l", "s");
  std::string out = named_blif("x", kStandIn, "l", "s");
  std::string local = named_blif("x", "y", kStandIn, "s");
  std::string reg = named_blif("x", "y", "l", kStandIn);
  std::string plain = named_blif("x", "y", "l", "s");
};

// A trial is written once with the stand-in and once with the word: a
// written text is the stand-in's with the word in its place and the
// compiler takes it; a refused one leaves both streams empty, and the
// compiler refuses the text the writer would have written. The compiler is
// left out where it is not installed.
void check_trial(const trial& t) {
  SCOPED_TRACE(t.label);
  const auto a = writers_test::load_text(t.text);
  ASSERT_TRUE(a);
  const written stand_in = write(t.write, *a, t.p);
  ASSERT_EQ(stand_in.err, "");
  const auto named = writers_test::load_text(substitute_string(t.text, kStandIn, t.word));
  ASSERT_TRUE(named);
  const written text = write(t.write, *named, substitute_string(t.p, kStandIn, t.word));
  const written meant = with_word(stand_in, t.word);
  if (t.refusal.empty()) {
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.first, meant.first);
    EXPECT_EQ(text.second, meant.second);
  } else {
    EXPECT_EQ(text.err, t.refusal);
    EXPECT_EQ(text.first, "");
    EXPECT_EQ(text.second, "");
  }
  if (t.compile == compile_systemc && !mox_test::file_exists("/usr/include/systemc.h")) return;
  if (!mox_test::on_path(t.compiler)) return;
  // Whether the compiler takes the text, as expected.
  const auto taken = [&](const written& code, bool expected) {
    scratch_dir dir;
    EXPECT_EQ(t.compile(dir, code) == 0, expected)
        << mox_test::file_text(dir / (std::string(t.compiler) + ".log"));
  };
  // The stand-in's text compiles, so the word alone makes the refusal.
  if (!t.refusal.empty()) taken(stand_in, true);
  taken(meant, t.refusal.empty());
}

TEST(AutomatonKeywordNames, NamesAreRefusedExactlyWhereTheCompilerRefusesThem) {
  const std::string typeof_refused_systemc =
      "SYSTEMC_put: signal \"typeof\" cannot be spelled \"typeof\" in SystemC\n";
  const std::string typeof_refused_arduino =
      "INO_put_grafcet: signal \"typeof\" cannot be spelled \"typeof\" in C\n";
  const std::string zq = kStandIn;
  const auto [in, out, local, reg, plain] = places();
  const trial trials[] = {
      {"SystemC input", "typeof", in, "m", kSystemc, "g++", compile_systemc,
       typeof_refused_systemc},
      {"SystemC output", "typeof", out, "m", kSystemc, "g++", compile_systemc,
       typeof_refused_systemc},
      {"SystemC local", "typeof", local, "m", kSystemc, "g++", compile_systemc,
       typeof_refused_systemc},
      {"SystemC register", "typeof", reg, "m", kSystemc, "g++", compile_systemc,
       typeof_refused_systemc},
      {"SystemC input import", "import", in, "m", kSystemc, "g++", compile_systemc, ""},
      {"SystemC output module", "module", out, "m", kSystemc, "g++", compile_systemc, ""},
      {"SystemC local final", "final", local, "m", kSystemc, "g++", compile_systemc, ""},
      {"SystemC register override", "override", reg, "m", kSystemc, "g++", compile_systemc, ""},
      {"Arduino input", "typeof", in, "m", kArduino, "g++", compile_sketch, typeof_refused_arduino},
      {"Arduino pulse output", "typeof", out, "m", kArduino, "g++", compile_sketch,
       typeof_refused_arduino},
      {"Arduino level output", "typeof", out, "m", kArduinoLevels, "g++", compile_sketch, ""},
      {"Arduino local", "typeof", local, "m", kArduino, "g++", compile_sketch, ""},
      {"Arduino register", "typeof", reg, "m", kArduino, "g++", compile_sketch, ""},
      {"C input", "typeof", in, "m", kC, "gcc", compile_c, ""},
      {"C output", "typeof", out, "m", kC, "gcc", compile_c, ""},
      {"C local", "typeof", local, "m", kC, "gcc", compile_c, ""},
      {"C register", "typeof", reg, "m", kC, "gcc", compile_c, ""},
      {"C module", "typeof", plain, zq, kC, "gcc", compile_c, ""},
      {"C# class int", "int", plain, zq, kCsharp, "mcs", compile_csharp,
       "CSHARP_put: the generated name \"int\" cannot be spelled \"int\" in C#\n"},
      {"C# class typeof", "typeof", plain, zq, kCsharp, "mcs", compile_csharp,
       "CSHARP_put: the generated name \"typeof\" cannot be spelled \"typeof\" in C#\n"},
      {"C# class value", "value", plain, zq, kCsharp, "mcs", compile_csharp, ""},
  };
  std::vector<trial> all(std::begin(trials), std::end(trials));
  // g++'s own words and macros, written alone by the sketch for an input or
  // a pulse output: refused.
  for (const std::string word : {"__typeof__", "__asm__", "__attribute__", "__inline", "__restrict",
                                 "__extension__", "__int128", "__func__", "__LINE__", "__FILE__",
                                 "__cplusplus", "__STDC__", "_Pragma", "linux", "unix"}) {
    const std::string refused =
        "INO_put_grafcet: signal \"" + word + "\" cannot be spelled \"" + word + "\" in Arduino\n";
    all.push_back(
        {"Arduino input " + word, word, in, "m", kArduino, "g++", compile_sketch, refused});
    all.push_back(
        {"Arduino pulse output " + word, word, out, "m", kArduino, "g++", compile_sketch, refused});
  }
  // A level output's two functions add a suffix to the name, which g++ then
  // leaves to the sketch.
  for (const std::string word : {"__typeof__", "__LINE__", "_Pragma", "linux"})
    all.push_back({"Arduino level output " + word, word, out, "m", kArduinoLevels, "g++",
                   compile_sketch, ""});
  // Names beside them that g++ leaves to the sketch.
  for (const std::string word : {"Linux", "linux_", "unix2", "LINE", "_x", "_cplusplus"}) {
    all.push_back({"Arduino input " + word, word, in, "m", kArduino, "g++", compile_sketch, ""});
    all.push_back(
        {"Arduino pulse output " + word, word, out, "m", kArduino, "g++", compile_sketch, ""});
  }
  for (const trial& t : all)
    check_trial(t);
}

// A class named System would hide the namespace its text imports, "using
// System;"; C# compilers take no name of more than 512 characters, the
// names the writer makes of a signal or of the class's name included.
TEST(AutomatonKeywordNames, CsharpNamesAreRefusedExactlyWhereMcsRefusesThem) {
  const std::string zq = kStandIn;
  const auto refused = [](const std::string& described, const std::string& spelling) {
    return "CSHARP_put: " + described + " cannot be spelled \"" + spelling + "\" in C#\n";
  };
  const auto signal = [](const std::string& name) { return "signal \"" + name + "\""; };
  const auto generated = [](const std::string& name) {
    return "the generated name \"" + name + "\"";
  };
  // A name of n characters.
  const auto named = [](size_t n) { return std::string(n, 'c'); };
  const auto [in, out, local, reg, plain] = places();
  // The node arrays of classes of 509 and 504 characters.
  const std::string array_518 = named(509) + "_def_node", array_513 = named(504) + "_def_node";
  const trial trials[] = {
      {"class System", "System", plain, zq, kCsharp, "mcs", compile_csharp,
       refused(generated("System"), "System")},
      {"class system", "system", plain, zq, kCsharp, "mcs", compile_csharp, ""},
      {"class of 509 characters", named(509), plain, zq, kCsharp, "mcs", compile_csharp,
       refused(generated(array_518), array_518)},
      {"class of 504 characters", named(504), plain, zq, kCsharp, "mcs", compile_csharp,
       refused(generated(array_513), array_513)},
      {"class of 503 characters", named(503), plain, zq, kCsharp, "mcs", compile_csharp, ""},
  };
  std::vector<trial> all(std::begin(trials), std::end(trials));
  // The longest signal of each place whose names are all taken, and one
  // character more; prefix makes the longest of its names: "P_" + input,
  // "GS_" + output, "m_" + local or register.
  struct limit {
    std::string place, text, prefix;
    size_t longest;
  };
  for (const limit& l : {limit{"input", in, "P_", 510}, limit{"output", out, "GS_", 509},
                         limit{"local", local, "m_", 510}, limit{"register", reg, "m_", 510}}) {
    const std::string taken = named(l.longest), over = named(l.longest + 1);
    all.push_back({l.place + " of " + std::to_string(taken.size()) + " characters", taken, l.text,
                   "m", kCsharp, "mcs", compile_csharp, ""});
    all.push_back({l.place + " of " + std::to_string(over.size()) + " characters", over, l.text,
                   "m", kCsharp, "mcs", compile_csharp, refused(signal(over), l.prefix + over)});
  }
  for (const trial& t : all)
    check_trial(t);
}

// avr-g++, the compiler of the classic boards, predefines AVR: an input or
// a pulse output so named, which the sketch writes alone, is refused; where
// the sketch writes it with its prefix or a suffix, and names beside it,
// it compiles. Each text is built for a board with stubs for the calls it
// makes.
TEST(AutomatonKeywordNames, SketchNamesAreRefusedExactlyWhereAvrGxxRefusesThem) {
  const auto [in, out, local, reg, plain] = places();
  const std::string refused =
      "INO_put_grafcet: signal \"AVR\" cannot be spelled \"AVR\" in Arduino\n";
  std::vector<trial> all = {
      {"input AVR", "AVR", in, "m", kArduino, "avr-g++", compile_avr_sketch, refused},
      {"pulse output AVR", "AVR", out, "m", kArduino, "avr-g++", compile_avr_sketch, refused},
      {"level output AVR", "AVR", out, "m", kArduinoLevels, "avr-g++", compile_avr_sketch, ""},
      {"local AVR", "AVR", local, "m", kArduino, "avr-g++", compile_avr_sketch, ""},
      {"register AVR", "AVR", reg, "m", kArduino, "avr-g++", compile_avr_sketch, ""},
  };
  for (const std::string word : {"avr", "Avr", "AVR_", "AVR8", "xAVR"}) {
    all.push_back({"input " + word, word, in, "m", kArduino, "avr-g++", compile_avr_sketch, ""});
    all.push_back(
        {"pulse output " + word, word, out, "m", kArduino, "avr-g++", compile_avr_sketch, ""});
  }
  for (const trial& t : all)
    check_trial(t);
  if (!mox_test::on_path("avr-g++"))
    GTEST_SKIP() << "avr-g++ is not installed (packages gcc-avr and avr-libc): the sketches were "
                    "written but not built";
}

}  // namespace
