/*
 * Builds and runs the page viewer window: the constructor lays out a browser, a page label, a page
 * field and buttons, and activation runs a polling loop that sends each button press to paging or
 * file writing. The three filters made from the line array give the screen pages, the PDF bytes
 * and the text file. visu_page is the single place that refills the browser, label and field from
 * page. The PDF written is held in written_pdf until imprime_tmp_pdf or a failed write removes it.
 */
#include "forms/KPW_afficheur.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "forms/form_end.h"
#include "forms/formspp.h"
#include "forms/run_program.h"
#include "utilities/String_numbers.h"
#include "utilities/list_helpers.h"

namespace {

// Browser lines are cut in pieces of this many characters.
constexpr size_t kBrowserLineLength = 161;
// Lengths handed to fl_set_object_Slabel with the title and with the page label.
constexpr int kTitleLength = 81;
constexpr int kPageLabelLength = 25;

const char* const kPdfFile = "tmp.pdf";
const char* const kTextFile = "tmp.txt";

Fl_Widget* add_button(int x, int y, int w, int h, const char* label) {
  Fl_Widget* button = fl_add_button(FL_NORMAL_BUTTON, x, y, w, h, label);
  button->labelfont(FL_TIMES);
  button->labelsize(12);
  return button;
}

// Adds text to the browser one line per line of text, a line longer than
// kBrowserLineLength in pieces of that length. Every piece of a text line
// starts with the line's format prefix, so that none of its characters is
// read as a format of the browser.
void fill_browser(Fl_Browser& browser, const std::string& text) {
  const std::string prefix = KPW_afficheur_filtre_affichage::screen_prefix;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // An empty text line still gets a browser line, since the piece loop below adds none for it.
    if (line.empty()) browser.add("");
    // The first piece already holds the prefix; only a line that starts with it passes it on to
    // its later pieces.
    const std::string continued = line.compare(0, prefix.size(), prefix) == 0 ? prefix : "";
    // Example: a 400-character line gives pieces at 0, 161 and 322, of 161, 161 and 78 characters.
    for (size_t piece = 0; piece < line.size(); piece += kBrowserLineLength)
      browser.add(((piece > 0 ? continued : "") + line.substr(piece, kBrowserLineLength)).c_str());
    // A text ending in '\n' brings start to the size here, so no empty browser line follows it.
    start = end + 1;
  }
}

}  // namespace

KPW_afficheur::KPW_afficheur(Fl_Window* parent, int english) : english(english), parent(parent) {
  form = fl_bgn_form(FL_NO_BOX, 820, 500);
  // A raised box fills the whole 820 by 500 window behind the other widgets.
  new Fl_Box(FL_UP_BOX, 0, 0, 820, 500, "");
  browser = new Fl_Browser(10, 50, 800, 370);
  browser->type(FL_HOLD_BROWSER);
  browser->box(FL_DOWN_BOX);
  browser->color(FL_BACKGROUND_COLOR);
  browser->labelfont(FL_TIMES);
  title_text = new Fl_FormsText(FL_NO_BOX, 230, 20, 310, 20);
  title_text->labelsize(14);
  title_text->align(FL_ALIGN_INSIDE);
  title_text->labelfont(FL_HELVETICA_BOLD);
  title_text->labeltype(FL_NORMAL_LABEL);
  page_label = fl_add_Stext(FL_NO_BOX, 80, 20, 120, 20, "");
  next_button = add_button(270, 430, 120, 20, say("page suivante", "next page"));
  previous_button = add_button(270, 460, 120, 20, say("page precedente", "previous page"));
  cancel_button = add_button(40, 430, 90, 50, say("ANNULER", "CANCEL"));
  pdf_button = add_button(460, 430, 100, 50, say("fichier pdf", "pdf file"));
  text_button = add_button(660, 430, 100, 50, say("fichier texte", "text file"));
  page_input = new Fl_Input(150, 445, 40, 20);
  page_input->type(FL_NORMAL_INPUT);
  // The small unlabelled button beside the page field sends the number typed in it.
  go_button = fl_add_button(FL_NORMAL_BUTTON, 190, 445, 20, 20, "");
  fl_end_form_as_placed();
}

const char* KPW_afficheur::say(const char* french, const char* english_text) const {
  return english ? english_text : french;
}

void KPW_afficheur::activation(const std::string* lines, int line_count, const std::string& title,
                               const std::string& command) {
  // The parent is deactivated and later reactivated even for a null array, which shows no window.
  if (parent) parent->deactivate();
  if (lines) {
    viewer_command = command;
    page = 0;
    // The filters keep reading lines, so the array must outlive them; the list overload clears
    // them before its copy goes.
    screen_filter = std::make_unique<KPW_afficheur_filtre_affichage>(lines, line_count);
    print_filter = std::make_unique<KPW_afficheur_filtre_impression>(lines, line_count);
    text_filter = std::make_unique<KPW_afficheur_filtre_texte>(lines, line_count);
    // The first page is put into the browser before the form is shown.
    visu_page();
    fl_set_object_Slabel(title_text, title, kTitleLength);
    fl_show_form_above(form, "");
    // A close through the window manager hides the window: it counts as
    // the cancel button.
    for (;;) {
      // Fl::check handles pending events without waiting; readqueue then gives a widget queued by
      // a press, or null, so the loop keeps polling until cancel or a hidden window ends it.
      Fl::check();
      Fl_Widget* object = Fl::readqueue();
      if (object == previous_button) {
        page_precedente();
      } else if (object == next_button) {
        page_suivante();
      } else if (object == pdf_button) {
        fichier_pdf();
      } else if (object == text_button) {
        fichier_texte();
      } else if (object == go_button) {
        // The field counts pages from 1; the smallest number has no page
        // before it.
        const int32_t typed = Stol(page_input->value());
        if (typed != INT32_MIN) page_numero(typed - 1);
      }
      if (object == cancel_button || !form->shown()) break;
    }
    form->hide();
  }
  if (parent) parent->activate();
}

void KPW_afficheur::activation(std::list<std::string>& lines, const std::string& title,
                               const std::string& command) {
  // array_convert copies the list into an array that this pointer owns for the call.
  const std::unique_ptr<std::string[]> copy(array_convert(lines));
  activation(copy.get(), static_cast<int>(lines.size()), title, command);
  // The filters read the copy, which goes now.
  screen_filter.reset();
  print_filter.reset();
  text_filter.reset();
}

void KPW_afficheur::visu_page() {
  // Before any activation there is no screen filter, and nothing is drawn.
  if (!screen_filter) return;
  browser->clear();
  fill_browser(*browser, screen_filter->visu_page(page));
  browser->show();
  // nb_pages is the index of the last page, so the total shown is one more: with nb_pages 2, the
  // first page reads "page 1 / 3".
  fl_set_object_Slabel(page_label,
                       "page " + unslong2S(static_cast<uint32_t>(page + 1)) + " / " +
                           unslong2S(static_cast<uint32_t>(screen_filter->nb_pages() + 1)) + "    ",
                       kPageLabelLength);
  // The field is refilled after each move, so it always shows the current page.
  fl_set_Sinput(page_input, unslong2S(static_cast<uint32_t>(page + 1)));
}

void KPW_afficheur::page_precedente() {
  if (page > 0) {
    --page;
    visu_page();
  }
}

void KPW_afficheur::page_suivante() {
  // page may reach nb_pages itself, which is the last page.
  if (screen_filter && page < screen_filter->nb_pages()) {
    ++page;
    visu_page();
  }
}

void KPW_afficheur::page_numero(int n) {
  // Numbers out of range, including those below 1 typed in the field, leave the page as it is.
  if (screen_filter && n >= 0 && n <= screen_filter->nb_pages()) {
    page = n;
    visu_page();
  }
}

void KPW_afficheur::fichier_pdf() {
  if (!print_filter) return;
  // The whole PDF is built in memory first, so the file is written in a single call.
  std::ostringstream pdf;
  print_filter->imprime_pdf(pdf);
  if (!written_pdf.ecrit(kPdfFile, pdf.str())) {
    // A failed write may still have created and emptied the file; retire removes it only while the
    // name leads to that same file.
    written_pdf.retire();
    fl_show_Salert(say("le fichier tmp.pdf ne peut pas etre ecrit", "tmp.pdf cannot be written"));
    return;
  }
  if (!viewer_command.empty()) {
    imprime_tmp_pdf();
  } else {
    // Without a viewer program the file stays written and held until the next write.
    fl_show_Smessages(say("generation du fichier tmp.pdf", "generation of tmp.pdf file"));
  }
}

void KPW_afficheur::fichier_texte() {
  if (!text_filter) return;
  // trunc replaces any older tmp.txt.
  std::fstream file(kTextFile, std::ios::out | std::ios::trunc);
  if (file) {
    text_filter->imprime(file);
    file.close();
  }
  // Tested after close, which sets the failbit when flushing fails, so both an open failure and a
  // write failure reach the alert.
  if (!file) {
    fl_show_Salert(say("le fichier tmp.txt ne peut pas etre ecrit", "tmp.txt cannot be written"));
    return;
  }
  fl_show_Smessages(say("generation du fichier tmp.txt", "generation of tmp.txt file"));
}

void KPW_afficheur::imprime_tmp_pdf() {
  run_program_and_wait(viewer_command, kPdfFile);
  // Removal comes only after the viewer program has exited, since the call above waits for it.
  written_pdf.retire();
}

void KPW_afficheur::imprime_tmp_ps() {
  run_program_and_wait("ghostview", "tmp.ps");
}
