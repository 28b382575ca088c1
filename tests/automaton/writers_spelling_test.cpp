// Names a target language cannot spell, or that would meet another name of
// the generated text: the writer writes nothing and says which signal it
// refuses, on the error stream.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "automaton/b_automaton.h"
#include "automaton/writer_spelling.h"
#include "tests/automaton/writers_test_support.h"
#include "tests/support/stream_capture.h"

namespace {

using writer = std::function<void(const b_automaton&, std::ostream&, std::ostream&)>;

// The writers share one shape: automaton, first stream, second stream. Writers that write one text
// leave the second stream untouched, so every case can check that both streams stay empty. The
// prefix "m" is what the C messages show as "m_".
const writer kC = [](const b_automaton& a, std::ostream& src, std::ostream& hdr) {
  a.C_put(src, hdr, 0, "m");
};
// Output y is listed as a pulse. A listed output is written as one bare function, as "ring" is in
// the door sketch, instead of the prefixed _true/_false pair.
const writer kArduino = [](const b_automaton& a, std::ostream& os, std::ostream&) {
  a.INO_put_grafcet(os, 0, "m", {"y"});
};
// Every output a pulse.
const writer kArduinoPulses = [](const b_automaton& a, std::ostream& os, std::ostream&) {
  // Listing every output puts the bare output name "y__1" into the sketch, so it meets the Arduino
  // rule and not the C rule for prefixed names.
  a.INO_put_grafcet(os, 0, "m", a.outputs_list());
};
const writer kCsharp = [](const b_automaton& a, std::ostream& os, std::ostream&) {
  a.CSHARP_put(os, 0, "m");
};
const writer kVhdl = [](const b_automaton& a, std::ostream& os, std::ostream&) {
  a.VHDL_put(os, 0, "m");
};
const writer kSystemc = [](const b_automaton& a, std::ostream& src, std::ostream& hdr) {
  a.SYSTEMC_put(src, hdr, 1, "m");
};

using writers_test::named_blif;

// One refused name. message is the whole error text, trailing newline included; label only names
// the case in failure traces.
struct refusal {
  const char* label;
  std::string text;
  writer write;
  const char* message;
};

// Two kinds of message appear. "cannot be spelled" means the target's own rules forbid the
// spelling. "meets" means two spellings collide: VHDL ignores case, so "Y" meets "y" and "CLK"
// meets the port "clk"; in C, "def_node" spelled "m_def_node" meets the generated node array.
TEST(AutomatonWriterSpelling, RefusedNamesAreNamed) {
  const refusal cases[] = {
      {"at sign, C", named_blif("a@b", "y", "l", "s"), kC,
       "C_put: signal \"a@b\" cannot be spelled \"m_a@b\" in C\n"},
      {"at sign, Arduino", named_blif("x", "y", "l@", "s"), kArduino,
       "INO_put_grafcet: signal \"l@\" cannot be spelled \"m_l@\" in C\n"},
      {"at sign, C#", named_blif("x", "@y", "l", "s"), kCsharp,
       "CSHARP_put: signal \"@y\" cannot be spelled \"@y\" in C#\n"},
      {"at sign, VHDL", named_blif("x", "y", "l", "s@1"), kVhdl,
       "VHDL_put: signal \"s@1\" cannot be spelled \"s@1\" in VHDL\n"},
      {"at sign, SystemC", named_blif("x@", "y", "l", "s"), kSystemc,
       "SYSTEMC_put: signal \"x@\" cannot be spelled \"x@\" in SystemC\n"},
      {"generated array, C", named_blif("x", "y", "def_node", "s"), kC,
       "C_put: the generated name \"m_def_node\" meets signal \"def_node\" as \"m_def_node\" in "
       "C\n"},
      {"generated function, C", named_blif("automaton", "y", "l", "s"), kC,
       "C_put: the generated name \"m_automaton\" meets signal \"automaton\" as \"m_automaton\" "
       "in C\n"},
      {"sketch function, Arduino", named_blif("loop", "y", "l", "s"), kArduino,
       "INO_put_grafcet: signal \"loop\" meets the generated name \"loop\" as \"loop\" in C\n"},
      {"keyword input, Arduino", named_blif("int", "y", "l", "s"), kArduino,
       "INO_put_grafcet: signal \"int\" cannot be spelled \"int\" in C\n"},
      {"method, C#", named_blif("React", "y", "l", "s"), kCsharp,
       "CSHARP_put: signal \"React\" meets the generated name \"React\" as \"React\" in C#\n"},
      {"property, C#", named_blif("x", "P_x", "l", "s"), kCsharp,
       "CSHARP_put: signal \"P_x\" meets signal \"x\" as \"P_x\" in C#\n"},
      {"class name, C#", named_blif("m", "y", "l", "s"), kCsharp,
       "CSHARP_put: signal \"m\" meets the generated name \"m\" as \"m\" in C#\n"},
      {"trailing underscore, VHDL", named_blif("x_", "y", "l", "s"), kVhdl,
       "VHDL_put: signal \"x_\" cannot be spelled \"x_\" in VHDL\n"},
      {"double underscore, VHDL", named_blif("x", "y", "l__1", "s"), kVhdl,
       "VHDL_put: signal \"l__1\" cannot be spelled \"l__1\" in VHDL\n"},
      {"reserved word, VHDL", named_blif("x", "Signal", "l", "s"), kVhdl,
       "VHDL_put: signal \"Signal\" cannot be spelled \"Signal\" in VHDL\n"},
      {"case, VHDL", named_blif("x", "y", "l", "Y"), kVhdl,
       "VHDL_put: signal \"Y\" meets signal \"y\" as \"Y\" in VHDL\n"},
      {"clock port, VHDL", named_blif("CLK", "y", "l", "s"), kVhdl,
       "VHDL_put: signal \"CLK\" meets the generated name \"clk\" as \"CLK\" in VHDL\n"},
      {"keyword, SystemC", named_blif("x", "y", "l", "double"), kSystemc,
       "SYSTEMC_put: signal \"double\" cannot be spelled \"double\" in SystemC\n"},
      {"library name, SystemC", named_blif("x", "y", "sensitive", "s"), kSystemc,
       "SYSTEMC_put: signal \"sensitive\" meets the generated name \"sensitive\" as "
       "\"sensitive\" in SystemC\n"},
      {"reserved name, SystemC", named_blif("x", "y", "_Tmp", "s"), kSystemc,
       "SYSTEMC_put: signal \"_Tmp\" cannot be spelled \"_Tmp\" in SystemC\n"},
      {"predefined macro, SystemC", named_blif("linux", "y", "l", "s"), kSystemc,
       "SYSTEMC_put: signal \"linux\" cannot be spelled \"linux\" in SystemC\n"},
      {"reserved name, Arduino", named_blif("_Tmp", "y", "l", "s"), kArduino,
       "INO_put_grafcet: signal \"_Tmp\" cannot be spelled \"_Tmp\" in Arduino\n"},
      {"double underscore, Arduino", named_blif("x", "y__1", "l", "s"), kArduinoPulses,
       "INO_put_grafcet: signal \"y__1\" cannot be spelled \"y__1\" in Arduino\n"},
      {"predefined macro, Arduino", named_blif("unix", "y", "l", "s"), kArduino,
       "INO_put_grafcet: signal \"unix\" cannot be spelled \"unix\" in Arduino\n"},
      {"reset port, SystemC", named_blif("x", "reset", "l", "s"), kSystemc,
       "SYSTEMC_put: signal \"reset\" meets the generated name \"reset\" as \"reset\" in "
       "SystemC\n"},
  };
  // SCOPED_TRACE tags each failure with its case, since one loop runs every case.
  for (const refusal& c : cases) {
    SCOPED_TRACE(c.label);
    const auto a = writers_test::load_text(c.text);
    // ASSERT_TRUE ends the whole test at the first unreadable BLIF, before the writer can
    // dereference a null automaton.
    ASSERT_TRUE(a);
    std::ostringstream first, second;
    // The capture is made before the call, so the writer's error line is collected rather than
    // printed.
    mox_test::stream_capture err;
    c.write(*a, first, second);
    EXPECT_EQ(err.text(), c.message);
    // A refused name must leave no partial text in either stream, not even a header.
    EXPECT_EQ(first.str(), "");
    EXPECT_EQ(second.str(), "");
  }
}

// The same automaton with names every target spells is written whole and
// without a word on the error stream.
TEST(AutomatonWriterSpelling, SpelledNamesAreWritten) {
  // x, y, l and s are legal and free in every target. Only the first stream is checked for text,
  // because single-stream writers leave the second empty.
  const auto a = writers_test::load_text(named_blif("x", "y", "l", "s"));
  ASSERT_TRUE(a);
  for (const writer& write : {kC, kArduino, kCsharp, kVhdl, kSystemc}) {
    std::ostringstream first, second;
    mox_test::stream_capture err;
    write(*a, first, second);
    EXPECT_EQ(err.text(), "");
    EXPECT_NE(first.str(), "");
  }
}

// The names a sketch writes under its prefix or with a suffix take the C
// rule: reserved spellings there are the sketch's own.
TEST(AutomatonWriterSpelling, SketchNamesNotAloneTakeTheCRule) {
  // Each name is only ever written with the "m_" prefix or a "_true"/"_false" suffix, so "__y" and
  // "_L" are accepted. Alone, they would be refused as in the "reserved name, Arduino" case.
  const auto a = writers_test::load_text(named_blif("x", "__y", "_L", "__s"));
  ASSERT_TRUE(a);
  std::ostringstream os;
  mox_test::stream_capture err;
  // No pulses are listed, so y becomes the pair __y_true/__y_false.
  a->INO_put_grafcet(os, 0, "m", {});
  EXPECT_EQ(err.text(), "");
  for (const char* piece : {"extern void __y_true(void);\nextern void __y_false(void);\n",
                            "int m___s;\n", "  int m__L,\n      m_x;\n"})
    EXPECT_NE(os.str().find(piece), std::string::npos) << piece << os.str();
}

// C# reads "@" + name as the name itself: the two spellings meet.
TEST(AutomatonWriterSpelling, CsharpVerbatimNameMeetsItsBareSpelling) {
  // After the verbatim spelling "@await" is added, the bare "await" already counts as taken. A
  // second add of "await" therefore collides, and accepted reports it under the label "w".
  writer_spelling::identifiers ids(writer_spelling::kCsharp);
  ids.add("@await", "await");
  EXPECT_TRUE(ids.taken("await"));
  ids.add("await");
  std::ostringstream err;
  EXPECT_FALSE(ids.accepted("w", err));
  EXPECT_EQ(err.str(),
            "w: the generated name \"await\" meets signal \"await\" as \"await\" in C#\n");
}

// An output that other equations read is a local of the C step under its
// own name; its pointer parameter takes "_out" as many times as it takes
// to meet no other name. A C# field named value is reached through this
// in its setter, and a keyword is written "@" + keyword.
TEST(AutomatonWriterSpelling, RespelledNamesMeetNoOtherName) {
  // y is read by y_out's equation, and y_out by n's, so both outputs become locals m_y and
  // m_y_out. y's pointer tries "m_y_out", meets the local m_y_out, and takes a second "_out".
  // y_out's pointer then skips "m_y_out_out", which is taken, and ends as "m_y_out_out_out".
  const auto clash = writers_test::load_text(
      ".model clash\n.inputs a b\n.outputs y y_out\n.latch n s 0\n.names a s y\n11 1\n"
      ".names y b y_out\n1- 1\n-1 1\n.names y_out s n\n00 1\n.end\n");
  std::ostringstream src, hdr;
  clash->C_put(src, hdr, 0, "m");
  EXPECT_NE(src.str().find("void m_automaton(int m_a, int m_b, int *m_y_out_out, "
                           "int *m_y_out_out_out)\n{\n  int m_y, m_y_out;\n"),
            std::string::npos)
      << src.str();
  EXPECT_NE(src.str().find("  *m_y_out_out= m_y;\n  *m_y_out_out_out= m_y_out;\n"),
            std::string::npos)
      << src.str();
  // The header has no locals to avoid, so its parameters keep the plain spellings m_y and m_y_out.
  EXPECT_NE(hdr.str().find("extern void m_automaton(int m_a, int m_b, int *m_y, int *m_y_out);"),
            std::string::npos)
      << hdr.str();

  // The input "value" meets the implicit parameter of a C# setter, so its setter reaches the field
  // through "this.". The output "int" is a keyword, so it is written "@int", while the property
  // name GS_int needs no escape.
  const auto named = writers_test::load_text(
      ".model kw\n.inputs value\n.outputs int\n.names value int\n1 1\n.end\n");
  std::ostringstream cs;
  named->CSHARP_put(cs, 0, "m");
  for (const char* piece : {"private bool value;\n", "   return value;\n",
                            "     if (value != this.value){\n        this.value = value;\n",
                            "private bool @int;\n", " public bool GS_int\n", "   return @int;\n",
                            "     if (value !=  @int){\n       @int = value;\n",
                            "  bool m_value = value;\n", "  @int = m_int;\n"})
    EXPECT_NE(cs.str().find(piece), std::string::npos) << piece << cs.str();
}

// A LaTeX text escapes every character LaTeX treats specially; a name with
// underscores only is written as before.
TEST(AutomatonWriterSpelling, LatexEscapesEverySpecialCharacter) {
  const auto a = writers_test::door();
  // Returns only the title line, from "{\huge " up to the next newline.
  const auto title = [&](const std::string& name) {
    std::ostringstream os;
    a->LATEX_put(os, 1, name);
    const std::string text = os.str();
    const size_t at = text.find("{\\huge ");
    return text.substr(at, text.find('\n', at) - at);
  };
  EXPECT_EQ(title("my_door"), "{\\huge module: my\\_door}");
  EXPECT_EQ(title("a%b#c&d$e{f}g~h^i\\j"),
            "{\\huge module: a\\%b\\#c\\&d\\$e\\{f\\}g\\mbox{\\textasciitilde}h"
            "\\mbox{\\textasciicircum}i\\mbox{\\textbackslash}j}");
}

}  // namespace
