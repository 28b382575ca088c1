// One transition of a chart: its receptivity, grid position, displayed
// number and the positions of its upstream (pre) and downstream (post) steps.
#ifndef GRAFCET_TPEN_TRANSITION_H
#define GRAFCET_TPEN_TRANSITION_H

#include <ostream>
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

  // .gt text: number, x, y, "FR: " and the upstream steps, "TO: " and the
  // downstream steps (each list in brackets when not empty), " : " and the
  // quoted receptivity. No final line end.
  std::ostream& put_gt(std::ostream& os) const;
  // The same text when only the steps flagged 1 among the nb_etapes of the
  // chart are written: each step position becomes its rank among them, and
  // a step that is not written is left out of the lists.
  std::ostream& put_gt_with_supp_steps(std::ostream& os, const int* flags, int nb_etapes) const;
  // The position step p takes among the flagged steps: the number of
  // flagged positions below p (0 for a negative p). A p beyond nb writes two
  // lines on std::cerr and is answered unchanged.
  static int renum_conserv_step(int p, int nb, const int* flags);

  std::set<int> pre;   // upstream steps
  std::set<int> post;  // downstream steps

 private:
  std::string receptivite;
  int xpos = 0;
  int ypos = 0;
  int numero_grafcet = 0;
};

#endif
