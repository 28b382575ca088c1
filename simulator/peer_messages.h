// Reading the text messages of the controlling service and of the peers.
#ifndef MOX_SIMULATOR_PEER_MESSAGES_H
#define MOX_SIMULATOR_PEER_MESSAGES_H

#include <string>
#include <vector>

// The messages held by one received chunk of n bytes, in order. A chunk
// that ends in a newline and holds several newlines carries one message per
// line (without its newline); any other chunk is one message, its last
// byte dropped as its terminator. Each message ends at its first NUL byte.
// A chunk of no bytes holds no message.
std::vector<std::string> received_messages(const char* data, int n);

// The words of one message: separated by blanks only (a newline or a tab
// belongs to its word), runs of blanks giving no empty words.
std::vector<std::string> message_words(const std::string& message);

#endif
