// Chart checks and the export of step activity as outputs.
#include <gtest/gtest.h>

#include <vector>

#include "gt_test_support.h"

namespace {

// Steps of the given types (named 1, 2, ...) or names.
tpen_fichier etapes(const std::vector<int>& types) {
  // Step n of the list is named n, counting from 1, and every step sits at position 0,0.
  tpen_fichier f;
  int n = 0;
  for (int type : types)
    f.add_fin_etape(tpen_etape(type, ++n, 0, 0, nullptr));
  return f;
}

// Builds normal steps with exactly the given names, so duplicates can be made on purpose.
tpen_fichier etapes_nommees(const std::vector<int>& noms) {
  tpen_fichier f;
  for (int nom : noms)
    f.add_fin_etape(tpen_etape(ETAPE_NS, nom, 0, 0, nullptr));
  return f;
}

// Only IS, EIS and SEIS count as initial, and type 0 does not. Existence is 1 if any step is
// initial, and 0 for a chart with none or an empty chart.
TEST(GtChecks, InitialSteps) {
  const tpen_fichier f = etapes({ETAPE_NS, ETAPE_EIS, ETAPE_MS, ETAPE_IS, ETAPE_SEIS, 0});
  const int attendu[] = {0, 1, 0, 1, 1, 0};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(f.etape_initiale(i), attendu[i]) << i;
  // Out-of-range indexes return 0, and the capture stays empty, so they are not reported.
  mox_test::stream_capture erreurs;
  EXPECT_EQ(f.etape_initiale(-1), 0);
  EXPECT_EQ(f.etape_initiale(6), 0);
  EXPECT_EQ(erreurs.text(), "");
  EXPECT_EQ(f.verif_existence_etape_initiale(), 1);
  EXPECT_EQ(etapes({ETAPE_NS, ETAPE_MS}).verif_existence_etape_initiale(), 0);
  EXPECT_EQ(tpen_fichier().verif_existence_etape_initiale(), 0);
}

// The long name of the first step that is neither initial nor normal is returned. Types 0 and 10
// are passed over too, so {0,10,MS} gives "Macro Step", while charts of only IS and NS steps, or
// no steps, give "".
TEST(GtChecks, FirstTypeBeyondInitialAndNormal) {
  struct cas {
    std::vector<int> types;
    std::string attendu;
  };
  const cas table[] = {
      {{ETAPE_NS, ETAPE_IS, ETAPE_ES, ETAPE_MS}, "Encapsulated Step"},
      {{ETAPE_IS, ETAPE_NS}, ""},
      {{0, 10, ETAPE_MS}, "Macro Step"},
      {{ETAPE_BMS}, "Begin Macro Step"},
      {{ETAPE_EMS}, "End Macro Step"},
      {{ETAPE_EIS}, "Encapsulated Initial Step"},
      {{ETAPE_SES}, "Start Encapsulated Step"},
      {{ETAPE_SEIS}, "Start Encapsulated Initial Step"},
      {{}, ""},
  };
  for (const cas& c : table)
    EXPECT_EQ(etapes(c.types).verif_traitement_tout_type_etape_vopl(), c.attendu) << c.attendu;
}

// The first name met that repeats an earlier one is returned: {3,2,7,2} gives "2", and {1,2,1,2}
// gives "1" rather than "2".
TEST(GtChecks, SharedStepNames) {
  EXPECT_EQ(etapes_nommees({1, 2, 1, 2}).verif_noms_identiques_etapes(), "1");
  EXPECT_EQ(etapes_nommees({3, 2, 7, 2}).verif_noms_identiques_etapes(), "2");
  EXPECT_EQ(etapes_nommees({1, 2, 3}).verif_noms_identiques_etapes(), "");
  EXPECT_EQ(etapes_nommees({1}).verif_noms_identiques_etapes(), "");
  EXPECT_EQ(tpen_fichier().verif_noms_identiques_etapes(), "");
}

// Joins each output as "name:type" in ident order, separated by single spaces.
std::string outputs(const tpen_fichier& f) {
  std::string r;
  for (int i = 0; i < f.nbr_outputs(); ++i)
    r += (i ? " " : "") + f.nom_output(i) + ":" + f.type_output(i);
  return r;
}

// Each step gets a bool EXPORTED_ZX and an event EXPORTED_RE, suffixed with its name and appended
// after the declared outputs. The step's own actions are followed by an N action on the first
// ident and a P action on the second. Step 5, the third, gets idents 2 + 2·2 = 6 and 7.
TEST(GtChecks, ExportGivesEveryStepItsTwoOutputsOnce) {
  const std::string L = "L", M = "M";
  std::list<gt_declaration_variables> declarees{gt_declaration_variables(std::string("bool"), &L),
                                                gt_declaration_variables(std::string("event"), &M)};
  const std::string module = "m";
  tpen_fichier f(&module, nullptr, &declarees);
  const std::list<tpen_action> action{tpen_action(0, QUALIFICATIF_S, "x")};
  f.add_fin_etape(tpen_etape(ETAPE_IS, 1, 0, 0, &action));
  f.add_fin_etape(tpen_etape(ETAPE_NS, 2, 0, 0, nullptr));
  f.add_fin_etape(tpen_etape(ETAPE_NS, 5, 0, 0, nullptr));
  f.export_etapes();
  const std::string attendu =
      "L:bool M:event EXPORTED_ZX1:bool EXPORTED_RE1:event EXPORTED_ZX2:bool EXPORTED_RE2:event "
      "EXPORTED_ZX5:bool EXPORTED_RE5:event";
  EXPECT_EQ(outputs(f), attendu);
  EXPECT_EQ(f.nbr_outputs(), 8);
  EXPECT_EQ(f.table_etapes[2].actions,
            (std::list<tpen_action>{tpen_action(6, QUALIFICATIF_N, "1"),
                                    tpen_action(7, QUALIFICATIF_P, "1")}));
  EXPECT_EQ(f.table_etapes[0].actions,
            (std::list<tpen_action>{tpen_action(0, QUALIFICATIF_S, "x"),
                                    tpen_action(2, QUALIFICATIF_N, "1"),
                                    tpen_action(3, QUALIFICATIF_P, "1")}));

  // A second call changes nothing.
  const gt_declaration_variables* table = f.ma_table_outputs();
  // A step that already has its pair gets none again, and the output table is not replaced.
  f.export_etapes();
  EXPECT_EQ(outputs(f), attendu);
  EXPECT_EQ(f.ma_table_outputs(), table);
  EXPECT_EQ(f.nbr_actions(0), 3);
  EXPECT_EQ(f.nbr_actions(2), 2);

  // A new step gets its pair after the existing outputs.
  f.add_fin_etape(tpen_etape(ETAPE_NS, 9, 0, 0, nullptr));
  // Step 9 is fourth, at index 3, so its pair takes the next idents 8 and 9.
  f.export_etapes();
  EXPECT_EQ(outputs(f), attendu + " EXPORTED_ZX9:bool EXPORTED_RE9:event");
  EXPECT_EQ(f.ens_ident_outputs_cont_etape(3), std::set<int>{8});
  EXPECT_EQ(f.ens_ident_outputs_impuls_etape(3), std::set<int>{9});
}

// Without steps, export adds nothing and keeps the same table pointer.
TEST(GtChecks, ExportWithoutStepsLeavesTheOutputs) {
  const std::string L = "L";
  std::list<gt_declaration_variables> declarees{gt_declaration_variables(std::string("bool"), &L)};
  const std::string module = "m";
  tpen_fichier f(&module, nullptr, &declarees);
  const gt_declaration_variables* table = f.ma_table_outputs();
  f.export_etapes();
  EXPECT_EQ(f.nbr_outputs(), 1);
  EXPECT_EQ(f.ma_table_outputs(), table);
  // A step with an empty name gives the bare prefixes.
  tpen_etape anonyme;
  f.add_fin_etape(anonyme);
  f.export_etapes();
  EXPECT_EQ(outputs(f), "L:bool EXPORTED_ZX:bool EXPORTED_RE:event");
}

}  // namespace
