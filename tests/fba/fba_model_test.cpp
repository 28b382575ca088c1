// The explicit automaton: variables, feeding of its tables, queries, the
// transitions and the debug dump.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "fba/FBA.h"
#include "tests/fba/fba_test_support.h"
#include "tests/support/stream_capture.h"

namespace {

// Renders the automaton through its stream operator, the same text that the DebugDump test pins
// down in full.
std::string dump(const FBA& a) {
  std::ostringstream os;
  os << a;
  return os.str();
}

// The lines of the dump's table under title, "k: text" each.
std::string table_of(const FBA& a, const std::string& title) {
  // Returns the body lines of the named table, each ending in a newline, or "?" when the title is
  // absent. The 15 skipped characters are the header after the title: a newline, "n", two blanks,
  // "expression" and a newline. The body stops at the first blank line, keeping its first newline.
  // The last table of the dump has no blank line after it, so its body runs to the end of the
  // text.
  const std::string text = dump(a);
  const size_t start = text.find(title + "\nn  expression\n");
  if (start == std::string::npos) return "?";
  const size_t body = start + title.size() + 15;
  const size_t end = text.find("\n\n", body);
  return text.substr(body, end == std::string::npos ? std::string::npos : end - body + 1);
}
// Titles of the dump's falling, rising and emission tables. Each of the first two has one line per
// state variable, and the third has one line per action.
const char* const falling = "table des BDDs de forcage a 0";
const char* const rising = "table des BDDs de forcage a 1";
const char* const emissions = "table des BDDs des emissions d'actions";

// Every input made here is of the bool kind, and the names keep their order, which becomes the
// order of the input variables.
std::list<FSM_input> inputs_named(std::initializer_list<const char*> names) {
  std::list<FSM_input> inputs;
  for (const char* name : names)
    inputs.emplace_back(FSM_bool, name);
  return inputs;
}

// BDD variables are numbered with the state variables first, then one next-state variable per
// state variable, then the inputs. They are named X plus the state name, with next appended for
// next states. A name that matches no variable gives the zero BDD rather than an error.
TEST(Fba, VariablesAreStatesThenNextStatesThenInputs) {
  const FBA a("m", {}, inputs_named({"go"}), {}, {"a", "b"});
  bddpp_manager& m = *a.get_manager();
  ASSERT_EQ(a.get_bdd_termes_number(), 5);
  const char* const names[] = {"Xa", "Xb", "Xanext", "Xbnext", "go"};
  for (int v = 0; v < 5; ++v)
    EXPECT_EQ(m.Name_var_by_index(v), names[v]);
  EXPECT_EQ(a.get_variable(1), "Xb");
  EXPECT_EQ(a.get_input(0), "go");
  EXPECT_EQ(a.get_state_variables_number(), 2);
  EXPECT_EQ(a.get_inputs_number(), 1);
  EXPECT_EQ(a.get_actions_number(), 0);
  EXPECT_EQ(a.termetobdd("Xanext"), m.Bdd_var_by_index(2));
  EXPECT_EQ(a.termetobdd("unknown"), m.Bdd_zero());
  EXPECT_EQ(a.get_bdd_nodes_number(), m.Bdd_total_size());
}

TEST(Fba, InitialStateFixesEveryStateVariable) {
  // Of the initial codes 1, 7 and -2, only 1 names one of the three variables; the others are
  // dropped, and the in-range variables not listed start false.
  const FBA a("m", {1, 7, -2}, {}, {}, {"a", "b", "c"});
  EXPECT_TRUE(a.variable_initialy_false(0));
  EXPECT_TRUE(a.variable_initialy_true(1));
  EXPECT_TRUE(a.variable_initialy_false(2));
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(a.variable_initialy_true(i), a.variable_initialy_false(i));
  // Indexes outside the variables answer false to both questions, so exactly one answer is true
  // only in range.
  for (const int i : {-1, 3}) {
    EXPECT_FALSE(a.variable_initialy_true(i));
    EXPECT_FALSE(a.variable_initialy_false(i));
  }

  // With no state variables, the code 0 in the initial set fixes nothing.
  const FBA none("none", {0}, {}, {}, {});
  EXPECT_EQ(none.get_bdd_termes_number(), 0);
  EXPECT_FALSE(none.variable_initialy_true(0));
  EXPECT_FALSE(none.variable_initialy_false(0));
}

TEST(Fba, OutOfRangeNamesAreReported) {
  const FBA a("m", {}, inputs_named({"go"}), {"ring"}, {"a"});
  // Each out-of-range lookup returns "?" and writes one error line, in call order; the lines are
  // compared before the in-range call below.
  mox_test::stream_capture errors;
  EXPECT_EQ(a.get_action(-1), "?");
  EXPECT_EQ(a.get_action(1), "?");
  EXPECT_EQ(a.get_input(1), "?");
  EXPECT_EQ(a.get_variable(-1), "?");
  EXPECT_EQ(errors.text(),
            "ERREUR d'acces dans FBA::get_action()\n"
            "ERREUR d'acces dans FBA::get_action()\n"
            "ERREUR d'acces dans FBA::get_input()\n"
            "ERREUR d'acces dans FBA::get_variable()\n");
  EXPECT_EQ(a.get_action(0), "ring");
}

TEST(Fba, CodeTransitionSetsTheTargetBitsUnderTheSourceCube) {
  FBA a("m", {}, inputs_named({"go"}), {"ring"}, {"a", "b"});
  const std::string fresh = dump(a);
  bddpp_manager& m = *a.get_manager();
  const bdd ring = a.termetobdd("Xa");

  // A negative source code adds nothing.
  a.add_evolution(FBA_real_transition(&a, -1, 1, &ring, a.termetobdd("go")));
  EXPECT_EQ(dump(a), fresh);

  // Source code 2 is binary 10: Xa (bit 0) is 0 and Xb (bit 1) is 1, giving the cube !Xa.Xb.
  // Target code 1 sets bit 0 and clears bit 1, so Xa's rising line and Xb's falling line each get
  // that cube ANDed with go.
  a.add_evolution(FBA_real_transition(&a, 2, 1, &ring, a.termetobdd("go")));
  EXPECT_EQ(table_of(a, rising), "0: !Xa.Xb.go\n1: 0\n");
  EXPECT_EQ(table_of(a, falling), "0: 0\n1: !Xa.Xb.go\n");
  // The action's own condition is ANDed with the guard: Xa and not Xa.
  EXPECT_EQ(table_of(a, emissions), "0: 0\n");
  // Source 0 is !Xa.!Xb and the guard is !go; with a constant-one action condition, the emission
  // is that cube alone. Target 3 also makes both variables rise, which these checks do not look
  // at.
  const bdd one = m.Bdd_one();
  a.add_evolution(FBA_real_transition(&a, 0, 3, &one, m.Bdd_not(a.termetobdd("go"))));
  EXPECT_EQ(table_of(a, emissions), "0: !Xa.!Xb.!go\n");
}

TEST(Fba, SetTransitionAndInputIndexes) {
  FBA a("m", {}, inputs_named({"in0", "in1"}), {"a0", "a1"}, {"a", "b"});
  // The arguments are the source set, the target set, the actions, the inputs required true and
  // the inputs required false. A variable missing from a set is false, so from {0} is Xa.!Xb and
  // the empty target makes both variables fall.
  a.add_evolution({0}, {}, {1}, {0}, {});
  EXPECT_EQ(table_of(a, falling), "0: Xa.!Xb.in0\n1: Xa.!Xb.in0\n");
  EXPECT_EQ(table_of(a, rising), "0: 0\n1: 0\n");
  EXPECT_EQ(table_of(a, emissions), "0: 0\n1: Xa.!Xb.in0\n");

  const bdd none[] = {a.get_manager()->Bdd_zero(), a.get_manager()->Bdd_one()};
  // Index 5 in the source and -3 in the target name no variable and are dropped; the source is
  // !Xa.Xb and every variable rises. Action conditions come from the array, so action 0 gets zero
  // and action 1 gets !Xa.Xb.in1, ORed with its earlier line.
  a.add_evolution(FBA_transition(&a, {1, 5}, {0, 1, -3}, none, a.termetobdd("in1")));
  EXPECT_EQ(table_of(a, rising), "0: !Xa.Xb.in1\n1: !Xa.Xb.in1\n");
  EXPECT_EQ(table_of(a, emissions), "0: 0\n1: Xa.!Xb.in0+ !Xa.Xb.in1\n");
}

TEST(Fba, ActionsTiedToTheNextState) {
  FBA a("m", {}, inputs_named({"go"}), {"on", "lit"}, {"a", "b"});
  // Action 0 is emitted whenever variable 1, Xb, is true in the next state and go holds.
  a.add_post_evolution(1, 0, a.termetobdd("go"));
  a.add_post_evolution(2, 0, a.termetobdd("go"));  // no such variable: nothing
  // Next-state code 2 is !Xanext.Xbnext, and the Moore action is tied to that whole next state; a
  // negative code adds nothing.
  a.add_Moore_action(2, 1, a.get_manager()->Bdd_one());
  a.add_Moore_action(-1, 1, a.get_manager()->Bdd_one());
  EXPECT_EQ(table_of(a, emissions), "0: Xbnext.go\n1: !Xanext.Xbnext\n");
}

// Misused indexes are reported and left out; the rest of the call holds.
TEST(Fba, BadClientIndexesAreReportedAndIgnored) {
  FBA a("m", {}, inputs_named({"go"}), {"ring"}, {"a"});
  FBA other("o", {}, inputs_named({"go"}), {"ring", "bell"}, {"a"});
  const std::string fresh = dump(a);
  mox_test::stream_capture errors;
  // Each bad action index below writes one line and leaves the automaton as it was, as the dump
  // comparison shows.
  a.add_post_evolution(0, 1, a.termetobdd("go"));
  a.add_post_evolution(0, -1, a.termetobdd("go"));
  a.add_Moore_action(1, 4, a.get_manager()->Bdd_one());
  const bdd actions[] = {other.get_manager()->Bdd_one(), other.get_manager()->Bdd_one()};
  // A transition owned by another automaton is refused even when its indexes would fit, and a
  // default-constructed transition is refused with the same message.
  a.add_evolution(FBA_real_transition(&other, 0, 1, actions, other.termetobdd("go")));
  a.add_evolution(FBA_transition());
  EXPECT_EQ(dump(a), fresh);
  // Bad entries are dropped one by one: from {} is !Xa, target {0} makes Xa rise, and action 0 and
  // input go stay. The messages show that inputs are checked before actions, each set in
  // increasing order.
  a.add_evolution({}, {0}, {0, 3, -1}, {0, -1, 1}, {2});
  EXPECT_EQ(table_of(a, rising), "0: !Xa.go\n");
  EXPECT_EQ(table_of(a, emissions), "0: !Xa.go\n");
  EXPECT_EQ(errors.text(),
            "ERREUR d'acces dans FBA::add_post_evolution(): action 1 ignoree\n"
            "ERREUR d'acces dans FBA::add_post_evolution(): action -1 ignoree\n"
            "ERREUR d'acces dans FBA::add_Moore_action(): action 4 ignoree\n"
            "ERREUR dans FBA::add_evolution(): transition d'un autre automate ignoree\n"
            "ERREUR dans FBA::add_evolution(): transition d'un autre automate ignoree\n"
            "ERREUR d'acces dans FBA::add_evolution(): entree -1 ignoree\n"
            "ERREUR d'acces dans FBA::add_evolution(): entree 1 ignoree\n"
            "ERREUR d'acces dans FBA::add_evolution(): entree 2 ignoree\n"
            "ERREUR d'acces dans FBA::add_evolution(): action -1 ignoree\n"
            "ERREUR d'acces dans FBA::add_evolution(): action 3 ignoree\n");
}

// From bit 31 on, a target code gives every variable its sign bit; a source
// code has no bit there (a negative one adds nothing).
TEST(Fba, CodesOfThirtyOneOrMoreVariables) {
  std::list<std::string> states;
  for (int i = 0; i < 33; ++i)
    states.push_back("v" + std::to_string(i));
  FBA a("wide", {}, {}, {}, states);
  bddpp_manager& m = *a.get_manager();
  // INT_MAX has bits 0 to 30 set and bit 31 clear, so as a source it makes v0 to v30 true and v31
  // and v32 false. INT_MIN has only the sign bit, so as a target it clears v0 to v30 and sets v31
  // and v32.
  a.add_evolution(FBA_real_transition(&a, INT_MAX, INT_MIN, nullptr, m.Bdd_one()));
  // Source 0 makes every variable false, and target -1 has every bit set, so every variable rises
  // under that cube.
  a.add_evolution(FBA_real_transition(&a, 0, -1, nullptr, m.Bdd_one()));
  std::string source_max, source_zero;
  // source_max is the first transition's cube and source_zero the second's, written with the
  // dump's order and separators.
  for (int i = 0; i < 33; ++i) {
    source_max += std::string(i == 0 ? "" : ".") + (i < 31 ? "" : "!") + "Xv" + std::to_string(i);
    source_zero += std::string(i == 0 ? "" : ".") + "!Xv" + std::to_string(i);
  }
  const std::string rising_lines = table_of(a, rising);
  const std::string falling_lines = table_of(a, falling);
  // So v0 to v30 rise only from source_zero and fall from source_max, while v31 and v32 rise from
  // both and never fall.
  for (int i = 0; i < 33; ++i) {
    const std::string k = std::to_string(i) + ": ";
    EXPECT_NE(
        rising_lines.find(k + (i < 31 ? source_zero : source_max + "+ " + source_zero) + "\n"),
        std::string::npos)
        << i;
    EXPECT_NE(falling_lines.find(k + (i < 31 ? source_max : "0") + "\n"), std::string::npos) << i;
  }
}

TEST(Fba, NamingAFunctionAgainstATable) {
  const FBA a("m", {}, inputs_named({"p", "q"}), {}, {});
  bddpp_manager& m = *a.get_manager();
  const bdd p = a.termetobdd("p");
  const bdd q = a.termetobdd("q");
  const bdd f = m.Bdd_and(p, q);
  // f sits at indexes 2 and 5 (q.p is the same function), q also sits at 3, and the constant one
  // at 1.
  const bdd table[] = {p, m.Bdd_one(), f, q, m.Bdd_zero(), m.Bdd_and(q, p)};
  // Of the two matches, the lookup returns 5, the higher index.
  EXPECT_EQ(a.internal_enum_numero_associee_bdd(f, table, 6), 5);
  EXPECT_EQ(a.internal_enum_nom_associee_bdd(f, table, 6), "wire5");
  EXPECT_EQ(a.internal_enum_nom_associee_bdd(m.Bdd_not(p), table, 6), "wire?");
  // A function equal to a single input is named by that input, and a constant by its digit, ahead
  // of any table entry. The index lookup answers -1 for constants and for functions absent from
  // the table.
  EXPECT_EQ(a.internal_enum_nom_associee_bdd(q, table, 6), "q");
  EXPECT_EQ(a.internal_enum_nom_associee_bdd(m.Bdd_one(), table, 6), "1");
  EXPECT_EQ(a.internal_enum_nom_associee_bdd(m.Bdd_zero(), table, 6), "0");
  EXPECT_EQ(a.internal_enum_numero_associee_bdd(m.Bdd_one(), table, 6), -1);
  EXPECT_EQ(a.internal_enum_numero_associee_bdd(m.Bdd_or(p, q), table, 6), -1);
  // Terms are joined by "+ ", and a default bdd prints as the empty string.
  EXPECT_EQ(a.my_bddtoa(m.Bdd_or(m.Bdd_not(p), q)), "q+ !p");
  EXPECT_EQ(a.my_bddtoa(bdd()), "");
}

TEST(FbaTransition, CopiesCompareAndPrint) {
  FBA a("m", {}, inputs_named({"go"}), {"ring", "lamp"}, {"a", "b"});
  bddpp_manager& m = *a.get_manager();
  const bdd actions[] = {m.Bdd_one(), a.termetobdd("go")};
  // Source code 1, target code 2, action conditions one and go, guard !go.
  const FBA_real_transition t(&a, 1, 2, actions, m.Bdd_not(a.termetobdd("go")));
  FBA_real_transition copy(t);
  EXPECT_EQ(copy, t);
  // A default transition differs from t, but two defaults compare equal; equality covers the codes
  // and the action conditions.
  FBA_real_transition assigned;
  EXPECT_NE(assigned, t);
  assigned = t;
  EXPECT_EQ(assigned, t);
  assigned.final_code = 3;
  EXPECT_NE(assigned, t);
  const bdd other_actions[] = {m.Bdd_one(), m.Bdd_zero()};
  EXPECT_NE(FBA_real_transition(&a, 1, 2, other_actions, t.condition), t);
  EXPECT_EQ(FBA_real_transition(), FBA_real_transition());

  std::ostringstream os;
  os << t;
  EXPECT_EQ(os.str(), "[ initial: 1, final:2, cond: !go, cond actions : 0--> 1 1--> go ]\n");

  const FBA_transition s(&a, {0}, {0, 1}, actions, a.termetobdd("go"));
  FBA_transition s_copy;
  s_copy = s;
  EXPECT_EQ(s_copy, s);
  // Equality of set transitions also covers the source set.
  s_copy.initial_true.insert(1);
  EXPECT_NE(s_copy, s);
  std::ostringstream ss;
  ss << s << FBA_transition();
  // A default set transition prints empty sets, an empty condition and no action entries.
  EXPECT_EQ(ss.str(),
            "[ initial: {0}, final:{0,1}, cond: go, cond actions : 0--> 1 1--> go ]\n"
            "[ initial: {}, final:{}, cond: , cond actions : ]\n");
}

TEST(Fba, DebugDump) {
  // The falling and rising lines show that a set transition fixes every state variable. The
  // staying transition (open, not busy, not go) adds its cube to open's rising line and to busy's
  // falling line.
  const auto a = fba_test::door();
  EXPECT_EQ(dump(*a), R"(NOM: door

nombre d'entrees: 2

table des entrees
n  (type,nom)
0 (bool,go)
1 (pure,stop)

nombre de variables d'etat: 2

table des variables d'etat
n  nom
0: open
1: busy

table des BDDs de base
n  nom
0: Xopen
1: Xbusy
2: Xopennext
3: Xbusynext
4: go
5: stop

nombre d'actions: 2
n  nom
0: ring
1: lamp

etat initial: 
Xopen= 1 
Xbusy= 0 


table des BDDs de forcage a 0
n  expression
0: Xopen.!Xbusy.go
1: Xopen.!Xbusy.!go+ !Xopen.Xbusy.stop

table des BDDs de forcage a 1
n  expression
0: Xopen.!Xbusy.!go+ !Xopen.Xbusy.stop
1: Xopen.!Xbusy.go

table des BDDs des emissions d'actions
n  expression
0: Xopen.!Xbusy.go
1: Xbusynext
)");
}

}  // namespace
