// One transition of a chart: its receptivity, grid position, displayed
// number and the positions of its upstream (pre) and downstream (post) steps.
#ifndef GRAFCET_TPEN_TRANSITION_H
#define GRAFCET_TPEN_TRANSITION_H

#include <set>
#include <string>

class tpen_transition {
 public:
  tpen_transition() = default;
  tpen_transition(int x, int y, int numero) : xpos(x), ypos(y), numero_grafcet(numero) {}

  std::string ma_receptivite() const { return receptivite; }
  void ma_receptivite(const std::string& r) { receptivite = r; }
  int mon_numero_grafcet() const { return numero_grafcet; }
  void mon_numero_grafcet(int n) { numero_grafcet = n; }
  int mon_xpos() const { return xpos; }
  void mon_xpos(int x) { xpos = x; }
  int mon_ypos() const { return ypos; }
  void mon_ypos(int y) { ypos = y; }

  std::set<int> pre;   // upstream steps
  std::set<int> post;  // downstream steps

 private:
  std::string receptivite;
  int xpos = 0;
  int ypos = 0;
  int numero_grafcet = 0;
};

#endif
