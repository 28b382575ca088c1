// Critical paths of the forest, the heaviest chains of equations through the
// readers index (down) or through the dependency sets (up), and the local
// collapse that the up critical path applies to every equation it meets past
// depth n.
//
// The chains below an equation that reaches no cycle weigh the same at every
// depth as long as the depth bound is not reached on them: they are weighed
// once, in a memo, so that reconvergent logic costs linear time. Elsewhere
// (on a cycle, or where the bound is reached) the walk follows every chain as
// the definition says, on an explicit stack, so that no forest, however
// deep, overflows the call stack. The up critical path changes the forest
// past depth n; every such change drops the memo.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <unordered_map>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

namespace {

// What the memo knows of an equation: the weight of its heaviest chain (its
// own weight plus the heaviest of what follows it, or plus 0), the number of
// equations after it on its longest chain, and whether a cycle is reachable
// from it, in which case the other two mean nothing.
struct chain {
  long weight = 0;
  long height = 0;
  bool cyclic = false;
};

// The chains of one direction, weighed on demand. next(u) gives the indexes
// that follow the equation u; only those holding an equation count. Valid as
// long as the forest does not change.
template <class Next, class Is_equation, class Weight>
class chain_memo {
 public:
  chain_memo(Next next, Is_equation is_equation, Weight weight)
      : next_(next), is_equation_(is_equation), weight_(weight) {}

  void clear() { known_.clear(); }

  // The chain of the equation u, weighed with everything reachable from it.
  const chain& of(long u) {
    if (const auto found = known_.find(u); found != known_.end() && !on_path(found->second))
      return found->second.c;
    weigh(u);
    return known_[u].c;
  }

 private:
  struct entry {
    chain c;
    bool done = false;
  };
  static bool on_path(const entry& e) { return !e.done; }

  struct frame {
    long u;
    std::set<long>::const_iterator next;
    std::set<long>::const_iterator end;
    chain c;
  };

  void open(long u, std::vector<frame>& stack) {
    entry& e = known_[u];
    e.done = false;
    const std::set<long>& after = next_(u);
    stack.push_back({u, after.begin(), after.end(), chain{0, 0, false}});
  }

  // Iterative depth-first weighing of u and of whatever it reaches that is
  // not weighed yet; a node met again while on the path closes a cycle.
  void weigh(long u) {
    std::vector<frame> stack;
    open(u, stack);
    while (!stack.empty()) {
      frame& top = stack.back();
      if (top.next != top.end) {
        const long v = *top.next++;
        if (!is_equation_(v)) continue;
        const auto found = known_.find(v);
        if (found == known_.end()) {
          open(v, stack);
          continue;
        }
        if (on_path(found->second)) {
          top.c.cyclic = true;
          continue;
        }
        absorb(top.c, found->second.c);
        continue;
      }
      chain done = top.c;
      done.weight += weight_(top.u);
      const long finished = top.u;
      stack.pop_back();
      entry& e = known_[finished];
      e.c = done;
      e.done = true;
      if (!stack.empty()) absorb(stack.back().c, done);
    }
  }

  // Folds a following chain into the chain being weighed, which holds the
  // heaviest following weight (not yet its own) and height.
  static void absorb(chain& into, const chain& after) {
    into.weight = std::max(into.weight, after.weight);
    into.height = std::max(into.height, after.height + 1);
    into.cyclic = into.cyclic || after.cyclic;
  }

  Next next_;
  Is_equation is_equation_;
  Weight weight_;
  std::unordered_map<long, entry> known_;
};

const std::set<long> kNoIndex;

}  // namespace

struct Bddexpressionwood::critical_walk {
  explicit critical_walk(Bddexpressionwood& w)
      : wood(w),
        down_memo([&w](long u) -> const std::set<long>& { return w.users[u]; },
                  [&w](long u) { return w.in_range(u) && w.exp_table[u] != nullptr; },
                  [&w](long u) { return static_cast<long>(w.exp_table[u]->W); }),
        up_memo([&w](long u) -> const std::set<long>& { return w.exp_table[u]->var_dependances; },
                [&w](long u) { return w.in_range(u) && w.exp_table[u] != nullptr; },
                [&w](long u) { return static_cast<long>(w.exp_table[u]->W); }) {}

  bool is_equation(long u) const { return wood.in_range(u) && wood.exp_table[u] != nullptr; }
  long weight(long u) const { return wood.exp_table[u]->W; }

  // The key of an equation u entered at depth d (0 <= d <= 2n + 1).
  std::uint64_t key(long u, long d) const {
    return static_cast<std::uint64_t>(u) * static_cast<std::uint64_t>(2 * wood.nb_bdd_vars + 2) +
           static_cast<std::uint64_t>(d);
  }

  // The down critical path of a reader r met at depth: its weight plus its
  // heaviest chain, when the memo may answer for it there.
  bool down_known(long r, long depth, long& value) {
    const chain& c = down_memo.of(r);
    if (c.cyclic || (c.height > 0 && depth + c.height > wood.nb_bdd_vars)) return false;
    value = c.weight;
    return true;
  }

  // Past the chains memo (on a cycle, or near the bound), the path below an
  // equation depends only on the equation and on the depth it is entered
  // at: each such pair is walked once per call, so that a cycle costs
  // (equations x depth) rather than one walk per chain.
  long down(long index, long depth, long w) {
    if (!wood.in_range(index)) return w;
    struct frame {
      long u;
      const std::set<long>* readers;
      std::set<long>::const_iterator next;
      long depth;
      long w;
      long best;
    };
    const long n = wood.nb_bdd_vars;
    std::set<long> warned;
    std::vector<frame> stack;
    stack.push_back({index, &wood.users[index], wood.users[index].begin(), depth, w, 0});
    for (;;) {
      frame& top = stack.back();
      if (top.next == top.readers->end()) {
        const long result = top.w + top.best;
        if (stack.size() > 1) down_by_depth[key(top.u, top.depth)] = result;
        stack.pop_back();
        if (stack.empty()) return result;
        stack.back().best = std::max(stack.back().best, result);
        continue;
      }
      const long r = *top.next++;
      if (!is_equation(r)) continue;
      if (top.depth >= n) {
        if (warned.insert(r).second) {
          std::cerr << "WARNING in Bddexpressionwood::down_critical_path():\n"
                    << "   possible infinite recursion due to a signals cycle\n";
        }
        continue;
      }
      const long next_depth = top.depth + 1;
      long value = 0;
      if (down_known(r, next_depth, value)) {
        top.best = std::max(top.best, value);
        continue;
      }
      if (const auto found = down_by_depth.find(key(r, next_depth)); found != down_by_depth.end()) {
        top.best = std::max(top.best, found->second);
        continue;
      }
      stack.push_back({r, &wood.users[r], wood.users[r].begin(), next_depth, weight(r), 0});
    }
  }

  // As down, an equation entered at a depth is weighed once; the weight of
  // what follows it is kept only when the forest did not change while it
  // was walked (a collapse past depth n drops every memo).
  long up(long index, long depth, long w) {
    if (!is_equation(index)) return w;
    struct frame {
      long u;
      std::vector<long> dependances;
      std::size_t next;
      long depth;
      long w;
      long own;
      long best;
      std::uint64_t changes;
    };
    const long n = wood.nb_bdd_vars;
    std::set<long> warned;
    std::vector<frame> stack;
    auto enter = [&](long i, long at, long added) {
      const Bddexpression* const e = wood.exp_table[i];
      frame f{i,     std::vector<long>(e->var_dependances.begin(), e->var_dependances.end()),
              0,     at,
              added, e->W,
              e->W,  changes};
      if (at >= n && wood.collapse_local(i)) forget();
      stack.push_back(std::move(f));
    };
    enter(index, depth, w);
    for (;;) {
      frame& top = stack.back();
      if (top.next == top.dependances.size()) {
        const long result = top.w + top.best;
        if (stack.size() > 1 && top.changes == changes)
          up_by_depth[key(top.u, top.depth)] = top.best;
        stack.pop_back();
        if (stack.empty()) return result;
        stack.back().best = std::max(stack.back().best, result);
        continue;
      }
      const long d = top.dependances[top.next++];
      if (!is_equation(d)) continue;
      // A cycle that the collapse leaves as it is (through abstract
      // equations, whose dependencies are given) would be walked for ever.
      if (top.depth >= 2 * n) {
        if (warned.insert(d).second) {
          std::cerr << "WARNING in Bddexpressionwood::up_critical_path():\n"
                    << "   possible infinite recursion due to a signals cycle\n";
        }
        continue;
      }
      const chain& c = up_memo.of(d);
      if (!c.cyclic && top.depth + 1 + c.height < n) {
        top.best = std::max(top.best, top.own + c.weight);
        continue;
      }
      if (const auto found = up_by_depth.find(key(d, top.depth + 1)); found != up_by_depth.end()) {
        top.best = std::max(top.best, top.own + found->second);
        continue;
      }
      const long own = top.own;
      enter(d, top.depth + 1, own);
    }
  }

  // The forest changed: nothing weighed before holds.
  void forget() {
    ++changes;
    up_memo.clear();
    down_memo.clear();
    up_by_depth.clear();
    down_by_depth.clear();
  }

  Bddexpressionwood& wood;
  chain_memo<std::function<const std::set<long>&(long)>, std::function<bool(long)>,
             std::function<long(long)>>
      down_memo;
  chain_memo<std::function<const std::set<long>&(long)>, std::function<bool(long)>,
             std::function<long(long)>>
      up_memo;
  // By key(equation, depth): the down critical path of the equation entered
  // at that depth (its weight included), and the heaviest chain up from it
  // (its weight included, not the weight added by whoever entered it). Stale
  // once the forest changes (forget()).
  std::unordered_map<std::uint64_t, long> down_by_depth;
  std::unordered_map<std::uint64_t, long> up_by_depth;
  // The number of collapses that changed the forest during this walk.
  std::uint64_t changes = 0;
};

long Bddexpressionwood::down_critical_path(long index, long depth, long w) {
  critical_walk walk(*this);
  return walk.down(index, depth, w);
}

long Bddexpressionwood::up_critical_path(long index, long depth, long w) {
  critical_walk walk(*this);
  return walk.up(index, depth, w);
}

// One walk for the whole forest, so that every chain is weighed once.
void Bddexpressionwood::date_by_critical_paths() {
  critical_walk walk(*this);
  for (long v = 0; v < nb_bdd_vars; ++v) {
    Bddexpression* const e = exp_table[v];
    if (e == nullptr) continue;
    e->early_date = walk.up(v, 1, 1);
    e->setLateDate(walk.down(v, 1, 0));
  }
}

void Bddexpressionwood::useless_local(long v) {
  collapse_local(v);
}

bool Bddexpressionwood::collapse_local(long v) {
  if (!in_range(v)) return false;
  Bddexpression* const e = exp_table[v];
  if (e == nullptr || users[v].empty() || e->var_dependances.empty() || !inlinable(v)) return false;
  e->internal_build_dependances();
  if (e->var_dependances.count(v) != 0) {
    std::cerr << "ERROR: detected self-dependance about variable : " << v << " !!!\n"
              << "in associated wood:\n"
              << *this << "\n";
    std::exit(1);
  }
  inline_into_readers(v);
  return true;
}
