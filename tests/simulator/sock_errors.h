// Collects the failures that the socket helpers show, in place of the
// "Sock Error" window, for the life of the object.
#ifndef MOX_TESTS_SIMULATOR_SOCK_ERRORS_H
#define MOX_TESTS_SIMULATOR_SOCK_ERRORS_H

#include <string>
#include <vector>

#include "simulator/sock.h"

namespace mox_test {

class sock_errors {
 public:
  sock_errors();
  ~sock_errors();
  sock_errors(const sock_errors&) = delete;
  sock_errors& operator=(const sock_errors&) = delete;

  // The messages shown so far, oldest first; taking them empties the list.
  std::vector<std::string> take();

 private:
  SOCK_error_handler previous_;
};

}  // namespace mox_test

#endif
