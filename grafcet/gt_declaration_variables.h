// One declared input or output of a chart: its type ("bool" for a level,
// "event" for a one-tick impulse) and its name.
#ifndef GRAFCET_GT_DECLARATION_VARIABLES_H
#define GRAFCET_GT_DECLARATION_VARIABLES_H

#include <ostream>
#include <string>

class gt_declaration_variables {
 public:
  gt_declaration_variables() = default;
  // A null pointer leaves the corresponding text at "?".
  gt_declaration_variables(const std::string* type, const std::string* nom);
  gt_declaration_variables(const std::string& type, const std::string* nom);

  std::string typev() const { return type_var; }
  std::string nom() const { return nom_var; }

  // .gt text: the name in double quotes, ": " and the type.
  std::ostream& put_gt(std::ostream& os) const;

  friend bool operator==(const gt_declaration_variables& a, const gt_declaration_variables& b) {
    return a.type_var == b.type_var && a.nom_var == b.nom_var;
  }
  friend bool operator!=(const gt_declaration_variables& a, const gt_declaration_variables& b) {
    return !(a == b);
  }

 private:
  std::string type_var = "?";
  std::string nom_var = "?";
};

// Writes the name, " : " and the type, with no line end.
std::ostream& operator<<(std::ostream& os, const gt_declaration_variables& d);

#endif
