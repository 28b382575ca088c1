// The page viewer window: layout in both languages, paging and the page
// field, and its pdf and text files, driven by a timed script while the
// viewer polls. The files go to the working directory, a scratch directory
// here.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "forms/KPW_afficheur.h"
#include "forms/KPW_afficheur_filtre_impression.h"
#include "tests/forms/real_pointer.h"
#include "tests/support/gui_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/programs.h"
#include "tests/support/stream_capture.h"
#include "tests/support/test_files.h"
#include "tests/support/widget_tree.h"

namespace mox_test {
namespace {

// Makes a directory the working directory for the life of the object.
class working_directory {
 public:
  // getcwd with a null buffer allocates one of the needed size, which is freed once copied; if it
  // fails, "." is saved instead.
  explicit working_directory(const std::string& path) {
    char* old = getcwd(nullptr, 0);
    saved_ = old ? old : ".";
    std::free(old);
    // A failed chdir is only a failed expectation, so the object is still built and its destructor
    // still runs.
    EXPECT_EQ(chdir(path.c_str()), 0);
  }
  // Going back to the saved directory keeps the next test from running inside a scratch directory
  // that is about to be removed.
  ~working_directory() { EXPECT_EQ(chdir(saved_.c_str()), 0); }
  // Copies are deleted so the old directory is restored exactly once.
  working_directory(const working_directory&) = delete;
  working_directory& operator=(const working_directory&) = delete;

 private:
  std::string saved_;
};

// A column line, one text line and a closing line; in the text file the text line comes out
// between two rules of 55 dashes, as TheTextFileStaysAndIsReported checks.
std::vector<std::string> three_lines() {
  return {"#C T10 T20 T ", "Name# Value", "#T"};
}

// 78 counted lines in a column of 20: two pages.
std::vector<std::string> two_pages() {
  std::vector<std::string> lines = {"#C 20 "};
  for (int i = 1; i <= 78; ++i)
    lines.push_back("line " + std::to_string(i));
  return lines;
}

// The widget of the viewer's window whose top left corner is at (x, y).
Fl_Widget* widget_at(KPW_afficheur& viewer, int x, int y) {
  // Positions are the fixed layout coordinates listed in LayoutInBothLanguages; the first child at
  // that corner wins, and nullptr means none is there.
  Fl_Window* form = viewer.mon_form();
  for (int i = 0; i < form->children(); ++i) {
    if (form->child(i)->x() == x && form->child(i)->y() == y) return form->child(i);
  }
  return nullptr;
}

Fl_Browser* browser_of(KPW_afficheur& viewer) {
  // (10, 50) is the browser's corner in the layout.
  return static_cast<Fl_Browser*>(widget_at(viewer, 10, 50));
}

std::vector<std::string> browser_lines(KPW_afficheur& viewer) {
  std::vector<std::string> lines;
  Fl_Browser* browser = browser_of(viewer);
  // Fl_Browser numbers its lines from 1 to size().
  for (int i = 1; i <= browser->size(); ++i)
    lines.push_back(browser->text(i));
  return lines;
}

std::string page_label(KPW_afficheur& viewer) {
  // (80, 20) is the "page n / m" text; a null label reads as an empty string.
  const char* label = widget_at(viewer, 80, 20)->label();
  return label ? label : "";
}

std::string page_field(KPW_afficheur& viewer) {
  // (150, 445) is the page field next to the go button.
  return static_cast<Fl_Input*>(widget_at(viewer, 150, 445))->value();
}

// What the viewer shows: its page label, page field and browser lines.
struct Shown {
  std::string label;
  std::string field;
  std::vector<std::string> lines;
};

GuiStep take(KPW_afficheur& viewer, Shown& shown) {
  // The snapshot is taken when the script reaches this step, while activation is still running,
  // not when the step is built.
  return act([&viewer, &shown] {
    shown = {page_label(viewer), page_field(viewer), browser_lines(viewer)};
  });
}

GuiStep viewer_up(KPW_afficheur& viewer) {
  // The window is shown only inside activation, so a script must be started before activation is
  // called for this step ever to pass.
  return wait_until([&viewer] { return viewer.mon_form()->shown(); });
}

// Presses the go button, which has no label.
GuiStep press_go(KPW_afficheur& viewer) {
  // do_callback runs the button's callback directly, with no mouse event.
  return act([&viewer] { widget_at(viewer, 190, 445)->do_callback(); });
}

// A viewer keeps its window for its whole life; the test deletes it at the
// end.
class test_viewer : public KPW_afficheur {
 public:
  using KPW_afficheur::KPW_afficheur;
  // The window from mon_form is deleted with the test object, so each test leaves no window
  // behind.
  ~test_viewer() { delete mon_form(); }
  test_viewer(const test_viewer&) = delete;
  test_viewer& operator=(const test_viewer&) = delete;
};

class Viewer : public ::testing::Test {
 protected:
  // end() closes the parent group so that windows made later are not added to it.
  Viewer() : parent(320, 120, "viewer parent") { parent.end(); }
  // Each test starts with an empty read queue.
  void SetUp() override { drain_readqueue(); }
  Fl_Window parent;
};

TEST_F(Viewer, LayoutInBothLanguages) {
  const struct {
    // 0 gives the French labels, 1 the English ones.
    int english;
    std::vector<std::string> labels;  // next, previous, cancel, pdf, text
  } languages[] = {
      {0, {"page suivante", "page precedente", "ANNULER", "fichier pdf", "fichier texte"}},
      {1, {"next page", "previous page", "CANCEL", "pdf file", "text file"}},
  };
  for (const auto& language : languages) {
    test_viewer viewer(&parent, language.english);
    // Building a viewer does not show its window; only activation does.
    EXPECT_FALSE(viewer.mon_form()->shown());
    std::vector<WidgetRow> rows;
    bool parent_active = true;
    const std::vector<std::string> lines = three_lines();
    GuiScript script;
    script.then("viewer up", viewer_up(viewer))
        .then("take the layout", act([&] {
                // Once drawn, a forms text object has its label inside.
                ASSERT_TRUE(show_and_wait(*viewer.mon_form()));
                rows = widget_rows(*viewer.mon_form());
                parent_active = parent.active();
                save_screenshot(*viewer.mon_form(),
                                language.english ? "viewer_english" : "viewer_french");
              }))
        .then("cancel", press(language.labels[2]));
    script.start();
    // activation returns only once the viewer is closed; the script started just above acts on the
    // window in the meantime.
    viewer.activation(lines.data(), 3, "Three lines", "");
    EXPECT_TRUE(script.finished());
    // The parent was inactive while the viewer was up and is active again once it closed.
    EXPECT_FALSE(parent_active);
    EXPECT_TRUE(parent.active());
    EXPECT_FALSE(viewer.mon_form()->shown());
    // Every labelled button shares box 2, font 8 and size 12; only the place, size and label
    // change.
    const auto button = [](int x, int y, int w, int h, const std::string& label) {
      return "1 Fl_Button " + std::to_string(x) + " " + std::to_string(y) + " " +
             std::to_string(w) + " " + std::to_string(h) + " \"" + label +
             "\" box=2 type=0 align=0 font=8 size=12";
    };
    const std::vector<std::string> expected = {
        "0 Fl_Window 0 0 820 500 \"\" box=0 type=240 align=1 font=0 size=14",
        "1 Fl_Box 0 0 820 500 \"\" box=2 type=0 align=0 font=0 size=14",
        "1 Fl_Browser 10 50 800 370 \"\" box=3 type=2 align=2 font=8 size=14",
        "1 Fl_FormsText 230 20 310 20 \"Three lines\" box=0 type=0 align=16 font=1 size=14",
        "1 Fl_FormsText 80 20 120 20 \"page 1 / 1    \" box=0 type=0 align=20 font=0 size=14",
        button(270, 430, 120, 20, language.labels[0]),
        button(270, 460, 120, 20, language.labels[1]),
        button(40, 430, 90, 50, language.labels[2]),
        button(460, 430, 100, 50, language.labels[3]),
        button(660, 430, 100, 50, language.labels[4]),
        "1 Fl_Input 150 445 40 20 \"\" box=3 type=0 align=4 font=0 size=14",
        "1 Fl_Button 190 445 20 20 \"\" box=2 type=0 align=0 font=0 size=14",
    };
    // An assertion, not an expectation, since the loop below indexes both vectors by the same
    // position.
    ASSERT_EQ(rows.size(), expected.size());
    // The window's place on screen depends on the display, so it is zeroed before the rows are
    // compared.
    rows[0].x = rows[0].y = 0;  // the window's position is the display's
    for (size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(to_string(rows[i]), expected[i]) << language.english;
  }
}

TEST_F(Viewer, PagingAndThePageField) {
  test_viewer viewer(&parent, 1);
  const std::vector<std::string> lines = two_pages();
  // Every shown text line starts with this format prefix.
  const std::string prefix = "@f@S12 ";
  // Seven snapshots in the fixed part of the script, then one for each of the five typed values
  // below.
  std::vector<Shown> seen(12);
  GuiScript script;
  script.then("viewer up", viewer_up(viewer))
      .then("first page", take(viewer, seen[0]))
      .then("next page", press("next page"))
      .then("read", pressed_is_read())
      .then("second page", take(viewer, seen[1]))
      .then("next page on the last", press("next page"))
      .then("read", pressed_is_read())
      .then("still the second", take(viewer, seen[2]))
      .then("previous page", press("previous page"))
      .then("read", pressed_is_read())
      .then("first again", take(viewer, seen[3]))
      .then("previous page on the first", press("previous page"))
      .then("read", pressed_is_read())
      .then("still the first", take(viewer, seen[4]))
      .then("type 2", type_text("2"))
      .then("go", press_go(viewer))
      .then("read", pressed_is_read())
      .then("went to 2", take(viewer, seen[5]))
      .then("type 1", type_text("1"))
      .then("go", press_go(viewer))
      .then("read", pressed_is_read())
      .then("went to 1", take(viewer, seen[6]));
  int i = 7;
  // Each value is outside pages 1 to 2 or is no number at all: past the last page, zero, empty, a
  // letter, and the smallest int; each one leaves page 1 in place.
  for (const char* typed : {"3", "0", "", "x", "-2147483648"}) {
    script.then(std::string("type ") + typed, type_text(typed))
        .then("go", press_go(viewer))
        .then("read", pressed_is_read())
        .then("unchanged", take(viewer, seen[static_cast<size_t>(i++)]));
  }
  script.then("cancel", press("CANCEL"));
  script.start();
  viewer.activation(lines.data(), static_cast<int>(lines.size()), "Two pages", "");
  ASSERT_TRUE(script.finished());

  std::vector<std::string> first = {""};
  for (int n = 1; n <= 77; ++n)
    first.push_back(prefix + "line " + std::to_string(n));
  const std::vector<std::string> second = {prefix + "line 78"};
  // Snapshots 3 and 4 show that "previous page" on the first page stays there, just as snapshot 2
  // shows "next page" on the last.
  for (size_t k : {0, 3, 4, 6}) {
    EXPECT_EQ(seen[k].label, "page 1 / 2    ") << k;
    EXPECT_EQ(seen[k].field, "1") << k;
    EXPECT_EQ(seen[k].lines, first) << k;
  }
  for (size_t k : {1, 2, 5}) {
    EXPECT_EQ(seen[k].label, "page 2 / 2    ") << k;
    EXPECT_EQ(seen[k].field, "2") << k;
    EXPECT_EQ(seen[k].lines, second) << k;
  }
  for (size_t k = 7; k < seen.size(); ++k) {
    // The field is not checked here, since it keeps the text typed into it.
    EXPECT_EQ(seen[k].label, "page 1 / 2    ") << k;  // the field keeps what was typed
    EXPECT_EQ(seen[k].lines, first) << k;
  }
  // mon_page counts from 0, so the first page, the one left shown, is 0.
  EXPECT_EQ(viewer.mon_page(), 0);
}

TEST_F(Viewer, AnEmptyDocumentHasOneEmptyPage) {
  test_viewer viewer(&parent, 0);
  const std::string none;
  Shown before, after;
  GuiScript script;
  script.then("viewer up", viewer_up(viewer))
      .then("look", take(viewer, before))
      .then("next", press("page suivante"))
      .then("read", pressed_is_read())
      .then("previous", press("page precedente"))
      .then("read", pressed_is_read())
      .then("look again", take(viewer, after))
      .then("cancel", press("ANNULER"));
  script.start();
  // A pointer to one string is passed with a count of 0, so no line is read.
  viewer.activation(&none, 0, "", "");
  ASSERT_TRUE(script.finished());
  // Even with no lines there is one page, "1 / 1", and the browser is empty, without the leading
  // empty line.
  EXPECT_EQ(before.label, "page 1 / 1    ");
  EXPECT_EQ(before.field, "1");
  EXPECT_TRUE(before.lines.empty());
  EXPECT_EQ(after.label, before.label);
  EXPECT_TRUE(after.lines.empty());
}

TEST_F(Viewer, NothingToShowReactivatesTheParentAtOnce) {
  test_viewer viewer(&parent, 1);
  // Null lines with a count of 5 return at once without showing the window, leaving the parent
  // active; the list overload does the same for an empty list.
  viewer.activation(nullptr, 5, "none", "");
  EXPECT_TRUE(parent.active());
  std::list<std::string> empty;
  viewer.activation(empty, "none", "");
  EXPECT_TRUE(parent.active());
  EXPECT_FALSE(viewer.mon_form()->shown());
}

// A screen line is cut every 161 characters, and every piece starts with
// the line's format prefix: a piece starting with "@b", "@@" or "@-" shows
// those characters as they are instead of reading them as formats.
TEST_F(Viewer, ALongTitleAndLongScreenLinesAreCut) {
  test_viewer viewer(&parent, 1);
  const std::string title(100, 't');
  const std::string text =
      std::string(154, 'w') + "@b" + std::string(159, 'x') + "@@" + std::string(159, 'y') + "@-z";
  // The "#C 500 " column is long enough that everything fits on one page.
  const std::vector<std::string> lines = {"#C 500 ", std::string(193, 'w'), text};
  std::string shown_title;
  Shown shown;
  GuiScript script;
  script.then("viewer up", viewer_up(viewer))
      .then("look", act([&] { shown_title = widget_at(viewer, 230, 20)->label(); }))
      .then("lines", take(viewer, shown))
      .then("cancel", press("CANCEL"));
  script.start();
  viewer.activation(lines.data(), 3, title, "");
  ASSERT_TRUE(script.finished());
  // The 100-character title is cut to 81 characters.
  EXPECT_EQ(shown_title, std::string(81, 't'));
  const std::string prefix = "@f@S12 ";
  const std::string first = prefix + std::string(193, 'w');
  const std::string second = prefix + text;
  // With the 7-character prefix the first line is 200 characters: 161 of them, then the last 39
  // with the prefix again; the second fills 161 with 154 w's, then each "@b", "@@" and "@-" piece
  // starts a new 161-character piece of its own.
  EXPECT_EQ(shown.lines,
            (std::vector<std::string>{"", first.substr(0, 161), prefix + first.substr(161),
                                      second.substr(0, 161), prefix + "@b" + std::string(159, 'x'),
                                      prefix + "@@" + std::string(159, 'y'), prefix + "@-z"}));
}

TEST_F(Viewer, AListIsShownFromACopyThatGoesWithItsFilters) {
  test_viewer viewer(&parent, 1);
  std::list<std::string> lines = {"#C 8 ", "from a", "list"};
  Shown shown;
  GuiScript script;
  script.then("viewer up", viewer_up(viewer))
      .then("look", take(viewer, shown))
      .then("cancel", press("CANCEL"));
  script.start();
  // The list overload shows the list from a copy kept with its filters for as long as the window
  // is up.
  viewer.activation(lines, "list", "");
  ASSERT_TRUE(script.finished());
  EXPECT_EQ(shown.lines, (std::vector<std::string>{"", "@f@S12 from a", "@f@S12 list"}));
  // The parent is active again once the viewer closes.
  EXPECT_TRUE(parent.active());
  // The copy is gone: nothing is left to write.
  scratch_dir dir;
  // Any file written below would land in the scratch directory, where the checks look for it.
  working_directory in(dir.path());
  viewer.fichier_texte();
  viewer.fichier_pdf();
  // After closing, neither file button has lines to write, so no file appears.
  EXPECT_FALSE(file_exists("tmp.txt"));
  EXPECT_FALSE(file_exists("tmp.pdf"));
}

TEST_F(Viewer, ClosingTheWindowCountsAsCancel) {
  test_viewer viewer(&parent, 1);
  const std::vector<std::string> lines = three_lines();
  GuiScript script;
  // The window is closed as a window manager would close it, not through the cancel button.
  script.then("viewer up", viewer_up(viewer)).then("close", close_front_window());
  script.start();
  viewer.activation(lines.data(), 3, "closed", "");
  EXPECT_TRUE(script.finished());
  // The script ended by its steps, not by its time limit.
  EXPECT_FALSE(script.timed_out());
  EXPECT_TRUE(parent.active());
  EXPECT_FALSE(viewer.mon_form()->shown());
}

// The viewer is not modal: while it is shown, a real click reaches a button
// of another window of the program; it stays above the program's windows.
TEST_F(Viewer, TheViewerIsNotModalAndStaysAbove) {
  // The real clicks below need xdotool on the path; without it the test fails at once.
  ASSERT_TRUE(on_path("xdotool"));
  test_viewer viewer(&parent, 1);
  Fl_Window other(120, 60, "other");
  Fl_Button button(10, 10, 100, 40, "elsewhere");
  other.end();
  int clicks = 0;
  // The click count goes through the callback's user data pointer.
  button.callback([](Fl_Widget*, void* count) { ++*static_cast<int*>(count); }, &clicks);
  const std::vector<std::string> lines = three_lines();
  bool modal = true, above = false;
  GuiScript script(10.0);
  script.then("viewer up", viewer_up(viewer))
      .then("look", act([&] {
              // FLTK's non_modal window stays above the program's other windows without taking
              // their events, while modal() stays false.
              modal = viewer.mon_form()->modal();
              above = viewer.mon_form()->non_modal();
              other.show();
            }))
      .then("other up", wait_until([&] {
              // The two windows are placed apart so that the click on the other button cannot land
              // on the viewer.
              return show_and_wait(other) && place_window(*viewer.mon_form(), 0, 0) &&
                     place_window(other, 500, 400);
            }))
      .then("click elsewhere", click_on(button))
      .then("clicked", wait_until([&] { return clicks == 1; }))
      .then("cancel", click_on(*widget_at(viewer, 40, 430)));
  script.start();
  viewer.activation(lines.data(), 3, "not modal", "");
  EXPECT_TRUE(script.finished());
  EXPECT_FALSE(modal);
  EXPECT_TRUE(above);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(viewer.mon_form()->shown());
  EXPECT_TRUE(parent.active());
}

// The PDF the print filter writes for `lines`, `outputs` times in a row
// through one filter (the last one).
std::string pdf_of(const std::vector<std::string>& lines, int outputs = 1) {
  // Only the last output is returned; the filter keeps state from one output to the next, so a
  // second output can differ from the first.
  KPW_afficheur_filtre_impression filter(lines.data(), static_cast<int>(lines.size()));
  std::string pdf;
  for (int i = 0; i < outputs; ++i) {
    std::ostringstream out;
    filter.imprime_pdf(out);
    pdf = out.str();
  }
  return pdf;
}

TEST_F(Viewer, WithoutAViewerProgramThePdfFileStaysAndIsReported) {
  const struct {
    int english;
    const char* pdf_button;
    const char* message;
    const char* cancel;
  } languages[] = {{0, "fichier pdf", "generation du fichier tmp.pdf", "ANNULER"},
                   {1, "pdf file", "generation of tmp.pdf file", "CANCEL"}};
  // Starts with the layout that the first output left: no rules in the
  // first line's block, then the ruled ones.
  const std::vector<std::string> lines = {"Name# Value", "#C T10 T20 T ", "Name# Value"};
  for (const auto& language : languages) {
    scratch_dir dir;
    working_directory in(dir.path());
    test_viewer viewer(&parent, language.english);
    std::string first;
    GuiScript script;
    // No viewer program is given, so the file stays and a message reports it; the message window
    // is closed with its "Close" button.
    script.then("viewer up", viewer_up(viewer))
        .then("pdf", press(language.pdf_button))
        .then("reported", wait_until([&] { return shown_label(language.message); }))
        .then("keep the file", act([&] { first = file_text("tmp.pdf"); }))
        .then("close the message", press("Close"))
        .then("pdf again", press(language.pdf_button))
        .then("reported again", wait_until([&] { return shown_label(language.message); }))
        .then("close the message", press("Close"))
        .then("cancel", press(language.cancel));
    script.start();
    viewer.activation(lines.data(), 3, "pdf", "");
    ASSERT_TRUE(script.finished());
    // The first press matches one output of a new filter and the second press matches a second
    // output of one filter, so both presses go through the same filter.
    EXPECT_EQ(first, pdf_of(lines));
    EXPECT_EQ(file_text("tmp.pdf"), pdf_of(lines, 2));
    EXPECT_NE(first, file_text("tmp.pdf"));
  }
}

// A viewer program that records its arguments and keeps a copy of the file
// it is given, beside itself.
std::string copying_viewer(const scratch_dir& dir, const std::string& name) {
  // The script appends its argument count and its first argument to arguments.txt and copies that
  // file; both go beside the script, since it finds its own directory from $0.
  const std::string path = dir.write(name,
                                     "#!/bin/sh\n"
                                     "here=$(dirname \"$0\")\n"
                                     "echo \"$# $1\" >> \"$here/arguments.txt\"\n"
                                     "cp \"$1\" \"$here/copy.pdf\"\n");
  // Without the execute bit the viewer could not run the script.
  chmod(path.c_str(), 0755);
  return path;
}

TEST_F(Viewer, TheViewerProgramGetsTmpPdfWhichIsRemovedAfterwards) {
  scratch_dir dir;
  working_directory in(dir.path());
  const std::string program = copying_viewer(dir, "viewer.sh");
  test_viewer viewer(&parent, 1);
  const std::vector<std::string> lines = three_lines();
  GuiScript script;
  script.then("viewer up", viewer_up(viewer))
      .then("pdf", press("pdf file"))
      .then("the program ran", wait_until([&] { return file_exists(dir / "copy.pdf"); }))
      .then("cancel", press("CANCEL"));
  script.start();
  viewer.activation(lines.data(), 3, "viewed", program);
  ASSERT_TRUE(script.finished());
  // The program gets exactly one argument, tmp.pdf, named relative to the working directory.
  EXPECT_EQ(file_text(dir / "arguments.txt"), "1 tmp.pdf\n");
  EXPECT_EQ(file_text(dir / "copy.pdf"), pdf_of(lines));
  // tmp.pdf is gone once the program has run.
  EXPECT_FALSE(file_exists("tmp.pdf"));
}

// A viewer program that removes "tmp.pdf" and writes a file of its own under
// that name: the system may give the new file the inode of the removed one,
// yet the viewer removes only the file it wrote, which it holds open.
TEST_F(Viewer, AFileTheViewerProgramPutsInPlaceOfTmpPdfStays) {
  const std::vector<std::string> lines = three_lines();
  // Three rounds, since whether the new file takes the removed file's inode varies from run to
  // run.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    scratch_dir dir;
    working_directory in(dir.path());
    const std::string program = dir.write("replacing.sh",
                                          "#!/bin/sh\n"
                                          "cp tmp.pdf seen.pdf\n"
                                          "rm tmp.pdf; echo mine > tmp.pdf\n");
    chmod(program.c_str(), 0755);
    test_viewer viewer(&parent, 1);
    GuiScript script;
    script.then("viewer up", viewer_up(viewer))
        .then("pdf", press("pdf file"))
        .then("the program ran", wait_until([&] { return file_exists(dir / "seen.pdf"); }))
        .then("read", pressed_is_read())
        .then("cancel", press("CANCEL"));
    script.start();
    viewer.activation(lines.data(), 3, "replaced", program);
    ASSERT_TRUE(script.finished());
    // The program saw the viewer's pdf before it replaced it.
    EXPECT_EQ(file_text(dir / "seen.pdf"), pdf_of(lines));
    // The replacement, not written by the viewer, is left as the program wrote it.
    EXPECT_EQ(file_text("tmp.pdf"), "mine\n");
  }
}

TEST_F(Viewer, ACommandTextIsOneProgramNameAndRunsNothingElse) {
  scratch_dir dir;
  working_directory in(dir.path());
  const std::string injected = dir / "injected";
  const std::string real = copying_viewer(dir, "viewer.sh");
  // A program whose name holds quotes, a substitution and a ';' is run as
  // itself, once.
  const std::string odd =
      copying_viewer(dir, "view \"it\" $(touch injected) `touch injected`; x.sh");
  const std::vector<std::string> lines = three_lines();
  // Each command mixes a real program's path with shell syntax; the whole text is taken as one
  // program name, which does not exist, so nothing runs, an error "cannot run <command>: " is
  // written, and tmp.pdf is still removed.
  const std::string commands[] = {
      real + "\" ; touch " + injected + " ; \"",
      real + "\" tmp.pdf; touch " + injected + "; echo \"",
      "$(touch " + injected + ")",
      "`touch " + injected + "`",
      real + " tmp.pdf && touch " + injected,
  };
  for (const std::string& command : commands) {
    test_viewer viewer(&parent, 1);
    stream_capture errors;
    GuiScript script;
    script.then("viewer up", viewer_up(viewer))
        .then("pdf", press("pdf file"))
        .then("cancel", press("CANCEL"));
    script.start();
    viewer.activation(lines.data(), 3, "quoted", command);
    ASSERT_TRUE(script.finished()) << command;
    EXPECT_FALSE(file_exists(injected)) << command;
    EXPECT_FALSE(file_exists(dir / "arguments.txt")) << command;
    EXPECT_FALSE(file_exists("tmp.pdf")) << command;
    // The captured error output must hold the whole command text as the program name.
    EXPECT_NE(errors.text().find("cannot run " + command + ": "), std::string::npos)
        << errors.text();
  }
  test_viewer viewer(&parent, 1);
  GuiScript script;
  script.then("viewer up", viewer_up(viewer))
      .then("pdf", press("pdf file"))
      .then("cancel", press("CANCEL"));
  script.start();
  // The odd name belongs to an existing script, so it runs once with tmp.pdf, and none of the
  // shell syntax in its name is carried out.
  viewer.activation(lines.data(), 3, "odd name", odd);
  ASSERT_TRUE(script.finished());
  EXPECT_EQ(file_text(dir / "arguments.txt"), "1 tmp.pdf\n");
  EXPECT_EQ(file_text(dir / "copy.pdf"), pdf_of(lines));
  EXPECT_FALSE(file_exists(injected));
  EXPECT_FALSE(file_exists("tmp.pdf"));
}

TEST_F(Viewer, TheTextFileStaysAndIsReported) {
  const struct {
    int english;
    const char* button;
    const char* message;
    const char* cancel;
  } languages[] = {{0, "fichier texte", "generation du fichier tmp.txt", "ANNULER"},
                   {1, "text file", "generation of tmp.txt file", "CANCEL"}};
  const std::vector<std::string> lines = three_lines();
  for (const auto& language : languages) {
    scratch_dir dir;
    working_directory in(dir.path());
    test_viewer viewer(&parent, language.english);
    GuiScript script;
    script.then("viewer up", viewer_up(viewer))
        .then("text", press(language.button))
        .then("reported", wait_until([&] { return shown_label(language.message); }))
        .then("close the message", press("Close"))
        .then("cancel", press(language.cancel));
    script.start();
    // A viewer program is given, yet the text file is still kept and reported.
    viewer.activation(lines.data(), 3, "text", "/bin/false");
    ASSERT_TRUE(script.finished());
    const std::string rule(55, '-');
    // The text line comes out between two rules of 55 dashes.
    EXPECT_EQ(file_text("tmp.txt"), rule + "\nName# Value\n" + rule + "\n");
  }
}

TEST_F(Viewer, FilesThatCannotBeWrittenAreReportedAndNothingRuns) {
  const struct {
    int english;
    const char* button;
    const char* file;
    const char* alert;
  } cases[] = {
      {1, "pdf file", "tmp.pdf", "tmp.pdf cannot be written"},
      {0, "fichier pdf", "tmp.pdf", "le fichier tmp.pdf ne peut pas etre ecrit"},
      {1, "text file", "tmp.txt", "tmp.txt cannot be written"},
      {0, "fichier texte", "tmp.txt", "le fichier tmp.txt ne peut pas etre ecrit"},
  };
  const std::vector<std::string> lines = three_lines();
  for (const auto& c : cases) {
    scratch_dir dir;
    working_directory in(dir.path());
    // A directory in the file's place: no one can open it for writing.
    ASSERT_EQ(mkdir(c.file, 0755), 0);
    // A real program is given, so a missing arguments.txt below shows that nothing ran.
    const std::string program = copying_viewer(dir, "viewer.sh");
    test_viewer viewer(&parent, c.english);
    GuiScript script;
    script.then("viewer up", viewer_up(viewer))
        .then("write", press(c.button))
        .then("the alert", wait_until([&] { return shown_label(c.alert); }))
        .then("close the alert", press("Close"))
        .then("cancel", close_front_window());
    script.start();
    viewer.activation(lines.data(), 3, "unwritable", program);
    ASSERT_TRUE(script.finished()) << c.alert;
    // The failed write stops the viewer program from running, and the directory is left as it was.
    EXPECT_FALSE(file_exists(dir / "arguments.txt"));
    struct stat info;
    ASSERT_EQ(stat(c.file, &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
  }
}

// A symbolic link named "tmp.pdf" is written through, and stays: when the
// writing fails (a link to a full device) and after the viewer program ran.
TEST_F(Viewer, ALinkNamedTmpPdfStays) {
  struct stat device;
  // The test is skipped where the system has no /dev/full.
  if (stat("/dev/full", &device) != 0) GTEST_SKIP() << "no /dev/full";
  const std::vector<std::string> lines = three_lines();
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "to a full device" : "to a file");
    scratch_dir dir;
    working_directory in(dir.path());
    const std::string mine = dir.write("mine.pdf", "mine");
    // The link points either at /dev/full, where every write fails, or at a regular file.
    ASSERT_EQ(symlink(full ? "/dev/full" : mine.c_str(), "tmp.pdf"), 0);
    const std::string program = copying_viewer(dir, "viewer.sh");
    test_viewer viewer(&parent, 1);
    GuiScript script;
    script.then("viewer up", viewer_up(viewer)).then("pdf", press("pdf file"));
    if (full) {
      script.then("the alert", wait_until([] { return shown_label("tmp.pdf cannot be written"); }))
          .then("close the alert", press("Close"));
    } else {
      script.then("the program ran", wait_until([&] { return file_exists(dir / "copy.pdf"); }));
    }
    script.then("read", pressed_is_read()).then("cancel", press("CANCEL"));
    script.start();
    viewer.activation(lines.data(), 3, "link", program);
    ASSERT_TRUE(script.finished());
    struct stat info;
    ASSERT_EQ(lstat("tmp.pdf", &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // The program runs only when the write through the link worked.
    EXPECT_EQ(file_exists(dir / "arguments.txt"), !full);
    // With /dev/full, mine.pdf is untouched; otherwise the pdf is written through the link into
    // mine.pdf.
    EXPECT_EQ(file_text(mine), full ? "mine" : pdf_of(lines));
  }
}

TEST_F(Viewer, ThePostScriptViewerRunsWithoutRemovingAFileItDidNotWrite) {
  scratch_dir dir;
  working_directory in(dir.path());
  // A program named ghostview, put first on PATH below, so the PostScript step runs this script.
  copying_viewer(dir, "ghostview");
  const std::string ps = dir.write("tmp.ps", "%!PS-Adobe-2.0\nshowpage\n");
  const char* old_path = std::getenv("PATH");
  const std::string saved = old_path ? old_path : "";
  // The third argument of 1 makes setenv replace the existing PATH.
  setenv("PATH", (dir.path() + ":" + saved).c_str(), 1);
  test_viewer viewer(&parent, 1);
  // Called directly, without activation: it shows the existing tmp.ps.
  viewer.imprime_tmp_ps();
  // PATH is restored right away so that later steps find the usual programs.
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(file_text(dir / "arguments.txt"), "1 tmp.ps\n");
  EXPECT_EQ(file_text(dir / "copy.pdf"), "%!PS-Adobe-2.0\nshowpage\n");
  // The viewer did not write tmp.ps, so it leaves it in place after the program ran.
  EXPECT_EQ(file_text(ps), "%!PS-Adobe-2.0\nshowpage\n");
  // Nor does the pdf step remove a "tmp.pdf" this viewer did not write.
  const std::string pdf = dir.write("tmp.pdf", "someone else's");
  stream_capture errors;
  viewer.imprime_tmp_pdf();
  // imprime_tmp_pdf leaves a tmp.pdf written by someone else in place.
  EXPECT_EQ(file_text(pdf), "someone else's");
}

}  // namespace
}  // namespace mox_test
