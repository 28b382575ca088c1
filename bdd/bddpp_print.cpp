// Sum-of-products texts: products and sums in the caller's words, the
// array-element forms and the fixed-word variants.
#include <vector>

#include "bdd/bddpp.h"

namespace {

// A missing word is written as nothing.
const char* word(const char* w) {
  // Any separator or wrapper may be passed as null. For example, a null not_close writes a negated
  // literal as not_open followed by the variable only.
  return w ? w : "";
}

}  // namespace

// Literals in ascending order index; a variable is written by write_var.
template <class WriteVar>
std::string bddpp_manager::product_text(const char* and_word, const char* not_open,
                                        const char* not_close, const bdd& f,
                                        const WriteVar& write_var) {
  // The constants are written as "0" and "1" before the literal walk, so write_var is not called
  // for them.
  if (Bdd_is_zero_tautologic(f)) return "0";
  if (Bdd_is_one_tautologic(f)) return "1";
  // cube_literals reads f as a cube and gathers its literals in ascending order index. A literal
  // has value 1 when positive and 0 when negated.
  std::vector<cube_literal> literals;
  cube_literals(f.link_type(), f.node(), literals);
  std::string text;
  bool first = true;
  for (const cube_literal& l : literals) {
    // and_word goes between literals, never before the first. With and_word " . ", not_open "!"
    // and not_close "", the literals x and not y give "x . !y".
    if (!first) text += word(and_word);
    first = false;
    // Only negated literals are wrapped, between not_open and not_close.
    if (l.value == 0) text += word(not_open);
    write_var(text, static_cast<int32_t>(l.index));
    if (l.value == 0) text += word(not_close);
  }
  return text;
}

// The products of the cover of f joined by or_word; "0" for no product.
template <class WriteProduct>
std::string bddpp_manager::sop_text(const char* or_word, const bdd& f, int type,
                                    const WriteProduct& write_product) {
  std::vector<bdd> products;
  // Bdd_sop fills products with a cover of f of the caller's type and answers their count. A count
  // of zero or less is written as "0".
  const int n = Bdd_sop(f, products, type);
  if (n <= 0) return "0";
  std::string text;
  for (int i = 0; i < n; ++i) {
    // or_word is written only between products: products "a" and "!b" with " + " give "a + !b".
    if (i > 0) text += word(or_word);
    text += write_product(products[static_cast<size_t>(i)]);
  }
  return text;
}

// Each variable is written as prefix, its name from Name_var_by_index, then suffix. For example,
// prefix "s_" and suffix "'" turn x into s_x'.
std::string bddpp_manager::Print_product_to_String_pref_suff(const char* and_word,
                                                             const char* not_open,
                                                             const char* not_close, const bdd& f,
                                                             const char* prefix,
                                                             const char* suffix) {
  return product_text(and_word, not_open, not_close, f, [&](std::string& text, int32_t i) {
    text += word(prefix);
    text += Name_var_by_index(i);
    text += word(suffix);
  });
}

std::string bddpp_manager::Print_product_to_String(const char* and_word, const char* not_open,
                                                   const char* not_close, const bdd& f) {
  // Empty prefix and suffix leave the names bare.
  return Print_product_to_String_pref_suff(and_word, not_open, not_close, f, "", "");
}

void bddpp_manager::Print_product(const char* and_word, const char* not_open, const char* not_close,
                                  std::ostream& os, const bdd& f) {
  // The text is written with no line end.
  os << Print_product_to_String(and_word, not_open, not_close, f);
}

void bddpp_manager::Print_product_pref_suff(const char* and_word, const char* not_open,
                                            const char* not_close, std::ostream& os, const bdd& f,
                                            const char* prefix, const char* suffix) {
  os << Print_product_to_String_pref_suff(and_word, not_open, not_close, f, prefix, suffix);
}

// Variables are written as elements of array_name by order index, so the manager's names are not
// used. For example, array_name "v" and index 3 give v[3].
std::string bddpp_manager::cat_product_text(const char* and_word, const char* not_open,
                                            const char* not_close, const bdd& f,
                                            const std::string& array_name) {
  return product_text(and_word, not_open, not_close, f, [&](std::string& text, int32_t i) {
    text += array_name;
    text += '[';
    text += std::to_string(i);
    text += ']';
  });
}

void bddpp_manager::Print_cat_product(const char* and_word, const char* not_open,
                                      const char* not_close, std::ostream& os, const bdd& f,
                                      const std::string& array_name) {
  os << cat_product_text(and_word, not_open, not_close, f, array_name);
}

// Every product of the cover is written with the same literal words, prefix and suffix, then
// joined by or_word.
std::string bddpp_manager::Print_sop_to_String_pref_suff(const char* or_word, const char* and_word,
                                                         const char* not_open,
                                                         const char* not_close, const bdd& f,
                                                         const char* prefix, const char* suffix,
                                                         int type) {
  return sop_text(or_word, f, type, [&](const bdd& product) {
    return Print_product_to_String_pref_suff(and_word, not_open, not_close, product, prefix,
                                             suffix);
  });
}

std::string bddpp_manager::Print_sop_to_String(const char* or_word, const char* and_word,
                                               const char* not_open, const char* not_close,
                                               const bdd& f, int type) {
  return Print_sop_to_String_pref_suff(or_word, and_word, not_open, not_close, f, "", "", type);
}

void bddpp_manager::Print_sop(const char* or_word, const char* and_word, const char* not_open,
                              const char* not_close, std::ostream& os, const bdd& f, int type) {
  os << Print_sop_to_String(or_word, and_word, not_open, not_close, f, type);
}

void bddpp_manager::Print_sop_pref_suff(const char* or_word, const char* and_word,
                                        const char* not_open, const char* not_close,
                                        std::ostream& os, const bdd& f, const char* prefix,
                                        const char* suffix, int type) {
  os << Print_sop_to_String_pref_suff(or_word, and_word, not_open, not_close, f, prefix, suffix,
                                      type);
}

// The array-element form of Print_sop: each product of the cover is written by cat_product_text.
void bddpp_manager::Print_cat_sop(const char* or_word, const char* and_word, const char* not_open,
                                  const char* not_close, std::ostream& os, const bdd& f,
                                  const std::string& array_name, int type) {
  os << sop_text(or_word, f, type, [&](const bdd& product) {
    return cat_product_text(and_word, not_open, not_close, product, array_name);
  });
}

// The constants get their own words here instead of the "0" and "1" of the general writer. Other
// functions use or, and and not, with no closing word.
std::string bddpp_manager::Print_sop_to_ESTEREL_String(const bdd& f, int type) {
  if (Bdd_is_zero_tautologic(f)) return "not tick";
  if (Bdd_is_one_tautologic(f)) return "tick";
  return Print_sop_to_String(" or ", " and ", "not ", "", f, type);
}

std::string bddpp_manager::Print_sop_to_VHDL_String(const bdd& f, int type) {
  if (Bdd_is_zero_tautologic(f)) return "'0'";
  if (Bdd_is_one_tautologic(f)) return "'1'";
  // Products are joined by ") or (" so that one outer pair of parentheses brackets each product.
  // Products "a" and "not b" give "a) or (not b", wrapped to "(a) or (not b)".
  const std::string text = Print_sop_to_String(") or (", " and ", "not ", "", f, type);
  // The wrap happens only when the joiner occurs, so a single product such as "a and b" stays
  // unbracketed.
  return text.find(") or (") == std::string::npos ? text : "(" + text + ")";
}

void Print_debug_bdd(std::ostream& os, const bdd& f) {
  // Nothing is written for a handle without a node or without a manager. Otherwise the node's
  // manager writes f with " + ", " . ", "!" and cover type 0.
  if (!f.node() || !f.node()->manager) return;
  f.node()->manager->Print_sop(" + ", " . ", "!", "", os, f, 0);
}
