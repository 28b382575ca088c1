// Helpers of the chart model tests: capture of the error stream and
// reading of a chart text.
#ifndef TESTS_GRAFCET_GT_TEST_SUPPORT_H
#define TESTS_GRAFCET_GT_TEST_SUPPORT_H

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "grafcet/class_gt_parser.h"
#include "grafcet/gt_lexer.h"
#include "grafcet/gt_norm.h"
#include "tests/support/stream_capture.h"

// The outcome of reading one chart text.
struct lecture_gt {
  int resultat = -1;
  std::string trace;    // trace lines and echoed bytes
  std::string erreurs;  // what went to std::cerr
  std::unique_ptr<tpen_fichier> chart;
};

inline lecture_gt lire_gt(const std::string& texte, int flag = 1) {
  lecture_gt l;
  std::istringstream in(texte);
  std::ostringstream trace;
  {
    mox_test::stream_capture erreurs;
    gtFlexLexer scanner(&in, &trace);
    class_gt_parser parser;
    parser.lexer = &scanner;
    l.resultat = parser.parse(trace, flag);
    l.chart.reset(parser.result);
    l.erreurs = erreurs.text();
  }
  l.trace = trace.str();
  return l;
}

// Appends a link to the chart's link table as a file may hold it.
inline void ajoute_lien(tpen_fichier& f, const lien_graphique& lien) {
  gt_table<lien_graphique> table(new lien_graphique[f.nb_liens + 1]);
  for (int l = 0; l < f.nb_liens; ++l)
    table[l] = f.table_liens[l];
  table[f.nb_liens] = lien;
  f.table_liens = table;
  ++f.nb_liens;
}

// The text of a chart file of tests/data.
inline std::string donnees(const std::string& nom) {
  std::ifstream f(std::string(MOX_TEST_DATA_DIR) + "/" + nom);
  std::ostringstream texte;
  texte << f.rdbuf();
  return texte.str();
}

#endif
