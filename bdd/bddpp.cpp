/*
 * Creates, copies and destroys a manager and declares variables, keeping the tables by id and by
 * order index in step. Every table has var_capacity entries, doubled by grow_tables_if_full before
 * a declaration writes at slot var_count; declare_var fills the name, the name map and the
 * variable node, and the New_node_var_* callers then place the new id in the order and advance
 * var_count.
 */
#include "bdd/bddpp.h"

#include <cstdlib>
#include <iostream>
#include <limits>

#include "bdd/detail/bdd_apply_memo.h"
#include "bdd/detail/bdd_eval_memo.h"
#include "bdd/detail/bdd_node_map.h"

bddpp_manager::bddpp_manager()
    : var_names(static_cast<size_t>(var_capacity)),
      var_nodes(static_cast<size_t>(var_capacity), nullptr),
      index_of_id(static_cast<size_t>(var_capacity), 0),
      id_of_index(static_cast<size_t>(var_capacity), 0),
      assoc_nodes(static_cast<size_t>(var_capacity), nullptr),
      node_map(std::make_unique<bdd_node_map>()),
      eval_memo(std::make_unique<bdd_eval_memo>()),
      apply_memo(std::make_unique<bdd_apply_memo>()) {
  // The terminal takes the first global id, 1, and with variable id -1 stays out of the node map,
  // which is why the destructor frees it separately.
  one_node = new bdd_node(this, take_global_id(), -1, 1, 1, nullptr, nullptr);
}

bddpp_manager::bddpp_manager(bddpp_manager* other) : bddpp_manager() {
  // Delegating first gives this manager its own terminal; the tables are then resized to other's
  // capacity.
  name_map = other->name_map;
  var_capacity = other->var_capacity;
  const auto size = static_cast<size_t>(var_capacity);
  var_names.assign(size, std::string());
  var_nodes.assign(size, nullptr);
  index_of_id.assign(size, 0);
  id_of_index.assign(size, 0);
  assoc_nodes.assign(size, nullptr);
  var_count = other->var_count;
  for (int32_t id = 0; id < var_count; ++id) {
    const auto i = static_cast<size_t>(id);
    var_names[i] = other->var_names[i];
    // A fresh node per variable, with the then edge to the terminal and the else edge
    // complemented, which is the variable itself; global ids follow id order from 2, and
    // associations restart at the variables' own nodes.
    var_nodes[i] = new bdd_node(this, take_global_id(), id, 1, -1, one_node, one_node);
    index_of_id[i] = other->index_of_id[i];
    id_of_index[i] = other->id_of_index[i];
    assoc_nodes[i] = var_nodes[i];
  }
}

bddpp_manager::~bddpp_manager() {
  node_map->release_all([](bdd_node* n) { delete n; });
  delete one_node;
}

long bddpp_manager::take_global_id() {
  // global_id is an int32_t field, so the largest int32 value is never handed out.
  if (next_global_id == std::numeric_limits<int32_t>::max()) {
    std::cerr << "FATAL ERROR: bddpp_manager: node global ids exhausted" << std::endl;
    std::exit(1);
  }
  return next_global_id++;
}

void bddpp_manager::grow_tables_if_full() {
  // Growth waits until every slot is used: with the default 16, the 17th declaration doubles the
  // tables to 32.
  if (var_count != var_capacity) return;
  var_capacity *= 2;
  const auto size = static_cast<size_t>(var_capacity);
  var_names.resize(size);
  var_nodes.resize(size, nullptr);
  index_of_id.resize(size, 0);
  id_of_index.resize(size, 0);
  assoc_nodes.resize(size, nullptr);
}

bdd_node* bddpp_manager::declare_var(const std::string& name) {
  const int32_t id = var_count;
  const auto i = static_cast<size_t>(id);
  var_names[i] = name;
  name_map[name] = id;
  var_nodes[i] = new bdd_node(this, take_global_id(), id, 1, -1, one_node, one_node);
  assoc_nodes[i] = var_nodes[i];
  return var_nodes[i];
}

bdd_node* bddpp_manager::New_node_var_last(const std::string& name) {
  grow_tables_if_full();
  const auto known = name_map.find(name);
  // A name already declared gives its existing node and leaves the order unchanged.
  if (known != name_map.end()) return var_nodes[static_cast<size_t>(known->second)];
  bdd_node* n = declare_var(name);
  index_of_id[static_cast<size_t>(var_count)] = var_count;
  id_of_index[static_cast<size_t>(var_count)] = var_count;
  ++var_count;
  return n;
}

bdd bddpp_manager::New_var_last(const std::string& name) {
  return bdd(this, 1, New_node_var_last(name));
}

bdd_node* bddpp_manager::New_node_var_before(long index, const std::string& name) {
  // The check comes before any table grows; appending past the last index goes through
  // New_node_var_last instead.
  if (index < 0 || index >= var_count) {
    std::cerr << "Error in new_node_var_before(): abnormal index ..." << std::endl;
    return nullptr;
  }
  grow_tables_if_full();
  const auto known = name_map.find(name);
  if (known != name_map.end()) return var_nodes[static_cast<size_t>(known->second)];
  const int32_t id = var_count;
  bdd_node* n = declare_var(name);
  // Every variable at index or later moves down one place; this loop must read id_of_index before
  // the shift below rewrites it. With order ids [0,1,2], index 1 and new id 3, ids 1 and 2 get
  // indexes 2 and 3, then id_of_index becomes [0,3,1,2].
  for (long i = index; i < var_count; ++i)
    ++index_of_id[static_cast<size_t>(id_of_index[static_cast<size_t>(i)])];
  for (long i = var_count; i > index; --i) {
    id_of_index[static_cast<size_t>(i)] = id_of_index[static_cast<size_t>(i - 1)];
  }
  id_of_index[static_cast<size_t>(index)] = id;
  index_of_id[static_cast<size_t>(id)] = static_cast<int32_t>(index);
  ++var_count;
  return n;
}

bdd bddpp_manager::New_var_before(long index, const std::string& name) {
  return bdd(this, 1, New_node_var_before(index, name));
}

bdd bddpp_manager::New_var_before(const bdd& f, const std::string& name) {
  return New_var_before(Index_var_by_bdd(f), name);
}

bdd_node* bddpp_manager::New_node_var_after(long index, const std::string& name) {
  // With variables declared, index -1 leads to New_node_var_before(0), putting the new variable
  // first.
  if (index == var_count - 1) return New_node_var_last(name);
  if (index < var_count) return New_node_var_before(index + 1, name);
  std::cerr << "Error in new_node_var_after(): abnormal id ..." << std::endl;
  return nullptr;
}

bdd bddpp_manager::New_var_after(long index, const std::string& name) {
  return bdd(this, 1, New_node_var_after(index, name));
}

// The new variable goes just after the order index of f's variable, as Index_var_by_bdd gives it.
bdd bddpp_manager::New_var_after(const bdd& f, const std::string& name) {
  return New_var_after(Index_var_by_bdd(f), name);
}
