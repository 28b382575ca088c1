#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <utility>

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
};

std::ostream& operator<<(std::ostream& os, const Bddexpression& e);
bool operator==(const Bddexpression& a, const Bddexpression& b);
bool operator!=(const Bddexpression& a, const Bddexpression& b);

// A non-empty bdd has both its manager and its root node set.
bool bdd_is_set(const bdd& f);
