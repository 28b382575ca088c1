// One equation as a sum of products (documentation, Lustre, SystemC, array
// form, Esterel, LaTeX), as its decision tree, and as qxc records.
#include <cstdint>
#include <ostream>
#include <string>

#include "equations/equation_writing.h"
#include "utilities/String_numbers.h"
#include "utilities/latex_escape.h"

namespace {

// The late date of e's variable; 0 outside the forest's arrays.
long late_date(const Bddexpression& e, bddpp_manager* m) {
  const long i = m->Bdd_if_index(e.left_member);
  return i >= 0 && i < e.wood->Nb_bdd_vars() ? e.wood->late_dates[static_cast<size_t>(i)] : 0;
}

// The code of index i; -1 (not generated) for an index outside the forest's
// variables, which a given dependency set may hold.
long code_of(const long* codes, long i, const Bddexpressionwood& w) {
  return i >= 0 && i < w.Nb_bdd_vars() ? codes[i] : -1;
}

// The early date, the late date and the code of the variable, then the root
// record: the root's number in the node list and its link, or -3,-3 without
// a right member.
void write_qxc_record(std::ostream& os, const Bddexpression& e, bddpp_manager* m,
                      const long* codes) {
  os << static_cast<long>(e.early_date) << " " << late_date(e, m) << " "
     << code_of(codes, m->Bdd_if_index(e.left_member), *e.wood) << ":";
  if (bdd_is_set(e.right_member))
    os << e.right_member.node()->incremental_id << "," << e.right_member.link_type();
  else
    os << -3 << "," << -3;
}

}  // namespace

void Bddexpression::put_basic_doc(std::ostream& os, int cover) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  os << m->Name_var_by_bdd(left_member) << " = ";
  m->Print_sop(" or ", " and ", "not ", "", os, right_member, cover);
}

void Bddexpression::put_lustre_compatibilite(std::ostream& os, int cover) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  os << "  " << m->Name_var_by_bdd(left_member) << "= ";
  m->Print_sop(" or ", " and ", "not ", "", os, right_member, cover);
  os << ";";
}

void Bddexpression::put_systemc(std::ostream& os, int cover) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  os << m->Name_var_by_bdd(left_member) << " = ";
  m->Print_sop(" || ", " && ", "! ", "", os, right_member, cover);
  os << ";";
}

void Bddexpression::put_cat(std::ostream& os, const std::string& array, int cover) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  const auto index = static_cast<std::uint32_t>(m->Index_var_by_bdd(left_member));
  os << "   " << array << "[" << unslong2S(index) << "]= ";
  m->Print_cat_sop(" || ", " && ", "!", "", os, right_member, array, cover);
  os << ";";
}

void Bddexpression::put_esterel(std::ostream& os, int cover) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  os << "  present [" << m->Print_sop_to_ESTEREL_String(right_member, cover) << "] then"
     << std::endl
     << "    emit " << m->Name_var_by_bdd(left_member) << std::endl
     << "  end present";
}

void Bddexpression::put_latex(std::ostream& os, int cover) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  // Every name is escaped, alone or inside the sum of products.
  os << "$" << latex_escaped(m->Name_var_by_bdd(left_member)) << " = "
     << latex_escaped_names(m->Print_sop_to_String_pref_suff(
            " + ", ".", "\\overline{", "}", right_member, kLatexNameOpen, kLatexNameClose, cover))
     << "$";
}

void Bddexpression::put_tree(std::ostream& os) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  os << m->Name_var_by_bdd(left_member) << "=" << std::endl;
  m->Print_bdd_structure(os, right_member);
}

void Bddexpression::put_qxc_0_3_0(std::ostream& os, const long* codes, int cover) const {
  bddpp_manager* m = writing_manager(*this, true);
  if (m == nullptr) return;
  os << static_cast<long>(early_date) << " " << late_date(*this, m) << std::endl;
  m->QXC_print(os, codes, left_member, right_member, cover);
}

void Bddexpression::put_qxc_2_0_4(std::ostream& os, const long* codes) const {
  bddpp_manager* m = writing_manager(*this, false);
  if (m == nullptr) return;
  write_qxc_record(os, *this, m, codes);
}

void Bddexpression::put_qxc(std::ostream& os, const long* codes) const {
  bddpp_manager* m = writing_manager(*this, false);
  if (m == nullptr) return;
  write_qxc_record(os, *this, m, codes);
  os << ",(";
  for (const long d : var_dependances)
    os << code_of(codes, d, *wood) << " ";
  os << ")";
}
