// The expression reader: words, priorities, accepted texts, and every
// message of a rejected text.
#include <gtest/gtest.h>

#include <string>

#include "bdd/bddpp.h"
#include "bdd/class_exp_bdd_parser.h"
#include "tests/bdd/function_fixture.h"
#include "tests/support/stream_capture.h"

namespace {

// The fixture provides the manager m, the variables a to d and the helpers And, Or and Not that
// the expected results use.
class Parser : public FunctionTest {
 protected:
  struct outcome {
    bdd f;
    int priority;
    int status;
    std::string errors;
  };
  outcome parse(const std::string& text) {
    // -9 stands for an output the parse never wrote. Bdd() is an empty handle.
    outcome o{bdd(), -9, -9, ""};
    mox_test::stream_capture err;
    // Messages go to the error stream, which the capture collects while the parse runs.
    o.f = m.Parse_expression(text, &o.priority, &o.status);
    o.errors = err.take();
    return o;
  }
};

// Every accepted text has status 0 and no message. Without a leading "<...>" the priority is 0,
// and "other" and "default" give -1.
TEST_F(Parser, AcceptedTexts) {
  const struct {
    const char* text;
    bdd f;
    int priority;
  } cases[] = {
      {"a and b", And(a, b), 0},
      {"< 2 > a or b", Or(a, b), 2},
      {"< 1 > a", a, 1},
      {"< other > a", a, -1},
      {"< default > a", a, -1},
      {"< 00 > a", a, 0},
      {"<17>c", c, 17},
      {"not a xor b xnor c", m.Bdd_xnor(m.Bdd_xor(Not(a), b), c), 0},
      {"a or b and c", Or(a, And(b, c)), 0},
      {"a OR b AND NOT c", Or(a, And(b, Not(c))), 0},
      {"a XOR b XNOR d", m.Bdd_xnor(m.Bdd_xor(a, b), d), 0},
      {"a & b | ~c", Or(And(a, b), Not(c)), 0},
      {"a.b", And(a, b), 0},
      {"a+b", Or(a, b), 0},
      {"!(a+b).c", And(Not(Or(a, b)), c), 0},
      {"( a ] or [ b )", Or(a, b), 0},
      {"(a or b) and (c or d)", And(Or(a, b), Or(c, d)), 0},
      {"not not a", a, 0},
      // The expression ends where a word cannot continue it.
      {"a b", a, 0},
      {"a or b]", Or(a, b), 0},
      {"a and b c or d", And(a, b), 0},
      {"0", m.Bdd_zero(), 0},
      {"1", m.Bdd_one(), 0},
      {"0 or a", a, 0},
      {"1 and not 1", m.Bdd_zero(), 0},
  };
  // Each case checks the function, the priority, the status and the silence of the error stream.
  for (const auto& t : cases) {
    const outcome o = parse(t.text);
    EXPECT_EQ(o.f, t.f) << t.text;
    EXPECT_EQ(o.priority, t.priority) << t.text;
    EXPECT_EQ(o.status, 0) << t.text;
    EXPECT_EQ(o.errors, "") << t.text;
  }
}

// Every rejected text gives the constant false function, priority 0 and status 1. Each one prints
// its own message, and the empty text fails without any message.
TEST_F(Parser, RejectedTexts) {
  const struct {
    const char* text;
    const char* errors;
  } cases[] = {
      {"< 0 > a",
       "parsing error in expression: \"0\" is not a correct priority value ...\n"
       "PARSING ERROR about expression: \"< 0 > a\"\n"},
      {"< x > a",
       "parsing error in expression: name \"x\" is not a correct priority value ...\n"
       "PARSING ERROR about expression: \"< x > a\"\n"},
      {"a or", "syntax error, unexpected $end\nPARSING ERROR about expression: \"a or\"\n"},
      {"or a", "syntax error, unexpected TOKEN_OR\nPARSING ERROR about expression: \"or a\"\n"},
      {"not )(",
       "syntax error, unexpected TOKEN_PAR_FERMANTE\n"
       "PARSING ERROR about expression: \"not )(\"\n"},
      {"[ a",
       "syntax error, unexpected $end, expecting TOKEN_OR or TOKEN_XOR or TOKEN_XNOR or "
       "TOKEN_PAR_FERMANTE\nPARSING ERROR about expression: \"[ a\"\n"},
      {"[ a b",
       "syntax error, unexpected TOKEN_STRING, expecting TOKEN_OR or TOKEN_XOR or TOKEN_XNOR or "
       "TOKEN_PAR_FERMANTE\nPARSING ERROR about expression: \"[ a b\"\n"},
      {"<",
       "syntax error, unexpected $end, expecting TOKEN_STRING or TOKEN_ZERO or TOKEN_ONE\n"
       "PARSING ERROR about expression: \"<\"\n"},
      {"< 3 a",
       "syntax error, unexpected TOKEN_STRING, expecting TOKEN_SUP\n"
       "PARSING ERROR about expression: \"< 3 a\"\n"},
      {"a < 3 > b", ""},
      {"d_",
       "parsing error in expression: name \"d_\" not identificated ...\n"
       "PARSING ERROR about expression: \"d_\"\n"},
      {"a and ",
       "parsing error in expression: name \" \" not identificated ...\n"
       "PARSING ERROR about expression: \"a and \"\n"},
      {"a or b)", "PARSING ERROR about expression: \"a or b)\": bad parenthesing!\n"},
      {"( a", "PARSING ERROR about expression: \"( a\": bad parenthesing!\n"},
      {"( a ]", "PARSING ERROR about expression: \"( a ]\": bad parenthesing!\n"},
      {"a/b", "PARSING ERROR about expression: \"a/b\": / char detection!\n"},
      {"", ""},
  };
  for (const auto& t : cases) {
    const outcome o = parse(t.text);
    // This text is accepted, so its checks differ from the rest.
    if (std::string(t.text) == "a < 3 > b") {
      // "<" is only meaningful at the start: here it ends the expression.
      EXPECT_EQ(o.f, a);
      EXPECT_EQ(o.status, 0);
      continue;
    }
    EXPECT_EQ(o.f, m.Bdd_zero()) << t.text;
    EXPECT_EQ(o.priority, 0) << t.text;
    EXPECT_EQ(o.status, 1) << t.text;
    EXPECT_EQ(o.errors, t.errors) << t.text;
  }
}

TEST_F(Parser, ADeepTextExhaustsTheStack) {
  // One state per opening bracket: 9995 of them fit in 10000 states.
  const std::string deep = std::string(9996, '(') + "a" + std::string(9996, ')');
  const outcome o = parse(deep);
  EXPECT_EQ(o.f, m.Bdd_zero());
  EXPECT_EQ(o.status, 2);
  EXPECT_TRUE(o.errors == "memory exhausted\nPARSING ERROR about expression: \"" + deep + "\"\n");
  // One bracket fewer stays within the stack.
  const std::string fits = std::string(9995, '(') + "a" + std::string(9995, ')');
  const outcome ok = parse(fits);
  EXPECT_EQ(ok.f, a);
  EXPECT_EQ(ok.status, 0);
}

TEST_F(Parser, TheOutputsMayBeOmitted) {
  // The capture keeps the syntax error of the second call off the test output.
  const mox_test::stream_capture quiet;  // the second expression's syntax error
  EXPECT_EQ(m.Parse_expression("b or c", nullptr, nullptr), Or(b, c));
  // A failed parse with both outputs omitted still returns constant false.
  EXPECT_EQ(m.Parse_expression("b or", nullptr, nullptr), m.Bdd_zero());
}

TEST_F(Parser, TheParserObjectServesOneParse) {
  // Constructing a parser sets the global pexp_bdd_parser to it.
  class_exp_bdd_parser parser(&m);
  EXPECT_EQ(pexp_bdd_parser, &parser);
  // Before any parse, the result is constant false.
  EXPECT_EQ(parser.bddexpression(), m.Bdd_zero());
  // parse returns 0 on success and sets both the expression and the priority.
  EXPECT_EQ(parser.parse("<4> a xor d"), 0);
  EXPECT_EQ(parser.bddexpression(), m.Bdd_xor(a, d));
  EXPECT_EQ(parser.prio(), 4);
  // The end of the text was read last.
  EXPECT_EQ(parser.token, "");
}

}  // namespace
