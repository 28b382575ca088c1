// Real pointer clicks on the widgets of the test's own windows, sent through
// the X server (xdotool): such a click reaches a widget only when the
// toolkit lets the event through, which a modal window elsewhere prevents.
#ifndef MOX_TESTS_FORMS_REAL_POINTER_H
#define MOX_TESTS_FORMS_REAL_POINTER_H

#include "tests/support/gui_driver.h"

class Fl_Widget;
class Fl_Window;

namespace mox_test {

// Moves a shown top-level window to (x, y) of the screen; true once the X
// server has it there.
bool place_window(Fl_Window& window, int x, int y);

// One click of the first pointer button on the middle of the widget; false
// when it could not be sent.
bool real_click(Fl_Widget& widget);

// A script step that clicks the widget (a failure of the test when the
// click cannot be sent).
GuiStep click_on(Fl_Widget& widget);

}  // namespace mox_test

#endif
