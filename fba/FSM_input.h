// A typed input of the explicit automaton: a type code and a name.
#ifndef MOX_FBA_FSM_INPUT_H
#define MOX_FBA_FSM_INPUT_H

#include <ostream>
#include <string>

// The type code of an input; written by the input's stream output as
// "undefined", "pure", "bool" or "integer". Codes are carried as they come:
// another value is kept and written without a word.
enum FSM_type_input : int { FSM_undefined = 0, FSM_pure = 1, FSM_bool = 2, FSM_integer = 3 };

class FSM_input {
 public:
  // Arrays of inputs are created with the defaults and then assigned.
  FSM_input(FSM_type_input type = FSM_undefined, const std::string& name = "")
      : type(type), name(name) {}

  FSM_type_input my_type() const { return type; }
  std::string my_name() const { return name; }

 private:
  FSM_type_input type;
  std::string name;
};

inline bool operator==(const FSM_input& a, const FSM_input& b) {
  return a.my_type() == b.my_type() && a.my_name() == b.my_name();
}
inline bool operator!=(const FSM_input& a, const FSM_input& b) {
  return !(a == b);
}

// "(" type word "," name ")"; no type word for a code outside the four
// types; no line end.
std::ostream& operator<<(std::ostream& os, const FSM_input& input);

#endif
