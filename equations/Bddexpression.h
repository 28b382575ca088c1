#pragma once

#include <cstdint>
#include <iosfwd>
#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bdd/bdd_handle.h"

class Bddexpressionwood;

// One Boolean equation: a variable (left member) defined by a function (right
// member), both in the BDD manager of the equation's forest. An abstract
// equation has no right member; it stands for a function defined elsewhere,
// named by exp_def, and keeps the dependency set it was given.
//
// An equation built with a forest registers itself in it, and from then on the
// forest owns it and deletes it. The destructor never touches the forest.
// Writing the right member or the early date tells the forest named by wood,
// whose caches depend on them: that forest must still exist at every write.
class Bddexpression {
 public:
  // A field that reads like a T and tells the equation's forest of every
  // write. A copy made outside an equation (a function returning the field
  // by value) is a plain value that tells nobody.
  template <class T>
  class watched {
   public:
    explicit watched(const Bddexpression* owner, T value = T())
        : owner(owner), value(std::move(value)) {}
    watched(const watched& other) : value(other.value) {}
    watched& operator=(const watched& other) { return *this = other.value; }
    watched& operator=(T v) {
      value = std::move(v);
      if (owner != nullptr) owner->tell_forest();
      return *this;
    }
    operator const T&() const { return value; }
    const T& get() const { return value; }

   private:
    const Bddexpression* owner = nullptr;
    T value;
  };
  // The right member, which also reads like a bdd handle.
  class watched_function : public watched<bdd> {
   public:
    using watched<bdd>::watched;
    using watched<bdd>::operator=;
    bddpp_manager* manager_ref() const { return get().manager_ref(); }
    int link_type() const { return get().link_type(); }
    bdd_node* node() const { return get().node(); }
    std::string vhdl_node_name(const std::string& prefix) const {
      return get().vhdl_node_name(prefix);
    }
  };

  // A detached abstract equation.
  Bddexpression();
  // Records the forest without registering in it.
  explicit Bddexpression(Bddexpressionwood* w);
  // Named equation: name, forest, variable, function, early date, late date.
  Bddexpression(std::string name, Bddexpressionwood* w, bdd variable, bdd function, long early,
                long late);
  Bddexpression(std::string name, Bddexpressionwood* w, bdd variable, bdd function, long early,
                long late, int type);
  // With a non-empty definition text the equation is abstract and registered
  // with an empty dependency set.
  Bddexpression(std::string name, Bddexpressionwood* w, bdd variable, bdd function,
                std::string definition, long early, long late, int type);
  // Named after its variable.
  Bddexpression(Bddexpressionwood* w, bdd variable, bdd function, long early, long late);
  // Abstract equations of the variable of a given id, with given dependencies
  // and readers (a null readers pointer records none).
  Bddexpression(long id, Bddexpressionwood* w, std::set<long>* readers, std::set<long>* dependances,
                long early, long late);
  Bddexpression(long id, Bddexpressionwood* w, std::set<long>* readers, std::set<long>* dependances,
                std::string definition, long early, long late);
  Bddexpression(long id, Bddexpressionwood* w, std::set<long>& dependances, std::string definition,
                long early, long late);

  // A copy within the same forest; it is not registered.
  Bddexpression(const Bddexpression& other);
  // A copy of e translated into the target forest's manager; not registered.
  Bddexpression(Bddexpressionwood* target, const Bddexpression& e);
  // As above with the source manager taken from the source forest; the copy
  // registers itself in the target.
  Bddexpression(Bddexpressionwood* source, Bddexpressionwood* target, const Bddexpression& e);

  Bddexpression& operator=(const Bddexpression& other);
  ~Bddexpression() = default;

  void setBddexpressionwood(Bddexpressionwood* w);
  void setExpDef(std::string definition);
  std::string getExpDef() const { return exp_def; }
  void setAbstraction(int flag) { abstraction = flag; }
  int getUserType() const { return user_type; }
  void setUserType(int type) { user_type = type; }
  long getW() const { return W; }
  void setW(long weight) { W = static_cast<std::int32_t>(weight); }

  std::string my_bddname() const;
  std::set<long> set_of_var_dependances() const { return var_dependances; }
  std::set<long> set_of_index_used_variables() const;
  void add_specific_var_dependance(long index) { var_dependances.insert(index); }
  void internal_build_dependances();
  void internal_build_dependances(bddpp_manager* m);
  void build_normal_dependances();

  // Negates the right member; the dependency set and the forest's readers
  // stay as they are, the support being the same.
  void append_not_exp();

  // ---- Editing of the right member and Shannon expansion ----
  // Fill a detached equation; with a forest they report and change nothing.
  void setBddVar(bddpp_manager* m, bdd variable);
  void setBddExp(bddpp_manager* m, bdd function);
  // Replace the right member (or combine it with f, f first), keeping the
  // forest's readers in step, and run the forest's two critical paths for
  // their warnings and their collapse of cycles. The equation becomes
  // ordinary.
  void setBddExp(bdd function);
  void append_or_exp(bdd f);
  void append_and_exp(bdd f);
  // The same with the dates given and no critical path.
  void setBddExp(bdd function, long early, long late);
  // Splits the equation on the variable of order index a into two cofactor
  // equations, vp for a at 1 and vn for a at 0, and becomes if a then vp else
  // vn. pos and neg receive the order indexes of vp and vn, or -3 when
  // nothing was expanded. Names already in use get a numbered suffix, so the
  // two variables are always new and come last, vp first.
  void Shannon_expand(long a, long& pos, long& neg);
  // The late date of the equation, kept by its forest.
  void setLateDate(long late);

  // The debug text of the equation, as operator<< writes it but without the
  // address and the type.
  std::string debug_in_string() const;

  // The forest reads these fields directly, and its dating writes early_date.
  // right_member and early_date are watched: see watched above.
  Bddexpressionwood* wood;
  std::string name;
  bdd left_member;
  int abstraction;
  std::string exp_def;
  watched_function right_member{this};
  std::int32_t W;
  std::set<long> var_dependances;
  watched<long> early_date{this, 0};
  int user_type;

 private:
  bddpp_manager* wood_manager() const;
  void tell_forest() const;
  void register_ordinary(bdd variable, bdd function, long late);
  void register_abstract(long id, std::set<long>* readers, long late);
  void store_late_date(long late);
  // Every field of e but the forest, as assignment copies them: the functions
  // rebuilt in this equation's manager from source, e's manager (the same
  // functions when source is that manager), both empty without a manager.
  void copy_members_from(const Bddexpression& e, bddpp_manager* source);
  // The same for a new copy: without a manager the flag is 1, and with a
  // forest the dependency set is rebuilt.
  void copy_as_new(const Bddexpression& e, bddpp_manager* source);

  // The forest's rewriting and loop breaking change right members and
  // late dates through the two members below.
  friend class Bddexpressionwood;
  // The one place that writes right_member after construction.
  void replace_right_member(bdd f);
  // Steps shared by the replacing operations: unlinks the reads of the
  // current dependency set, replaces the right member, makes the equation
  // ordinary, recomputes its dependencies and answers its variable's index.
  long relink_right_member(bdd f);

 public:
  // ---- Writers of one equation ----
  // The equation is written under its variable's name in the manager. Each
  // writes nothing for an equation without a forest, a forest without a
  // manager or an empty member it needs, and no line end after its last line
  // unless said.
  //
  // Node by node: one assignment per node of the right member not yet marked
  // in the manager, children first, then the variable's own assignment from
  // the root's element (negated for a complemented root); a single positive
  // variable is copied directly. The caller clears the node marks once per
  // file, so nodes shared by several equations are written once.
  //
  // C; a name of outputs is assigned through a pointer ("  *" instead of
  // three blanks); prefix and suffix go around every variable name.
  void put_c(std::ostream& os, const std::string& array,
             const std::list<std::string>& outputs) const;
  void put_c(std::ostream& os, const std::string& array, const std::list<std::string>& outputs,
             const std::string& prefix, const std::string& suffix) const;
  // Arduino sketch: as put_c for a name that is not in outputs; a listed
  // name calls name_true() and name_false() when its entry of levels (by
  // order index; a missing entry counts as 0) is 1, else name(), and ends
  // with a line end.
  void put_ino_grafcet(std::ostream& os, const std::string& array,
                       const std::list<std::string>& outputs, const std::string& prefix,
                       const std::string& suffix, const std::vector<int>& levels) const;
  // C#: lines indented by two blanks for indentation 0, else by indentation
  // blanks (none when negative).
  void put_csharp(std::ostream& os, const std::string& array) const;
  void put_csharp(std::ostream& os, const std::string& array, int indentation) const;
  void put_csharp(std::ostream& os, const std::string& array, const std::string& prefix,
                  const std::string& suffix) const;
  void put_csharp(std::ostream& os, const std::string& array, const std::string& prefix,
                  const std::string& suffix, int indentation) const;
  // Lustre over a node array, and over one identifier stem_<id> per node.
  void put_lustre(std::ostream& os, const std::string& array) const;
  void put_lustre_arrayless(std::ostream& os, const std::string& stem) const;
  // VHDL signal assignments; a name of outputs is left to the caller's
  // clocked process (a comment line instead of its assignment). A variable
  // named in sampled is read from the element of its variable node, which
  // the caller's process assigns.
  void put_vhdl(std::ostream& os, const std::string& array, const std::list<std::string>& outputs,
                const std::list<std::string>& sampled = {}) const;
  // BLIF: one .names table per node on wires stem_<id>, then the variable's
  // table; ends with a line end.
  void put_blif(std::ostream& os, const std::string& stem) const;
  // Documentation text in NuSMV-like words.
  void put_doc(std::ostream& os, const std::string& stem) const;
  // Sets used[global id] to 1 for every node the node-by-node text of the
  // equation writes, marking them; used grows to the manager's node-array
  // size when shorter.
  void Lustre_writing_node_used(std::vector<int>& used) const;

  // Sums of products of the right member, computed with the cover type.
  void put_basic_doc(std::ostream& os, int cover) const;
  void put_lustre_compatibilite(std::ostream& os, int cover) const;
  void put_systemc(std::ostream& os, int cover) const;
  // Every variable written as array[order index].
  void put_cat(std::ostream& os, const std::string& array, int cover) const;
  void put_esterel(std::ostream& os, int cover) const;
  void put_latex(std::ostream& os, int cover) const;
  // The decision tree of the right member; renumbers and marks its nodes.
  void put_tree(std::ostream& os) const;
  // qxc records; codes gives every variable of the forest (by order index)
  // its number. The root record of the last two is the root node's number
  // from the node list written before them in the same file.
  void put_qxc_0_3_0(std::ostream& os, const long* codes, int cover) const;
  void put_qxc_2_0_4(std::ostream& os, const long* codes) const;
  void put_qxc(std::ostream& os, const long* codes) const;
};

std::ostream& operator<<(std::ostream& os, const Bddexpression& e);
bool operator==(const Bddexpression& a, const Bddexpression& b);
bool operator!=(const Bddexpression& a, const Bddexpression& b);

// A non-empty bdd has both its manager and its root node set.
bool bdd_is_set(const bdd& f);
