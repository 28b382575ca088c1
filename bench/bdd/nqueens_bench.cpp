// The n-queens problem built as one function of N*N variables (variable
// i*N + j: a queen on row i, column j), the classic measure of a BDD
// engine's unique table and apply memo. Prints the time, the nodes created
// and the peak memory of the process. nqueens_buddy (built when BuDDy's
// development files are found) builds the same function with BuDDy and
// prints the same figures, for comparison.
//
//   nqueens_bench [N]     (default 10)
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bdd/bddpp.h"

namespace {

// The queens of each row, column and diagonal exclude one another, and
// every row holds a queen.
bdd queens(bddpp_manager& m, int n) {
  std::vector<bdd> x;
  for (int i = 0; i < n * n; ++i)
    x.push_back(m.New_var_last("x" + std::to_string(i)));
  const auto at = [&](int i, int j) -> const bdd& { return x[static_cast<size_t>(i * n + j)]; };
  bdd board = m.Bdd_one();
  for (int i = 0; i < n; ++i) {
    bdd row = m.Bdd_zero();
    for (int j = 0; j < n; ++j)
      row = m.Bdd_or(row, at(i, j));
    board = m.Bdd_and(board, row);
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      bdd others = m.Bdd_one();
      for (int k = 0; k < n; ++k) {
        if (k != j) others = m.Bdd_and(others, m.Bdd_not(at(i, k)));
        if (k != i) others = m.Bdd_and(others, m.Bdd_not(at(k, j)));
        const int d = k - i;
        if (d != 0 && j + d >= 0 && j + d < n) others = m.Bdd_and(others, m.Bdd_not(at(k, j + d)));
        if (d != 0 && j - d >= 0 && j - d < n) others = m.Bdd_and(others, m.Bdd_not(at(k, j - d)));
      }
      board = m.Bdd_and(board, m.Bdd_or(m.Bdd_not(at(i, j)), others));
    }
  }
  return board;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10;
  if (n < 1 || n > 14) {
    std::cerr << "usage: nqueens_bench [N from 1 to 14]" << std::endl;
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  bddpp_manager m;
  const bdd board = queens(m, n);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::cout << "mox: N=" << n << " time " << seconds.count() << " s, nodes created "
            << m.Bdd_total_size() << ", result size " << m.Bdd_size(board) << ", peak memory "
            << usage.ru_maxrss / 1024 << " MiB" << std::endl;
  return 0;
}
