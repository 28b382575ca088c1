// The .gt writer: the text of every element and of the whole chart, and the
// checks that keep it readable back into the same tables.
#include <cctype>
#include <climits>
#include <cstring>
#include <iostream>
#include <sstream>
#include <utility>
#include <vector>

#include "grafcet/gt_norm.h"
#include "grafcet/gt_remplace_fichier.h"

namespace {

// Delimits every .gt string the writer puts; caractere_refuse turns away texts that hold it.
constexpr char GUILLEMET = '"';

// Writes "(" and the positions separated by "," and ") ", nothing for an
// empty set; renum gives the written position, or -1 to leave one out.
template <class Renum>
void put_positions(std::ostream& os, const std::set<int>& positions, Renum renum) {
  // The separator doubles as a flag: it stays "(" until a position is written and is "," after,
  // which the closing test reads. With renum the identity, {1,4} gives "(1,4) "; when renum drops
  // every position, nothing is written, as for an empty set.
  const char* separateur = "(";
  for (int p : positions) {
    const int ecrit = renum(p);
    if (ecrit < 0) continue;
    os << separateur << ecrit;
    separateur = ",";
  }
  if (*separateur == ',') os << ") ";
}

template <class Renum>
std::ostream& put_transition(std::ostream& os, const tpen_transition& t, Renum renum) {
  // Number, x and y each come with a space, then the arcs; a transition with no arcs still writes
  // the bare FR: and TO: markers.
  os << t.mon_numero_grafcet() << " " << t.mon_xpos() << " " << t.mon_ypos() << " ";
  os << "FR: ";
  put_positions(os, t.pre, renum);
  os << "TO: ";
  put_positions(os, t.post, renum);
  return os << " : " << GUILLEMET << t.ma_receptivite() << GUILLEMET;
}

std::ostream& put_lien(std::ostream& os, int conv, const std::list<lien_graphique_elem>& elems) {
  // conv 1 marks a convergence; any other value is written as a divergence.
  os << "BeginLink: " << (conv == 1 ? "Conv:" : "Div:") << std::endl;
  for (const lien_graphique_elem& e : elems)
    e.put_gt(os) << std::endl;
  return os << "EndLink:";
}

// One flag per position of a table: 1 when the position is chosen.
std::vector<int> drapeaux(const std::set<int>& choisis, int nb) {
  // A negative count gives no flags, and chosen positions outside 0..nb-1 are ignored, so asking
  // for step 9 of a 5-step table selects nothing.
  std::vector<int> d(static_cast<std::size_t>(nb > 0 ? nb : 0), 0);
  for (int p : choisis)
    if (p >= 0 && p < nb) d[static_cast<std::size_t>(p)] = 1;
  return d;
}

// What the writer keeps of a chart: the flags of the written steps and
// transitions, and the position each written element takes in the file.
struct selection {
  std::vector<int> etapes;
  std::vector<int> transitions;

  // The written position of element p of the table, -1 when it is not
  // written.
  static int rang(const std::vector<int>& flags, int p) {
    // Unflagged or out-of-range positions are not written; a written one takes its rank among the
    // flagged ones: with flags {1,0,1,1}, position 3 becomes 2.
    if (p < 0 || p >= static_cast<int>(flags.size()) || !flags[static_cast<std::size_t>(p)])
      return -1;
    return tpen_transition::renum_conserv_step(p, static_cast<int>(flags.size()), flags.data());
  }

  // The branches of a link as they are written: renumbered, without those
  // of elements that are not written. A link that loses its transition, or
  // its last step branch, is not written at all (empty list).
  std::list<lien_graphique_elem> branches(const lien_graphique& l) const {
    std::list<lien_graphique_elem> gardees;
    bool etape_omise = false, etape_gardee = false;
    for (const lien_graphique_elem& e : l.ma_liste_liens_elem()) {
      const bool transition = e.type_of_link() == SOUSLIEN_TRANSITION;
      const int r = rang(transition ? transitions : etapes, e.mon_ident());
      // A branch to a transition that is not written makes the whole link go.
      if (r < 0 && transition) return {};
      // Step branches are tallied as kept or left out for the test after the loop.
      if (!transition) (r < 0 ? etape_omise : etape_gardee) = true;
      if (r >= 0) gardees.emplace_back(e.type_of_link(), e.sens_of_link(), r, &e.my_line());
    }
    // Only a link whose step branches were all left out goes; a link with no step branch at all is
    // kept.
    if (etape_omise && !etape_gardee) return {};
    return gardees;
  }
};

selection choix(const tpen_fichier& f, const std::set<int>& etapes,
                const std::set<int>& transitions) {
  // A null table counts as empty whatever its count says, so no flag points past it.
  return {drapeaux(etapes, f.table_etapes ? f.nb_etapes : 0),
          drapeaux(transitions, f.table_transitions ? f.nb_transitions : 0)};
}

// The first character of a text that a .gt string cannot hold, described
// for a message; "" when every character fits.
std::string caractere_refuse(const std::string& texte) {
  for (unsigned char c : texte) {
    // Only printable ASCII fits, and not the six characters listed next; a tab is reported as "the
    // byte 9", a slash as "the character /".
    const bool imprimable = c >= 0x20 && c <= 0x7e;
    if (imprimable && !std::strchr("\"-/@^|", c)) continue;
    if (imprimable) return std::string("the character ") + static_cast<char>(c);
    return "the byte " + std::to_string(static_cast<int>(c));
  }
  return "";
}

// A module name must be non-empty, made of letters, digits and "_", not all digits, and not a
// keyword: "M_1" passes, while "12", "and" and "a-b" do not.
bool mot_gt(const std::string& nom) {
  static const char* const reserves[] = {"bool", "event", "or",  "OR",  "and",
                                         "AND",  "not",   "NOT", "pre", "PRE"};
  if (nom.empty()) return false;
  bool chiffres = true;
  for (unsigned char c : nom) {
    if (!std::isalnum(c) && c != '_') return false;
    if (!std::isdigit(c)) chiffres = false;
  }
  if (chiffres) return false;
  for (const char* r : reserves)
    if (nom == r) return false;
  return true;
}

// Collects the first reason why the chart cannot be written.
class verificateur {
 public:
  const std::string& raison() const { return raison_; }

  void texte(const std::string& t, const std::string& quoi) {
    const std::string c = caractere_refuse(t);
    if (!c.empty()) refuse(quoi + " holds " + c + ", which a .gt file cannot carry");
  }
  void naturel(long n, const std::string& quoi) {
    // Accepts 0 to INT_MAX only, so both -1 and INT_MAX + 1 are refused.
    if (n < 0 || n > INT_MAX)
      refuse(quoi + " is " + std::to_string(n) + ", not a number from 0 to " +
             std::to_string(INT_MAX));
  }
  // Only the first refusal is kept, so the reason names the earliest fault in the order verif_gt
  // checks; later calls change nothing.
  void refuse(const std::string& r) {
    if (raison_.empty()) raison_ = r;
  }

 private:
  std::string raison_;
};

void verif_declarations(verificateur& v, const gt_declaration_variables* table, int nb,
                        const char* sorte) {
  // A null table is skipped even when nb is positive; each name is checked for its characters, and
  // each type must be exactly bool or event.
  for (int i = 0; table && i < nb; ++i) {
    const std::string quoi = std::string(sorte) + " " + std::to_string(i);
    v.texte(table[i].nom(), "the name of " + quoi);
    if (table[i].typev() != "bool" && table[i].typev() != "event")
      v.refuse("the type of " + quoi + " is \"" + table[i].typev() + "\", neither bool nor event");
  }
}

void verif_etape(verificateur& v, const tpen_etape& e, int i, int nb_outputs) {
  const std::string quoi = "step " + std::to_string(i);
  if (e.convert_type().empty())
    v.refuse("the type of " + quoi + " is " + std::to_string(e.mon_type()) + ", not a step type");
  if (!tpen_etape::nom_valide(e.mon_nom()))
    v.refuse("the name of " + quoi + " is \"" + e.mon_nom() + "\", not a number from 0 to " +
             std::to_string(INT_MAX));
  v.naturel(e.mon_xpos(), "the x of " + quoi);
  v.naturel(e.mon_ypos(), "the y of " + quoi);
  int a = 0;
  for (const tpen_action& action : e.actions) {
    const std::string qa = "action " + std::to_string(a++) + " of " + quoi;
    if (action.mon_qualificatif() < QUALIFICATIF_N || action.mon_qualificatif() > QUALIFICATIF_VIDE)
      v.refuse("the qualifier of " + qa + " is " + std::to_string(action.mon_qualificatif()) +
               ", not a qualifier code");
    // Each action's output must index the output table; with no table the caller passes 0, so any
    // action is refused.
    if (action.mon_ident() < 0 || action.mon_ident() >= nb_outputs)
      v.refuse(qa + " drives output " + std::to_string(action.mon_ident()) +
               ", which the chart does not have");
    v.texte(action.ma_condition(), "the condition of " + qa);
  }
}

// nb_etapes is the size of the whole step table, not the count of written steps, so an arc to an
// unwritten step passes here and is dropped at writing.
void verif_transition(verificateur& v, const tpen_transition& t, int i, int nb_etapes) {
  const std::string quoi = "transition " + std::to_string(i);
  v.naturel(t.mon_numero_grafcet(), "the number of " + quoi);
  v.naturel(t.mon_xpos(), "the x of " + quoi);
  v.naturel(t.mon_ypos(), "the y of " + quoi);
  v.texte(t.ma_receptivite(), "the receptivity of " + quoi);
  // An arc to a step the table does not hold would read back as another arc.
  for (const auto& [etapes, sens] :
       {std::pair{&t.pre, " comes from step "}, std::pair{&t.post, " leads to step "}})
    for (int p : *etapes)
      if (p < 0 || p >= nb_etapes)
        v.refuse(quoi + sens + std::to_string(p) + ", which the chart does not have");
}

void verif_branches(verificateur& v, const std::list<lien_graphique_elem>& branches, int l) {
  for (const lien_graphique_elem& e : branches) {
    const std::string quoi = "a route of link " + std::to_string(l);
    // A route needs an even count of at least four coordinates, two points or more: six pass as
    // three points, while five or two are refused.
    const int n = e.line_nb_coords();
    if (n < 4 || n % 2 != 0)
      v.refuse(quoi + " has " + std::to_string(n) + " coordinates, not two points or more");
    for (long c : e.my_line().my_coords())
      if (c < INT_MIN || c > INT_MAX) v.refuse(quoi + " has the coordinate " + std::to_string(c));
  }
}

}  // namespace

std::ostream& gt_declaration_variables::put_gt(std::ostream& os) const {
  // The name is quoted and the type is not, as in "start": bool.
  return os << GUILLEMET << nom_var << GUILLEMET << ": " << type_var;
}

std::ostream& tpen_action::put_gt(std::ostream& os) const {
  // Output index, the quoted qualifier text, " : " and the quoted condition.
  return os << ident << " " << GUILLEMET << convert_qualificatif() << GUILLEMET << " : "
            << GUILLEMET << condition << GUILLEMET;
}

std::ostream& tpen_etape::put_gt(std::ostream& os) const {
  // Type, name, x and y are each followed by a space; the Action: block follows only when there
  // are actions, and no line end closes the step, since the caller adds it.
  os << convert_type() << ": " << nom << " " << xpos << " " << ypos << " ";
  if (actions.empty()) return os;
  os << std::endl << "Action:" << std::endl;
  for (const tpen_action& a : actions)
    a.put_gt(os) << std::endl;
  return os << "EndAction:";
}

// Counts the flagged positions before p to give p's rank among kept elements; a p at or past nb is
// reported on std::cerr and returned unchanged.
int tpen_transition::renum_conserv_step(int p, int nb, const int* flags) {
  if (p >= nb) {
    std::cerr << "internal error in ``tpen_transition::renum_conserv_step()''" << std::endl
              << "ident out of range ! " << std::endl;
    return p;
  }
  int rang = 0;
  for (int i = 0; i < p; ++i)
    if (flags[i] == 1) ++rang;
  return rang;
}

std::ostream& tpen_transition::put_gt(std::ostream& os) const {
  return put_transition(os, *this, [](int p) { return p; });
}

std::ostream& tpen_transition::put_gt_with_supp_steps(std::ostream& os, const int* flags,
                                                      int nb_etapes) const {
  return put_transition(os, *this, [&](int p) {
    // An arc to a step that is inside the table but not flagged is left out; the others are
    // renumbered to their rank.
    if (p >= 0 && p < nb_etapes && flags[p] != 1) return -1;
    return renum_conserv_step(p, nb_etapes, flags);
  });
}

std::ostream& tpe_graphique::put_gt(std::ostream& os) const {
  os << "Line: ";
  for (long c : coords)
    os << c << " ";
  return os << "EndLine:";
}

std::ostream& lien_graphique_elem::put_gt(std::ostream& os) const {
  // The branch's kind decides its keyword: IdentT for a transition, IdentS for a step.
  os << (type == SOUSLIEN_TRANSITION ? "IdentT: " : "IdentS: ") << ident << " ";
  return line.put_gt(os);
}

std::ostream& lien_graphique::put_gt(std::ostream& os) const {
  return put_lien(os, conv, liens_elem);
}

// Checks in a fixed order (module name, declarations, selected steps and transitions, link ends
// and routes, assertions) and returns the first reason, or "" when the chart can be written.
std::string tpen_fichier::verif_gt(const std::string& nom, const std::set<int>& etapes,
                                   const std::set<int>& transitions) const {
  verificateur v;
  if (!mot_gt(nom))
    v.refuse("the module name \"" + nom +
             "\" is not a .gt word (letters, digits and \"_\", not only digits, not a keyword)");
  verif_declarations(v, table_inputs.get(), nb_inputs, "input");
  verif_declarations(v, table_outputs.get(), nb_outputs, "output");
  // Steps and transitions outside the selection are not checked, as they are not written.
  const selection sel = choix(*this, etapes, transitions);
  for (std::size_t i = 0; i < sel.etapes.size(); ++i)
    if (sel.etapes[i])
      verif_etape(v, table_etapes[i], static_cast<int>(i), table_outputs ? nb_outputs : 0);
  for (std::size_t i = 0; i < sel.transitions.size(); ++i)
    if (sel.transitions[i])
      verif_transition(v, table_transitions[i], static_cast<int>(i),
                       static_cast<int>(sel.etapes.size()));
  for (int l = 0; table_liens && l < nb_liens; ++l) {
    for (const lien_graphique_elem& e : table_liens[l].ma_liste_liens_elem()) {
      const bool transition = e.type_of_link() == SOUSLIEN_TRANSITION;
      const int nb = transition ? static_cast<int>(sel.transitions.size())
                                : static_cast<int>(sel.etapes.size());
      // Every branch end must lie in its table whether or not its element is selected; only the
      // branches that will be written are then checked for shape.
      if (e.mon_ident() < 0 || e.mon_ident() >= nb)
        v.refuse("a route of link " + std::to_string(l) + " ends at " +
                 (transition ? "transition " : "step ") + std::to_string(e.mon_ident()) +
                 ", which the chart does not have");
    }
    verif_branches(v, sel.branches(table_liens[l]), l);
  }
  for (int i = 0; table_assertions && i < nb_assertions; ++i)
    v.texte(table_assertions[i], "assertion " + std::to_string(i));
  return v.raison();
}

void tpen_fichier::put_gt(std::ostream& os, const std::string& nom, const std::set<int>& etapes,
                          const std::set<int>& transitions) const {
  // The same selection as verif_gt, so the text holds just what was checked.
  const selection sel = choix(*this, etapes, transitions);
  // Sections come in a fixed order, each closed by its End marker and a blank line; an empty table
  // still writes both of its markers.
  os << "Name: " << nom << std::endl << std::endl;
  os << "Input:" << std::endl;
  for (int i = 0; table_inputs && i < nb_inputs; ++i)
    table_inputs[i].put_gt(os) << std::endl;
  os << "EndInput:" << std::endl << std::endl;
  os << "Output:" << std::endl;
  for (int i = 0; table_outputs && i < nb_outputs; ++i)
    table_outputs[i].put_gt(os) << std::endl;
  os << "EndOutput:" << std::endl << std::endl;
  os << "Step:" << std::endl;
  for (std::size_t i = 0; i < sel.etapes.size(); ++i)
    if (sel.etapes[i]) table_etapes[i].put_gt(os) << std::endl;
  os << "EndStep:" << std::endl << std::endl;
  os << "Transition:" << std::endl;
  // Transitions are joined by a comma and a line end, with nothing before the first; the line end
  // after the loop closes the last.
  const char* separateur = "";
  for (std::size_t i = 0; i < sel.transitions.size(); ++i) {
    if (!sel.transitions[i]) continue;
    os << separateur;
    // The step flags drop arcs to unwritten steps and renumber the others, matching the written
    // step order.
    table_transitions[i].put_gt_with_supp_steps(os, sel.etapes.data(),
                                                static_cast<int>(sel.etapes.size()));
    separateur = ",\n";
  }
  os << std::endl << "EndTransition:" << std::endl << std::endl;
  os << "Link:" << std::endl;
  for (int l = 0; table_liens && l < nb_liens; ++l) {
    const std::list<lien_graphique_elem> branches = sel.branches(table_liens[l]);
    // Links left with no branch are skipped, so none is written empty.
    if (!branches.empty()) put_lien(os, table_liens[l].suisje_convergence(), branches) << std::endl;
  }
  os << "EndLinkTable:" << std::endl << std::endl;
  os << "Assertion:" << std::endl;
  for (int i = 0; table_assertions && i < nb_assertions; ++i)
    os << (i > 0 ? ",\n" : "") << GUILLEMET << table_assertions[i] << GUILLEMET;
  if (table_assertions && nb_assertions > 0) os << std::endl;
  os << "EndAssertion:  " << std::endl << std::endl;
}

bool tpen_fichier::put_gt(const std::string& chemin, const std::string& nom,
                          const std::set<int>& etapes, const std::set<int>& transitions,
                          std::string* erreur) const {
  // A chart that verif_gt refuses never reaches the file; otherwise the whole text is built in
  // memory before remplace_fichier replaces the file with it.
  sauvegarde s{verif_gt(nom, etapes, transitions)};
  if (s.raison.empty()) {
    std::ostringstream texte;
    put_gt(texte, nom, etapes, transitions);
    s = remplace_fichier(chemin, texte.str());
  }
  // Refused and failed saves alike are reported through dit_sauvegarde, with the path and the two
  // message openings.
  return dit_sauvegarde(s, chemin, "chart saved to ", "chart not saved to ", erreur);
}
