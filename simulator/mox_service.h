// The simulator's side of the controlling service: a TCP server that paces
// the clock ("go") and asks for the connection of single signals
// ("connectin" or "connectout" with a signal name).
#ifndef MOX_SIMULATOR_MOX_SERVICE_H
#define MOX_SIMULATOR_MOX_SERVICE_H

#include <deque>
#include <string>

#include "simulator/sock.h"

class KPW_input_link_mox;
class KPW_output_link_mox;

class mox_service {
 public:
  // Size of a received message and of a reply block.
  static constexpr int kBlockSize = 81;

  // connection: the open connection to the service at host:port; it is
  // not owned and stays open for the life of the process. The links are
  // pointed at host:port when the service asks for a signal.
  mox_service(SOCK* connection, const std::string& host, int port, KPW_input_link_mox& inputs,
              KPW_output_link_mox& outputs);

  // Handles the next message of the service: the next one left from an
  // earlier receive, else one read from the connection (this blocks).
  // Connection requests are answered with an 81-byte block ("ok\n" or
  // "unknown\n", its NUL, zero filler), the input's first. True when the
  // message holds "go". A failed receive answers nothing and gives false.
  // When the service closed the connection the process ends with status 1
  // after a line on the error stream.
  bool test_demande_service();

 private:
  // Takes the next message; false after a failed receive.
  bool next_message(std::string& message);
  void reply(bool known);

  SOCK* connection_;
  std::string host_;
  int port_;
  KPW_input_link_mox& inputs_;
  KPW_output_link_mox& outputs_;
  // Messages of an earlier receive still to handle.
  std::deque<std::string> pending_;
};

#endif
