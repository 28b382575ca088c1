// Reading a chart from memory as the chart harnesses do: the scanner and
// the grammar over the text, trace on as at start-up, the echoed bytes and
// trace lines dropped.
#ifndef MOX_FUZZ_CHART_READING_H
#define MOX_FUZZ_CHART_READING_H

#include <memory>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "grafcet/class_gt_parser.h"
#include "grafcet/gt_lexer.h"
#include "grafcet/gt_norm.h"

namespace mox_fuzz {

// The chart the reader accepts from text; null when it refuses it.
inline std::unique_ptr<tpen_fichier> read_chart(const std::string& text) {
  std::istringstream in(text);
  null_stream trace;
  gtFlexLexer scanner(&in, &trace);
  class_gt_parser parser;
  parser.lexer = &scanner;
  const int status = parser.parse(trace, 1);
  std::unique_ptr<tpen_fichier> chart(parser.result);
  if (status != 0) chart.reset();
  return chart;
}

}  // namespace mox_fuzz

#endif
