#pragma once

// Dating of a plain array of equations by repeated relaxation, as a PERT
// schedule: early dates pushed forward along what each equation reads, late
// dates backward, both shifted to start at 0 and written back into the
// equations and their forests. Equations without a forest or a left member
// take no part.

class Bddexpression;
class Bddexpressionwood;

// The forest's full dating.
long PERT(Bddexpressionwood* w);
// One relaxation step of e over the dates of n variables: raises e's date
// above those of its dependencies (upstream) or its dependencies' dates
// above its own (downstream). Answers 1 when a date changed; *overflow
// becomes 1 when a date reached 2n, which only a cycle gives.
int learn_upstream_dependance(long n, long* dates, Bddexpression& e, int* overflow);
int learn_downstream_dependance(long n, long* dates, Bddexpression& e, int* overflow);
// Shifts each array so that its smallest entry is 0; answers the largest
// entry after the shift (0 for n below 1).
long normalise_min_min(long n, long* a, long* b);
// Dates the equations from the dates they carry; answers the number of
// levels, -1 after naming the equations of a cycle on the standard output,
// 0 for no equation.
long PERT_original_version(long count, Bddexpression** equations);
long PERT_original_version(long count, Bddexpression* equations);
