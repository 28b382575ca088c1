// The second pass of the BLIF reader: its trace, its syntax-error messages,
// how covers become functions, and the numbering of what it declares.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "automaton/b_autom_dec.h"
#include "automaton/b_automaton.h"
#include "automaton/blif_lexer.h"
#include "automaton/blif_load.h"
#include "automaton/class_blif_parser.h"
#include "bdd/bddpp.h"
#include "tests/automaton/blif_test_support.h"
#include "tests/support/stream_capture.h"
#include "tests/support/test_files.h"

namespace {

using blif_test::read_blif_path;
using blif_test::read_blif_text;
using blif_test::read_outcome;

// Every reduction of the worked example, in the order the parser makes them.
const char* const kCounterTrace = R"(6 --> counter
19 --> nom circuit
2 --> definition nom declaration
6 --> en
5 --> creation liste ident
3,2 --> definition liste inputs
6 --> q
5 --> creation liste ident
4,2 --> definition liste output
7 --> equation booleenne gen seule
6 --> en
5 --> creation liste ident
6 --> st
5,2 --> ajout ident liste
6 --> ns
5,2 --> ajout ident liste
11 --> def declaration bool
18,2 --> operateur ``1 logique''
17 -->  liste de var a 1 element
18 --> operateur ``0 logique''
17,2 -->  add var liste
18,2 --> operateur ``1 logique''
17,2 -->  add var liste
16 --> produit
15 --> premier produit
18 --> operateur ``0 logique''
17 -->  liste de var a 1 element
18,2 --> operateur ``1 logique''
17,2 -->  add var liste
18,2 --> operateur ``1 logique''
17,2 -->  add var liste
16 --> produit
15,2 --> OR produit
10 --> def equation bool
8 --> equation boolenne
7,2 --> ajout equation gen liste
6 --> st
5 --> creation liste ident
6 --> q
5,2 --> ajout ident liste
11 --> def declaration bool
18,2 --> operateur ``1 logique''
17 -->  liste de var a 1 element
18,2 --> operateur ``1 logique''
17,2 -->  add var liste
16 --> produit
15 --> premier produit
10 --> def equation bool
8 --> equation boolenne
7,2 --> ajout equation gen liste
6 --> ns
12 --> def var suivante
6 --> st
13 --> def var actuelle
14 --> valeur initiale 0
9 --> def equation latch
8 --> equation de latch
7,2 --> ajout equation gen liste
1 --> definition finale
)";

// f and g are the same function.
::testing::AssertionResult same_function(bddpp_manager* m, const bdd& f, const bdd& g) {
  // Two functions count as the same only when Bdd_equiv answers 1, so the check compares logic,
  // not bdd handles.
  if (m->Bdd_equiv(f, g) == 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the functions differ";
}

// The trace must match the reductions byte for byte, 59 lines. Identifiers are numbered state,
// next state, input, then output. The rows of the ns cover give en.not st + not en.st, which is en
// xor st, and q = st.
TEST(BlifReader, WorkedExampleGivesTheGoldenTraceAndTheCounter) {
  const read_outcome r = read_blif_path(blif_test::data_path("counter.blif"));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.trace, kCounterTrace);
  EXPECT_EQ(blif_test::lines_of(r.trace).size(), 59u);
  EXPECT_EQ(r.errors, "preparsing file ...\nparsing terminated ...\n");
  ASSERT_NE(r.automaton, nullptr);
  b_automaton& a = *r.automaton;
  EXPECT_EQ(a.ident_associe("st"), 0);
  EXPECT_EQ(a.ident_associe("ns"), 1);
  EXPECT_EQ(a.ident_associe("en"), 2);
  EXPECT_EQ(a.ident_associe("q"), 3);
  bddpp_manager* m = a.manager_associe();
  const bdd en = m->Bdd_var_by_name("en");
  const bdd st = m->Bdd_var_by_name("st");
  EXPECT_TRUE(
      same_function(m, a.bdd_exp_ident_associe("ns"),
                    m->Bdd_or(m->Bdd_and(en, m->Bdd_not(st)), m->Bdd_and(m->Bdd_not(en), st))));
  EXPECT_TRUE(same_function(m, a.bdd_exp_ident_associe("q"), st));
  EXPECT_EQ(a.nb_equ_def(), 2);
  EXPECT_EQ(a.valeur_initiale_state_var(0), 0);
}

// A CRLF copy of the counter file is built by putting '\r' before every '\n'. The test expects 10
// carriage returns to be copied into the trace. Once they are removed, the trace must equal the
// plain one.
TEST(BlifReader, CarriageReturnsReadLikePlainLineEndsAndReachTheTrace) {
  const read_outcome plain = read_blif_path(blif_test::data_path("counter.blif"));
  std::string crlf_text;
  for (const char c : mox_test::file_text(blif_test::data_path("counter.blif"))) {
    if (c == '\n') crlf_text += '\r';
    crlf_text += c;
  }
  const read_outcome crlf = read_blif_text(crlf_text);
  ASSERT_EQ(crlf.status, 0);
  std::string without_returns;
  int returns = 0;
  for (const char c : crlf.trace) {
    if (c == '\r')
      ++returns;
    else
      without_returns += c;
  }
  EXPECT_EQ(returns, 10);
  EXPECT_EQ(without_returns, plain.trace);
  EXPECT_EQ(crlf.automaton->nb_equ_def(), 2);
}

// The second pass's scanner copies characters it does not recognise straight into the trace: "%.%"
// appears just before "6 --> a". With no .outputs line, the trace shows the empty output list
// reduction.
TEST(BlifReader, UnrecognisedCharactersAreCopiedToTheTrace) {
  // The first pass drops the words of the model line.
  const read_outcome r = read_blif_text(".model m%.%\n.inputs a b\n.end\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.trace,
            "6 --> m\n19 --> nom circuit\n2 --> definition nom declaration\n%.%6 --> a\n"
            "5 --> creation liste ident\n6 --> b\n5,2 --> ajout ident liste\n"
            "3,2 --> definition liste inputs\n4 --> definition liste output vide\n"
            "7 --> equation booleenne gen seule\n1 --> definition finale\n");
}

// The reader is wired by hand. preparse reads the file, then yyrestart points the scanner at the
// stream again for the second pass. With flag 2 the parse still succeeds but writes nothing to the
// trace.
TEST(BlifReader, TraceFlagOtherThanOneWritesNoLine) {
  const blif_test::temp_file file("m.blif", ".model m\n.names x\n1\n.end\n");
  std::ifstream blif(file.path());
  std::ostringstream trace;
  mox_test::stream_capture quiet;
  class_blif_parser reader;
  blifFlexLexer scanner(&blif, &trace);
  reader.lexer = &scanner;
  reader.preparse(file.path().c_str());
  scanner.yyrestart(&blif);
  EXPECT_EQ(reader.parse(trace, 2), 0);
  EXPECT_EQ(trace.str(), "");
}

struct syntax_case {
  const char* name;
  const char* text;
  const char* message;
};

class BlifSyntaxError : public ::testing::TestWithParam<syntax_case> {};

// Each case must fail with status 1 and print its message as a full line. A second "syntax error"
// must not appear, which shows parsing stops at the first error.
TEST_P(BlifSyntaxError, StopsAtTheFirstErrorWithItsMessage) {
  const syntax_case& c = GetParam();
  const read_outcome r = read_blif_text(c.text);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find(std::string(c.message) + "\n"), std::string::npos) << r.errors;
  EXPECT_EQ(r.errors.find("syntax error", r.errors.find("syntax error") + 1), std::string::npos);
}

// A line holding only spaces or a tab, an empty line after a comment line, and a backslash ending
// an .inputs line all bring a stray TOKEN_NL. A comment after a row swallows the row's line end,
// so the next keyword comes where TOKEN_NL is expected. "2" is no latch value, so .end becomes the
// unexpected token.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BlifSyntaxError,
    ::testing::Values(
        syntax_case{"EmptyFile", "", "syntax error, unexpected $end, expecting TOKEN_model"},
        syntax_case{"NoModelLine", ".inputs a\n.end\n",
                    "syntax error, unexpected TOKEN_inputs, expecting TOKEN_model"},
        syntax_case{"ModelWithoutName", ".model\n.inputs a\n.end\n",
                    "syntax error, unexpected TOKEN_inputs, expecting TOKEN_ident"},
        syntax_case{"InputsAfterEquations", ".model m\n.outputs z\n.latch z q 0\n.inputs a\n.end\n",
                    "syntax error, unexpected TOKEN_inputs, expecting TOKEN_latch or "
                    "TOKEN_names or TOKEN_end"},
        syntax_case{"BlankLineAfterDeclaration", ".model m\n.inputs a\n   \n.end\n",
                    "syntax error, unexpected TOKEN_NL, expecting TOKEN_latch or TOKEN_names "
                    "or TOKEN_end"},
        syntax_case{"BlankLineBetweenCovers",
                    ".model m\n.names a x\n1 1\n \n.names x y\n1 1\n.end\n",
                    "syntax error, unexpected TOKEN_NL, expecting TOKEN_latch or TOKEN_names "
                    "or TOKEN_end"},
        syntax_case{"BlankLineAfterLatch", ".model m\n.latch a b 0\n\t\n.end\n",
                    "syntax error, unexpected TOKEN_NL, expecting TOKEN_latch or TOKEN_names "
                    "or TOKEN_end"},
        syntax_case{"EmptyLineAfterCommentLine", ".model m\n.names a x\n1 1\n# note\n\n.end\n",
                    "syntax error, unexpected TOKEN_NL, expecting TOKEN_latch or TOKEN_names "
                    "or TOKEN_end"},
        syntax_case{"BackslashAtEndOfInputsLine", ".model m\n.inputs a \\\nb\n.end\n",
                    "syntax error, unexpected TOKEN_NL, expecting TOKEN_latch or TOKEN_names "
                    "or TOKEN_end"},
        syntax_case{"CommentAfterRowBeforeEnd", ".model m\n.names a x\n1 1 # note\n.end\n",
                    "syntax error, unexpected TOKEN_end, expecting TOKEN_NL"},
        syntax_case{"CommentAfterRowBeforeNames",
                    ".model m\n.names a x\n1 1 # note\n.names x y\n1 1\n.end\n",
                    "syntax error, unexpected TOKEN_names, expecting TOKEN_NL"},
        syntax_case{"CommentAfterRowBeforeLatch",
                    ".model m\n.names a x\n1 1 # note\n.latch x y 0\n.end\n",
                    "syntax error, unexpected TOKEN_latch, expecting TOKEN_NL"},
        syntax_case{"CommentAfterNamesLine", ".model m\n.names a x # note\n1 1\n.end\n",
                    "syntax error, unexpected TOKEN_ONE, expecting TOKEN_NL"},
        syntax_case{"LatchValueTwo", ".model m\n.latch a b 2\n.end\n",
                    "syntax error, unexpected TOKEN_end, expecting TOKEN_ZERO or TOKEN_ONE"},
        syntax_case{"LatchWithoutValue", ".model m\n.latch a b\n.end\n",
                    "syntax error, unexpected TOKEN_end, expecting TOKEN_ZERO or TOKEN_ONE"},
        syntax_case{"SecondModelAfterEnd", ".model m\n.end\n.model n\n",
                    "syntax error, unexpected TOKEN_model, expecting $end"},
        syntax_case{"WordAfterEnd", ".model m\n.end\nfoo\n",
                    "syntax error, unexpected TOKEN_ident, expecting $end"},
        syntax_case{"RowWithoutCover", ".model m\n.latch x q 0\n1 1\n.end\n",
                    "syntax error, unexpected TOKEN_ONE, expecting TOKEN_latch or TOKEN_names "
                    "or TOKEN_end"}),
    [](const ::testing::TestParamInfo<syntax_case>& info) { return info.param.name; });

// The error comes after .end, so the automaton is already built. It is kept with its one equation
// even though the status is 1.
TEST(BlifReader, ASyntaxErrorAfterEndKeepsTheAutomaton) {
  const read_outcome r = read_blif_text(".model m\n.names x\n1\n.end\n.model n\n");
  EXPECT_EQ(r.status, 1);
  ASSERT_NE(r.automaton, nullptr);
  EXPECT_EQ(r.automaton->nb_equ_def(), 1);
}

// The first pass accepts an empty file, with no state variable declared, although the second pass
// refuses it, as the EmptyFile case shows.
TEST(BlifReader, EmptyFileStillPassesTheFirstPass) {
  const blif_test::temp_file file("empty.blif", "");
  mox_test::stream_capture quiet;
  class_blif_parser reader;
  reader.preparse(file.path().c_str());
  EXPECT_EQ(reader.preparse_ok, 1);
  EXPECT_EQ(reader.declarations->nb_state_vars(), 0);
}

// A backslash at a line end joins ".names a" with "b x", and joins "1" with "1 1" into the row "11
// 1", so x = a.b. This arrangement of empty lines followed by a comment line before .end is
// accepted.
TEST(BlifReader, AcceptsJoinedLinesAndRepeatedLineEnds) {
  const read_outcome r = read_blif_text(
      "# heading\n\n.model m\n.inputs a b\n.outputs x\n.names a \\\nb x\n1\\\n1 1\n\n\n"
      "# between\n.end\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  bddpp_manager* m = r.automaton->manager_associe();
  EXPECT_TRUE(same_function(m, r.automaton->bdd_exp_ident_associe("x"),
                            m->Bdd_and(m->Bdd_var_by_name("a"), m->Bdd_var_by_name("b"))));
}

// A cover and the function it must give to its output x, over a and b.
struct cover_case {
  const char* name;
  const char* cover;
  // Builds the function x must equal from the manager and the variables of a and b.
  std::function<bdd(bddpp_manager*, const bdd& a, const bdd& b)> expected;
};

class BlifCover : public ::testing::TestWithParam<cover_case> {};

TEST_P(BlifCover, GivesItsFunction) {
  const cover_case& c = GetParam();
  // The cover is wrapped in a model with inputs a and b and output x.
  const read_outcome r =
      read_blif_text(std::string(".model m\n.inputs a b\n.outputs x\n") + c.cover + ".end\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  bddpp_manager* m = r.automaton->manager_associe();
  EXPECT_TRUE(same_function(m, r.automaton->bdd_exp_ident_associe("x"),
                            c.expected(m, m->Bdd_var_by_name("a"), m->Bdd_var_by_name("b"))));
}

// The cases cover several readings. With no row, ".names a x" negates a, and ".names x" alone is
// false. Rows 11 and 00 give a == b. A dash output value adds its product. Output 0 rows are ORed
// complements: not(a.not b) + not(not a.b) = 1. The short row "1" constrains only a, and a second
// cover of x replaces the first.
INSTANTIATE_TEST_SUITE_P(
    Semantics, BlifCover,
    ::testing::Values(
        cover_case{"NoRowsNegatesTheFirstName", ".names a x\n",
                   [](bddpp_manager* m, const bdd& a, const bdd&) { return m->Bdd_not(a); }},
        cover_case{"NoRowsAloneIsFalse", ".names x\n",
                   [](bddpp_manager* m, const bdd&, const bdd&) { return m->Bdd_zero(); }},
        cover_case{"ConstantOneRow", ".names x\n1\n",
                   [](bddpp_manager* m, const bdd&, const bdd&) { return m->Bdd_one(); }},
        cover_case{"ConstantZeroRow", ".names x\n0\n",
                   [](bddpp_manager* m, const bdd&, const bdd&) { return m->Bdd_zero(); }},
        cover_case{"OnSetRows", ".names a b x\n11 1\n00 1\n",
                   [](bddpp_manager* m, const bdd& a, const bdd& b) { return m->Bdd_eq(a, b); }},
        cover_case{"DashAddsNoLiteral", ".names a b x\n-1 1\n",
                   [](bddpp_manager*, const bdd&, const bdd& b) { return b; }},
        cover_case{"DashAsOutputValueAddsTheProduct", ".names a b x\n10 -\n",
                   [](bddpp_manager* m, const bdd& a, const bdd& b) {
                     return m->Bdd_and(a, m->Bdd_not(b));
                   }},
        cover_case{"OutputZeroRowsAreOredComplements", ".names a b x\n10 0\n01 0\n",
                   [](bddpp_manager* m, const bdd&, const bdd&) { return m->Bdd_one(); }},
        cover_case{"OutputZeroRowComplementsItsProduct", ".names a b x\n11 0\n",
                   [](bddpp_manager* m, const bdd& a, const bdd& b) {
                     return m->Bdd_not(m->Bdd_and(a, b));
                   }},
        cover_case{"ShortRowIsAProductOfItsColumns", ".names a b x\n1\n",
                   [](bddpp_manager*, const bdd& a, const bdd&) { return a; }},
        cover_case{"SecondCoverReplacesTheFirst", ".names a x\n1 1\n.names b x\n1 1\n",
                   [](bddpp_manager*, const bdd&, const bdd& b) { return b; }}),
    [](const ::testing::TestParamInfo<cover_case>& info) { return info.param.name; });

// A row of four columns for three names ends the process with code 1 and a message about x. The
// trace goes to a file, so the parent can still read it after the child exits; it reaches the
// bool-equation reduction.
TEST(BlifReaderDeathTest, RowLongerThanItsNamesEndsTheProcessWithACompleteTrace) {
  const blif_test::temp_file file("long.blif", ".model m\n.inputs a b\n.names a b x\n1111\n.end\n");
  const std::string trace_path = blif_test::temp_path("long_mox.log");
  auto read = [&] {
    std::ifstream blif(file.path());
    std::ofstream trace(trace_path);
    class_blif_parser reader;
    blifFlexLexer scanner(&blif, &trace);
    reader.lexer = &scanner;
    reader.preparse(file.path().c_str());
    scanner.yyrestart(&blif);
    reader.parse(trace, 1);
  };
  EXPECT_EXIT(read(), ::testing::ExitedWithCode(1), "error in blif definition about x variable");
  const std::vector<std::string> lines = blif_test::lines_of(mox_test::file_text(trace_path));
  // The trace file is removed right after it is read, before the checks that may stop the test.
  std::remove(trace_path.c_str());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "10 --> def equation bool");
}

// Reads the text with blif_load and expects the process to end with status
// 1 and the messages on the error stream (a regular expression).
void expect_read_ends(const std::string& text, const std::string& messages) {
  // Runs blif_load in a death-test child process. The messages are a regular expression matched
  // against the error stream, which is why callers escape parentheses and braces.
  const blif_test::temp_file file("ends.blif", text);
  auto read = [&] {
    std::ostringstream trace;
    std::unique_ptr<b_automaton> automaton;
    blif_load(file.path(), trace, automaton);
  };
  EXPECT_EXIT(read(), ::testing::ExitedWithCode(1), messages);
}

TEST(BlifReaderDeathTest, SharedInputAndOutputStopTheSecondPass) {
  // a and b are both inputs and outputs. The clash is listed in braces, as "{a,b}".
  expect_read_ends(".model m\n.inputs a b\n.outputs b a\n.end\n",
                   "PARSING ERROR: sets of inputs and outputs are not exclusive !\n"
                   " --> Found Signal\\(s\\): \\{a,b\\}\n\n"
                   "preparsing of blif file failed ! aborting ...\n");
}

// The same reader is parsed twice. If the first parse fails, the lambda returns without exiting,
// and the death test fails. The stream's end-of-file state is cleared before rewinding; then the
// second parse exits at the first-pass check.
TEST(BlifReaderDeathTest, SecondParseOfTheSameReaderStopsAtTheFirstPassCheck) {
  const blif_test::temp_file file("twice.blif", ".model m\n.end\n");
  auto read_twice = [&] {
    std::ifstream blif(file.path());
    std::ostringstream trace;
    class_blif_parser reader;
    blifFlexLexer scanner(&blif, &trace);
    reader.lexer = &scanner;
    reader.preparse(file.path().c_str());
    scanner.yyrestart(&blif);
    if (reader.parse(trace, 1) != 0) return;
    blif.clear();
    blif.seekg(0);
    scanner.yyrestart(&blif);
    reader.parse(trace, 1);
  };
  EXPECT_EXIT(read_twice(), ::testing::ExitedWithCode(1),
              "preparsing of blif file failed ! aborting ...");
}

// A missing file makes preparse return 1, leave preparse_ok at 0 and build no declarations.
TEST(BlifReader, UnopenableFileIsAFailedFirstPass) {
  mox_test::stream_capture errors;
  class_blif_parser reader;
  EXPECT_EQ(reader.preparse(blif_test::temp_path("missing.blif").c_str()), 1);
  EXPECT_EQ(reader.preparse_ok, 0);
  EXPECT_EQ(reader.declarations, nullptr);
  EXPECT_NE(errors.text().find("cannot open"), std::string::npos);
}

// A directory opens as a stream but cannot be read: both passes refuse it
// before the scanner starts.
TEST(BlifReader, DirectoryIsRefusedBeforeAnyScanning) {
  // Creates a directory under the name of a BLIF file inside a scratch directory.
  const mox_test::scratch_dir dir;
  const std::string path = dir / "automaton.blif";
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  mox_test::stream_capture errors;
  class_blif_parser reader;
  EXPECT_EQ(reader.preparse(path.c_str()), 1);
  EXPECT_EQ(reader.preparse_ok, 0);
  EXPECT_EQ(reader.declarations, nullptr);
  // take() empties the capture, so the next check sees only what blif_load prints.
  EXPECT_EQ(errors.take(), "preparsing: cannot open file " + path + "\n");

  std::ostringstream trace;
  std::unique_ptr<b_automaton> automaton;
  // blif_load answers -1 without building an automaton, writing a trace or printing anything.
  EXPECT_EQ(blif_load(path, trace, automaton), -1);
  EXPECT_EQ(automaton, nullptr);
  EXPECT_EQ(trace.str(), "");
  EXPECT_EQ(errors.take(), "");
}

TEST(BlifReader, NamesAreNumberedByGroupThenByteOrder) {
  const read_outcome r = read_blif_text(
      ".model m\n.inputs b a\n.outputs z y\n.names a s2 w\n1- 1\n.names w b z\n11 1\n"
      ".names s1 y\n1 1\n.latch w s2 1\n.latch z s1 0\n.end\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const b_automaton& a = *r.automaton;
  // States come first in latch order (s2, s1), then next states (w, and z_nx, since z is an
  // output). Inputs and outputs follow, each sorted by byte order: a before b although b was
  // declared first, y before z.
  const char* const order[] = {"s2", "s1", "w", "z_nx", "a", "b", "y", "z"};
  for (long i = 0; i < 8; ++i)
    EXPECT_EQ(a.ident_associe(order[i]), i) << order[i];
  // Initial values follow latch order: s2 starts at 1 and s1 at 0.
  EXPECT_EQ(a.valeur_initiale_state_var(0), 1);
  EXPECT_EQ(a.valeur_initiale_state_var(1), 0);
}

TEST(BlifReader, CommentsDeclareNoNames) {
  // "# x y" declares neither x nor y, so a is the only input.
  const read_outcome r = read_blif_text(".model m\n.inputs a # x y\n.end\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.automaton->inputs_list(), (std::list<std::string>{"a"}));
  // The worked chart automaton has comments between its covers.
  const read_outcome machine = read_blif_path(blif_test::data_path("machine.blif"));
  ASSERT_EQ(machine.status, 0) << machine.errors;
  EXPECT_EQ(machine.automaton->outputs_list(),
            (std::list<std::string>{"EXPORTED_RE1", "EXPORTED_RE2", "EXPORTED_RE3", "EXPORTED_RE4",
                                    "EXPORTED_ZX1", "EXPORTED_ZX2", "EXPORTED_ZX3", "EXPORTED_ZX4",
                                    "bip", "moteur", "voyant"}));
  EXPECT_EQ(machine.automaton->locals_list(), (std::list<std::string>{"f1", "f2", "f3"}));
}

}  // namespace

namespace {

TEST(BlifReaderDeathTest, LatchOutputThatIsAlsoAnInputIsRefused) {
  // a is both an input and a latch output, so the first pass refuses it and the process exits.
  expect_read_ends(".model m\n.inputs a\n.names a n\n0 1\n.latch n a 0\n.end\n",
                   "PARSING ERROR: latch output a is also an input !\n"
                   "preparsing of blif file failed ! aborting ...\n");
}

TEST(BlifReader, LatchInACommentIsNone) {
  // The ".latch a p 1" in the comment is no latch, so q is the only state.
  const read_outcome r =
      read_blif_text(".model m\n.inputs a\n.names a x\n1 1\n.latch x q 0 # .latch a p 1\n.end\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.automaton->state_vars_list(), (std::list<std::string>{"q"}));
}

TEST(BlifReaderDeathTest, InputThatIsNoIdentifierIsRefused) {
  // The second pass would read ".end" in it: the written automaton would
  // not load again.
  expect_read_ends(".model m\n.inputs a\n..end\n.end\n",
                   "PARSING ERROR: input ..end is not an identifier !\n"
                   "preparsing of blif file failed ! aborting ...\n");
}

TEST(BlifReader, CoverNameThatTheFirstPassSplitDifferentlyIsRefused) {
  // The first pass takes "a.b" as one word, but the second pass reaches a name b that the first
  // pass never declared. The read then fails with status 1 and no automaton, without ending the
  // process.
  const read_outcome r = read_blif_text(".model m\n.inputs a\n.names a.b x\n1 1\n.end\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.automaton, nullptr);
  EXPECT_NE(
      r.errors.find("error in blif definition about b variable: the first pass did not declare "
                    "this name\n"),
      std::string::npos)
      << r.errors;
}

TEST(BlifReader, LatchLinesMustMatchTheFirstPassOnce) {
  // After preparse the initial value is 0, although the file says 1: the value is set only when
  // latch_rule accepts the matching line.
  const blif_test::temp_file file("latch.blif", ".model m\n.names q d\n0 1\n.latch d q 1\n.end\n");
  mox_test::stream_capture errors;
  class_blif_parser reader;
  reader.preparse(file.path().c_str());
  ASSERT_EQ(reader.preparse_ok, 1);
  EXPECT_EQ(reader.initial_values[0], 0);
  // latch_rule takes the next state, then the state. "e q" and the reversed "q d" match no latch.
  // "d q 1" matches and sets the value to 1. A repeat is refused as declared twice and leaves the
  // value at 1.
  EXPECT_FALSE(reader.latch_rule("e", "q", 0));
  EXPECT_FALSE(reader.latch_rule("q", "d", 0));
  EXPECT_TRUE(reader.latch_rule("d", "q", 1));
  EXPECT_EQ(reader.initial_values[0], 1);
  EXPECT_FALSE(reader.latch_rule("d", "q", 0));
  EXPECT_EQ(reader.initial_values[0], 1);
  EXPECT_EQ(errors.text(),
            "preparsing file ...\n"
            "error in blif definition about latch e q: this .latch line does not match the "
            "latches of the first pass\n"
            "error in blif definition about latch q d: this .latch line does not match the "
            "latches of the first pass\n"
            "error in blif definition about latch d q: this latch is declared twice\n");
}

}  // namespace
