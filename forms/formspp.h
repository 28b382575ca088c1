// std::string front-ends of the toolkit's forms calls, and the message,
// alert, question and input boxes. Every text is shown as it is: it is never
// taken as a printf format.
#ifndef MOX_FORMS_FORMSPP_H
#define MOX_FORMS_FORMSPP_H

#include <FL/Enumerations.H>

#include <string>

class Fl_Widget;

// Sets the value of an input widget (an Fl_Input_); the widget copies text.
void fl_set_Sinput(Fl_Widget* input, const std::string& text);

// Adds to the group being built a forms text object at x, y, w, h with the
// given box type and a left-aligned label holding a copy of text, which
// lives as long as the object.
Fl_Widget* fl_add_Stext(Fl_Boxtype box, int x, int y, int w, int h, const std::string& text);

// Appends one line to a browser (an Fl_Browser).
void fl_add_browser_Sline(Fl_Widget* browser, const std::string& text);

// Replaces the text of line n (from 1) of a browser; nothing happens when the
// browser has no line n.
void fl_replace_browser_Sline(Fl_Widget* browser, int n, const std::string& text);

// Gives the widget a copy of text as its label, cut to its first n
// characters when 0 <= n < text length.
void fl_set_object_Slabel(Fl_Widget* widget, const std::string& text, int n);

// Input box with the prompt and default_text as the field's initial value;
// the entered text, or "" when the box is cancelled.
std::string fl_show_Sinput(const std::string& prompt, const std::string& default_text);

// Input box offering v written in fixed point with six decimals; the number
// the answer begins with, or v when the box is cancelled or the answer does
// not begin with a number.
double fl_show_double(const char* prompt, double v);
double fl_show_double(const std::string& prompt, double v);

// Input box offering v; the whole number the answer begins with, or v when
// the box is cancelled or the answer does not begin with a number an int
// holds.
int fl_show_int(const char* prompt, int v);

// Question box with the buttons "No" and "Yes"; 1 for "Yes", else 0. The
// second argument is not used.
int fl_show_Squestion(const std::string& text, int);

// Message box showing text; returns when it is closed.
void fl_show_Smessages(const std::string& text);

// Alert box showing text; returns when it is closed.
void fl_show_Salert(const std::string& text);

#endif
