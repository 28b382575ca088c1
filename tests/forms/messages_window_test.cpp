// The Messages window: layout, one line per line of text, save, Quit and
// closing, driven by a timed script while the window polls.
#include <gtest/gtest.h>

#include <FL/Fl_Browser.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "forms/messages_window.h"
#include "tests/support/gui_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/test_files.h"
#include "tests/support/widget_tree.h"

namespace mox_test {
namespace {

const char* const kTitle = "Messages";

std::vector<std::string> shown_lines() {
  Fl_Window* window = shown_window(kTitle);
  auto* browser =
      window ? static_cast<Fl_Browser*>(find_widget(*window, "Fl_Multi_Browser")) : nullptr;
  std::vector<std::string> lines;
  if (!browser) return lines;
  for (int i = 1; i <= browser->size(); ++i)
    lines.push_back(browser->text(i));
  return lines;
}

GuiStep window_up() {
  return wait_until([] { return shown_window(kTitle) != nullptr; });
}

std::string temporary_path(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("mox_forms_" + name)).string();
}

TEST(MessagesWindow, LayoutForFiftyCharacters) {
  drain_readqueue();
  std::vector<WidgetRow> rows;
  bool modal = false;
  GuiScript script;
  script.then("window up", window_up())
      .then("take the layout", act([&] {
              Fl_Window* window = shown_window(kTitle);
              rows = widget_rows(*window);
              modal = window->modal();
              save_screenshot(*window, "messages_window");
            }))
      .then("quit", press_in(kTitle, "Quit"));
  script.start();
  fl_show_Sbigmessages("first line\nsecond line", 50);
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(modal);
  const std::vector<std::string> expected = {
      "0 Fl_Window 0 0 310 570 \"Messages\" box=1 type=240 align=1 font=0 size=14",
      "1 Fl_Multi_Browser 5 10 300 500 \"\" box=0 type=3 align=2 font=0 size=14",
      "1 Fl_Button 250 530 50 30 \"Quit\" box=2 type=0 align=0 font=0 size=14",
      "1 Fl_Button 80 530 50 30 \"save\" box=2 type=0 align=0 font=0 size=14",
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i == 0) {
      // The window's position is the display's choice.
      rows[i].x = rows[i].y = 0;
    }
    EXPECT_EQ(to_string(rows[i]), expected[i]);
  }
  EXPECT_EQ(shown_window(kTitle), nullptr);
}

struct SplitCase {
  const char* text;
  std::vector<std::string> lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << "[";
  for (const char* p = c.text; *p; ++p)
    *os << (*p == '\n' ? "|" : std::string(1, *p));
  *os << "]";
}

class MessagesLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(MessagesLines, OneBrowserLinePerLineOfText) {
  drain_readqueue();
  std::vector<std::string> lines;
  GuiScript script;
  script.then("window up", window_up())
      .then("take the lines", act([&] { lines = shown_lines(); }))
      .then("quit", press_in(kTitle, "Quit"));
  script.start();
  fl_show_Sbigmessages(GetParam().text, 40);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessagesLines,
                         ::testing::Values(SplitCase{"a\n\nb", {"a", "", "b"}},
                                           SplitCase{"a\n", {"a"}}, SplitCase{"", {""}},
                                           SplitCase{"one line", {"one line"}},
                                           SplitCase{"x\ny\n\n", {"x", "y", ""}},
                                           SplitCase{"\nz", {"", "z"}},
                                           SplitCase{"50% %d\tend", {"50% %d\tend"}}));

TEST(MessagesWindow, SaveWritesTheWholeTextToTheChosenFile) {
  drain_readqueue();
  const std::string path = temporary_path("saved.txt");
  std::remove(path.c_str());
  const std::string text = "line 1\n\nline 3 100%\n";
  GuiScript script;
  script.then("window up", window_up())
      .then("save", press_in(kTitle, "save"))
      .then("choose the file", choose_file("save message", path))
      .then("the window stays", wait_until([] {
              return shown_window("save message") == nullptr && shown_window(kTitle) != nullptr;
            }))
      .then("quit", press_in(kTitle, "Quit"));
  script.start();
  fl_show_Sbigmessages(text, 40);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(file_text(path), text);
  std::remove(path.c_str());
}

TEST(MessagesWindow, SaveEmptiesAnExistingFile) {
  drain_readqueue();
  const std::string path = temporary_path("replaced.txt");
  std::ofstream(path) << "an older and much longer text than the new one\n";
  GuiScript script;
  script.then("save", press_in(kTitle, "save"))
      .then("choose the file", choose_file("save message", path))
      .then("quit", press_in(kTitle, "Quit"));
  script.start();
  fl_show_Sbigmessages("new", 40);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(file_text(path), "new");
  std::remove(path.c_str());
}

TEST(MessagesWindow, CancellingTheFileSelectorLeavesTheWindowOpen) {
  drain_readqueue();
  bool still_open = false;
  GuiScript script;
  script.then("save", press_in(kTitle, "save"))
      .then("cancel", cancel_file_chooser("save message"))
      .then("selector gone", wait_until([] { return shown_window("save message") == nullptr; }))
      .then("look", act([&] { still_open = shown_window(kTitle) != nullptr; }))
      .then("quit", press_in(kTitle, "Quit"));
  script.start();
  fl_show_Sbigmessages("text", 40);
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(still_open);
}

TEST(MessagesWindow, AFileThatCannotBeWrittenIsReported) {
  drain_readqueue();
  const std::string path = temporary_path("no_such_folder/saved.txt");
  const std::string alert = "cannot write the messages to " + path;
  GuiScript script;
  script.then("save", press_in(kTitle, "save"))
      .then("choose the file", choose_file("save message", path))
      .then("the alert says so", wait_until([&] { return shown_label(alert); }))
      .then("close the alert", press("Close"))
      .then("quit", press_in(kTitle, "Quit"));
  script.start();
  fl_show_Sbigmessages("text", 40);
  EXPECT_TRUE(script.finished());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(MessagesWindow, ClosingTheWindowEndsTheCall) {
  drain_readqueue();
  GuiScript script;
  script.then("close", close_window(kTitle));
  script.start();
  fl_show_Sbigmessages("text", 40);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(shown_window(kTitle), nullptr);
}

}  // namespace
}  // namespace mox_test
