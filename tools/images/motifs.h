// Motifs shared by the emblems of the cards, in the panel's units (100 × 150).
#pragma once

#include "drawing.h"

#include <QLinearGradient>
#include <QPen>

#include <initializer_list>

namespace Images
{

// The emblems' own colours: the dark brown of every outline, and silver,
// wood and stone.
inline const QColor ligne{60, 34, 24};
inline const QColor argent{214, 220, 228};
inline const QColor bois{150, 96, 52};
inline const QColor pierre{222, 206, 176};

// The outline pen, round-ended.
QPen trait(double largeur = 1.0);

// The point at `rayon` from `centre` along `degres` (0 right, 90 down).
QPointF polaire(QPointF centre, double rayon, double degres);

QLinearGradient degrade(QPointF a, QPointF b, const QColor &c0, const QColor &c1);

// Rolling ground from `hauteur` down to the bottom of the panel, with tufts.
void sol(QPainter &p, double hauteur = 126, const QColor &c = Teinte::vertclair);

// A cloud of a few puffs around `c`, `t` times its usual size.
void nuage(QPainter &p, QPointF c, double t);

// Small five-pointed stars.
void etoiles(QPainter &p, std::initializer_list<QPointF> ou, double r, const QColor &c);

// A crown of gold with red and green stones, standing on `bas`.
void couronne(QPainter &p, QPointF bas, double largeur, double hauteur);

// The papal tiara, standing on `bas`.
void tiare(QPainter &p, QPointF bas, double largeur, double hauteur);

// A wheel with spokes, seen flat; `tour` turns the spokes (degrees).
void roue(QPainter &p, QPointF c, double r, int rayons, const QColor &jante, double tour = 0);

// A goblet standing on `pied`, `h` high.
void coupe(QPainter &p, QPointF pied, double h, const QColor &c);

// A heart pointing down, its top notch at `haut`, `t` times 48 × 38.
QPainterPath coeur(QPointF haut, double t);

// `n` rays between the radii `r0` and `r1`.
void rayonnement(QPainter &p, QPointF c, double r0, double r1, int n, const QColor &col,
                 double tour = 0);

// The heraldic eagle, wings spread, centred on `o`, `t` times 52 × 36.
void aigle(QPainter &p, QPointF o, double t, const QColor &c);

// A key, its bow at `anneau`, its bit along `angle` (degrees).
void cle(QPainter &p, QPointF anneau, double angle, const QColor &c);

// A vase, its mouth at `bouche`, tilted by `angle` degrees.
void vase(QPainter &p, QPointF bouche, double angle, const QColor &c);

} // namespace Images
