// Cover tables of an equation f = g: the PLA-like table with the caller's
// separators, and its BLIF and qxc configurations.
#include <cstdlib>
#include <iostream>
#include <vector>

#include "bdd/bddpp.h"

namespace {

// The most rows a table takes.
constexpr int kMaxTableRows = 999999;

}  // namespace

// column_name(j) names the input at order index j; output names f.
template <class ColumnName>
void bddpp_manager::pla_table(std::ostream& os, const bdd& g, const std::string& output,
                              const pla_words& words, int type, const ColumnName& column_name) {
  // Only variables that g depends on get a column, both in the header and in every row.
  std::vector<int> present(static_cast<size_t>(var_count));
  Present_variables(g, present.data());
  std::vector<bdd> products;
  const int n = Bdd_sop(g, products, type);
  // A cover with more than kMaxTableRows products ends the program with status 1 after a message.
  if (n > kMaxTableRows) {
    std::cerr << "internal error in void bdd_manager::PLA_print...(ostream &, bdd)" << std::endl;
    std::cerr << " product term number exceded limit" << std::endl;
    std::exit(1);
  }
  os << words.header;
  bool has_inputs = false;
  for (int32_t j = 0; j < var_count; ++j) {
    if (!present[static_cast<size_t>(j)]) continue;
    has_inputs = true;
    // Each present input is named within prefix and suffix and followed by a space. The output
    // column comes last, and then header_end.
    os << words.prefix << column_name(j) << words.suffix << " ";
  }
  os << words.prefix << output << words.suffix << words.header_end;
  // With no input column, a single row holds "0" when g is constant false and "1" otherwise.
  if (!has_inputs) {
    os << (Bdd_is_zero_tautologic(g) ? "0" : "1") << words.last_row_end;
    return;
  }
  std::vector<int> literals(static_cast<size_t>(var_count));
  for (int i = 0; i < n; ++i) {
    Bdd_to_literals(products[static_cast<size_t>(i)], literals.data());
    for (int32_t j = 0; j < var_count; ++j) {
      if (!present[static_cast<size_t>(j)]) continue;
      const int literal = literals[static_cast<size_t>(j)];
      // Each product is one row: 1 for a positive literal, 0 for a negated one, and "-" for any
      // other entry, meaning the variable is free in that product.
      os << (literal == 1 ? "1" : literal == 0 ? "0" : "-") << words.literal_separator;
    }
    // Every row ends with the output value 1. The last row takes last_row_end, so a qxc table ends
    // its rows with ",\n" and closes with ";\n".
    os << " 1" << (i + 1 == n ? words.last_row_end : words.row_end);
  }
}

void bddpp_manager::PLA_print_pref_suff(std::ostream& os, const bdd& f, const bdd& g,
                                        const std::string& prefix, const std::string& suffix,
                                        const std::string& header, const std::string& header_end,
                                        const std::string& row_end, const std::string& last_row_end,
                                        const std::string& literal_separator, int type) {
  const pla_words words{prefix,  suffix,       header,           header_end,
                        row_end, last_row_end, literal_separator};
  // Columns carry the manager's variable names, and the output carries the name of f found by
  // Name_var_by_bdd.
  pla_table(os, g, Name_var_by_bdd(f), words, type,
            [this](int32_t j) { return Name_var_by_index(j); });
}

void bddpp_manager::PLA_print_pref_suff_with_renaming(
    std::ostream& os, const bdd& f, const bdd& g, const std::string& prefix,
    const std::string& suffix, const std::string& header, const std::string& header_end,
    const std::string& row_end, const std::string& last_row_end,
    const std::string& literal_separator, int type, const long* numbers) {
  const long k = Bdd_if_index(f);
  if (k < 0) {
    // Only a variable has a number: a constant or a foreign f gets no table.
    std::cerr << "Error in bddpp_manager::PLA_print_pref_suff_with_renaming(): the defined "
                 "function is not a variable!"
              << std::endl;
    return;
  }
  const pla_words words{prefix,  suffix,       header,           header_end,
                        row_end, last_row_end, literal_separator};
  // Inputs are written as numbers[j] and the output as numbers[k], so numbers needs an entry for
  // each order index.
  pla_table(os, g, std::to_string(numbers[k]), words, type,
            [numbers](int32_t j) { return std::to_string(numbers[j]); });
}

void bddpp_manager::BLIF_print(std::ostream& os, const bdd& f, const bdd& g, int type) {
  // A BLIF table opens with ".names  " and writes literals unseparated, so a row reads "10- 1".
  PLA_print_pref_suff(os, f, g, "", "", ".names  ", "\n", "\n", "\n", "", type);
}

void bddpp_manager::QXC_print(std::ostream& os, const long* numbers, const bdd& f, const bdd& g,
                              int type) {
  // A qxc table separates literals by a space and closes its header with ":\n", so a last row
  // reads "1 0 -  1;".
  PLA_print_pref_suff_with_renaming(os, f, g, "", "", "", ":\n", ",\n", ";\n", " ", type, numbers);
}
