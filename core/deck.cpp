#include "deck.h"

#include "random.h"

namespace Main
{

bool prise(const Code &code)
{
    // QByteArray compares its bytes as unsigned values, so an accented
    // letter sorts above the space.
    return code > QByteArrayView("  ");
}

void melange()
{
    hasard().reseed();
    jeutmp.fill({});
    for (int i = 0; i < taillejeu; ++i) {
        int r;
        do {
            r = tire22() + 1;
        } while (prise(jeutmp[r]));
        jeutmp[r] = jeu[i];
    }
    for (int i = 0; i < taillejeu; ++i)
        jeu[i] = jeutmp[i + 1];
    jeutmp.fill({});
}

} // namespace Main
