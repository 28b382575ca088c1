// Developer benchmark of the BDD engine: building and combining functions
// and evaluating them three-valued.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_map.h"

namespace {

std::vector<bdd> declare(bddpp_manager& m, int n) {
  std::vector<bdd> vars;
  for (int i = 0; i < n; ++i)
    vars.push_back(m.New_var_last("v" + std::to_string(i)));
  return vars;
}

// A product of `literals` random literals.
bdd random_product(bddpp_manager& m, const std::vector<bdd>& vars, int literals,
                   std::mt19937& random) {
  bdd product = m.Bdd_one();
  for (int i = 0; i < literals; ++i) {
    const bdd& v = vars[random() % vars.size()];
    product = m.Bdd_and(product, random() % 2 ? v : m.Bdd_not(v));
  }
  return product;
}

// A small cover: the disjunction of `products` random products.
bdd random_cover(bddpp_manager& m, const std::vector<bdd>& vars, int products, int literals,
                 std::mt19937& random) {
  bdd cover = m.Bdd_zero();
  for (int i = 0; i < products; ++i) {
    cover = m.Bdd_or(cover, random_product(m, vars, literals, random));
  }
  return cover;
}

void report_nodes(benchmark::State& state, long created) {
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(created));
  state.counters["nodes/s"] =
      benchmark::Counter(static_cast<double>(created) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

// The disjunction of many small random covers over 24 variables.
void BM_OrOfRandomCovers(benchmark::State& state) {
  long created = 0;
  for (auto _ : state) {
    bddpp_manager m;
    const std::vector<bdd> vars = declare(m, 24);
    std::mt19937 random(1);
    bdd f = m.Bdd_zero();
    for (int i = 0; i < state.range(0); ++i)
      f = m.Bdd_or(f, random_cover(m, vars, 3, 4, random));
    benchmark::DoNotOptimize(f.node());
    created = m.Bdd_total_size();
  }
  report_nodes(state, created);
}
BENCHMARK(BM_OrOfRandomCovers)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

// The conjunction of many small random covers (clauses of three literals).
void BM_AndOfRandomCovers(benchmark::State& state) {
  long created = 0;
  for (auto _ : state) {
    bddpp_manager m;
    const std::vector<bdd> vars = declare(m, 24);
    std::mt19937 random(2);
    bdd f = m.Bdd_one();
    for (int i = 0; i < state.range(0); ++i)
      f = m.Bdd_and(f, random_cover(m, vars, 3, 1, random));
    benchmark::DoNotOptimize(f.node());
    created = m.Bdd_total_size();
  }
  report_nodes(state, created);
}
BENCHMARK(BM_AndOfRandomCovers)->Arg(20)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

// The parity of n variables built one exclusive or at a time: every step
// meets the shared sub-functions along exponentially many paths.
void BM_ParityChain(benchmark::State& state) {
  long created = 0;
  for (auto _ : state) {
    bddpp_manager m;
    const std::vector<bdd> vars = declare(m, static_cast<int>(state.range(0)));
    bdd f = m.Bdd_zero();
    for (const bdd& v : vars)
      f = m.Bdd_xor(f, v);
    benchmark::DoNotOptimize(f.node());
    created = m.Bdd_total_size();
  }
  report_nodes(state, created);
}
BENCHMARK(BM_ParityChain)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

// The unique table alone: asking again for nodes that exist.
void BM_UniqueTableHits(benchmark::State& state) {
  bddpp_manager m;
  const std::vector<bdd> vars = declare(m, 64);
  bdd f = m.Bdd_zero();
  for (const bdd& v : vars)
    f = m.Bdd_xor(f, v);
  std::vector<bdd_node*> nodes;
  m.node_map->for_each([&](bdd_node* n) {
    if (n->then_node != m.Bdd_node_one()) nodes.push_back(n);
  });
  size_t i = 0;
  for (auto _ : state) {
    bdd_node* n = nodes[i++ % nodes.size()];
    int link = 1;
    benchmark::DoNotOptimize(m.Find_or_create_bdd_node(n->var_index(), 1, n->else_link_type,
                                                       n->then_node, n->else_node, link));
  }
  state.counters["map size"] = static_cast<double>(m.node_map->size());
}
BENCHMARK(BM_UniqueTableHits);

// One equation evaluated on a value array, as on every clock tick; the
// argument is the percentage of undefined values.
void BM_EvalForLiteral(benchmark::State& state) {
  bddpp_manager m;
  const std::vector<bdd> vars = declare(m, 24);
  std::mt19937 random(3);
  bdd f = m.Bdd_zero();
  for (int i = 0; i < 40; ++i)
    f = m.Bdd_or(f, random_cover(m, vars, 2, 5, random));
  constexpr int kArrays = 256;
  std::vector<std::vector<int>> arrays(kArrays, std::vector<int>(vars.size()));
  for (auto& values : arrays) {
    for (int& v : values) {
      v = static_cast<int>(random() % 100) < state.range(0) ? 2 : static_cast<int>(random() % 2);
    }
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.Bdd_eval_for_literal(f, arrays[i++ % kArrays].data()));
  }
  state.counters["bdd size"] = static_cast<double>(m.Bdd_size(f));
}
BENCHMARK(BM_EvalForLiteral)->Arg(0)->Arg(10)->Arg(30);

}  // namespace

BENCHMARK_MAIN();
