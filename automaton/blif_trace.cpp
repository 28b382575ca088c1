#include "automaton/blif_trace.h"

void blif_debuger_law(int code, int sub, const char* text, int flag, std::ostream& os) {
  if (flag != 1) return;
  os << code;
  if (sub != 1) os << ',' << sub;
  os << " --> " << text << '\n';
}
