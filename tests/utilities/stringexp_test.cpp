/*
 * Tests `expressions_checker`, which checks an infix expression against a vocabulary of operators
 * with arities, bracket pairs and variables, all registered before `check` is called. `check`
 * returns 0 for an accepted expression and a nonzero value otherwise. The tables pin both those
 * values and the token/state trace the checker prints. Every check runs inside a `stream_capture`,
 * which collects that trace. `rec_check` handles one bracket level and hands back the text after
 * its closer. `accept_numbers` widens what is accepted where an operand is expected.
 */
#include "utilities/Stringexp.h"

#include <gtest/gtest.h>

#include "tests/support/stream_capture.h"

namespace {

// The infix operators "+" and "*", the prefix operator "!", the pair "("
// and ")" and the variables "a" and "b".
expressions_checker make_checker() {
  expressions_checker checker;
  checker.add_operator("+", 2);
  checker.add_operator("*", 2);
  checker.add_operator("!", 1);
  checker.add_factor("(", ")");
  checker.add_variable("a");
  checker.add_variable("b");
  return checker;
}

TEST(ExpressionsChecker, Positions) {
  struct Case {
    const char* expression;
    int answer;
  };
  // Zero means accepted. The nonzero answers are compared exactly as `check` returns them.
  // Operators need no spaces around them ("a+b"), and an unregistered name such as "c" is refused.
  const Case cases[] = {
      {"a + b", 0},         {"a", 0},         {"a + b ", 0},  {"", 2},          {"   ", 3},
      {"a b", 5},           {"a + + b", 7},   {"! a", 0},     {"a !", 5},       {"! ! a", 0},
      {"( a + b ) * a", 0}, {"( a + b", 9},   {"a )", 3},     {"( )", 5},       {"c + a", 3},
      {"a+b", 0},           {"(a+b)*!a", 0},  {"a +", 6},     {"( ( a ) )", 0}, {"( ( a ) ", 7},
      {"( ( c ) )", 7},     {"a + ( c )", 9}, {"a ) + b", 3}, {"( a ) b", 7},
  };
  const expressions_checker checker = make_checker();
  for (const Case& c : cases) {
    mox_test::stream_capture capture;
    EXPECT_EQ(checker.check(c.expression), c.answer) << '"' << c.expression << '"';
  }
}

TEST(ExpressionsChecker, Trace) {
  const expressions_checker checker = make_checker();
  struct Case {
    const char* expression;
    const char* trace;
  };
  // Each line is one token and a state. The input's end shows as an empty token, so "a + b " reads
  // "tok=  state=3", which carries the trailing space.
  const Case cases[] = {
      {"a + b", "tok=a state=2\ntok=+ state=1\ntok=b state=2\ntok= state=3\n"},
      {"a + b ", "tok=a state=2\ntok=+ state=1\ntok=b state=2\ntok=  state=3\n"},
      {"", "tok= state=4\n"},
      {"( )", "tok=) state=4\ntok=( state=4\n"},
      {"( a ) * b",
       "tok=a state=2\ntok=) state=3\ntok=( state=2\ntok=* state=1\ntok=b state=2\n"
       "tok= state=3\n"},
      {"( ( c", "tok=c state=4\ntok=( state=4\ntok=( state=4\n"},
  };
  for (const Case& c : cases) {
    mox_test::stream_capture capture;
    checker.check(c.expression);
    EXPECT_EQ(capture.text(), c.trace) << '"' << c.expression << '"';
  }
}

// Any registered closer ends any opener: ']' closes '(' and ')' closes '['.
TEST(ExpressionsChecker, ClosersCloseAnyBracket) {
  expressions_checker checker = make_checker();
  checker.add_factor("[", "]");
  mox_test::stream_capture capture;
  EXPECT_EQ(checker.check("( a ]"), 0);
  EXPECT_EQ(checker.check("[ a + b ) * ( b ]"), 0);
}

TEST(ExpressionsChecker, VocabularyPrecedence) {
  expressions_checker checker = make_checker();
  // A token that is both a variable and an operator: a variable where an
  // operand is expected, an operator elsewhere.
  checker.add_variable("x");
  checker.add_operator("x", 2);
  // An operator registered twice keeps its first arity.
  checker.add_operator("+", 1);
  // An operator of another arity is an error wherever it stands.
  checker.add_operator("?", 3);
  mox_test::stream_capture capture;
  // Read as variable, operator, variable, since "x" is both.
  EXPECT_EQ(checker.check("x x x"), 0);
  EXPECT_EQ(checker.check("a + b"), 0);
  EXPECT_EQ(checker.check("+ a"), 3);
  EXPECT_EQ(checker.check("? a"), 3);
  EXPECT_EQ(checker.check("a ? b"), 5);
}

TEST(ExpressionsChecker, NumbersAccepted) {
  expressions_checker checker = make_checker();
  mox_test::stream_capture capture;
  EXPECT_EQ(checker.check("12 + a"), 4);
  // After this, unregistered operands such as "12" and "zz" are accepted, but an empty expression
  // is still refused with 2.
  checker.accept_numbers();
  EXPECT_EQ(checker.check("12 + a"), 0);
  EXPECT_EQ(checker.check("zz * 3"), 0);
  EXPECT_EQ(checker.check(""), 2);
  EXPECT_EQ(Stringtype("anything"), 2);
}

TEST(ExpressionsChecker, LevelByLevel) {
  const expressions_checker checker = make_checker();
  mox_test::stream_capture capture;
  // Depth starts at 1 because the text sits inside one open bracket. The closer brings it to 0,
  // and `position` ends at 7, the 1-based place of ')'.
  int depth = 1;
  int error = 0;
  int position = 1;
  // One level ends at its closing bracket and answers what follows.
  EXPECT_EQ(checker.rec_check("a + b ) * a", &depth, &error, &position), " * a");
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(position, 7);
}

TEST(ExpressionsChecker, DeepNestingIsBounded) {
  const expressions_checker checker = make_checker();
  // 200000 nested brackets: both checks must return without running out of stack. The unbalanced
  // one answers 2 * 200000 + 3 = 400003.
  const int levels = 200000;
  const String balanced = String(levels, '(') + "a" + String(levels, ')');
  const String unbalanced = String(levels, '(') + "a";
  // Flushed first, so that output buffered before this point is not taken into the capture.
  std::cerr.flush();
  mox_test::stream_capture capture;
  EXPECT_EQ(checker.check(balanced), 0);
  EXPECT_EQ(checker.check(unbalanced), 2 * levels + 3);
}

}  // namespace
