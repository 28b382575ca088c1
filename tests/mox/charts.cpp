/*
 * Chart and automaton pairs used by the tests, with a helper that writes a pair to disk. The
 * charts use the Name/Input/Output/Step/Transition/Link/Assertion layout of the .gt reader. The
 * automata are BLIF models with one latch Xn per step and a next-state signal NXn. A test picks a
 * pair, calls write_chart to put both files in a scratch directory, and gets back their common
 * base path.
 */
#include "tests/mox/charts.h"

namespace mox_test {

const char* const kRingChart = R"(Name: ring
Input:
"a": bool
"e": event
EndInput:
Output:
"toggle": bool
"copy": bool
"pulse": event
EndOutput:
Step:
IS: 1 3 2
NS: 2 3 6
NS: 3 3 10
EndStep:
Transition:
1 3 4 FR: (0) TO: (1) : "1",
2 3 8 FR: (1) TO: (2) : "1",
3 3 12 FR: (2) TO: (0) : "1"
EndTransition:
Link:
EndLinkTable:
Assertion:
EndAssertion:
)";

// Each latch line gives next state, current state and initial value, so only X1 starts at 1.
// EXPORTED_ZXn copies NXn. EXPORTED_REn uses the row "10 1", so it is 1 only when NXn is 1 and Xn
// is 0.
const char* const kRingAutomaton = R"(.model ring
.inputs a e
.outputs toggle copy pulse EXPORTED_ZX1 EXPORTED_ZX2 EXPORTED_ZX3 EXPORTED_RE1 EXPORTED_RE2 EXPORTED_RE3
.latch NX1 X1 1
.latch NX2 X2 0
.latch NX3 X3 0
.latch NT T 0
.names X3 NX1
1 1
.names X1 NX2
1 1
.names X2 NX3
1 1
.names T NT
0 1
.names NT toggle
1 1
.names a copy
1 1
.names e pulse
1 1
.names NX1 EXPORTED_ZX1
1 1
.names NX2 EXPORTED_ZX2
1 1
.names NX3 EXPORTED_ZX3
1 1
.names NX1 X1 EXPORTED_RE1
10 1
.names NX2 X2 EXPORTED_RE2
10 1
.names NX3 X3 EXPORTED_RE3
10 1
.end
)";

const char* const kColourChart = R"(Name: colours
Input:
"r": event
"z": bool
"ghost": bool
EndInput:
Output:
"EXPORTED_ZX1": bool
"EXPORTED_RE1": event
EndOutput:
Step:
NS: 1 3 3
NS: 2 3 8
EndStep:
Transition:
EndTransition:
Link:
EndLinkTable:
Assertion:
EndAssertion:
)";

// EXPORTED_ZX2 uses the row "0 1", so it is the inverse of z. EXPORTED_ZX9 has no inputs and the
// cover "1", a constant. X7 feeds its own next state from initial 0, so it stays 0.
const char* const kColourAutomaton = R"(.model colours
.inputs r z
.outputs EXPORTED_ZX1 EXPORTED_RE1 EXPORTED_ZX2 EXPORTED_ZX9
.latch NX7 X7 0
.names X7 NX7
1 1
.names z EXPORTED_ZX1
1 1
.names r EXPORTED_RE1
1 1
.names z EXPORTED_ZX2
0 1
.names EXPORTED_ZX9
1
.end
)";

const char* const kUndeclaredInputChart = R"(Name: undeclared
Input:
EndInput:
Output:
"q": bool
EndOutput:
Step:
IS: 1 3 3
EndStep:
Transition:
EndTransition:
Link:
EndLinkTable:
Assertion:
EndAssertion:
)";

const char* const kUndeclaredInputAutomaton = R"(.model undeclared
.inputs w
.outputs q
.names w q
1 1
.end
)";

const char* const kLoopChart = R"(Name: loop
Input:
"a": bool
EndInput:
Output:
"q": bool
EndOutput:
Step:
IS: 1 3 3
EndStep:
Transition:
EndTransition:
Link:
EndLinkTable:
Assertion:
EndAssertion:
)";

// l1 is "a" AND l2, and l2 is "a" AND l1, so each signal depends on the other.
const char* const kLoopAutomaton = R"(.model loop
.inputs a
.outputs q
.names a l2 l1
11 1
.names a l1 l2
11 1
.names a q
1 1
.end
)";

// A null text skips its file, so a test can leave one half of the pair out. The returned path has
// no extension.
std::string write_chart(const scratch_dir& dir, const std::string& base, const char* chart,
                        const char* automaton) {
  if (chart) dir.write(base + ".gt", chart);
  if (automaton) dir.write(base + ".blif", automaton);
  return dir / base;
}

}  // namespace mox_test
