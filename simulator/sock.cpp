/*
 * Wraps POSIX TCP sockets in heap records that hold the descriptor, a kept listening descriptor,
 * the port and owned copies of the peer's name and dotted address. Failures to open, accept,
 * duplicate or name a socket go through show_error, which calls the handler set by
 * SOCK_set_error_handler or else the modal error window. A server record becomes a connection
 * record on SOCK_accept and keeps its listening socket in listener. SOCK_shutdown closes both
 * descriptors and, on request, frees the record and its strings.
 */
#include "simulator/sock.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "simulator/sock_error.h"

namespace {

// Null selects sock_error_window; only SOCK_set_error_handler replaces it.
SOCK_error_handler error_handler = nullptr;

// Shows one failure to the user.
void show_error(const std::string& message) {
  (error_handler ? error_handler : sock_error_window)(message.c_str());
}

// Shows the message and ends the process: a record could not be allocated.
[[noreturn]] void out_of_memory(const char* message) {
  show_error(message);
  std::abort();
}

void sock_close(int s) {
  if (s >= 0) close(s);
}

// A zero-filled record for the socket, or the end of the process.
SOCK* new_record(int port, int s, const char* no_memory) {
  // calloc leaves both name pointers null, so SOCK_shutdown and SOCK_accept may free them before
  // any name was set.
  SOCK* rec = static_cast<SOCK*>(std::calloc(1, sizeof(SOCK)));
  if (!rec) out_of_memory(no_memory);
  rec->port = port;
  rec->sock = s;
  // Zero is a valid descriptor, so the absent listener is marked -1, which sock_close skips.
  rec->listener = -1;
  return rec;
}

// A malloc'ed copy of text (null stays null), or the end of the process.
char* copy_text(const char* text, const char* no_memory) {
  if (!text) return nullptr;
  char* copy = strdup(text);
  if (!copy) out_of_memory(no_memory);
  return copy;
}

std::string dotted(const in_addr& address) {
  char text[INET_ADDRSTRLEN] = "";
  inet_ntop(AF_INET, &address, text, sizeof text);
  return text;
}

bool port_in_range(int port, int lowest) {
  // Clients pass lowest 1 and servers 0, where port 0 asks the system for a free port.
  if (port >= lowest && port <= 65535) return true;
  show_error("port number " + std::to_string(port) + " out of range (" + std::to_string(lowest) +
             "..65535)");
  return false;
}

}  // namespace

extern "C" {

int SOCK_init(void) {
  return 0;
}

SOCK_error_handler SOCK_set_error_handler(SOCK_error_handler handler) {
  const SOCK_error_handler previous = error_handler;
  error_handler = handler;
  return previous;
}

SOCK* SOCK_make_client(const char* host, int port) {
  const std::string name = host ? host : "";
  if (!port_in_range(port, 1)) return nullptr;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_CANONNAME;
  addrinfo* found = nullptr;
  // An empty name is reported as unknown without any lookup.
  if (name.empty() || getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) {
    show_error("unknown or misspelled host name `" + name + "'");
    return nullptr;
  }
  int s = -1;
  bool created = false;
  const addrinfo* used = nullptr;
  // The loop stops at the first address that connects and leaves s open on it; a socket that fails
  // to connect is closed before the next address is tried.
  for (const addrinfo* a = found; a && !used; a = a->ai_next) {
    s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (s < 0) continue;
    created = true;
    sockaddr_in address;
    std::memcpy(&address, a->ai_addr, sizeof address);
    // The addresses are looked up without a service, so the port is set on each copy before
    // connecting.
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      used = a;
    } else {
      sock_close(s);
    }
  }
  if (!used) {
    freeaddrinfo(found);
    // created tells whether any socket could be made, which chooses between the two messages.
    show_error(created ? "cannot set connexion" : "cannot create socket");
    return nullptr;
  }
  SOCK* rec = new_record(port, s, "memory exausted");
  sockaddr_in address;
  std::memcpy(&address, used->ai_addr, sizeof address);
  // getaddrinfo puts the canonical name on the first entry of the list, so it is read from found
  // and not from used.
  rec->hostname =
      copy_text(found->ai_canonname ? found->ai_canonname : name.c_str(), "memory exausted");
  rec->address = copy_text(dotted(address.sin_addr).c_str(), "memory exausted");
  freeaddrinfo(found);
  return rec;
}

SOCK* SOCK_make_server(int port) {
  if (!port_in_range(port, 0)) return nullptr;
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) {
    show_error("Cannot create socket");
    return nullptr;
  }
  const int on = 1;
  // Lets a restarted server bind a port whose earlier connections still linger.
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    sock_close(s);
    show_error("Cannot create socket");
    return nullptr;
  }
  socklen_t length = sizeof address;
  // getsockname reads back the bound port, which differs from port when port was 0.
  if (getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(s, 5) != 0) {
    sock_close(s);
    show_error("cannot create socket");
    return nullptr;
  }
  return new_record(ntohs(address.sin_port), s, "memory exhausted");
}

int SOCK_accept(SOCK* rec) {
  if (!rec) return 0;
  // After the first accept the listening socket lives in listener, and sock holds the latest
  // connection.
  const int listening = rec->listener >= 0 ? rec->listener : rec->sock;
  sockaddr_in peer{};
  socklen_t length = sizeof peer;
  int s;
  // A wait interrupted by a signal is resumed rather than reported.
  do {
    s = accept(listening, reinterpret_cast<sockaddr*>(&peer), &length);
  } while (s < 0 && errno == EINTR);
  if (s < 0) {
    show_error("unable to make connexion");
    return 0;
  }
  const std::string address = dotted(peer.sin_addr);
  char name[NI_MAXHOST] = "";
  // NI_NAMEREQD makes the lookup fail for a peer without a name, so hostname then gets the dotted
  // address.
  const bool named = getnameinfo(reinterpret_cast<const sockaddr*>(&peer), length, name,
                                 sizeof name, nullptr, 0, NI_NAMEREQD) == 0;
  // The previous accepted connection is closed only here, after the new one succeeded; on the
  // first accept the listening descriptor moves to listener instead.
  if (rec->listener >= 0) {
    sock_close(rec->sock);
  } else {
    rec->listener = rec->sock;
  }
  rec->sock = s;
  std::free(rec->address);
  std::free(rec->hostname);
  rec->address = copy_text(address.c_str(), "memory exhausted");
  rec->hostname = copy_text(named ? name : address.c_str(), "memory exhausted");
  return 1;
}

void SOCK_shutdown(SOCK* rec, int free_it) {
  if (!rec) return;
  sock_close(rec->sock);
  sock_close(rec->listener);
  // With both descriptors at -1, a second shutdown closes nothing.
  rec->sock = -1;
  rec->listener = -1;
  if (free_it) {
    std::free(rec->hostname);
    std::free(rec->address);
    std::free(rec);
  }
}

int SOCK_port_number(const SOCK* rec) {
  return rec ? rec->port : 0;
}

int SOCK_read(SOCK* rec, char* buf, int n) {
  if (!rec || !buf || n < 0) return -1;
  ssize_t got;
  do {
    got = recv(rec->sock, buf, static_cast<size_t>(n), 0);
  } while (got < 0 && errno == EINTR);
  return static_cast<int>(got);
}

int SOCK_write(SOCK* rec, const char* data, int n) {
  if (!rec || !data || n < 0) return -1;
  ssize_t sent;
  do {
    // MSG_NOSIGNAL turns a send to a closed peer into -1 instead of SIGPIPE.
    sent = send(rec->sock, data, static_cast<size_t>(n), MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return static_cast<int>(sent);
}

const char* SOCK_hostname(const SOCK* rec) {
  return rec ? rec->hostname : nullptr;
}

const char* SOCK_host_address(const SOCK* rec) {
  return rec ? rec->address : nullptr;
}

SOCK* SOCK_dup(const SOCK* rec) {
  if (!rec) return nullptr;
  const int s = dup(rec->sock);
  if (s < 0) {
    show_error("cannot duplicate socket");
    return nullptr;
  }
  SOCK* copy = new_record(rec->port, s, "memory exhausted");
  copy->hostname = copy_text(rec->hostname, "memory exhausted");
  copy->address = copy_text(rec->address, "memory exhausted");
  return copy;
}

const char* SOCK_local_address(const SOCK* rec) {
  if (!rec) return nullptr;
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (getsockname(rec->sock, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      address.sin_family != AF_INET) {
    show_error("cannot get socket name");
    return nullptr;
  }
  // inet_ntoa returns its static buffer, so the next conversion overwrites the text.
  return inet_ntoa(address.sin_addr);
}

}  // extern "C"
