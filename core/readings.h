// The two texts that the program builds from the meaning store. Lines are
// separated by CR LF, as in the text boxes that show them.
#pragma once

#include "deck.h"

#include <QString>

namespace Main
{

// The help page: "Généralités :" and, for each key 0 to 7, CR LF and the
// value of `texte` right after its lookup. A missing key thus repeats the
// paragraph before it; `texte` is never emptied here.
QString pageaide();

// The heading of place K (1 to 3) of the spread.
QString titreplace(int k);

// The reading of the card `code` in place K: the heading, CR LF, CR LF, the
// general meaning (aspect 1), CR LF, the meaning in the place (aspect K + 1).
// Empties `texte` first. `txtcle` and `trouve` are the key text and found
// flag handed to lecdir; they keep the values of the second lookup.
QString lecture(const Code &code, int k, QString &txtcle, qint16 &trouve);

} // namespace Main
