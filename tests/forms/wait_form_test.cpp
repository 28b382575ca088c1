/*
 * Checks that a wait form opens a modal window titled kTitle, holding a box and the form's
 * message, while the form object lives, and that the form keeps its own copy of the message. After
 * the form is destroyed the window is no longer shown, but its title and children remain readable
 * through the pointer kept from before.
 */
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <string>
#include <vector>

#include "forms/KPW_wait_form.h"
#include "tests/support/gui_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/widget_tree.h"

namespace mox_test {
namespace {

const char* const kTitle = "travail en cours ...";

TEST(WaitForm, ShowsItsTextUntilDestroyedAndKeepsItsWindow) {
  Fl_Window* window = nullptr;
  {
    auto text = std::make_unique<std::string>("reading the chart, please wait");
    KPW_wait_form form(*text);
    text.reset();  // the form keeps its own copy of the text
    window = shown_window(kTitle);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->modal());
    std::vector<std::string> rows;
    for (const WidgetRow& row : widget_rows(*window))
      rows.push_back(to_string(row));
    // The dump's first row begins with the window's screen position, which depends on the display,
    // so only the part from its size onward is compared.
    rows[0] = rows[0].substr(rows[0].find(" 600 60 "));  // the position is the display's
    const std::vector<std::string> expected = {
        " 600 60 \"travail en cours ...\" box=0 type=240 align=1 font=0 size=14",
        "1 Fl_Box 0 0 600 60 \"\" box=2 type=0 align=0 font=0 size=14",
        "1 Fl_FormsText 10 10 580 40 \"reading the chart, please wait\" box=0 type=0 align=16 "
        "font=0 size=14",
    };
    EXPECT_EQ(rows, expected);
    ASSERT_TRUE(show_and_wait(*window));
    EXPECT_FALSE(save_screenshot(*window, "wait_form").empty());
  }
  // The form's lifetime ended at the closing brace, so the lookup by title finds no shown window.
  EXPECT_EQ(shown_window(kTitle), nullptr);
  // Hidden, not deleted: the window and its text are still there.
  EXPECT_FALSE(window->shown());
  EXPECT_STREQ(window->label(), kTitle);
  ASSERT_EQ(window->children(), 2);
  EXPECT_STREQ(window->child(1)->label(), "reading the chart, please wait");
}

}  // namespace
}  // namespace mox_test
