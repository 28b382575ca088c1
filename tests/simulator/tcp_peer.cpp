#include "tcp_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace mox_test {

namespace {

// True only when data, or an end of stream, is ready within ms milliseconds; a timeout or a poll
// error both give false.
bool readable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, ms) == 1;
}

}  // namespace

void bound(SOCK* rec, int ms) {
  // Splits milliseconds into seconds and microseconds, e.g. 1500 gives {1, 500000}.
  timeval limit{ms / 1000, (ms % 1000) * 1000};
  setsockopt(rec->sock, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(rec->sock, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

peer_connection::~peer_connection() {
  close();
}

peer_connection::peer_connection(peer_connection&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

peer_connection& peer_connection::operator=(peer_connection&& other) noexcept {
  // Without this check, a self-move would close the descriptor and then keep the closed number.
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void peer_connection::send(const std::string& bytes) const {
  ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string peer_connection::receive(size_t n) const {
  std::string got;
  char buffer[512];
  while (got.size() < n && readable(fd_, kWaitMs)) {
    // Never reads past n: for n = 1000 the reads ask for 512 and then 488.
    const size_t want = std::min(sizeof buffer, n - got.size());
    const ssize_t r = recv(fd_, buffer, want, 0);
    // Zero means the peer closed and negative an error; either way the bytes so far are returned.
    if (r <= 0) break;
    got.append(buffer, static_cast<size_t>(r));
  }
  return got;
}

std::string peer_connection::receive_available(int ms) const {
  std::string got;
  char buffer[512];
  while (readable(fd_, ms)) {
    const ssize_t r = recv(fd_, buffer, sizeof buffer, 0);
    if (r <= 0) break;
    got.append(buffer, static_cast<size_t>(r));
  }
  return got;
}

bool peer_connection::closed_by_other_side() const {
  char buffer[512];
  // Discards any data still pending until the end of stream shows. Each wait lasts up to kWaitMs,
  // so the whole call can take longer than that.
  while (readable(fd_, kWaitMs)) {
    const ssize_t r = recv(fd_, buffer, sizeof buffer, 0);
    if (r == 0) return true;
    if (r < 0) return false;
  }
  return false;
}

void peer_connection::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

tcp_listener::tcp_listener() : fd_(socket(AF_INET, SOCK_STREAM, 0)), port_(0) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // If socket, bind, listen or getsockname fails, port_ stays 0.
  if (bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd_, 16) == 0 &&
      getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port_ = ntohs(address.sin_port);
  }
}

tcp_listener::~tcp_listener() {
  close();
}

peer_connection tcp_listener::accept() const {
  if (!readable(fd_, kWaitMs)) return peer_connection();
  const int fd = ::accept(fd_, nullptr, nullptr);
  if (fd >= 0) {
    const int on = 1;
    // Disables Nagle's delay so a test's small writes go out at once.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  return peer_connection(fd);
}

bool tcp_listener::pending(int ms) const {
  return readable(fd_, ms);
}

void tcp_listener::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int closed_port() {
  // The listener closes when it goes out of scope at return, so the port it got is no longer
  // listened on.
  tcp_listener listener;
  return listener.port();
}

}  // namespace mox_test
