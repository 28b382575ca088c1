// Running an outside program on a file, without a command interpreter.
#ifndef MOX_FORMS_RUN_PROGRAM_H
#define MOX_FORMS_RUN_PROGRAM_H

#include <string>

// Starts `program` (searched in PATH when it holds no '/') with the single
// argument `argument` and waits until it ends. Both texts are passed as they
// are, never to a shell, so quotes, "$(...)" or ';' in them run nothing.
// Returns false, after a line on the error stream, when the program cannot
// be started; its exit status is not looked at.
bool run_program_and_wait(const std::string& program, const std::string& argument);

#endif
