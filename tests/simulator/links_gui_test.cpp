// The "Sock Error" window and the "mox connection" dialogs, on a real
// display.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "simulator/input_link.h"
#include "simulator/output_link.h"
#include "simulator/sock.h"
#include "simulator/sock_error.h"
#include "tcp_peer.h"
#include "tests/support/gui_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/widget_tree.h"

namespace {

using mox_test::GuiScript;
using mox_test::peer_connection;
using mox_test::tcp_listener;
using mox_test::WidgetRow;

// Types the text into the field from the keyboard, after emptying it.
mox_test::GuiStep type_into(Fl_Widget* field, const std::string& text) {
  // The returned step types nothing and returns false while the field's window is missing or
  // hidden. Otherwise it sends each character through Fl::handle as an FL_KEYBOARD event with no
  // modifier state, so the input edits its value as it would for a real key press.
  return [field, text] {
    Fl_Window* window = field->window();
    if (!window || !window->shown()) return false;
    // Emptying the field first makes the typed text replace the preset value, such as "localhost"
    // or "0", instead of adding to it.
    static_cast<Fl_Input*>(field)->value("");
    // Keyboard events go to the focused widget, so focus must be set before the first key.
    Fl::focus(field);
    for (const char c : text) {
      char typed[2] = {c, '\0'};
      Fl::e_keysym = static_cast<unsigned char>(c);
      Fl::e_text = typed;
      Fl::e_length = 1;
      Fl::e_state = 0;
      Fl::handle(FL_KEYBOARD, window);
    }
    // e_text last pointed at the per-character array, which no longer exists. Resetting it keeps
    // later events from reading through that pointer.
    Fl::e_text = const_cast<char*>("");
    Fl::e_length = 0;
    return true;
  };
}

std::string field_text(Fl_Widget* field) {
  return static_cast<Fl_Input*>(field)->value();
}

class SockErrorWindow : public ::testing::Test {
 protected:
  void SetUp() override { mox_test::drain_readqueue(); }
};

TEST_F(SockErrorWindow, ShowsTheFailureUntilOk) {
  GuiScript script;
  Fl_Window* shown = nullptr;
  script.then("window", [&] { return (shown = mox_test::shown_window("Sock Error")) != nullptr; })
      .then("check", mox_test::act([&] {
              EXPECT_TRUE(shown->modal());
              EXPECT_TRUE(mox_test::shown_label("unknown or misspelled host name `'"));
              const std::vector<WidgetRow> rows = mox_test::widget_rows(*shown);
              int buttons = 0;
              for (const WidgetRow& row : rows) {
                if (row.kind.find("Button") != std::string::npos) {
                  ++buttons;
                  EXPECT_EQ(row.label, "OK");
                }
              }
              EXPECT_EQ(buttons, 1);
              EXPECT_TRUE(mox_test::show_and_wait(*shown));
              EXPECT_NE(mox_test::save_screenshot(*shown, "sock_error"), "");
            }))
      .then("OK", mox_test::press_in("Sock Error", "OK"));
  // The steps run while SOCK_make_client is blocked in the modal window, so the script starts
  // before that call and is checked after it returns.
  script.start();
  // An empty host name fails. The call returns null only after the script has pressed OK in the
  // window it showed.
  EXPECT_EQ(SOCK_make_client("", 3000), nullptr);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(mox_test::shown_window("Sock Error"), nullptr);
}

TEST_F(SockErrorWindow, ClosingTheWindowEndsTheCall) {
  GuiScript script;
  script.then("close", mox_test::close_window("Sock Error"));
  script.start();
  // This call returns only once the window is gone, so reaching the next line shows that closing
  // the window ends the wait just as OK does.
  sock_error_window("cannot set connexion");
  EXPECT_TRUE(script.finished());
}

TEST_F(SockErrorWindow, ShowsAtSignsAsTheyAre) {
  GuiScript script;
  // FLTK reads @ in a label as the start of a symbol, so the label must hold @@ for the window to
  // show a@b as written.
  script.then("label", mox_test::wait_until([] { return mox_test::shown_label("a@@b `c'"); }))
      .then("OK", mox_test::press_in("Sock Error", "OK"));
  script.start();
  sock_error_window("a@b `c'");
  EXPECT_TRUE(script.finished());
}

class ConnectionDialog : public ::testing::Test {
 protected:
  void SetUp() override { mox_test::drain_readqueue(); }

  // Runs the dialog of a link with a script that ends by pressing `button`
  // after `steps`.
  template <class Link>
  void run(Link& link, std::vector<mox_test::GuiStep> steps, const std::string& button) {
    GuiScript script;
    // Waiting for the dialog first keeps the given steps from acting on a form that is not shown
    // yet.
    script.then("shown", mox_test::wait_until(
                             [] { return mox_test::shown_window("mox connection") != nullptr; }));
    int n = 0;
    for (mox_test::GuiStep& step : steps)
      script.then("step " + std::to_string(++n), step);
    script.then(button, mox_test::press_in("mox connection", button));
    // activation() blocks in the dialog, so the script must be started before it; the steps then
    // run inside that call.
    script.start();
    link.activation();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(mox_test::shown_window("mox connection"), nullptr);
  }

  // The listener is the peer that any row linked by a test connects to.
  tcp_listener listener;
  // Two signals give the dialog two rows: row 0 is X and row 1 is Y.
  std::list<std::string> names{"X", "Y"};
};

TEST_F(ConnectionDialog, Layout) {
  // The link builds its dialog, so the widgets can be compared without showing the window.
  KPW_output_link_mox outputs{names, "localhost", 0, nullptr, "chart"};
  std::vector<WidgetRow> expected = {
      {0, "Fl_Window", 0, 0, 450, 120, "", FL_NO_BOX, FL_WINDOW, FL_ALIGN_TOP, 0, 14},
      {1, "Fl_Box", 0, 0, 450, 120, "", FL_UP_BOX, 0, FL_ALIGN_CENTER, 0, 14},
      {1, "Fl_Button", 360, 20, 60, 20, "OK", FL_UP_BOX, 0, FL_ALIGN_CENTER, FL_TIMES, 12},
      {1, "Fl_Button", 20, 20, 60, 20, "Cancel", FL_UP_BOX, 0, FL_ALIGN_CENTER, FL_TIMES, 12},
      {1, "Fl_FormsText", 120, 40, 150, 20, "machine name", FL_NO_BOX, 0, FL_ALIGN_LEFT, FL_TIMES,
       12},
      {1, "Fl_FormsText", 280, 40, 150, 20, "socket number", FL_NO_BOX, 0, FL_ALIGN_LEFT, FL_TIMES,
       12},
  };
  // Each signal adds a name label and a host input and port input, on a row 20 pixels below the
  // previous one: X at y 60, Y at y 80.
  for (int i = 0; i < 2; ++i) {
    const int y = 60 + 20 * i;
    expected.push_back({1, "Fl_FormsText", 10, y, 100, 20, i ? "Y" : "X", FL_NO_BOX, 0,
                        FL_ALIGN_LEFT, FL_TIMES, 12});
    expected.push_back(
        {1, "Fl_Input", 110, y, 150, 20, "", FL_DOWN_BOX, FL_NORMAL_INPUT, FL_ALIGN_LEFT, 0, 14});
    expected.push_back(
        {1, "Fl_Input", 270, y, 150, 20, "", FL_DOWN_BOX, FL_NORMAL_INPUT, FL_ALIGN_LEFT, 0, 14});
  }
  EXPECT_EQ(mox_test::widget_rows(*outputs.dialog().form()), expected);
}

TEST_F(ConnectionDialog, ShowsEachSignalsHostAndPort) {
  KPW_input_link_mox inputs{names, "localhost", 0, nullptr, "chart"};
  // Only Y is linked, so row 1 shows the listener's address and port, while row 0 keeps the
  // constructor's host and port 0.
  ASSERT_TRUE(inputs.connect("127.0.0.1", listener.port(), "Y"));
  KPW_link_dialog& dialog = inputs.dialog();
  run(inputs, {mox_test::act([&] {
        EXPECT_EQ(mox_test::shown_window("mox connection"), dialog.form());
        EXPECT_EQ(field_text(dialog.host_field(0)), "localhost");
        EXPECT_EQ(field_text(dialog.port_field(0)), "0");
        EXPECT_EQ(field_text(dialog.host_field(1)), "127.0.0.1");
        EXPECT_EQ(field_text(dialog.port_field(1)), std::to_string(listener.port()));
        EXPECT_NE(mox_test::save_screenshot(*dialog.form(), "mox_connection"), "");
      })},
      "Cancel");
}

TEST_F(ConnectionDialog, OkLinksTheTypedHostAndPort) {
  KPW_output_link_mox outputs{names, "localhost", 0, nullptr, "chart"};
  KPW_link_dialog& dialog = outputs.dialog();
  run(outputs,
      {type_into(dialog.host_field(1), "127.0.0.1"),
       type_into(dialog.port_field(1), std::to_string(listener.port()))},
      "OK");
  EXPECT_EQ(outputs.links().host(1), "127.0.0.1");
  EXPECT_EQ(outputs.links().port(1), listener.port());
  EXPECT_EQ(outputs.links().connection(0), nullptr);
  // The new output connection reaches the listener and starts with the 14 bytes of
  // "initial_reset\n", since no value was emitted before.
  peer_connection peer = listener.accept();
  ASSERT_TRUE(peer.valid());
  EXPECT_EQ(peer.receive(14), "initial_reset\n");
}

TEST_F(ConnectionDialog, CancelChangesNothing) {
  KPW_input_link_mox inputs{names, "localhost", 0, nullptr, "chart"};
  KPW_link_dialog& dialog = inputs.dialog();
  run(inputs,
      {type_into(dialog.host_field(0), "127.0.0.1"),
       type_into(dialog.port_field(0), std::to_string(listener.port()))},
      "Cancel");
  // Cancel drops the typed text: row 0 keeps its host and port, and no connection reaches the
  // listener.
  EXPECT_EQ(inputs.links().host(0), "localhost");
  EXPECT_EQ(inputs.links().port(0), 0);
  EXPECT_FALSE(listener.pending());
}

TEST_F(ConnectionDialog, ClosingTheWindowIsCancel) {
  KPW_input_link_mox inputs{names, "localhost", 0, nullptr, "chart"};
  KPW_link_dialog& dialog = inputs.dialog();
  GuiScript script;
  // No step waits for the dialog here; type_into itself returns false until the form is shown.
  script.then("type", type_into(dialog.port_field(0), std::to_string(listener.port())))
      .then("close", mox_test::close_window("mox connection"));
  script.start();
  inputs.activation();
  EXPECT_TRUE(script.finished());
  // Closing the window keeps the typed port out of the table, as Cancel does.
  EXPECT_EQ(inputs.links().port(0), 0);
  EXPECT_FALSE(listener.pending());
}

TEST_F(ConnectionDialog, PortZeroOrTextUnlinksAfterEnd) {
  KPW_input_link_mox inputs{names, "localhost", 0, nullptr, "chart"};
  ASSERT_TRUE(inputs.connect("127.0.0.1", listener.port(), "X"));
  ASSERT_TRUE(inputs.connect("127.0.0.1", listener.port(), "Y"));
  peer_connection x = listener.accept();
  peer_connection y = listener.accept();
  KPW_link_dialog& dialog = inputs.dialog();
  // Port "0" and the text "none" both unlink. Each old peer gets "end\n" and sees its connection
  // closed, and row 1's port reads 0 afterwards.
  run(inputs, {type_into(dialog.port_field(0), "0"), type_into(dialog.port_field(1), "none")},
      "OK");
  EXPECT_EQ(x.receive(4), "end\n");
  EXPECT_EQ(y.receive(4), "end\n");
  EXPECT_TRUE(x.closed_by_other_side());
  EXPECT_TRUE(y.closed_by_other_side());
  EXPECT_FALSE(inputs.input_is_connect("X"));
  EXPECT_FALSE(inputs.input_is_connect("Y"));
  EXPECT_EQ(inputs.links().port(1), 0);
}

TEST_F(ConnectionDialog, UnchangedRowsKeepTheirConnection) {
  KPW_output_link_mox outputs{names, "localhost", 0, nullptr, "chart"};
  ASSERT_TRUE(outputs.connect("127.0.0.1", listener.port(), "X"));
  peer_connection x = listener.accept();
  ASSERT_EQ(x.receive(14), "initial_reset\n");
  // OK with no edit reopens nothing. The old connection stays, nothing more is sent, and no new
  // connection comes in.
  run(outputs, {}, "OK");
  EXPECT_NE(outputs.links().connection(0), nullptr);
  EXPECT_EQ(x.receive_available(), "");
  EXPECT_FALSE(listener.pending());
}

TEST_F(ConnectionDialog, AFailedOpeningShowsTheSockErrorWindow) {
  KPW_input_link_mox inputs{names, "localhost", 0, nullptr, "chart"};
  KPW_link_dialog& dialog = inputs.dialog();
  const int closed = mox_test::closed_port();
  GuiScript script;
  // The error window opens while the dialog's OK is handled inside activation(), so the same
  // script presses its OK too.
  script
      .then("shown", mox_test::wait_until(
                         [] { return mox_test::shown_window("mox connection") != nullptr; }))
      .then("host", type_into(dialog.host_field(0), "127.0.0.1"))
      .then("port", type_into(dialog.port_field(0), std::to_string(closed)))
      .then("OK", mox_test::press_in("mox connection", "OK"))
      .then("error",
            mox_test::wait_until([] { return mox_test::shown_label("cannot set connexion"); }))
      .then("close error", mox_test::press_in("Sock Error", "OK"));
  script.start();
  inputs.activation();
  EXPECT_TRUE(script.finished());
  // The table keeps the typed port even though opening failed, and X stays unlinked.
  EXPECT_EQ(inputs.links().port(0), closed);
  EXPECT_FALSE(inputs.input_is_connect("X"));
}

}  // namespace
