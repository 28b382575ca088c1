// Links of the chart's outputs to their peers: each output can be sent,
// over its own TCP connection, to a peer listening on a host and port.
#ifndef MOX_SIMULATOR_OUTPUT_LINK_H
#define MOX_SIMULATOR_OUTPUT_LINK_H

#include <list>
#include <string>
#include <vector>

#include "simulator/link_object.h"

class IOsharemem_client;

class KPW_output_link_mox : public mox_link_object<KPW_output_link_mox> {
 public:
  // The chart's declared outputs in chart order; every output starts
  // unlinked, its values 0. host, port and base are not used. The
  // shared-memory client (or null) is not owned.
  KPW_output_link_mox(const std::list<std::string>& names, const std::string& host, int port,
                      IOsharemem_client* shm, const std::string& base);

  // Marks every output of that name as 1 in this tick.
  void active_output(const std::string& name);
  // Sends the changes of this tick ("set\n", "reset\n") and clears the
  // tick's values.
  void emit();
  // Sends this tick's values as initial values and clears them.
  void emit_initial();
  // Opens the connection of output i; it first tells the peer the value
  // sent last ("initial_set\n" or "initial_reset\n").
  void new_socket_client(int i, const std::string& host, int port);

 private:
  void send_value(int i, const char* set, const char* reset);

  std::vector<int> last_;
  std::vector<int> current_;
  IOsharemem_client* shm_;
};

#endif
