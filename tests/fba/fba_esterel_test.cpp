// The Esterel writer: the exact text, and the nesting of every generated
// module checked statement by statement (no Esterel compiler is packaged).
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tests/fba/fba_test_support.h"

namespace {

std::string esterel_text(const FBA& a, int type = 0) {
  std::ostringstream os;
  a.ESTEREL_put(os, type);
  return os.str();
}

TEST(FbaEsterel, Text) {
  EXPECT_EQ(esterel_text(*fba_test::door()), R"(module door:
input go, 
       stop;

output ring, 
        lamp;

signal Xopen, 
       Xbusy, 
       Xopennext, 
       Xbusynext in

  [
    emit Xopen;
    run my_pre [signal Xopennext / S, Xopen / preS]
  ]
  ||
  [
    run my_pre [signal Xbusynext / S, Xbusy / preS]
  ]
  ||

  loop
    [
    abort
    [
      present [ Xopen and not Xbusy and not go or not Xopen and Xbusy and stop ] then 
        emit Xopennext
      end present
    ] when [ Xopen and not Xbusy and go ]
    ||
    abort
    [
      present [ Xopen and not Xbusy and go ] then 
        emit Xbusynext
      end present
    ] when [ Xopen and not Xbusy and not go or not Xopen and Xbusy and stop ]

    ||
    present [ Xopen and not Xbusy and go ] then 
      emit ring
    end present
    ||
    present [ Xbusynext ] then 
      emit lamp
    end present
    ]
  each tick

end signal
end module

)");
}

TEST(FbaEsterel, ConditionText) {
  const auto a = fba_test::door();
  bddpp_manager* m = a->get_manager();
  EXPECT_EQ(local_FSM_bddtoexpesterel(m, m->Bdd_zero(), 0), "not tick");
  EXPECT_EQ(local_FSM_bddtoexpesterel(m, m->Bdd_one(), 0), "tick");
  EXPECT_EQ(local_FSM_bddtoexpesterel(
                m, m->Bdd_or(a->termetobdd("go"), m->Bdd_not(a->termetobdd("stop"))), 0),
            "go or not go and not stop");
}

// Without state variables there is no local signal scope to open or close,
// and the first action is the first branch of the loop's statement; with
// nothing to do the loop holds "nothing".
TEST(FbaEsterel, WithoutStateVariables) {
  FBA acts("acts", {}, {FSM_input(FSM_bool, "go")}, {"on", "never", "always"}, {});
  bddpp_manager& m = *acts.get_manager();
  acts.add_Moore_action(0, 0, acts.termetobdd("go"));
  acts.add_Moore_action(0, 2, m.Bdd_one());
  EXPECT_EQ(esterel_text(acts),
            "module acts:\ninput go;\n\noutput on, \n        never, \n        always;\n\n"
            "\n  loop\n    [\n\n"
            "    present [ go ] then \n      emit on\n    end present\n    ||\n"
            "    present [ tick ] then \n      emit always\n    end present\n"
            "    ]\n  each tick\n\nend module\n\n");
  const FBA bare("bare", {}, {}, {}, {});
  EXPECT_EQ(esterel_text(bare),
            "module bare:\n\n\n\n\n\n  loop\n    [\n\n      nothing\n    ]\n  each tick\n\n"
            "end module\n\n");
}

// Checks that the statements of a module open and close in order: brackets,
// present … end present, abort … when, loop … each, the signal declaration
// … end signal and module … end module. Answers the first fault, or "".
std::string nesting_fault(const std::string& text) {
  std::vector<std::string> open;
  std::istringstream lines(text);
  const auto close = [&](const std::string& what, const std::string& line) -> std::string {
    if (open.empty() || open.back() != what) return "unmatched: " + line;
    open.pop_back();
    return "";
  };
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;)
      w.push_back(word);
    if (w.empty()) continue;
    std::string fault;
    if (w[0] == "module") open.push_back("module");
    if (w[0] == "signal") open.push_back("signal");
    if (w[0] == "end") fault = close(w.at(1), line);
    if (w[0] == "abort") open.push_back("abort");
    if (w[0] == "loop") open.push_back("loop");
    if (w[0] == "each") fault = close("loop", line);
    if (w[0] == "present") open.push_back("present");
    if (w[0] == "[") open.push_back("[");
    if (w[0] == "]") fault = close("[", line);
    if (w[0] == "]" && w.size() > 1 && w[1] == "when") fault += close("abort", line);
    if (!fault.empty()) return fault;
  }
  return open.empty() ? "" : "not closed: " + open.back();
}

TEST(FbaEsterel, StatementsNest) {
  EXPECT_EQ(nesting_fault("module m:\n  [\n  loop\n  end module\n"), "unmatched:   end module");
  for (const auto& a : fba_test::assorted()) {
    for (const int type : {0, 1, 2}) {
      const std::string text = esterel_text(*a, type);
      EXPECT_EQ(nesting_fault(text), "") << text;
    }
  }
}

}  // namespace
