// Extent of a chart and the largest step and transition numbers.
#include <climits>

#include "grafcet/gt_norm.h"
#include "utilities/Stringpp.h"

namespace {

constexpr int MARGE_LARGEUR = 10;

// The largest value of coord over the steps and transitions, 0 when none is
// larger.
template <class Coord>
int max_position(const tpen_fichier& f, Coord coord) {
  int max = 0;
  for (int i = 0; f.table_etapes && i < f.nb_etapes; ++i)
    if (coord(f.table_etapes[i]) > max) max = coord(f.table_etapes[i]);
  for (int i = 0; f.table_transitions && i < f.nb_transitions; ++i)
    if (coord(f.table_transitions[i]) > max) max = coord(f.table_transitions[i]);
  return max;
}

}  // namespace

int tpen_fichier::identification_numero_etape_max() const {
  int max = 0;
  for (int i = 0; table_etapes && i < nb_etapes; ++i) {
    const int n = Stol(table_etapes[i].mon_nom());
    if (n > max) max = n;
  }
  return max;
}

int tpen_fichier::identification_numero_transition_max() const {
  int max = 0;
  for (int i = 0; table_transitions && i < nb_transitions; ++i)
    if (table_transitions[i].mon_numero_grafcet() > max)
      max = table_transitions[i].mon_numero_grafcet();
  return max;
}

int tpen_fichier::largueur_max() const {
  const int max = max_position(*this, [](const auto& e) { return e.mon_xpos(); });
  // Saturates rather than overflow for a position near the top of the range.
  return max > INT_MAX - MARGE_LARGEUR ? INT_MAX : max + MARGE_LARGEUR;
}

int tpen_fichier::hauteur_max() const {
  return max_position(*this, [](const auto& e) { return e.mon_ypos(); });
}
