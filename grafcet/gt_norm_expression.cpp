// Receptivity check: is a text a well-formed condition over the chart?
#include "grafcet/gt_norm.h"
#include "utilities/Stringexp.h"

int tpen_fichier::expression_valide(const std::string& texte) const {
  expressions_checker checker;
  for (const char* op : {"+", "or", "OR", "*", "and", "AND"})
    checker.add_operator(op, 2);
  for (const char* op : {"!", "not", "NOT"})
    checker.add_operator(op, 1);
  checker.add_factor("(", ")");
  checker.add_factor("[", "]");
  for (int i = 0; table_inputs && i < nb_inputs; ++i)
    checker.add_variable(table_inputs[i].nom());
  for (const char* constante : {"1", "0", "tick"})
    checker.add_variable(constante);
  // Each step adds three names, its name behind X, RE and FE: a step named 4 gives X4, RE4 and
  // FE4.
  for (int i = 0; table_etapes && i < nb_etapes; ++i) {
    const std::string nom = table_etapes[i].mon_nom();
    for (const char* prefixe : {"X", "RE", "FE"})
      checker.add_variable(prefixe + nom);
  }
  // The checker's 0 means the text is well formed and becomes 1 here; any other result becomes 0.
  return checker.check(texte) == 0 ? 1 : 0;
}
