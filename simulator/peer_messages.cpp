/*
 * Splits received chunks into text messages, and messages into blank-separated words.
 * received_messages chooses between one message per line and one message for the whole chunk, and
 * message_words then splits each message on its own.
 */
#include "simulator/peer_messages.h"

#include <algorithm>

namespace {

// The text up to the first NUL byte.
std::string up_to_nul(const char* begin, const char* end) {
  return std::string(begin, std::find(begin, end, '\0'));
}

}  // namespace

std::vector<std::string> received_messages(const char* data, int n) {
  std::vector<std::string> messages;
  if (!data || n <= 0) return messages;
  const char* const end = data + n;
  // For example "a b\nc\n" gives "a b" and "c", while "x\n" or "xy" gives only "x".
  if (end[-1] != '\n' || std::count(data, end, '\n') < 2) {
    messages.push_back(up_to_nul(data, end - 1));
    return messages;
  }
  for (const char* line = data; line != end;) {
    const char* const newline = std::find(line, end, '\n');
    messages.push_back(up_to_nul(line, newline));
    line = newline + 1;
  }
  return messages;
}

std::vector<std::string> message_words(const std::string& message) {
  std::vector<std::string> words;
  std::string::size_type start = message.find_first_not_of(' ');
  while (start != std::string::npos) {
    const std::string::size_type stop = message.find(' ', start);
    words.push_back(message.substr(start, stop - start));
    start = message.find_first_not_of(' ', stop);
  }
  return words;
}
