// One action of a step: the output it drives (0-based position in the
// chart's output table, -1 for none), its qualifier and its condition.
#ifndef GRAFCET_TPEN_ACTION_H
#define GRAFCET_TPEN_ACTION_H

#include <ostream>
#include <string>

// Qualifier codes; the chart table treats N as a continuous output and P as
// an impulse.
enum : int {
  QUALIFICATIF_N = 1,
  QUALIFICATIF_R,
  QUALIFICATIF_S,
  QUALIFICATIF_P,
  QUALIFICATIF_L,
  QUALIFICATIF_D,
  QUALIFICATIF_SD,
  QUALIFICATIF_DS,
  QUALIFICATIF_SL,
  QUALIFICATIF_VIDE
};

class tpen_action {
 public:
  tpen_action() = default;
  tpen_action(int ident, int qualificatif, const std::string& condition);
  // A null condition stands for the unconditional "1".
  tpen_action(int ident, int qualificatif, const std::string* condition);

  int mon_ident() const { return ident; }
  int mon_qualificatif() const { return qualificatif; }
  std::string ma_condition() const { return condition; }

  // "N", "R", "S", "P", "L", "D", "SD", "DS", "SL", "VIDE" for codes 1 to 10;
  // the empty text for any other code.
  std::string convert_qualificatif() const;

  // .gt text: the output position, the quoted qualifier text, " : " and the
  // quoted condition.
  std::ostream& put_gt(std::ostream& os) const;

  friend bool operator==(const tpen_action& a, const tpen_action& b) {
    return a.qualificatif == b.qualificatif && a.ident == b.ident && a.condition == b.condition;
  }
  friend bool operator!=(const tpen_action& a, const tpen_action& b) { return !(a == b); }

 private:
  int qualificatif = QUALIFICATIF_VIDE;
  int ident = -1;
  std::string condition = "1";
};

// Writes the output position, " ", the qualifier code and " " and the
// condition, with no line end.
std::ostream& operator<<(std::ostream& os, const tpen_action& a);

#endif
