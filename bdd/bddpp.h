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
#include "bdd/bdd_isomorphe.h"
#include "bdd/bdd_node.h"
#include "bdd/detail/bdd_cube_cover.h"
#include "bdd/detail/bdd_imply_memo.h"
#include "bdd/g_longlong.h"

class bdd_apply_memo;
class bdd_node_map;
class bdd_eval_memo;
class bdd_node_memo;
class bdd_cube_widening;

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
  // A variable named in sampled is read from the element of its variable
  // node, which the caller assigns (Print_node_for_eval_VHDL_input).
  void Print_node_for_eval_VHDL(const std::string& prefix, const std::string& suffix,
                                const std::string& array, std::ostream& os, bdd_node* n,
                                const std::list<std::string>& sampled = {});
  void Print_node_for_eval_VHDL_input(const std::string& prefix, const std::string& suffix,
                                      const std::string& array, std::ostream& os,
                                      const std::string& name);
  void Print_node_for_eval_VHDL_reset_input(const std::string& array, std::ostream& os,
                                            const std::string& name);
  void Print_node_for_eval_BLIF(const std::string& prefix, const std::string& suffix,
                                const std::string& wire_prefix, std::ostream& os, bdd_node* n);

  // ---- Structure dumps and node lists (bddpp_dumps.cpp) ----
  // A handle on a node that is no function of this manager ends the process
  // (exit_unless_own); an empty one writes nothing.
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

  // ---- Restriction and one satisfying cube (bddpp_restrict.cpp) ----
  // f with every variable of the cube c replaced by the value its literal
  // gives; f unchanged for a constant c.
  bdd Bdd_cube_reduce(const bdd& f, const bdd& c);
  bdd_node* Bdd_cube_reduce(int a, bdd_node* f, int b, bdd_node* c, int& link);
  bdd_node* Bdd_cube_reduce(int a, bdd_node* f, const int* literals, int& link);
  // f under the assumption a: f when they share no variable, the restriction
  // by a cube a, else the conjunction of the restrictions of f by disjoint
  // cubes whose OR is a.
  bdd Bdd_reduce(const bdd& f, const bdd& a);
  int exists_common_variables(const bdd& f, const bdd& g) const;
  // Writes into literals the first path to true below n (then sides first);
  // 1 when there is one.
  int Bdd_OneSat(const bdd_node* n, int link, int* literals) const;
  // The cube of the first path to true of f; constant false for constant
  // false. An empty handle ends the process as Bdd_OneSat does.
  bdd Bdd_satisfy(const bdd& f);
  int Bdds_excl(const bdd& f, const bdd& g);

  // ---- Composition, renaming, quantification (bddpp_compose.cpp) ----
  // f with h substituted for the positive variable x.
  bdd Bdd_compose(const bdd& f, const bdd& x, const bdd& h);
  bdd Bdd_compose_loc(const bdd& f, const bdd& x, const bdd& h);
  // f with the variable at each order index i replaced by the variable at
  // order index table[i] (constant true for -1).
  bdd Bdd_replace_vars(const bdd& f, const long* table);
  // f with the variable of the literal x quantified; f for any other x.
  bdd Bdd_exist(const bdd& f, const bdd& x);
  bdd Bdd_forall(const bdd& f, const bdd& x);
  // f with every variable at order index n or more existentially quantified.
  bdd Bdd_keep_first_variables(const bdd& f, long n);
  // A function that contains f and stays disjoint from off, obtained by
  // dropping variables greedily in ascending id order.
  bdd Bdd_simplify(const bdd& f, const bdd& off);
  bdd Bdd_simplify2(const bdd& f, const bdd& off);

  // ---- Covers (bddpp_cover.cpp) and implicants (bddpp_implicants.cpp) ----
  // The most products a cover holds; one more ends the process.
  static int Max_number_of_terms() { return 1000000; }
  // Covers f by products whose OR is f and returns their count. Type 0
  // disjoint path cubes, 1 expanded and irredundant, 2 essential prime
  // implicants first, 3 exchanges of variables tried, any other value 0.
  // The array form needs room for Max_number_of_terms() products; the vector
  // form grows as needed. These entries, and those of the implicants below
  // but Bdd_simplify3, end the process when f is empty or of another manager.
  int Bdd_sop(const bdd& f, bdd* products, int type);
  int Bdd_sop(const bdd& f, std::vector<bdd>& products, int type);
  int Bdd_sop_0(const bdd& f, std::vector<bdd>& products);
  int Bdd_sop_1(const bdd& f, std::vector<bdd>& products);
  int Bdd_sop_2(const bdd& f, std::vector<bdd>& products);
  int Bdd_sop_3(const bdd& f, std::vector<bdd>& products);
  // The prime implicants of f (f itself for a constant).
  int Bdd_prime_implicants(const bdd& f, bdd* products);
  int Bdd_prime_implicants(const bdd& f, std::vector<bdd>& products);
  // Splits the prime implicants of f into the essential ones and the others.
  void Bdd_essential_implicants(const bdd& f, std::vector<bdd>& essential,
                                std::vector<bdd>& others);
  // The same into arrays of capacity entries each; longer lists are cut
  // after a message.
  void Bdd_essential_implicants(const bdd& f, int* n_essential, bdd* essential, int* n_others,
                                bdd* others, int capacity);
  // One cube that implies f.
  bdd Bdd_one_implicant(const bdd& f);
  // The OR of the prime implicants of f, each widened against off.
  bdd Bdd_simplify3(const bdd& f, const bdd& off, int type);
  // Removes the constant-false products, keeping the order of the others.
  void drop_false_products(std::vector<bdd>& products);

  // ---- Sum-of-products texts (bddpp_print.cpp) ----
  // Literals in variable order joined by and_word, a negated variable between
  // not_open and not_close, each name between prefix and suffix; products in
  // cover order joined by or_word; "0" and "1" for the constants. A null word
  // is written as nothing.
  std::string Print_product_to_String_pref_suff(const char* and_word, const char* not_open,
                                                const char* not_close, const bdd& f,
                                                const char* prefix, const char* suffix);
  std::string Print_product_to_String(const char* and_word, const char* not_open,
                                      const char* not_close, const bdd& f);
  void Print_product(const char* and_word, const char* not_open, const char* not_close,
                     std::ostream& os, const bdd& f);
  void Print_product_pref_suff(const char* and_word, const char* not_open, const char* not_close,
                               std::ostream& os, const bdd& f, const char* prefix,
                               const char* suffix);
  // A variable written as array_name[order index].
  void Print_cat_product(const char* and_word, const char* not_open, const char* not_close,
                         std::ostream& os, const bdd& f, const std::string& array_name);
  std::string Print_sop_to_String_pref_suff(const char* or_word, const char* and_word,
                                            const char* not_open, const char* not_close,
                                            const bdd& f, const char* prefix, const char* suffix,
                                            int type);
  std::string Print_sop_to_String(const char* or_word, const char* and_word, const char* not_open,
                                  const char* not_close, const bdd& f, int type);
  void Print_sop(const char* or_word, const char* and_word, const char* not_open,
                 const char* not_close, std::ostream& os, const bdd& f, int type);
  void Print_sop_pref_suff(const char* or_word, const char* and_word, const char* not_open,
                           const char* not_close, std::ostream& os, const bdd& f,
                           const char* prefix, const char* suffix, int type);
  void Print_cat_sop(const char* or_word, const char* and_word, const char* not_open,
                     const char* not_close, std::ostream& os, const bdd& f,
                     const std::string& array_name, int type);
  std::string Print_sop_to_ESTEREL_String(const bdd& f, int type);
  std::string Print_sop_to_VHDL_String(const bdd& f, int type);

  // ---- Cover tables of an equation f = g (bddpp_tables.cpp) ----
  // A header row of the input names and the output name, then one row per
  // product: "1", "0" or "-" per input, each followed by literal_separator,
  // then " 1". More than 999999 rows end the process.
  void PLA_print_pref_suff(std::ostream& os, const bdd& f, const bdd& g, const std::string& prefix,
                           const std::string& suffix, const std::string& header,
                           const std::string& header_end, const std::string& row_end,
                           const std::string& last_row_end, const std::string& literal_separator,
                           int type);
  // The same with every variable written as numbers[order index]; f must be
  // a variable (else a message and no table).
  void PLA_print_pref_suff_with_renaming(std::ostream& os, const bdd& f, const bdd& g,
                                         const std::string& prefix, const std::string& suffix,
                                         const std::string& header, const std::string& header_end,
                                         const std::string& row_end,
                                         const std::string& last_row_end,
                                         const std::string& literal_separator, int type,
                                         const long* numbers);
  void BLIF_print(std::ostream& os, const bdd& f, const bdd& g, int type);
  void QXC_print(std::ostream& os, const long* numbers, const bdd& f, const bdd& g, int type);

  // ---- Associations of variables (bddpp_assoc.cpp) ----
  // Sets the association of the variable x to f with the known associations
  // substituted, then substitutes it into the other associations.
  void Bdd_assoc_bdd_to_var(const bdd& f, const bdd& x);
  // f with each variable that is not free replaced once by its association;
  // *found receives the order index of the last free variable met, or -1.
  bdd Bdd_follow_assoc(const bdd& f, int* found);
  void Print_Fixes_Points(std::ostream& os, const bdd& f);
  void debug_variables(std::ostream& os);

  // ---- Expression reader (bddpp_parse_expression.cpp) ----
  // The function of a Boolean expression over the declared variable names,
  // with an optional priority prefix "< value >"; constant false on failure.
  // status receives 0 when the text was read, 1 when it was rejected and 2
  // when the parser's stack was exhausted. Either output may be null.
  bdd Parse_expression(const std::string& text, int* priority, int* status);

  // ---- Restricted evaluation and truth tables (bddpp_truth.cpp) ----
  // f reduced under the product of the literals.
  bdd Bdd_eval(const bdd& f, const int* literals);
  // One entry per minterm code over the n functions of vars: '1', '0' or
  // '?' (Truth_table), or the reduced function (Bdd_truth_table). n from 0 to
  // 30 and out with room for 2^n entries (out_size), else a message and nothing.
  void Truth_table(const bdd& f, int n, const bdd* vars, char* out, long out_size);
  void Bdd_truth_table(const bdd& f, int n, const bdd* vars, bdd* out, long out_size);
  // f depends on the variable at order index index and can be true with it
  // at 1 (at 0).
  int Variable_true_awaited(const bdd& f, long index);
  int Variable_false_awaited(const bdd& f, long index);

  // ---- State ----
  int32_t var_count = 0;
  int32_t var_capacity = 16;
  int32_t next_global_id = 1;
  std::vector<std::string> var_names;  // by variable id
  std::vector<bdd_node*> var_nodes;    // by variable id
  std::vector<int32_t> index_of_id;    // by variable id
  std::vector<int32_t> id_of_index;    // by order index
  std::vector<bdd_node*> assoc_nodes;  // by variable id
  // Complement flags of the associations, by variable id; +1 beyond the size.
  std::vector<int> assoc_links;
  std::unique_ptr<bdd_node_map> node_map;
  std::map<std::string, int32_t> name_map;  // declared name -> variable id
  bdd_node* one_node = nullptr;

 private:
  // Scratch of the three-valued evaluations below undefined variables; stale
  // at the start of each evaluation, which empties it.
  std::unique_ptr<bdd_eval_memo> eval_memo;
  // The memo of the conjunction and disjunction apply, kept with its memory
  // from one top-level operation to the next; stale at the start of each,
  // which empties it (fresh_apply_memo).
  std::unique_ptr<bdd_apply_memo> apply_memo;
  bdd_apply_memo& fresh_apply_memo();
  // The memo of the implication test, kept with its memory from one test to
  // the next; stale at the start of each, which empties it.
  bdd_imply_memo imply_memo;
  // Whether (a, x) implies (b, y), decided on the two graphs without
  // building any node.
  bool implies(int a, const bdd_node* x, int b, const bdd_node* y);

  bdd_node* cube_reduce_node(int a, bdd_node* n, const int* literals, int& link,
                             bdd_node_memo& memo);
  bdd compose_rec(const bdd& f, long x_index, const bdd& h, bdd_node_memo& memo);
  bdd replace_vars_rec(const bdd& f, const long* table, bdd_node_memo& memo);
  bdd keep_first_rec(const bdd& f, long n, bdd_node_memo& memo);
  bdd quantify(const bdd& f, const bdd& x, bool exist);
  bdd widen(const bdd& f, const bdd& off, const std::set<long>& variables, bool by_index);
  // The literals of each cube of a list (bdd_cube_cover).
  std::vector<bdd_cube_cover::cube> cubes_of(const std::vector<bdd>& products);
  // p widened against off (Bdd_simplify3), with the scratch of the call.
  bdd widen_cube(const bdd& p, const bdd& off, bdd_cube_widening& widening);
  // A literal of a cube: its variable's order index and its value, 0 or 1.
  using cube_literal = bdd_cube_cover::literal;
  // The literals of the cube (link, node) from its root down, so in
  // ascending order index, with Bdd_node_to_literals' checks and messages:
  // none for a null or foreign node or for constant false; constant true
  // ends the process.
  void cube_literals(int link, const bdd_node* node, std::vector<cube_literal>& literals) const;
  // The literals of the first path to true below (link, n), then sides
  // first, found without recursion; false when there is none. A null n (an
  // empty handle's) ends the process with Bdd_OneSat's message.
  bool first_true_path(int link, const bdd_node* n, std::vector<cube_literal>& literals) const;
  // The product of literals in ascending order index, built from the last
  // up: each conjunction puts one node above the product below it.
  bdd product_of(const std::vector<cube_literal>& literals);
  template <class WriteVar>
  std::string product_text(const char* and_word, const char* not_open, const char* not_close,
                           const bdd& f, const WriteVar& write_var);
  template <class WriteProduct>
  std::string sop_text(const char* or_word, const bdd& f, int type,
                       const WriteProduct& write_product);
  std::string cat_product_text(const char* and_word, const char* not_open, const char* not_close,
                               const bdd& f, const std::string& array_name);
  struct pla_words {
    const std::string& prefix;
    const std::string& suffix;
    const std::string& header;
    const std::string& header_end;
    const std::string& row_end;
    const std::string& last_row_end;
    const std::string& literal_separator;
  };
  template <class ColumnName>
  void pla_table(std::ostream& os, const bdd& g, const std::string& output, const pla_words& words,
                 int type, const ColumnName& column_name);
  bdd association(int32_t id);
  void set_association(int32_t id, const bdd& f);
  long truth_table_rows(const char* operation, int n, long out_size);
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
  // Writes "ERROR in bddpp_manager::<operation>():" and a line that
  // describes f, then ends the process with status 1, unless f is a function
  // of this manager (an empty handle is none).
  void exit_unless_own(const char* operation, const bdd& f) const;
  // The conjunction (absorbing link -1) or disjunction (absorbing link +1)
  // apply shared by Bdd_and and Bdd_or.
  bdd_node* apply(int absorbing, int a, bdd_node* x, int b, bdd_node* y, int& link,
                  bdd_apply_memo& memo);
  // The same on handles, as one top-level operation.
  bdd apply(int absorbing, const char* operation, const bdd& f, const bdd& g);
  [[noreturn]] void apply_order_failure(int absorbing, int a, bdd_node* x, int b, bdd_node* y,
                                        int link, bdd_node* result);
  // The node deciding on the variable at order index between the two
  // results of a recursion, or their common result when they are the same
  // function; link receives the flag of the edge to it. A node the store
  // refuses ends the process, its report written.
  bdd_node* join_results(long index, bdd_node* then_result, int then_link, bdd_node* else_result,
                         int else_link, int& link);
  int eval_node(int link, const bdd_node* n, const int* values) const;
  // The order index the evaluation reads the value of at n; -1 at the
  // terminal. An index out of the manager's range ends the process.
  long eval_index(const bdd_node* n) const;
  // The value at n (whose variable is undefined) with the link, each node
  // below met once: a new evaluation of eval_memo.
  int eval_open(int link, const bdd_node* n, const int* values) const;
  int eval_settled(int link, const bdd_node* n, const int* values) const;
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
// f as a sum of products in the debug words (" + ", " . ", "!"), cover type 0,
// written by the manager of f's root; nothing for an empty handle.
void Print_debug_bdd(std::ostream& os, const bdd& f);

#endif
