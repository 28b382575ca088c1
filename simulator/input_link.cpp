/*
 * Keeps one 0/1 value per chart input, fed either by a shared-memory client or by words read on
 * each input's own socket. receive polls that source and reports whether a clock tick was asked
 * for. The queries then look values_ up by name, and among duplicated names the last one wins.
 * Connections are opened and dropped through the link table that the base class owns.
 */
#include "simulator/input_link.h"

#include <iostream>

#include "simulator/IOshare.h"
#include "simulator/peer_messages.h"

KPW_input_link_mox::KPW_input_link_mox(const std::list<std::string>& names, const std::string&, int,
                                       IOsharemem_client* shm, const std::string&)
    : mox_link_object(names), values_(names.size(), 0), buffer_{}, shm_(shm) {}

void KPW_input_link_mox::new_socket_client(int i, const std::string& host, int port) {
  table_.open(i, host, port);
}

bool KPW_input_link_mox::input_is_set(const std::string& name) const {
  const int i = table_.last(name);
  return i >= 0 && values_[i] != 0;
}

bool KPW_input_link_mox::input_is_connect(const std::string& name) const {
  if (shm_) return true;
  const int i = table_.last(name);
  return i >= 0 && table_.connection(i) != nullptr;
}

bool KPW_input_link_mox::receive() {
  if (shm_) {
    const int asked = shm_->receive();
    // -1 means the sharing ended: the client is forgotten, so later calls read the sockets
    // instead.
    if (asked == -1) {
      shm_ = nullptr;
      return false;
    }
    for (int i = 0; i < table_.size(); ++i)
      values_[i] = shm_->input_is_set(table_.name(i));
    return asked == 1;
  }
  bool go = false;
  for (int i = 0; i < table_.size(); ++i) {
    SOCK* connection = table_.connection(i);
    if (!connection) continue;
    const int n = SOCK_read(connection, buffer_.data(), static_cast<int>(buffer_.size()));
    // A 0-byte read means the peer closed, so the connection is dropped without sending "end". A
    // negative result changes nothing.
    if (n == 0) table_.drop(i);
    if (n > 0 && read_words(i, n)) go = true;
  }
  return go;
}

bool KPW_input_link_mox::read_words(int i, int n) {
  bool go = false;
  // Words are acted on in order, so a chunk holding "set" and then "reset" leaves the input at 0.
  for (const std::string& message : received_messages(buffer_.data(), n)) {
    for (const std::string& word : message_words(message)) {
      if (word == "go") {
        go = true;
      } else if (word == "set") {
        values_[i] = 1;
      } else if (word == "reset") {
        values_[i] = 0;
      }
    }
  }
  return go;
}

void KPW_input_link_mox::reset_input(const std::string& name) {
  for (int i = 0; i < table_.size(); ++i) {
    if (table_.name(i) == name) values_[i] = 0;
  }
}

void KPW_input_link_mox::debug() const {
  for (int i = 0; i < table_.size(); ++i) {
    if (SOCK* connection = table_.connection(i)) {
      std::cerr << "connecte : n=" << i << "  :" << static_cast<const void*>(connection)
                << std::endl;
    }
  }
}
