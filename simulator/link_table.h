// The signals of one link object: for each signal its name, the host and
// port of its peer and its connection.
#ifndef MOX_SIMULATOR_LINK_TABLE_H
#define MOX_SIMULATOR_LINK_TABLE_H

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "simulator/sock.h"

// Peer-link messages, sent as their exact bytes.
extern const char* const kInitialSetMessage;    // "initial_set\n"
extern const char* const kInitialResetMessage;  // "initial_reset\n"
extern const char* const kSetMessage;           // "set\n"
extern const char* const kResetMessage;         // "reset\n"
extern const char* const kEndMessage;           // "end\n"

// Sends the text without its NUL byte; the result is not checked.
void send_text(SOCK* connection, const char* text);

class mox_link_table {
 public:
  // Every signal starts as host "localhost", port 0 (not linked), no
  // connection.
  explicit mox_link_table(const std::list<std::string>& names);
  // Sends "end\n" on each open connection, then closes it.
  ~mox_link_table();
  mox_link_table(const mox_link_table&) = delete;
  mox_link_table& operator=(const mox_link_table&) = delete;

  int size() const { return static_cast<int>(signals_.size()); }
  const std::string& name(int i) const { return signals_[i].name; }
  const std::string& host(int i) const { return signals_[i].host; }
  int port(int i) const { return signals_[i].port; }
  // The open connection of signal i, or null.
  SOCK* connection(int i) const { return signals_[i].connection; }

  // Position of the first or last signal of that name; -1 when none.
  int first(const std::string& name) const;
  int last(const std::string& name) const;

  // Opens the connection of one signal to host:port.
  using opener = std::function<void(int i, const std::string& host, int port)>;

  // Points signal i at host:port. When either differs from the recorded
  // ones, its open connection gets "end\n" and is closed, the new host and
  // port are recorded and, for a port other than 0, open opens the new
  // connection; otherwise nothing changes.
  void relink(int i, const std::string& host, int port, const opener& open);
  // Points the first signal of that name at host:port as relink does;
  // false when no signal bears that name.
  bool connect(const std::string& host, int port, const std::string& name, const opener& open);
  // Opens the connection of signal i to host:port ("end\n" first to a
  // connection it still had); true when it opened. A failure was shown in
  // the "Sock Error" window.
  bool open(int i, const std::string& host, int port);
  // Closes the connection of signal i without a word: its peer closed it.
  void drop(int i);

 private:
  void close(int i, bool say_end);

  struct signal {
    std::string name;
    std::string host = "localhost";
    int port = 0;
    SOCK* connection = nullptr;
  };
  std::vector<signal> signals_;
};

// The port typed in a text: its leading decimal number, 0 when the text does
// not start with one; a number beyond the range of int is kept out of range.
int parse_port(const char* text);

#endif
