// One equation as straight-line code, one assignment per BDD node: C,
// Arduino sketch, C#, Lustre, VHDL, BLIF and documentation text.
#include <ostream>
#include <string>

#include "equations/equation_writing.h"
#include "utilities/list_helpers.h"

namespace {

// Passed by put_ino_grafcet so that put_c never writes the "  *" pointer form.
const std::list<std::string> kNoOutput;

// How a target assigns the equation's variable.
struct assignment_words {
  const char* assign;    // between the left-hand side and the value
  const char* negation;  // before a complemented root's element
  const char* end;       // after the root's element
};

// For example, put_c of x whose complemented root has id 7 over array t writes "   x= !t[7];".
const assignment_words kCWords{"= ", "!", ";"};
const assignment_words kLustreWords{"= ", "not ", ";"};
const assignment_words kVhdlWords{" <= ", "not ", ";"};

// bracketed("t", 7) gives "t[7]", wire("n", 7) gives "n_7", and parenthesized gives the VHDL
// "t(7)".
std::string bracketed(const std::string& array, long id) {
  return array + "[" + std::to_string(id) + "]";
}
std::string wire(const std::string& stem, long id) {
  return stem + "_" + std::to_string(id);
}
std::string parenthesized(const std::string& array, long id) {
  return array + "(" + std::to_string(id) + ")";
}

// The variable's assignment: a positive-variable right member f is copied
// (prefix, name, suffix); otherwise write_nodes writes the node lines and
// the variable takes the element element(root id), negated for a
// complemented root.
template <class WriteNodes, class Element>
void write_assignment(std::ostream& os, bddpp_manager* m, const bdd& f, const std::string& lhs,
                      const std::string& prefix, const std::string& suffix,
                      const assignment_words& w, WriteNodes write_nodes, Element element) {
  // The copy of a single variable always ends with ";", not w.end, so the documentation text gets
  // one too.
  if (m->Bdd_is_var(f)) {
    os << lhs << w.assign << prefix << m->Name_var_by_bdd(f) << suffix << ";";
    return;
  }
  // Node lines come first so the root's element is assigned before the variable reads it.
  write_nodes();
  // A link type of -1 marks a complemented root, which takes the negation word.
  os << lhs << w.assign << (f.link_type() == -1 ? w.negation : "") << element(f.node()->global_id)
     << w.end;
}

// The C node lines (also those of the Arduino sketch).
void write_c_nodes(std::ostream& os, bddpp_manager* m, const bdd& f, const std::string& array,
                   const std::string& prefix, const std::string& suffix) {
  // C uses "0" as the constant text and ";" after each node line.
  m->Print_node_for_eval(" || ", " && ", "!", "", prefix, suffix, "0", ";", array, os, f.node());
}

// The text that indents a C# line.
std::string csharp_indentation(int indentation) {
  // Indentation 0 gives two blanks, 4 gives four blanks, and any negative value gives none.
  if (indentation == 0) return "  ";
  return std::string(indentation > 0 ? static_cast<size_t>(indentation) : 0, ' ');
}

}  // namespace

void Bddexpression::put_c(std::ostream& os, const std::string& array,
                          const std::list<std::string>& outputs) const {
  put_c(os, array, outputs, "", "");
}

void Bddexpression::put_c(std::ostream& os, const std::string& array,
                          const std::list<std::string>& outputs, const std::string& prefix,
                          const std::string& suffix) const {
  // A null manager means nothing at all is written.
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  const std::string name = m->Name_var_by_bdd(left_member);
  // Prefix and suffix wrap the left-hand name as well as every variable read.
  const std::string lhs = (item_in(outputs, name) ? "  *" : "   ") + prefix + name + suffix;
  write_assignment(
      os, m, right_member, lhs, prefix, suffix, kCWords,
      [&] { write_c_nodes(os, m, right_member, array, prefix, suffix); },
      [&](long id) { return bracketed(array, id); });
}

void Bddexpression::put_ino_grafcet(std::ostream& os, const std::string& array,
                                    const std::list<std::string>& outputs,
                                    const std::string& prefix, const std::string& suffix,
                                    const std::vector<int>& levels) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  const std::string name = m->Name_var_by_bdd(left_member);
  // A name that is not an output is written as plain C, with no pointer and no call.
  if (!item_in(outputs, name)) {
    put_c(os, array, kNoOutput, prefix, suffix);
    return;
  }
  if (m->Bdd_is_var(right_member)) {
    os << "  if(" << prefix << m->Name_var_by_bdd(right_member) << suffix << ")";
  } else {
    write_c_nodes(os, m, right_member, array, prefix, suffix);
    os << (right_member.link_type() == -1 ? "  if(!" : "  if(")
       << bracketed(array, right_member.node()->global_id) << ")";
  }
  os << std::endl << "  {" << std::endl;
  const long index = m->Index_var_by_bdd(left_member);
  // The index is checked against levels, so an entry missing past its end counts as 0 and calls
  // name().
  const bool both_edges = index >= 0 && static_cast<size_t>(index) < levels.size() &&
                          levels[static_cast<size_t>(index)] == 1;
  if (both_edges) {
    os << "     " << name << "_true();" << std::endl
       << "  }" << std::endl
       << "  else" << std::endl
       << "  {" << std::endl
       << "     " << name << "_false();" << std::endl;
  } else {
    os << "     " << name << "();" << std::endl;
  }
  os << "  }" << std::endl;
}

void Bddexpression::put_csharp(std::ostream& os, const std::string& array) const {
  put_csharp(os, array, "", "", 0);
}

void Bddexpression::put_csharp(std::ostream& os, const std::string& array, int indentation) const {
  put_csharp(os, array, "", "", indentation);
}

void Bddexpression::put_csharp(std::ostream& os, const std::string& array,
                               const std::string& prefix, const std::string& suffix) const {
  put_csharp(os, array, prefix, suffix, 0);
}

void Bddexpression::put_csharp(std::ostream& os, const std::string& array,
                               const std::string& prefix, const std::string& suffix,
                               int indentation) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  const std::string indent = csharp_indentation(indentation);
  const std::string lhs = indent + prefix + m->Name_var_by_bdd(left_member) + suffix;
  write_assignment(
      os, m, right_member, lhs, prefix, suffix, kCWords,
      [&] {
        // C# passes the indent to the node lines and uses "false" as the constant text.
        m->Print_node_for_eval(" || ", " && ", "!", "", prefix, suffix, "false", ";", indent, array,
                               os, right_member.node());
      },
      [&](long id) { return bracketed(array, id); });
}

void Bddexpression::put_lustre(std::ostream& os, const std::string& array) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  write_assignment(
      os, m, right_member, "   " + m->Name_var_by_bdd(left_member), "", "", kLustreWords,
      [&] {
        // Lustre has no prefix or suffix and uses word operators.
        m->Print_node_for_eval(" or ", " and ", "not ", "", "", "", "false", ";", array, os,
                               right_member.node());
      },
      [&](long id) { return bracketed(array, id); });
}

void Bddexpression::put_lustre_arrayless(std::ostream& os, const std::string& stem) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  write_assignment(
      os, m, right_member, "   " + m->Name_var_by_bdd(left_member), "", "", kLustreWords,
      [&] {
        // Each node becomes its own identifier, stem_<id>, instead of an array element.
        m->Print_node_for_eval_arrayless(" or ", " and ", "not ", "", "", "", "false", ";", stem,
                                         os, right_member.node());
      },
      [&](long id) { return wire(stem, id); });
}

void Bddexpression::put_vhdl(std::ostream& os, const std::string& array,
                             const std::list<std::string>& outputs,
                             const std::list<std::string>& sampled) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  const std::string name = m->Name_var_by_bdd(left_member);
  // Shared by the output branch and write_assignment, so node lines are written only once.
  auto write_nodes = [&] {
    m->Print_node_for_eval_VHDL("", "", array, os, right_member.node(), sampled);
  };
  // An output still gets its node lines, so the caller's process can read the root's element. Only
  // the assignment is replaced by the comment line.
  if (item_in(outputs, name)) {
    write_nodes();
    os << "      -- final output evaluation of " << name << " in process";
    return;
  }
  // A sampled variable is read from its variable node's element, not by name.
  if (m->Bdd_is_var(right_member) && item_in(sampled, m->Name_var_by_bdd(right_member))) {
    os << "      " << name << kVhdlWords.assign << right_member.vhdl_node_name(array)
       << kVhdlWords.end;
    return;
  }
  write_assignment(os, m, right_member, "      " + name, "", "", kVhdlWords, write_nodes,
                   [&](long id) { return parenthesized(array, id); });
}

void Bddexpression::put_blif(std::ostream& os, const std::string& stem) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  const std::string name = m->Name_var_by_bdd(left_member);
  // A single variable becomes a one-row buffer table on its name.
  if (m->Bdd_is_var(right_member)) {
    os << ".names " << m->Name_var_by_bdd(right_member) << " " << name << std::endl
       << "1 1" << std::endl;
    return;
  }
  m->Print_node_for_eval_BLIF("", "", stem, os, right_member.node());
  // A complemented root is written as the inverter row "0 1" on the root's wire.
  os << ".names " << wire(stem, right_member.node()->global_id) << " " << name << std::endl
     << (right_member.link_type() == -1 ? "0 1" : "1 1") << std::endl;
}

void Bddexpression::put_doc(std::ostream& os, const std::string& stem) const {
  // The manager is read straight from the forest, so an empty member is reported in words instead
  // of skipped.
  bddpp_manager* m = wood != nullptr ? wood->my_bdd_manager() : nullptr;
  if (m == nullptr) return;
  if (!bdd_is_set(left_member)) {
    os << "   not defined!";
    return;
  }
  const std::string lhs = "   " + m->Name_var_by_bdd(left_member);
  if (!bdd_is_set(right_member)) {
    os << lhs << "= ???";
    return;
  }
  // A constant function is written as true or false, chosen by Bdd_is_one_tautologic.
  if (m->Bdd_is_tautology(right_member)) {
    os << lhs << (m->Bdd_is_one_tautologic(right_member) ? "= true;" : "= false;");
    return;
  }
  // The end text is empty, so the root's element gets no ";".
  const assignment_words doc_words{"= ", "!", ""};
  write_assignment(
      os, m, right_member, lhs, "", "", doc_words,
      [&] { m->Print_node_for_eval_NUSMV("", "", "   ", stem, os, right_member.node()); },
      [&](long id) { return wire(stem, id); });
}

void Bddexpression::Lustre_writing_node_used(std::vector<int>& used) const {
  bddpp_manager* m = writing_manager(*this, true);
  // A single-variable right member writes no node lines, so nothing is marked.
  if (m == nullptr || m->Bdd_is_var(right_member)) return;
  const size_t size = static_cast<size_t>(m->Bdd_total_size());
  // The vector only grows, and existing entries are kept.
  if (used.size() < size) used.resize(size, 0);
  right_member.node()->Lustre_writing_node_used(used.data(), m->Bdd_node_one());
}
