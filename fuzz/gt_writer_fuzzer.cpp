// Fuzzing the .gt writer's round trip: a chart that the reader accepts and
// that the writer can carry (verif_gt) is written with put_gt and must read
// back to the same tables; written again, it must give the same text. A
// chart the writer refuses is skipped. Any difference aborts, after one
// line on the error stream that names it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "fuzz/chart_reading.h"
#include "grafcet/gt_norm.h"

namespace {

std::string chart_text(const tpen_fichier& f) {
  std::ostringstream os;
  f.put_gt(os, f.mon_nom_module(), f.ens_ident_etapes(), f.ens_ident_transitions());
  return os.str();
}

// The first table in which the two charts differ; "" when none does.
std::string first_difference(const tpen_fichier& a, const tpen_fichier& b) {
  if (a.mon_nom_module() != b.mon_nom_module()) return "module name";
  if (a.nbr_inputs() != b.nbr_inputs()) return "input count";
  for (int i = 0; i < a.nbr_inputs(); ++i)
    if (a.table_inputs[i] != b.table_inputs[i]) return "input " + std::to_string(i);
  if (a.nbr_outputs() != b.nbr_outputs()) return "output count";
  for (int i = 0; i < a.nbr_outputs(); ++i)
    if (a.table_outputs[i] != b.table_outputs[i]) return "output " + std::to_string(i);
  if (a.nbr_etapes() != b.nbr_etapes()) return "step count";
  for (int i = 0; i < a.nbr_etapes(); ++i)
    if (a.table_etapes[i] != b.table_etapes[i]) return "step " + std::to_string(i);
  if (a.nbr_transitions() != b.nbr_transitions()) return "transition count";
  for (int i = 0; i < a.nbr_transitions(); ++i) {
    const tpen_transition &s = a.table_transitions[i], &t = b.table_transitions[i];
    if (s.mon_numero_grafcet() != t.mon_numero_grafcet() || s.mon_xpos() != t.mon_xpos() ||
        s.mon_ypos() != t.mon_ypos() || s.ma_receptivite() != t.ma_receptivite() ||
        s.pre != t.pre || s.post != t.post)
      return "transition " + std::to_string(i);
  }
  if (a.nbr_liens() != b.nbr_liens()) return "link count";
  for (int l = 0; l < a.nbr_liens(); ++l)
    if (a.table_liens[l] != b.table_liens[l]) return "link " + std::to_string(l);
  if (a.nbr_assertions() != b.nbr_assertions()) return "assertion count";
  for (int i = 0; i < a.nbr_assertions(); ++i)
    if (a.table_assertions[i] != b.table_assertions[i]) return "assertion " + std::to_string(i);
  return "";
}

[[noreturn]] void fail(const std::string& what) {
  std::cerr << "gt_writer_fuzzer: " << what << std::endl;
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::unique_ptr<tpen_fichier> chart =
      mox_fuzz::read_chart(std::string(reinterpret_cast<const char*>(data), size));
  if (!chart) return 0;
  if (!chart
           ->verif_gt(chart->mon_nom_module(), chart->ens_ident_etapes(),
                      chart->ens_ident_transitions())
           .empty())
    return 0;

  const std::string written = chart_text(*chart);
  const std::unique_ptr<tpen_fichier> back = mox_fuzz::read_chart(written);
  if (!back) fail("the written chart does not read back:\n" + written);
  const std::string difference = first_difference(*chart, *back);
  if (!difference.empty()) fail("the " + difference + " reads back otherwise from:\n" + written);
  if (chart_text(*back) != written) fail("the chart read back is written otherwise:\n" + written);
  return 0;
}
