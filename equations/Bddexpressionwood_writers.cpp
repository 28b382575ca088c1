// The forest written whole in evaluation order, one equation a line (or a
// block), and the clocked VHDL process.
#include <algorithm>
#include <ostream>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

// Writes the forest's equations in the order earliest_sort gives, in many text formats: sums of
// products one equation a line, node-by-node files, and a clocked VHDL process followed by each
// equation's update. Every writer hands a per-equation callback to for_each_in_evaluation_order.
// The node-by-node writers go through write_node_file, which first calls start_node_file and
// writes nothing when the forest has no manager. start_node_file answers false without a manager;
// otherwise it clears the manager's global marks, so each node file starts from unmarked nodes.
bool Bddexpressionwood::start_node_file() {
  if (manager == nullptr) return false;
  manager->Bdd_global_clear_marks();
  return true;
}

void Bddexpressionwood::for_each_in_evaluation_order(
    const std::function<void(Bddexpression&)>& write) const {
  // An index from earliest_sort may fall outside the table or name an empty slot; both are
  // skipped, so the callback only ever gets a real equation.
  for (const long i : earliest_sort()) {
    Bddexpression* e = in_range(i) ? exp_table[i] : nullptr;
    if (e != nullptr) write(*e);
  }
}

void Bddexpressionwood::write_node_file(std::ostream& os,
                                        const std::function<void(Bddexpression&)>& write) {
  // Without a manager nothing at all is written, not even the line ends.
  if (!start_node_file()) return;
  for_each_in_evaluation_order([&](Bddexpression& e) {
    write(e);
    os << std::endl;
  });
}

// ---------------------------------------------------------------------------
// Sums of products

void Bddexpressionwood::Put_basic_doc(std::ostream& os, int cover) {
  // Unlike the node-by-node writers, the sum-of-products writers neither need a manager here nor
  // clear marks; each equation here ends with ";".
  for_each_in_evaluation_order([&](Bddexpression& e) {
    e.put_basic_doc(os, cover);
    os << ";" << std::endl;
  });
}

void Bddexpressionwood::Put_cat(std::ostream& os, const std::string& array, int cover) {
  for_each_in_evaluation_order([&](Bddexpression& e) {
    e.put_cat(os, array, cover);
    os << std::endl;
  });
}

void Bddexpressionwood::Put_systemc(std::ostream& os, int cover) {
  for_each_in_evaluation_order([&](Bddexpression& e) {
    os << "    ";
    e.put_systemc(os, cover);
    os << std::endl;
  });
}

void Bddexpressionwood::Put_esterel(std::ostream& os, int cover) {
  // The "||" separator goes only between equations: three equations give e1, ||, e2, ||, e3, with
  // nothing before the first or after the last.
  bool first = true;
  for_each_in_evaluation_order([&](Bddexpression& e) {
    if (!first) os << "  ||" << std::endl;
    first = false;
    e.put_esterel(os, cover);
    os << std::endl;
  });
}

void Bddexpressionwood::Put_latex(std::ostream& os, int cover) {
  // The itemize environment is written even when there is no equation, giving an empty list.
  os << "\\begin{itemize}" << std::endl;
  for_each_in_evaluation_order([&](Bddexpression& e) {
    os << "\\item ";
    e.put_latex(os, cover);
    os << std::endl;
  });
  os << "\\end{itemize}" << std::endl;
}

// ---------------------------------------------------------------------------
// Node by node

void Bddexpressionwood::Put_doc(std::ostream& os, const std::string& stem) {
  write_node_file(os, [&](Bddexpression& e) { e.put_doc(os, stem); });
}

void Bddexpressionwood::Put_blif(std::ostream& os, const std::string& stem) {
  write_node_file(os, [&](Bddexpression& e) { e.put_blif(os, stem); });
}

void Bddexpressionwood::Put_blif(std::ostream& os, const std::string& stem,
                                 const std::vector<int>& mask) {
  write_node_file(os, [&](Bddexpression& e) {
    // The mask is indexed by the manager's index of the left member, and an equation is written
    // only when its entry is exactly 1; a negative index or one past the mask is skipped, yet
    // write_node_file still ends the line, so a filtered equation leaves an empty line.
    const long i = manager->Bdd_if_index(e.left_member);
    if (i >= 0 && static_cast<size_t>(i) < mask.size() && mask[static_cast<size_t>(i)] == 1)
      e.put_blif(os, stem);
  });
}

void Bddexpressionwood::Put_c(std::ostream& os, const std::string& array,
                              const std::list<std::string>& outputs) {
  // Empty prefix and suffix.
  Put_c(os, array, outputs, "", "");
}

void Bddexpressionwood::Put_c(std::ostream& os, const std::string& array,
                              const std::list<std::string>& outputs, const std::string& prefix,
                              const std::string& suffix) {
  write_node_file(os, [&](Bddexpression& e) { e.put_c(os, array, outputs, prefix, suffix); });
}

void Bddexpressionwood::Put_ino_grafcet(std::ostream& os, const std::string& array,
                                        const std::list<std::string>& outputs,
                                        const std::string& prefix, const std::string& suffix,
                                        const std::vector<int>& levels) {
  write_node_file(
      os, [&](Bddexpression& e) { e.put_ino_grafcet(os, array, outputs, prefix, suffix, levels); });
}

void Bddexpressionwood::Put_csharp(std::ostream& os, const std::string& array) {
  // No prefix or suffix and indentation 0; the other overloads fill the same defaults.
  Put_csharp(os, array, "", "", 0);
}

void Bddexpressionwood::Put_csharp(std::ostream& os, const std::string& array, int indentation) {
  Put_csharp(os, array, "", "", indentation);
}

void Bddexpressionwood::Put_csharp(std::ostream& os, const std::string& array,
                                   const std::string& prefix, const std::string& suffix) {
  Put_csharp(os, array, prefix, suffix, 0);
}

void Bddexpressionwood::Put_csharp(std::ostream& os, const std::string& array,
                                   const std::string& prefix, const std::string& suffix,
                                   int indentation) {
  write_node_file(os,
                  [&](Bddexpression& e) { e.put_csharp(os, array, prefix, suffix, indentation); });
}

void Bddexpressionwood::Put_lustre(std::ostream& os, const std::string& array) {
  write_node_file(os, [&](Bddexpression& e) { e.put_lustre(os, array); });
}

void Bddexpressionwood::Put_lustre_arrayless(std::ostream& os, const std::string& stem) {
  write_node_file(os, [&](Bddexpression& e) { e.put_lustre_arrayless(os, stem); });
}

void Bddexpressionwood::Lustre_writing_node_used(std::vector<int>& used) {
  // Zeroed first, so a forest without a manager answers all zeros; the vector is then grown to the
  // manager's total size but never shrunk, and each equation marks its own entries.
  std::fill(used.begin(), used.end(), 0);
  if (!start_node_file()) return;
  const size_t size = static_cast<size_t>(manager->Bdd_total_size());
  if (used.size() < size) used.resize(size, 0);
  for_each_in_evaluation_order([&](Bddexpression& e) { e.Lustre_writing_node_used(used); });
}

void Bddexpressionwood::Put_vhdl(std::ostream& os, const std::string& array,
                                 const std::list<std::string>& inputs,
                                 const std::list<std::string>& outputs,
                                 const std::list<std::string>& resets,
                                 const std::list<std::string>& updates) {
  if (!start_node_file()) return;
  // The reset branch is taken while reset is '0': outputs are driven to '0', the extra reset lines
  // follow, then each input's reset; the rising clock edge reads the inputs.
  os << "process (reset,clk)" << std::endl
     << "begin" << std::endl
     << "  if (reset = '0') then " << std::endl;
  for (const std::string& name : outputs)
    os << "    " << name << " <= '0';" << std::endl;
  for (const std::string& text : resets)
    os << "    " << text << ";" << std::endl;
  for (const std::string& name : inputs)
    manager->Print_node_for_eval_VHDL_reset_input(array, os, name);
  os << "  elsif ( clk'event and clk='1') then " << std::endl;
  for (const std::string& name : inputs)
    manager->Print_node_for_eval_VHDL_input("", "", array, os, name);
  os << "  elsif ( clk'event and clk='0') then " << std::endl;
  // This loop walks the table by variable index, not in evaluation order, and takes the variable's
  // name from the same index; only equations with a right member whose name is in outputs are
  // assigned on the falling edge, e.g. a variable named pump in outputs gives "pump <= ...".
  for (long i = 0; i < nb_bdd_vars; ++i) {
    const Bddexpression* e = exp_table[i];
    if (e == nullptr || !bdd_is_set(e->right_member)) continue;
    const std::string name = manager->Name_var_by_index(i);
    if (item_in(outputs, name))
      os << "      " << name << " <= " << e->right_member.vhdl_node_name(array) << ";" << std::endl;
  }
  for (const std::string& text : updates)
    os << "    " << text << ";" << std::endl;
  os << "   end if;" << std::endl << "end process;" << std::endl << std::endl;
  // After the process, each equation's own VHDL follows in evaluation order.
  os << "-- actualisation" << std::endl;
  for_each_in_evaluation_order([&](Bddexpression& e) {
    e.put_vhdl(os, array, outputs, inputs);
    os << std::endl;
  });
}
