// The evaluation's message windows, answered by a timed script.
#include <gtest/gtest.h>

#include <vector>

#include "automaton/b_automaton.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"
#include "tests/support/gui_driver.h"

namespace {

using mox_test::GuiScript;
using mox_test::press;
using mox_test::shown_label;
using mox_test::wait_until;

// A fixture text paired with the exact text its message window must show.
struct shown_case {
  const char* fixture_text;
  const char* window_text;
};

TEST(BAutomatonGui, AnImpossibleTickShowsWhyInOneWindow) {
  const shown_case cases[] = {
      {".model counter\n.inputs en\n.outputs q\n.names en st ns\n10 1\n01 1\n.names st q\n1 1\n"
       ".latch ns st 0\n.end\n",
       "ERROR IN EVALUATION: \n\n because the variable ns  depends on !st\n\n"
       " and I don't know how to evaluate it!\n"},
      {".model m\n.inputs a\n.end\n", "ERROR IN SORTING EQUATIONS ... "},
  };
  for (const shown_case& c : cases) {
    const auto a = blif_test::read_blif_text(c.fixture_text).automaton;
    ASSERT_NE(a, nullptr);
    // The arrays start at 0 and then get the initial state from etat_init.
    std::vector<int> current(static_cast<size_t>(a->wood_associee()->Nb_bdd_vars()));
    std::vector<int> next = current;
    a->sort();
    a->etat_init(current.data());
    const std::string text = c.window_text;
    GuiScript script;
    // The script waits until a label with exactly this text is displayed, then presses the Close
    // button.
    script.then("the message is shown", wait_until([text] { return shown_label(text); }))
        .then("close the box", press("Close"));
    // The script is started before the evaluation so that it can answer the window that the
    // three-argument evaluation opens. finished() then confirms that both steps ran.
    script.start();
    EXPECT_EQ(a->evaluation_etat_suivant(current.data(), 1, next.data()), 0);
    EXPECT_TRUE(script.finished());
  }
}

}  // namespace
