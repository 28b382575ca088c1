// Random acyclic forests against themselves: every rewriting keeps the
// function of every kept output, compared by evaluating the forest before
// and after on random inputs.

#include <functional>
#include <list>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "equations_test_support.h"

namespace {

// kInputs also serves as the modulus that picks the Shannon expansion variable below, so that
// variable is always an input.
constexpr long kInputs = 6;
constexpr long kGates = 40;
constexpr int kSamples = 64;
constexpr int kOutputType = 1;

// A forest of kInputs inputs (indexes 0 to kInputs - 1) and kGates gates,
// each reading earlier variables with a random function; about a third of
// the gates are outputs (user type 1). Wires, negations and constants are
// frequent, so that every inlining has work.
std::unique_ptr<Bddexpressionwood> random_forest(std::uint32_t seed) {
  // Inputs are named i0 to i5 and gates g6 to g45 after their index, so every name is unique and a
  // suffixed counterpart can be found by name.
  auto wood = std::make_unique<Bddexpressionwood>();
  bddpp_manager* const m = wood->my_bdd_manager();
  std::mt19937 rng(seed);
  std::vector<bdd> vars;
  for (long i = 0; i < kInputs + kGates; ++i)
    vars.push_back(wood->New_var_last((i < kInputs ? "i" : "g") + std::to_string(i)));
  // Picks an index in [0, own). Gate g therefore reads only lower indexes, which keeps the forest
  // acyclic: gate 6, for example, can read only the inputs 0 to 5.
  auto earlier = [&](long own) { return vars[static_cast<std::size_t>(rng() % own)]; };
  for (long g = kInputs; g < kInputs + kGates; ++g) {
    const bdd a = earlier(g), b = earlier(g), c = earlier(g);
    bdd f;
    switch (rng() % 8) {
      case 0:
        f = a;
        break;
      case 1:
        f = m->Bdd_not(a);
        break;
      case 2:
        f = rng() % 2 != 0 ? m->Bdd_one() : m->Bdd_zero();
        break;
      case 3:
        f = m->Bdd_and(a, b);
        break;
      case 4:
        f = m->Bdd_or(a, m->Bdd_not(b));
        break;
      case 5:
        f = m->Bdd_xor(a, b);
        break;
      case 6:
        f = m->Bdd_ite(a, b, c);
        break;
      default:
        f = m->Bdd_and(m->Bdd_or(a, b), m->Bdd_not(c));
        break;
    }
    // Roughly one gate in three draws user type kOutputType and becomes an output.
    const int type = rng() % 3 == 0 ? kOutputType : 0;
    new Bddexpression("g" + std::to_string(g), wood.get(), vars[static_cast<std::size_t>(g)], f, 0,
                      0, type);
  }
  return wood;
}

// Collects, in ascending order, the indexes whose equation has the output user type.
std::vector<long> outputs_of(const Bddexpressionwood& w) {
  std::vector<long> outputs;
  for (long i = 0; i < w.Nb_bdd_vars(); ++i) {
    if (const Bddexpression* e = w.Exp_table()[i]; e != nullptr && e->user_type == kOutputType)
      outputs.push_back(i);
  }
  return outputs;
}

// The value of every variable of an acyclic forest, the variables without
// equation taking free[index] (0 beyond its end).
std::vector<int> evaluate(Bddexpressionwood& w, const std::vector<int>& free) {
  // Memoised recursion that computes dependencies before their reader. done is set only after the
  // recursion, so evaluation requires an acyclic forest.
  const long n = w.Nb_bdd_vars();
  std::vector<int> values(static_cast<std::size_t>(n), 0);
  std::vector<char> done(static_cast<std::size_t>(n), 0);
  std::function<void(long)> value_of = [&](long v) {
    if (done[static_cast<std::size_t>(v)] != 0) return;
    const Bddexpression* e = w.Exp_table()[v];
    if (e == nullptr) {
      values[static_cast<std::size_t>(v)] =
          static_cast<std::size_t>(v) < free.size() ? free[static_cast<std::size_t>(v)] : 0;
    } else {
      for (const long d : e->var_dependances)
        value_of(d);
      values[static_cast<std::size_t>(v)] =
          w.my_bdd_manager()->Bdd_eval_for_literal(e->right_member, values.data());
    }
    done[static_cast<std::size_t>(v)] = 1;
  };
  for (long v = 0; v < n; ++v)
    value_of(v);
  return values;
}

// The samples of the inputs: kSamples vectors of kInputs values.
std::vector<std::vector<int>> input_samples(std::uint32_t seed) {
  // Seeded by a different formula than random_forest's generator: seed 1 gives 7920 here and 1
  // there.
  std::mt19937 rng(seed * 7919 + 1);
  std::vector<std::vector<int>> samples;
  for (int s = 0; s < kSamples; ++s) {
    std::vector<int> in;
    for (long i = 0; i < kInputs; ++i)
      in.push_back(static_cast<int>(rng() % 2));
    samples.push_back(in);
  }
  return samples;
}

// The values of the given outputs on every sample.
std::vector<std::vector<int>> outputs_on(Bddexpressionwood& w, const std::vector<long>& outputs,
                                         const std::vector<std::vector<int>>& samples) {
  std::vector<std::vector<int>> table;
  for (const std::vector<int>& in : samples) {
    const std::vector<int> values = evaluate(w, in);
    std::vector<int> row;
    for (const long o : outputs)
      row.push_back(values[static_cast<std::size_t>(o)]);
    table.push_back(row);
  }
  return table;
}

// The first local gate that has readers and dependencies, or -1.
long some_local(const Bddexpressionwood& w) {
  // Inputs are skipped. The string "{}" from readers_of means the variable has no reader.
  for (long v = kInputs; v < w.Nb_bdd_vars(); ++v) {
    const Bddexpression* e = w.Exp_table()[v];
    if (e != nullptr && e->user_type != kOutputType && !e->var_dependances.empty() &&
        readers_of(w, v) != "{}")
      return v;
  }
  return -1;
}

// Single-step rewritings may declare that they do not keep outputs. Multi-step rewritings always
// keep them.
struct rewriting {
  using step = std::function<void(Bddexpressionwood&)>;
  rewriting(const char* n, step only, bool keeps = true)
      : name(n), steps{std::move(only)}, keeps_outputs(keeps) {}
  rewriting(const char* n, std::vector<step> all) : name(n), steps(std::move(all)) {}

  const char* name;
  // Run one after the other, the forest's coherence checked after each.
  std::vector<step> steps;
  // Whether the rewriting keeps every output; otherwise (no keep list) an
  // output that became constant may be folded into its readers and deleted.
  bool keeps_outputs = true;
};

// Whether column k of the table holds one value only.
bool constant_column(const std::vector<std::vector<int>>& table, std::size_t k) {
  // Every row is compared with the first one, so a table with no rows counts as constant.
  for (const std::vector<int>& row : table) {
    if (row[k] != table.front()[k]) return false;
  }
  return true;
}

}  // namespace

// For each of 40 seeds, every rewriting runs on a fresh forest built from that seed. Outputs
// evaluated before are compared with the surviving outputs evaluated after, on the same samples.
TEST(ForestRandomRewriting, EveryRewritingKeepsTheKeptOutputs) {
  const std::list<int> keep{kOutputType};
  const std::vector<rewriting> rewritings = {
      {"constants_propagation", [&](Bddexpressionwood& w) { w.constants_propagation(keep); }},
      {"reduce_expressions",
       [&](Bddexpressionwood& w) { w.reduce_expressions(w.my_bdd_manager()->Bdd_one(), keep); }},
      {"suppress_wires", [&](Bddexpressionwood& w) { w.suppress_wires(keep); }},
      {"suppress_locals", [&](Bddexpressionwood& w) { w.suppress_locals(keep); }},
      {"suppress_local",
       [](Bddexpressionwood& w) {
         // Marked as not keeping outputs, so a deleted output is accepted only if it was constant
         // on the samples.
         if (const long v = some_local(w); v >= 0) w.suppress_local(v);
       },
       false},
      {"clean",
       [](Bddexpressionwood& w) {
         const std::vector<long> outputs = outputs_of(w);
         w.clean(std::set<long>(outputs.begin(), outputs.end()));
       }},
      {"Shannon_expand",
       [](Bddexpressionwood& w) {
         const std::vector<long> outputs = outputs_of(w);
         if (outputs.empty()) return;
         long pos = 0, neg = 0;
         // The expansion variable outputs.size() % kInputs is always an input: 13 outputs, for
         // example, give index 1.
         w.Exp_table()[outputs.back()]->Shannon_expand(outputs.size() % kInputs, pos, neg);
         ASSERT_GE(pos, 0);
       }},
      {"loop_breaking",
       [](Bddexpressionwood& w) {
         int ok = 0;
         // The random forests have no cycle, so loop breaking creates no variable and reports
         // success.
         EXPECT_TRUE(w.loop_breaking({0, 1, 2}, ok).empty());
         EXPECT_EQ(ok, 1);
       }},
      {"useless_local",
       [](Bddexpressionwood& w) {
         if (const long v = some_local(w); v >= 0) w.useless_local(v);
       }},
      {"all inlinings",
       {[&](Bddexpressionwood& w) { w.suppress_wires(keep); },
        [&](Bddexpressionwood& w) { w.suppress_locals(keep); },
        [&](Bddexpressionwood& w) { w.suppress_wires(keep); }}},
  };
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const std::vector<std::vector<int>> samples = input_samples(seed);
    for (const rewriting& r : rewritings) {
      std::unique_ptr<Bddexpressionwood> w = random_forest(seed);
      const std::vector<long> outputs = outputs_of(*w);
      const auto before = outputs_on(*w, outputs, samples);
      for (std::size_t k = 0; k < r.steps.size(); ++k) {
        r.steps[k](*w);
        // The capture begins after the step, so only what the coherence check writes to std::cerr
        // is counted.
        stream_capture err(std::cerr);
        w->coherence_dependances_check(std::cout);
        EXPECT_EQ(err.text(), "") << r.name << ", step " << k << ", seed " << seed;
      }
      std::vector<long> kept;
      // One row per sample, filled column by column with the before-values of the outputs that
      // survived.
      std::vector<std::vector<int>> kept_before(before.size());
      for (std::size_t k = 0; k < outputs.size(); ++k) {
        // An output may vanish only when the rewriting does not keep outputs and its column was
        // constant before the rewriting.
        if (w->Exp_table()[outputs[k]] == nullptr) {
          EXPECT_TRUE(!r.keeps_outputs && constant_column(before, k))
              << r.name << ", seed " << seed << ", output " << outputs[k];
          continue;
        }
        kept.push_back(outputs[k]);
        for (std::size_t s = 0; s < before.size(); ++s)
          kept_before[s].push_back(before[s][k]);
      }
      EXPECT_EQ(outputs_on(*w, kept, samples), kept_before) << r.name << ", seed " << seed;
    }
  }
}

// An instance included into another forest, with its own manager or with
// the same one, computes what its model computes on the same inputs.
TEST(ForestRandomRewriting, AnIncludedInstanceComputesItsModelsOutputs) {
  // Each model is included twice: once into a host sharing its manager, and once into a host with
  // its own manager. That host's extra variable at index 0 shifts every copied index.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const std::vector<std::vector<int>> samples = input_samples(seed);
    std::unique_ptr<Bddexpressionwood> model = random_forest(seed);
    const std::vector<long> outputs = outputs_of(*model);
    const auto expected = outputs_on(*model, outputs, samples);
    for (const bool shared : {false, true}) {
      std::unique_ptr<Bddexpressionwood> host;
      if (shared) {
        model->shared_manager = 1;
        host = std::make_unique<Bddexpressionwood>(model.get());
        model->shared_manager = 0;
      } else {
        host = std::make_unique<Bddexpressionwood>();
        host->New_var_last("unrelated");
      }
      std::string suffix = "_1";
      host->Include_wood_instance(*model, suffix);
      bddpp_manager* const hm = host->my_bdd_manager();
      std::vector<long> counterparts;
      for (const long o : outputs)
        counterparts.push_back(
            hm->Index_var_by_name(model->my_bdd_manager()->Name_var_by_index(o) + suffix));
      std::vector<std::vector<int>> host_samples;
      for (const std::vector<int>& in : samples) {
        // Free values are zero everywhere except at the suffixed copies of the inputs, which take
        // the sample's bits. A name not found gives a negative index and is skipped.
        std::vector<int> free(static_cast<std::size_t>(host->Nb_bdd_vars()), 0);
        for (long i = 0; i < kInputs; ++i) {
          const long c = hm->Index_var_by_name("i" + std::to_string(i) + suffix);
          if (c >= 0) free[static_cast<std::size_t>(c)] = in[static_cast<std::size_t>(i)];
        }
        host_samples.push_back(free);
      }
      EXPECT_EQ(outputs_on(*host, counterparts, host_samples), expected)
          << "seed " << seed << (shared ? ", shared manager" : ", own manager");
      // The host is destroyed inside the loop, while the model whose manager it may share still
      // exists.
      host.reset();
    }
  }
}
