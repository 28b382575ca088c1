// The BDD manager: one universe of variables and shared decision nodes, with
// the operations on functions of that universe. Each group of members below
// lives in its own source file (named in the group's comment).
#ifndef MOX_BDD_BDDPP_H
#define MOX_BDD_BDDPP_H

#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bdd/bdd_handle.h"
#include "bdd/bdd_node.h"
#include "bdd/bdd_node_map.h"
#include "bdd/g_longlong.h"

class bdd_apply_memo;

// Variables have an id (their creation number, never changed: names, variable
// nodes, supports and signatures use it) and an order index (their position
// in the order, 0 nearest the root: value arrays and every user outside the
// engine use it). Variables appended with New_var_last have equal id and index.
//
// The manager owns every node: handles only count references, nodes are freed
// by Bdd_gc and by the destructor, so every handle of a manager is destroyed
// before the manager.
class bddpp_manager {
 public:
  // ---- Construction and destruction (bddpp.cpp) ----
  bddpp_manager();
  // A new manager with the same variables as other (names, ids, order) and no
  // other node.
  explicit bddpp_manager(bddpp_manager* other);
  ~bddpp_manager();
  bddpp_manager(const bddpp_manager&) = delete;
  bddpp_manager& operator=(const bddpp_manager&) = delete;

  // ---- Node store (bddpp_node_store.cpp) ----
  // The node for: if (variable at order index) then then_link * then_node else
  // else_link * else_node. link holds the caller's complement flag on entry
  // and the flag of the edge to the returned node on return. Index -1 asks
  // for the terminal; a bad order gives a report and null.
  bdd_node* Find_or_create_bdd_node(long index, int then_link, int else_link, bdd_node* then_node,
                                    bdd_node* else_node, int& link);
  void Map_integrate(bdd_node* n);
  void Map_suppress(bdd_node* n);
  void Bdd_clear_marks(bdd_node* n);
  void Bdd_clear_marks(const bdd& f);
  void Bdd_global_clear_marks();
  // Numbers the unmarked nodes below n in preorder (then side first) from
  // first on, marking them; returns the next free number.
  long Bdd_incremental_id(bdd_node* n, long first);

  // ---- Variables (bddpp.cpp) ----
  bdd_node* New_node_var_last(const std::string& name);
  bdd New_var_last(const std::string& name);
  bdd_node* New_node_var_before(long index, const std::string& name);
  bdd New_var_before(long index, const std::string& name);
  bdd New_var_before(const bdd& f, const std::string& name);
  bdd_node* New_node_var_after(long index, const std::string& name);
  bdd New_var_after(long index, const std::string& name);
  bdd New_var_after(const bdd& f, const std::string& name);

  // ---- Names (bddpp_names.cpp) ----
  // Renaming changes only the shown names; lookups by name keep using the
  // names the variables were declared under.
  void Rename_var(const std::string& new_name, const std::string& old_name);
  void No_begin_underscore_name();
  void Replace_char_in_all_names(char from, char to);
  void Change_name_by_index(long index, const std::string& name);
  void Change_name_by_id(long id, const std::string& name);

  // ---- Constants, cofactors and lookups (bddpp_lookups.cpp) ----
  bdd_node* Bdd_node_one() const { return one_node; }
  bdd Bdd_one();
  bdd Bdd_zero();
  bdd Bdd_then(const bdd& f);
  bdd Bdd_else(const bdd& f);
  bdd Bdd_if(const bdd& f);
  bdd Bdd_var_by_id(long id);
  bdd Bdd_var_by_index(long index);
  bdd Bdd_var_by_name(const std::string& name);
  long Bdd_if_id(const bdd& f);
  long Id_var_by_bdd(const bdd& f);
  long Bdd_if_index(const bdd& f);
  long Index_var_by_bdd(const bdd& f);
  long Id_var_by_name(const std::string& name) const;
  long Index_var_by_name(const std::string& name) const;
  std::string Name_var_by_id(long id) const;
  std::string Name_var_by_index(long index) const;
  std::string Name_var_by_bdd(const bdd& f);

  // ---- Memory, checks and statistics (bddpp_stats.cpp) ----
  void Bdd_free(const bdd& f);
  // Frees the nodes other than variable nodes and the terminal whose count is
  // 0 or less.
  void Bdd_gc();
  // One more than the largest global id handed out.
  long Bdd_total_size() const { return next_global_id; }
  void Bdd_var_reorder();
  int Bdd_is_correct(const bdd& f);
  void Bdd_stats(std::ostream& os) const;
  std::string Bdd_version() const;

  // ---- Evaluation, minterms and literal forms (bddpp_eval.cpp) ----
  // Three-valued evaluation on values indexed by order index (0 false, 1
  // true, 2 undefined; any other value counts as 0). Allocates nothing.
  int Bdd_eval_for_literal(const bdd& f, const int* values) const;
  bdd Literals_to_bdd(const int* literals);
  void Bdd_to_literals(const bdd& f, int* literals);
  void Bdd_node_to_literals(int link, bdd_node* node, int* literals);
  bdd Minterm(int code, int n, const bdd* vars);
  void Present_variables(const bdd& f, int* present);
  int Variable_awaited(const bdd& f, long index);

  // ---- Boolean connectives (bddpp_connectives.cpp, bddpp_apply.cpp) ----
  // An operand of another manager is refused with a message and gives
  // constant false.
  bdd Bdd_and(const bdd& f, const bdd& g);
  bdd Bdd_or(const bdd& f, const bdd& g);
  bdd Bdd_not(const bdd& f);
  bdd Bdd_nand(const bdd& f, const bdd& g);
  bdd Bdd_nor(const bdd& f, const bdd& g);
  bdd Bdd_xor(const bdd& f, const bdd& g);
  bdd Bdd_xnor(const bdd& f, const bdd& g);
  bdd Bdd_eq(const bdd& f, const bdd& g);
  bdd Bdd_implication(const bdd& f, const bdd& g);
  bdd Bdd_ite(const bdd& f, const bdd& g, const bdd& h);
  bdd Bdd_ite(int link, long index, const bdd& g, const bdd& h);
  bdd Bdd_dup(const bdd& f);
  bdd Bdd_swap_vars(const bdd& f, const bdd& x, const bdd& y);
  // The apply operations on (link, node) operands; the result's link goes to link.
  bdd_node* Bdd_and(int a, bdd_node* x, int b, bdd_node* y, int& link);
  bdd_node* Bdd_or(int a, bdd_node* x, int b, bdd_node* y, int& link);

  // ---- Tests and queries (bddpp_predicates.cpp) ----
  int Bdd_is_tautology(const bdd& f, int one) const;
  int Bdd_is_tautology(const bdd& f) const;
  int Bdd_is_one_tautologic(const bdd& f) const;
  int Bdd_is_zero_tautologic(const bdd& f) const;
  int Bdd_is_var(const bdd& f) const;
  int Bdd_is_negvar(const bdd& f) const;
  int Bdd_is_cube(const bdd& f);
  int Bdds_exclude(const bdd& f, const bdd& g);
  int Bdd_equiv(const bdd& f, const bdd& g);
  int Bdd_imply(const bdd& f, const bdd& g);
  int Bdd_depends_on(const bdd& f, const bdd& x) const;
  int Bdd_node_depends_on(const bdd_node* f, const bdd_node* x) const;
  std::set<long> set_of_id_depend_on(const bdd& f) const;
  std::set<long> set_of_index_depend_on(const bdd& f) const;
  long Bdd_node_size(bdd_node* n);
  long Bdd_size(const bdd& f);

  // ---- Node-by-node code emitters (bddpp_emitters.cpp) ----
  // One line per unmarked node below n, children first (then side first),
  // each marked once written; the caller clears the marks once per file.
  void Print_node_for_eval(const std::string& or_word, const std::string& and_word,
                           const std::string& not_open, const std::string& not_close,
                           const std::string& prefix, const std::string& suffix,
                           const std::string& false_word, const std::string& end,
                           const std::string& array, std::ostream& os, bdd_node* n);
  void Print_node_for_eval(const std::string& or_word, const std::string& and_word,
                           const std::string& not_open, const std::string& not_close,
                           const std::string& prefix, const std::string& suffix,
                           const std::string& false_word, const std::string& end,
                           const std::string& indent, const std::string& array, std::ostream& os,
                           bdd_node* n);
  void Print_node_for_eval_arrayless(const std::string& or_word, const std::string& and_word,
                                     const std::string& not_open, const std::string& not_close,
                                     const std::string& prefix, const std::string& suffix,
                                     const std::string& false_word, const std::string& end,
                                     const std::string& array, std::ostream& os, bdd_node* n);
  void Print_node_for_eval_arrayless(const std::string& or_word, const std::string& and_word,
                                     const std::string& not_open, const std::string& not_close,
                                     const std::string& prefix, const std::string& suffix,
                                     const std::string& false_word, const std::string& end,
                                     const std::string& indent, const std::string& array,
                                     std::ostream& os, bdd_node* n);
  void Print_node_for_eval_NUSMV(const std::string& prefix, const std::string& suffix,
                                 const std::string& indent, const std::string& name_prefix,
                                 std::ostream& os, bdd_node* n);
  void Print_node_for_eval_VHDL(const std::string& prefix, const std::string& suffix,
                                const std::string& array, std::ostream& os, bdd_node* n);
  void Print_node_for_eval_VHDL_input(const std::string& prefix, const std::string& suffix,
                                      const std::string& array, std::ostream& os,
                                      const std::string& name);
  void Print_node_for_eval_VHDL_reset_input(const std::string& array, std::ostream& os,
                                            const std::string& name);
  void Print_node_for_eval_BLIF(const std::string& prefix, const std::string& suffix,
                                const std::string& wire_prefix, std::ostream& os, bdd_node* n);

  // ---- Structure dumps and node lists (bddpp_dumps.cpp) ----
  void Print_bdd_structure(std::ostream& os, const bdd& f);
  void Print_bdd_structure(FILE* file, const bdd& f);
  void Print_bdd_structure_loc(std::ostream& os, int indent, bdd_node* n);
  void Chars(char c, int count, std::ostream& os) const;
  void Print_bdd_node(std::ostream& os, const bdd_node* n) const;
  void Print_bdd_node(std::ostream& os, const bdd_node* n, const long* map) const;
  void Print_bdd_node_with_adress(std::ostream& os, const bdd_node* n) const;
  void Print_bdd_by_nodes_list_loc(std::ostream& os, bdd_node* n);
  void Print_bdd_by_nodes_list_loc(std::ostream& os, bdd_node* n, const long* map);
  void Print_bdd_by_nodes_list(std::ostream& os, const bdd& f);
  void Print_bdd_by_nodes_list(std::ostream& os, const bdd& f, const long* map);
  void Print_bdds_list_by_nodes_list(std::ostream& os, const std::list<bdd>& fs);
  void Print_bdds_list_by_nodes_list(std::ostream& os, const std::list<bdd>& fs, const long* map);

  // ---- State ----
  int32_t var_count = 0;
  int32_t var_capacity = 16;
  int32_t next_global_id = 1;
  std::vector<std::string> var_names;  // by variable id
  std::vector<bdd_node*> var_nodes;    // by variable id
  std::vector<int32_t> index_of_id;    // by variable id
  std::vector<int32_t> id_of_index;    // by order index
  std::vector<bdd_node*> assoc_nodes;  // by variable id
  std::unique_ptr<bdd_node_map> node_map;
  std::map<std::string, int32_t> name_map;  // declared name -> variable id
  bdd_node* one_node = nullptr;

 private:
  // Takes the next global id; ends the process when the ids are exhausted.
  long take_global_id();
  void grow_tables_if_full();
  // Declares name as a new variable with the next id; returns its node.
  bdd_node* declare_var(const std::string& name);
  // Writes "Error in bddpp_manager::<operation>(): bdd of another manager!"
  // and answers true when one of the handles has a node of another manager.
  bool refuse_foreign(const char* operation, const bdd_node* n) const;
  bool refuse_foreign(const char* operation, const bdd& f) const;
  bool refuse_foreign(const char* operation, const bdd& f, const bdd& g) const;
  bool refuse_foreign(const char* operation, const bdd& f, const bdd& g, const bdd& h) const;
  // The conjunction (absorbing link -1) or disjunction (absorbing link +1)
  // apply shared by Bdd_and and Bdd_or.
  bdd_node* apply(int absorbing, int a, bdd_node* x, int b, bdd_node* y, int& link,
                  bdd_apply_memo& memo);
  // The same on handles, as one top-level operation.
  bdd apply(int absorbing, const char* operation, const bdd& f, const bdd& g);
  [[noreturn]] void apply_order_failure(int absorbing, int a, bdd_node* x, int b, bdd_node* y,
                                        int link, bdd_node* result);
  int eval_node(int link, const bdd_node* n, const int* values) const;
  bool is_variable_node(const bdd_node* n) const;
  template <class WriteLine>
  void emit_below(bdd_node* n, WriteLine& write_line);
  void Print_bdd_by_nodes_list_loc(std::ostream& os, bdd_node* n, const long* map, bool mapped);
  void print_node_entry(std::ostream& os, const bdd_node* n, const long* map) const;
  std::vector<bdd_node*> variable_nodes_named(const std::string& name) const;
  // Clears the marks below the roots, numbers their nodes in one preorder
  // sequence from 0, clears the marks again; returns the count.
  long number_roots(const std::list<bdd>& fs);
};

// The sum of the reserved characters of the first n strings of table.
long String_table_memory_size(const std::string* table, int n);
// The engine's version text, "4.0b".
std::string Bdd_version();
// The node-list entry of n, written by n's manager; nothing for a null n.
void Print_bdd_node(std::ostream& os, const bdd_node* n);

#endif
