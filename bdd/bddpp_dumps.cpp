// Structure dumps: the indented if/else tree and the numbered node lists.
#include <iostream>

#include "bdd/bddpp.h"

// Writes a function's graph as text, either as an indented if/else tree or as a list of numbered
// node lines. Every dump first calls number_roots, which gives each node an incremental_id and
// leaves all marks clear. The walks then set the marks as they print, so that a shared node is
// written out only once. The marks stay set after a dump until the next numbering clears them. A
// complemented edge shows as a not( ) wrapper in the tree and as else_link_type in the list.
void bddpp_manager::Chars(char c, int count, std::ostream& os) const {
  for (int i = 0; i < count; ++i)
    os << c;
}

// Marks are cleared before numbering so that it starts from unmarked nodes, and cleared again
// after it so that the dump walks, which stop at marked nodes, start clean. The count returned for
// one root is passed to the next, so numbering continues across the whole list.
long bddpp_manager::number_roots(const std::list<bdd>& fs) {
  for (const bdd& f : fs)
    Bdd_clear_marks(f.node());
  long count = 0;
  for (const bdd& f : fs)
    count = Bdd_incremental_id(f.node(), count);
  for (const bdd& f : fs)
    Bdd_clear_marks(f.node());
  return count;
}

void bddpp_manager::Print_bdd_structure(std::ostream& os, const bdd& f) {
  // The dump names the variables with this manager's names.
  if (f.node()) exit_unless_own("Print_bdd_structure", f);
  bdd_node* root = f.node();
  number_roots({f});
  // A complemented root edge wraps the whole tree in not( ), and the tree is indented by 5 so that
  // it sits inside the wrapper.
  if (f.link_type() == -1) {
    os << "not(" << std::endl;
    Print_bdd_structure_loc(os, 5, root);
    os << "   )" << std::endl;
  } else {
    Print_bdd_structure_loc(os, 0, root);
  }
}

void bddpp_manager::Print_bdd_structure(FILE*, const bdd&) {
  std::cerr << "bddpp_manager::Print_bdd_structure(FILE * file,bdd f) A FAIRE" << std::endl;
}

void bddpp_manager::Print_bdd_structure_loc(std::ostream& os, int indent, bdd_node* n) {
  if (!n) return;
  // A node already printed as an inner node is named only by its number. Terminal and variable
  // nodes are never marked here, so they are written in full each time they are met.
  if (n->mark) {
    Chars(' ', indent, os);
    os << "already found node: " << n->incremental_id << std::endl;
    return;
  }
  const bool terminal = n == one_node;
  const std::string name = terminal ? "1" : var_names[static_cast<size_t>(n->var_id)];
  const auto write_node = [&](const char* before) {
    Chars(' ', indent, os);
    os << before << name << " (node: " << n->incremental_id << ",index: " << n->var_index() << ")"
       << std::endl;
  };
  // The terminal and variable nodes take a single line with no branches.
  if (terminal || is_variable_node(n)) {
    write_node("");
    return;
  }
  n->mark = 1;
  write_node("if ");
  Print_bdd_structure_loc(os, indent + 2, n->then_node);
  Chars(' ', indent, os);
  os << "else (not " << name << ")" << std::endl;
  // A complemented else edge shows its subtree inside not( ), indented four columns deeper than an
  // ordinary child.
  if (n->else_link_type == 1) {
    Print_bdd_structure_loc(os, indent + 2, n->else_node);
  } else {
    Chars(' ', indent + 2, os);
    os << "not(" << std::endl;
    Print_bdd_structure_loc(os, indent + 6, n->else_node);
    Chars(' ', indent + 2, os);
    os << "   )" << std::endl;
  }
}

void bddpp_manager::print_node_entry(std::ostream& os, const bdd_node* n, const long* map) const {
  if (!n) return;
  const long index = n->var_index();
  // Each line reads id: index:then:else,else_link_type. A missing child prints -3, and a negative
  // index is printed as it stands instead of being looked up in map. For example, with no map,
  // node 4 at index 2 with then child 5 and complemented else child 1 prints "4: 2:5:1,-1".
  os << n->incremental_id << ": " << (map && index >= 0 ? map[index] : index) << ":";
  if (n->then_node) {
    os << n->then_node->incremental_id;
  } else {
    os << -3;
  }
  os << ":";
  if (n->else_node) {
    os << n->else_node->incremental_id;
  } else {
    os << -3;
  }
  os << "," << n->else_link_type;
}

void bddpp_manager::Print_bdd_node(std::ostream& os, const bdd_node* n) const {
  print_node_entry(os, n, nullptr);
}

void bddpp_manager::Print_bdd_node(std::ostream& os, const bdd_node* n, const long* map) const {
  print_node_entry(os, n, map);
}

void bddpp_manager::Print_bdd_node_with_adress(std::ostream& os, const bdd_node* n) const {
  if (!n) return;
  os << static_cast<const void*>(n) << ": " << n->var_index() << ":";
  if (n->then_node) {
    os << static_cast<const void*>(n->then_node);
  } else {
    os << -3;
  }
  os << ":";
  if (n->else_node) {
    os << static_cast<const void*>(n->else_node);
  } else {
    os << -3;
  }
  os << "," << n->else_link_type;
}

void Print_bdd_node(std::ostream& os, const bdd_node* n) {
  // A null node, or one with no manager, prints nothing.
  if (n && n->manager) n->manager->Print_bdd_node(os, n);
}

void bddpp_manager::Print_bdd_by_nodes_list_loc(std::ostream& os, bdd_node* n, const long* map,
                                                bool mapped) {
  // The walk is pre-order: a node's line comes before its then subtree, which comes before its
  // else subtree. The mark keeps a shared node from being printed twice.
  if (!n || n->mark) return;
  print_node_entry(os, n, mapped ? map : nullptr);
  os << std::endl;
  n->mark = 1;
  Print_bdd_by_nodes_list_loc(os, n->then_node, map, mapped);
  Print_bdd_by_nodes_list_loc(os, n->else_node, map, mapped);
}

void bddpp_manager::Print_bdd_by_nodes_list_loc(std::ostream& os, bdd_node* n) {
  Print_bdd_by_nodes_list_loc(os, n, nullptr, false);
}

void bddpp_manager::Print_bdd_by_nodes_list_loc(std::ostream& os, bdd_node* n, const long* map) {
  Print_bdd_by_nodes_list_loc(os, n, map, true);
}

void bddpp_manager::Print_bdd_by_nodes_list(std::ostream& os, const bdd& f) {
  os << "nombre de noeud trouves: " << number_roots({f}) << std::endl;
  Print_bdd_by_nodes_list_loc(os, f.node());
}

void bddpp_manager::Print_bdd_by_nodes_list(std::ostream& os, const bdd& f, const long* map) {
  number_roots({f});
  Print_bdd_by_nodes_list_loc(os, f.node(), map);
}

void bddpp_manager::Print_bdds_list_by_nodes_list(std::ostream& os, const std::list<bdd>& fs) {
  // One numbering covers all the roots, and the marks persist through the loop, so a node reached
  // from several roots is listed only under the first root that reaches it.
  number_roots(fs);
  os << "bdd_vars: " << std::endl;
  for (int32_t id = 0; id < var_count; ++id) {
    if (id > 0) os << ",";
    os << var_names[static_cast<size_t>(id)];
  }
  os << ";" << std::endl;
  os << "bdd_nodes: " << std::endl;
  for (const bdd& f : fs)
    Print_bdd_by_nodes_list_loc(os, f.node());
}

void bddpp_manager::Print_bdds_list_by_nodes_list(std::ostream& os, const std::list<bdd>& fs,
                                                  const long* map) {
  os << number_roots(fs) << std::endl;
  for (const bdd& f : fs)
    Print_bdd_by_nodes_list_loc(os, f.node(), map);
}
