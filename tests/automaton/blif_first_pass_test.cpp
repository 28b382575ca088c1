// The word-based first pass of the BLIF reader and the naming of latches.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "automaton/blif_first_pass.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using set = std::set<std::string>;
using list = std::list<std::string>;

// Runs the first pass over the text in a string stream and captures what it prints. The printed
// text is handed back only when errors is given.
blif_signal_sets collect(const std::string& text, std::string* errors = nullptr) {
  std::istringstream in(text);
  mox_test::stream_capture capture;
  blif_signal_sets sets = blif_collect_signals(in);
  if (errors != nullptr) *errors = capture.text();
  return sets;
}

// The counter's one latch puts st among the states and latch outputs and ns among the next states
// and latch inputs. The first pass prints its "preparsing file ..." line once.
TEST(BlifFirstPass, CollectsTheNamesOfTheWorkedExample) {
  std::string errors;
  const blif_signal_sets s =
      collect(mox_test::file_text(blif_test::data_path("counter.blif")), &errors);
  EXPECT_EQ(s.inputs, (set{"en"}));
  EXPECT_EQ(s.outputs, (set{"q"}));
  EXPECT_EQ(s.locals, set{});
  EXPECT_EQ(s.state_names, (list{"st"}));
  EXPECT_EQ(s.next_state_names, (list{"ns"}));
  EXPECT_EQ(s.latch_outputs, (set{"st"}));
  EXPECT_EQ(s.latch_inputs, (set{"ns"}));
  EXPECT_EQ(errors, "preparsing file ...\n");
}

// With nothing after .end nothing is printed, and a single line end gives one message. Once x and
// y follow on a line, three messages are printed.
TEST(BlifFirstPass, WordsAfterEndAreReportedOneByOne) {
  std::string errors;
  collect(".model m\n.end", &errors);
  EXPECT_EQ(errors, "");
  collect(".model m\n.end\n", &errors);
  EXPECT_EQ(errors, "preparsing file ...\n");
  collect(".model m\n.end\nx y\n", &errors);
  EXPECT_EQ(errors, "preparsing file ...\npreparsing file ...\npreparsing file ...\n");
}

// Words after "b#c" still join the .inputs list, because line ends do not close a keyword's list
// in this pass. The names line is split over two lines in the same way. Locals stay empty, since a
// and b are inputs and z is an output.
TEST(BlifFirstPass, SkipsCommentsAsTheSecondPassDoes) {
  // A comment runs from "#", even inside a word, to the end of its line; a
  // ".latch" line in a comment is none. Lines mean nothing else.
  const blif_signal_sets s = collect(
      ".model m # .inputs c\n.inputs a # x y\nb#c d\n.outputs z\n#.outputs w\n.names a \n b "
      "z\n11 1\n.latch z q 0 # .latch a p 1\n.end\n");
  EXPECT_EQ(s.inputs, (set{"a", "b"}));
  EXPECT_EQ(s.outputs, (set{"z"}));
  EXPECT_EQ(s.state_names, (list{"q"}));
  EXPECT_EQ(s.next_state_names, (list{"z"}));
  EXPECT_EQ(s.locals, set{});
}

TEST(BlifFirstPass, InputsAndOutputsMustBeIdentifiers) {
  // Only the check's own messages are captured; the first pass runs outside the capture.
  const auto check = [](const std::string& text, std::string* errors) {
    std::istringstream in(text);
    const blif_signal_sets sets = blif_collect_signals(in);
    mox_test::stream_capture capture;
    const bool ok = blif_check_port_names(sets);
    *errors = capture.text();
    return ok;
  };
  std::string errors;
  // "a_1", "@b" and "_" pass as inputs. "a.b" sits only in a cover and is not checked as a port.
  EXPECT_TRUE(check(".model m\n.inputs a_1 @b _\n.outputs Z9\n.names a.b Z9\n1 1\n", &errors));
  EXPECT_EQ(errors, "");
  EXPECT_FALSE(check(".model m\n.inputs a\n..end\n.outputs z\n", &errors));
  EXPECT_EQ(errors, "PARSING ERROR: input ..end is not an identifier !\n");
  // "z[0]" is accepted and only "9z" is reported, so a leading digit is refused while brackets are
  // not.
  EXPECT_FALSE(check(".model m\n.outputs z[0] 9z\n", &errors));
  EXPECT_EQ(errors, "PARSING ERROR: output 9z is not an identifier !\n");
}

TEST(BlifFirstPass, KeywordsCountOnlyWhereTheyLeadSomewhere) {
  // ".inputs" after ".outputs" is an output name; ".model" in a cover is a
  // local; a backslash word is skipped.
  const blif_signal_sets s =
      collect(".model m\n.outputs z\n.inputs a\n.names .model \\ b z\n01 1\n-1 1\n.end\n");
  // Once .outputs has started, ".inputs" and "a" are read as more output names, so no input is
  // declared. In the cover, ".model" and b become locals and the backslash word is dropped.
  EXPECT_EQ(s.inputs, set{});
  EXPECT_EQ(s.outputs, (set{".inputs", "a", "z"}));
  EXPECT_EQ(s.locals, (set{".model", "b"}));
}

TEST(BlifFirstPass, LocalsExcludeEveryOtherKindOfName) {
  const blif_signal_sets s = collect(
      ".model m\n.inputs i\n.outputs o\n.names i s o\n11 1\n.names o t n\n1- 1\n"
      ".names i t\n1 1\n.latch n s 0\n.end\n");
  // i is an input, o an output, n a latch input and s a latch output, so t is the only name left
  // as a local.
  EXPECT_EQ(s.locals, (set{"t"}));
  EXPECT_EQ(s.latch_inputs, (set{"n"}));
  EXPECT_EQ(s.latch_outputs, (set{"s"}));
}

TEST(BlifFirstPass, EmptyStreamGivesNoName) {
  const blif_signal_sets s = collect("");
  EXPECT_TRUE(s.inputs.empty() && s.outputs.empty() && s.locals.empty() && s.state_names.empty());
}

// Builds sets as a first pass would. The latch output and input sets mirror the state and
// next-state lists, so a name repeated in a list appears once in its set.
blif_signal_sets latches(const list& states, const list& nexts, const set& inputs = {},
                         const set& outputs = {}, const set& locals = {}) {
  blif_signal_sets s;
  s.inputs = inputs;
  s.outputs = outputs;
  s.locals = locals;
  s.state_names = states;
  s.next_state_names = nexts;
  s.latch_outputs = set(states.begin(), states.end());
  s.latch_inputs = set(nexts.begin(), nexts.end());
  return s;
}

// No latch input is also an input, an output, a local or another latch's output, so no name is
// changed and nothing is recorded.
TEST(BlifLatchNaming, DistinctNamesAreKept) {
  blif_signal_sets s = latches({"q1", "q2"}, {"d1", "d2"}, {"a"}, {"z"});
  std::vector<blif_latch_identity> identities;
  EXPECT_TRUE(blif_separate_latch_names(s, identities));
  EXPECT_TRUE(identities.empty());
  EXPECT_EQ(s.next_state_names, (list{"d1", "d2"}));
}

// d is an input and "d_nx" is already a local, so d gets "d_nx2". q1 and q4 are latch outputs and
// z is an output, so each gets "_nx". The first x is kept, while the second latch reading x gets
// "x_nx".
TEST(BlifLatchNaming, LatchInputsThatAreOtherNamesGetFreshNextStateNames) {
  // d is an input, q1 and q2 feed later latches, z is an output, x feeds two
  // latches and q4 feeds itself.
  blif_signal_sets s = latches({"q1", "q2", "q3", "q4", "q5", "q6"},
                               {"d", "q1", "z", "q4", "x", "x"}, {"d"}, {"z"}, {"d_nx"});
  std::vector<blif_latch_identity> identities;
  ASSERT_TRUE(blif_separate_latch_names(s, identities));
  EXPECT_EQ(s.next_state_names, (list{"d_nx2", "q1_nx", "z_nx", "q4_nx", "x", "x_nx"}));
  // Each rename is recorded as a pair of fresh name and source name, in latch order: five pairs
  // for six latches.
  ASSERT_EQ(identities.size(), 5u);
  const std::pair<const char*, const char*> expected[] = {
      {"d_nx2", "d"}, {"q1_nx", "q1"}, {"z_nx", "z"}, {"q4_nx", "q4"}, {"x_nx", "x"}};
  for (size_t k = 0; k < identities.size(); ++k) {
    EXPECT_EQ(identities[k].next_state_name, expected[k].first);
    EXPECT_EQ(identities[k].source_name, expected[k].second);
  }
}

// Holds the test name suffix, the sets to separate, and the one error line expected.
struct clash_case {
  const char* name;
  blif_signal_sets sets;
  const char* message;
};

class BlifLatchClash : public ::testing::TestWithParam<clash_case> {};

// A clash makes the separation fail and prints exactly the expected line.
TEST_P(BlifLatchClash, IsRefusedNamingTheSignal) {
  blif_signal_sets s = GetParam().sets;
  std::vector<blif_latch_identity> identities;
  mox_test::stream_capture errors;
  EXPECT_FALSE(blif_separate_latch_names(s, identities));
  EXPECT_EQ(errors.text(), std::string(GetParam().message) + "\n");
}

// q is refused when it is also an input, when it is also an output, or when two latches set it.
INSTANTIATE_TEST_SUITE_P(
    Outputs, BlifLatchClash,
    ::testing::Values(clash_case{"AlsoAnInput", latches({"q"}, {"d"}, {"q"}),
                                 "PARSING ERROR: latch output q is also an input !"},
                      clash_case{"AlsoAnOutput", latches({"q"}, {"d"}, {}, {"q"}),
                                 "PARSING ERROR: latch output q is also an output !"},
                      clash_case{"SetByTwoLatches", latches({"q", "q"}, {"d", "e"}),
                                 "PARSING ERROR: latch output q is set by two latches !"}),
    [](const ::testing::TestParamInfo<clash_case>& info) { return info.param.name; });

}  // namespace
