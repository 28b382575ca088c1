#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <map>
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
  // reads and every readers set exact; no rewriting changes the level count,
  // and only suppress_wires (below) changes the dates.
  void reduce_expressions(const bdd& care, const std::list<int>& keep);
  void reduce_expressions(const bdd& care);
  void reduce_expressions_when_var_forgotten_by_exist_op(long v);
  void reduce_expressions_when_var_forgotten_by_forall_op(long v);
  void constants_propagation(const std::list<int>& keep);
  void constants_propagation();
  void append_not_expression(long i);
  int global_tautology();

  // ---- Inlining, clean-up and propositions (Bddexpressionwood_rewriting.cpp) ----
  // Quantification keeping the equations whose user type is in keep.
  void reduce_expressions_when_var_forgotten_by_exist_op(long v, const std::list<int>& keep);
  void reduce_expressions_when_var_forgotten_by_forall_op(long v, const std::list<int>& keep);
  // Inline and delete the wires (equations of one dependency) not kept, then
  // propagate the constants and date every remaining equation by its
  // critical paths. No equation that reads its own variable, that is
  // abstract or that an abstract equation reads is inlined.
  void suppress_wires(const std::list<int>& keep);
  void suppress_wires();
  // The same for every equation not kept that has readers and
  // dependencies; the dates are left as they were.
  void suppress_locals(const std::list<int>& keep);
  void suppress_locals();
  // Inlines and deletes the equation of v, whatever its user type; an
  // equation that reads itself is reported and left.
  void suppress_local(long v);
  // A product of literals implying the first non-constant right member in
  // late-date order; constant true when there is none.
  bdd reduce_proposition_by_assertion();
  // The smallest variable read by the first equation in early-date order
  // that has readers and dependencies; -1 when there is none.
  long reduce_proposition_by_variable();
  // Deletes the equations without readers and dependencies whose variable
  // is not spared.
  void clean(const std::set<long>& spared);
  void clean(const std::list<long>& spared);
  void delete_prefixe_names(const std::string& prefix);

  // ---- Critical paths and local collapse (Bddexpressionwood_critical.cpp) ----
  // w plus the heaviest chain of equations reading the variable, directly or
  // not; past depth n the descent stops with a warning.
  long down_critical_path(long index, long depth, long w);
  // w plus the heaviest chain of equations from this one through what it
  // reads; from depth n on every equation met is first inlined into its
  // readers (useless_local), which ends the process on a self-dependence.
  long up_critical_path(long index, long depth, long w);
  // Inlines the equation of v into its readers and leaves it unread.
  void useless_local(long v);

  // ---- Loop breaking (Bddexpressionwood_loops.cpp) ----
  // Cuts the combinational cycles by Shannon expansion on variables of the
  // allowed set; answers the variables created, ok 1 when no cycle is left.
  std::set<long> loop_breaking(std::set<long> allowed, int& ok);

  // ---- Instance inclusion (Bddexpressionwood_inclusion.cpp) ----
  // Copies every equation of other into this forest over new variables named
  // after other's with the suffix appended. Refused for the forest itself
  // and for an empty suffix.
  void Include_wood_instance(Bddexpressionwood& other, std::string& suffix);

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
  // By slot: the readers given to the abstract equation of that slot at its
  // registration. They stay in its readers set whatever the dependency sets
  // say; the other readers follow the dependency sets. Dropped with the
  // equation of the slot.
  std::map<long, std::set<long>> given_readers;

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

  // Rewriting helpers (Bddexpressionwood_rewriting.cpp). The right member of
  // the equation at id becomes f and the readers follow its new reads.
  void rewrite_right_member(long id, const bdd& f);
  // Whether the equation at v has a function to inline: ordinary, and read
  // by no abstract equation.
  bool inlinable(long v) const;
  // Whether the equation at v reads its own variable.
  bool reads_itself(long v) const;
  // Substitutes the equation at v into each of its readers, which then read
  // what it reads; the equation stays, without readers.
  void inline_into_readers(long v);
  // Deletes the equation at v, which nobody reads any more.
  void delete_equation(long v);
  // Critical paths (Bddexpressionwood_critical.cpp): the walks, with their
  // memo of the chains already weighed, and the dating of every equation by
  // its two critical paths that ends the wire inlining.
  struct critical_walk;
  // useless_local(v), answering whether it changed the forest.
  bool collapse_local(long v);
  void date_by_critical_paths();
  void readers_purge();
  // Whether u, recorded as a reader of v, stays one whatever its
  // dependencies say: the readers given to the abstract equation of v at its
  // registration stay as long as they name an equation.
  bool given_reader(long v, long u) const;

 public:
  // ---- Writers of the whole forest ----
  // In evaluation order (earliest_sort: the caller dates the forest first),
  // each equation through its writer of the same name in lower case, each
  // followed by a line end. The node-by-node writers (Put_doc, Put_blif,
  // Put_c, Put_ino_grafcet, Put_csharp, Put_lustre, Put_lustre_arrayless,
  // Put_vhdl) write nothing without a manager and clear the node marks once,
  // before the first equation.
  void Put_basic_doc(std::ostream& os, int cover);
  void Put_cat(std::ostream& os, const std::string& array, int cover);
  void Put_systemc(std::ostream& os, int cover);
  void Put_esterel(std::ostream& os, int cover);
  void Put_latex(std::ostream& os, int cover);
  void Put_doc(std::ostream& os, const std::string& stem);
  void Put_blif(std::ostream& os, const std::string& stem);
  // Only the equations whose mask entry (by order index) is 1; a masked-out
  // or missing entry leaves an empty line.
  void Put_blif(std::ostream& os, const std::string& stem, const std::vector<int>& mask);
  void Put_c(std::ostream& os, const std::string& array, const std::list<std::string>& outputs);
  void Put_c(std::ostream& os, const std::string& array, const std::list<std::string>& outputs,
             const std::string& prefix, const std::string& suffix);
  void Put_ino_grafcet(std::ostream& os, const std::string& array,
                       const std::list<std::string>& outputs, const std::string& prefix,
                       const std::string& suffix, const std::vector<int>& levels);
  void Put_csharp(std::ostream& os, const std::string& array);
  void Put_csharp(std::ostream& os, const std::string& array, int indentation);
  void Put_csharp(std::ostream& os, const std::string& array, const std::string& prefix,
                  const std::string& suffix);
  void Put_csharp(std::ostream& os, const std::string& array, const std::string& prefix,
                  const std::string& suffix, int indentation);
  void Put_lustre(std::ostream& os, const std::string& array);
  void Put_lustre_arrayless(std::ostream& os, const std::string& stem);
  // used: every entry 0, grown to the manager's node-array size when
  // shorter, then 1 for every node the node-by-node texts of the forest use.
  void Lustre_writing_node_used(std::vector<int>& used);
  // The clocked process of a VHDL architecture (inputs sampled on the rising
  // edge, outputs assigned on the falling edge, resets and updates being the
  // caller's statements without ";"), then the combinational part.
  void Put_vhdl(std::ostream& os, const std::string& array, const std::list<std::string>& inputs,
                const std::list<std::string>& outputs, const std::list<std::string>& resets,
                const std::list<std::string>& updates);
  // qxc tables, by ascending variable index; codes has an entry per variable
  // (Nb_bdd_vars()), -1 for a variable that is not generated; a non-zero
  // comment flag adds comment lines.
  void Put_qxc_0_3_0(std::ostream& os, const long* codes, int cover, int comments);
  void Put_qxc_2_0_4(std::ostream& os, const long* codes, int comments);
  void Put_qxc(std::ostream& os, const long* codes, int comments);
  // The qxa dependency listing: a line per variable whose code is 0 or more,
  // with the selected variables it depends on and that depend on it, each set
  // with its critical-path length; the texts in the references are quoted
  // with '"' and '\\' escaped. On a cycle the up critical paths collapse
  // equations into their readers, as up_critical_path does, and may end the
  // process on a self-dependence.
  void Put_qxa(std::ostream& os, const long* codes, const std::set<long>& selection, int unused);
  void Put_qxa(std::ostream& os, const long* codes, const std::set<long>& selection, int unused,
               std::string prefix);

 private:
  // The node-by-node writers' frame: false without a manager, otherwise
  // clears every node mark.
  bool start_node_file();
  // The writers' walk over the evaluation order.
  void for_each_in_evaluation_order(const std::function<void(Bddexpression&)>& write) const;
  // A node-by-node file: write for each equation in evaluation order, each
  // followed by a line end; nothing without a manager.
  void write_node_file(std::ostream& os, const std::function<void(Bddexpression&)>& write);
  void write_qxc_records(std::ostream& os, const long* codes, int comments, bool with_dependances);
  void write_qxa(std::ostream& os, const long* codes, const std::set<long>& selection,
                 const std::string* prefix);
};

std::ostream& operator<<(std::ostream& os, const Bddexpressionwood& w);

// The codes (codes[i]) of the indexes, negative codes included; codes has
// count entries, and an index outside them (a dependency given to an abstract
// equation may lie outside the forest) is written -1.
std::set<long> set_reencoding(const std::set<long>& indexes, const long* codes, long count);
