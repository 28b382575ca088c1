// Times every writer of a random explicit automaton, one run per cover type:
//   fba_writers_bench [types [state_variables inputs actions [seed]]]
// types is a list of digits, e.g. 0123 (the default). Each line gives the
// cover type, the seconds taken and the number of characters written (the
// writers' own lines on the standard output aside).
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/fba/fba_test_support.h"

int main(int argc, char** argv) {
  const std::string types = argc > 1 ? argv[1] : "0123";
  const int n = argc > 4 ? std::atoi(argv[2]) : 6;
  const int k = argc > 4 ? std::atoi(argv[3]) : 5;
  const int m = argc > 4 ? std::atoi(argv[4]) : 3;
  const unsigned seed = argc > 5 ? static_cast<unsigned>(std::atoi(argv[5])) : 1u;
  if (n < 1 || n > 12 || k < 3 || m < 1) {
    std::cerr << "usage: fba_writers_bench [types [state_variables(1-12) inputs(3-) actions(1-) "
                 "[seed]]]"
              << std::endl;
    return 2;
  }
  const fba_test::random_automaton spec(n, k, m, seed);
  for (const char c : types) {
    const int type = c - '0';
    const auto automaton = spec.build();
    // The writers' notices (a line per attempted exchange at type 3) are
    // not what is measured.
    std::ostringstream notices;
    std::streambuf* const errors = std::cerr.rdbuf(notices.rdbuf());
    const auto start = std::chrono::steady_clock::now();
    const std::string text = fba_test::all_writer_texts(*automaton, type);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::cerr.rdbuf(errors);
    std::cout << "type " << type << ": " << elapsed.count() << " s, " << text.size()
              << " characters" << std::endl;
  }
  return 0;
}
