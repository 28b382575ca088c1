#include "forms/messages_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Multi_Browser.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include <algorithm>
#include <fstream>
#include <memory>

#include "forms/formspp.h"
#include "utilities/Stringpp.h"

namespace {

// Widest line, in characters, that keeps the window within the largest
// window size the display accepts.
constexpr int kMaxWidth = 5000;

// One browser line per piece of text between newlines; a final newline adds
// no empty line, and an empty text gives one empty line.
void fill(Fl_Browser& browser, const std::string& text) {
  std::string rest;
  browser.add(next_record(text, '\n', rest).c_str());
  while (!rest.empty()) {
    std::string after;
    browser.add(next_record(rest, '\n', after).c_str());
    rest.swap(after);
  }
}

// Asks for a file and writes the whole text into it; an alert says so when
// the file cannot be written.
void save(const std::string& text) {
  const char* chosen = fl_show_file_selector("save message", "", "*.txt", "");
  if (!chosen) return;
  const std::string path = chosen;
  std::ofstream file(path, std::ios::out | std::ios::trunc);
  if (file) {
    file << text;
    file.close();
  }
  if (!file) fl_show_Salert("cannot write the messages to " + path);
}

}  // namespace

void fl_show_Sbigmessages(const std::string& text, int w) {
  w = std::clamp(w, 0, kMaxWidth);
  auto window = std::make_unique<Fl_Window>(6 * w + 10, 570, "Messages");
  auto* browser = new Fl_Multi_Browser(5, 10, 6 * w, 500);
  auto* quit = new Fl_Button(250, 530, 50, 30, "Quit");
  auto* save_button = new Fl_Button(80, 530, 50, 30, "save");
  window->end();
  window->set_modal();
  fill(*browser, text);
  window->show();
  for (;;) {
    Fl::check();
    Fl_Widget* object = Fl::readqueue();
    if (object == quit || !window->shown()) break;
    if (object == save_button) save(text);
  }
}
