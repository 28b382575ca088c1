/*
 * Builds fixtures for the explicit automaton's tests: a fixed door automaton, a list of automata
 * of assorted shapes, random automata, and the joined text of every writer. A random_automaton
 * draws its whole transition list, its initial state and its two extra actions in the constructor
 * from one seeded generator, so a seed always yields the same automaton. build() feeds those rules
 * to a new FBA, while step() interprets the same rules directly, so the two can be compared.
 * expected_run() chains step() from the initial code to predict the lines that a generated program
 * prints.
 */
#include "tests/fba/fba_test_support.h"

#include <algorithm>
#include <sstream>

namespace fba_test {

std::unique_ptr<FBA> door() {
  auto a = std::make_unique<FBA>(
      "door", std::set<int>{0},
      std::list<FSM_input>{FSM_input(FSM_bool, "go"), FSM_input(FSM_pure, "stop")},
      std::list<std::string>{"ring", "lamp"}, std::list<std::string>{"open", "busy"});
  // Set arguments are in the order source, target, actions, inputs required true and inputs
  // required false; a variable absent from a set is false in it.
  a->add_evolution({0}, {1}, {0}, {0}, {});
  a->add_evolution({0}, {0}, {}, {}, {0});
  a->add_evolution({1}, {0}, {}, {1}, {});
  // The constant-one condition makes lamp depend only on busy's next value.
  a->add_post_evolution(1, 1, a->get_manager()->Bdd_one());
  return a;
}

std::vector<std::unique_ptr<FBA>> assorted() {
  std::vector<std::unique_ptr<FBA>> automata;
  automata.push_back(door());
  // Seeds 1 to 3 give three random automata of three variables, four inputs and three actions;
  // having three actions, they also get the scenario writer in all_writer_texts.
  for (const unsigned seed : {1u, 2u, 3u})
    automata.push_back(random_automaton(3, 4, 3, seed).build());
  automata.push_back(std::make_unique<FBA>("bare", std::set<int>{}, std::list<FSM_input>{},
                                           std::list<std::string>{}, std::list<std::string>{}));
  automata.push_back(std::make_unique<FBA>("acts", std::set<int>{}, std::list<FSM_input>{},
                                           std::list<std::string>{"a"}, std::list<std::string>{}));
  // The automaton just pushed gets action 0 on next-state code 0, which, with no state variables,
  // is the only state.
  automata.back()->add_Moore_action(0, 0, automata.back()->get_manager()->Bdd_one());
  automata.push_back(std::make_unique<FBA>("states", std::set<int>{0}, std::list<FSM_input>{},
                                           std::list<std::string>{}, std::list<std::string>{"v"}));
  return automata;
}

random_automaton::random_automaton(int state_variables, int inputs, int actions, unsigned seed)
    : n(state_variables), k(inputs), m(actions) {
  // Every draw comes from this one generator, so the order of the draws below fixes what a seed
  // produces; reordering them changes every random automaton.
  std::mt19937 random(seed);
  // Draws one value per index and keeps the index when the value's low bit is 1, giving a random
  // subset of 0 to width-1.
  const auto bits = [&](int width) {
    std::set<int> s;
    for (int b = 0; b < width; ++b) {
      if (random() & 1u) s.insert(b);
    }
    return s;
  };
  initially_true = bits(n);
  // From every state: i0; not i0 and i1; neither and i2; none of the three.
  const std::vector<std::pair<std::set<int>, std::set<int>>> guards = {
      {{0}, {}}, {{1}, {0}}, {{2}, {0, 1}}, {{}, {0, 1, 2}}};
  // There is one source per state code, with every variable fixed: for n = 3, codes 0 to 7 give 32
  // rules, each with a random target and random actions.
  for (int code = 0; code < (1 << n); ++code) {
    std::set<int> from;
    for (int i = 0; i < n; ++i) {
      if (code >> i & 1) from.insert(i);
    }
    for (const auto& [on, off] : guards)
      rules.push_back(rule{from, bits(n), bits(m), on, off});
  }
  // n and m must be positive, since they serve as moduli here.
  post_variable = static_cast<int>(random() % static_cast<unsigned>(n));
  post_action = static_cast<int>(random() % static_cast<unsigned>(m));
  // With four inputs this is i3, which no guard reads.
  post_input = 3 % k;
  // Any state code from 0 to 2^n - 1, so the Moore action can fire.
  moore_code = static_cast<int>(random() % (1u << n));
  moore_action = static_cast<int>(random() % static_cast<unsigned>(m));
}

std::unique_ptr<FBA> random_automaton::build(bool observe_state) const {
  std::list<FSM_input> inputs;
  for (int j = 0; j < k; ++j)
    inputs.emplace_back(FSM_bool, "i" + std::to_string(j));
  std::list<std::string> actions, states;
  for (int a = 0; a < m; ++a)
    actions.push_back("act" + std::to_string(a));
  for (int i = 0; i < n; ++i)
    states.push_back("s" + std::to_string(i));
  // Observer actions come after the m regular ones, so o_i has action index m + i, which is what
  // the post evolutions below use.
  for (int i = 0; observe_state && i < n; ++i)
    actions.push_back("o" + std::to_string(i));
  auto a = std::make_unique<FBA>("rnd", initially_true, inputs, actions, states);
  for (int i = 0; observe_state && i < n; ++i)
    a->add_post_evolution(i, m + i, a->get_manager()->Bdd_one());
  // Rules are added in the order step() scans them, and no two of them overlap in state and guard.
  for (const rule& r : rules)
    a->add_evolution(r.from, r.to, r.actions, r.inputs_true, r.inputs_false);
  a->add_post_evolution(post_variable, post_action,
                        a->termetobdd("i" + std::to_string(post_input)));
  a->add_Moore_action(moore_code, moore_action, a->get_manager()->Bdd_one());
  return a;
}

bool random_automaton::holds(const std::set<int>& set, int bits, int index) {
  // True when the index is in the set exactly when bit index of bits is 1. step() applies this to
  // every variable, so a rule's source set must equal the state's true variables.
  return set.count(index) == ((bits >> index & 1) ? 1u : 0u);
}

int random_automaton::initial_code() const {
  // Variable i is bit i, so initially true {0, 2} gives code 5.
  int code = 0;
  for (const int i : initially_true)
    code |= 1 << i;
  return code;
}

std::pair<int, unsigned> random_automaton::step(int code, unsigned inputs) const {
  // The first rule whose source matches all n state bits and whose listed input bits agree gives
  // the step. The post action needs both its variable in the next state and its input; the Moore
  // action needs the next code to equal moore_code. Example: code 5 with inputs 0b0110 picks state
  // 5's second guard (i1 true, i0 false).
  for (const rule& r : rules) {
    bool matches = true;
    for (int i = 0; i < n; ++i)
      matches = matches && holds(r.from, code, i);
    for (const int j : r.inputs_true)
      matches = matches && (inputs >> j & 1u);
    for (const int j : r.inputs_false)
      matches = matches && !(inputs >> j & 1u);
    if (!matches) continue;
    int next = 0;
    for (const int i : r.to)
      next |= 1 << i;
    unsigned actions = 0;
    for (const int a : r.actions)
      actions |= 1u << a;
    if ((next >> post_variable & 1) && (inputs >> post_input & 1u)) actions |= 1u << post_action;
    if (next == moore_code) actions |= 1u << moore_action;
    return {next, actions};
  }
  std::abort();  // the rules cover every state and input
}

std::string random_automaton::tick_line(int code, unsigned actions) const {
  // Bits are written lowest first, so code 6 with n = 3 prints 011.
  std::string line;
  for (int i = 0; i < n; ++i)
    line += (code >> i & 1) ? '1' : '0';
  line += ' ';
  for (int a = 0; a < m; ++a)
    line += (actions >> a & 1u) ? '1' : '0';
  return line;
}

std::vector<unsigned> random_automaton::random_inputs(int count, unsigned seed) const {
  // Each word is masked to the k input bits, so with k = 4 it lies in 0 to 15; this generator is
  // separate from the automaton's.
  std::mt19937 random(seed);
  std::vector<unsigned> words;
  for (int t = 0; t < count; ++t)
    words.push_back(static_cast<unsigned>(random()) & ((1u << k) - 1u));
  return words;
}

std::string random_automaton::expected_run(const std::vector<unsigned>& inputs) const {
  std::string text;
  // Each line shows the state reached after a word and the actions of that step; the starting
  // state is never printed.
  int code = initial_code();
  for (const unsigned word : inputs) {
    const auto [next, actions] = step(code, word);
    text += tick_line(next, actions) + "\n";
    code = next;
  }
  return text;
}

std::string all_writer_texts(const FBA& a, int type) {
  // Writers run in a fixed order into one stream, each after a "==== name" line; c_put's header
  // text is buffered and written after the code section.
  std::ostringstream os;
  const auto section = [&os](const char* writer) { os << "==== " << writer << "\n"; };
  section("FBA_put");
  a.FBA_put(os, type);
  section("BLIF_put");
  a.BLIF_put(os, type);
  section("c_put");
  std::ostringstream header;
  a.c_put(os, header, type);
  section("c_put header");
  os << header.str();
  section("ino_put_grafcet");
  a.ino_put_grafcet(os, type, {a.get_actions_number() > 0 ? a.get_action(0) : "none"});
  section("CSHARP_put");
  a.CSHARP_put(os, type);
  section("BAC_put");
  a.BAC_put(os, type);
  // The scenario arrays are sized by the 2^n state codes, and k is at least 1, so automata without
  // inputs never take a modulus by zero.
  if (a.get_actions_number() == 3) {
    const int states = 1 << a.get_state_variables_number();
    const int k = std::max(a.get_inputs_number(), 1);
    std::vector<std::set<std::set<int>>> awaited(static_cast<size_t>(states));
    std::vector<std::set<int>> trigger_inputs(static_cast<size_t>(states));
    std::vector<std::set<int>> trigger_outputs(static_cast<size_t>(states));
    for (int s = 0; s < states; ++s) {
      awaited[static_cast<size_t>(s)] = {{s % k}};
      trigger_inputs[static_cast<size_t>(s)] = {s % k};
      trigger_outputs[static_cast<size_t>(s)] = {s % 3};
    }
    section("SCENARIO_put");
    a.SCENARIO_put(os, states, nullptr, nullptr, awaited.data(), trigger_inputs.data(),
                   trigger_outputs.data(), nullptr, type);
  }
  // The general writer gets 0 as its second argument and the chart writer gets 1; the VHDL tests
  // pass 0 for bit and 1 for std_logic.
  section("VHDL_put");
  a.VHDL_put(os, 0, type);
  section("VHDL_grafcet_put");
  a.VHDL_grafcet_put(os, 1, type);
  // The remaining writers share the shape (stream, type) and are called through member pointers in
  // the table's order.
  struct writer {
    const char* name;
    void (FBA::*put)(std::ostream&, int) const;
  };
  const writer writers[] = {{"ESTEREL_put", &FBA::ESTEREL_put}, {"LUSTRE_put", &FBA::LUSTRE_put},
                            {"QX_put", &FBA::QX_put},           {"SC_put", &FBA::SC_put},
                            {"LATEX_put", &FBA::LATEX_put},     {"DOC_put", &FBA::DOC_put}};
  for (const writer& w : writers) {
    section(w.name);
    (a.*w.put)(os, type);
  }
  section("operator<<");
  os << a;
  return os.str();
}

}  // namespace fba_test
