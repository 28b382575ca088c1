// Closing and showing a form built with the toolkit's forms calls.
#ifndef MOX_FORMS_FORM_END_H
#define MOX_FORMS_FORM_END_H

class Fl_Window;

// Closes the forms being built (fl_end_form) and keeps every widget where it
// was placed, counted from the window's top left corner: the toolkit's
// fl_end_form turns the y axis upside down while its fl_flip is set.
void fl_end_form_as_placed();

// Shows the form under the mouse with the title, as a window that stays
// above the program's other windows and leaves them their input. The
// toolkit's fl_show_form makes a transient form modal instead, so that no
// other window of the program takes a click while it is shown.
void fl_show_form_above(Fl_Window* form, const char* title);

#endif
