// The rising/falling BLIF and BLIF writers: exact texts, the format's limit
// on products, and the BLIF read back by the automaton's reader, ticking
// like the transitions it was built from.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "automaton/blif_load.h"
#include "equations/Bddexpressionwood.h"
#include "tests/fba/fba_test_support.h"
#include "tests/support/stream_capture.h"
#include "tests/support/test_files.h"

namespace {

std::string fba_text(const FBA& a, int type = 0) {
  std::ostringstream os;
  EXPECT_TRUE(a.FBA_put(os, type));
  return os.str();
}

std::string blif_text(const FBA& a, int type = 0) {
  mox_test::stream_capture out(std::cout);
  std::ostringstream os;
  EXPECT_TRUE(a.BLIF_put(os, type));
  EXPECT_EQ(out.text(), "BLIF_PUT terminated ...\n");
  return os.str();
}

const char* const door_header = R"(.model door
.inputs go stop
.outputs ring lamp
.latch Xopennext Xopen 1
.latch Xbusynext Xbusy 0

)";

TEST(FbaBlif, RisingFallingText) {
  const auto a = fba_test::door();
  EXPECT_EQ(fba_text(*a), std::string(door_header) + R"(.begin_falling
.names  Xopen Xbusy go Xopennext
101 1
.names  Xopen Xbusy go stop Xbusynext
100- 1
01-1 1
.end_falling

.begin_rising
.names  Xopen Xbusy go stop Xopennext
100- 1
01-1 1
.names  Xopen Xbusy go Xbusynext
101 1
.end_rising

.names  Xopen Xbusy go ring
101 1
.names  Xbusynext lamp
1 1

.end

)");
}

TEST(FbaBlif, BlifText) {
  const auto a = fba_test::door();
  const std::string expected = std::string(door_header) + R"(.names  Xbusy go Xopennext
1- 1
00 1
.names  Xbusy go Xbusynext
01 1

.names  Xopen Xbusy go ring
101 1
.names  Xbusynext lamp
1 1

.end

)";
  EXPECT_EQ(blif_text(*a), expected);
  EXPECT_EQ(blif_text(*a), expected);  // writing changes nothing
}

TEST(FbaBlif, AutomatonWithoutInputsActionsOrStates) {
  const FBA a("bare", {}, {}, {}, {});
  EXPECT_EQ(fba_text(a),
            ".model bare\n\n\n.begin_falling\n.end_falling\n\n.begin_rising\n.end_rising\n\n"
            "\n.end\n\n");
  EXPECT_EQ(blif_text(a), ".model bare\n\n\n\n\n.end\n\n");
}

TEST(FbaBlif, ConstantAndSingleInputCovers) {
  FBA a("c", {0, 1}, {FSM_input(FSM_bool, "go")}, {}, {"v", "w"});
  bddpp_manager& m = *a.get_manager();
  const bdd not_go = m.Bdd_not(a.termetobdd("go"));
  // v falls whenever go is 0; w rises from every state.
  for (const int code : {0, 1, 2, 3}) {
    a.add_evolution(FBA_real_transition(&a, code, 2, nullptr, not_go));
    a.add_evolution(FBA_real_transition(&a, code, 3, nullptr, m.Bdd_not(not_go)));
  }
  EXPECT_EQ(fba_text(a), R"(.model c
.inputs go
.latch Xvnext Xv 1
.latch Xwnext Xw 1

.begin_falling
.names  go Xvnext
0 1
.names  Xwnext
0
.end_falling

.begin_rising
.names  go Xvnext
1 1
.names  Xwnext
1
.end_rising


.end

)");
}

// A function of 15 inputs with count minterms of even parity and no two of
// them adjacent: its disjoint-path cover has exactly count products.
bdd separated_minterms(FBA& a, int count) {
  bddpp_manager& m = *a.get_manager();
  bdd parity = m.Bdd_one();
  bdd below = m.Bdd_zero();  // the code of the inputs is below 2 * count
  const int limit = 2 * count;
  for (int i = 0; i < 15; ++i) {
    const bdd x = a.termetobdd("i" + std::to_string(i));
    parity = m.Bdd_xnor(parity, x);
    below = (limit >> i & 1) ? m.Bdd_or(m.Bdd_not(x), below) : m.Bdd_and(m.Bdd_not(x), below);
  }
  return m.Bdd_and(parity, below);
}

std::unique_ptr<FBA> wide_cover(int count) {
  std::list<FSM_input> inputs;
  for (int i = 0; i < 15; ++i)
    inputs.emplace_back(FSM_bool, "i" + std::to_string(i));
  auto a = std::make_unique<FBA>("wide", std::set<int>{}, inputs, std::list<std::string>{"out"},
                                 std::list<std::string>{});
  a->add_Moore_action(0, 0, separated_minterms(*a, count));
  return a;
}

TEST(FbaBlif, CoversUpToTheLimitAreWritten) {
  const auto a = wide_cover(9999);
  const std::string text = fba_text(*a);
  size_t rows = 0;
  for (size_t at = text.find(" 1\n"); at != std::string::npos; at = text.find(" 1\n", at + 1))
    ++rows;
  EXPECT_EQ(rows, 9999u);
  EXPECT_NE(text.find("\n.end\n"), std::string::npos);
}

// A cover over the limit is refused: a report, false, and nothing written
// on the stream (nor the completion line).
TEST(FbaBlif, CoversOverTheLimitAreRefused) {
  const auto a = wide_cover(10000);
  mox_test::stream_capture errors;
  mox_test::stream_capture out(std::cout);
  std::ostringstream os;
  EXPECT_FALSE(a->FBA_put(os, 0));
  EXPECT_FALSE(a->BLIF_put(os, 0));
  EXPECT_EQ(os.str(), "");
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(errors.text(),
            "internal error in void FBA::FBA_put()\n product term number exceded limit\n"
            "internal error in void FBA::BLIF_put()\n product term number exceded limit\n");
}

// The BLIF of random automata, read by the automaton's reader and stepped
// tick by tick, agrees with the transitions it was built from, for every
// cover type.
class BlifReadBack : public ::testing::TestWithParam<int> {};

TEST_P(BlifReadBack, TicksLikeTheTransitions) {
  const int type = GetParam();
  for (const unsigned seed : {1u, 2u, 3u}) {
    const fba_test::random_automaton spec(3, 4, 3, seed + 10u * static_cast<unsigned>(type));
    const auto a = spec.build();
    mox_test::scratch_dir dir;
    const std::string path = dir.write("rnd.blif", blif_text(*a, type));
    std::ostringstream trace;
    std::unique_ptr<b_automaton> read;
    ASSERT_EQ(blif_load(path, trace, read), 0) << mox_test::file_text(path);
    ASSERT_TRUE(read);
    b_automaton& b = *read;
    ASSERT_EQ(b.nb_state_vars(), spec.n);
    ASSERT_EQ(b.nb_inputs(), spec.k);
    ASSERT_EQ(b.nb_outputs(), spec.m);

    b.sort();
    std::vector<int> current(static_cast<size_t>(b.wood_associee()->Nb_bdd_vars()));
    std::vector<int> next(current.size());
    b.etat_init(current.data());
    const int n = spec.n;
    const std::vector<unsigned> inputs = spec.random_inputs(200, seed);
    std::string run;
    for (const unsigned word : inputs) {
      for (int i = 0; i < spec.k; ++i) {
        const int j = std::stoi(b.nom_input(i).substr(1));  // "i" + j
        current[static_cast<size_t>(2 * n + i)] = word >> j & 1u;
      }
      std::string message;
      ASSERT_EQ(b.evaluation_etat_suivant(current.data(), 1, next.data(), message), 1) << message;
      int code = 0;
      for (int i = 0; i < n; ++i) {
        const int v = std::stoi(b.nom_state_var(i).substr(2));  // "Xs" + v
        code |= next[static_cast<size_t>(i)] << v;
      }
      unsigned actions = 0;
      for (int o = 0; o < spec.m; ++o) {
        const int k = std::stoi(b.nom_output(o).substr(3));  // "act" + k
        actions |= static_cast<unsigned>(next[static_cast<size_t>(2 * n + spec.k + o)]) << k;
      }
      run += spec.tick_line(code, actions) + "\n";
      current.swap(next);
    }
    EXPECT_EQ(run, spec.expected_run(inputs)) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(CoverTypes, BlifReadBack, ::testing::Values(0, 1, 2, 3));

}  // namespace
