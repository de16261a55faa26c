// The deck file "zocards.txt" in the working directory: one card code per
// line, each line ending with CR LF, in the Windows-1252 code page.
#pragma once

#include "deck.h"

namespace Main
{

inline const char fichierjeu[] = "zocards.txt";

// Descriptor of the deck file while the reader or the writer has it open;
// -1 otherwise.
inline int nfic = -1;

// The line just read, or the slot's code about to be written.
inline Code ligne;

// Reads the deck file into `jeu` from slot 0 upwards, line n into slot n − 1.
// CR LF, a lone LF or a lone CR ends a line; nothing is trimmed; lines after
// the 23rd are dropped. Slots after the last line keep what they held.
// Throws Echec when the file cannot be opened or read.
void lecjeu();

// Replaces the deck file by slots 0 to 21 of `jeu`, one CR LF line each, an
// empty slot as an empty line. The file is replaced whole or not at all, once
// every write, the flush and the sync to disk have succeeded: when any of
// them fails the former file is left as it was, no temporary file remains,
// and Echec is thrown. Where its folder takes no new file, the file is
// rewritten in place; a failed write, flush, sync or close throws Echec all
// the same, and leaves the file partly written, or written but not known to
// be on disk.
void ecrjeu();

} // namespace Main
