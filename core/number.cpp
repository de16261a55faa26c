/*
 * Reads the leading decimal number of a text by hand, with no locale: blanks, a sign, whole
 * digits, then a point whose digits weigh a tenth less each.
 */
#include "number.h"

namespace Main
{

double valnum(QStringView texte)
{
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n && (texte[i] == u' ' || texte[i] == u'\t'))
        ++i;
    double signe = 1;
    if (i < n && (texte[i] == u'+' || texte[i] == u'-')) {
        signe = texte[i] == u'-' ? -1 : 1;
        ++i;
    }
    double v = 0;
    for (; i < n && texte[i] >= u'0' && texte[i] <= u'9'; ++i)
        v = v * 10 + (texte[i].unicode() - u'0');
    if (i < n && texte[i] == u'.') {
        double poids = 0.1;
        // "-3.25" gives 3 + 0.2 + 0.05, then −3.25; reading stops at the first other character, so
        // "1e3" is 1.
        for (++i; i < n && texte[i] >= u'0' && texte[i] <= u'9'; ++i, poids /= 10)
            v += (texte[i].unicode() - u'0') * poids;
    }
    return signe * v;
}

} // namespace Main
