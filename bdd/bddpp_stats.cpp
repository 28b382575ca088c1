/*
 * Reports on the manager: its version text, two operations that only write a message, collection
 * of unreferenced nodes, and a structural check of one function. It also lists the constant, the
 * variables in order index, and every node of the node map with its reference count.
 */
#include <iostream>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_map.h"

std::string Bdd_version() {
  return "4.0b";
}

std::string bddpp_manager::Bdd_version() const {
  return ::Bdd_version();
}

void bddpp_manager::Bdd_free(const bdd&) {
  std::cerr << "bddpp_manager::Bdd_free() is now became useless" << std::endl;
}

void bddpp_manager::Bdd_var_reorder() {
  std::cerr << "bddpp_manager::Bdd_var_reorder(void) A FAIRE" << std::endl;
}

void bddpp_manager::Bdd_gc() {
  // Without a node map there is nothing to collect.
  if (!node_map) return;
  std::vector<bdd_node*> unused;
  // Nodes are gathered first and deleted after the walk, so for_each never meets a deleted node.
  // The true node and each variable's own node are kept whatever their count.
  node_map->for_each([&](bdd_node* n) {
    if (n && n != one_node && n != var_nodes[static_cast<size_t>(n->var_id)] && n->ref_count <= 0) {
      unused.push_back(n);
    }
  });
  for (bdd_node* n : unused)
    delete n;
}

int bddpp_manager::Bdd_is_correct(const bdd& f) {
  if (!f.node()) {
    std::cerr << "Warning: call  bddpp_manager::Bdd_is_correct() with a null reference!"
              << std::endl;
    return 0;
  }
  // The marks are cleared, and then ids are numbered from 1 over the nodes under f, before
  // is_correct checks the node.
  Bdd_clear_marks(f.node());
  Bdd_incremental_id(f.node(), 1);
  return f.node()->is_correct();
}

void bddpp_manager::Bdd_stats(std::ostream& os) const {
  os << "BDD MANAGER statistics:" << std::endl;
  os << "memory adress: " << static_cast<const void*>(this) << " Version: " << Bdd_version()
     << std::endl;
  os << "bdd constant number: 1" << std::endl;
  os << "-: 1 --> " << one_node->signature() << std::endl;
  os << "bdd variables number: " << var_count << std::endl;
  if (var_count > 0) {
    os << "Index: name --> signature" << std::endl;
    for (int32_t i = 0; i < var_count; ++i) {
      // Rows follow order index, and id_of_index maps each index to the id that selects the
      // variable's name and node.
      const auto id = static_cast<size_t>(id_of_index[static_cast<size_t>(i)]);
      os << i << ": " << var_names[id] << " --> " << var_nodes[id]->signature() << std::endl;
    }
  }
  os << std::endl;
  if (!node_map) {
    os << "internal map undefined ..." << std::endl;
  } else {
    os << "Map:" << std::endl;
    os << "global id: var_index then_node else_node else_link_type (refs number)" << std::endl;
    long useless = 0;
    int64_t references = 0;
    for (const bdd_node* n : node_map->nodes_by_signature()) {
      os << n->global_id << ": " << n->signature() << " (" << n->ref_count << ")" << std::endl;
      // A count of zero or less makes a node useless, and the total adds every count, including
      // those below zero.
      if (n->ref_count <= 0) ++useless;
      references += n->ref_count;
    }
    os << "Map Nodes number: " << node_map->size() << " --> useless: " << useless << std::endl;
    os << "Global references number :" << references << std::endl;
  }
  os << "----------------------------------------------" << std::endl;
}
