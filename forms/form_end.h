// Closing a form built with the toolkit's forms calls.
#ifndef MOX_FORMS_FORM_END_H
#define MOX_FORMS_FORM_END_H

// Closes the forms being built (fl_end_form) and keeps every widget where it
// was placed, counted from the window's top left corner: the toolkit's
// fl_end_form turns the y axis upside down while its fl_flip is set.
void fl_end_form_as_placed();

#endif
