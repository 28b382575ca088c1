// Node-by-node code: one assignment (signal, identifier or wire) per shared
// node, named by the node's global id, children first and each node once.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bdd/bddpp.h"

namespace {

enum class node_kind { terminal, variable, inner };

// The words of a node-by-node form. Each node n gets one line:
//   lead ref(n) assign terminal end                                    the terminal
//   lead ref(n) assign x end                                           a variable x
//   lead ref(n) assign open x and ref(then) close or
//                      open not_open x not_close and e close end       an inner node
// where ref(id) is array ref_open id ref_close and e is ref(else), between not_open
// and not_close when the else edge is complemented.
struct form_words {
  std::string ref_open;
  std::string ref_close;
  std::string assign;
  std::string terminal;
  std::string open;
  std::string close;
  std::string and_word;
  std::string or_word;
  std::string not_open;
  std::string not_close;
  std::string end;
};

// What the caller gives a form: the leads of the terminal's line and of the other lines,
// the array (or prefix) that names the nodes, and x, a variable's name between prefix and
// suffix.
struct form_place {
  std::string terminal_lead;
  std::string lead;
  std::string array;
  std::string prefix;
  std::string suffix;
};

const form_words nusmv_form{"_", "", ":= ", "TRUE", "", "", " & ", " | ", "!", "", ";"};
const form_words vhdl_form{"(", ")", " <= ", "'1'", "(", ")", " and ", " or ", "not ", "", ";"};

// The C-like forms: nodes are array elements "array[id]" or, arrayless, names "array_id",
// and the terminal is the complement of false_word.
form_words c_like_form(const std::string& or_word, const std::string& and_word,
                       const std::string& not_open, const std::string& not_close,
                       const std::string& false_word, const std::string& end, bool arrayless) {
  return form_words{arrayless ? "_" : "[",
                    arrayless ? "" : "]",
                    "= ",
                    not_open + false_word + not_close,
                    "",
                    "",
                    and_word,
                    or_word,
                    not_open,
                    not_close,
                    end};
}

// The variables that the VHDL node lines read from another text than their
// name: the sampled inputs, from the element of their variable node.
struct sampled_variables {
  const std::vector<std::string>& names;
  std::map<int32_t, std::string> elements;
};

// What a node line reads for variable id: its name between the prefix and the suffix, or the
// text it is read from instead.
std::string variable_text(const std::vector<std::string>& names, const form_place& place,
                          int32_t id) {
  return place.prefix + names[static_cast<size_t>(id)] + place.suffix;
}
std::string variable_text(const sampled_variables& names, const form_place& place, int32_t id) {
  const auto sampled = names.elements.find(id);
  return sampled != names.elements.end() ? sampled->second : variable_text(names.names, place, id);
}

// The writer of one node's line, for bddpp_manager::emit_below.
template <class Names>
auto node_line_writer(const form_words& w, form_place place, const Names& names, std::ostream& os) {
  return [&w, place, &names, &os](const bdd_node& n, node_kind kind) {
    const auto ref = [&](long id) {
      return place.array + w.ref_open + std::to_string(id) + w.ref_close;
    };
    os << (kind == node_kind::terminal ? place.terminal_lead : place.lead) << ref(n.global_id)
       << w.assign;
    if (kind == node_kind::terminal) {
      os << w.terminal << w.end << std::endl;
      return;
    }
    const std::string x = variable_text(names, place, n.var_id);
    if (kind == node_kind::variable) {
      os << x << w.end << std::endl;
      return;
    }
    const std::string else_ref = n.else_link_type == 1
                                     ? ref(n.else_node->global_id)
                                     : w.not_open + ref(n.else_node->global_id) + w.not_close;
    os << w.open << x << w.and_word << ref(n.then_node->global_id) << w.close << w.or_word << w.open
       << w.not_open << x << w.not_close << w.and_word << else_ref << w.close << w.end << std::endl;
  };
}

}  // namespace

// Post-order, then child before else child, each unmarked node once, marked
// when first reached; on an explicit stack, since a graph can be as deep as
// its manager has variables.
template <class WriteLine>
void bddpp_manager::emit_below(bdd_node* root, WriteLine& write_line) {
  // An inner node waiting for its then child (next 0), its else child
  // (next 1) or its own line (next 2).
  struct pending {
    bdd_node* node;
    int next;
  };
  std::vector<pending> stack;
  const auto reach = [&](bdd_node* n) {
    if (!n || n->mark) return;
    n->mark = 1;
    if (n == one_node)
      write_line(*n, node_kind::terminal);
    else if (is_variable_node(n))
      write_line(*n, node_kind::variable);
    else
      stack.push_back({n, 0});
  };
  reach(root);
  while (!stack.empty()) {
    pending& top = stack.back();
    bdd_node* const n = top.node;
    if (top.next == 0) {
      top.next = 1;
      reach(n->then_node);
    } else if (top.next == 1) {
      top.next = 2;
      reach(n->else_node);
    } else {
      stack.pop_back();
      write_line(*n, node_kind::inner);
    }
  }
}

void bddpp_manager::Print_node_for_eval(const std::string& or_word, const std::string& and_word,
                                        const std::string& not_open, const std::string& not_close,
                                        const std::string& prefix, const std::string& suffix,
                                        const std::string& false_word, const std::string& end,
                                        const std::string& array, std::ostream& os, bdd_node* n) {
  const form_words w = c_like_form(or_word, and_word, not_open, not_close, false_word, end, false);
  auto write_line = node_line_writer(w, {"   ", "  ", array, prefix, suffix}, var_names, os);
  emit_below(n, write_line);
}

void bddpp_manager::Print_node_for_eval(const std::string& or_word, const std::string& and_word,
                                        const std::string& not_open, const std::string& not_close,
                                        const std::string& prefix, const std::string& suffix,
                                        const std::string& false_word, const std::string& end,
                                        const std::string& indent, const std::string& array,
                                        std::ostream& os, bdd_node* n) {
  const form_words w = c_like_form(or_word, and_word, not_open, not_close, false_word, end, false);
  auto write_line = node_line_writer(w, {indent, indent, array, prefix, suffix}, var_names, os);
  emit_below(n, write_line);
}

void bddpp_manager::Print_node_for_eval_arrayless(
    const std::string& or_word, const std::string& and_word, const std::string& not_open,
    const std::string& not_close, const std::string& prefix, const std::string& suffix,
    const std::string& false_word, const std::string& end, const std::string& array,
    std::ostream& os, bdd_node* n) {
  const form_words w = c_like_form(or_word, and_word, not_open, not_close, false_word, end, true);
  auto write_line = node_line_writer(w, {"   ", "  ", array, prefix, suffix}, var_names, os);
  emit_below(n, write_line);
}

void bddpp_manager::Print_node_for_eval_arrayless(
    const std::string& or_word, const std::string& and_word, const std::string& not_open,
    const std::string& not_close, const std::string& prefix, const std::string& suffix,
    const std::string& false_word, const std::string& end, const std::string& indent,
    const std::string& array, std::ostream& os, bdd_node* n) {
  const form_words w = c_like_form(or_word, and_word, not_open, not_close, false_word, end, true);
  auto write_line = node_line_writer(w, {indent, indent, array, prefix, suffix}, var_names, os);
  emit_below(n, write_line);
}

void bddpp_manager::Print_node_for_eval_NUSMV(const std::string& prefix, const std::string& suffix,
                                              const std::string& indent,
                                              const std::string& name_prefix, std::ostream& os,
                                              bdd_node* n) {
  auto write_line =
      node_line_writer(nusmv_form, {indent, indent, name_prefix, prefix, suffix}, var_names, os);
  emit_below(n, write_line);
}

void bddpp_manager::Print_node_for_eval_VHDL(const std::string& prefix, const std::string& suffix,
                                             const std::string& array, std::ostream& os,
                                             bdd_node* n, const std::list<std::string>& sampled) {
  sampled_variables names{var_names, {}};
  for (const std::string& name : sampled) {
    const auto known = name_map.find(name);
    if (known == name_map.end()) continue;
    names.elements[known->second] =
        array + "(" + std::to_string(var_nodes[static_cast<size_t>(known->second)]->global_id) +
        ")";
  }
  auto write_line =
      node_line_writer(vhdl_form, {"      ", "      ", array, prefix, suffix}, names, os);
  emit_below(n, write_line);
}

std::vector<bdd_node*> bddpp_manager::variable_nodes_named(const std::string& name) const {
  std::vector<bdd_node*> nodes;
  if (!node_map) return nodes;
  for (int32_t id = 0; id < var_count; ++id) {
    if (var_names[static_cast<size_t>(id)] == name)
      nodes.push_back(var_nodes[static_cast<size_t>(id)]);
  }
  // In the order of the node map.
  sort_by_signature(nodes);
  return nodes;
}

void bddpp_manager::Print_node_for_eval_VHDL_input(const std::string& prefix,
                                                   const std::string& suffix,
                                                   const std::string& array, std::ostream& os,
                                                   const std::string& name) {
  for (bdd_node* n : variable_nodes_named(name)) {
    n->mark = 1;
    os << "      " << array << "(" << n->global_id << ") <= " << prefix << name << suffix << ";"
       << std::endl;
  }
}

void bddpp_manager::Print_node_for_eval_VHDL_reset_input(const std::string& array, std::ostream& os,
                                                         const std::string& name) {
  for (const bdd_node* n : variable_nodes_named(name)) {
    os << "      " << array << "(" << n->global_id << ") <= '0';" << std::endl;
  }
}

void bddpp_manager::Print_node_for_eval_BLIF(const std::string& prefix, const std::string& suffix,
                                             const std::string& wire_prefix, std::ostream& os,
                                             bdd_node* n) {
  auto wire = [&](long id) { return wire_prefix + "_" + std::to_string(id); };
  auto write_line = [&](const bdd_node& node, node_kind kind) {
    if (kind == node_kind::terminal) {
      os << ".names " << wire(node.global_id) << std::endl << "1" << std::endl << std::endl;
      return;
    }
    const std::string x = prefix + var_names[static_cast<size_t>(node.var_id)] + suffix;
    if (kind == node_kind::variable) {
      os << ".names " << x << " " << wire(node.global_id) << std::endl
         << "1 1" << std::endl
         << std::endl;
      return;
    }
    os << ".names " << x << " " << wire(node.then_node->global_id) << " "
       << wire(node.else_node->global_id) << " " << wire(node.global_id) << std::endl
       << "11- 1" << std::endl
       << "0-" << (node.else_link_type == 1 ? "1" : "0") << " 1" << std::endl
       << std::endl;
  };
  emit_below(n, write_line);
}
