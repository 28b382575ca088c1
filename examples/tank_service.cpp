// A small controlling service for the tank example: it starts mox on the
// chart, links the output "pump" and the four inputs to itself, plays a
// filling, heating and draining cycle tick by tick, prints what the pump's
// link received, saves a picture of the window and ends the program.
//
//   tank_service <mox program> <chart base name> [picture.png] [mox output file]
//
// mox connects to this service on 127.0.0.1. Each clock tick takes a
// message "connectin start" (already linked, so only answered: the answer
// tells that mox read the message), in a pass where mox reads the linked
// inputs, which get their values, then "go", which runs the tick.
// Needs the X display that mox shows its window on.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "examples/x_window.h"

extern char** environ;

namespace {

constexpr int kWaitMs = 20000;
constexpr int kBlockSize = 81;

// One TCP connection of the service, closed with the object.
class connection {
 public:
  explicit connection(int fd = -1) : fd_(fd) {}
  ~connection() {
    if (fd_ >= 0) close(fd_);
  }
  connection(connection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  connection& operator=(connection&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  connection(const connection&) = delete;
  connection& operator=(const connection&) = delete;

  bool valid() const { return fd_ >= 0; }
  bool send_text(const std::string& text) const {
    return valid() &&
           ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }
  // Exactly n bytes, or what came before the time bound.
  std::string receive(size_t n) const {
    std::string bytes;
    while (bytes.size() < n && readable(kWaitMs)) {
      char buffer[256];
      const ssize_t got = ::recv(fd_, buffer, std::min(sizeof buffer, n - bytes.size()), 0);
      if (got <= 0) break;
      bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
  }
  // Whatever has arrived and nothing more.
  std::string available() const {
    std::string bytes;
    while (readable(0)) {
      char buffer[256];
      const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
  }
  bool readable(int ms) const {
    pollfd p = {fd_, POLLIN, 0};
    return valid() && ::poll(&p, 1, ms) == 1;
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The listening socket on 127.0.0.1, at a port the system chooses.
connection listen_locally(int& port) {
  connection listener(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (!listener.valid() || ::bind(listener.fd(), reinterpret_cast<sockaddr*>(&address), size) ||
      ::listen(listener.fd(), 5) ||
      ::getsockname(listener.fd(), reinterpret_cast<sockaddr*>(&address), &size))
    return connection();
  port = ntohs(address.sin_port);
  return listener;
}

connection accept_one(const connection& listener) {
  if (!listener.readable(kWaitMs)) return connection();
  return connection(::accept(listener.fd(), nullptr, nullptr));
}

// The bytes with their line ends shown as "\n".
std::string shown(const std::string& bytes) {
  std::string text;
  for (char c : bytes)
    text += c == '\n' ? std::string("\\n") : std::string(1, c);
  return "\"" + text + "\"";
}

// mox, started without a shell, its output going to a file.
pid_t start_mox(const std::string& program, const std::string& base, int port,
                const std::string& output) {
  std::vector<std::string> args{program, base, "-autosocklink", "127.0.0.1", std::to_string(port)};
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit status of mox, or -1 when it did not end in time (it is then
// killed).
int wait_for(pid_t pid) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The inputs of the chart, as linked to the service.
struct input_link {
  const char* name;
  connection link;
};

struct tick {
  const char* what;
  bool start, high, warm, low;
};

// One cycle of the tank: start fills it (step 2) until high; it heats
// (step 3) until warm; it drains (step 4) until low; then it waits again.
const tick kCycle[] = {
    {"empty tank, waiting", false, false, false, true},
    {"start pressed", true, false, false, true},
    {"filling", false, false, false, false},
    {"full", false, true, false, false},
    {"warm enough", false, true, true, false},
    {"draining", false, false, false, false},
    {"empty again", false, false, false, true},
};

const char* const kExpectedPump = "initial_reset\ninitial_reset\nset\nreset\n";

class tank_service {
 public:
  tank_service(const connection& listener, connection service)
      : listener_(listener), service_(std::move(service)) {}

  // Asks for the link of a signal; the new link's connection, accepted.
  connection link(const std::string& kind, const std::string& name) {
    service_.send_text(kind + " " + name + "\n");
    connection link = accept_one(listener_);
    const std::string reply = service_.receive(kBlockSize);
    std::cout << kind << " " << name << ": " << shown(reply.substr(0, reply.find('\0')))
              << std::endl;
    return link;
  }

  bool run(const std::string& picture) {
    // The first pass of mox runs the first tick at once. Five passes in a
    // row without "go" would run one more: "go" comes before the fifth.
    connection pump = link("connectout", "pump");
    std::vector<input_link> inputs;
    for (const char* name : {"start", "high", "warm", "low"}) {
      if (inputs.size() == 3) service_.send_text("go\n");
      inputs.push_back({name, link("connectin", name)});
      feed(inputs, kCycle[0]);
    }
    std::string received = pump.available();
    std::cout << "pump link on connection and in the first two ticks: " << shown(received)
              << std::endl;

    int number = 2;
    for (const tick& t : kCycle) {
      // A pass whose answer tells that the tick before is over; mox then
      // reads the linked inputs, which get this tick's values.
      ask();
      feed(inputs, t);
      service_.send_text("go\n");
      ask();
      feed(inputs, t);
      const std::string now = pump.available();
      received += now;
      std::cout << "tick " << ++number << " (" << t.what << "): start=" << t.start
                << " high=" << t.high << " warm=" << t.warm << " low=" << t.low
                << " -> pump link received " << shown(now) << std::endl;
    }
    std::cout << "pump link received in all: " << shown(received) << std::endl;

    const bool pictured = save_picture(picture);
    // Closing the window ends the simulation at the end of the next pass.
    close_main_window();
    service_.send_text("go\n");
    return received == kExpectedPump && pictured;
  }

 private:
  // Asks again for the link of an input already linked: nothing changes,
  // and the answer tells that mox read the message.
  void ask() {
    service_.send_text("connectin start\n");
    service_.receive(kBlockSize);
  }

  void feed(std::vector<input_link>& inputs, const tick& t) {
    const bool values[] = {t.start, t.high, t.warm, t.low};
    for (size_t i = 0; i < inputs.size(); ++i)
      inputs[i].link.send_text(values[i] ? "set\n" : "reset\n");
  }

  static bool save_picture(const std::string& path) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
      std::cerr << "no display: no picture" << std::endl;
      return false;
    }
    const unsigned long window = mox_example::find_window(display, "mox");
    const bool saved =
        window && mox_example::write_png(path, mox_example::read_window(display, window));
    XCloseDisplay(display);
    std::cout << (saved ? "picture of the window: " + path : "no picture of the window")
              << std::endl;
    return saved;
  }

  static void close_main_window() {
    if (Display* display = XOpenDisplay(nullptr)) {
      if (const unsigned long window = mox_example::find_window(display, "mox"))
        mox_example::close_window(display, window);
      XCloseDisplay(display);
    }
  }

  const connection& listener_;
  connection service_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tank_service <mox program> <chart base name> [picture.png] [mox output]"
              << std::endl;
    return 2;
  }
  const std::string picture = argc > 3 ? argv[3] : "tank.png";
  const std::string output = argc > 4 ? argv[4] : "tank-mox.txt";

  int port = 0;
  const connection listener = listen_locally(port);
  if (!listener.valid()) {
    std::cerr << "cannot listen on 127.0.0.1" << std::endl;
    return 1;
  }
  const pid_t mox = start_mox(argv[1], argv[2], port, output);
  if (mox < 0) {
    std::cerr << "cannot start " << argv[1] << std::endl;
    return 1;
  }
  connection service = accept_one(listener);
  bool ok = service.valid();
  if (ok) {
    tank_service tank(listener, std::move(service));
    ok = tank.run(picture);
  } else {
    std::cerr << "mox did not connect; see " << output << std::endl;
  }
  const int status = wait_for(mox);
  std::cout << "mox ended with status " << status << " (its output: " << output << ")" << std::endl;
  return ok && status == 0 ? 0 : 1;
}
