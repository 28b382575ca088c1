/*
 * Builds a transition record from the optional lists and receptivity the .gt reader passes, and
 * writes it as one debugging line of blank-separated fields.
 */
#include "grafcet/tpe_transition.h"

#include "utilities/list_helpers.h"

tpe_transition::tpe_transition(int numero_, int x, int y, const std::list<int>* fr,
                               const std::list<int>* to, const std::string* receptivite_)
    : numero(numero_), xpos(x), ypos(y) {
  // The lists and text are copied, so the caller's objects may go away after construction.
  if (fr) liste_fr = *fr;
  if (to) liste_to = *to;
  if (receptivite_) receptivite = *receptivite_;
}

std::ostream& operator<<(std::ostream& os, const tpe_transition& t) {
  return os << t.mon_numero() << " " << t.ma_receptivite() << " " << t.mon_xpos() << " "
            << t.mon_ypos() << " " << t.liste_fr << " " << t.liste_to << std::endl;
}
