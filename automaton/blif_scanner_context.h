// What the BLIF scanner shares with the grammar and the reader: the newline
// mode, which decides whether a run of line ends is a token, and the hook
// through which keywords set it.
#ifndef MOX_AUTOMATON_BLIF_SCANNER_CONTEXT_H
#define MOX_AUTOMATON_BLIF_SCANNER_CONTEXT_H

// 1 while a run of line ends closes a cover header or a cover row (and is
// then reported as a token), 0 while it only closes a declaration line.
extern int lex_blif_newline_mode;

// Sets the newline mode for a keyword token (0 after ".model", ".inputs",
// ".outputs", ".latch" and ".end", 1 after ".names"; other codes leave it)
// and returns the token unchanged.
int blif_context(int token);

#endif
