/*
 * Runs a program as a child process. Its stdin is /dev/null, stdout and stderr go to name.out and
 * name.err in the given directory, and that directory is its working directory. reap records the
 * exit code, or 128 plus the signal number. wait polls reap until a deadline, and kill sends
 * SIGKILL and then reaps so no child is left behind. The destructor calls kill. run chains start,
 * wait, kill and reading both files into one result.
 */
#include "tests/mox/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

// The parent's environment, passed unchanged to the spawned program.
extern char** environ;

namespace mox_test {

child_process::child_process(const std::vector<std::string>& argv, const std::string& dir,
                             const std::string& name)
    : out_path_(dir + "/" + name + ".out"), err_path_(dir + "/" + name + ".err") {
  // The pointers point into the argv strings, which outlive the spawn call. posix_spawn takes
  // non-const char pointers, hence the cast. The list must end with a null pointer.
  std::vector<char*> args;
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // File actions run in the order added. The opens therefore happen before the chdir, and a
  // relative dir resolves against the parent's working directory.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = -1;
  // posix_spawnp searches PATH for args[0]. pid_ is assigned only when the spawn succeeds.
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
}

child_process::~child_process() {
  kill();
}

// Returns true when there is no child or it has just been collected, and false when waitpid does
// not return the child. A child killed by SIGKILL (9) gets status 137.
bool child_process::reap(int options) {
  if (pid_ <= 0) return true;
  int status = 0;
  const pid_t r = waitpid(pid_, &status, options);
  if (r != pid_) return false;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  pid_ = -1;
  return true;
}

bool child_process::running() {
  return !reap(WNOHANG);
}

// Returns -1 once the deadline passes, leaving the child running for the caller to kill.
int child_process::wait(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!reap(WNOHANG)) {
    if (std::chrono::steady_clock::now() >= end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status_;
}

void child_process::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  // The blocking reap after the signal collects the child, so it does not linger as a zombie.
  reap(0);
}

std::string child_process::out() const {
  return file_text(out_path_);
}

std::string child_process::err() const {
  return file_text(err_path_);
}

run_result run(const std::vector<std::string>& argv, const std::string& dir, double seconds) {
  child_process child(argv, dir);
  run_result result;
  result.status = child.wait(seconds);
  // A child that outlived the timeout is killed here with status -1. Its output files are read
  // afterwards and hold whatever it wrote before that.
  child.kill();
  result.out = child.out();
  result.err = child.err();
  return result;
}

}  // namespace mox_test
