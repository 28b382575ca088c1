#pragma once

class bddpp_manager;

// Writes on the standard output, for each i from 0 to n - 1, the name of the
// manager's variable at order index i, ":", levels[i] and one blank, then ends
// the line.
void affiche_level(long n, bddpp_manager* m, long* levels);
