// The emblem of each card, in the picture's middle panel.
#pragma once

#include <QColor>

class QPainter;

namespace Images
{

// The panel measures 100 × 150 units; the caller scales it into place.
inline constexpr double largeurpanneau = 100;
inline constexpr double hauteurpanneau = 150;

// The panel's sky: a gradient from top to bottom that suits the card (night
// for the star, the moon and the hermit, a storm for the tower...).
struct Ciel {
    QColor haut, bas;
};
Ciel ciel(int numero);

// Draws the emblem of card 1 to 22 over its sky.
void embleme(QPainter &p, int numero);

} // namespace Images
