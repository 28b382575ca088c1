// Dating of the equations and the one-tick evaluation on value arrays.
#include <algorithm>
#include <iostream>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_tick.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "forms/formspp.h"

namespace {

// The evaluation message explains at most this many undefined equations and
// counts the others, and cuts a list of literals after this many characters,
// so that a large automaton never fills a window with megabytes of text.
constexpr int kExplainedUndefined = 4;
// Used by both bounded and shown_literals.
constexpr size_t kLiteralTextLimit = 1000;

// Text longer than the limit is cut to exactly the limit and gets " ..." added, so 1500 characters
// come out as 1000 plus " ...". Shorter text is returned unchanged.
std::string bounded(std::string text) {
  if (text.size() > kLiteralTextLimit) {
    text.resize(kLiteralTextLimit);
    text += " ...";
  }
  return text;
}

}  // namespace

// Stamps a new date, runs loop detection on the forest and records the forest's revision, so the
// date can later be compared against the forest. The list of loops found is returned to the
// caller.
std::list<long> b_automaton::sort() {
  date = static_cast<int>(date_afresh());
  std::list<long> loops = wood->loop_detection();
  dated_revision = wood->revision();
  return loops;
}

// values must hold Nb_bdd_vars entries. Registers take their initial values, and every other
// variable gets 2, the unknown value, so the first tick has to compute it.
void b_automaton::etat_init(int* values) const {
  const long count = wood->Nb_bdd_vars();
  for (long i = 0; i < count; ++i)
    values[i] = i < nb_state_vars() ? initial_values[static_cast<size_t>(i)] : 2;
}

// The program is cached and rebuilt only when the forest's revision has moved. Each step follows
// earliest_sort order, and a null equation gives no step.
const b_automaton::tick_program& b_automaton::current_tick_program() {
  if (tick->revision == wood->revision()) return *tick;
  bddpp_manager* manager = manager_associe();
  std::vector<tick_program::step>& steps = tick->steps;
  bdd_eval_program& functions = tick->functions;
  steps.clear();
  functions.clear();
  Bddexpression* const* table = wood->Exp_table();
  std::vector<int> values(static_cast<size_t>(manager->var_count), 2);
  for (const long e : wood->earliest_sort()) {
    const Bddexpression* equation = table[e];
    if (equation == nullptr) continue;
    const bdd& f = equation->right_member;
    // A right member from another manager is not compiled; at evaluation time that step falls back
    // to Bdd_eval_for_literal.
    const bool own = f.of_manager(manager);
    tick_program::step step{own ? functions.add(*manager, f) : 0,
                            own,
                            false,
                            bdd_is_set(equation->left_member) ? static_cast<std::int32_t>(e) : -1,
                            e,
                            0,
                            0,
                            {}};
    // When the compiled function reads just two variables, all nine results are tabulated at
    // 3*a+b, so first=1 and second=2 land at entry 5. The loops end with both entries at 2, which
    // leaves the scratch array all 2 for the next step.
    step.gate = own && functions.two_variables(step.function, step.first, step.second);
    for (int a = 0; step.gate && a < 3; ++a) {
      for (int b = 0; b < 3; ++b) {
        values[static_cast<size_t>(step.first)] = a;
        values[static_cast<size_t>(step.second)] = b;
        step.table[3 * a + b] =
            static_cast<std::int8_t>(functions.value(step.function, values.data()));
      }
    }
    steps.push_back(step);
  }
  // The revision is recorded only after the steps are complete, so a cache hit always sees a
  // finished program.
  tick->revision = wood->revision();
  return *tick;
}

// Known literals (0 or 1) are counted in index order, each adding its name length plus 2. Once the
// running length exceeds the limit, later ones are reset to 2 and dropped. With 8-character names,
// 101 literals are kept and the 102nd onward are dropped.
bdd b_automaton::shown_literals(const int* values) const {
  bddpp_manager* manager = manager_associe();
  const long count = manager->var_count;
  // Literals are written in ascending order: once the names taken so far
  // fill the shown text, the product of these literals is written like the
  // product of all of them up to the cut.
  std::vector<int> shown(values, values + count);
  size_t length = 0;
  for (long i = 0; i < count; ++i) {
    if (shown[i] != 0 && shown[i] != 1) continue;
    if (length > kLiteralTextLimit)
      shown[i] = 2;
    else
      length += manager->Name_var_by_index(i).size() + 2;
  }
  return manager->Literals_to_bdd(shown.data());
}

// The message is appended to, never replaced, so several undefined equations accumulate in one
// text.
void b_automaton::explain_undefined(const Bddexpression& equation, const int* values,
                                    std::string& message) const {
  message += "ERROR IN EVALUATION: \n\n";
  if (!bdd_is_set(equation.left_member)) {
    message += " left member of equation ";
    message += " not defined\n";
    return;
  }
  bddpp_manager* manager = manager_associe();
  auto text_of = [manager](const bdd& f) {
    return manager->Print_sop_to_String_pref_suff("+", ".", "!", "", f, "", "", 1);
  };
  message += " because the variable " + text_of(equation.left_member) + "  depends on " +
             bounded(text_of(shown_literals(values))) + "\n\n" +
             " and I don't know how to evaluate it!\n";
}

// next is first a copy of current. Each step writes its target into next, so later steps read
// values computed earlier in the same tick. A result of 2 makes the tick fail; with verbose set,
// the first four failures are explained and the rest are only counted.
int b_automaton::evaluation_etat_suivant(const int* current, int verbose, int* next,
                                         std::string& message) {
  message.clear();
  bddpp_manager* manager = manager_associe();
  std::copy(current, current + manager->var_count, next);
  const tick_program& program = current_tick_program();
  if (program.steps.empty()) {
    if (verbose != 0) message = "ERROR IN SORTING EQUATIONS ... ";
    return 0;
  }
  int ok = 1;
  int undefined = 0;
  for (const tick_program::step& step : program.steps) {
    // Any value but 1 and 2 reads as 0.
    const auto known = [next](std::int32_t index) {
      const unsigned v = static_cast<unsigned>(next[index]);
      return v <= 2 ? v : 0u;
    };
    // The step's form decides how it is evaluated: a tabulated gate is a lookup, a compiled
    // function is run on next, and anything else evaluates the right member's BDD directly.
    const int value = step.gate       ? step.table[3 * known(step.first) + known(step.second)]
                      : step.compiled ? program.functions.value(step.function, next)
                                      : manager->Bdd_eval_for_literal(
                                            wood->Exp_table()[step.equation]->right_member, next);
    if (step.target >= 0) next[step.target] = value;
    if (value != 2) continue;
    ok = 0;
    if (verbose == 0) continue;
    if (++undefined <= kExplainedUndefined)
      explain_undefined(*wood->Exp_table()[step.equation], next, message);
  }
  if (undefined > kExplainedUndefined) {
    message += "... and " + std::to_string(undefined - kExplainedUndefined) +
               " more undefined equations\n";
  }
  // Only a fully defined tick moves each register to its latch. With 2 registers, next[0] takes
  // next[2] and next[1] takes next[3].
  if (ok == 1) {
    for (int i = 0; i < nb_state_vars(); ++i)
      next[i] = next[nb_state_vars() + i];
  }
  return ok;
}

// Any message produced is shown to the user instead of being returned.
int b_automaton::evaluation_etat_suivant(const int* current, int verbose, int* next) {
  std::string message;
  const int ok = evaluation_etat_suivant(current, verbose, next, message);
  if (!message.empty()) fl_show_Smessages(message);
  return ok;
}
