/*
 * Installs collect() as the socket error handler while a sock_errors exists, restoring the
 * previous handler afterwards; take() hands over and empties the shared list.
 */
#include "sock_errors.h"

#include <utility>

namespace mox_test {

namespace {

std::vector<std::string> shown;

void collect(const char* message) {
  shown.emplace_back(message);
}

}  // namespace

sock_errors::sock_errors() : previous_(SOCK_set_error_handler(collect)) {
  // The list is shared, so clearing it drops messages left by an earlier object.
  shown.clear();
}

sock_errors::~sock_errors() {
  SOCK_set_error_handler(previous_);
}

std::vector<std::string> sock_errors::take() {
  return std::exchange(shown, {});
}

}  // namespace mox_test
