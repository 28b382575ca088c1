// A tick whose equations read many undefined variables stays as cheap as the
// equations' graphs: the locals that nothing defines are undefined on every
// tick, and a cover over 40 of their pairs must not freeze the simulator.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"
#include "tests/support/processor_time.h"

namespace {

// f = OR over i of (p_i AND q_i AND z) for pairs of locals that nothing
// defines (named so that each p_i comes just before its q_i in the order),
// and z a cover without rows: constant false.
std::string undefined_pairs_blif(int pairs) {
  std::string names = ".names";
  std::string rows;
  for (int i = 0; i < pairs; ++i) {
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    names += " l" + number + "p l" + number + "q";
    std::string row(static_cast<size_t>(2 * pairs + 1), '-');
    row[2 * static_cast<size_t>(i)] = '1';
    row[2 * static_cast<size_t>(i) + 1] = '1';
    row.back() = '1';
    rows += row + " 1\n";
  }
  return ".model pairs\n.inputs a\n.outputs f\n.names a n\n1 1\n.latch n s 0\n" + names + " z f\n" +
         rows + ".names z\n.end\n";
}

TEST(TickUndefined, FortyUndefinedPairsTickInUnderTenMilliseconds) {
  blif_test::read_outcome r = blif_test::read_blif_text(undefined_pairs_blif(40));
  ASSERT_EQ(r.status, 0) << r.errors;
  b_automaton& a = *r.automaton;
  a.sort();
  std::vector<int> current(static_cast<size_t>(a.wood_associee()->Nb_bdd_vars()));
  std::vector<int> next(current.size());
  a.etat_init(current.data());
  current[2 * static_cast<size_t>(a.nb_state_vars())] = 1;  // the input a
  std::string message;
  // The processor time of the best of a few ticks: a busy machine holds the thread back
  // but adds little to what a tick costs.
  auto best = std::chrono::nanoseconds::max();
  for (int tick = 0; tick < 5; ++tick) {
    const mox_test::processor_stopwatch watch;
    ASSERT_EQ(a.evaluation_etat_suivant(current.data(), 0, next.data(), message), 1) << message;
    best = std::min(best, watch.elapsed());
  }
  EXPECT_EQ(next[static_cast<size_t>(a.ident_associe("f"))], 0);
  EXPECT_EQ(next[static_cast<size_t>(a.ident_associe("l00p"))], 2);
  EXPECT_LT(best, std::chrono::milliseconds(10));
}

}  // namespace
