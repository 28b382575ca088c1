// The page viewer's text filter: a marked-up document as plain text.
#ifndef MOX_FORMS_KPW_AFFICHEUR_FILTRE_TEXTE_H
#define MOX_FORMS_KPW_AFFICHEUR_FILTRE_TEXTE_H

#include <ostream>
#include <string>

#include "forms/page_markup.h"

class KPW_afficheur_filtre_texte {
 public:
  // Reads the line_count lines of `lines`, which the caller keeps alive and
  // unchanged while the filter is used.
  KPW_afficheur_filtre_texte(const std::string* lines, int line_count);

  int typeligne(const std::string& line) const { return page_line_type(line); }

  // Every line in order, without paging or columns.
  void imprime(std::ostream& out) const;
  // A text line unchanged, separators included; a layout or rule line as 55
  // '-'; then a line end.
  void imprime_ligne(std::ostream& out, const std::string& line) const;

 private:
  int line_count;
  const std::string* lines;
};

#endif
