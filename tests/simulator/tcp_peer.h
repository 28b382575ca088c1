// A TCP peer played by the test: it listens on 127.0.0.1 at a port the
// system chooses and talks over the connections it accepts. Every wait is
// bounded in time.
#ifndef MOX_TESTS_SIMULATOR_TCP_PEER_H
#define MOX_TESTS_SIMULATOR_TCP_PEER_H

#include <string>

#include "simulator/sock.h"

namespace mox_test {

// Time bound of every wait of the tests, in milliseconds.
constexpr int kWaitMs = 5000;

// Gives the record's socket a receive and send time-out of ms
// milliseconds, so that a test that waits for nothing fails instead of
// hanging (and a receive can be made to fail).
void bound(SOCK* rec, int ms = kWaitMs);

// One connection of the test's peer, closed by the destructor.
class peer_connection {
 public:
  explicit peer_connection(int fd = -1) : fd_(fd) {}
  ~peer_connection();
  peer_connection(peer_connection&& other) noexcept;
  peer_connection& operator=(peer_connection&& other) noexcept;
  peer_connection(const peer_connection&) = delete;
  peer_connection& operator=(const peer_connection&) = delete;

  bool valid() const { return fd_ >= 0; }
  // Sends all the bytes at once.
  void send(const std::string& bytes) const;
  // Exactly n bytes, or what came before the time bound.
  std::string receive(size_t n) const;
  // Whatever arrives within ms milliseconds (empty when nothing).
  std::string receive_available(int ms = 100) const;
  // True when the other side closed the connection within the time bound
  // (after whatever bytes it still had sent).
  bool closed_by_other_side() const;
  void close();

 private:
  int fd_;
};

class tcp_listener {
 public:
  tcp_listener();
  ~tcp_listener();
  tcp_listener(const tcp_listener&) = delete;
  tcp_listener& operator=(const tcp_listener&) = delete;

  int port() const { return port_; }
  // The next connection, or an invalid one after the time bound.
  peer_connection accept() const;
  // True when a connection is waiting within ms milliseconds.
  bool pending(int ms = 100) const;
  void close();

 private:
  int fd_;
  int port_;
};

// A port of 127.0.0.1 where nothing listens.
int closed_port();

}  // namespace mox_test

#endif
