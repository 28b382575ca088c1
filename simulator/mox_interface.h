// The simulator's main window and the driver of the simulation: the chart
// sheet with its zoom buttons and scroll sliders, the chart's inputs as
// check boxes (Events and Bools), GO, INIT, the two connection buttons and
// Quit, and the loop that runs the automaton one clock tick at a time,
// paced by the buttons, by the linked inputs' peers or by a controlling
// service.
#ifndef MOX_SIMULATOR_MOX_INTERFACE_H
#define MOX_SIMULATOR_MOX_INTERFACE_H

#include <memory>
#include <string>
#include <vector>

#include "simulator/sock.h"
#include "simulator/startup_checks.h"

class b_automaton;
class Fl_Check_Browser;
class Fl_Widget;
class Fl_Window;
class KPW_input_link_mox;
class KPW_output_link_mox;
class mox_service;
class visugrafcet;

class KPW_mox {
 public:
  // Starts the toolkit, connects to the controlling service in link mode
  // LINK_SOCKET (host and port after "-autosocklink" in argv; when the
  // connection fails the process ends with status 1 after the "Sock Error"
  // window), builds the hidden window and the signal links. The view and
  // the automaton stay the caller's and must outlive the window.
  KPW_mox(int argc, char** argv, std::string& base, visugrafcet* view, b_automaton* automaton,
          int mode, const char* version);
  // Deletes the window. The signal links and the service connection stay
  // open until the process ends: nothing is said to the peers at Quit.
  ~KPW_mox();
  KPW_mox(const KPW_mox&) = delete;
  KPW_mox& operator=(const KPW_mox&) = delete;

  // Shows the window and runs the simulation until Quit (or the window is
  // closed), then hides the window. A tick that cannot be evaluated ends
  // the process with status 1 after "evaluation impossible " on the error
  // stream.
  void activation();
  // Paints every step of the chart from the step outputs in values.
  void highlight_activation_step(const int* values);
  // Marks on the output link every automaton output that is 1 in values.
  void export_actions(const int* values);
  // Reads and answers one message of the controlling service; true when it
  // asked for a tick. False without a service.
  bool test_demande_service();

  Fl_Window* form() const { return form_; }

 private:
  struct loop_state;

  // Lets the window that was just shown appear, drawn, before the first
  // pass, which may wait long for the controlling service or a peer.
  void settle();
  // One clock tick; returns the object read from the event queue at its end.
  Fl_Widget* clock_tick(loop_state& state);
  // Sets the check box of every linked input to its peer's value.
  void follow_linked_inputs();
  // Redraws the chart at the scale of the zoom index, then the steps' colours.
  void redraw(const loop_state& state);
  // Serves the connection, zoom and slider object of a pass.
  void serve(Fl_Widget* object, loop_state& state);
  Fl_Widget* add_button(int x, int y, int w, int h, const char* label);

  Fl_Window* form_ = nullptr;
  Fl_Widget* vertical_slider_ = nullptr;
  Fl_Widget* horizontal_slider_ = nullptr;
  Fl_Widget* quit_ = nullptr;
  Fl_Widget* inputs_connection_ = nullptr;
  Fl_Widget* outputs_connection_ = nullptr;
  Fl_Widget* zoom_out_ = nullptr;
  Fl_Widget* zoom_in_ = nullptr;
  Fl_Check_Browser* events_ = nullptr;
  Fl_Check_Browser* bools_ = nullptr;
  Fl_Widget* go_ = nullptr;
  Fl_Widget* init_ = nullptr;
  KPW_output_link_mox* output_link_ = nullptr;
  KPW_input_link_mox* input_link_ = nullptr;
  // Which automaton input each check box feeds, and the inputs' names.
  chart_input_boxes boxes_;
  visugrafcet* view_;
  b_automaton* automaton_;
  std::string service_host_ = "localhost";
  int service_port_ = 0;
  SOCK* service_ = nullptr;
  std::unique_ptr<mox_service> service_protocol_;
};

#endif
