// Running the programs that check generated code (compilers, interpreters),
// without a shell.
#ifndef MOX_TESTS_SUPPORT_PROGRAMS_H
#define MOX_TESTS_SUPPORT_PROGRAMS_H

#include <string>
#include <vector>

namespace mox_test {

// Runs argv (argv[0] looked up on the PATH, no shell) with its standard
// output sent to out_path, and its error stream too when errors_too is set
// (else it stays the test's); answers its exit status, or -1 when it could
// not be run or did not exit.
int run_program(const std::vector<std::string>& argv, const std::string& out_path,
                bool errors_too = false);

// True when the program is an executable on the PATH.
bool on_path(const std::string& program);

}  // namespace mox_test

#endif
