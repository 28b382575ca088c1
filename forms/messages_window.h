// The Messages window: a long text listed line by line, which can be saved.
#ifndef MOX_FORMS_MESSAGES_WINDOW_H
#define MOX_FORMS_MESSAGES_WINDOW_H

#include <string>

// Shows text, one browser line per line of text, in a modal window titled
// "Messages" sized for lines of w characters, with the buttons "save" (the
// whole text to a file chosen with the pattern "*.txt") and "Quit". Returns
// after "Quit", or once the window has been closed.
void fl_show_Sbigmessages(const std::string& text, int w);

#endif
