// The message, alert, question and input boxes, answered by a timed script.
#include <gtest/gtest.h>

#include <FL/Fl_Input_.H>

#include <cstdio>
#include <ostream>
#include <string>

#include "forms/formspp.h"
#include "tests/support/gui_driver.h"

namespace mox_test {
namespace {

// The text the box's input field offers, taken while the box is up.
GuiStep take_offer(std::string& offered) {
  return [&offered] {
    Fl_Input_* input = front_input();
    if (!input) return false;
    offered = input->value();
    return true;
  };
}

TEST(Dialogs, MessageAndAlertShowAPercentSignAsItIs) {
  for (auto* show : {&fl_show_Smessages, &fl_show_Salert}) {
    GuiScript script;
    script
        .then("the text is shown as it is", wait_until([] { return shown_label("100%d done %s"); }))
        .then("close the box", press("Close"));
    script.start();
    show("100%d done %s");
    EXPECT_TRUE(script.finished());
  }
}

struct QuestionCase {
  const char* button;  // empty: the box is closed
  int answer;
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
  *os << (*c.button ? c.button : "closed");
}

class Squestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(Squestion, AnswersOneOnlyForYes) {
  const QuestionCase& c = GetParam();
  GuiScript script;
  script.then("the question is shown", wait_until([] { return shown_label("Save 50% ?"); }));
  script.then("answer", *c.button ? press(c.button) : close_front_window());
  script.start();
  EXPECT_EQ(fl_show_Squestion("Save 50% ?", 0), c.answer);
  EXPECT_TRUE(script.finished());
}

INSTANTIATE_TEST_SUITE_P(Cases, Squestion,
                         ::testing::Values(QuestionCase{"Yes", 1}, QuestionCase{"No", 0},
                                           QuestionCase{"", 0}));

TEST(Dialogs, SinputOffersTheDefaultAndReturnsTheText) {
  std::string offered;
  GuiScript script;
  script.then("the prompt is shown", wait_until([] { return shown_label("name %s:"); }))
      .then("take the offered text", take_offer(offered))
      .then("type", type_text("step 12"))
      .then("accept", press("OK"));
  script.start();
  EXPECT_EQ(fl_show_Sinput("name %s:", "x%d"), "step 12");
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(offered, "x%d");
}

TEST(Dialogs, SinputGivesAnEmptyTextWhenCancelledOrLeftEmpty) {
  {
    GuiScript script;
    script.then("cancel", press("Cancel"));
    script.start();
    EXPECT_EQ(fl_show_Sinput("name:", "kept?"), "");
    EXPECT_TRUE(script.finished());
  }
  {
    GuiScript script;
    script.then("empty the field", type_text("")).then("accept", press("OK"));
    script.start();
    EXPECT_EQ(fl_show_Sinput("name:", "gone"), "");
    EXPECT_TRUE(script.finished());
  }
}

struct IntCase {
  const char* typed;  // null: cancelled
  int answer;
};

void PrintTo(const IntCase& c, std::ostream* os) {
  if (c.typed) {
    *os << "typed [" << c.typed << "]";
  } else {
    *os << "cancelled";
  }
}

class ShowInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ShowInt, ReadsTheLeadingNumberOrKeepsTheValue) {
  const IntCase& c = GetParam();
  std::string offered;
  GuiScript script;
  script.then("take the offered text", take_offer(offered));
  if (c.typed) {
    script.then("type", type_text(c.typed)).then("accept", press("OK"));
  } else {
    script.then("cancel", press("Cancel"));
  }
  script.start();
  EXPECT_EQ(fl_show_int("port:", -7), c.answer);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(offered, "-7");
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowInt,
                         ::testing::Values(IntCase{"12abc", 12}, IntCase{" 42", 42},
                                           IntCase{"-3", -3}, IntCase{nullptr, -7},
                                           IntCase{"abc", -7}, IntCase{"", -7},
                                           IntCase{"99999999999", -7},
                                           IntCase{"2147483647", 2147483647}));

struct DoubleCase {
  double v;
  const char* typed;  // null: cancelled
  double answer;
};

void PrintTo(const DoubleCase& c, std::ostream* os) {
  *os << c.v << " " << (c.typed ? c.typed : "cancelled");
}

class ShowDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(ShowDouble, OffersTheValueInFixedPointAndReadsTheAnswer) {
  const DoubleCase& c = GetParam();
  std::string offered;
  GuiScript script;
  script.then("take the offered text", take_offer(offered));
  if (c.typed) {
    script.then("type", type_text(c.typed)).then("accept", press("OK"));
  } else {
    script.then("cancel", press("Cancel"));
  }
  script.start();
  EXPECT_EQ(fl_show_double(std::string("scale:"), c.v), c.answer);
  EXPECT_TRUE(script.finished());
  char expected[400];
  std::snprintf(expected, sizeof expected, "%lf", c.v);
  EXPECT_EQ(offered, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowDouble,
                         ::testing::Values(DoubleCase{3.5, nullptr, 3.5},
                                           DoubleCase{3.5, "2.25", 2.25},
                                           DoubleCase{0.0, "1e3x", 1000.0},
                                           DoubleCase{-1.25, "none", -1.25},
                                           DoubleCase{1e300, "7", 7.0}));

TEST(Dialogs, ShowDoubleOffersThreeAndAHalfAsSixDecimals) {
  std::string offered;
  GuiScript script;
  script.then("take the offered text", take_offer(offered)).then("accept", press("OK"));
  script.start();
  EXPECT_EQ(fl_show_double("scale:", 3.5), 3.5);
  EXPECT_EQ(offered, "3.500000");
}

TEST(Dialogs, ShowDoubleOffersTheWholeTextOfALargeValue) {
  std::string offered;
  GuiScript script;
  script.then("take the offered text", take_offer(offered)).then("cancel", press("Cancel"));
  script.start();
  EXPECT_EQ(fl_show_double("scale:", 1e300), 1e300);
  EXPECT_EQ(offered.size(), 308u);  // 301 digits, the point and six decimals
  EXPECT_EQ(offered.substr(0, 4), "1000");
  EXPECT_EQ(offered.substr(offered.size() - 7), ".000000");
}

}  // namespace
}  // namespace mox_test
