// Registration, dating and evaluation order of a large forest of small
// equations, as the simulator's load and tick paths use them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

namespace {

constexpr long kInputs = 1000;

// A forest with kInputs inputs and `count` equations; equation i reads two
// earlier variables, so the forest is acyclic and some thousand levels deep.
struct forest_source {
  explicit forest_source(long count) : wood(std::make_unique<Bddexpressionwood>()) {
    bddpp_manager* m = wood->my_bdd_manager();
    for (long i = 0; i < kInputs + count; ++i)
      vars.push_back(wood->New_var_last("v" + std::to_string(i)));
    for (long i = 0; i < count; ++i) {
      const long own = kInputs + i;
      const bdd& f = vars[static_cast<std::size_t>((i * 7919 + 13) % own)];
      const bdd& g = vars[static_cast<std::size_t>(own - 1 - (i % 97))];
      functions.push_back(i % 2 == 0 ? m->Bdd_and(f, g) : m->Bdd_or(f, m->Bdd_not(g)));
    }
  }
  // Every equation registered with dates 0, as the automaton reader does.
  void register_all() {
    for (std::size_t i = 0; i < functions.size(); ++i) {
      new Bddexpression("e" + std::to_string(i), wood.get(), vars[kInputs + i], functions[i], 0, 0);
    }
  }
  // The dating the automaton runs before simulating.
  long date_all() {
    for (long i = 0; i < wood->Nb_bdd_vars(); ++i) {
      if (Bddexpression* e = wood->Exp_table()[i]) e->early_date = 0;
      wood->late_dates[i] = 0;
    }
    wood->update_nb_level(0);
    const long levels = wood->compute_dates();
    wood->loop_detection();
    return levels;
  }

  std::unique_ptr<Bddexpressionwood> wood;
  std::vector<bdd> vars;
  std::vector<bdd> functions;
};

// Registers and dates the equations of a new forest each time; with
// building timed, declaring the variables and building the functions count.
void register_and_date(benchmark::State& state, bool building_timed) {
  const long count = state.range(0);
  for (auto _ : state) {
    if (!building_timed) state.PauseTiming();
    auto source = std::make_unique<forest_source>(count);
    if (!building_timed) state.ResumeTiming();
    source->register_all();
    benchmark::DoNotOptimize(source->date_all());
    state.PauseTiming();
    source.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK_CAPTURE(register_and_date, built_apart, false)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(register_and_date, building_timed, true)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void redate(benchmark::State& state) {
  forest_source source(state.range(0));
  source.register_all();
  for (auto _ : state)
    benchmark::DoNotOptimize(source.date_all());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(redate)->Arg(100000)->Unit(benchmark::kMillisecond);

// One tick's worth of order and positional lookups on a dated forest.
void tick_order(benchmark::State& state) {
  forest_source source(state.range(0));
  source.register_all();
  source.date_all();
  for (auto _ : state) {
    long sum = 0;
    for (const long i : source.wood->earliest_sort())
      sum += i;
    for (int i = 0; i < source.wood->exp_number(); ++i)
      sum += source.wood->exp(i)->user_type;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(tick_order)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
