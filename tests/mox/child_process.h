// A program run by a test as a child process, its standard output and
// error kept in files. The destructor kills a child that still runs, so no
// test leaves a process behind.
#ifndef MOX_TESTS_MOX_CHILD_PROCESS_H
#define MOX_TESTS_MOX_CHILD_PROCESS_H

#include <sys/types.h>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace mox_test {

class child_process {
 public:
  // Starts argv[0] (looked up in PATH when it holds no slash) with argv,
  // without a shell, in directory dir, where its standard output and error
  // go to the files "<name>.out" and "<name>.err". Standard input is empty.
  child_process(const std::vector<std::string>& argv, const std::string& dir,
                const std::string& name = "child");
  ~child_process();
  child_process(const child_process&) = delete;
  child_process& operator=(const child_process&) = delete;

  bool started() const { return pid_ > 0; }
  bool running();
  // Waits at most seconds for the end. The exit status, 128 + the signal
  // for a child ended by a signal, or -1 when it still runs.
  int wait(double seconds);
  // Kills the child (SIGKILL) and reaps it.
  void kill();

  // What the child wrote so far.
  std::string out() const;
  std::string err() const;

 private:
  bool reap(int options);

  pid_t pid_ = -1;
  int status_ = -1;
  std::string out_path_;
  std::string err_path_;
};

// Runs argv to its end (at most seconds, then it is killed): its status,
// standard output and error.
struct run_result {
  int status = -1;
  std::string out;
  std::string err;
};
run_result run(const std::vector<std::string>& argv, const std::string& dir, double seconds);

}  // namespace mox_test

#endif
