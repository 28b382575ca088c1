/*
 * Both strings are copied into writable NUL-terminated buffers because posix_spawnp takes char*
 * arguments. The program is then started with the caller's environment and waited for.
 */
#include "forms/run_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <vector>

extern char** environ;

bool run_program_and_wait(const std::string& program, const std::string& argument) {
  std::vector<char> name(program.begin(), program.end());
  name.push_back('\0');
  std::vector<char> arg(argument.begin(), argument.end());
  arg.push_back('\0');
  char* argv[] = {name.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, name.data(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    std::cerr << "cannot run " << program << ": " << std::strerror(error) << std::endl;
    return false;
  }
  int status = 0;
  // waitpid is retried only when a signal interrupts it; any other failure ends the wait, and true
  // is still returned.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}
