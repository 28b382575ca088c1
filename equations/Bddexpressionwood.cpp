/*
 * Keeps the equations of one automaton in a table indexed by the order index of the variable each
 * one defines, beside the readers set and the late date of each variable. The arrays only ever
 * grow, doubling until they cover the manager's variable count. A new variable is first created in
 * the manager and then followed by update_bdd_vars, which either appends empty slots or shifts
 * every slot at or after the insertion point up by one, along with the indexes stored in reader
 * sets, exp_ids and given_readers. Registering or forgetting an equation keeps the readers of the
 * variables it reads in step. Every change of a slot or of the variable count goes through
 * slots_changed, so the caches see it.
 */
#include "equations/Bddexpressionwood.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "utilities/list_helpers.h"

namespace {

// Above this capacity the arrays may not double any more: a forest covers at
// most 2^29 variables.
constexpr long kLastDoublableCapacity = 536870911;

// Heads every error message of register_equation.
const char kLearnError[] = "INTERNAL ERROR in Bddexpressionwood::learn_expression():\n";

// The set with every entry at or above k raised by one.
std::set<long> shifted_from(const std::set<long>& s, long k) {
  // For example, {2, 5, 7} shifted from 5 gives {2, 6, 8}: the index inserted at k is left free.
  std::set<long> result;
  for (const long d : s)
    result.insert(result.end(), d >= k ? d + 1 : d);
  return result;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction, copy and destruction

Bddexpressionwood::Bddexpressionwood() : Bddexpressionwood(new bddpp_manager()) {}

// The forest owns m, since shared_manager is 0. array_length starts at 1 and doubles to cover the
// manager's variables: 5 variables give 8 slots.
Bddexpressionwood::Bddexpressionwood(bddpp_manager* m)
    : shared_manager(0), manager(m), nb_bdd_vars(0), array_length(1), nb_level(0) {
  nb_bdd_vars = manager_var_count();
  grow_capacity_for(nb_bdd_vars, "Bddexpression");
  allocate_arrays(array_length);
}

// A null source leaves a forest with no manager and no arrays (array_length 0).
Bddexpressionwood::Bddexpressionwood(Bddexpressionwood* source)
    : shared_manager(0), manager(nullptr), nb_bdd_vars(0), array_length(0), nb_level(0) {
  if (source != nullptr) copy_from(*source);
}

Bddexpressionwood::Bddexpressionwood(const Bddexpressionwood& source)
    : shared_manager(0), manager(nullptr), nb_bdd_vars(0), array_length(0), nb_level(0) {
  copy_from(source);
}

Bddexpressionwood& Bddexpressionwood::operator=(const Bddexpressionwood& source) {
  if (this == &source) return *this;
  // The revision goes on from this forest's own, never from the source's:
  // caches built from this forest before must see the change.
  bddpp_manager* const previous = manager;
  // Ownership is read before copy_from overwrites shared_manager.
  const bool owned = shared_manager == 0;
  release_equations_and_arrays();
  copy_from(source);
  // The old manager is deleted only after the copy. An owned source manager that is this same
  // pointer is cloned inside copy_from and must still be alive then. A shared manager that stays
  // the same is not deleted.
  if (owned && previous != manager) delete previous;
  return *this;
}

Bddexpressionwood::~Bddexpressionwood() {
  release_equations_and_arrays();
  if (shared_manager == 0) delete manager;
}

void Bddexpressionwood::copy_from(const Bddexpressionwood& source) {
  // Raises the revision only if the level differs.
  set_level(source.nb_level);
  // A shared manager is used as it is; an owned one is cloned, so the two forests never delete the
  // same manager.
  shared_manager = source.shared_manager;
  if (shared_manager != 0)
    manager = source.manager;
  else
    manager = source.manager != nullptr ? new bddpp_manager(source.manager) : nullptr;
  nb_bdd_vars = manager_var_count();
  // A source that lags behind its manager covers fewer slots than the copy:
  // the copy grows to hold every variable and leaves the others empty.
  array_length = std::max(source.array_length, 1L);
  grow_capacity_for(nb_bdd_vars, "Bddexpression");
  allocate_arrays(array_length);
  // Source slots past the copy's variable count are dropped. Each equation is cloned and bound to
  // this forest.
  const long covered = std::min(source.nb_bdd_vars, nb_bdd_vars);
  for (long i = 0; i < covered; ++i) {
    if (const Bddexpression* e = source.exp_table[i]) {
      set_slot(i, new Bddexpression(this, *e));
      add_id(i);
    }
    users[i] = source.users[i];
    late_dates[i] = source.late_dates[i];
  }
  // Given readers are kept only where an equation was copied, as they belong to that equation.
  for (const auto& [slot, readers] : source.given_readers) {
    if (slot < covered && exp_table[slot] != nullptr) given_readers[slot] = readers;
  }
}

// Deletes the equations in the used slots and the displaced ones, then leaves the forest with no
// arrays and zero counts. The revision is raised, so caches built before are stale.
void Bddexpressionwood::release_equations_and_arrays() {
  users.reset();
  late_dates.reset();
  for (long i = 0; i < nb_bdd_vars; ++i)
    delete exp_table[i];
  exp_table.reset();
  for (Bddexpression* e : displaced)
    delete e;
  displaced.clear();
  exp_ids.clear();
  given_readers.clear();
  nb_bdd_vars = 0;
  array_length = 0;
  slots_changed();
}

void Bddexpressionwood::allocate_arrays(long length) {
  // The () value-initialises the table to null pointers and the late dates to 0; the reader sets
  // start empty.
  exp_table.reset(new Bddexpression*[length]());
  users.reset(new std::set<long>[length]);
  late_dates.reset(new long[length]());
}

// Only array_length changes here; the caller allocates. From 4 slots, n = 9 gives 8 and then 16.
// Once the length is past the last doublable capacity and still short of n, the process exits.
void Bddexpressionwood::grow_capacity_for(long n, const char* who) {
  if (array_length < 1) array_length = 1;
  while (array_length < n) {
    if (array_length > kLastDoublableCapacity) {
      std::cerr << "in " << who << ": Nb bdd vars reached!\n"
                << "program aborted ...\n";
      std::exit(1);
    }
    array_length *= 2;
  }
}

long Bddexpressionwood::manager_var_count() const {
  return manager != nullptr ? static_cast<long>(manager->var_count) : 0;
}

// ---------------------------------------------------------------------------
// Table bookkeeping

void Bddexpressionwood::set_level(long level) {
  // A call with the same level leaves the revision alone, so the caches stay valid.
  if (level == nb_level) return;
  nb_level = level;
  changed();
}

void Bddexpressionwood::set_slot(long i, Bddexpression* e) {
  // A different equation in the slot drops the readers given to the previous one.
  if (exp_table[i] != e) given_readers.erase(i);
  exp_table[i] = e;
  slots_changed();
}

void Bddexpressionwood::add_id(long i) {
  exp_ids.insert(i);
  slots_changed();
}

void Bddexpressionwood::erase_id(long i) {
  exp_ids.erase(i);
  slots_changed();
}

// ---------------------------------------------------------------------------
// Variables

void Bddexpressionwood::update_bdd_vars() {
  // Appends slots for variables the manager gained at its end; existing slots keep their indexes.
  // Nothing is done when the forest already covers the manager.
  const long n = manager_var_count();
  if (nb_bdd_vars >= n) return;
  if (array_length < n) {
    grow_capacity_for(n, "Bddexpressionwood");
    // The old arrays are moved out and freed when these locals go out of scope, after their
    // contents have been carried over.
    auto table = std::move(exp_table);
    auto readers = std::move(users);
    auto lates = std::move(late_dates);
    allocate_arrays(array_length);
    for (long i = 0; i < nb_bdd_vars; ++i) {
      exp_table[i] = table[i];
      users[i] = std::move(readers[i]);
      late_dates[i] = lates[i];
      if (exp_table[i] != nullptr) exp_table[i]->internal_build_dependances();
    }
  }
  // Also runs when the capacity already sufficed and no fresh arrays were allocated.
  for (long i = nb_bdd_vars; i < n; ++i) {
    exp_table[i] = nullptr;
    users[i].clear();
    late_dates[i] = 0;
  }
  nb_bdd_vars = n;
  slots_changed();
}

// The manager holds exactly one new variable, at index k. Every slot at or above k moves up one.
// With 4 variables and k = 1, the old slots 1, 2 and 3 go to 2, 3 and 4, and slot 1 stays empty.
void Bddexpressionwood::update_bdd_vars(long k) {
  const long n = manager_var_count();
  if (n != nb_bdd_vars + 1) {
    std::cerr << "Internal error in update_bdd_vars(nouv_index):\n"
              << "awaited " << nb_bdd_vars + 1 << " variables, found: " << n << "\n";
    return;
  }
  // k equal to nb_bdd_vars is an append at the end.
  if (k < 0 || k > nb_bdd_vars) {
    std::cerr << "Internal error in update_bdd_vars(nouv_index):\n"
              << "abnormal index " << k << "\n";
    return;
  }
  grow_capacity_for(n, "Bddexpressionwood");
  auto table = std::move(exp_table);
  auto readers = std::move(users);
  allocate_arrays(array_length);
  for (long i = 0; i < n; ++i) {
    if (i == k) continue;
    const long from = i < k ? i : i - 1;
    exp_table[i] = table[from];
    users[i] = shifted_from(readers[from], k);
  }
  // Every equation rebuilds its dependency set only after all slots have been moved.
  for (long i = 0; i < n; ++i) {
    if (exp_table[i] != nullptr) exp_table[i]->internal_build_dependances();
  }
  exp_ids = shifted_from(exp_ids, k);
  std::map<long, std::set<long>> given;
  for (const auto& [slot, readers] : given_readers)
    given[slot >= k ? slot + 1 : slot] = shifted_from(readers, k);
  given_readers = std::move(given);
  nb_bdd_vars = n;
  slots_changed();
}

// The manager creates the variable first; update_bdd_vars then catches the forest up. Without a
// manager the result is a default bdd.
bdd Bddexpressionwood::New_var_last(const std::string& name) {
  if (manager == nullptr) return bdd();
  bdd v = manager->New_var_last(name);
  update_bdd_vars();
  return v;
}

long Bddexpressionwood::Index_new_var_last(const std::string& name) {
  // Without a manager the result is -3.
  if (manager == nullptr) return -3;
  return Bdd_if_index(New_var_last(name));
}

bdd Bddexpressionwood::New_var_before_by_bdd(bdd v, const std::string& name) {
  if (manager == nullptr) return bdd();
  // The index is read before the insertion: the new variable takes k, and v moves to k + 1.
  const long k = manager->Bdd_if_index(v);
  bdd created = manager->New_var_before(v, name);
  update_bdd_vars(k);
  return created;
}

bdd Bddexpressionwood::New_var_before_by_index(long i, const std::string& name) {
  if (manager == nullptr) return bdd();
  bdd created = manager->New_var_before(manager->Bdd_var_by_index(i), name);
  update_bdd_vars(i);
  return created;
}

bdd Bddexpressionwood::New_var_after_by_bdd(bdd v, const std::string& name) {
  if (manager == nullptr) return bdd();
  const long k = manager->Bdd_if_index(v);
  bdd created = manager->New_var_after(v, name);
  // The new variable takes the index just after v.
  update_bdd_vars(k + 1);
  return created;
}

bdd Bddexpressionwood::New_var_after_by_index(long i, const std::string& name) {
  if (manager == nullptr) return bdd();
  bdd created = manager->New_var_after(manager->Bdd_var_by_index(i), name);
  update_bdd_vars(i + 1);
  return created;
}

// ---------------------------------------------------------------------------
// Registration and removal

void Bddexpressionwood::learn_expression(Bddexpression* e) {
  register_equation(e, nullptr);
}

void Bddexpressionwood::learn_abstract_expression(Bddexpression* e, std::set<long>* readers) {
  register_equation(e, readers);
}

// The variable's index comes from the equation's own forest when it has one, otherwise from this
// forest.
void Bddexpressionwood::register_equation(Bddexpression* e, std::set<long>* readers) {
  if (e == nullptr) {
    std::cerr << kLearnError << "no expression !!!\n"
              << "\n";
    return;
  }
  const Bddexpressionwood* owner = e->wood != nullptr ? e->wood : this;
  const long a = owner->Bdd_if_index(e->left_member);
  if (a < 0) {
    std::cerr << kLearnError << "no left member in expression\n"
              << "\n";
    return;
  }
  if (a >= manager_var_count()) {
    std::cerr << kLearnError << "bdd variable doesn't exist in Bdd manager\n"
              << "\n";
    return;
  }
  // The manager may know variables the forest has not caught up with yet.
  if (a >= nb_bdd_vars) update_bdd_vars();
  Bddexpression* const previous = exp_table[a];
  // Registering the equation already in the slot does nothing.
  if (previous == e) return;
  // The displaced equation stops counting as a reader of what it read and is kept until the forest
  // is deleted. A slot that was empty is counted with add_id instead.
  if (previous != nullptr) {
    for (const long d : previous->var_dependances) {
      if (in_range(d)) users[d].erase(a);
    }
    displaced.insert(previous);
  } else {
    add_id(a);
  }
  // An equation displaced earlier and now registered again leaves displaced, so it is not deleted
  // twice.
  displaced.erase(e);
  set_slot(a, e);
  for (const long c : e->var_dependances) {
    if (in_range(c)) users[c].insert(a);
  }
  // The readers are recorded twice, in users and in given_readers, so rebuilds of the reader sets
  // keep them.
  if (readers != nullptr) {
    users[a].insert(readers->begin(), readers->end());
    given_readers[a].insert(readers->begin(), readers->end());
  }
  // The level only rises, to cover both the early date of e and the late date of its slot.
  set_level(std::max({nb_level, static_cast<long>(e->early_date), late_dates[a]}));
}

void Bddexpressionwood::forget_expression_by_bddid(long i) {
  forget(i, true);
}

void Bddexpressionwood::absolute_forget_expression_by_bddid(long i) {
  forget(i, false);
}

// Only an equation that nobody reads is deleted; an empty or read slot is left without a message.
// With unlink, its variable is also removed from the readers of what it read and its late date is
// reset. Without unlink, those readers still name i.
void Bddexpressionwood::forget(long i, bool unlink) {
  if (!in_range(i)) {
    std::cerr << "Error in Bddexpressionwood::forget_expression_by_bddid(): \n"
              << i << " value not found ...\n";
    return;
  }
  Bddexpression* const e = exp_table[i];
  if (e == nullptr || !users[i].empty()) return;
  if (unlink) {
    for (const long d : e->var_dependances) {
      if (in_range(d)) users[d].erase(i);
    }
    late_dates[i] = 0;
  }
  delete e;
  set_slot(i, nullptr);
  erase_id(i);
}

// ---------------------------------------------------------------------------
// Lookups

Bddexpression* Bddexpressionwood::exp_by_index(long i) const {
  // An in-range empty slot gives null without a message.
  if (in_range(i)) return exp_table[i];
  std::cerr << "ERROR in Bddexpressionwood::exp_by_index : id `" << i << "' not found!\n";
  return nullptr;
}

Bddexpression* Bddexpressionwood::exp_by_bdd(bdd v) const {
  const long i = manager != nullptr ? manager->Index_var_by_bdd(v) : -3;
  if (in_range(i)) return exp_table[i];
  std::cerr << "ERROR in Bddexpressionwood::exp_by_bdd : bdd not found!\n";
  return nullptr;
}

Bddexpression* Bddexpressionwood::exp_by_bddname(const std::string& s) const {
  const long i = manager != nullptr ? manager->Index_var_by_name(s) : -1;
  if (in_range(i)) return exp_table[i];
  std::cerr << "ERROR in Bddexpressionwood::exp_by_bddname : `" << s << "' not found!\n";
  return nullptr;
}

Bddexpression* Bddexpressionwood::exp_by_name(const std::string& s) const {
  // Scans slots in ascending order; the first equation with that name wins.
  for (const long i : exp_ids) {
    if (exp_table[i]->name == s) return exp_table[i];
  }
  std::cerr << "ERROR in Bddexpressionwood::exp_by_name : `" << s << "' not found!\n";
  return nullptr;
}

long Bddexpressionwood::Index_exp_by_name(const std::string& s) const {
  for (const long i : exp_ids) {
    if (exp_table[i]->name == s) return i;
  }
  std::cerr << "ERROR in Bddexpressionwood::Index_exp_by_name : `" << s << "' not found!\n";
  return -1;
}

std::string Bddexpressionwood::Name_exp_by_index(long i) const {
  if (!in_range(i)) {
    std::cerr << "ERROR: in Bddexpressionwood::Name_exp_by_index(): index " << i << " not found!\n";
    return std::string();
  }
  return exp_table[i] != nullptr ? exp_table[i]->name : std::string();
}

std::string Bddexpressionwood::Bddname_exp_by_index(long i) const {
  if (!in_range(i)) {
    std::cerr << "ERROR: in Bddexpressionwood::Bddname_exp_by_index(): id " << i << " not found!\n";
    return std::string();
  }
  return exp_table[i] != nullptr ? exp_table[i]->my_bddname() : std::string();
}

std::string Bddexpressionwood::Name_exp_by_bdd(bdd v) const {
  const long i = manager != nullptr ? manager->Index_var_by_bdd(v) : -3;
  if (!in_range(i)) {
    std::cerr << "ERROR: in Bddexpressionwood::Name_exp_by_bdd(): bdd not found!\n";
    return std::string();
  }
  return exp_table[i] != nullptr ? exp_table[i]->name : std::string();
}

std::string Bddexpressionwood::Bddname_exp_by_bdd(bdd v) const {
  if (manager == nullptr || !bdd_is_set(v)) return std::string();
  return manager->Name_var_by_bdd(v);
}

// Gives the i-th equation in ascending slot order: with slots {2, 5, 9}, exp(1) is the equation at
// slot 5.
Bddexpression* Bddexpressionwood::exp(int i) const {
  if (i < 0 || i >= exp_number()) {
    std::cerr << "ERROR in Bddexpressionwood::exp(): " << i << " bad number ...\n"
              << "possible: " << exp_ids << "\n";
    return nullptr;
  }
  return exp_table[equation_slots()[static_cast<std::size_t>(i)]];
}

const std::vector<long>& Bddexpressionwood::equation_slots() const {
  // Only a change of slot or of variable count rebuilds the list. It is stamped with
  // revision_number, which is never below slots_revision.
  if (ordered_ids_revision < slots_revision) {
    ordered_ids.assign(exp_ids.begin(), exp_ids.end());
    ordered_ids_revision = revision_number;
  }
  return ordered_ids;
}

long Bddexpressionwood::Bdd_if_index(bdd v) const {
  return manager != nullptr ? manager->Bdd_if_index(v) : -3;
}

// ---------------------------------------------------------------------------
// Whole-forest operations

std::set<long> Bddexpressionwood::Set_of_index_used_variables() const {
  // The union of the variables read by every equation. A registered slot that holds no equation is
  // reported and skipped.
  std::set<long> used;
  for (const long i : exp_ids) {
    const Bddexpression* e = in_range(i) ? exp_table[i] : nullptr;
    if (e == nullptr) {
      std::cerr << "internal error in Bddexpressionwood::Set_of_index_used_variables(): "
                   "expression not found!!!"
                << "   about id:" << i << "\n";
      continue;
    }
    const std::set<long> own = e->set_of_index_used_variables();
    used.insert(own.begin(), own.end());
  }
  return used;
}

// The readers given to an abstract equation at its registration stay.
void Bddexpressionwood::internal_global_build_dependances() {
  // First every reader not given at registration is removed; then each equation rebuilds its
  // dependencies and is added as a reader of each. Reversing the two passes would let stale
  // readers survive.
  for (long i = 0; i < nb_bdd_vars; ++i) {
    for (auto it = users[i].begin(); it != users[i].end();)
      it = given_reader(i, *it) ? std::next(it) : users[i].erase(it);
  }
  for (long i = 0; i < nb_bdd_vars; ++i) {
    Bddexpression* const e = exp_table[i];
    if (e == nullptr) continue;
    e->internal_build_dependances();
    for (const long d : e->var_dependances) {
      if (in_range(d)) users[d].insert(i);
    }
  }
}

// The readers given to an abstract equation at its registration count as
// computed ones.
void Bddexpressionwood::coherence_dependances_check(std::ostream&) const {
  // Computes the expected readers in the same way as internal_global_build_dependances, without
  // changing anything. Each mismatch is reported on std::cerr.
  std::vector<std::set<long>> computed(static_cast<std::size_t>(nb_bdd_vars));
  for (long i = 0; i < nb_bdd_vars; ++i) {
    if (exp_table[i] == nullptr) continue;
    for (const long d : exp_table[i]->var_dependances) {
      if (in_range(d)) computed[static_cast<std::size_t>(d)].insert(i);
    }
    for (const long u : users[i]) {
      if (given_reader(i, u)) computed[static_cast<std::size_t>(i)].insert(u);
    }
  }
  for (long i = 0; i < nb_bdd_vars; ++i) {
    const std::set<long>& found = users[i];
    const std::set<long>& expected = computed[static_cast<std::size_t>(i)];
    if (expected != found) {
      std::cerr << "incoherence sur table des amonts pour la variable " << i
                << ": calcule: " << expected << " trouve" << found << "\n";
    }
  }
}
