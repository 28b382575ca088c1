// The forest writers on two long shapes, to compare the sum-of-products
// writers with the node-by-node C writer:
//   - product: one equation p = x0.x1...x(N-1), N literals;
//   - chain: N equations c0 = x, c(i) = !c(i-1).x, N deep.
// Each run builds one shape and times one writer on it; the peak resident
// memory of the process is reported too, so that one run per writer (as the
// default does, by re-running itself) gives each writer's own peak.
//
//   forest_writers_bench                     all writers, both shapes, N = 5000,
//                                            10000, 100000, cover type 0
//   forest_writers_bench SHAPE WRITER N [T]  one run: SHAPE product|chain,
//                                            WRITER latex|esterel|c, cover T
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <list>
#include <sstream>
#include <string>

#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/equations/deep_forests.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The peak resident memory of the process so far, in MiB.
double peak_mib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void build(Bddexpressionwood& wood, const std::string& shape, long n) {
  if (shape == "product")
    deep_forests::product_equation(wood, n);
  else
    deep_forests::chain_forest(wood, n);
  wood.compute_dates();
}

int one_run(const std::string& shape, const std::string& writer, long n, int cover) {
  if ((shape != "product" && shape != "chain") ||
      (writer != "latex" && writer != "esterel" && writer != "c") || n < 2) {
    std::cerr << "usage: forest_writers_bench [product|chain latex|esterel|c N>=2 [cover]]"
              << std::endl;
    return 2;
  }
  Bddexpressionwood wood;
  build(wood, shape, n);
  const double built = peak_mib();
  std::ostringstream os;
  const auto start = std::chrono::steady_clock::now();
  if (writer == "latex")
    wood.Put_latex(os, cover);
  else if (writer == "esterel")
    wood.Put_esterel(os, cover);
  else
    wood.Put_c(os, "T", std::list<std::string>{});
  const double written = seconds_since(start);
  std::cout << shape << " " << n << " " << writer << ": " << written << " s, peak " << peak_mib()
            << " MiB (" << built << " MiB once built), " << os.str().size() << " bytes"
            << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 || argc == 5)
    return one_run(argv[1], argv[2], std::atol(argv[3]), argc == 5 ? std::atoi(argv[4]) : 0);
  if (argc != 1) return one_run("", "", 0, 0);
  // One process per run, so that each peak is the writer's own.
  for (const char* shape : {"product", "chain"})
    for (const char* n : {"5000", "10000", "100000"})
      for (const char* writer : {"c", "latex", "esterel"}) {
        const std::string command = std::string(argv[0]) + " " + shape + " " + writer + " " + n;
        if (std::system(command.c_str()) != 0) return 1;
      }
  return 0;
}
