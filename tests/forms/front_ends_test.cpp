#include <gtest/gtest.h>

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>

#include <ostream>
#include <string>
#include <vector>

#include "forms/formspp.h"
#include "tests/support/widget_tree.h"

namespace {

std::vector<std::string> browser_lines(Fl_Browser& b) {
  std::vector<std::string> lines;
  for (int i = 1; i <= b.size(); ++i)
    lines.push_back(b.text(i) ? b.text(i) : "");
  return lines;
}

TEST(FrontEnds, SetSinputCopiesTheTextIntoTheInput) {
  Fl_Input input(0, 0, 100, 20);
  {
    const std::string text = "host.example 8080";
    fl_set_Sinput(&input, text);
  }
  EXPECT_STREQ(input.value(), "host.example 8080");
  fl_set_Sinput(&input, "");
  EXPECT_STREQ(input.value(), "");
}

TEST(FrontEnds, AddStextAddsALeftAlignedFormsTextThatKeepsItsLabel) {
  Fl_Window window(300, 100);
  Fl_Widget* text = nullptr;
  {
    std::string label = "Input  link";
    text = fl_add_Stext(FL_DOWN_BOX, 10, 20, 120, 30, label);
    label.assign(label.size(), 'x');  // the caller's text changes, then goes
  }
  window.end();
  ASSERT_EQ(window.children(), 1);
  EXPECT_EQ(window.child(0), text);
  EXPECT_EQ(mox_test::to_string(mox_test::widget_row(*text)),
            "0 Fl_FormsText 10 20 120 30 \"Input  link\" box=3 type=0 align=4 font=0 size=14");
}

TEST(FrontEnds, BrowserLinesAreAppendedAndReplaced) {
  Fl_Browser browser(0, 0, 100, 100);
  fl_add_browser_Sline(&browser, "first");
  fl_add_browser_Sline(&browser, "");
  fl_add_browser_Sline(&browser, std::string("third"));
  EXPECT_EQ(browser_lines(browser), (std::vector<std::string>{"first", "", "third"}));
  EXPECT_EQ(browser.data(1), nullptr);

  fl_replace_browser_Sline(&browser, 2, "second");
  fl_replace_browser_Sline(&browser, 0, "none");
  fl_replace_browser_Sline(&browser, 4, "none");
  EXPECT_EQ(browser_lines(browser), (std::vector<std::string>{"first", "second", "third"}));
}

struct LabelCase {
  int n;
  const char* label;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << "n=" << c.n;
}

class ObjectSlabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ObjectSlabel, CutsTheTextToItsFirstNCharacters) {
  Fl_Button button(0, 0, 10, 10, "old");
  {
    const std::string text = "abcdef";
    fl_set_object_Slabel(&button, text, GetParam().n);
  }
  EXPECT_STREQ(button.label(), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectSlabel,
                         ::testing::Values(LabelCase{3, "abc"}, LabelCase{0, ""},
                                           LabelCase{5, "abcde"}, LabelCase{6, "abcdef"},
                                           LabelCase{7, "abcdef"}, LabelCase{-1, "abcdef"}));

}  // namespace
