/*
 * Shared drawing helpers for the card emblems, all in the panel's 100 × 150 units. trait, polaire
 * and degrade are building blocks that the other motifs use. Each motif sets its own pen and brush
 * and draws straight onto the painter. Only cle and vase restore the painter afterwards; every
 * other motif leaves its last pen and brush set, so a caller must set its own before drawing
 * anything else. Outlines are usually drawn in the dark `ligne` colour. Some parts are drawn
 * twice: first with a wide dark pen, then with a narrower coloured pen, which gives a coloured
 * stroke edged in dark.
 */
#include "motifs.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace Images
{

// A solid stroke in the shared outline colour, with round caps and joins so that the corners of
// paths stay smooth.
QPen trait(double largeur)
{
    return QPen(ligne, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Qt's y axis points down, so angles turn clockwise. For example, polaire({50, 75}, 10, 90) gives
// about (50, 85).
QPointF polaire(QPointF centre, double rayon, double degres)
{
    const double a = degres * std::numbers::pi / 180;
    return centre + QPointF(rayon * std::cos(a), rayon * std::sin(a));
}

// A two-stop gradient. Its end points are taken in the painter's coordinates at the moment it is
// used as a brush, so inside a translated or rotated painter it follows the shape.
QLinearGradient degrade(QPointF a, QPointF b, const QColor &c0, const QColor &c1)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, c0);
    g.setColorAt(1, c1);
    return g;
}

// Rolling green ground along the bottom of the panel.
void sol(QPainter &p, double hauteur, const QColor &c)
{
    // The fill runs from x −2 to 102 and down to y 152, past the panel's edges, so no gap or side
    // outline shows at the borders.
    QPainterPath s;
    s.moveTo(-2, hauteur + 4);
    s.cubicTo(25, hauteur - 4, 60, hauteur + 6, 102, hauteur - 2);
    s.lineTo(102, 152);
    s.lineTo(-2, 152);
    s.closeSubpath();
    p.setBrush(degrade({0, hauteur}, {0, 150}, c, c.darker(130)));
    p.setPen(trait(0.8));
    p.drawPath(s);
    // A few tufts of grass.
    p.setPen(QPen(c.darker(160), 0.7, Qt::SolidLine, Qt::RoundCap));
    for (double x : {10.0, 34.0, 70.0, 90.0}) {
        // fmod staggers the tufts: for x = 10, 34, 70 and 90 it adds 3, 6, 0 and 6. With the
        // default hauteur of 126, the roots sit at y 141, 144, 138 and 144.
        const double y = hauteur + 12 + std::fmod(x, 7);
        p.drawLine(QPointF(x, y), QPointF(x - 2, y - 4));
        p.drawLine(QPointF(x, y), QPointF(x, y - 5));
        p.drawLine(QPointF(x, y), QPointF(x + 2, y - 4));
    }
}

void nuage(QPainter &p, QPointF c, double t)
{
    QPainterPath n;
    n.addEllipse(c + QPointF(-12 * t, 2 * t), 9 * t, 7 * t);
    n.addEllipse(c + QPointF(0, -3 * t), 11 * t, 9 * t);
    n.addEllipse(c + QPointF(12 * t, 1 * t), 9 * t, 7 * t);
    n.addEllipse(c + QPointF(0, 4 * t), 14 * t, 5 * t);
    // Uniting the overlapping puffs leaves one outline around the whole cloud instead of lines
    // crossing inside it.
    n = n.simplified();
    p.setBrush(
        degrade(c + QPointF(0, -12 * t), c + QPointF(0, 9 * t), Qt::white, QColor(200, 214, 236)));
    p.setPen(QPen(QColor(110, 130, 170), 0.8));
    p.drawPath(n);
}

void etoiles(QPainter &p, std::initializer_list<QPointF> ou, double r, const QColor &c)
{
    p.setPen(QPen(c.darker(150), 0.4));
    p.setBrush(c);
    for (const QPointF &pt : ou)
        p.drawPath(etoile(pt, r, r * 0.4, 5));
}

// A crown of gold with red and green stones.
void couronne(QPainter &p, QPointF bas, double largeur, double hauteur)
{
    const double l = largeur / 2;
    QPainterPath c;
    c.moveTo(bas + QPointF(-l, 0));
    c.lineTo(bas + QPointF(-l * 1.1, -hauteur));
    c.lineTo(bas + QPointF(-l * 0.5, -hauteur * 0.55));
    c.lineTo(bas + QPointF(0, -hauteur * 1.15));
    c.lineTo(bas + QPointF(l * 0.5, -hauteur * 0.55));
    c.lineTo(bas + QPointF(l * 1.1, -hauteur));
    c.lineTo(bas + QPointF(l, 0));
    c.closeSubpath();
    // Example: with largeur 20 and hauteur 10, l is 10. The outer points sit at (±11, −10) from
    // bas, the dips at (±5, −5.5) and the central peak at (0, −11.5).
    p.setBrush(degrade(bas + QPointF(0, -hauteur), bas, Teinte::jaune, Teinte::or_.darker(115)));
    p.setPen(trait(0.9));
    p.drawPath(c);
    // The band is drawn over the crown's lower part. It spans from 0.22 hauteur above bas to 0.08
    // below it.
    p.drawRect(QRectF(bas + QPointF(-l, -hauteur * 0.22), QSizeF(largeur, hauteur * 0.3)));
    p.setBrush(Teinte::rouge);
    for (double x : {-0.55, 0.0, 0.55})
        p.drawEllipse(bas + QPointF(x * l, -hauteur * 0.07), hauteur * 0.09, hauteur * 0.09);
    p.setBrush(Teinte::vert);
    // The green stones sit on the three peaks. The middle one rises to 1.15 hauteur and the outer
    // ones to 1.0, matching the path above.
    for (double x : {-1.1, 0.0, 1.1})
        p.drawEllipse(bas + QPointF(x * l, -hauteur * (x == 0 ? 1.15 : 1.0)), hauteur * 0.1,
                      hauteur * 0.1);
}

// The papal tiara: a tall white dome ringed by three crowns.
void tiare(QPainter &p, QPointF bas, double largeur, double hauteur)
{
    const double l = largeur / 2;
    QPainterPath d;
    d.moveTo(bas + QPointF(-l, 0));
    d.cubicTo(bas + QPointF(-l * 1.05, -hauteur * 0.7), bas + QPointF(-l * 0.4, -hauteur * 0.95),
              bas + QPointF(0, -hauteur * 0.95));
    d.cubicTo(bas + QPointF(l * 0.4, -hauteur * 0.95), bas + QPointF(l * 1.05, -hauteur * 0.7),
              bas + QPointF(l, 0));
    d.closeSubpath();
    p.setBrush(degrade(bas + QPointF(-l, 0), bas + QPointF(l, 0), Qt::white, argent));
    p.setPen(trait(0.9));
    p.drawPath(d);
    p.save();
    // The gold bands are cut to the dome's curved sides by the clip. They start at −1.1 l and are
    // 1.1 largeur wide, so they reach ±1.1 l, wider than the dome.
    p.setClipPath(d);
    for (int i = 0; i < 3; ++i) {
        // The bands are centred near 0.08, 0.38 and 0.68 hauteur above bas, each 0.11 hauteur
        // thick.
        const double y = -hauteur * (0.08 + 0.3 * i);
        p.setBrush(Teinte::or_);
        p.drawRect(QRectF(bas + QPointF(-l * 1.1, y - hauteur * 0.07),
                          QSizeF(largeur * 1.1, hauteur * 0.11)));
        p.setBrush(Teinte::rouge);
        for (int k = -2; k <= 2; ++k)
            p.drawEllipse(bas + QPointF(k * l * 0.38, y - hauteur * 0.015), hauteur * 0.025,
                          hauteur * 0.025);
    }
    // Restoring drops the clip before the cross is drawn, because the cross stands above the dome
    // and the clip would hide it.
    p.restore();
    // The small cross on top.
    const QPointF s = bas + QPointF(0, -hauteur * 0.95);
    // The cross is stroked twice: first a wide dark pen, then a thinner gold one over it, giving
    // gold edged in dark.
    p.setPen(QPen(ligne, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(s, s + QPointF(0, -hauteur * 0.2));
    p.drawLine(s + QPointF(-hauteur * 0.07, -hauteur * 0.13),
               s + QPointF(hauteur * 0.07, -hauteur * 0.13));
    p.setPen(QPen(Teinte::or_, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(s, s + QPointF(0, -hauteur * 0.2));
    p.drawLine(s + QPointF(-hauteur * 0.07, -hauteur * 0.13),
               s + QPointF(hauteur * 0.07, -hauteur * 0.13));
}

// A wheel with spokes, seen flat.
void roue(QPainter &p, QPointF c, double r, int rayons, const QColor &jante, double tour)
{
    // The widths are floored at 1.4 and 0.7 so that small wheels still show spokes. For r = 20,
    // the spokes are 1.8 dark under 1.0 light. With zero spokes, both loops are skipped.
    p.setPen(QPen(ligne, std::max(1.4, r * 0.09), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < rayons; ++i)
        p.drawLine(c, polaire(c, r, tour + 360.0 * i / rayons));
    p.setPen(QPen(jante.lighter(120), std::max(0.7, r * 0.05), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < rayons; ++i)
        p.drawLine(c, polaire(c, r, tour + 360.0 * i / rayons));
    p.setBrush(Qt::NoBrush);
    // The rim is stroked at 0.22 r in the dark colour and then at 0.15 r in `jante`, leaving a
    // dark edge on each side. The gold hub comes last and covers where the spokes meet.
    p.setPen(QPen(ligne, r * 0.22));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(jante, r * 0.15));
    p.drawEllipse(c, r, r);
    p.setPen(trait(0.8));
    p.setBrush(Teinte::or_);
    p.drawEllipse(c, r * 0.2, r * 0.2);
}

// A goblet, from the middle of its foot.
void coupe(QPainter &p, QPointF pied, double h, const QColor &c)
{
    QPainterPath g;
    // The bowl's half-width at the rim is l. The foot's half-width is 0.6 l and the stem's is 0.12
    // l. For h = 30, l is 12: the rim is 24 wide, the foot 14.4 and the stem 2.88.
    const double l = h * 0.4;
    g.moveTo(pied + QPointF(-l * 0.6, 0));
    g.lineTo(pied + QPointF(l * 0.6, 0));
    g.lineTo(pied + QPointF(l * 0.12, -h * 0.15));
    g.lineTo(pied + QPointF(l * 0.12, -h * 0.45));
    g.cubicTo(pied + QPointF(l * 0.9, -h * 0.5), pied + QPointF(l, -h * 0.8),
              pied + QPointF(l, -h));
    g.lineTo(pied + QPointF(-l, -h));
    g.cubicTo(pied + QPointF(-l, -h * 0.8), pied + QPointF(-l * 0.9, -h * 0.5),
              pied + QPointF(-l * 0.12, -h * 0.45));
    g.lineTo(pied + QPointF(-l * 0.12, -h * 0.15));
    g.closeSubpath();
    p.setBrush(degrade(pied + QPointF(-l, 0), pied + QPointF(l, 0), c.lighter(130), c.darker(120)));
    p.setPen(trait(0.8));
    p.drawPath(g);
}

// A heart pointing down, its top notch at `haut`.
QPainterPath coeur(QPointF haut, double t)
{
    // The function only builds the path and draws nothing, so the caller chooses the pen and
    // brush. The point lies 26 t below `haut`.
    QPainterPath c;
    c.moveTo(haut);
    c.cubicTo(haut + QPointF(6 * t, -12 * t), haut + QPointF(24 * t, -4 * t),
              haut + QPointF(16 * t, 10 * t));
    c.lineTo(haut + QPointF(0, 26 * t));
    c.lineTo(haut + QPointF(-16 * t, 10 * t));
    c.cubicTo(haut + QPointF(-24 * t, -4 * t), haut + QPointF(-6 * t, -12 * t), haut);
    c.closeSubpath();
    return c;
}

void rayonnement(QPainter &p, QPointF c, double r0, double r1, int n, const QColor &col,
                 double tour)
{
    // Only the pen is set. The rays are evenly spaced from `tour`: for n = 12 and tour 0, they
    // point every 30°, starting to the right.
    p.setPen(QPen(col, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < n; ++i) {
        const double a = tour + 360.0 * i / n;
        p.drawLine(polaire(c, r0, a), polaire(c, r1, a));
    }
}

// The eagle of the imperial arms, wings spread, in `c`.
void aigle(QPainter &p, QPointF o, double t, const QColor &c)
{
    QPainterPath a;
    // Right wing with three feather tips; the left is its mirror.
    QPainterPath aile;
    aile.moveTo(o + QPointF(2 * t, -4 * t));
    aile.cubicTo(o + QPointF(10 * t, -14 * t), o + QPointF(20 * t, -14 * t),
                 o + QPointF(24 * t, -18 * t));
    aile.lineTo(o + QPointF(22 * t, -8 * t));
    aile.lineTo(o + QPointF(26 * t, -8 * t));
    aile.lineTo(o + QPointF(20 * t, 0));
    aile.lineTo(o + QPointF(23 * t, 1 * t));
    aile.lineTo(o + QPointF(14 * t, 6 * t));
    aile.lineTo(o + QPointF(3 * t, 4 * t));
    aile.closeSubpath();
    // This mirrors the wing through the vertical line x = o.x. The painter is moved to the origin,
    // flipped in x, and moved back.
    QTransform m;
    m.translate(o.x(), o.y());
    m.scale(-1, 1);
    m.translate(-o.x(), -o.y());
    a.addPath(aile);
    a.addPath(m.map(aile));
    // Body, head and tail.
    a.addEllipse(o + QPointF(0, 2 * t), 4.5 * t, 9 * t);
    a.addEllipse(o + QPointF(0, -10 * t), 3.6 * t, 3.6 * t);
    QPainterPath queue;
    queue.moveTo(o + QPointF(-3 * t, 9 * t));
    queue.lineTo(o + QPointF(-6 * t, 17 * t));
    queue.lineTo(o + QPointF(0, 15 * t));
    queue.lineTo(o + QPointF(6 * t, 17 * t));
    queue.lineTo(o + QPointF(3 * t, 9 * t));
    queue.closeSubpath();
    a.addPath(queue);
    // The union of wings, body, head and tail gets a single outline.
    a = a.simplified();
    p.setBrush(c);
    p.setPen(QPen(c.darker(150), 0.6));
    p.drawPath(a);
    // Beak and eye.
    QPainterPath bec;
    // The beak is left open, so filling it closes it back to its first point. It is outlined with
    // the pen set just above.
    bec.moveTo(o + QPointF(3 * t, -11 * t));
    bec.lineTo(o + QPointF(7 * t, -9.5 * t));
    bec.lineTo(o + QPointF(3 * t, -8.5 * t));
    p.setBrush(Teinte::or_);
    p.drawPath(bec);
    p.setBrush(Qt::white);
    // The white eye has no pen, so after aigle the painter's pen is NoPen. Callers must set their
    // own pen again.
    p.setPen(Qt::NoPen);
    p.drawEllipse(o + QPointF(1.2 * t, -10.5 * t), 0.8 * t, 0.8 * t);
}

// A key, its bow at `anneau`, along `angle`.
void cle(QPainter &p, QPointF anneau, double angle, const QColor &c)
{
    p.save();
    // From here on, the bow's centre is the origin and the shaft runs along +x. The shaft reaches
    // x 52, with two teeth hanging below it. Rotating turns the whole key about its bow.
    p.translate(anneau);
    p.rotate(angle);
    QPainterPath k;
    k.addEllipse(QPointF(0, 0), 8, 8);
    k.addRect(QRectF(6, -2, 46, 4));
    k.addRect(QRectF(40, 2, 4, 7));
    k.addRect(QRectF(46, 2, 6, 9));
    k = k.simplified();
    QPainterPath trou;
    trou.addEllipse(QPointF(0, 0), 4, 4);
    // The hole is cut after the union, so it stays open rather than being filled back in by the
    // shaft.
    k = k.subtracted(trou);
    // The gradient is given in the key's own coordinates, so its shading turns with the key.
    p.setBrush(degrade({0, -8}, {0, 8}, c.lighter(125), c.darker(115)));
    p.setPen(trait(0.9));
    p.drawPath(k);
    p.restore();
}

// A vase, its mouth at `bouche`, tilted by `angle` degrees.
void vase(QPainter &p, QPointF bouche, double angle, const QColor &c)
{
    p.save();
    p.translate(bouche);
    // The vase turns about its mouth. At angle 0 the body hangs downward to y 33, and it is widest
    // near y 19.
    p.rotate(angle);
    QPainterPath v;
    v.moveTo(-5, 0);
    v.lineTo(5, 0);
    v.cubicTo(5, 4, 3, 5, 4, 8);
    v.cubicTo(14, 12, 14, 26, 6, 30);
    v.lineTo(7, 33);
    v.lineTo(-7, 33);
    v.lineTo(-6, 30);
    v.cubicTo(-14, 26, -14, 12, -4, 8);
    v.cubicTo(-3, 5, -5, 4, -5, 0);
    v.closeSubpath();
    p.setBrush(degrade({-12, 0}, {12, 0}, c.lighter(130), c.darker(120)));
    p.setPen(trait(0.9));
    p.drawPath(v);
    p.setPen(QPen(Teinte::or_, 1.2));
    // A gold band across the body at y 16.
    p.drawLine(QPointF(-10.5, 16), QPointF(10.5, 16));
    p.restore();
}

} // namespace Images
