// Where the main window of mox shows its controls and its chart, and the
// colours of its steps, as a test clicks and reads them from outside.
#ifndef MOX_TESTS_MOX_WINDOW_LAYOUT_H
#define MOX_TESTS_MOX_WINDOW_LAYOUT_H

#include "tests/support/pixels.h"

namespace mox_test {

struct point {
  int x, y;
};

// Size of the main window (its message windows bear the same title).
constexpr int kMainWidth = 940;
constexpr int kMainHeight = 680;

// Centres of the buttons.
constexpr point kGo{870, 650};
constexpr point kInit{740, 650};
constexpr point kQuit{880, 30};
constexpr point kZoomOut{60, 30};
constexpr point kZoomIn{90, 30};
constexpr point kOutputsConnection{775, 30};
// The first check box of the Events and of the Bools list.
constexpr point kFirstEvent{740, 88};
constexpr point kFirstBool{870, 88};

// In the connection dialog ("mox connection"): OK, and the port field of
// the signal in row i (from 0).
constexpr point kDialogOk{390, 30};
constexpr point dialog_port(int i) {
  return {345, 70 + 20 * i};
}

// The chart sheet's corner in the window, and the scale shown first.
constexpr int kSheetX = 0;
constexpr int kSheetY = 60;
constexpr int kFirstScale = 30;

const Rgb kWhite{255, 255, 255};
const Rgb kRed{255, 0, 0};
const Rgb kCyan{0, 255, 255};

// A point inside the box of the step at grid point (gx, gy) drawn at scale
// s, clear of its outline, its marks and its name.
constexpr point in_step(int gx, int gy, int s = kFirstScale) {
  return {kSheetX + gx * s - s / 2 + 2, kSheetY + gy * s - s / 2 + 2};
}

}  // namespace mox_test

#endif
