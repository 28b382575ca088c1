// The rising/falling BLIF and BLIF writers of the explicit automaton. Both
// compose the whole text first and write it only when every cover fits the
// format's limit, so a refused automaton leaves the stream untouched.
#include <iostream>
#include <sstream>
#include <vector>

#include "fba/FBA.h"

namespace {

// The most products one cover may have in these forms.
constexpr int max_products = 9999;

// Composes the text of one form: the header, then cover blocks until one of
// them is refused.
class blif_text {
 public:
  blif_text(const FBA& a, const std::string& name, int type) : m(*a.get_manager()), type(type) {
    text << ".model " << name << std::endl;
    if (a.get_inputs_number() > 0) text << ".inputs";
    for (int j = 0; j < a.get_inputs_number(); ++j)
      text << " " << a.get_input(j);
    text << std::endl;
    if (a.get_actions_number() > 0) {
      text << ".outputs";
      for (int k = 0; k < a.get_actions_number(); ++k)
        text << " " << a.get_action(k);
      text << std::endl;
    }
    for (int i = 0; i < a.get_state_variables_number(); ++i) {
      const std::string x = a.get_variable(i);
      text << ".latch " << x << "next " << x << " " << (a.variable_initialy_false(i) ? 0 : 1)
           << std::endl;
    }
    text << std::endl;
  }

  // The cover block of f with the output net out: its header, then one row
  // per product, "1", "0" or "-" per variable f depends on.
  void cover(const bdd& f, const std::string& out) {
    if (!ok) return;
    std::vector<int> present(static_cast<size_t>(m.var_count));
    m.Present_variables(f, present.data());
    std::vector<bdd> products;
    if (m.Bdd_sop(f, products, type) > max_products) {
      ok = false;
      return;
    }
    std::vector<int> columns;
    text << ".names  ";
    for (int v = 0; v < m.var_count; ++v) {
      if (!present[static_cast<size_t>(v)]) continue;
      columns.push_back(v);
      text << m.Name_var_by_index(v) << " ";
    }
    text << out << std::endl;
    if (columns.empty()) {
      text << (m.Bdd_is_tautology(f, 0) ? "0" : "1") << std::endl;
      return;
    }
    std::vector<int> literals(present.size());
    for (const bdd& product : products) {
      m.Bdd_to_literals(product, literals.data());
      for (const int v : columns) {
        const int value = literals[static_cast<size_t>(v)];
        text << (value == 1 ? '1' : value == 0 ? '0' : '-');
      }
      text << " 1" << std::endl;
    }
  }

  // Writes the text on os when every cover was accepted; otherwise reports
  // the refusal for the writer operation.
  bool finish(std::ostream& os, const char* operation) {
    if (!ok) {
      std::cerr << "internal error in void FBA::" << operation << "()" << std::endl;
      std::cerr << " product term number exceded limit" << std::endl;
      return false;
    }
    text << ".end" << std::endl << std::endl;
    os << text.str();
    return true;
  }

  std::ostringstream text;

 private:
  bddpp_manager& m;
  int type;
  bool ok = true;
};

}  // namespace

bool FBA::FBA_put(std::ostream& os, int type) const {
  blif_text blif(*this, name, type);
  blif.text << ".begin_falling" << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    blif.cover(force0[i], next_name(i));
  blif.text << ".end_falling" << std::endl << std::endl;
  blif.text << ".begin_rising" << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    blif.cover(force1[i], next_name(i));
  blif.text << ".end_rising" << std::endl << std::endl;
  for (int k = 0; k < actions_number; ++k)
    blif.cover(action_conditions[k], action_names[k]);
  blif.text << std::endl;
  return blif.finish(os, "FBA_put");
}

bool FBA::BLIF_put(std::ostream& os, int type) const {
  blif_text blif(*this, name, type);
  for (int i = 0; i < state_variables_number; ++i)
    blif.cover(manager->Bdd_simplify(force1[i], force0[i]), next_name(i));
  blif.text << std::endl;
  for (int k = 0; k < actions_number; ++k)
    blif.cover(action_conditions[k], action_names[k]);
  blif.text << std::endl;
  if (!blif.finish(os, "BLIF_put")) return false;
  std::cout << "BLIF_PUT terminated ..." << std::endl;
  return true;
}
