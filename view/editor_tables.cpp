// The chart editor's whole-table operations: saving the chart, and the declared inputs,
// declared outputs and assertions edited in their forms.
#include <vector>

#include "forms/formspp.h"
#include "view/KPW_ASSERTION_form.h"
#include "view/KPW_IO_form.h"
#include "view/visugrafcet.h"

namespace {

// The match is case-sensitive, so "m.GT" gets ".gt" appended; a text shorter than 3 never matches.
bool ends_with_gt(const std::string& text) {
  return text.size() >= 3 && text.compare(text.size() - 3, 3, ".gt") == 0;
}

// A table and its count made from a list.
template <class T>
void replace_table(gt_table<T>& table, int& count, const std::list<T>& list) {
  std::list<T> copy = list;
  count = static_cast<int>(copy.size());
  table = gt_table_from_list(copy);
}

}  // namespace

bool visugrafcet::sauve(const std::string& path, const std::string& name) {
  // For path "a/b" and name "m.gt", the file is "a/b.gt" and the module is "m".
  const std::string file = ends_with_gt(path) ? path : path + ".gt";
  const std::string module = ends_with_gt(name) ? name.substr(0, name.size() - 3) : name;
  std::string error;
  if (!put_gt(file, module, ens_ident_etapes(), ens_ident_transitions(), &error)) {
    fl_show_Smessages(error);
    return false;
  }
  // The module name is stored only after put_gt reports success.
  nom_module = module;
  return true;
}

void visugrafcet::replace_inputs(const std::list<gt_declaration_variables>& inputs) {
  replace_table(table_inputs, nb_inputs, inputs);
}

void visugrafcet::replace_outputs(const std::list<gt_declaration_variables>& outputs) {
  // With no old table there is nothing to renumber, so the map is empty.
  const int old_count = table_outputs ? nb_outputs : 0;
  std::vector<int> map(static_cast<size_t>(old_count), -1);
  // map[k] is the position of the first new output equal to old output k, else -1. Old outputs [A,
  // B, C] and new [C, A] give {1, -1, 0}.
  for (int k = 0; k < old_count; ++k) {
    int position = 0;
    for (const gt_declaration_variables& output : outputs) {
      if (output == table_outputs[k]) {
        map[static_cast<size_t>(k)] = position;
        break;
      }
      ++position;
    }
  }
  // The map must be built before this line, while table_outputs still holds the old outputs.
  replace_table(table_outputs, nb_outputs, outputs);
  if (old_count == 0) return;
  for (int i = 0; i < nbr_etapes(); ++i)
    table_etapes[i].update_outputs_ident(map.data(), old_count);
}

void visugrafcet::replace_assertions(const std::list<std::string>& assertions) {
  replace_table(table_assertions, nb_assertions, assertions);
}

void visugrafcet::inputs_handling() {
  KPW_IO_form form(window, "INPUTS", nbr_inputs(), ma_table_inputs());
  // Any answer but 1 leaves the table and the drawing as they were.
  if (form.activation() != 1) return;
  replace_inputs(form.value());
  xforms_draw();
}

void visugrafcet::outputs_handling() {
  KPW_IO_form form(window, "OUTPUTS", nbr_outputs(), ma_table_outputs());
  if (form.activation() != 1) return;
  replace_outputs(form.value());
  xforms_draw();
}

void visugrafcet::assertions_handling() {
  KPW_ASSERTION_form form(window, "ASSERTIONS", nbr_assertions(), ma_table_assertions_textuelle());
  if (form.activation() != 1) return;
  replace_assertions(form.value());
  xforms_draw();
}
