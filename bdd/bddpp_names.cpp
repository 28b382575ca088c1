/*
 * Edits the names kept in var_names, addressing a variable by id, by order index through
 * id_of_index, or by searching for its current name, and sums the memory a table of strings
 * reserves.
 */
#include <algorithm>
#include <iostream>

#include "bdd/bddpp.h"
#include "utilities/Stringpp.h"

// Adds the characters reserved by each of the first n strings (capacity, not length), without the
// string objects themselves; an n of zero or less gives 0.
long String_table_memory_size(const std::string* table, int n) {
  long size = 0;
  for (int i = 0; i < n; ++i)
    size += static_cast<long>(table[i].capacity());
  return size;
}

void bddpp_manager::Rename_var(const std::string& new_name, const std::string& old_name) {
  const auto first = var_names.begin();
  const auto last = first + var_count;
  const char* problem = nullptr;
  const std::string* named = nullptr;
  // A new name already in use, even by the variable being renamed, aborts the rename and leaves
  // the names unchanged.
  if (std::find(first, last, new_name) != last) {
    problem = " ALREADY DEFINED !";
    named = &new_name;
  } else {
    // Only the first variable, among the first var_count, that bears old_name is renamed.
    const auto old = std::find(first, last, old_name);
    if (old != last) {
      *old = new_name;
      return;
    }
    problem = " NOT FOUND !";
    named = &old_name;
  }
  std::cerr << "in bdd_manager::Rename_var(): "
            << "WARNING " << *named << problem << std::endl;
  std::cerr << "renaming process aborted ..." << std::endl;
}

void bddpp_manager::No_begin_underscore_name() {
  for (int32_t id = 0; id < var_count; ++id) {
    std::string& name = var_names[static_cast<size_t>(id)];
    // A leading underscore gets a "v" in front: "_a" becomes "v_a".
    if (!name.empty() && name[0] == '_') name = "v" + name;
  }
}

void bddpp_manager::Replace_char_in_all_names(char from, char to) {
  for (int32_t id = 0; id < var_count; ++id) {
    std::string& name = var_names[static_cast<size_t>(id)];
    if (!name.empty()) name = substitute_char(name, from, to);
  }
}

void bddpp_manager::Change_name_by_index(long index, const std::string& name) {
  if (index < 0 || index >= var_count) {
    std::cerr << "calling bddpp_manager::Change_name_by_index() with index= " << index
              << " :out of range!" << std::endl;
    return;
  }
  // Unlike Rename_var, there is no check that the name is unused.
  var_names[static_cast<size_t>(id_of_index[static_cast<size_t>(index)])] = name;
}

void bddpp_manager::Change_name_by_id(long id, const std::string& name) {
  if (id < 0 || id >= var_count) {
    std::cerr << "calling bddpp_manager::Change_name_by_id() with id= " << id << " :out of range!"
              << std::endl;
    return;
  }
  var_names[static_cast<size_t>(id)] = name;
}
