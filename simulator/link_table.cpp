/*
 * Holds each signal's peer address and socket, found by name or by position. relink changes them
 * and opens new connections through a caller-given opener, so each kind of link can greet its peer
 * in its own way. A close sends "end" unless the peer closed first. parse_port turns typed text
 * into a port.
 */
#include "simulator/link_table.h"

#include <climits>
#include <cstdlib>
#include <cstring>

const char* const kInitialSetMessage = "initial_set\n";
const char* const kInitialResetMessage = "initial_reset\n";
const char* const kSetMessage = "set\n";
const char* const kResetMessage = "reset\n";
const char* const kEndMessage = "end\n";

void send_text(SOCK* connection, const char* text) {
  SOCK_write(connection, text, static_cast<int>(std::strlen(text)));
}

mox_link_table::mox_link_table(const std::list<std::string>& names) {
  signals_.reserve(names.size());
  for (const std::string& name : names) {
    signals_.push_back(signal{});
    signals_.back().name = name;
  }
}

mox_link_table::~mox_link_table() {
  for (int i = 0; i < size(); ++i)
    close(i, true);
}

int mox_link_table::first(const std::string& name) const {
  for (int i = 0; i < size(); ++i) {
    if (signals_[i].name == name) return i;
  }
  return -1;
}

int mox_link_table::last(const std::string& name) const {
  for (int i = size() - 1; i >= 0; --i) {
    if (signals_[i].name == name) return i;
  }
  return -1;
}

void mox_link_table::relink(int i, const std::string& host, int port, const opener& open) {
  signal& s = signals_[i];
  // Relinking to the same address keeps the live connection, so pressing OK again with unchanged
  // fields does not reconnect.
  if (s.host == host && s.port == port) return;
  close(i, true);
  s.host = host;
  s.port = port;
  // Port 0 means unlinked: the address is recorded but no connection is opened.
  if (port != 0) open(i, host, port);
}

bool mox_link_table::connect(const std::string& host, int port, const std::string& name,
                             const opener& open) {
  const int i = first(name);
  if (i < 0) return false;
  relink(i, host, port, open);
  return true;
}

bool mox_link_table::open(int i, const std::string& host, int port) {
  close(i, true);
  signals_[i].connection = SOCK_make_client(host.c_str(), port);
  return signals_[i].connection != nullptr;
}

void mox_link_table::drop(int i) {
  close(i, false);
}

void mox_link_table::close(int i, bool say_end) {
  SOCK*& connection = signals_[i].connection;
  if (!connection) return;
  if (say_end) send_text(connection, kEndMessage);
  // The pointer is cleared after shutdown, so a second close, or the destructor, finds nothing
  // left to close.
  SOCK_shutdown(connection, 1);
  connection = nullptr;
}

int parse_port(const char* text) {
  // strtol stops at the first non-digit, so "8080abc" gives 8080 and "abc" gives 0; a null text
  // also gives 0.
  const long value = text ? std::strtol(text, nullptr, 10) : 0;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
