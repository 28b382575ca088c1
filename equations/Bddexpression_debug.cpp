// Debug texts and comparison of one equation.

#include <cstdint>
#include <ostream>
#include <string>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "equations/equation_sop.h"
#include "utilities/String_numbers.h"

namespace {

// What follows the head of both debug texts: the defined variable, " = ",
// the right member (or what stands for it), then the weight and the user type
// when the equation has a forest. The stream form writes the numbers signed,
// the string form as unsigned 32-bit values.
std::string body_text(const Bddexpression& e, bool unsigned_numbers) {
  std::string text;
  const bool abstract = e.abstraction != 0;
  if (e.wood == nullptr) {
    if (abstract) text += "- = " + e.exp_def + "()";
    return text;
  }
  if (bddpp_manager* m = e.wood->my_bdd_manager()) {
    text += bdd_is_set(e.left_member) ? m->Name_var_by_bdd(e.left_member) : std::string("-");
    text += " = ";
    if (bdd_is_set(e.right_member)) {
      text += equation_sop_text(m, e.right_member);
      if (abstract) text += "warning ABSTRACTION by " + e.exp_def + "()!";
    } else {
      text += abstract ? e.exp_def + "()" : std::string("--");
    }
  } else {
    text += "- = ";
    text += abstract ? e.exp_def + "()" : std::string("--");
  }
  const auto number = [unsigned_numbers](long v) {
    return unsigned_numbers ? unslong2S(static_cast<std::uint32_t>(v)) : std::to_string(v);
  };
  text += "  weight: " + number(e.W) + " usertype: " + number(e.user_type);
  return text;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Bddexpression& e) {
  return os << "(" << static_cast<const void*>(&e) << ") <" << e.name << "> "
            << "[type:" << e.user_type << "]" << body_text(e, false);
}

std::string Bddexpression::debug_in_string() const {
  return "<" + name + "> " + body_text(*this, true);
}

bool operator!=(const Bddexpression& a, const Bddexpression& b) {
  return a.abstraction != b.abstraction || a.left_member != b.left_member ||
         a.right_member != b.right_member || a.user_type != b.user_type || a.W != b.W ||
         a.name != b.name || a.exp_def != b.exp_def;
}

bool operator==(const Bddexpression& a, const Bddexpression& b) {
  return !(a != b);
}
