/*
 * Writes one parse trace line, and nothing when the flag is zero.
 */
#include "grafcet/class_gt_parser.h"

void gt_debuger_law(int code, int code2, const char* text, int flag, std::ostream& os) {
  if (!flag) return;
  os << code;
  if (code2 != 1) os << "," << code2;
  os << " --> " << text << std::endl;
}
