// TCP socket helpers of the simulator: one SOCK record per connection.
//
// Opening, accepting, duplicating and asking for the local address show a
// failure in a message window titled "Sock Error" and return a null record
// or 0; reading and writing return -1 on failure without a message.
// Every socket is blocking and carries no time-out.
#ifndef MOX_SIMULATOR_SOCK_H
#define MOX_SIMULATOR_SOCK_H

#ifdef __cplusplus
extern "C" {
#endif

// One TCP connection. Records are allocated zero-filled by the functions
// that create them and released only by SOCK_shutdown with its flag set.
typedef struct SOCK {
  // Remote port of a client connection, local port of a listening socket
  // (host byte order).
  int port;
  // Official name of the remote host, or the peer's name after an accept
  // (its dotted address when it has none); owned by the record, or null.
  char* hostname;
  // Remote address in dotted form; owned by the record, or null.
  char* address;
  // Socket descriptor; -1 after SOCK_shutdown.
  int sock;
  // Listening socket kept after an accept, so that it stays reachable and
  // is closed with the record; -1 when there is none.
  int listener;
} SOCK;

// Shows one failure message to the user.
typedef void (*SOCK_error_handler)(const char* message);

// Starts the socket library where the platform needs one; returns 0.
int SOCK_init(void);

// A new record connected to host:port (every address of the host is tried
// in turn), or null after a message. The port must lie in 1..65535.
SOCK* SOCK_make_client(const char* host, int port);

// A new record listening with a backlog of 5 on every local address at the
// port (0: any free port, the one bound is recorded), or null after a
// message.
SOCK* SOCK_make_server(int port);

// Waits for one connection on a listening record; the record then describes
// the accepted connection (a former accepted connection of the record is
// closed) and the result is 1. 0 for a null record, or after a message.
int SOCK_accept(SOCK* rec);

// Closes the connection (and the kept listening socket) and sets the socket
// to -1; when free_it is not 0 also frees the names and the record. A null
// record is ignored.
void SOCK_shutdown(SOCK* rec, int free_it);

// The record's port; 0 for a null record.
int SOCK_port_number(const SOCK* rec);

// One receive of at most n bytes: the number of bytes read, 0 when the peer
// closed, -1 on failure.
int SOCK_read(SOCK* rec, char* buf, int n);

// One send of n bytes: the number of bytes sent, or -1. A peer that closed
// never raises a signal.
int SOCK_write(SOCK* rec, const char* data, int n);

// The record's host name or dotted address; null for a null record.
const char* SOCK_hostname(const SOCK* rec);
const char* SOCK_host_address(const SOCK* rec);

// A new record for a duplicate of the socket, with the same port and its
// own copies of the names; null for a null record, or null after a message.
SOCK* SOCK_dup(const SOCK* rec);

// The local address of the socket in dotted form, valid until the next
// address conversion; null for a null record, or null after a message.
const char* SOCK_local_address(const SOCK* rec);

// Replaces the way failures are shown (null restores the "Sock Error"
// window); returns the handler that was in place.
SOCK_error_handler SOCK_set_error_handler(SOCK_error_handler handler);

#ifdef __cplusplus
}
#endif

#endif
