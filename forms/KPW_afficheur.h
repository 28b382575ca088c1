// The page viewer: a document in the page markup shown in a window of its
// own, one page of 77 counted lines at a time, which can be written to
// "tmp.pdf" (and handed to a PDF viewer program) or to "tmp.txt" in the
// working directory. Labels and messages are French (flag 0) or English.
#ifndef MOX_FORMS_KPW_AFFICHEUR_H
#define MOX_FORMS_KPW_AFFICHEUR_H

#include <list>
#include <memory>
#include <string>

#include "forms/KPW_afficheur_fichier.h"
#include "forms/KPW_afficheur_filtre_affichage.h"
#include "forms/KPW_afficheur_filtre_impression.h"
#include "forms/KPW_afficheur_filtre_texte.h"

class Fl_Browser;
class Fl_Input;
class Fl_Widget;
class Fl_Window;

class KPW_afficheur {
 public:
  // Builds the viewer window, hidden; `parent` is deactivated while the
  // viewer is shown. The window is kept (never deleted) for the viewer's
  // whole life.
  KPW_afficheur(Fl_Window* parent, int english);
  KPW_afficheur(const KPW_afficheur&) = delete;
  KPW_afficheur& operator=(const KPW_afficheur&) = delete;

  // Shows the line_count lines of `lines` under `title` (its first 81
  // characters) from the first page until the cancel button is pressed or
  // the window is closed. The window stays above the program's others,
  // which keep their input; the parent is inactive meanwhile.
  // `viewer_command` names the PDF viewer program run on "tmp.pdf" (empty
  // for none); it is run without a shell, with the single argument
  // "tmp.pdf". A null array shows nothing. The filters made for an array
  // stay until the next activation.
  void activation(const std::string* lines, int line_count, const std::string& title,
                  const std::string& viewer_command);
  // The same over a copy of the list; an empty list shows nothing. The
  // filters go with the copy at the end.
  void activation(std::list<std::string>& lines, const std::string& title,
                  const std::string& viewer_command);

  // Shows page `page` in the browser, its number in the page label and in
  // the page field.
  void visu_page();
  // One page back or forward, when there is one.
  void page_precedente();
  void page_suivante();
  // Goes to page n (from 0) when it exists.
  void page_numero(int n);

  // Writes "tmp.pdf" and runs the viewer program on it, or reports the file
  // when there is no viewer program. A file that cannot be written is
  // reported in an alert, and removed when this viewer wrote it.
  void fichier_pdf();
  // Writes "tmp.txt" and reports it, or reports in an alert that it cannot
  // be written.
  void fichier_texte();
  // Runs the viewer program on "tmp.pdf" and waits for it; then removes
  // "tmp.pdf" if it is still the file this viewer wrote: a symbolic link of
  // that name, or a file the program (or anyone) put in its place, stays.
  void imprime_tmp_pdf();
  // Runs the program "ghostview" on "tmp.ps" and waits for it. Nothing here
  // writes "tmp.ps", so the file is left as it is.
  void imprime_tmp_ps();

  // The widgets, for the program's own layout checks.
  Fl_Window* mon_form() const { return form; }
  int mon_page() const { return page; }

 private:
  // The text of the language in force.
  const char* say(const char* french, const char* english_text) const;

  int english;
  int page = 0;
  std::unique_ptr<KPW_afficheur_filtre_affichage> screen_filter;
  std::unique_ptr<KPW_afficheur_filtre_impression> print_filter;
  std::unique_ptr<KPW_afficheur_filtre_texte> text_filter;
  std::string viewer_command;
  Fl_Window* form = nullptr;
  Fl_Window* parent;
  Fl_Widget* title_text = nullptr;
  Fl_Widget* page_label = nullptr;
  Fl_Browser* browser = nullptr;
  Fl_Widget* previous_button = nullptr;
  Fl_Widget* next_button = nullptr;
  Fl_Widget* cancel_button = nullptr;
  Fl_Widget* pdf_button = nullptr;
  Fl_Widget* text_button = nullptr;
  Fl_Input* page_input = nullptr;
  Fl_Widget* go_button = nullptr;

  // The "tmp.pdf" this viewer wrote last, held until imprime_tmp_pdf
  // removes it.
  KPW_afficheur_fichier written_pdf;
};

#endif
