// What the chart editor's modal dialogs share: building a form in top-left coordinates,
// the polling loop that waits for Ok or Cancel, and their messages.
#ifndef MOX_VIEW_EDITOR_DIALOG_H
#define MOX_VIEW_EDITOR_DIALOG_H

#include <functional>
#include <string>
#include <vector>

class Fl_Widget;
class Fl_Window;

// Starts a form of w x h pixels whose widgets are placed from its top left corner;
// end_editor_form closes it.
Fl_Window* begin_editor_form(int w, int h);
void end_editor_form();

// Shows the form under the mouse with the title and polls the toolkit until ok or cancel
// comes out of the forms queue; a window closed by the user counts as cancel, and every
// other object of the queue goes to on_other. The form is hidden again and the two buttons
// reset; true for ok.
bool poll_editor_dialog(Fl_Window* form, const char* title, Fl_Widget* ok, Fl_Widget* cancel,
                        const std::function<void(Fl_Widget*)>& on_other = nullptr);

// Runs an element's form over its deactivated parent (when there is one): fill sets the
// widgets, the form is polled, and Ok hands the widgets to apply, which answers whether it
// took them. 1 when it did, 0 for Cancel, a closed window or a refusal.
int run_element_form(Fl_Window* parent, Fl_Window* form, const char* title, Fl_Widget* ok,
                     Fl_Widget* cancel, const std::function<void()>& fill,
                     const std::function<bool()>& apply);

// Deactivates (activates) the window a dialog runs over, when there is one.
void deactivate_parent(Fl_Window* parent);
void activate_parent(Fl_Window* parent);

// The message box of three lines.
void show_editor_message(const std::string& first, const std::string& second,
                         const std::string& third);

// Sets a widget's label font and size.
void set_label_font(Fl_Widget* widget, int font, int size);

// A normal button whose label is in the Times face at size 12.
Fl_Widget* add_forms_button(int x, int y, int w, int h, const char* label);

// Makes a browser show its lines as they are, without reading "@" as a format mark.
void show_lines_as_typed(Fl_Widget* browser);

// The text of an input field.
std::string input_text(Fl_Widget* input);

// A list browser's lines, and the removal of its selected line (none: nothing happens).
std::vector<std::string> browser_lines(Fl_Widget* browser);
void delete_selected_line(Fl_Widget* browser);

#endif
