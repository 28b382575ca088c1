#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bdd/bdd_handle.h"

class Bddexpression;

// The equation forest: every equation of one automaton over one BDD manager,
// in a table indexed by the order index of the variable each equation defines,
// with the readers of each variable and the late dates beside it.
//
// Every per-variable array has array_length slots, of which the first
// nb_bdd_vars are in use. The forest owns its equations, its arrays and, unless
// shared_manager is set, its manager.
//
// Caches and what makes them stale. The forest keeps one revision number; it
// is raised by every change of
//   - a slot of the table (an equation registered, displaced or forgotten;
//     inside the forest through set_slot(), add_id() and erase_id()),
//   - the right member or the early date of an equation of this forest,
//     whoever writes the field (the equation tells its forest),
//   - the level count (nb_level),
//   - the variable count (new variables, or the forest catching up with
//     variables added to its manager, by update_bdd_vars()).
// Each cache built from the forest keeps the revision it was built at and is
// rebuilt on its next use once the forest's revision differs:
//   - earliest, the evaluation order earliest_sort() answers;
//   - the automaton's tick program: its evaluation steps and the flat copies
//     of the right members it evaluates (bdd_eval_program keeps no staleness
//     of its own: its owner rebuilds it).
// ordered_ids, the ascending slots behind exp(i), reads nothing but the slots:
// it is rebuilt once the revision of the last change of a slot or of the
// variable count (slots_revision) is past the one it was built at.
// Late dates (latest_sort() keeps nothing), left members, dependency sets and
// readers feed no cache and are not watched. The revision belongs to one
// forest: changing a forest, or its copies, never makes another forest's
// caches stale.
class Bddexpressionwood {
 public:
  Bddexpressionwood();
  explicit Bddexpressionwood(bddpp_manager* m);
  explicit Bddexpressionwood(Bddexpressionwood* source);
  Bddexpressionwood(const Bddexpressionwood& source);
  Bddexpressionwood& operator=(const Bddexpressionwood& source);
  ~Bddexpressionwood();

  // Variables.
  bdd New_var_last(const std::string& name);
  long Index_new_var_last(const std::string& name);
  bdd New_var_before_by_bdd(bdd v, const std::string& name);
  bdd New_var_before_by_index(long i, const std::string& name);
  bdd New_var_after_by_bdd(bdd v, const std::string& name);
  bdd New_var_after_by_index(long i, const std::string& name);
  void update_bdd_vars();
  void update_bdd_vars(long k);

  // Registration and removal.
  void learn_expression(Bddexpression* e);
  void learn_abstract_expression(Bddexpression* e, std::set<long>* readers);
  void forget_expression_by_bddid(long i);
  void absolute_forget_expression_by_bddid(long i);
  void update_nb_level(long v) { set_level(v); }

  // Lookups.
  Bddexpression* exp_by_index(long i) const;
  Bddexpression* exp_by_bdd(bdd v) const;
  Bddexpression* exp_by_bddname(const std::string& s) const;
  Bddexpression* exp_by_name(const std::string& s) const;
  long Index_exp_by_name(const std::string& s) const;
  std::string Name_exp_by_index(long i) const;
  std::string Bddname_exp_by_index(long i) const;
  std::string Name_exp_by_bdd(bdd v) const;
  std::string Bddname_exp_by_bdd(bdd v) const;
  Bddexpression* exp(int i) const;
  long exp_number() const { return static_cast<long>(exp_ids.size()); }
  long Nb_bdd_vars() const { return nb_bdd_vars; }
  long Nb_level() const { return nb_level; }
  // The number of changes made to the forest so far (see above).
  std::uint64_t revision() const { return revision_number; }
  Bddexpression** Exp_table() const { return exp_table.get(); }
  bddpp_manager* my_bdd_manager() const { return manager; }
  long Bdd_if_index(bdd v) const;

  // Whole-forest operations.
  std::set<long> Set_of_index_used_variables() const;
  void internal_global_build_dependances();
  void coherence_dependances_check(std::ostream& os) const;

  // Dates, evaluation order and cycles.
  long compute_dates();
  long compute_dates(std::list<long>& indexes);
  void early_propagation(long index, long date);
  void late_propagation(long index, long date);
  std::list<long> loop_detection();
  std::list<long> earliest_sort() const;
  std::list<long> latest_sort() const;
  std::set<long> down_dependances(long index, long depth, std::set<long>& gathered);
  std::set<long> up_dependances(long index, long depth, std::set<long>& gathered);

  // Rewriting. An equation whose user type is in the keep list is never
  // deleted by the operation (it may be rewritten); the overloads without a
  // keep list keep nothing. The operations that end with constant
  // propagation leave every dependency set equal to what its right member
  // reads and every readers set exact; no rewriting changes the dates or the
  // level count.
  void reduce_expressions(const bdd& care, const std::list<int>& keep);
  void reduce_expressions(const bdd& care);
  void reduce_expressions_when_var_forgotten_by_exist_op(long v);
  void reduce_expressions_when_var_forgotten_by_forall_op(long v);
  void constants_propagation(const std::list<int>& keep);
  void constants_propagation();
  void append_not_expression(long i);
  int global_tautology();

  // Listing and statistics.
  void stat(std::ostream& os) const;
  void internal_stat_early_dep(std::ostream& os, long index, int depth, std::list<long>* written);
  void stat_early_dep(std::ostream& os, long index);
  friend std::ostream& operator<<(std::ostream& os, const Bddexpressionwood& w);

  // The fields, in their declared order. shared_manager and late_dates are
  // written directly by the automaton.
  int shared_manager;

 private:
  friend class Bddexpression;

  bddpp_manager* manager;
  std::set<long> exp_ids;
  long nb_bdd_vars;
  long array_length;
  std::unique_ptr<Bddexpression*[]> exp_table;
  std::unique_ptr<std::set<long>[]> users;

 public:
  std::unique_ptr<long[]> late_dates;

 private:
  long nb_level;

  // Equations that another equation of the same variable displaced from the
  // table. Nothing in the table refers to them any more; the forest keeps
  // them so that they are not lost and deletes them with itself.
  std::set<Bddexpression*> displaced;

  // Starts at 1 so that a cache built at revision 0 is a cache never built.
  std::uint64_t revision_number = 1;
  std::uint64_t slots_revision = 1;

  // exp(i) index: the ascending slots holding an equation.
  mutable std::vector<long> ordered_ids;
  mutable std::uint64_t ordered_ids_revision = 0;

  // The evaluation order.
  mutable std::list<long> earliest;
  mutable std::uint64_t earliest_revision = 0;

  void changed() { ++revision_number; }
  void slots_changed() { slots_revision = ++revision_number; }
  void set_level(long level);

  void allocate_arrays(long length);
  void clear_slot(long i);
  void grow_capacity_for(long n, const char* who);
  void copy_from(const Bddexpressionwood& source);
  void release_equations_and_arrays();
  void set_slot(long i, Bddexpression* e);
  void add_id(long i);
  void erase_id(long i);
  void register_equation(Bddexpression* e, std::set<long>* readers);
  void forget(long i, bool unlink);
  bool in_range(long i) const { return i >= 0 && i < nb_bdd_vars; }
  // The slots holding an equation, ascending (exp_ids as an array).
  const std::vector<long>& equation_slots() const;
  long manager_var_count() const;
  long late_date_of(const Bddexpression* e) const;
  void date_from(long i, const char* error_head);
  bool date_without_cycle();
  // Replaces every right member f by rewrite(f), keeping the readers in step,
  // then propagates the constants.
  void rewrite_right_members(const std::function<bdd(const bdd&)>& rewrite,
                             const std::list<int>& keep);
};

std::ostream& operator<<(std::ostream& os, const Bddexpressionwood& w);
