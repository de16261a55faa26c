/*
 * Draws the face motif in layers from back to front: the optional feathers, the hair, the neck
 * with either bust and dress or a garland, the features, then the headdress. Each layer paints
 * over the earlier ones, so the order of calls in visage decides what hides what. Symmetric shapes
 * are given by their right half: symetrique closes a half outline with its mirror, miroir copies a
 * finished shape to the left, and loops over s = -1 and 1 place mirrored pairs. Coordinates are
 * the face's own units, y growing downwards.
 */
#include "face.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

namespace Images
{

namespace
{

// A symmetric outline from its right half, drawn from a point on the axis
// down to another: the mirror closes it, with no seam along the axis.
QPainterPath symetrique(const QPainterPath &droite)
{
    // Precondition: droite starts and ends on the axis x = 0. The mirror of its last point is that
    // same point, so the reversed mirror starts exactly where droite ends and connectPath adds no
    // visible join; closeSubpath then returns to the top point.
    QPainterPath tout = droite;
    tout.connectPath(QTransform::fromScale(-1, 1).map(droite).toReversed());
    tout.closeSubpath();
    return tout;
}

QPainterPath miroir(const QPainterPath &path)
{
    return QTransform::fromScale(-1, 1).map(path);
}

void cheveux(QPainter &p)
{
    // The mass of hair behind the face, falling in waves to the shoulders and
    // ending in three curling locks on each side.
    QPainterPath d;
    d.moveTo(0, -68);
    d.cubicTo(42, -70, 62, -46, 58, -12);
    d.cubicTo(55, 16, 72, 36, 68, 62);
    // The bottom edge dips and rises three times, with tips at y = 114, 118 and 112.
    d.cubicTo(64, 84, 80, 96, 72, 114);
    d.cubicTo(68, 106, 62, 106, 58, 118);
    d.cubicTo(54, 108, 46, 106, 42, 112);
    d.cubicTo(40, 96, 32, 80, 30, 62);
    d.cubicTo(28, 52, 24, 46, 20, 40);
    d.lineTo(0, 40);
    QLinearGradient g(0, -70, 0, 116);
    g.setColorAt(0, Teinte::orange);
    g.setColorAt(0.5, Teinte::rouge);
    g.setColorAt(1, Teinte::rougesombre);
    p.setBrush(g);
    p.setPen(QPen(Teinte::rougesombre, 1.6));
    p.drawPath(symetrique(d));

    // Light strands following the waves.
    p.setBrush(Qt::NoBrush);
    for (int s : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            // Four strands a side, offset o = 0, 5.5, 11 and 16.5, each starting further out and
            // lower; alpha falls 150, 130, 110, 90, so each is fainter than the last.
            const double o = i * 5.5;
            QPainterPath m;
            m.moveTo(s * (44 + o * 0.25), -36 + o * 0.8);
            m.cubicTo(s * (48 + o * 0.3), -6, s * (38 + o * 0.7), 30, s * (40 + o * 0.6), 60);
            m.cubicTo(s * (42 + o * 0.6), 80, s * (58 + o * 0.1), 92, s * (48 + o * 0.5),
                      108 - i * 0.5);
            p.setPen(QPen(QColor(255, 190, 110, 150 - i * 20), 1.1, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(m);
        }
    }
}

void cou(QPainter &p, bool buste)
{
    QPainterPath d;
    d.moveTo(0, 30);
    d.lineTo(17, 30);
    // With the bust the outline runs out to the shoulders at x = 110 and down to y = 200; without
    // it the neck stops at y = 84.
    if (buste) {
        d.cubicTo(15, 50, 16, 62, 20, 72);
        d.cubicTo(30, 86, 70, 92, 100, 108);
        d.lineTo(110, 200);
        d.lineTo(0, 200);
    } else {
        d.cubicTo(15, 55, 16, 72, 19, 84);
        d.lineTo(0, 84);
    }
    // The shadow under the jaw fades into plain skin at stop 0.35, that is y = 30 + 0.35 × 80 =
    // 58.
    QLinearGradient g(0, 30, 0, 110);
    g.setColorAt(0, Teinte::peau.darker(112));
    g.setColorAt(0.35, Teinte::peau);
    p.setBrush(g);
    p.setPen(QPen(Teinte::rougesombre, 1.4));
    p.drawPath(symetrique(d));

    if (buste) {
        // A green dress with a neckline bordered in orange.
        QPainterPath r;
        r.moveTo(0, 132);
        r.cubicTo(30, 130, 52, 112, 66, 96);
        r.cubicTo(82, 100, 94, 104, 102, 108);
        // The dress reaches x = 112 and y = 202, two units beyond the skin outline, so the skin's
        // edge there stays under it.
        r.lineTo(112, 202);
        r.lineTo(0, 202);
        QLinearGradient gr(0, 95, 0, 200);
        gr.setColorAt(0, Teinte::vert);
        gr.setColorAt(1, Teinte::vertsombre);
        p.setBrush(gr);
        p.setPen(QPen(Teinte::vertsombre, 1.4));
        p.drawPath(symetrique(r));
        // Leaves embroidered on the dress.
        for (int s : {-1, 1})
            for (int i = 0; i < 3; ++i)
                feuille(p, QPointF(s * (40 + i * 20), 150 + i * 12), s > 0 ? -60 : -120, 18, 8,
                        Teinte::vertclair);
        // The neckline's border of orange scallops.
        p.setPen(QPen(Teinte::rougesombre, 0.9));
        for (int s : {-1, 1}) {
            for (int i = 0; i < 7; ++i) {
                const double t = i / 6.0;
                // Seven scallop centres follow the neckline from (4, 132) at t = 0 to (66, 96) at
                // t = 1, the point where the dress edge meets the shoulder.
                const QPointF pt(s * (4 + 62 * t), 132 - 34 * t * t - 2 * t);
                p.setBrush(Teinte::orangeclair);
                p.drawEllipse(pt, 5.5, 5.5);
                p.setBrush(Teinte::rouge);
                p.drawEllipse(pt, 2, 2);
            }
        }
        fleur(p, QPointF(0, 138), 11, 5, Teinte::rouge, Teinte::jaune, -90);
        feuille(p, QPointF(-9, 142), 150, 16, 7, Teinte::vertclair);
        feuille(p, QPointF(9, 142), 30, 16, 7, Teinte::vertclair);
    }

    // A necklace of red beads.
    p.setPen(QPen(Teinte::rougesombre, 0.8));
    p.setBrush(Teinte::rouge);
    for (int i = -4; i <= 4; ++i) {
        const double x = i * 4.2;
        // Nine beads 4.2 apart from x = -16.8 to 16.8; y = 62 + 0.035 x² puts the middle bead at
        // 62 and the end ones at about 71.9.
        p.drawEllipse(QPointF(x, 62 + x * x * 0.035), 2.2, 2.2);
    }
    p.setBrush(Teinte::orange);
    p.drawEllipse(QPointF(0, 68), 3.2, 4);
}

void guirlande(QPainter &p)
{
    // Without the bust the neck ends in a spray of leaves and flowers.
    for (int s : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            const double x = s * (6 + i * 12);
            const double y = 90 - i * 3;
            // Angles on the left are 180 minus those on the right (-15 against 195), mirroring
            // each leaf across the axis; stems step 12 units out and 3 up per i.
            feuille(p, QPointF(x, y), s > 0 ? -15 + i * 12 : 195 - i * 12, 22 - i * 2, 9,
                    i % 2 ? Teinte::vertclair : Teinte::vert);
            feuille(p, QPointF(x, y + 2), s > 0 ? 40 + i * 8 : 140 - i * 8, 14, 6, Teinte::vert);
        }
        fleur(p, QPointF(s * 30, 92), 8, 5, Teinte::orange, Teinte::jaune, 10);
    }
    rose(p, QPointF(0, 92), 10, Teinte::rouge);
}

void traits(QPainter &p)
{
    // The face: a rounded forehead narrowing to the chin.
    QPainterPath f;
    f.moveTo(0, -54);
    f.cubicTo(28, -54, 41, -32, 40, -6);
    f.cubicTo(39, 20, 24, 46, 0, 54);
    f.cubicTo(-24, 46, -39, 20, -40, -6);
    f.cubicTo(-41, -32, -28, -54, 0, -54);
    QRadialGradient g(QPointF(-8, -8), 62);
    g.setColorAt(0, Teinte::peau.lighter(104));
    g.setColorAt(0.7, Teinte::peau);
    g.setColorAt(1, Teinte::peau.darker(110));
    p.setBrush(g);
    p.setPen(QPen(Teinte::rougesombre, 1.6));
    p.drawPath(f);

    // Blush on the cheeks.
    p.setPen(Qt::NoPen);
    for (int s : {-1, 1}) {
        QRadialGradient r(QPointF(s * 22, 16), 12);
        // Alpha fades from 110 to 0 at the rim, so the blush has no visible edge.
        r.setColorAt(0, QColor(240, 120, 80, 110));
        r.setColorAt(1, QColor(240, 120, 80, 0));
        p.setBrush(r);
        p.drawEllipse(QPointF(s * 22, 16), 12, 12);
    }

    // Closed eyes, lashes and brows.
    p.setBrush(Qt::NoBrush);
    for (int s : {-1, 1}) {
        p.setPen(QPen(Teinte::rougesombre, 1.7, Qt::SolidLine, Qt::RoundCap));
        QPainterPath paupiere;
        paupiere.moveTo(s * 7, -3);
        paupiere.cubicTo(s * 12, 3, s * 22, 3, s * 27, -4);
        p.drawPath(paupiere);
        p.setPen(QPen(Teinte::rougesombre, 0.9, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i) {
            // Five lashes at 20, 35, 50, 65 and 80 percent of the lid's length, each 3.2 down and
            // leaning outwards a little more than the last.
            const double t = 0.2 + i * 0.15;
            const QPointF a = paupiere.pointAtPercent(t);
            p.drawLine(a, a + QPointF(s * (1 + i * 0.4), 3.2));
        }
        QPainterPath pli;
        pli.moveTo(s * 8, -8);
        pli.cubicTo(s * 13, -11, s * 21, -11, s * 26, -7);
        p.setPen(QPen(QColor(200, 110, 80), 0.8));
        p.drawPath(pli);
        QPainterPath sourcil;
        sourcil.moveTo(s * 6, -16);
        sourcil.cubicTo(s * 12, -22, s * 24, -22, s * 30, -14);
        p.setPen(QPen(Teinte::rougesombre, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(sourcil);
    }

    // The nose, one soft line and the nostrils.
    p.setPen(QPen(QColor(170, 70, 50), 1.1, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nez;
    nez.moveTo(-3, -6);
    nez.cubicTo(-2, 4, -7, 11, -4, 15);
    nez.cubicTo(-2, 17, 2, 17, 4, 15);
    p.drawPath(nez);

    // The lips.
    QPainterPath levres;
    levres.moveTo(-10, 28);
    levres.cubicTo(-6, 24, -2, 24, 0, 26);
    levres.cubicTo(2, 24, 6, 24, 10, 28);
    levres.cubicTo(6, 34, -6, 34, -10, 28);
    QLinearGradient l(0, 24, 0, 34);
    l.setColorAt(0, Teinte::rouge);
    l.setColorAt(1, Teinte::rouge.lighter(120));
    p.setBrush(l);
    p.setPen(QPen(Teinte::rougesombre, 0.9));
    p.drawPath(levres);
    p.setPen(QPen(Teinte::rougesombre, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-9, 28), QPointF(9, 28));

    // The hair parted in the middle, sweeping over the temples.
    QPainterPath d;
    // Each side is closed on its own, from (0, -56) out to the temple at (44, -14) and back to (0,
    // -48); miroir then draws the left side.
    d.moveTo(0, -56);
    d.cubicTo(22, -58, 40, -44, 44, -14);
    d.cubicTo(38, -30, 26, -40, 12, -42);
    d.cubicTo(6, -43, 2, -46, 0, -48);
    d.closeSubpath();
    QLinearGradient gm(0, -58, 0, -14);
    gm.setColorAt(0, Teinte::orange);
    gm.setColorAt(1, Teinte::rouge);
    p.setBrush(gm);
    p.setPen(QPen(Teinte::rougesombre, 1.2));
    p.drawPath(d);
    p.drawPath(miroir(d));
}

void plumage(QPainter &p)
{
    // Five peacock feathers fanning out behind the head.
    const QPointF base(0, -62);
    for (double a : {-150.0, -125.0, -90.0, -55.0, -30.0}) {
        // The angles pair up around -90 (straight up): the middle feather is 125 long, the pair at
        // -125 and -55 is 112, the outer pair 90, so the middle tip reaches (0, -187).
        const double r = a == -90 ? 125 : (a == -125 || a == -55 ? 112 : 90);
        QTransform t;
        t.rotate(a);
        plume(p, base, base + t.map(QPointF(r, 0)), 22);
    }
}

void coiffe(QPainter &p)
{
    // Leaves fanning out behind the crown of flowers.
    for (int i = 0; i <= 10; ++i) {
        // Eleven leaves every 18 degrees from -180 to 0, stems on a circle of radius 36 about (0,
        // -48); even i, both ends included, get the long green leaf.
        const double a = -180 + i * 18;
        QTransform t;
        t.rotate(a);
        const QPointF pied = QPointF(0, -48) + t.map(QPointF(36, 0));
        feuille(p, pied, a, i % 2 ? 26 : 34, 12, i % 2 ? Teinte::vertclair : Teinte::vert);
    }

    // The band across the forehead.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Teinte::rougesombre, 5.5, Qt::SolidLine, Qt::RoundCap));
    // Stroked twice on the same arc, dark red 5.5 wide then gold 3.5 wide, leaving a dark edge of
    // 1 on each side; 10 to 170 degrees, counter-clockwise from three o'clock, is the top of the
    // ellipse.
    p.drawArc(QRectF(-44, -94, 88, 92), 16 * 10, 16 * 160);
    p.setPen(QPen(Teinte::or_, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-44, -94, 88, 92), 16 * 10, 16 * 160);

    // The flowers along the band, largest at the top.
    struct Fleur {
        double angle, rayon;
        int sorte;
    };
    // Angles mirror around -90 in pairs (-168 and -12, -146 and -34, -122 and -58) and radii grow
    // towards the top. sorte 0 is a red five-petal flower, any other value an orange six-petal
    // one.
    const Fleur fleurs[] = {{-168, 8, 1}, {-146, 10, 0}, {-122, 12, 1},
                            {-58, 12, 1}, {-34, 10, 0},  {-12, 8, 1}};
    for (const Fleur &f : fleurs) {
        QTransform t;
        t.rotate(f.angle);
        const QPointF c = QPointF(0, -48) + t.map(QPointF(46, 0));
        if (f.sorte == 0)
            fleur(p, c, f.rayon, 5, Teinte::rouge, Teinte::jaune, f.angle);
        else
            fleur(p, c, f.rayon, 6, Teinte::orange, Teinte::rouge, f.angle + 15);
    }
    // Small buds between them.
    p.setPen(QPen(Teinte::rougesombre, 0.8));
    p.setBrush(Teinte::orangeclair);
    // Buds sit on a radius of 54, each at the mid angle between two flowers, e.g. -157 between
    // -168 and -146.
    for (double a : {-157.0, -134.0, -46.0, -23.0}) {
        QTransform t;
        t.rotate(a);
        p.drawEllipse(QPointF(0, -48) + t.map(QPointF(54, 0)), 3, 3);
    }
    rose(p, QPointF(0, -96), 16, Teinte::rouge);
    fleur(p, QPointF(-18, -88), 9, 5, Teinte::orange, Teinte::jaune, -100);
    fleur(p, QPointF(18, -88), 9, 5, Teinte::orange, Teinte::jaune, -80);

    // A cluster at each temple with leaves hanging down beside the hair.
    for (int s : {-1, 1}) {
        feuille(p, QPointF(s * 50, -10), s > 0 ? 70 : 110, 30, 11, Teinte::vert);
        feuille(p, QPointF(s * 50, -10), s > 0 ? 35 : 145, 22, 9, Teinte::vertclair);
        fleur(p, QPointF(s * 49, -12), 10, 5, Teinte::rouge, Teinte::jaune, s * 20);
        p.setPen(QPen(Teinte::rougesombre, 0.8));
        p.setBrush(Teinte::orangeclair);
        p.drawEllipse(QPointF(s * 52, 12), 3, 3);
        p.drawEllipse(QPointF(s * 55, 20), 2.4, 2.4);
    }
}

} // namespace

void visage(QPainter &p, const Visage &v)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Feathers come first so the hair and face are painted over their bases.
    if (v.plumes)
        plumage(p);
    cheveux(p);
    cou(p, v.buste);
    if (!v.buste)
        guirlande(p);
    traits(p);
    coiffe(p);
    p.restore();
}

} // namespace Images
