/*
 * Builds a declaration from the type and name texts, the reference form going through the pointer
 * one, and prints it as name, " : " and type, unlike put_gt, without quotes.
 */
#include "grafcet/gt_declaration_variables.h"

gt_declaration_variables::gt_declaration_variables(const std::string* type,
                                                   const std::string* nom) {
  if (type) type_var = *type;
  if (nom) nom_var = *nom;
}

gt_declaration_variables::gt_declaration_variables(const std::string& type, const std::string* nom)
    : gt_declaration_variables(&type, nom) {}

std::ostream& operator<<(std::ostream& os, const gt_declaration_variables& d) {
  return os << d.nom() << " : " << d.typev();
}
