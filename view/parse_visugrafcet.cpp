/*
 * Loads a .gt chart by running the lexer and parser over the opened file, with the parse trace
 * going to a log stream. The parsed chart then becomes a new view. Each failure is reported on the
 * error stream and returns null.
 */
#include "view/parse_visugrafcet.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "grafcet/class_gt_parser.h"
#include "grafcet/gt_lexer.h"
#include "grafcet/gt_norm.h"
#include "utilities/input_file.h"
#include "view/visugrafcet.h"

visugrafcet* parse_visugrafcet(const std::string& path) {
  std::cerr << "ouverture de " << path << std::endl;
  std::ifstream chart;
  const bool readable = open_input_file(chart, path);
  std::ofstream trace(path + ".log", std::ios::out | std::ios::trunc);
  if (!readable) {
    std::cerr << "FILE NOT FOUND !" << std::endl;
    return nullptr;
  }
  gtFlexLexer scanner(&chart, &trace);
  class_gt_parser parser;
  parser.lexer = &scanner;
  const int status = parser.parse(trace, 1);
  // Owning the parser's result here frees it on every return: after a failed parse, and after the
  // view has been built from it.
  const std::unique_ptr<tpen_fichier> parsed(parser.result);
  if (status != 0 || !parsed) {
    std::cerr << "ERROR about loading file : " << path << std::endl;
    return nullptr;
  }
  return new visugrafcet(*parsed);
}
