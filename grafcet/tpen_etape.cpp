/*
 * Builds steps named by their number, checks step names, gives the type text, renumbers action
 * outputs after the output table changes and writes a debug dump of a step.
 */
#include "grafcet/tpen_etape.h"

#include <cctype>
#include <climits>

#include "utilities/Stringpp.h"

tpen_etape::tpen_etape(int type_, int numero, int x, int y, const std::list<tpen_action>* actions_)
    : type(type_), xpos(x), ypos(y), nom(unslong2S(static_cast<uint32_t>(numero))) {
  if (actions_) actions = *actions_;
}

bool tpen_etape::nom_valide(const std::string& nom) {
  // Ten digits is the most an int needs, and the size check keeps stoll within long long.
  // "2147483648" passes the size check but fails the INT_MAX test.
  if (nom.empty() || nom.size() > 10 || (nom.size() > 1 && nom[0] == '0')) return false;
  for (unsigned char c : nom)
    if (!std::isdigit(c)) return false;
  return std::stoll(nom) <= INT_MAX;
}

std::string tpen_etape::convert_type() const {
  static const char* const textes[] = {"IS", "NS", "MS", "BMS", "EMS", "ES", "EIS", "SES", "SEIS"};
  if (type < ETAPE_IS || type > ETAPE_SEIS) return "";
  return textes[type - ETAPE_IS];
}

void tpen_etape::update_outputs_ident(const int* map, int taille_map) {
  std::list<tpen_action> gardees;
  for (const tpen_action& a : actions) {
    const int ancien = a.mon_ident();
    // Without a map every action is dropped, since no old position has an entry.
    if (!map || ancien < 0 || ancien >= taille_map) continue;
    const int nouveau = map[ancien];
    if (nouveau >= 0) gardees.emplace_back(nouveau, a.mon_qualificatif(), a.ma_condition());
  }
  // The swap puts the kept actions in place in one step; the old ones leave with gardees.
  actions.swap(gardees);
}

std::ostream& operator<<(std::ostream& os, const tpen_etape& e) {
  os << e.convert_type() << " " << e.mon_nom() << " " << e.mon_xpos() << " " << e.mon_ypos() << " ";
  if (e.actions.empty()) return os;
  os << "table des actions:" << std::endl;
  for (const tpen_action& a : e.actions)
    os << ": " << a.mon_ident() << " \"" << a.mon_qualificatif() << "\" : \"" << a.ma_condition()
       << "\"";
  return os;
}
