// The editor's forms in real windows, driven by a timed script while they poll: their
// layouts, and what Ok, Cancel and a closed window give back.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "tests/support/gui_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/stream_capture.h"
#include "tests/support/widget_tree.h"
#include "tests/view/view_test_support.h"
#include "view/KPW_ASSERTION_form.h"
#include "view/KPW_IO_form.h"
#include "view/KPW_step_form.h"
#include "view/KPW_trans_form.h"

namespace {

using mox_test::act;
using mox_test::GuiScript;
using mox_test::GuiStep;
using mox_test::press;
using mox_test::pressed_is_read;
using mox_test::wait_until;

// The message box showing these lines, closed.
void close_message(GuiScript& script, const std::string& lines) {
  // Waits until a window shows a label equal to `lines`, newlines included, then presses that
  // window's Close button. A message that differs in any character leaves the script waiting.
  script.then("the message " + lines, wait_until([lines] { return mox_test::shown_label(lines); }))
      .then("close the message", press("Close"));
}

// The widget must be an `Fl_Input_` or a subclass; the cast is not checked.
void set_text(Fl_Widget* input, const std::string& text) {
  static_cast<Fl_Input_*>(input)->value(text.c_str());
}

std::string text_of(Fl_Widget* input) {
  return static_cast<Fl_Input_*>(input)->value();
}

// `Fl_Browser` numbers its lines from 1 to size(), hence the loop bounds.
std::vector<std::string> lines_of(Fl_Widget* browser) {
  auto* b = static_cast<Fl_Browser*>(browser);
  std::vector<std::string> lines;
  for (int n = 1; n <= b->size(); ++n)
    lines.push_back(b->text(n));
  return lines;
}

// The form's widget rows, its own position left out.
std::vector<std::string> layout_of(Fl_Window& form) {
  std::vector<std::string> rows;
  for (mox_test::WidgetRow row : mox_test::widget_rows(form)) {
    // The depth-0 row is the window itself. Zeroing its place lets the expected rows hold 0 0
    // wherever the window is shown.
    if (row.depth == 0) row.x = row.y = 0;
    rows.push_back(to_string(row));
  }
  return rows;
}

// Builds one expected layout line in the text form that `layout_of` produces, so layouts compare
// as whole vectors of strings.
std::string row(int depth, const std::string& kind, int x, int y, int w, int h,
                const std::string& label, int box, int type, int align, int font, int size) {
  return std::to_string(depth) + " " + kind + " " + std::to_string(x) + " " + std::to_string(y) +
         " " + std::to_string(w) + " " + std::to_string(h) + " \"" + label +
         "\" box=" + std::to_string(box) + " type=" + std::to_string(type) +
         " align=" + std::to_string(align) + " font=" + std::to_string(font) +
         " size=" + std::to_string(size);
}

gt_declaration_variables declaration(const std::string& type, const std::string& name) {
  // The name is passed by address; it is a parameter, so it only lives for this call.
  return gt_declaration_variables(type, &name);
}

class EditorForms : public testing::Test {
 protected:
  // `end()` closes the parent group, so that widgets created later are not added to it.
  EditorForms() : parent(300, 200, "editor parent") { parent.end(); }
  void SetUp() override {
    view_test::start_forms();
    // Run before each test so that nothing queued by an earlier test is read by this one.
    mox_test::drain_readqueue();
  }
  // Waits for the form to be shown, and notes whether its parent is active then.
  GuiStep shown(Fl_Window* form) {
    // A GuiStep that returns false until the form is shown, so the script waits on it. At the
    // first true it records whether the parent was active at that moment.
    return [this, form] {
      if (!form->shown()) return false;
      parent_was_active = parent.active();
      return true;
    };
  }
  // Runs the script around activation; the parent must be inactive while the form is shown.
  template <class Activation>
  int run(GuiScript& script, Activation activation) {
    // Reset to true so that a form that never shows leaves it true, and the check below fails.
    parent_was_active = true;
    // Started before activation, because activation does not return until the form is left. The
    // script's steps run while it waits.
    script.start();
    const int answer = activation();
    EXPECT_TRUE(script.finished());
    // The form must disable its parent while shown and enable it again afterwards.
    EXPECT_FALSE(parent_was_active);
    EXPECT_TRUE(parent.active());
    return answer;
  }

  Fl_Window parent;
  bool parent_was_active = true;
};

// Outputs o (a level), p (an impulse) and o again; a step of type Ei with seventeen
// actions: the first a stored S on o, then N on p, then fifteen on o with conditions c2..c16.
class StepForm : public EditorForms {
 protected:
  // A step of type ETAPE_EIS named "7"; `mon_xpos` later reads 2.
  StepForm() : step(ETAPE_EIS, 7, 2, 3, nullptr) {
    // Action 0: a stored S on output 0 ("o") with condition "1".
    step.actions.emplace_back(0, QUALIFICATIF_S, "1");
    step.actions.emplace_back(1, QUALIFICATIF_N, "a");
    // Fifteen more actions give seventeen in all, two more than the form's fifteen rows.
    for (int i = 2; i < 17; ++i)
      step.actions.emplace_back(0, QUALIFICATIF_L, "c" + std::to_string(i));
    step.pre = {1};
    step.post = {2};
  }
  int activation(KPW_step_form& form) {
    // Passes 3 as the number of `outputs`; the test sets `script` before calling this.
    return run(*script, [&] { return form.activation(0, nullptr, 3, outputs); });
  }

  // "o" is declared twice, at indices 0 and 2, so a row renamed to "o" must choose between them.
  const gt_declaration_variables outputs[3] = {declaration("bool", "o"), declaration("event", "p"),
                                               declaration("bool", "o")};
  tpen_etape step;
  GuiScript* script = nullptr;
};

TEST_F(StepForm, LayoutAndFilling) {
  KPW_step_form form(&parent, step);
  std::vector<std::string> rows;
  std::vector<std::string> texts;
  std::vector<int> buttons;
  GuiScript script;
  // The look step reads the widgets while the form is shown, before Cancel closes it.
  script.then("up", shown(form.form)).then("look", act([&] {
                                             ASSERT_TRUE(mox_test::show_and_wait(*form.form));
                                             rows = layout_of(*form.form);
                                             texts.push_back(text_of(form.number_input));
                                             for (Fl_Widget* input : form.row_inputs)
                                               texts.push_back(text_of(input));
                                             for (Fl_Widget* b : form.type_buttons)
                                               buttons.push_back(
                                                   static_cast<Fl_Button*>(b)->value());
                                             mox_test::save_screenshot(*form.form,
                                                                       "editor_step_form");
                                           }));
  script.then("cancel", press("Cancel"));
  this->script = &script;
  EXPECT_EQ(activation(form), 0);
  EXPECT_FALSE(form.form->shown());

  std::vector<std::string> expected = {
      row(0, "Fl_Window", 0, 0, 590, 470, "", 0, 240, 1, 0, 14),
      row(1, "Fl_Box", 0, 0, 590, 470, "", 2, 0, 0, 0, 14),
      row(1, "Fl_FormsText", 80, 60, 80, 20, "Actions", 0, 0, 16, 1, 14),
      row(1, "Fl_FormsText", 380, 60, 100, 20, "Action Conditions", 0, 0, 16, 1, 14),
      row(1, "Fl_FormsText", 30, 25, 50, 20, "Type", 0, 0, 16, 1, 14),
      row(1, "Fl_Input", 470, 20, 60, 30, "Number:", 3, 0, 4, 1, 14),
      row(1, "Fl_Group", 80, 20, 270, 30, "", 0, 0, 1, 0, 14),
  };
  const char* const labels[] = {"N", "I", "M", "Bm", "Em", "E", "Ei", "Se", "Sei"};
  // Nine type buttons, 30 pixels wide from x 80. The last one, "Sei", is at 80 + 30 * 8 = 320.
  for (int b = 0; b < 9; ++b)
    expected.push_back(row(2, "Fl_Button", 80 + 30 * b, 20, 30, 30, labels[b], 2, 102, 0, 0, 14));
  // Fifteen rows, each an output field at x 20 and a condition field at x 310, 20 pixels apart.
  // The last row is at y 90 + 20 * 14 = 370.
  for (int i = 0; i < 15; ++i) {
    expected.push_back(row(1, "Fl_Input", 20, 90 + 20 * i, 260, 20, "", 3, 0, 4, 0, 14));
    expected.push_back(row(1, "Fl_Input", 310, 90 + 20 * i, 260, 20, "", 3, 0, 4, 0, 14));
  }
  expected.push_back(row(1, "Fl_Button", 40, 410, 50, 40, "Ok", 2, 0, 0, 0, 14));
  expected.push_back(row(1, "Fl_Button", 110, 410, 80, 40, "Cancel", 2, 0, 0, 0, 14));
  EXPECT_EQ(rows, expected);

  // The name, the fifteen first actions' outputs, then their conditions.
  std::vector<std::string> shown_texts = {"7", "o", "p"};
  // Outputs shown for rows 2 to 14. Actions 15 and 16 ("c15", "c16") have no row.
  for (int i = 2; i < 15; ++i)
    shown_texts.push_back("o");
  // Rows 0 and 1 show the conditions "1" and "a". The loop then adds "c2" to "c14".
  shown_texts.insert(shown_texts.end(), {"1", "a"});
  for (int i = 2; i < 15; ++i)
    shown_texts.push_back("c" + std::to_string(i));
  EXPECT_EQ(texts, shown_texts);
  // Only the seventh button, "Ei", is set, matching ETAPE_EIS.
  EXPECT_EQ(buttons, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0, 0}));
  // After Cancel, `value()` still equals the step passed in.
  EXPECT_FALSE(form.value() != step);
}

// Ok: the type and number taken; an unchanged row keeps its action (S stays S), a changed
// one takes the last output of its name (P for an impulse, N for a level), an emptied one
// goes, and the two actions beyond the rows stay.
TEST_F(StepForm, OkRebuildsTheActions) {
  KPW_step_form form(&parent, step);
  GuiScript script;
  script.then("up", shown(form.form))
      .then("edit", act([&] {
              // Button 8 is "Sei". `setonly` clears the other buttons of the group, giving
              // ETAPE_SEIS.
              static_cast<Fl_Button*>(form.type_buttons[8])->setonly();
              set_text(form.number_input, "12");
              // `row_inputs[i]` is row i's output and `row_inputs[15 + i]` its condition.
              set_text(form.row_inputs[15 + 0], "b");  // the condition of the unchanged row
              set_text(form.row_inputs[1], "o");       // p becomes o
              // Row 1, renamed to the level "o" with its condition emptied, becomes (2, N, "1").
              // The output is the last "o", index 2, and the empty condition turns into "1".
              set_text(form.row_inputs[15 + 1], "");
              set_text(form.row_inputs[2], "");
              // Row 3, renamed to the impulse "p", becomes (1, P, "c3"). Row 2, with its output
              // emptied, is removed.
              set_text(form.row_inputs[3], "p");
            }));
  script.then("ok", press("Ok"));
  this->script = &script;
  ASSERT_EQ(activation(form), 1);
  const tpen_etape edited = form.value();
  EXPECT_EQ(edited.mon_type(), ETAPE_SEIS);
  EXPECT_EQ(edited.mon_nom(), "12");
  EXPECT_EQ(edited.mon_xpos(), 2);
  EXPECT_EQ(edited.pre, std::set<int>{1});
  EXPECT_EQ(edited.post, std::set<int>{2});
  // Row 0 keeps S, output 0 and order, and takes only its new condition "b".
  std::list<tpen_action> expected = {tpen_action(0, QUALIFICATIF_S, "b"),
                                     tpen_action(2, QUALIFICATIF_N, "1"),
                                     tpen_action(1, QUALIFICATIF_P, "c3")};
  // Rows 4 to 14 are unchanged, and actions 15 and 16 are kept after them.
  for (int i = 4; i < 17; ++i)
    expected.emplace_back(0, QUALIFICATIF_L, "c" + std::to_string(i));
  EXPECT_EQ(edited.actions, expected);
}

// An output that is not declared, or a number that is not decimal digits, is told and
// leaves the step unchanged; so do Cancel and closing the window.
TEST_F(StepForm, RefusalsCancelAndClosing) {
  // Each refusal must show exactly this message. Numbers are refused when signed, when they have
  // leading zeros, or when they are beyond an int.
  const struct {
    std::string what;
    std::string number, output;
    std::string message;
    bool close;
  } table[] = {
      {"unknown output", "7", "zz", "zz\n\nNOT FOUND in outputs table: step left unchanged !",
       false},
      {"signed number", "-3", "o",
       "-3\nis not a STEP NUMBER\n(decimal digits only): step left unchanged !", false},
      {"leading zeros", "007", "o",
       "007\nis not a STEP NUMBER\n(decimal digits only): step left unchanged !", false},
      {"beyond an int", "2147483648", "o",
       "2147483648\nis not a STEP NUMBER\n(decimal digits only): step left unchanged !", false},
      {"far beyond an int", "99999999999999999999", "o",
       "99999999999999999999\nis not a STEP NUMBER\n(decimal digits only): step left "
       "unchanged !",
       false},
      {"cancel", "9", "p", "", false},
      {"closed window", "9", "p", "", true},
  };
  for (const auto& c : table) {
    KPW_step_form form(&parent, step);
    GuiScript script;
    script.then("up", shown(form.form)).then("edit", act([&] {
                                               set_text(form.number_input, c.number);
                                               set_text(form.row_inputs[1], c.output);
                                             }));
    // After a refusal, closing the message is enough: activation returns 0 without a further
    // press.
    if (!c.message.empty()) {
      script.then("ok", press("Ok"));
      close_message(script, c.message);
    } else if (c.close) {
      script.then("close", mox_test::close_front_window());
    } else {
      script.then("cancel", press("Cancel"));
    }
    this->script = &script;
    // Captured so that whatever the form writes to the error stream stays out of the test output.
    mox_test::stream_capture err;
    EXPECT_EQ(activation(form), 0) << c.what;
    // Refusal, Cancel and closing all leave `value()` equal to the original step.
    EXPECT_FALSE(form.value() != step) << c.what;
  }
}

// An output may have an empty name: its action shows as an empty row, which Ok keeps as it
// was; the largest number an int holds is a step number.
TEST_F(EditorForms, AnUnchangedEmptyRowKeepsItsAction) {
  // The second output, an event, has an empty name, so actions on output 1 show as empty rows.
  const gt_declaration_variables outputs[2] = {declaration("bool", "o"), declaration("event", "")};
  tpen_etape step(ETAPE_NS, 3, 1, 1, nullptr);
  step.actions.emplace_back(1, QUALIFICATIF_S, "x");
  step.actions.emplace_back(0, QUALIFICATIF_N, "1");
  step.actions.emplace_back(1, QUALIFICATIF_D, "1");
  KPW_step_form form(&parent, step);
  std::vector<std::string> rows;
  GuiScript script;
  script.then("up", shown(form.form)).then("look and edit", act([&] {
                                             for (int i = 0; i < 3; ++i)
                                               rows.push_back(text_of(form.row_inputs[i]));
                                             // 2147483647 is accepted, while 2147483648 was
                                             // refused above.
                                             set_text(form.number_input, "2147483647");
                                           }));
  script.then("ok", press("Ok"));
  ASSERT_EQ(run(script, [&] { return form.activation(0, nullptr, 2, outputs); }), 1);
  // Rows 0 and 2 are empty because output 1's name is empty. Since that matches the row, Ok keeps
  // these actions, including S and D.
  EXPECT_EQ(rows, (std::vector<std::string>{"", "o", ""}));
  const tpen_etape edited = form.value();
  EXPECT_EQ(edited.mon_nom(), "2147483647");
  EXPECT_EQ(edited.actions, step.actions);
}

class TransForm : public EditorForms {
 protected:
  // A chart with the inputs a and b and the step 1.
  void SetUp() override {
    EditorForms::SetUp();
    // A chart whose vocabulary the transition form checks against: the event "a", the boolean "b"
    // and the step 1.
    chart = view_test::load_chart(
        dir,
        "Name: c\nInput:\n\"a\": event\n\"b\": bool\nEndInput:\nOutput:\nEndOutput:\nStep:\n"
        "IS: 1 2 2 \nEndStep:\nTransition:\nEndTransition:\nLink:\nEndLinkTable:\n"
        "Assertion:\nEndAssertion:\n");
    ASSERT_TRUE(chart);
  }
  view_test::scratch_dir dir;
  std::unique_ptr<visugrafcet> chart;
};

TEST_F(TransForm, LayoutAndFilling) {
  const struct {
    // The receptivity is split at its last ':'. "a:b:X1" puts "a:b" in Event and "X1" in Bool.
    // Without a ':' everything goes to Bool. Cancel keeps the receptivity as it was.
    std::string receptivity, event, boolean;
  } table[] = {
      {"a:b", "a", "b"}, {"a:b:X1", "a:b", "X1"}, {"b * X1", "", "b * X1"}, {"a:", "a", ""},
      {"", "", ""},
  };
  for (const auto& c : table) {
    tpen_transition transition(1, 2, 3);
    transition.ma_receptivite(c.receptivity);
    KPW_trans_form form(&parent, transition);
    std::vector<std::string> rows;
    std::string event, boolean;
    GuiScript script;
    script.then("up", shown(form.form)).then("look", act([&] {
                                               ASSERT_TRUE(mox_test::show_and_wait(*form.form));
                                               rows = layout_of(*form.form);
                                               event = text_of(form.event_input);
                                               boolean = text_of(form.bool_input);
                                             }));
    script.then("cancel", press("Cancel"));
    EXPECT_EQ(run(script, [&] { return form.activation(*chart); }), 0);
    EXPECT_EQ(event, c.event) << c.receptivity;
    EXPECT_EQ(boolean, c.boolean) << c.receptivity;
    EXPECT_EQ(form.value().ma_receptivite(), c.receptivity);
    EXPECT_EQ(rows,
              (std::vector<std::string>{
                  row(0, "Fl_Window", 0, 0, 520, 150, "TRANSITION CONDITION", 0, 240, 1, 0, 14),
                  row(1, "Fl_Box", 0, 0, 520, 150, "", 2, 0, 0, 0, 14),
                  row(1, "Fl_Input", 50, 20, 200, 30, "Event", 3, 0, 4, 1, 14),
                  row(1, "Fl_Input", 300, 20, 200, 30, "Bool", 3, 0, 4, 1, 14),
                  row(1, "Fl_Button", 40, 80, 50, 40, "Ok", 2, 0, 0, 0, 14),
                  row(1, "Fl_Button", 110, 80, 80, 40, "Cancel", 2, 0, 0, 0, 14),
              }));
  }
}

TEST_F(TransForm, OkAndRefusals) {
  // The suffix of each refusal message, shown after the refused text.
  const std::string refused =
      "\nis not a CORRECT EXPRESSION\n"
      "(missing operator or undefined variable in the I/O list)";
  const struct {
    std::string event, boolean;
    int answer;
    std::string receptivity;
    std::vector<std::string> messages;
  } table[] = {
      {"a", "b * X1", 1, "a:b * X1", {}},
      {"", "", 1, "1", {}},
      {"a", "", 1, "a:", {}},
      {"", "not RE1", 1, "not RE1", {}},
      {"zz", "b", 0, "old", {"zz" + refused}},
      {"a", "b +", 0, "old", {"b +" + refused}},
      {"a +", "zz", 0, "old", {"a +" + refused, "zz" + refused}},
  };
  for (const auto& c : table) {
    tpen_transition transition(1, 2, 3);
    transition.ma_receptivite("old");
    KPW_trans_form form(&parent, transition);
    GuiScript script;
    script.then("up", shown(form.form)).then("edit", act([&] {
                                               set_text(form.event_input, c.event);
                                               set_text(form.bool_input, c.boolean);
                                             }));
    script.then("ok", press("Ok"));
    for (const std::string& message : c.messages)
      close_message(script, message);
    mox_test::stream_capture err;  // the expression checker's trace
    EXPECT_EQ(run(script, [&] { return form.activation(*chart); }), c.answer) << c.event;
    EXPECT_EQ(form.value().ma_receptivite(), c.receptivity) << c.event;
  }
}

TEST_F(EditorForms, SignalFormLayoutAndOkAtOnce) {
  // Passed with a count of 2; the browser lists each entry as "type name".
  const gt_declaration_variables table[] = {declaration("event", "a"), declaration("bool", "b")};
  KPW_IO_form form(&parent, "INPUTS", 2, table);
  std::vector<std::string> rows, lines;
  GuiScript script;
  script.then("up", shown(form.form)).then("look", act([&] {
                                             ASSERT_TRUE(mox_test::show_and_wait(*form.form));
                                             rows = layout_of(*form.form);
                                             lines = lines_of(form.browser);
                                             mox_test::save_screenshot(*form.form,
                                                                       "editor_signal_form");
                                           }));
  // This form's button reads "OK", unlike "Ok" in the step and transition forms.
  script.then("ok", press("OK"));
  mox_test::stream_capture err;
  EXPECT_EQ(run(script, [&] { return form.activation(); }), 1);
  // One line per element, each list one element longer, ending with the list `value()` returns.
  EXPECT_EQ(err.take(), "(a : event)\n(a : event, b : bool)\n");
  EXPECT_EQ(lines, (std::vector<std::string>{"event a", "bool b"}));
  EXPECT_EQ(form.value(), (std::list<gt_declaration_variables>{table[0], table[1]}));
  EXPECT_EQ(rows, (std::vector<std::string>{
                      row(0, "Fl_Window", 0, 0, 590, 360, "", 0, 240, 1, 0, 14),
                      row(1, "Fl_Box", 0, 0, 590, 360, "", 2, 0, 0, 0, 14),
                      row(1, "Fl_Browser", 350, 20, 230, 330, "", 0, 2, 2, 0, 14),
                      row(1, "Fl_Button", 40, 150, 80, 40, "add signal", 2, 0, 0, 8, 12),
                      row(1, "Fl_Button", 160, 150, 80, 40, "del signal", 2, 0, 0, 8, 12),
                      row(1, "Fl_Input", 80, 60, 200, 30, "", 3, 0, 4, 8, 12),
                      row(1, "Fl_Button", 20, 60, 50, 30, "Event", 2, 1, 0, 8, 12),
                      row(1, "Fl_FormsText", 30, 20, 260, 30, "INPUTS monitor", 0, 0, 16, 1, 12),
                      row(1, "Fl_Button", 60, 280, 40, 40, "OK", 2, 0, 0, 1, 12),
                      row(1, "Fl_Button", 170, 280, 60, 40, "cancel", 2, 0, 0, 1, 12),
                  }));
}

// Adding with and without "Event", refusing an empty or a declared name, deleting.
TEST_F(EditorForms, SignalFormEditing) {
  const gt_declaration_variables table[] = {declaration("event", "a"), declaration("bool", "b")};
  KPW_IO_form form(&parent, "OUTPUTS", 2, table);
  // The Event toggle: set, an added name is declared as an event; clear, as a bool.
  auto* event = static_cast<Fl_Button*>(form.event_button);
  std::vector<std::string> after_event, after_bool, after_refusals;
  std::string field_after_event, field_after_refusal;
  int event_after_event = -1;
  GuiScript script;
  // "c" is added with Event set. Afterwards the field is empty and Event is clear again, so the
  // next name "d" is added as a bool.
  script.then("up", shown(form.form)).then("type c", act([&] {
                                             set_text(form.name_input, "c");
                                             event->value(1);
                                           }));
  // Waits until the form has read the press before the next step looks at the widgets.
  script.then("add", press("add signal")).then("read", pressed_is_read());
  script.then("look", act([&] {
                after_event = lines_of(form.browser);
                field_after_event = text_of(form.name_input);
                event_after_event = event->value();
                set_text(form.name_input, "d");
              }));
  script.then("add", press("add signal")).then("read", pressed_is_read());
  script.then("look", act([&] {
                after_bool = lines_of(form.browser);
                set_text(form.name_input, "");
              }));
  // An empty name is refused with a message, and the list is unchanged.
  script.then("add empty", press("add signal"));
  close_message(script, "\na signal needs a NAME: nothing added\n");
  script.then("type a", act([&] { set_text(form.name_input, "a"); }));
  // The name "a" is already declared, so it is refused, and the field keeps "a".
  script.then("add a again", press("add signal"));
  close_message(script, "a\nis already declared: nothing added\n");
  // Deleting with no line selected leaves the list as it was.
  script.then("del nothing", press("del signal")).then("read", pressed_is_read());
  script.then("look", act([&] {
                after_refusals = lines_of(form.browser);
                field_after_refusal = text_of(form.name_input);
                static_cast<Fl_Browser*>(form.browser)->select(2);
              }));
  script.then("del b", press("del signal")).then("read", pressed_is_read());
  script.then("ok", press("OK"));
  mox_test::stream_capture err;
  EXPECT_EQ(run(script, [&] { return form.activation(); }), 1);
  EXPECT_EQ(after_event, (std::vector<std::string>{"event a", "bool b", "event c"}));
  EXPECT_EQ(field_after_event, "");
  EXPECT_EQ(event_after_event, 0);
  EXPECT_EQ(after_bool, (std::vector<std::string>{"event a", "bool b", "event c", "bool d"}));
  EXPECT_EQ(after_refusals, after_bool);
  EXPECT_EQ(field_after_refusal, "a");
  // Ok answers the edited list: "b" deleted, "c" and "d" added.
  EXPECT_EQ(form.value(),
            (std::list<gt_declaration_variables>{
                declaration("event", "a"), declaration("event", "c"), declaration("bool", "d")}));
}

TEST_F(EditorForms, SignalFormCancelAndClose) {
  const gt_declaration_variables table[] = {declaration("event", "a")};
  // Both Cancel and closing the window answer 0 and an empty `value()`. The step form, by
  // contrast, gives back its step unchanged.
  for (const bool close : {false, true}) {
    KPW_IO_form form(&parent, "INPUTS", 1, table);
    GuiScript script;
    script.then("up", shown(form.form));
    script.then("leave", close ? mox_test::close_front_window() : press("cancel"));
    EXPECT_EQ(run(script, [&] { return form.activation(); }), 0);
    EXPECT_TRUE(form.value().empty());
  }
}

TEST_F(EditorForms, AssertionFormLayoutAndEditing) {
  const std::string table[] = {"X1", "not ( X1 * X2 )"};
  KPW_ASSERTION_form form(&parent, "ASSERTIONS", 2, table);
  std::vector<std::string> rows;
  std::string field;
  GuiScript script;
  script.then("up", shown(form.form)).then("look", act([&] {
                                             ASSERT_TRUE(mox_test::show_and_wait(*form.form));
                                             rows = layout_of(*form.form);
                                             // "@b X3" is added twice below. Assertions accept a
                                             // repeat, and the field is not cleared after adding.
                                             set_text(form.text_input, "@b X3");
                                           }));
  script.then("add", press("add assertion")).then("read", pressed_is_read());
  script.then("add again", press("add assertion")).then("read", pressed_is_read());
  script.then("look", act([&] {
                field = text_of(form.text_input);
                static_cast<Fl_Browser*>(form.browser)->select(1);
              }));
  script.then("del", press("del assertion")).then("read", pressed_is_read());
  script.then("ok", press("OK"));
  mox_test::stream_capture err;
  EXPECT_EQ(run(script, [&] { return form.activation(); }), 1);
  EXPECT_EQ(field, "@b X3");
  EXPECT_EQ(form.value(), (std::list<std::string>{"not ( X1 * X2 )", "@b X3", "@b X3"}));
  // As in the signal form, each line holds one more element, ending with the list `value()`
  // returns.
  EXPECT_EQ(err.take(),
            "(not ( X1 * X2 ))\n(not ( X1 * X2 ), @b X3)\n(not ( X1 * X2 ), @b X3, @b X3)\n");
  EXPECT_EQ(rows,
            (std::vector<std::string>{
                row(0, "Fl_Window", 0, 0, 590, 360, "", 0, 240, 1, 0, 14),
                row(1, "Fl_Box", 0, 0, 590, 360, "", 2, 0, 0, 0, 14),
                row(1, "Fl_Browser", 350, 20, 230, 330, "", 0, 2, 2, 0, 14),
                row(1, "Fl_Button", 40, 150, 80, 40, "add assertion", 2, 0, 0, 8, 12),
                row(1, "Fl_Button", 160, 150, 80, 40, "del assertion", 2, 0, 0, 8, 12),
                row(1, "Fl_Input", 80, 60, 200, 30, "", 3, 0, 4, 0, 14),
                row(1, "Fl_FormsText", 30, 20, 260, 30, "ASSERTIONS monitor", 0, 0, 16, 8, 12),
                row(1, "Fl_Button", 60, 280, 40, 40, "OK", 2, 0, 0, 1, 12),
                row(1, "Fl_Button", 170, 280, 60, 40, "cancel", 2, 0, 0, 1, 12),
            }));

  // A second form on the same table, left with Cancel, answers 0 and an empty list.
  KPW_ASSERTION_form cancelled(&parent, "ASSERTIONS", 2, table);
  GuiScript cancel;
  cancel.then("up", shown(cancelled.form)).then("cancel", press("cancel"));
  EXPECT_EQ(run(cancel, [&] { return cancelled.activation(); }), 0);
  EXPECT_TRUE(cancelled.value().empty());
}

}  // namespace
