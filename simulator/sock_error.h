// The "Sock Error" message window of the socket helpers.
#ifndef MOX_SIMULATOR_SOCK_ERROR_H
#define MOX_SIMULATOR_SOCK_ERROR_H

// Shows the message in a modal window titled "Sock Error" with one OK
// button and no owner window; returns when the user closed it.
void sock_error_window(const char* message);

#endif
