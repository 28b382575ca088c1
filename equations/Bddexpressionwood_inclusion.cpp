// Inclusion into a forest of an instance of another forest: every variable
// the other forest defines or reads gets a counterpart here, named after it
// with a suffix, and every equation is copied over the counterparts.

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

// Both roads map each variable of the other forest, by its order index, to
// the order index of its counterpart: with a shared manager the map covers
// every variable of the manager (the others map to themselves), with
// separate ones every variable the other forest covers.
void Bddexpressionwood::Include_wood_instance(Bddexpressionwood& other, std::string& suffix) {
  if (&other == this) {
    std::cerr << "Bddexpressionwood::Include_wood_instance(): a forest cannot include an "
                 "instance of itself\n";
    return;
  }
  if (suffix.empty()) {
    std::cerr << "Bddexpressionwood::Include_wood_instance(): an empty suffix would not tell "
                 "the instance from its model\n";
    return;
  }
  if (manager == nullptr || other.manager == nullptr) return;
  const std::set<long> used = other.Set_of_index_used_variables();
  // A counterpart must be a new variable: an existing one would be the
  // host's own (its equation displaced by the copy) or, with a shared
  // manager, one of the model's (the instance reading the model).
  for (const long v : used) {
    const std::string name = other.manager->Name_var_by_index(v) + suffix;
    if (manager->Index_var_by_name(name) >= 0) {
      std::cerr << "Bddexpressionwood::Include_wood_instance(): the instance's variable " << name
                << " already exists in this forest; nothing included\n";
      return;
    }
  }
  update_bdd_vars();
  const bool shared = manager == other.manager;
  std::vector<long> map;
  if (shared) {
    for (const long v : used)
      New_var_last(manager->Name_var_by_index(v) + suffix);
    map.resize(static_cast<std::size_t>(nb_bdd_vars));
    for (long i = 0; i < nb_bdd_vars; ++i)
      map[static_cast<std::size_t>(i)] = i;
    for (const long v : used)
      map[static_cast<std::size_t>(v)] =
          manager->Index_var_by_name(manager->Name_var_by_index(v) + suffix);
  } else {
    map.assign(static_cast<std::size_t>(other.nb_bdd_vars), -1);
    for (const long v : used) {
      const bdd counterpart = New_var_last(other.manager->Name_var_by_index(v) + suffix);
      if (v < other.nb_bdd_vars) map[static_cast<std::size_t>(v)] = Bdd_if_index(counterpart);
    }
  }
  auto counterpart = [&map](long i) {
    return i >= 0 && i < static_cast<long>(map.size()) ? map[static_cast<std::size_t>(i)] : -1;
  };

  const std::set<long> ids = other.exp_ids;
  for (const long id : ids) {
    const Bddexpression* const e = other.in_range(id) ? other.exp_table[id] : nullptr;
    const long target = counterpart(id);
    if (e == nullptr || target < 0) continue;
    const long late = other.late_date_of(e);
    if (e->abstraction != 0) {
      std::set<long> dependances;
      for (const long d : e->var_dependances) {
        if (counterpart(d) >= 0) dependances.insert(counterpart(d));
      }
      std::set<long> readers;
      if (shared) {
        for (const long u : other.users[id]) {
          if (counterpart(u) >= 0) readers.insert(counterpart(u));
        }
      }
      const long target_id = manager->Id_var_by_bdd(manager->Bdd_var_by_index(target));
      Bddexpression* const copy = new Bddexpression(target_id, this, &readers, &dependances,
                                                    e->exp_def, e->early_date, late);
      copy->setUserType(e->user_type);
      continue;
    }
    const bdd function = shared
                             ? manager->Bdd_replace_vars(e->right_member, map.data())
                             : Bdd_isomorphe(manager, other.manager, e->right_member, map.data());
    // An ordinary equation may carry a text too (an abstract one given a
    // function): the copy stays ordinary and keeps the text.
    Bddexpression* const copy =
        new Bddexpression(e->name + suffix, this, manager->Bdd_var_by_index(target), function,
                          std::string(), e->early_date, late, e->user_type);
    copy->exp_def = e->exp_def;
  }
  other.update_bdd_vars();
  update_nb_level(std::max(nb_level, other.nb_level));
}
