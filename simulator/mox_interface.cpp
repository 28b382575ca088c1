/*
 * Builds the main window and runs the loop that drives the automaton one clock tick at a time. The
 * constructor opens the controlling service's connection or the shared memory. It then creates the
 * output link, lays out the widgets and maps the chart's inputs to check boxes, then creates the
 * input link and, last, the service protocol, which needs both links. activation reads the FLTK
 * event queue pass by pass and decides on each pass whether to tick. clock_tick copies the check
 * boxes into the automaton's value vector, evaluates the next state, sends the outputs and
 * repaints the steps. loop_state carries the zoom index, the two value vectors and the init and
 * countdown counters from pass to pass.
 */
#include "simulator/mox_interface.h"

#include <FL/Fl.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/forms.H>

#include <cstdlib>
#include <iostream>
#include <list>
#include <utility>

#include "automaton/b_automaton.h"
#include "equations/Bddexpressionwood.h"
#include "forms/formspp.h"
#include "simulator/IOshare.h"
#include "simulator/input_link.h"
#include "simulator/mox_command_line.h"
#include "simulator/mox_service.h"
#include "simulator/output_link.h"
#include "simulator/step_colours.h"
#include "utilities/g_time.h"
#include "view/KPL_feuille.h"
#include "view/visugrafcet.h"

namespace {

// Pixels per grid unit offered by the zoom buttons, and the one shown first.
constexpr int kZoomScales[] = {2, 5, 8, 10, 15, 20, 25, 30, 40, 50};
// Ten scales, so the zoom index stays within 0 to 9; kFirstZoom 7 starts at 30 pixels per unit.
constexpr int kZoomCount = static_cast<int>(sizeof kZoomScales / sizeof kZoomScales[0]);
constexpr int kFirstZoom = 7;

// Passes in a row without "go" from the controlling service after which a
// tick is run all the same.
constexpr int kPassesWithoutGo = 5;

// How long the window may take to appear, drawn, when it is shown.
constexpr int kSettleWaits = 40;
// At most 40 waits of 0.05 s, so settle waits no more than 2 seconds.
constexpr double kSettleWaitSeconds = 0.05;

// Chart sheet and scroll sliders.
constexpr int kSheetX = 0;
constexpr int kSheetY = 60;
constexpr int kSheetW = 650;
constexpr int kSheetH = 600;
constexpr unsigned kSheetColour = 50;
constexpr double kSlideMax = 1000.0;

// Every label of the window uses this font.
constexpr Fl_Font kLabelFont = FL_TIMES;
constexpr int kLabelSize = 12;
constexpr int kTitleSize = 14;

// What the links need until the process ends. The links keep their peers'
// connections, and the service its connection, open to the last: they are
// never destroyed, so the peers see them close with the process and nothing
// is said to them at Quit. They stay reachable from here.
struct lasting_links {
  std::unique_ptr<IOsharemem_client> shared_memory;
  std::unique_ptr<KPW_output_link_mox> outputs;
  std::unique_ptr<KPW_input_link_mox> inputs;
  SOCK* service = nullptr;
};

lasting_links& new_lasting_links() {
  // A list never moves its elements and is never deleted, so the returned reference and the links
  // stay valid until the process ends.
  static auto* const kept = new std::list<lasting_links>;
  kept->emplace_back();
  return kept->back();
}

void label_style(Fl_Widget* widget, int size) {
  widget->labelfont(kLabelFont);
  widget->labelsize(size);
}

}  // namespace

struct KPW_mox::loop_state {
  int zoom = kFirstZoom;
  std::vector<int> current;
  std::vector<int> next;
  // 1 for the first tick and the tick after INIT: the automaton starts from
  // its initial state and the outputs are sent as initial values.
  int init = 1;
  // Counts down on passes whose service message is not "go"; at 0 a tick runs anyway.
  int countdown = kPassesWithoutGo;
};

KPW_mox::KPW_mox(int argc, char** argv, std::string& base, visugrafcet* view,
                 b_automaton* automaton, int mode, const char* version)
    : view_(view), automaton_(automaton) {
  // The toolkit starts before argv is read for the link operands.
  fl_initialize(&argc, argv, nullptr, nullptr, 0);

  std::list<std::string> output_names;
  for (int i = 0; i < view_->nbr_outputs(); ++i)
    output_names.push_back(view_->nom_output(i));

  lasting_links& links = new_lasting_links();
  if (mode == LINK_SOCKET && service_operands(argc, argv, service_host_, service_port_)) {
    std::cerr << "nom machine: " << service_host_ << std::endl;
    std::cerr << "numero : " << service_port_ << std::endl;
    service_ = SOCK_make_client(service_host_.c_str(), service_port_);
    // The "Sock Error" window has told why.
    if (!service_) std::exit(1);
    links.service = service_;
  } else {
    // Port 0 is the loop's sign that no service paces the clock.
    service_port_ = 0;
    int ident = 0;
    if (mode == LINK_MEMORY && memory_operand(argc, argv, ident))
      links.shared_memory = std::make_unique<IOsharemem_client>(ident);
  }

  // Created before the widgets because check_chart_steps and the window need nothing from it,
  // while the input link needs boxes_, which is known only after the widgets exist.
  links.outputs = std::make_unique<KPW_output_link_mox>(output_names, service_host_, service_port_,
                                                        links.shared_memory.get(), base);
  output_link_ = links.outputs.get();

  check_chart_steps(*view_, *automaton_, std::cerr);

  form_ = fl_bgn_form(FL_FLAT_BOX, 940, 680);
  // Closing the window is taken as Quit.
  form_->callback(Fl_Widget::default_callback);
  vertical_slider_ = fl_add_slider(FL_VERT_NICE_SLIDER, 650, 60, 20, 600, "");
  fl_set_slider_bounds(vertical_slider_, 0, kSlideMax);
  fl_set_slider_value(vertical_slider_, 0);
  horizontal_slider_ = fl_add_slider(FL_HOR_NICE_SLIDER, 0, 660, 650, 20, "");
  fl_set_slider_bounds(horizontal_slider_, 0, kSlideMax);
  fl_set_slider_value(horizontal_slider_, 0);
  quit_ = add_button(850, 20, 60, 20, "Quit");
  inputs_connection_ = add_button(590, 20, 110, 20, "Inputs Connection");
  outputs_connection_ = add_button(720, 20, 110, 20, "Outputs Connection");
  zoom_out_ = add_button(50, 20, 20, 20, "-");
  zoom_in_ = add_button(80, 20, 20, 20, "+");
  Fl_Widget* title = fl_add_Stext(FL_NO_BOX, 325, 16, 180, 30,
                                  std::string("mox  Grafcet Simulator  v.") + version);
  fl_set_object_lalign(title, FL_ALIGN_INSIDE);
  label_style(title, kTitleSize);
  label_style(fl_add_text(FL_NORMAL_TEXT, 720, 60, 40, 20, "Events"), kLabelSize);
  label_style(fl_add_text(FL_NORMAL_TEXT, 850, 60, 40, 20, "Bools"), kLabelSize);
  events_ = new Fl_Check_Browser(680, 80, 120, 540);
  events_->type(FL_MULTI_BROWSER);
  bools_ = new Fl_Check_Browser(810, 80, 120, 540);
  bools_->type(FL_MULTI_BROWSER);
  go_ = add_button(810, 640, 120, 20, "GO");
  init_ = add_button(680, 640, 120, 20, "INIT");
  fl_end_form();
  view_->fl_add_visugrafcet(form_, kSheetX, kSheetY, kSheetW, kSheetH, kSheetColour, 0);

  // The boxes are added in chart order, each to its own list, so box j of a list is the j-th input
  // of its type; boxes_ is expected to follow the same order.
  boxes_ = map_chart_inputs(*view_, *automaton_, std::cerr);
  for (int i = 0; i < view_->nbr_inputs(); ++i) {
    Fl_Check_Browser* list = view_->type_input(i) == "event" ? events_ : bools_;
    list->add(view_->nom_input(i).c_str(), 0);
  }

  links.inputs = std::make_unique<KPW_input_link_mox>(boxes_.names, "localhost", 0,
                                                      links.shared_memory.get(), base);
  input_link_ = links.inputs.get();
  // The protocol exists only with a connection, so test_demande_service answers false in the other
  // modes.
  if (service_) {
    service_protocol_ = std::make_unique<mox_service>(service_, service_host_, service_port_,
                                                      *input_link_, *output_link_);
  }
}

KPW_mox::~KPW_mox() {
  delete form_;
}

Fl_Widget* KPW_mox::add_button(int x, int y, int w, int h, const char* label) {
  Fl_Widget* button = fl_add_button(FL_NORMAL_BUTTON, x, y, w, h, label);
  label_style(button, kLabelSize);
  return button;
}

bool KPW_mox::test_demande_service() {
  return service_protocol_ && service_protocol_->test_demande_service();
}

void KPW_mox::activation() {
  warn_combinational_loops(*automaton_, automaton_->sort(), std::cerr);
  loop_state state;
  const auto size = static_cast<size_t>(automaton_->wood_associee()->Nb_bdd_vars());
  // Both vectors span every variable of the automaton's diagram, laid out as two blocks of state
  // variables, then inputs, then outputs.
  state.current.assign(size, 2);
  state.next.assign(size, 2);
  view_->desactivate();
  view_->change_scale(kZoomScales[state.zoom]);
  fl_show_form(form_, FL_PLACE_MOUSE, FL_TRANSIENT, "mox");
  form_->activate();
  // The first pass may block on the service or a peer, so the window is drawn first.
  settle();

  // The loop ends on Quit, or when the window is closed.
  Fl_Widget* object = Fl::readqueue();
  while (object != quit_ && object != form_) {
    bool tick = false;
    // Example: after four connection requests countdown is 1; the fifth message that is not "go"
    // takes it to 0, runs a tick and resets it to 5.
    if (service_port_ > 0) {
      tick = test_demande_service();
      if (tick) {
        state.countdown = kPassesWithoutGo;
      } else if (--state.countdown <= 0) {
        tick = true;
        state.countdown = kPassesWithoutGo;
      }
    }
    // Without a tick from the service, a true answer from the input link's receive runs one.
    if (!tick) tick = input_link_->receive();
    follow_linked_inputs();
    // state.init starts at 1, so the first pass always ticks, from the initial state.
    if (object == init_) state.init = 1;
    // A tick reads the next object. The one read before it is served all
    // the same, and GO, INIT and Quit read during the tick are kept for the
    // end of the pass, as if they had been read there.
    Fl_Widget* next = object;
    bool kept = false;
    if (object == go_ || state.init == 1 || tick) {
      next = clock_tick(state);
      // Quit, the window, GO and INIT need the test at the top of the loop, so they become the
      // next pass's object; anything else is served now and the next pass reads the queue again.
      kept = next == go_ || next == init_ || next == quit_ || next == form_;
      // When no tick runs, next is object itself, so it is served once.
      serve(object, state);
    }
    serve(next, state);
    mox::usleep(1000);
    Fl::check();
    object = kept ? next : Fl::readqueue();
  }
  fl_hide_form(form_);
}

void KPW_mox::settle() {
  for (int i = 0; i < kSettleWaits && form_->damage(); ++i)
    Fl::wait(kSettleWaitSeconds);
}

void KPW_mox::serve(Fl_Widget* object, loop_state& state) {
  if (!object) return;
  if (object == inputs_connection_) {
    fl_set_button(inputs_connection_, 0);
    // The button is released first so the link's own window does not leave it pressed.
    input_link_->activation();
  } else if (object == outputs_connection_) {
    fl_set_button(outputs_connection_, 0);
    output_link_->activation();
  } else if (object == zoom_out_) {
    fl_set_button(zoom_out_, 0);
    // The index is clamped to the table, so pressing past either end only redraws.
    if (state.zoom > 0) --state.zoom;
    redraw(state);
  } else if (object == zoom_in_) {
    fl_set_button(zoom_in_, 0);
    if (state.zoom < kZoomCount - 1) ++state.zoom;
    redraw(state);
  } else if (object == horizontal_slider_) {
    view_->xforms_hslide(static_cast<int>(fl_get_slider_value(horizontal_slider_)));
    redraw(state);
  } else if (object == vertical_slider_) {
    view_->xforms_vslide(static_cast<int>(fl_get_slider_value(vertical_slider_)));
    redraw(state);
  }
}

void KPW_mox::redraw(const loop_state& state) {
  view_->xforms_redraw(kZoomScales[state.zoom]);
  fl_redraw_object(horizontal_slider_);
  fl_redraw_object(vertical_slider_);
  // The redraw paints the chart without state, so the step colours are laid on again.
  highlight_activation_step(state.current.data());
}

void KPW_mox::follow_linked_inputs() {
  int event = -1;
  int boolean = -1;
  for (int i = 0; i < view_->nbr_inputs(); ++i) {
    const bool is_event = view_->type_input(i) == "event";
    // Separate counters give each input its place within its own list. Example: inputs event,
    // bool, event get event box 1, bool box 1, event box 2; +1 because check browser lines count
    // from 1.
    const int box = is_event ? ++event : ++boolean;
    const std::string name = view_->nom_input(i);
    if (input_link_->input_is_connect(name))
      (is_event ? events_ : bools_)->checked(box + 1, input_link_->input_is_set(name) ? 1 : 0);
  }
}

Fl_Widget* KPW_mox::clock_tick(loop_state& state) {
  int* current = state.current.data();
  if (state.init == 1) automaton_->etat_init(current);
  // Inputs start after the two blocks of state variables: with 3 state variables they start at
  // index 6.
  const int first_input = 2 * automaton_->nb_state_vars();
  const auto write_boxes = [&](Fl_Check_Browser* list, const std::vector<int>& inputs) {
    for (size_t j = 0; j < inputs.size(); ++j) {
      // A negative entry is a box that feeds no automaton input.
      if (inputs[j] >= 0)
        current[first_input + inputs[j]] = list->checked(static_cast<int>(j) + 1) ? 1 : 0;
    }
  };
  write_boxes(events_, boxes_.events);
  write_boxes(bools_, boxes_.bools);
  // An event lasts one tick.
  events_->check_none();
  for (int i = 0; i < view_->nbr_inputs(); ++i) {
    if (view_->type_input(i) == "event") input_link_->reset_input(view_->nom_input(i));
  }

  // The next values are written to the other buffer; the swap then makes them current, and the old
  // current becomes scratch for the next tick.
  if (automaton_->evaluation_etat_suivant(current, 1, state.next.data()) == 0) {
    std::cerr << "evaluation impossible " << std::endl;
    std::exit(1);
  }
  std::swap(state.current, state.next);
  current = state.current.data();

  export_actions(current);
  // The INIT tick sends every output as an initial value; other ticks send only the changes.
  if (state.init == 1) {
    output_link_->emit_initial();
  } else {
    output_link_->emit();
  }
  state.init = 0;

  highlight_activation_step(current);
  Fl::check();
  Fl_Widget* object = Fl::readqueue();
  // Painted again after the events are handled, since handling them may redraw the sheet over the
  // colours.
  highlight_activation_step(current);
  return object;
}

void KPW_mox::export_actions(const int* values) {
  // Outputs follow the inputs: with 3 state variables and 4 inputs the first output is at index
  // 10.
  const int first_output = 2 * automaton_->nb_state_vars() + automaton_->nb_inputs();
  for (int o = 0; o < automaton_->nb_outputs(); ++o) {
    if (values[first_output + o] == 1) output_link_->active_output(automaton_->nom_output(o));
  }
}

void KPW_mox::highlight_activation_step(const int* values) {
  // Drawing needs the window's context, which exists only while it is shown.
  if (!form_->shown()) return;
  form_->make_current();
  const std::vector<unsigned> colours = step_colours(*view_, *automaton_, values);
  for (size_t i = 0; i < colours.size(); ++i)
    view_->step_xforms_draw(static_cast<int>(i), colours[i]);
}
