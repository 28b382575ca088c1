/*
 * Writes an input as "(word,name)"; a type code outside 0 to 3 leaves the word out.
 */
#include "fba/FSM_input.h"

std::ostream& operator<<(std::ostream& os, const FSM_input& input) {
  static const char* const words[] = {"undefined", "pure", "bool", "integer"};
  const int code = static_cast<int>(input.my_type());
  os << "(";
  if (code >= 0 && code < 4) os << words[code];
  return os << "," << input.my_name() << ")";
}
