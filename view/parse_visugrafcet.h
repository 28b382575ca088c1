// Loading driver: reads a .gt chart file into a new chart view.
#ifndef MOX_VIEW_PARSE_VISUGRAFCET_H
#define MOX_VIEW_PARSE_VISUGRAFCET_H

#include <string>

class visugrafcet;

// The chart file at path as a new view (the caller owns it), or null when the file cannot
// be opened or read as a file (a directory), or does not parse; the reasons go to the error
// stream. The parse trace is written to path + ".log", created or emptied whether or not the
// chart file opens.
visugrafcet* parse_visugrafcet(const std::string& path);

#endif
