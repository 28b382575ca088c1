// One GRAFCET chart: its module name, its declared inputs and outputs, its
// steps, transitions, graphical links and assertion texts, each held as a
// flat table with a count. Inputs, outputs, steps and transitions are
// referred to by their 0-based position in their table.
//
// A copy shares every table with its source (the tables are reference
// counted); the last chart holding a table frees it.
#ifndef GRAFCET_GT_NORM_H
#define GRAFCET_GT_NORM_H

#include <list>
#include <ostream>
#include <set>
#include <string>

#include "grafcet/gt_declaration_variables.h"
#include "grafcet/gt_table.h"
#include "grafcet/lien_graphique.h"
#include "grafcet/tpe_transition.h"
#include "grafcet/tpen_action.h"
#include "grafcet/tpen_etape.h"
#include "grafcet/tpen_transition.h"

class tpen_fichier {
 public:
  tpen_fichier() = default;
  // The chart as the reader builds it once the header is read: module name,
  // input and output tables (null for an empty list), nothing else. Null
  // arguments are taken as empty.
  tpen_fichier(const std::string* nom, std::list<gt_declaration_variables>* inputs,
               std::list<gt_declaration_variables>* outputs);
  tpen_fichier(const tpen_fichier&) = default;
  tpen_fichier& operator=(const tpen_fichier&) = delete;

  // Counts and tables.
  int nbr_assertions() const { return nb_assertions; }
  std::string* ma_table_assertions_textuelle() const { return table_assertions.get(); }
  int nbr_etapes() const { return nb_etapes; }
  int nbr_transitions() const { return nb_transitions; }
  tpen_transition* ma_table_transitions() const { return table_transitions.get(); }
  int nbr_inputs() const { return nb_inputs; }
  gt_declaration_variables* ma_table_inputs() const { return table_inputs.get(); }
  int nbr_outputs() const { return nb_outputs; }
  gt_declaration_variables* ma_table_outputs() const { return table_outputs.get(); }
  int nbr_liens() const { return nb_liens; }
  std::string mon_nom_module() const { return nom_module; }

  // Queries by position. A position outside its table writes two lines on
  // std::cerr and answers "?" (names and types), the empty text (step names,
  // receptivities, conditions), -1 (transition numbers) or 0 (counts and
  // output positions).
  std::string nom_input(int i) const;
  std::string type_input(int i) const;
  std::string nom_output(int i) const;
  std::string type_output(int i) const;
  std::string nom_etape(int i) const;
  int num_grafcet_transition(int i) const;
  std::string receptivite_transition(int i) const;
  int nbr_actions(int i) const;
  // Output position driven by action a (0-based) of step i.
  int ident_output(int i, int a) const;
  // Condition of action a (0-based) of step i; "1" for an action that does
  // not exist.
  std::string cond_action(int i, int a) const;
  // Assertion text i; "1", silently, outside the table.
  std::string assertion_textuelle(int i) const;

  // Lookups by name: the first position bearing the name, -1 for none.
  int ident_etape(const std::string& nom) const;
  int ident_output(const char* nom) const;

  // Declarations by type ("bool" or "event").
  std::set<std::string> ens_entrees(const std::string& type) const;
  std::list<std::string> liste_outputs_impulsionnelles() const;
  std::set<int> ens_ident_outputs_impuls() const;
  std::set<int> ens_ident_outputs_cont() const;
  int nombre_input_bool() const;
  int nombre_input_ev() const;
  std::set<int> ens_var_internes() const;

  // Outputs driven by the actions of steps: qualifier N (continuous) or P
  // (impulse); empty for a position outside the step table.
  std::set<int> ens_ident_outputs_cont_etape(int i) const;
  std::set<int> ens_ident_outputs_impuls_etape(int i) const;
  std::set<int> ens_ident_outputs_cont_ens_etapes(const std::set<int>& etapes) const;

  // Positions and the upstream / downstream algebra; a position outside its
  // table contributes nothing.
  std::set<int> ens_ident_etapes() const;
  std::set<int> ens_ident_transitions() const;
  std::set<int> ens_ident_pre_transition(int t) const;
  std::set<int> ens_ident_post_transition(int t) const;
  std::set<int> ens_ident_pre_etape(int s) const;
  std::set<int> ens_ident_post_etape(int s) const;
  std::set<int> ens_ident_pre_ens_transitions(const std::set<int>& T) const;
  std::set<int> ens_ident_post_ens_transitions(const std::set<int>& T) const;
  std::set<int> ens_ident_pre_ens_etapes(const std::set<int>& S) const;
  std::set<int> ens_ident_post_ens_etapes(const std::set<int>& S) const;
  // The steps upstream (downstream) of no transition outside T.
  std::set<int> ens_ident_pre_tilde_ens_transitions(const std::set<int>& T) const;
  std::set<int> ens_ident_post_tilde_ens_transitions(const std::set<int>& T) const;
  // The downstream transitions of the upstream steps of transition t.
  std::set<int> ens_ident_post_pre_transitions(int t) const;

  // 1 when texte is a well-formed condition over this chart's inputs, the
  // constants 1, 0 and tick and the step variables X<name>, RE<name> and
  // FE<name>; else 0.
  int expression_valide(const std::string& texte) const;

  // Extent and numbering.
  int identification_numero_etape_max() const;
  int identification_numero_transition_max() const;
  int largueur_max() const;
  int hauteur_max() const;

  // .gt writer. The chart with nom as its module name, the steps whose
  // positions are in etapes and the transitions whose positions are in
  // transitions; the written transitions and links refer to the written
  // steps and transitions by their rank among them, and leave out those
  // that are not written.
  void put_gt(std::ostream& os, const std::string& nom, const std::set<int>& etapes,
              const std::set<int>& transitions) const;
  // Why this selection cannot be written so that it reads back the same
  // (a module name that is no .gt word, a text holding a character a .gt
  // string cannot carry, a type, qualifier, number or position the reader
  // would not give back); "" when it can.
  std::string verif_gt(const std::string& nom, const std::set<int>& etapes,
                       const std::set<int>& transitions) const;
  // Writes the file chemin through a temporary file renamed over it. false,
  // after one line on std::cerr (also stored in *erreur when given), when
  // verif_gt refuses or the file cannot be written; chemin is then left as
  // it was.
  bool put_gt(const std::string& chemin, const std::string& nom, const std::set<int>& etapes,
              const std::set<int>& transitions, std::string* erreur = nullptr) const;

  // Checks. A step of type IS, EIS or SEIS is initial: etape_initiale
  // answers 1 for such a step, 0 otherwise (a position outside the table
  // included); verif_existence_etape_initiale 1 when some step is initial.
  int etape_initiale(int i) const;
  int verif_existence_etape_initiale() const;
  // The long name of the type of the first step whose type lies beyond
  // initial and normal steps ("Macro Step" ...); "" when there is none.
  std::string verif_traitement_tout_type_etape_vopl() const;
  // A name two steps share (the first pair in table order); "" for none.
  std::string verif_noms_identiques_etapes() const;
  // Gives every step s the outputs "EXPORTED_ZX" + name (bool, action N)
  // and "EXPORTED_RE" + name (event, action P), both unconditional. An
  // output or action already there is kept, so a second call changes
  // nothing.
  void export_etapes();

  // Editing. Each operation keeps the steps' and transitions' pre and post
  // sets and the links consistent; positions are 0-based, and a removal
  // lowers every later position of its kind.
  void add_fin_etape(const tpen_etape& e);
  void add_fin_transition(const tpen_transition& t);
  // Not provided: one line on std::cerr, nothing changes.
  void add_fin_action(const tpen_action& a);
  // Arc from step s to transition t (into t's convergence link), or from
  // transition t to step s (into t's divergence link); positions out of
  // range do nothing.
  void add_etape_transition_link(int s, int t);
  void add_transition_etape_link(int t, int s);
  // Removes the arc and its branch; a link left without its transition is
  // dropped.
  void sup_etape_transition_link(int s, int t);
  void sup_transition_etape_link(int t, int s);
  // Removes a step or a transition with its arcs and its branches; a link
  // left without its transition or without branches is dropped.
  void sup_etape(int i);
  void sup_transition(int i);
  // Not provided: one line on std::cerr, nothing changes.
  void sup_action(int num);
  void sup_lien(int k);
  // Re-routes every link after steps or transitions moved.
  void update_deplacements_liens();

  // Draws the chart as one PostScript page, a grid unit being a
  // millimetres, into the file name + ".ps" (the name is printed on
  // std::cout first). false, after one line on std::cerr (also stored in
  // *erreur when given), when the file cannot be written.
  bool put_postscripts(const std::string& name, float a, std::string* erreur = nullptr) const;
  // Text dump of every table.
  void put(std::ostream& os) const;

  // Installation of the lists the .gt reader built (null lists are empty).
  void parse_etapes(std::list<tpen_etape>* etapes);
  void parse_body(std::list<tpe_transition>* transitions, std::list<lien_graphique>* liens,
                  std::list<std::string>* assertions);
  void normalise_table_transitions(const std::list<tpe_transition>* transitions);
  void normalise_liens_etape_transition(const std::list<tpe_transition>* transitions);
  // 1 when every output position of an action and every element position of
  // a link lies in its table; otherwise writes one line per faulty
  // reference on std::cerr and answers 0.
  int verif_references_lues() const;

  int nb_assertions = 0;
  gt_table<std::string> table_assertions;
  int nb_etapes = 0;
  int nb_transitions = 0;
  int nb_inputs = 0;
  int nb_outputs = 0;
  int nb_liens = 0;
  gt_table<gt_declaration_variables> table_inputs;
  gt_table<gt_declaration_variables> table_outputs;
  std::string nom_module;
  std::set<int> ens_conditions_externes;
  std::set<int> ens_evenements_externes;
  std::set<int> ens_conditions_internes;
  std::set<int> ens_evenements_internes;
  gt_table<tpen_etape> table_etapes;
  gt_table<tpen_transition> table_transitions;
  gt_table<lien_graphique> table_liens;

 private:
  const tpen_etape* etape(int i) const;
  const tpen_transition* transition(int t) const;
};

#endif
