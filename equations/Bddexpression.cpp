/*
 * Builds, copies and reassigns equations and keeps their dependency sets. Every constructor starts
 * from the one-forest constructor, which sets the defaults. It then registers the equation in its
 * forest in one of two ways. As ordinary, the variable and function are stored and the
 * dependencies are read from the function's support. As abstract, the variable is found by id and
 * the given dependencies and readers are kept. The late date goes into the forest's table last,
 * once the variable is known. Copies and assignment go through copy_members_from, which rebuilds
 * both members in the target manager through translate.
 */
#include "equations/Bddexpression.h"

#include <iostream>
#include <utility>

#include "bdd/bddpp.h"
#include "equations/Bddexpressionwood.h"

bool bdd_is_set(const bdd& f) {
  return f.manager_ref() != nullptr && f.node() != nullptr;
}

namespace {

// f, a function of source, rebuilt in target (f itself when both are the
// same manager); empty when there is nothing to translate.
bdd translate(bddpp_manager* target, bddpp_manager* source, const bdd& f) {
  // The tests run in order. A missing target or an empty f gives an empty result. The same manager
  // shares f unchanged. A set f with no source manager cannot be rebuilt, so it also comes back
  // empty.
  if (target == nullptr || !bdd_is_set(f)) return bdd();
  if (target == source) return f;
  if (source == nullptr) return bdd();
  return Bdd_isomorphe(target, source, f);
}

}  // namespace

// abstraction starts at 1, so an equation stays abstract until some path gives it a function and
// clears the flag.
Bddexpression::Bddexpression() : wood(nullptr), abstraction(1), W(1), user_type(0) {}

// The forest is only recorded here. The watched fields already name this equation as their owner,
// so later writes reach w.
Bddexpression::Bddexpression(Bddexpressionwood* w) : Bddexpression() {
  wood = w;
}

Bddexpression::Bddexpression(std::string name, Bddexpressionwood* w, bdd variable, bdd function,
                             long early, long late)
    : Bddexpression(std::move(name), w, std::move(variable), std::move(function), std::string(),
                    early, late, 0) {}

Bddexpression::Bddexpression(std::string name, Bddexpressionwood* w, bdd variable, bdd function,
                             long early, long late, int type)
    : Bddexpression(std::move(name), w, std::move(variable), std::move(function), std::string(),
                    early, late, type) {}

Bddexpression::Bddexpression(std::string n, Bddexpressionwood* w, bdd variable, bdd function,
                             std::string definition, long early, long late, int type)
    : Bddexpression(w) {
  // name and the early date are set before the manager check, so a forest without a manager still
  // keeps them. early_date is watched, so this write already calls w's changed() and w must exist.
  name = std::move(n);
  exp_def = std::move(definition);
  early_date = early;
  user_type = type;
  if (wood_manager() == nullptr) return;
  // An empty definition gives an ordinary equation, and user_type passes through unchanged.
  if (exp_def.empty()) {
    register_ordinary(variable, function, late);
    return;
  }
  // With a definition the function argument is dropped. The variable is kept and registered with
  // no readers.
  left_member = variable;
  std::set<long> no_readers;
  wood->learn_abstract_expression(this, &no_readers);
  store_late_date(late);
}

Bddexpression::Bddexpression(Bddexpressionwood* w, bdd variable, bdd function, long early,
                             long late)
    : Bddexpression(w) {
  early_date = early;
  if (wood_manager() == nullptr) return;
  // The flag is cleared only after the manager check, so without a manager the equation stays
  // abstract and unregistered.
  abstraction = 0;
  left_member = variable;
  // The name is taken from the variable, so left_member must be set first.
  name = my_bddname();
  right_member = function;
  // The dependency set is computed before learn_expression, so the forest sees it at registration.
  build_normal_dependances();
  wood->learn_expression(this);
  store_late_date(late);
}

Bddexpression::Bddexpression(long id, Bddexpressionwood* w, std::set<long>* readers,
                             std::set<long>* dependances, long early, long late)
    : Bddexpression(id, w, readers, dependances, std::string(), early, late) {}

Bddexpression::Bddexpression(long id, Bddexpressionwood* w, std::set<long>* readers,
                             std::set<long>* dependances, std::string definition, long early,
                             long late)
    : Bddexpression(w) {
  exp_def = std::move(definition);
  early_date = early;
  // A null dependency pointer leaves the set empty.
  if (dependances != nullptr) var_dependances = *dependances;
  register_abstract(id, readers, late);
}

Bddexpression::Bddexpression(long id, Bddexpressionwood* w, std::set<long>& dependances,
                             std::string definition, long early, long late)
    : Bddexpression(w) {
  exp_def = std::move(definition);
  early_date = early;
  // This form takes the dependencies by reference and records no readers.
  var_dependances = dependances;
  std::set<long> no_readers;
  register_abstract(id, &no_readers, late);
}

// A copy within the same forest is the copy into the equation's own forest:
// its functions are the same.
Bddexpression::Bddexpression(const Bddexpression& other) : Bddexpression(other.wood, other) {}

Bddexpression::Bddexpression(Bddexpressionwood* target, const Bddexpression& e)
    : Bddexpression(target) {
  // The source manager is e's own, so e's members are rebuilt in the target's manager.
  copy_as_new(e, e.wood_manager());
}

Bddexpression::Bddexpression(Bddexpressionwood* source, Bddexpressionwood* target,
                             const Bddexpression& e)
    : Bddexpression(target) {
  // A null source forest leaves both members empty unless the target also has no manager. Only
  // this copy registers itself.
  copy_as_new(e, source != nullptr ? source->manager : nullptr);
  if (wood != nullptr) wood->learn_expression(this);
}

Bddexpression& Bddexpression::operator=(const Bddexpression& other) {
  if (this == &other) return *this;
  // A forest whose slot holds this equation sees it change, even when the
  // equation now names another forest.
  if (wood != nullptr && wood != other.wood) tell_forest();
  // Since wood becomes other.wood, target and source managers are equal and the members are
  // shared, not rebuilt.
  wood = other.wood;
  copy_members_from(other, other.wood_manager());
  return *this;
}

void Bddexpression::setBddexpressionwood(Bddexpressionwood* w) {
  // An equation that leaves a forest which had set it aside is no longer
  // that forest's to delete.
  if (wood != nullptr && wood != w) wood->displaced.erase(this);
  wood = w;
  // Registers in the new forest, even when w is the forest already held.
  if (wood != nullptr) wood->learn_expression(this);
}

void Bddexpression::setExpDef(std::string definition) {
  exp_def = std::move(definition);
  // An empty definition leaves the flag as it was.
  if (!exp_def.empty()) abstraction = 1;
}

std::string Bddexpression::my_bddname() const {
  bddpp_manager* m = wood_manager();
  // Without a manager or a variable the name is empty.
  if (m == nullptr || !bdd_is_set(left_member)) return std::string();
  return m->Name_var_by_bdd(left_member);
}

std::set<long> Bddexpression::set_of_index_used_variables() const {
  std::set<long> used = var_dependances;
  // Without a manager the variable's own index is not added.
  if (bddpp_manager* m = wood_manager()) used.insert(m->Bdd_if_index(left_member));
  return used;
}

void Bddexpression::internal_build_dependances() {
  internal_build_dependances(wood_manager());
}

void Bddexpression::internal_build_dependances(bddpp_manager* m) {
  // Abstract equations keep the dependency set they were given. Only ordinary ones recompute it
  // from the function's support.
  if (abstraction != 0 || m == nullptr) return;
  var_dependances = m->set_of_index_depend_on(right_member);
}

void Bddexpression::build_normal_dependances() {
  // The forest's update_bdd_vars runs before the support is read.
  if (wood != nullptr) wood->update_bdd_vars();
  internal_build_dependances();
}

void Bddexpression::append_not_exp() {
  if (wood == nullptr) {
    std::cerr << "In Bddexpression::append_not_exp(): \n"
              << "   no wood defined! Aborted  ...\n";
    return;
  }
  // An abstract equation has no function to negate.
  if (bddpp_manager* m = wood_manager(); m != nullptr && bdd_is_set(right_member))
    replace_right_member(m->Bdd_not(right_member));
}

bddpp_manager* Bddexpression::wood_manager() const {
  return wood != nullptr ? wood->manager : nullptr;
}

void Bddexpression::tell_forest() const {
  if (wood != nullptr) wood->changed();
}

void Bddexpression::register_ordinary(bdd variable, bdd function, long late) {
  abstraction = 0;
  left_member = std::move(variable);
  right_member = std::move(function);
  build_normal_dependances();
  wood->learn_expression(this);
  store_late_date(late);
}

void Bddexpression::register_abstract(long id, std::set<long>* readers, long late) {
  bddpp_manager* m = wood_manager();
  if (m == nullptr) return;
  left_member = m->Bdd_var_by_id(id);
  name = m->Name_var_by_bdd(left_member);
  wood->learn_abstract_expression(this, readers);
  store_late_date(late);
}

void Bddexpression::store_late_date(long late) {
  // An empty variable or an index outside the forest's range stores no date.
  if (!bdd_is_set(left_member)) return;
  const long i = wood->Bdd_if_index(left_member);
  if (wood->in_range(i)) wood->late_dates[i] = late;
}

void Bddexpression::copy_members_from(const Bddexpression& e, bddpp_manager* source) {
  name = e.name;
  abstraction = e.abstraction;
  exp_def = e.exp_def;
  W = e.W;
  var_dependances = e.var_dependances;
  early_date = e.early_date;
  user_type = e.user_type;
  bddpp_manager* const target = wood_manager();
  left_member = translate(target, source, e.left_member);
  // The right member is emptied for abstract copies. Its assignment notifies this equation's
  // forest.
  right_member = abstraction == 0 ? translate(target, source, e.right_member) : bdd();
}

void Bddexpression::copy_as_new(const Bddexpression& e, bddpp_manager* source) {
  copy_members_from(e, source);
  // Without a manager the translated members are empty, so the copy is marked abstract.
  if (wood_manager() == nullptr) abstraction = 1;
  // For an ordinary copy the dependency set is recomputed from the translated function rather than
  // kept from e.
  if (wood != nullptr) build_normal_dependances();
}
