/*
 * Checks that handles belong to this manager and translates between the three ways a variable is
 * named: its id, which indexes var_nodes and var_names; its index, its position in the order,
 * mapped through id_of_index and index_of_id; and its name, looked up in name_map. Constants are
 * the single terminal one_node, with link 1 for true and -1 for false. Most failures are reported
 * on the error stream and return a sentinel (false, an empty handle, -1, -3 or an empty string),
 * while exit_unless_own and Name_var_by_bdd end the process.
 */
#include <cstdlib>
#include <iostream>

#include "bdd/bddpp.h"

namespace {

void report_foreign(const char* operation) {
  std::cerr << "Error in bddpp_manager::" << operation << "(): bdd of another manager!"
            << std::endl;
}

}  // namespace

// A null node counts as own, so callers still handle it themselves; only a node of another manager
// is reported and refused.
bool bddpp_manager::refuse_foreign(const char* operation, const bdd_node* n) const {
  if (!n || n->manager == this) return false;
  report_foreign(operation);
  return true;
}

bool bddpp_manager::refuse_foreign(const char* operation, const bdd& f) const {
  // Both the handle's manager and its node's manager must be this one; a handle with no node
  // passes, and each caller decides what an empty handle gives.
  if (!f.node() || (f.manager_ref() == this && f.node()->manager == this)) return false;
  report_foreign(operation);
  return true;
}

void bddpp_manager::exit_unless_own(const char* operation, const bdd& f) const {
  // Unlike refuse_foreign, a mismatch does not return: it ends the process with status 1.
  if (f.of_manager(this)) return;
  std::cerr << "ERROR in bddpp_manager::" << operation << "():" << std::endl;
  std::cerr << "   bdd : " << f << ", is not allocated or associated with a bad BDD manager..."
            << std::endl;
  std::exit(1);
}

bool bddpp_manager::refuse_foreign(const char* operation, const bdd& f, const bdd& g) const {
  // Short-circuits: the first foreign operand is reported and the rest go unchecked, so at most
  // one message is printed.
  return refuse_foreign(operation, f) || refuse_foreign(operation, g);
}

bool bddpp_manager::refuse_foreign(const char* operation, const bdd& f, const bdd& g,
                                   const bdd& h) const {
  return refuse_foreign(operation, f, g) || refuse_foreign(operation, h);
}

bdd bddpp_manager::Bdd_one() {
  return bdd(this, 1, one_node);
}

bdd bddpp_manager::Bdd_zero() {
  // False is the complement edge of the single terminal: link -1 on one_node, where true is link
  // 1.
  return bdd(this, -1, one_node);
}

bdd bddpp_manager::Bdd_then(const bdd& f) {
  if (refuse_foreign("Bdd_then", f)) return Bdd_zero();
  const bdd_node* n = f.node();
  if (!n) return bdd();
  if (n == one_node) return Bdd_one();
  // The then edge is regular, so the cofactor keeps f's own link.
  return bdd(this, f.link_type(), n->then_node);
}

bdd bddpp_manager::Bdd_else(const bdd& f) {
  if (refuse_foreign("Bdd_else", f)) return Bdd_zero();
  const bdd_node* n = f.node();
  if (!n) return bdd();
  if (n == one_node) return Bdd_one();
  // The else edge's polarity composes with f's by product: f complemented (-1) over an else link
  // of -1 gives a regular cofactor (+1).
  return bdd(this, f.link_type() * n->else_link_type, n->else_node);
}

bdd bddpp_manager::Bdd_if(const bdd& f) {
  if (refuse_foreign("Bdd_if", f)) return Bdd_zero();
  // A missing node is given -3 so that it takes the out-of-range report.
  const long index = f.node() ? f.node()->var_index() : -3;
  if (index < 0 || index >= var_count) {
    std::cerr << std::endl
              << "calling bddpp_manager::Bdd_if() with bdd index= " << index << " :out of range!"
              << std::endl;
    return Bdd_zero();
  }
  // The top variable always comes back positive, whatever f's link.
  return bdd(this, 1, var_nodes[static_cast<size_t>(f.node()->var_id)]);
}

bdd bddpp_manager::Bdd_var_by_id(long id) {
  if (id < 0 || id >= var_count) {
    std::cerr << "calling bddpp_manager::Bdd_var_by_id() with id= " << id << " :out of range!"
              << std::endl;
    return Bdd_zero();
  }
  return bdd(this, 1, var_nodes[static_cast<size_t>(id)]);
}

bdd bddpp_manager::Bdd_var_by_index(long index) {
  // -1 gives true; any other out-of-range index gives an empty handle, not false as Bdd_var_by_id
  // does.
  if (index == -1) return Bdd_one();
  if (index < 0 || index >= var_count) {
    std::cerr << "calling bddpp_manager::Bdd_var_by_index() with index= " << index
              << " :out of range!" << std::endl;
    return bdd();
  }
  // The order position is first turned into the id under which var_nodes keeps the variable.
  return bdd(this, 1, var_nodes[static_cast<size_t>(id_of_index[static_cast<size_t>(index)])]);
}

bdd bddpp_manager::Bdd_var_by_name(const std::string& name) {
  const auto known = name_map.find(name);
  // An unknown name gives false, which the caller cannot tell apart from a real result.
  if (known == name_map.end()) return Bdd_zero();
  return Bdd_var_by_id(known->second);
}

long bddpp_manager::Bdd_if_id(const bdd& f) {
  if (f.manager_ref() != this || !f.node()) {
    std::cerr << "Error in bddpp_manager::Bdd_if_id(): bad Bdd manager or bdd not initialized!"
              << std::endl;
    // -3 marks a foreign or empty handle; a constant passes and gives its own var_id.
    return -3;
  }
  return f.node()->var_id;
}

long bddpp_manager::Id_var_by_bdd(const bdd& f) {
  return Bdd_if_id(f);
}

long bddpp_manager::Bdd_if_index(const bdd& f) {
  if (f.manager_ref() != this || !f.node()) {
    std::cerr << "Error in bddpp_manager::Bdd_if_index(): bad Bdd manager or bdd not initialized!"
              << std::endl;
    return -3;
  }
  return f.node()->var_index();
}

long bddpp_manager::Index_var_by_bdd(const bdd& f) {
  return Bdd_if_index(f);
}

long bddpp_manager::Id_var_by_name(const std::string& name) const {
  const auto known = name_map.find(name);
  return known == name_map.end() ? -1 : known->second;
}

long bddpp_manager::Index_var_by_name(const std::string& name) const {
  const long id = Id_var_by_name(name);
  // An unknown name stays -1; a known id is turned into its current order position.
  return id < 0 ? -1 : index_of_id[static_cast<size_t>(id)];
}

std::string bddpp_manager::Name_var_by_id(long id) const {
  if (id < 0 || id >= var_count) {
    std::cerr << "calling bddpp_manager::Name_var_by_id() with id= " << id << " :out of range!"
              << std::endl;
    return std::string();
  }
  return var_names[static_cast<size_t>(id)];
}

std::string bddpp_manager::Name_var_by_index(long index) const {
  if (index < 0 || index >= var_count) {
    std::cerr << "calling bddpp_manager::Name_var_by_index() with index= " << index
              << " :out of range!" << std::endl;
    return std::string();
  }
  return var_names[static_cast<size_t>(id_of_index[static_cast<size_t>(index)])];
}

std::string bddpp_manager::Name_var_by_bdd(const bdd& f) {
  const long id = Bdd_if_id(f);
  if (id >= 0 && id < var_count) return var_names[static_cast<size_t>(id)];
  // An empty handle gives an empty name; Bdd_if_id has already reported it.
  if (!f.node()) return std::string();
  // The terminal carries var_id -1, and its link tells "1" from "0".
  if (f.node()->var_id == -1) return f.link_type() == 1 ? "1" : "0";
  std::cerr << "error in bddpp_manager::Name_var_by_bdd()" << std::endl;
  std::cerr << "bdd defined by: " << f << ", is not correct ..." << std::endl;
  std::cerr << "(typebdd = " << f.node()->var_id << ")" << std::endl;
  std::exit(1);
}
