// The synchronous product of automata wired by connectors, and the copy of a
// function from one manager into another through a map of variable indexes.
#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "automaton/b_autom_dec.h"
#include "automaton/b_automaton.h"
#include "automaton/b_automaton_connector.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

// What the product is built from: its declarations, whose forest already
// holds the equations, its initial values, assertion and invariant.
struct b_automaton::product_parts {
  std::unique_ptr<b_autom_dec> dec;
  std::vector<int> init;
  bdd assertion;
  bdd invariant;
  bool refused = false;

  // The parts of a refused product: empty declarations, nothing else.
  static product_parts refusal() {
    product_parts parts;
    parts.dec = std::make_unique<b_autom_dec>(std::list<std::string>(), std::list<std::string>(),
                                              std::list<std::string>(), std::list<std::string>(),
                                              std::list<std::string>());
    parts.refused = true;
    return parts;
  }
};

bdd b_automaton::bdd_isomorphe(bddpp_manager* target, const bdd& f, const long* map) const {
  if (!bdd_is_set(f)) return bdd();
  bddpp_manager* source = manager_associe();
  if (source->Bdd_is_zero_tautologic(f)) return target->Bdd_zero();
  if (source->Bdd_is_one_tautologic(f)) return target->Bdd_one();
  return Bdd_isomorphe(target, source, f, map);
}

namespace {

// An input or output of a component: its variable index in the component,
// its name, and whether a connector takes it.
struct port {
  long index;
  std::string name;
  bool connected = false;
};

// One component while the product is built: its place, its instance name,
// its inputs and outputs, and its index map (its variable index to the
// product's, -1 while a connected input or output is not resolved yet).
struct component_plan {
  const b_automaton* a = nullptr;
  std::string instance;
  std::vector<port> inputs;
  std::vector<port> outputs;
  std::vector<long> map;

  long n() const { return a->nb_state_vars(); }
  long local_index(long j) const { return 2 * n() + a->nb_inputs() + a->nb_outputs() + j; }
  std::string prefixed(const std::string& name) const { return instance + "_" + name; }
};

// The names of one group of product variables: unconnected inputs (or
// outputs) shared by name, in order of first appearance.
class shared_names {
 public:
  // The position of name in the group, appended when new.
  long place(const std::string& name) {
    const auto found = positions_.emplace(name, static_cast<long>(names_.size()));
    if (found.second) names_.push_back(name);
    return found.first->second;
  }
  const std::list<std::string>& names() const { return names_; }
  long size() const { return static_cast<long>(names_.size()); }

 private:
  std::list<std::string> names_;
  std::unordered_map<std::string, long> positions_;
};

// The ports of one kind (inputs or outputs) of every component: an
// unconnected one becomes the product variable base + its place among the
// names of group, a connected one a local, named after its instance.
void place_ports(std::vector<component_plan>& plans, std::vector<port> component_plan::*ports,
                 shared_names& group, long base, std::list<std::string>& locals) {
  for (component_plan& p : plans) {
    for (const port& x : p.*ports) {
      if (x.connected)
        locals.push_back(p.prefixed(x.name));
      else
        p.map[static_cast<size_t>(x.index)] = base + group.place(x.name);
    }
  }
}

bool connector_fits(const b_automaton_connector& c, const std::vector<component_plan>& plans) {
  const long k = static_cast<long>(plans.size());
  if (c.src_automaton < 0 || c.src_automaton >= k || c.dst_automaton < 0 || c.dst_automaton >= k)
    return false;
  const b_automaton* src = plans[static_cast<size_t>(c.src_automaton)].a;
  const b_automaton* dst = plans[static_cast<size_t>(c.dst_automaton)].a;
  return src != nullptr && dst != nullptr && c.src_output >= 0 &&
         c.src_output < src->nb_outputs() && c.dst_input >= 0 && c.dst_input < dst->nb_inputs();
}

// The key of a function of one manager: equal functions have equal keys.
struct function_key {
  const bdd_node* node;
  int link;
  bool operator==(const function_key& o) const { return node == o.node && link == o.link; }
};
struct function_key_hash {
  size_t operator()(const function_key& k) const {
    return std::hash<const bdd_node*>()(k.node) ^ static_cast<size_t>(k.link + 1);
  }
};

// The condition of the product from those of its components: the
// conjunction of the copies of those that are set, empty when none is.
template <class Condition>
bdd combined(const std::vector<component_plan>& plans, bddpp_manager* target,
             const Condition& condition_of) {
  bdd result;
  for (const component_plan& p : plans) {
    if (p.a == nullptr) continue;
    const bdd& c = condition_of(*p.a);
    if (!bdd_is_set(c)) continue;
    const bdd copy = p.a->bdd_isomorphe(target, c, p.map.data());
    result = bdd_is_set(result) ? target->Bdd_and(copy, result) : copy;
  }
  return result;
}

// The first name met twice in the groups, taken in order; null when every
// name is distinct.
const std::string* first_repeated(std::initializer_list<const std::list<std::string>*> groups) {
  std::unordered_set<std::string> seen;
  for (const std::list<std::string>* group : groups) {
    for (const std::string& name : *group) {
      if (!seen.insert(name).second) return &name;
    }
  }
  return nullptr;
}

// Whether one of the k automata is refused; the first of them is reported on
// the error stream as keeping road from being built.
bool first_refused_reported(const char* road, int k, const b_automaton* const* automata) {
  for (int i = 0; i < k; ++i) {
    if (automata[i] != nullptr && automata[i]->refused()) {
      std::cerr << "ERROR in b_automaton " << road << ": component " << i << " refused, no " << road
                << " built" << std::endl;
      return true;
    }
  }
  return false;
}

}  // namespace

b_automaton* b_automaton::new_refused() {
  return new b_automaton(product_parts::refusal());
}

b_automaton* b_automaton::refusal_of(const char* road, int k, const b_automaton* const* automata) {
  return first_refused_reported(road, k, automata) ? new_refused() : nullptr;
}

b_automaton::product_parts b_automaton::build_product(int k, const b_automaton* const* components,
                                                      const std::string* instance_names,
                                                      int nb_connectors,
                                                      const b_automaton_connector* connectors) {
  if (first_refused_reported("product", k, components)) return product_parts::refusal();
  std::vector<component_plan> plans(static_cast<size_t>(k > 0 ? k : 0));
  for (size_t i = 0; i < plans.size(); ++i) {
    component_plan& p = plans[i];
    p.a = components[i];
    p.instance = instance_names[i];
    if (p.a == nullptr) {
      std::cerr << "ERROR in b_automaton product: component " << i << " missing" << std::endl;
      continue;
    }
    for (int j = 0; j < p.a->nb_inputs(); ++j)
      p.inputs.push_back(port{2 * p.n() + j, p.a->nom_input(j)});
    for (int j = 0; j < p.a->nb_outputs(); ++j)
      p.outputs.push_back(port{2 * p.n() + p.a->nb_inputs() + j, p.a->nom_output(j)});
    const long variables = p.a->manager_associe()->var_count;
    p.map.assign(static_cast<size_t>(std::max(variables, p.local_index(p.a->nb_locals()))), -1);
  }
  std::vector<b_automaton_connector> wires;
  for (int c = 0; c < nb_connectors; ++c) {
    if (!connector_fits(connectors[c], plans)) {
      std::cerr << "ERROR in b_automaton product: bad connector " << connectors[c];
      continue;
    }
    wires.push_back(connectors[c]);
    plans[static_cast<size_t>(connectors[c].src_automaton)]
        .outputs[static_cast<size_t>(connectors[c].src_output)]
        .connected = true;
    plans[static_cast<size_t>(connectors[c].dst_automaton)]
        .inputs[static_cast<size_t>(connectors[c].dst_input)]
        .connected = true;
  }

  // State and next-state variables, component by component.
  long n = 0;
  for (const component_plan& p : plans)
    n += p.a == nullptr ? 0 : p.n();
  std::list<std::string> states, next_states;
  std::vector<int> init;
  for (component_plan& p : plans) {
    if (p.a == nullptr) continue;
    for (int j = 0; j < p.n(); ++j) {
      const long pos = static_cast<long>(states.size());
      states.push_back(p.prefixed(p.a->nom_state_var(j)));
      next_states.push_back(p.prefixed(p.a->nom_next_state_var(j)));
      init.push_back(p.a->valeur_initiale_state_var(j));
      p.map[static_cast<size_t>(j)] = pos;
      p.map[static_cast<size_t>(p.n() + j)] = pos + n;
    }
  }

  // Unconnected inputs and outputs shared by name; connected ones become
  // locals, inputs first.
  shared_names inputs, outputs;
  std::list<std::string> locals;
  place_ports(plans, &component_plan::inputs, inputs, 2 * n, locals);
  const long ni = inputs.size();
  place_ports(plans, &component_plan::outputs, outputs, 2 * n + ni, locals);
  const long first_local = 2 * n + ni + outputs.size();
  for (component_plan& p : plans) {
    if (p.a == nullptr) continue;
    for (int j = 0; j < p.a->nb_locals(); ++j) {
      p.map[static_cast<size_t>(p.local_index(j))] = first_local + static_cast<long>(locals.size());
      locals.push_back(p.prefixed(p.a->nom_local(j)));
    }
  }
  // The connected inputs and outputs find their local by name (the last of
  // that name).
  std::unordered_map<std::string, long> local_place;
  long q = first_local;
  for (const std::string& name : locals)
    local_place[name] = q++;
  for (component_plan& p : plans) {
    for (const std::vector<port>* ports : {&p.inputs, &p.outputs}) {
      for (const port& x : *ports) {
        if (x.connected) p.map[static_cast<size_t>(x.index)] = local_place[p.prefixed(x.name)];
      }
    }
  }

  const std::string* repeated =
      first_repeated({&states, &next_states, &inputs.names(), &outputs.names(), &locals});
  if (repeated != nullptr) {
    std::cerr << "ERROR in b_automaton product: variable " << *repeated
              << " declared twice, no product built" << std::endl;
    return product_parts::refusal();
  }
  product_parts parts;
  parts.dec =
      std::make_unique<b_autom_dec>(states, next_states, inputs.names(), outputs.names(), locals);
  parts.init = std::move(init);
  Bddexpressionwood* forest = parts.dec->wood_associee();
  bddpp_manager* target = parts.dec->manager_associe();

  // The components' equations; components that share a variable (an
  // unconnected output of one name) give it the disjunction of theirs.
  std::unordered_map<function_key, Bddexpression*, function_key_hash> defined;
  for (const component_plan& p : plans) {
    if (p.a == nullptr) continue;
    for (int j = 0; j < p.a->nb_equ_def(); ++j) {
      const Bddexpression* e = p.a->equ_def(j);
      if (!bdd_is_set(e->left_member) || !bdd_is_set(e->right_member)) continue;
      const bdd left = p.a->bdd_isomorphe(target, e->left_member, p.map.data());
      const bdd right = p.a->bdd_isomorphe(target, e->right_member, p.map.data());
      Bddexpression*& same = defined[function_key{left.node(), left.link_type()}];
      if (same != nullptr)
        same->setBddExp(target->Bdd_or(same->right_member, right), 0, 0);
      else
        same = new Bddexpression(forest, left, right, 0, 0);
    }
  }
  // One equation per connector: the input's local reads the output's.
  for (const b_automaton_connector& c : wires) {
    const component_plan& dst = plans[static_cast<size_t>(c.dst_automaton)];
    const component_plan& src = plans[static_cast<size_t>(c.src_automaton)];
    const port& input = dst.inputs[static_cast<size_t>(c.dst_input)];
    const port& output = src.outputs[static_cast<size_t>(c.src_output)];
    new Bddexpression(forest, target->Bdd_var_by_index(dst.map[static_cast<size_t>(input.index)]),
                      target->Bdd_var_by_index(src.map[static_cast<size_t>(output.index)]), 0, 0);
  }
  parts.assertion =
      combined(plans, target, [](const b_automaton& a) -> const bdd& { return a.assertion; });
  parts.invariant =
      combined(plans, target, [](const b_automaton& a) -> const bdd& { return a.invariant; });
  return parts;
}

b_automaton::b_automaton(product_parts&& parts)
    : b_automaton(parts.dec.get(), parts.init.data(), parts.assertion, parts.invariant) {
  was_refused = parts.refused;
}

b_automaton::b_automaton(int k, const b_automaton* const* components,
                         const std::string* instance_names, int nb_connectors,
                         const b_automaton_connector* connectors)
    : b_automaton(build_product(k, components, instance_names, nb_connectors, connectors)) {}
