// The system's name for a text of 8-bit characters.
#ifndef MOX_UTILITIES_STRING_H
#define MOX_UTILITIES_STRING_H

#include <string>

using String = std::string;

#endif
