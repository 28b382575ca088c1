/*
 * Writes the document in order through imprime_ligne. A text line is written unchanged, and a line
 * of any other type becomes a 55-dash rule. No state carries from one line to the next.
 */
#include "forms/KPW_afficheur_filtre_texte.h"

KPW_afficheur_filtre_texte::KPW_afficheur_filtre_texte(const std::string* lines, int line_count)
    : line_count(line_count), lines(lines) {}

void KPW_afficheur_filtre_texte::imprime(std::ostream& out) const {
  for (int j = 0; j < line_count; ++j)
    imprime_ligne(out, lines[j]);
}

void KPW_afficheur_filtre_texte::imprime_ligne(std::ostream& out, const std::string& line) const {
  if (typeligne(line) == kTextLine) {
    out << line << '\n';
  } else {
    out << std::string(55, '-') << '\n';
  }
}
