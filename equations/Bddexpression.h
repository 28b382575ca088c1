#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

#include "bdd/bdd_handle.h"
#include "equations/equation_date.h"

class Bddexpressionwood;

// One Boolean equation: a variable (left member) defined by a function (right
// member), both in the BDD manager of the equation's forest. An abstract
// equation has no right member; it stands for a function defined elsewhere,
// named by exp_def, and keeps the dependency set it was given.
//
// An equation built with a forest registers itself in it, and from then on the
// forest owns it and deletes it. The destructor never touches the forest.
class Bddexpression {
 public:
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
  Bddexpressionwood* wood;
  std::string name;
  bdd left_member;
  int abstraction;
  std::string exp_def;
  bdd right_member;
  std::int32_t W;
  std::set<long> var_dependances;
  equation_date early_date;
  int user_type;

 private:
  bddpp_manager* wood_manager() const;
  void register_ordinary(bdd variable, bdd function, long late);
  void register_abstract(long id, std::set<long>* readers, long late);
  void store_late_date(long late);
  void copy_members_from(const Bddexpression& e, bddpp_manager* source);

  // The forest's rewriting and loop breaking change right members and
  // late dates through the two members below.
  friend class Bddexpressionwood;
  // The one place that writes right_member after construction.
  void replace_right_member(bdd f);
  // Steps shared by the replacing operations: unlinks the reads of the
  // current dependency set, replaces the right member, makes the equation
  // ordinary, recomputes its dependencies and answers its variable's index.
  long relink_right_member(bdd f);
};

std::ostream& operator<<(std::ostream& os, const Bddexpression& e);
bool operator==(const Bddexpression& a, const Bddexpression& b);
bool operator!=(const Bddexpression& a, const Bddexpression& b);

// A non-empty bdd has both its manager and its root node set.
bool bdd_is_set(const bdd& f);
