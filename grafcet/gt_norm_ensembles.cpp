// Sets of step and transition positions: the upstream and downstream
// algebra of a chart.
#include "grafcet/gt_norm.h"

#include "utilities/list_helpers.h"

namespace {

// Gives every position 0 to nb-1 when the table exists, and an empty set when it is null or nb is
// 0 or less; nb 3 gives {0, 1, 2}. Only the pointer is tested, never the entries.
std::set<int> positions(int nb, const void* table) {
  std::set<int> tout;
  for (int i = 0; table && i < nb; ++i)
    tout.insert(i);
  return tout;
}

// The union of query(i) over the positions of ens.
template <class Query>
std::set<int> union_sur(const std::set<int>& ens, Query query) {
  // Starts empty, so an empty ens gives an empty set; each query result is merged in, and a
  // position whose query gives nothing adds nothing.
  std::set<int> resultat;
  for (int i : ens)
    resultat = set_union(resultat, query(i));
  return resultat;
}

}  // namespace

std::set<int> tpen_fichier::ens_ident_etapes() const {
  return positions(nb_etapes, table_etapes.get());
}

std::set<int> tpen_fichier::ens_ident_transitions() const {
  return positions(nb_transitions, table_transitions.get());
}

std::set<int> tpen_fichier::ens_ident_pre_transition(int t) const {
  const tpen_transition* tr = transition(t);
  // A copy of the transition's upstream step positions, or empty when transition(t) finds no
  // transition.
  return tr ? tr->pre : std::set<int>();
}

std::set<int> tpen_fichier::ens_ident_post_transition(int t) const {
  const tpen_transition* tr = transition(t);
  return tr ? tr->post : std::set<int>();
}

std::set<int> tpen_fichier::ens_ident_pre_etape(int s) const {
  const tpen_etape* e = etape(s);
  // A step's sets hold transition positions, so they are reported empty while the chart has no
  // transition table, whatever the step holds.
  return e && table_transitions ? e->pre : std::set<int>();
}

std::set<int> tpen_fichier::ens_ident_post_etape(int s) const {
  const tpen_etape* e = etape(s);
  return e && table_transitions ? e->post : std::set<int>();
}

std::set<int> tpen_fichier::ens_ident_pre_ens_transitions(const std::set<int>& T) const {
  return union_sur(T, [this](int t) { return ens_ident_pre_transition(t); });
}

std::set<int> tpen_fichier::ens_ident_post_ens_transitions(const std::set<int>& T) const {
  return union_sur(T, [this](int t) { return ens_ident_post_transition(t); });
}

std::set<int> tpen_fichier::ens_ident_pre_ens_etapes(const std::set<int>& S) const {
  return union_sur(S, [this](int s) { return ens_ident_pre_etape(s); });
}

std::set<int> tpen_fichier::ens_ident_post_ens_etapes(const std::set<int>& S) const {
  return union_sur(S, [this](int s) { return ens_ident_post_etape(s); });
}

std::set<int> tpen_fichier::ens_ident_pre_tilde_ens_transitions(const std::set<int>& T) const {
  const std::set<int> etapes = ens_ident_etapes();
  const std::set<int> autres = priv(ens_ident_transitions(), T);
  return priv(etapes, ens_ident_pre_ens_transitions(autres));
}

std::set<int> tpen_fichier::ens_ident_post_tilde_ens_transitions(const std::set<int>& T) const {
  const std::set<int> etapes = ens_ident_etapes();
  const std::set<int> autres = priv(ens_ident_transitions(), T);
  return priv(etapes, ens_ident_post_ens_transitions(autres));
}

std::set<int> tpen_fichier::ens_ident_post_pre_transitions(int t) const {
  // The transitions that share an upstream step with t. t itself is among them when it has an
  // upstream step, since normalise_liens_etape_transition records t in the post set of each of its
  // upstream steps.
  return ens_ident_post_ens_etapes(ens_ident_pre_transition(t));
}
