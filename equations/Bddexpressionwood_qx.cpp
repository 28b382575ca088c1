// The forest's numeric dumps for the QX tools: the qxc tables and the qxa
// dependency listing with its critical paths.
#include <iostream>
#include <set>
#include <string>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

std::set<long> set_reencoding(const std::set<long>& indexes, const long* codes, long count) {
  std::set<long> result;
  for (const long i : indexes)
    result.insert(i >= 0 && i < count ? codes[i] : -1);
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
  for (long i = 0; i < nb_bdd_vars; ++i) {
    // The closures are taken for every index, coded or not: on a cycle they
    // warn whatever the code.
    std::set<long> none;
    const std::set<long> readers =
        set_reencoding(set_inter(down_dependances(i, 1, none), selection), codes, nb_bdd_vars);
    const std::set<long> read =
        set_reencoding(set_inter(up_dependances(i, 1, none), selection), codes, nb_bdd_vars);
    if (codes[i] < 0) continue;
    // The up path first: on a cycle it collapses equations (and may end the
    // process on a self-dependence) before the down path is weighed.
    const long up = up_critical_path(i, 1, 1);
    const long down = down_critical_path(i, 1, 0);
    os << codes[i] << " : " << read << ":" << up << ", " << readers << ":" << down;
    if (prefix != nullptr) {
      os << "[" << quoted(*prefix + ".qxc:" + std::to_string(codes[i])) << "]";
    } else if (exp_table[i] != nullptr && !exp_table[i]->exp_def.empty()) {
      os << "[" << quoted(exp_table[i]->exp_def) << "]";
    }
    os << ";" << std::endl;
  }
}
