#include "automaton/b_autom_dec.h"

#include <cstdlib>
#include <iostream>
#include <utility>

#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

namespace {

std::list<std::string> as_list(const std::set<std::string>& names) {
  return std::list<std::string>(names.begin(), names.end());
}

// A new array holding the names in order, null when there is none.
std::string* take_group(std::list<std::string>& names, int& count) {
  count = static_cast<int>(names.size());
  return array_convert(names);
}

}  // namespace

b_autom_dec::b_autom_dec(std::list<std::string> state_names,
                         std::list<std::string> next_state_names,
                         std::list<std::string> input_names, std::list<std::string> output_names,
                         std::list<std::string> local_names)
    : b_autom_dec("lists", std::move(state_names), std::move(next_state_names),
                  std::move(input_names), std::move(output_names), std::move(local_names)) {}

b_autom_dec::b_autom_dec(std::list<std::string> state_names,
                         std::list<std::string> next_state_names,
                         const std::set<std::string>& input_names,
                         const std::set<std::string>& output_names,
                         const std::set<std::string>& local_names)
    : b_autom_dec("sets", std::move(state_names), std::move(next_state_names), as_list(input_names),
                  as_list(output_names), as_list(local_names)) {}

b_autom_dec::b_autom_dec(const char* form, std::list<std::string> state_names,
                         std::list<std::string> next_state_names,
                         std::list<std::string> input_names, std::list<std::string> output_names,
                         std::list<std::string> local_names) {
  if (state_names.size() != next_state_names.size()) {
    std::cerr << "Parameters error in b_autom_dec::b_autom_dec(" << form << ")" << std::endl;
    std::exit(1);
  }
  int next_count = 0;
  state_vars = take_group(state_names, nbr_state_vars);
  next_state_vars = take_group(next_state_names, next_count);
  inputs = take_group(input_names, nbr_inputs);
  outputs = take_group(output_names, nbr_outputs);
  locals = take_group(local_names, nbr_locals);
  declare_all(form);
}

b_autom_dec::~b_autom_dec() {
  delete[] state_vars;
  delete[] next_state_vars;
  delete[] inputs;
  delete[] outputs;
  delete[] locals;
  delete wood;
}

void b_autom_dec::declare(const std::string& name, const char* form) {
  if (wood->my_bdd_manager()->Index_var_by_name(name) >= 0) {
    std::cerr << "Parameters error in b_autom_dec::b_autom_dec(" << form << ")" << std::endl
              << " --> variable " << name << " declared twice" << std::endl;
    std::exit(1);
  }
  wood->New_var_last(name);
}

void b_autom_dec::declare_all(const char* form) {
  wood = new Bddexpressionwood(new bddpp_manager());
  for (int i = 0; i < nbr_state_vars; ++i)
    declare(state_vars[i], form);
  for (int i = 0; i < nbr_state_vars; ++i)
    declare(next_state_vars[i], form);
  for (int i = 0; i < nbr_inputs; ++i)
    declare(inputs[i], form);
  for (int i = 0; i < nbr_outputs; ++i)
    declare(outputs[i], form);
  for (int i = 0; i < nbr_locals; ++i)
    declare(locals[i], form);
}

bddpp_manager* b_autom_dec::manager_associe() const {
  return wood == nullptr ? nullptr : wood->my_bdd_manager();
}

bdd b_autom_dec::bdd_ident_associe(const std::string& name) const {
  return manager_associe()->Bdd_var_by_name(name);
}

long b_autom_dec::ident_associe(const bdd& f) const {
  return manager_associe()->Index_var_by_bdd(f);
}

long b_autom_dec::ident_associe(const std::string& name) const {
  return manager_associe()->Index_var_by_name(name);
}

std::string b_autom_dec::nom_ident_associe(const bdd& f) const {
  return manager_associe()->Name_var_by_bdd(f);
}

void b_autom_dec::add_ident(const std::string& name) {
  if (ident_associe(name) >= 0) return;
  std::string* grown = new std::string[static_cast<size_t>(nbr_locals) + 1];
  for (int i = 0; i < nbr_locals; ++i)
    grown[i] = locals[i];
  grown[nbr_locals] = name;
  wood->New_var_last(name);
  delete[] locals;
  locals = grown;
  ++nbr_locals;
}
