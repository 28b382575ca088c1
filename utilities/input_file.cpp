#include "utilities/input_file.h"

bool open_input_file(std::ifstream& in, const std::string& path) {
  in.open(path);
  if (!in.is_open()) return false;
  // The first read fails on what opens without being a readable file; an
  // empty file only meets its end.
  in.peek();
  if (in.bad()) {
    in.close();
    return false;
  }
  in.clear();
  return true;
}
