// Helpers of the chart view tests: charts written to a scratch directory and loaded, and
// the figures a recording graphics driver saw.
#ifndef MOX_TESTS_VIEW_VIEW_TEST_SUPPORT_H
#define MOX_TESTS_VIEW_VIEW_TEST_SUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "tests/support/recording_driver.h"
#include "tests/support/test_files.h"
#include "view/visugrafcet.h"

namespace view_test {

// Starts the toolkit's forms mode as the simulator does (fl_initialize), so that closing a
// form keeps the top-left origin of window coordinates. Idempotent.
void start_forms();

using mox_test::scratch_dir;

// Loads the chart text through the loading driver (its messages are swallowed).
std::unique_ptr<visugrafcet> load_chart(const scratch_dir& dir, const std::string& text);

// The figures drawn, one line each: the recorded call ("rect x y w h", "line x1 y1 x2 y2",
// "text x y \"...\"", ...) followed by the colour it was drawn in (" c56"), and for a text
// by its font and size (" f8 s14"). Colour, font and clip changes are folded into these.
std::vector<std::string> figures(const mox_test::RecordingDriver& driver);

// Only the figures whose call is name ("rect", "line", "text", ...).
std::vector<std::string> figures_named(const std::vector<std::string>& all,
                                       const std::string& name);

}  // namespace view_test

#endif
