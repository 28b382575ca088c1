// File names and directory paths; '/' separates directories.
#ifndef MOX_UTILITIES_STRING_PATHS_H
#define MOX_UTILITIES_STRING_PATHS_H

#include "utilities/String.h"

// s without the extension of its last component.
String supress_filename_extension(const String& s);
// The current working directory with every '\' turned into '/'; "" when the
// platform cannot report it.
String my_current_directory();
// path written relative to base (an empty base means the current
// directory). Writes trace lines on std::cerr.
String relative_directory_path(const String& path, const String& base);

#endif
