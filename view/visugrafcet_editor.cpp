// The mouse editor's entry points, fed by an active sheet. Editing a chart with the mouse
// (selection, creation, linking, moves, deletion, the property forms) is not part of this
// library yet: a gesture changes nothing and draws nothing.
#include "view/visugrafcet.h"

void visugrafcet::push(int, int) {}

void visugrafcet::release(int, int) {}

void visugrafcet::motion(int, int) {}

void visugrafcet::drag(int, int) {}
