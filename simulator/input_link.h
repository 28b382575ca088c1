// Links of the chart's inputs to their peers: each input can be read, over
// its own TCP connection, from a peer listening on a host and port; a peer
// can also ask for a clock tick.
#ifndef MOX_SIMULATOR_INPUT_LINK_H
#define MOX_SIMULATOR_INPUT_LINK_H

#include <array>
#include <list>
#include <string>
#include <vector>

#include "simulator/link_object.h"

class IOsharemem_client;

class KPW_input_link_mox : public mox_link_object<KPW_input_link_mox> {
 public:
  // Every declared input of the chart in chart order; every input starts
  // unlinked at 0. host, port and base are not used. The shared-memory
  // client (or null) is not owned.
  KPW_input_link_mox(const std::list<std::string>& names, const std::string& host, int port,
                     IOsharemem_client* shm, const std::string& base);

  // Opens the connection of input i; nothing is sent on it.
  void new_socket_client(int i, const std::string& host, int port);
  // The value of the last input of that name; false when there is none.
  bool input_is_set(const std::string& name) const;
  // True when a shared-memory client is attached, else when the last input
  // of that name has a connection.
  bool input_is_connect(const std::string& name) const;
  // Reads every connected input once (this blocks until each peer sent
  // something); true when one of them asked for a tick. A peer that closed
  // its connection leaves its input unconnected, its value kept.
  bool receive();
  // The value of every input of that name becomes 0.
  void reset_input(const std::string& name);
  // Lists the connected inputs on the error stream.
  void debug() const;

 private:
  // Acts on the words of one received chunk; true when one was "go".
  bool read_words(int i, int n);

  std::vector<int> values_;
  std::array<char, 1000> buffer_;
  IOsharemem_client* shm_;
};

#endif
