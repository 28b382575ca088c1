// One step of a chart: its type, its name (its number in decimal), its grid
// position, its actions and the positions of its upstream (pre) and
// downstream (post) transitions.
#ifndef GRAFCET_TPEN_ETAPE_H
#define GRAFCET_TPEN_ETAPE_H

#include <list>
#include <ostream>
#include <set>
#include <string>

#include "grafcet/tpen_action.h"

// Step type codes; IS, EIS and SEIS are initial.
enum : int {
  ETAPE_IS = 1,
  ETAPE_NS,
  ETAPE_MS,
  ETAPE_BMS,
  ETAPE_EMS,
  ETAPE_ES,
  ETAPE_EIS,
  ETAPE_SES,
  ETAPE_SEIS
};

class tpen_etape {
 public:
  tpen_etape() = default;
  // The name is numero in decimal; a null action list gives no action.
  tpen_etape(int type, int numero, int x, int y, const std::list<tpen_action>* actions);

  std::string mon_nom() const { return nom; }
  void mon_nom(const std::string& n) { nom = n; }
  int mon_type() const { return type; }
  void mon_type(int t) { type = t; }
  int mon_xpos() const { return xpos; }
  void mon_xpos(int x) { xpos = x; }
  int mon_ypos() const { return ypos; }
  void mon_ypos(int y) { ypos = y; }

  // Whether nom is a step name that a .gt file carries and its reader gives
  // back as it is: a number from 0 to 2147483647 in decimal, without
  // leading zeros.
  static bool nom_valide(const std::string& nom);

  // "IS", "NS", "MS", "BMS", "EMS", "ES", "EIS", "SES", "SEIS" for codes 1
  // to 9; the empty text for any other code.
  std::string convert_type() const;

  // .gt text: type text, ": ", name, x and y, each followed by a blank; a
  // step with actions goes on with the lines "Action:", one per action and
  // "EndAction:". No final line end.
  std::ostream& put_gt(std::ostream& os) const;

  // Renumbers the outputs of the actions after the output table was
  // replaced: map holds taille_map entries, the new position of each old
  // output or -1 when it was removed. Actions whose output is removed, or
  // whose position has no entry in the map, are dropped; the others keep
  // their order, qualifier and condition.
  void update_outputs_ident(const int* map, int taille_map);

  friend bool operator!=(const tpen_etape& a, const tpen_etape& b) {
    return a.type != b.type || a.xpos != b.xpos || a.ypos != b.ypos || a.nom != b.nom ||
           a.actions != b.actions || a.pre != b.pre || a.post != b.post;
  }

  std::list<tpen_action> actions;
  std::set<int> pre;   // upstream transitions
  std::set<int> post;  // downstream transitions

 private:
  int type = ETAPE_NS;
  int xpos = 0;
  int ypos = 0;
  std::string nom;
};

// Debug dump: type text, name, x, y, each followed by a blank; then, when
// the step has actions, "table des actions:", a line end and each action.
std::ostream& operator<<(std::ostream& os, const tpen_etape& e);

#endif
