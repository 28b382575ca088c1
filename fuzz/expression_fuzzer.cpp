// Fuzzing the Boolean expression parser: the input is the text given to
// Parse_expression in a manager with a few declared variables. An accepted
// expression is written back as a sum of products, which must read back as
// the same function.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bdd/bddpp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  bddpp_manager manager;
  for (const char* name : {"a", "b", "c", "x_1", "EXPORTED_ZX1"})
    manager.New_var_last(name);
  int priority = 0;
  int status = -1;
  const bdd f = manager.Parse_expression(text, &priority, &status);
  if (status != 0) return 0;
  const std::string written = manager.Print_sop_to_String(" or ", " and ", "not ", "", f, 1);
  int status_back = -1;
  const bdd back = manager.Parse_expression(written, &priority, &status_back);
  if (!(back == f)) {
    std::fprintf(stderr, "the sum of products \"%s\" does not read back as its function\n",
                 written.c_str());
    std::abort();
  }
  return 0;
}
