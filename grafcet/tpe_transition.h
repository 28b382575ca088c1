// A transition as the .gt reader reads it, before the transition table is
// built: its number, position, receptivity and the step positions listed
// after "FR:" and "TO:", in the order read, duplicates kept.
#ifndef GRAFCET_TPE_TRANSITION_H
#define GRAFCET_TPE_TRANSITION_H

#include <list>
#include <ostream>
#include <string>

class tpe_transition {
 public:
  tpe_transition() = default;
  // Null lists or receptivity are taken as empty.
  tpe_transition(int numero, int x, int y, const std::list<int>* fr, const std::list<int>* to,
                 const std::string* receptivite);

  int mon_numero() const { return numero; }
  std::string ma_receptivite() const { return receptivite; }
  int mon_xpos() const { return xpos; }
  int mon_ypos() const { return ypos; }

  friend bool operator!=(const tpe_transition& a, const tpe_transition& b) {
    return a.numero != b.numero || a.receptivite != b.receptivite || a.xpos != b.xpos ||
           a.ypos != b.ypos || a.liste_fr != b.liste_fr || a.liste_to != b.liste_to;
  }

  std::list<int> liste_fr;  // upstream step positions
  std::list<int> liste_to;  // downstream step positions

 private:
  int numero = 0;
  int xpos = 0;
  int ypos = 0;
  std::string receptivite;
};

// Writes number, receptivity, x, y and both lists, separated by blanks, and
// a line end.
std::ostream& operator<<(std::ostream& os, const tpe_transition& t);

#endif
