// The forest's numeric dumps for the QX tools: the qxc tables and the qxa
// dependency listing with its critical paths.
#include <iostream>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

std::set<long> set_reencoding(const std::set<long>& indexes, const long* codes) {
  std::set<long> result;
  for (const long i : indexes)
    result.insert(codes[i]);
  return result;
}

namespace {

// text between double quotes, with '"', '\' and line ends escaped so that
// the reference stays one token of one line.
std::string quoted(const std::string& text) {
  std::string result = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      result += '\\';
      result += c;
    } else if (c == '\n') {
      result += "\\n";
    } else {
      result += c;
    }
  }
  return result + "\"";
}

}  // namespace

// ---------------------------------------------------------------------------
// qxc tables

void Bddexpressionwood::Put_qxc_0_3_0(std::ostream& os, const long* codes, int cover,
                                      int comments) {
  for (const long i : equation_slots()) {
    const Bddexpression* e = exp_table[i];
    if (codes[i] != -1) {
      if (comments != 0) {
        os << "// expression " << i << ":";
        e->put_lustre_compatibilite(os, cover);
        os << std::endl;
      }
      e->put_qxc_0_3_0(os, codes, cover);
      os << std::endl;
    } else if (comments != 0) {
      os << "// no generate expression about:" << i << ":";
      e->put_lustre_compatibilite(os, cover);
      os << std::endl << std::endl;
    }
  }
}

void Bddexpressionwood::Put_qxc_2_0_4(std::ostream& os, const long* codes, int comments) {
  write_qxc_records(os, codes, comments, false);
}

void Bddexpressionwood::Put_qxc(std::ostream& os, const long* codes, int comments) {
  write_qxc_records(os, codes, comments, true);
}

void Bddexpressionwood::write_qxc_records(std::ostream& os, const long* codes, int comments,
                                          bool with_dependances) {
  if (manager == nullptr) return;
  std::list<bdd> generated;
  for (const long i : equation_slots()) {
    if (codes[i] != -1) generated.push_back(exp_table[i]->right_member);
  }
  manager->Print_bdds_list_by_nodes_list(os, generated, codes);
  os << "expressions:" << std::endl;
  for (const long i : equation_slots()) {
    const Bddexpression* e = exp_table[i];
    auto comment = [&] {
      if (with_dependances)
        e->put_doc(os, "node");
      else
        e->put_lustre_compatibilite(os, 1);
      os << std::endl;
    };
    if (codes[i] != -1) {
      if (comments != 0) {
        os << "// expression " << i << ":";
        comment();
      }
      if (with_dependances)
        e->put_qxc(os, codes);
      else
        e->put_qxc_2_0_4(os, codes);
      os << std::endl;
    } else if (comments != 0) {
      os << "// no generate expression about:" << i << ":";
      comment();
      os << std::endl;
    }
  }
}

// ---------------------------------------------------------------------------
// qxa listing

void Bddexpressionwood::Put_qxa(std::ostream& os, const long* codes,
                                const std::set<long>& selection, int) {
  write_qxa(os, codes, selection, nullptr);
}

void Bddexpressionwood::Put_qxa(std::ostream& os, const long* codes,
                                const std::set<long>& selection, int, std::string prefix) {
  write_qxa(os, codes, selection, &prefix);
}

void Bddexpressionwood::write_qxa(std::ostream& os, const long* codes,
                                  const std::set<long>& selection, const std::string* prefix) {
  const std::vector<long> up = listing_critical_paths(codes, false);
  const std::vector<long> down = listing_critical_paths(codes, true);
  for (long i = 0; i < nb_bdd_vars; ++i) {
    if (codes[i] < 0) continue;
    std::set<long> none;
    const std::set<long> readers =
        set_reencoding(set_inter(down_dependances(i, 1, none), selection), codes);
    const std::set<long> read =
        set_reencoding(set_inter(up_dependances(i, 1, none), selection), codes);
    os << codes[i] << " : " << read << ":" << up[static_cast<size_t>(i)] << ", " << readers << ":"
       << down[static_cast<size_t>(i)];
    if (prefix != nullptr) {
      os << "[" << quoted(*prefix + ".qxc:" + std::to_string(codes[i])) << "]";
    } else if (exp_table[i] != nullptr && !exp_table[i]->exp_def.empty()) {
      os << "[" << quoted(exp_table[i]->exp_def) << "]";
    }
    os << ";" << std::endl;
  }
}

namespace {

// Longest-chain lengths over a graph, each index walked once: value(i) is
// start(i), raised by step(i, u, value(u)) for every neighbour u that
// counts. An edge back to an index on the walk's own path (a cycle) is not
// followed; cut() reports it.
template <class Neighbours, class Counts, class Start, class Step, class Cut>
std::vector<long> longest_chains(long n, const std::vector<bool>& wanted, Neighbours neighbours,
                                 Counts counts, Start start, Step step, Cut cut) {
  enum : char { unseen, on_path, done };
  std::vector<char> state(static_cast<size_t>(n), unseen);
  std::vector<long> value(static_cast<size_t>(n), 0);
  struct frame {
    long index;
    std::set<long>::const_iterator next, end;
  };
  std::vector<frame> path;
  auto enter = [&](long i) {
    state[static_cast<size_t>(i)] = on_path;
    value[static_cast<size_t>(i)] = start(i);
    const std::set<long>& s = neighbours(i);
    path.push_back({i, s.begin(), s.end()});
  };
  for (long root = 0; root < n; ++root) {
    if (!wanted[static_cast<size_t>(root)] || state[static_cast<size_t>(root)] != unseen) continue;
    enter(root);
    while (!path.empty()) {
      frame& top = path.back();
      if (top.next == top.end) {
        state[static_cast<size_t>(top.index)] = done;
        const long finished = top.index;
        path.pop_back();
        if (!path.empty()) {
          long& best = value[static_cast<size_t>(path.back().index)];
          best = std::max(best, step(path.back().index, finished, value[finished]));
        }
        continue;
      }
      const long u = *top.next++;
      if (u < 0 || u >= n || !counts(u)) continue;
      if (state[static_cast<size_t>(u)] == on_path) {
        cut();
      } else if (state[static_cast<size_t>(u)] == done) {
        long& best = value[static_cast<size_t>(top.index)];
        best = std::max(best, step(top.index, u, value[static_cast<size_t>(u)]));
      } else {
        enter(u);
      }
    }
  }
  return value;
}

}  // namespace

std::vector<long> Bddexpressionwood::listing_critical_paths(const long* codes, bool down) const {
  std::vector<bool> wanted(static_cast<size_t>(nb_bdd_vars));
  for (long i = 0; i < nb_bdd_vars; ++i)
    wanted[static_cast<size_t>(i)] = codes[i] >= 0;
  auto has_equation = [this](long i) { return exp_table[i] != nullptr; };
  auto weight = [this](long i) -> long { return exp_table[i]->W; };
  if (down) {
    // The heaviest chain of readers below i, each counting its weight.
    return longest_chains(
        nb_bdd_vars, wanted, [this](long i) -> const std::set<long>& { return users[i]; },
        has_equation, [](long) { return 0L; },
        [&](long, long u, long below) { return weight(u) + below; },
        [] {
          std::cerr << "WARNING in Bddexpressionwood::down_critical_path():" << std::endl
                    << "   possible infinite recursion due to a signals cycle" << std::endl;
        });
  }
  // One plus the heaviest chain of equations from i's own up through what
  // they read, each link counting the weight of the reading equation.
  static const std::set<long> kNothing;
  std::vector<long> chains = longest_chains(
      nb_bdd_vars, wanted,
      [&](long i) -> const std::set<long>& {
        return has_equation(i) ? exp_table[i]->var_dependances : kNothing;
      },
      has_equation, [&](long i) { return has_equation(i) ? weight(i) : 0L; },
      [&](long i, long, long above) { return weight(i) + above; },
      [] {
        std::cerr << "WARNING in Bddexpressionwood::up_critical_path():" << std::endl
                  << "   possible infinite recursion due to a signals cycle" << std::endl;
      });
  for (long& c : chains)
    ++c;
  return chains;
}
