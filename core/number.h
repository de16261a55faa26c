#pragma once

#include <QStringView>

namespace Main
{

// The decimal number that `texte` begins with: leading blanks are skipped,
// then an optional sign, digits and a decimal part with a point. A text that
// begins with no number reads as 0.
double valnum(QStringView texte);

} // namespace Main
