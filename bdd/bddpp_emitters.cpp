// Node-by-node code: one assignment (signal, identifier or wire) per shared
// node, named by the node's global id, children first and each node once.
#include <algorithm>
#include <string>

#include "bdd/bddpp.h"

namespace {

enum class node_kind { terminal, variable, inner };

// The texts a C-like emitter is given; ref(n) names the element of node n.
struct c_like_words {
  const std::string& or_word;
  const std::string& and_word;
  const std::string& not_open;
  const std::string& not_close;
  const std::string& prefix;
  const std::string& suffix;
  const std::string& false_word;
  const std::string& end;
  const std::string& array;
  const char* separator;  // "[" for the array form, "_" for the arrayless one
  const char* closing;    // "]" for the array form, nothing for the arrayless one

  std::string ref(long id) const { return array + separator + std::to_string(id) + closing; }
};

}  // namespace

template <class WriteLine>
void bddpp_manager::emit_below(bdd_node* n, WriteLine& write_line) {
  if (!n || n->mark) return;
  n->mark = 1;
  if (n == one_node) {
    write_line(*n, node_kind::terminal);
  } else if (is_variable_node(n)) {
    write_line(*n, node_kind::variable);
  } else {
    emit_below(n->then_node, write_line);
    emit_below(n->else_node, write_line);
    write_line(*n, node_kind::inner);
  }
}

namespace {

// Writes the C-like lines; terminal_lead and lead start the terminal's line
// and the other lines.
template <class Emit>
void emit_c_like(const c_like_words& w, const std::string& terminal_lead, const std::string& lead,
                 const std::vector<std::string>& names, std::ostream& os, Emit&& emit) {
  auto write_line = [&](const bdd_node& n, node_kind kind) {
    const std::string head = w.ref(n.global_id) + "= ";
    if (kind == node_kind::terminal) {
      os << terminal_lead << head << w.not_open << w.false_word << w.not_close << w.end
         << std::endl;
      return;
    }
    const std::string x = w.prefix + names[static_cast<size_t>(n.var_id)] + w.suffix;
    if (kind == node_kind::variable) {
      os << lead << head << x << w.end << std::endl;
      return;
    }
    const std::string else_ref = n.else_link_type == 1
                                     ? w.ref(n.else_node->global_id)
                                     : w.not_open + w.ref(n.else_node->global_id) + w.not_close;
    os << lead << head << x << w.and_word << w.ref(n.then_node->global_id) << w.or_word
       << w.not_open << x << w.not_close << w.and_word << else_ref << w.end << std::endl;
  };
  emit(write_line);
}

}  // namespace

void bddpp_manager::Print_node_for_eval(const std::string& or_word, const std::string& and_word,
                                        const std::string& not_open, const std::string& not_close,
                                        const std::string& prefix, const std::string& suffix,
                                        const std::string& false_word, const std::string& end,
                                        const std::string& array, std::ostream& os, bdd_node* n) {
  const c_like_words w{or_word,    and_word, not_open, not_close, prefix, suffix,
                       false_word, end,      array,    "[",       "]"};
  emit_c_like(w, "   ", "  ", var_names, os, [&](auto& line) { emit_below(n, line); });
}

void bddpp_manager::Print_node_for_eval(const std::string& or_word, const std::string& and_word,
                                        const std::string& not_open, const std::string& not_close,
                                        const std::string& prefix, const std::string& suffix,
                                        const std::string& false_word, const std::string& end,
                                        const std::string& indent, const std::string& array,
                                        std::ostream& os, bdd_node* n) {
  const c_like_words w{or_word,    and_word, not_open, not_close, prefix, suffix,
                       false_word, end,      array,    "[",       "]"};
  emit_c_like(w, indent, indent, var_names, os, [&](auto& line) { emit_below(n, line); });
}

void bddpp_manager::Print_node_for_eval_arrayless(
    const std::string& or_word, const std::string& and_word, const std::string& not_open,
    const std::string& not_close, const std::string& prefix, const std::string& suffix,
    const std::string& false_word, const std::string& end, const std::string& array,
    std::ostream& os, bdd_node* n) {
  const c_like_words w{or_word,    and_word, not_open, not_close, prefix, suffix,
                       false_word, end,      array,    "_",       ""};
  emit_c_like(w, "   ", "  ", var_names, os, [&](auto& line) { emit_below(n, line); });
}

void bddpp_manager::Print_node_for_eval_arrayless(
    const std::string& or_word, const std::string& and_word, const std::string& not_open,
    const std::string& not_close, const std::string& prefix, const std::string& suffix,
    const std::string& false_word, const std::string& end, const std::string& indent,
    const std::string& array, std::ostream& os, bdd_node* n) {
  const c_like_words w{or_word,    and_word, not_open, not_close, prefix, suffix,
                       false_word, end,      array,    "_",       ""};
  emit_c_like(w, indent, indent, var_names, os, [&](auto& line) { emit_below(n, line); });
}

void bddpp_manager::Print_node_for_eval_NUSMV(const std::string& prefix, const std::string& suffix,
                                              const std::string& indent,
                                              const std::string& name_prefix, std::ostream& os,
                                              bdd_node* n) {
  auto ref = [&](long id) { return name_prefix + "_" + std::to_string(id); };
  auto write_line = [&](const bdd_node& node, node_kind kind) {
    os << indent << ref(node.global_id) << ":= ";
    if (kind == node_kind::terminal) {
      os << "TRUE;" << std::endl;
      return;
    }
    const std::string x = prefix + var_names[static_cast<size_t>(node.var_id)] + suffix;
    if (kind == node_kind::variable) {
      os << x << ";" << std::endl;
      return;
    }
    os << x << " & " << ref(node.then_node->global_id) << " | "
       << "!" << x << " & " << (node.else_link_type == 1 ? "" : "!")
       << ref(node.else_node->global_id) << ";" << std::endl;
  };
  emit_below(n, write_line);
}

void bddpp_manager::Print_node_for_eval_VHDL(const std::string& prefix, const std::string& suffix,
                                             const std::string& array, std::ostream& os,
                                             bdd_node* n) {
  auto ref = [&](long id) { return array + "(" + std::to_string(id) + ")"; };
  auto write_line = [&](const bdd_node& node, node_kind kind) {
    os << "      " << ref(node.global_id) << " <= ";
    if (kind == node_kind::terminal) {
      os << "'1';" << std::endl;
      return;
    }
    const std::string x = prefix + var_names[static_cast<size_t>(node.var_id)] + suffix;
    if (kind == node_kind::variable) {
      os << x << ";" << std::endl;
      return;
    }
    os << "(" << x << " and " << ref(node.then_node->global_id) << ")"
       << " or "
       << "(not " << x << " and " << (node.else_link_type == 1 ? "" : "not ")
       << ref(node.else_node->global_id) << ")"
       << ";" << std::endl;
  };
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
  std::sort(nodes.begin(), nodes.end(), [](const bdd_node* a, const bdd_node* b) {
    if (a->signature != b->signature) return a->signature < b->signature;
    return a->global_id < b->global_id;
  });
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
