// Opening an input file by name for a reader.
#ifndef MOX_UTILITIES_INPUT_FILE_H
#define MOX_UTILITIES_INPUT_FILE_H

#include <fstream>
#include <string>

// Opens path for reading into in, positioned at its start. False, with in
// closed, when the path cannot be opened or cannot be read as a file (a
// directory opens but fails its first read): a reader refuses such a path
// before its scanner starts.
bool open_input_file(std::ifstream& in, const std::string& path);

#endif
