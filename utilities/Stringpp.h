// The string library: conversions, checks, pieces, substitution, records,
// tokens and paths over String.
#ifndef MOX_UTILITIES_STRINGPP_H
#define MOX_UTILITIES_STRINGPP_H

#include "utilities/String.h"
#include "utilities/String_checks.h"
#include "utilities/String_numbers.h"
#include "utilities/String_paths.h"
#include "utilities/String_pieces.h"
#include "utilities/String_records.h"

#endif
