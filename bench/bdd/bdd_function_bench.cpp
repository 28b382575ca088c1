// Developer benchmark of the operations on whole functions: restriction,
// reduction, composition, quantification, copies and cover printing of
// mid-size functions.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bdd/bddpp.h"

namespace {

// A mid-size function: the disjunction of `products` random products of
// `literals` literals over the manager's `n` variables.
struct workload {
  explicit workload(int n, int products, int literals, unsigned seed) : random(seed) {
    for (int i = 0; i < n; ++i)
      vars.push_back(m.New_var_last("v" + std::to_string(i)));
    f = m.Bdd_zero();
    for (int i = 0; i < products; ++i)
      f = m.Bdd_or(f, product(literals));
  }
  bdd literal() {
    const bdd& v = vars[random() % vars.size()];
    return random() % 2 ? v : m.Bdd_not(v);
  }
  bdd product(int literals) {
    bdd p = m.Bdd_one();
    for (int i = 0; i < literals; ++i)
      p = m.Bdd_and(p, literal());
    return p;
  }

  bddpp_manager m;
  std::mt19937 random;
  std::vector<bdd> vars;
  bdd f;
};

void report_size(benchmark::State& state, workload& w) {
  state.counters["f nodes"] = static_cast<double>(w.m.Bdd_size(w.f));
}

// Restriction by random cubes of three literals.
void BM_CubeReduce(benchmark::State& state) {
  workload w(24, static_cast<int>(state.range(0)), 7, 11);
  for (auto _ : state) {
    const bdd r = w.m.Bdd_cube_reduce(w.f, w.product(3));
    benchmark::DoNotOptimize(r.node());
  }
  report_size(state, w);
}
BENCHMARK(BM_CubeReduce)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMicrosecond);

// Reduction under an assumption that is no cube: three disjoint cubes.
void BM_ReduceByCover(benchmark::State& state) {
  workload w(24, static_cast<int>(state.range(0)), 7, 12);
  for (auto _ : state) {
    const bdd a = w.m.Bdd_or(w.m.Bdd_or(w.product(2), w.product(2)), w.product(2));
    const bdd r = w.m.Bdd_reduce(w.f, a);
    benchmark::DoNotOptimize(r.node());
  }
  report_size(state, w);
}
BENCHMARK(BM_ReduceByCover)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMicrosecond);

// Substitution of a small cover for a variable near the top of the order.
void BM_Compose(benchmark::State& state) {
  workload w(24, static_cast<int>(state.range(0)), 7, 13);
  for (auto _ : state) {
    const bdd h = w.m.Bdd_or(w.product(2), w.product(2));
    const bdd r = w.m.Bdd_compose(w.f, w.vars[w.random() % 6], h);
    benchmark::DoNotOptimize(r.node());
  }
  report_size(state, w);
}
BENCHMARK(BM_Compose)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMicrosecond);

// Existential quantification of one variable.
void BM_Exist(benchmark::State& state) {
  workload w(24, static_cast<int>(state.range(0)), 7, 14);
  for (auto _ : state) {
    const bdd r = w.m.Bdd_exist(w.f, w.vars[w.random() % w.vars.size()]);
    benchmark::DoNotOptimize(r.node());
  }
  report_size(state, w);
}
BENCHMARK(BM_Exist)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMicrosecond);

// A copy into a manager with the same variables.
void BM_CopyByIndex(benchmark::State& state) {
  workload w(24, static_cast<int>(state.range(0)), 7, 15);
  for (auto _ : state) {
    bddpp_manager dst(&w.m);
    const bdd copy = Bdd_isomorphe(&dst, &w.m, w.f);
    benchmark::DoNotOptimize(copy.node());
  }
  report_size(state, w);
}
BENCHMARK(BM_CopyByIndex)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMicrosecond);

// The sum-of-products text of a function, for each cover type.
void BM_PrintSop(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  workload w(12, static_cast<int>(state.range(1)), 5, 16);
  size_t length = 0;
  for (auto _ : state) {
    const std::string text = w.m.Print_sop_to_String(" + ", ".", "!", "", w.f, type);
    length = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  report_size(state, w);
  state.counters["text"] = static_cast<double>(length);
}
BENCHMARK(BM_PrintSop)
    ->Args({0, 10})
    ->Args({0, 40})
    ->Args({1, 10})
    ->Args({1, 40})
    ->Args({2, 5})
    ->Args({2, 10})
    ->Unit(benchmark::kMillisecond);

}  // namespace
