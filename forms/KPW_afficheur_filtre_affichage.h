// The page viewer's screen filter: one page of a marked-up document as
// browser lines in a fixed-pitch font, each field cut and filled to its
// column's width.
#ifndef MOX_FORMS_KPW_AFFICHEUR_FILTRE_AFFICHAGE_H
#define MOX_FORMS_KPW_AFFICHEUR_FILTRE_AFFICHAGE_H

#include <string>

#include "forms/page_markup.h"

class KPW_afficheur_filtre_affichage {
 public:
  // Reads the line_count lines of `lines`, which the caller keeps alive and
  // unchanged while the filter is used. No column has a width yet.
  KPW_afficheur_filtre_affichage(const std::string* lines, int line_count);

  // The browser's format prefix of a text line: fixed-pitch font at size 12.
  static constexpr const char* screen_prefix = "@f@S12 ";

  int typeligne(const std::string& line) const { return page_line_type(line); }

  // The screen form of a line: 122 '-' for a rule line; for a layout line an
  // empty string, after the layout has become the one in force; for a text
  // line "@f@S12 " and its fields, each cut to its column's width and, but
  // for the last, filled with blanks to it.
  std::string visu_ligne(const std::string& line);

  // The screen forms of the lines of page `page` (from 0), each followed by
  // "\n"; empty for a page that does not exist. Kept in page_text too. The
  // layout in force is the one parsed last, wherever it stood.
  std::string visu_page(int page);

  // Index of the last page (0 for an empty document).
  int nb_pages() const;

  const std::string& mon_page_text() const { return page_text; }

 private:
  std::string page_text;
  int widths[kMaxColumns] = {};
  char ruled[kMaxColumns] = {};
  int line_count;
  const std::string* lines;
};

#endif
