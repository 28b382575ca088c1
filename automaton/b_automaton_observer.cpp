// Automata built on the product: the equivalence observer of two automata
// and the merge of two automata through their outputs and inputs of the same
// names.
#include <iostream>
#include <memory>

#include "automaton/b_autom_dec.h"
#include "automaton/b_automaton.h"
#include "automaton/b_automaton_connector.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

namespace {

const char kFirstPrefix[] = "equiv_observer_autom1_";
const char kSecondPrefix[] = "equiv_observer_autom2_";
const char kEquiv[] = "equiv";

// Whether operand 0 or 1 has a variable that the product would share with the
// observer's output: an input of its name, or an output of its name that the
// other operand lacks (it is then not compared, and ORed into the observer's).
// The first of them is reported.
bool equiv_clash_reported(const b_automaton* const* operands) {
  for (int i = 0; i < 2; ++i) {
    const char* port = nullptr;
    if (operands[i]->num_input(kEquiv) >= 0)
      port = "input";
    else if (operands[i]->num_output(kEquiv) >= 0 && operands[1 - i]->num_output(kEquiv) < 0)
      port = "output";
    if (port != nullptr) {
      std::cerr << "ERROR in b_automaton observer: component " << i << " has an " << port
                << " named " << kEquiv << ", no observer built" << std::endl;
      return true;
    }
  }
  return false;
}

}  // namespace

b_automaton* equiv_observer(const std::list<std::string>& first,
                            const std::list<std::string>& second, int& count,
                            std::vector<b_automaton_connector>& connectors) {
  count = 0;
  connectors.assign(first.size() + second.size(), b_automaton_connector());
  std::list<std::string> common, inputs;
  int i = 0;
  int j = 0;
  for (const std::string& s : first) {
    const int p = item_where(second, s);
    if (p != 0) {
      common.push_back(s);
      inputs.push_back(kFirstPrefix + s);
      inputs.push_back(kSecondPrefix + s);
      connectors[static_cast<size_t>(i)] = b_automaton_connector(0, j, 2, i);
      connectors[static_cast<size_t>(i) + 1] = b_automaton_connector(1, p - 1, 2, i + 1);
      i += 2;
    }
    ++j;
  }
  count = i;
  b_autom_dec dec({}, {}, inputs, {kEquiv}, {});
  bddpp_manager* manager = dec.manager_associe();
  bdd agree = manager->Bdd_one();
  for (const std::string& s : common) {
    agree = manager->Bdd_and(agree, manager->Bdd_eq(manager->Bdd_var_by_name(kFirstPrefix + s),
                                                    manager->Bdd_var_by_name(kSecondPrefix + s)));
  }
  new Bddexpression(kEquiv, dec.wood_associee(),
                    manager->Bdd_var_by_index(static_cast<long>(inputs.size())), agree, 0, 0, 1);
  return new b_automaton(&dec, nullptr, manager->Bdd_zero(), manager->Bdd_zero());
}

b_automaton* observateur_equivalence(const b_automaton* a1, const b_automaton* a2) {
  if (a1 == nullptr || a2 == nullptr) return nullptr;
  const b_automaton* components[] = {a1, a2, nullptr};
  // A refused automaton has no output left to compare: an observer of it
  // would say they agree.
  if (b_automaton* refused = b_automaton::refusal_of("observer", 2, components)) return refused;
  if (equiv_clash_reported(components)) return b_automaton::new_refused();
  int count = 0;
  std::vector<b_automaton_connector> connectors;
  const std::unique_ptr<b_automaton> observer(
      equiv_observer(a1->outputs_list(), a2->outputs_list(), count, connectors));
  components[2] = observer.get();
  const std::string names[] = {"autom1", "autom2", "observer"};
  return new b_automaton(3, components, names, observer->nb_inputs(), connectors.data());
}

b_automaton* merge(const b_automaton* a1, const b_automaton* a2) {
  if (a1 == nullptr || a2 == nullptr) return nullptr;
  const b_automaton* components[] = {a1, a2};
  if (b_automaton* refused = b_automaton::refusal_of("merge", 2, components)) return refused;
  const std::list<std::string> first = a1->outputs_list();
  const std::list<std::string> second = a2->outputs_list();
  std::vector<b_automaton_connector> connectors;
  // Each input of one fed by the other's output of the same name.
  auto feed = [&connectors](const b_automaton* to, int to_place, const std::list<std::string>& from,
                            int from_place) {
    for (int i = 0; i < to->nb_inputs(); ++i) {
      const int p = item_where(from, to->nom_input(i));
      if (p != 0) connectors.emplace_back(from_place, p - 1, to_place, i);
    }
  };
  feed(a1, 0, second, 1);
  feed(a2, 1, first, 0);
  const std::string names[] = {"inst0", "inst1"};
  return new b_automaton(2, components, names, static_cast<int>(connectors.size()),
                         connectors.data());
}
