/*
 * Builds actions from a condition given by reference or by optional pointer, and maps qualifier
 * codes to their text through a table indexed from QUALIFICATIF_N.
 */
#include "grafcet/tpen_action.h"

tpen_action::tpen_action(int ident_, int qualificatif_, const std::string& condition_)
    : qualificatif(qualificatif_), ident(ident_), condition(condition_) {}

tpen_action::tpen_action(int ident_, int qualificatif_, const std::string* condition_)
    : qualificatif(qualificatif_), ident(ident_) {
  if (condition_) condition = *condition_;
}

std::string tpen_action::convert_qualificatif() const {
  static const char* const textes[] = {"N", "R", "S", "P", "L", "D", "SD", "DS", "SL", "VIDE"};
  // The range check keeps the index inside the ten-entry table; code 4 gives textes[3], which is
  // "P".
  if (qualificatif < QUALIFICATIF_N || qualificatif > QUALIFICATIF_VIDE) return "";
  return textes[qualificatif - QUALIFICATIF_N];
}

std::ostream& operator<<(std::ostream& os, const tpen_action& a) {
  return os << a.mon_ident() << " " << a.mon_qualificatif() << " " << a.ma_condition();
}
