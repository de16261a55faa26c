// The emblems of cards XV to XXI and of Le Mat.
#include "arcana.h"
#include "motifs.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace Images
{

void diable(QPainter &p)
{
    // Flames rising from below.
    for (int i = 0; i < 7; ++i) {
        // Flames step 15.3 apart, so the seven centres run from x 4 to 4 + 6 × 15.3 = 95.8, each
        // with a base 18 wide (x − 9 to x + 9) at y 152.
        const double x = 4 + i * 15.3;
        // With i % 3 the height cycles 30, 38, 46, so the tips at 150 − h sit at y 120, 112, 104
        // and then repeat.
        const double h = 30 + (i % 3) * 8;
        QPainterPath f;
        f.moveTo(x - 9, 152);
        // The two cubics meet at the tip (x + 1, 150 − h), a little right of centre, which makes
        // the flame lean; closeSubpath joins the right base corner back to the left.
        f.cubicTo(x - 10, 140, x - 2, 140 - h * 0.5, x + 1, 150 - h);
        f.cubicTo(x + 4, 140 - h * 0.4, x + 10, 140, x + 9, 152);
        f.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(degrade({x, 150 - h}, {x, 152}, Teinte::jaune, Teinte::rouge));
        p.drawPath(f);
    }
    // The trident.
    p.setPen(QPen(ligne, 3.6, Qt::SolidLine, Qt::RoundCap));
    // The shaft is stroked twice, first 3.6 wide in ligne and then 2.2 wide in grey, which leaves
    // an outline (3.6 − 2.2) / 2 = 0.7 wide on each side.
    p.drawLine(QPointF(80, 140), QPointF(80, 22));
    p.setPen(QPen(QColor(60, 60, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(80, 140), QPointF(80, 22));
    // Two outer prongs at x 72 and 88 joined by a rounded bottom at y 32, then moveTo starts a
    // second subpath for the middle prong from y 32 up to 12.
    QPainterPath fourche;
    fourche.moveTo(72, 16);
    fourche.lineTo(72, 28);
    fourche.quadTo(72, 32, 80, 32);
    fourche.quadTo(88, 32, 88, 28);
    fourche.lineTo(88, 16);
    fourche.moveTo(80, 32);
    fourche.lineTo(80, 12);
    // Without NoBrush the fork path would be filled with the last flame's gradient.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ligne, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fourche);
    p.setPen(QPen(argent, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fourche);

    // Bat wings.
    for (int s : {-1, 1}) {
        QPainterPath aile;
        const double o = 42;
        aile.moveTo(o + s * 10, 70);
        aile.lineTo(o + s * 34, 40);
        aile.quadTo(o + s * 30, 58, o + s * 40, 66);
        aile.quadTo(o + s * 30, 68, o + s * 30, 78);
        aile.quadTo(o + s * 22, 74, o + s * 18, 84);
        aile.quadTo(o + s * 14, 80, o + s * 8, 84);
        aile.closeSubpath();
        // Both wings share one vertical gradient spanning y 40 to 84, their full height.
        p.setBrush(degrade({o, 40}, {o, 84}, QColor(110, 40, 120), QColor(50, 14, 50)));
        p.setPen(QPen(QColor(20, 0, 20), 0.9));
        p.drawPath(aile);
    }
    // The horned head.
    const QPointF c(42, 76);
    // Horns are drawn before the head, so the head painted next covers their roots near offsets
    // (±6, −12).
    for (int s : {-1, 1}) {
        QPainterPath corne;
        corne.moveTo(c + QPointF(s * 6, -12));
        corne.cubicTo(c + QPointF(s * 10, -22), c + QPointF(s * 16, -26), c + QPointF(s * 14, -34));
        corne.cubicTo(c + QPointF(s * 22, -26), c + QPointF(s * 18, -14), c + QPointF(s * 12, -8));
        corne.closeSubpath();
        p.setBrush(degrade(c + QPointF(0, -34), c + QPointF(0, -8), Qt::white, pierre));
        p.setPen(trait(0.8));
        p.drawPath(corne);
    }
    QPainterPath tete;
    tete.moveTo(c + QPointF(0, -16));
    // The right side runs from the crown (0, −16) down to (12, 8), then a straight line to the
    // chin (0, 20), and the left side mirrors it back to the crown.
    tete.cubicTo(c + QPointF(14, -16), c + QPointF(16, -2), c + QPointF(12, 8));
    tete.lineTo(c + QPointF(0, 20));
    tete.lineTo(c + QPointF(-12, 8));
    tete.cubicTo(c + QPointF(-16, -2), c + QPointF(-14, -16), c + QPointF(0, -16));
    p.setBrush(degrade(c + QPointF(0, -16), c + QPointF(0, 20), Teinte::rouge.lighter(120),
                       Teinte::rougesombre));
    p.setPen(trait(1.0));
    p.drawPath(tete);
    for (int s : {-1, 1}) {
        // Each eye is a slanted triangle from an inner corner at x ±2 to an outer one at ±9,
        // raised to −7.
        QPainterPath oeil;
        oeil.moveTo(c + QPointF(s * 2, -4));
        oeil.lineTo(c + QPointF(s * 9, -7));
        oeil.lineTo(c + QPointF(s * 8, -2));
        oeil.closeSubpath();
        p.setBrush(Teinte::jaune);
        p.setPen(trait(0.6));
        p.drawPath(oeil);
    }
    // NoBrush keeps the open mouth curve from being filled with the eyes' yellow.
    p.setBrush(Qt::NoBrush);
    p.setPen(trait(0.9));
    QPainterPath bouche;
    bouche.moveTo(c + QPointF(-6, 6));
    bouche.quadTo(c + QPointF(0, 11), c + QPointF(6, 6));
    p.drawPath(bouche);
}

void maisondieu(QPainter &p)
{
    sol(p, 134, QColor(110, 150, 70));
    // The tower of stone.
    QPainterPath tour;
    // The tower is a trapezoid, 40 wide at the base on y 140 and narrowing to x 34–66 at its top
    // on y 56.
    tour.moveTo(30, 140);
    tour.lineTo(34, 56);
    tour.lineTo(66, 56);
    tour.lineTo(70, 140);
    tour.closeSubpath();
    p.setPen(trait(1.0));
    p.setBrush(degrade({30, 0}, {70, 0}, pierre.lighter(110), pierre.darker(120)));
    p.drawPath(tour);
    // The save/restore pair limits the clip to the masonry lines; nothing drawn after it is
    // clipped.
    p.save();
    p.setClipPath(tour);
    p.setPen(QPen(pierre.darker(150), 0.5));
    // Fourteen courses of 6 from y 60 reach 60 + 14 × 6 = 144, past the base at 140, and the lines
    // from x 28 to 72 overshoot both walls; the clip trims all of this to the tower.
    for (int r = 0; r < 14; ++r) {
        const double y = 60 + r * 6;
        p.drawLine(QPointF(28, y), QPointF(72, y));
        for (int k = 0; k < 5; ++k) {
            // Odd courses move the joints 5 to the right so the bricks are staggered: row 0 has
            // joints at 30…70 and row 1 at 35…75.
            const double x = 30 + k * 10 + (r % 2) * 5;
            p.drawLine(QPointF(x, y), QPointF(x, y + 6));
        }
    }
    p.restore();
    p.setPen(trait(0.9));
    p.setBrush(QColor(60, 40, 50));
    p.drawRoundedRect(QRectF(44, 118, 12, 22), 6, 6);
    p.drawRoundedRect(QRectF(38, 74, 7, 11), 3.5, 3.5);
    p.drawRoundedRect(QRectF(55, 88, 7, 11), 3.5, 3.5);
    // The crenellated top, blown off and tumbling, with flames under it.
    for (int i = 0; i < 6; ++i) {
        const double x = 38 + i * 5.5;
        QPainterPath flamme;
        flamme.moveTo(x - 3, 58);
        flamme.quadTo(x - 3, 50, x, 42 + (i % 2) * 5);
        flamme.quadTo(x + 3, 50, x + 3, 58);
        p.setPen(Qt::NoPen);
        p.setBrush(degrade({x, 42}, {x, 58}, Teinte::jaune, Teinte::orange));
        p.drawPath(flamme);
    }
    p.save();
    // The crenellation is built about its own origin, moved to (60, 40) and turned 24 degrees;
    // restore drops the transform before the stones.
    p.translate(60, 40);
    p.rotate(24);
    QPainterPath creneaux;
    creneaux.moveTo(-18, 8);
    creneaux.lineTo(18, 8);
    creneaux.lineTo(18, -6);
    // Walking right to left along the top at y −6, each 9-wide step cuts a notch 4.5 wide down to
    // y 0; for i = 0 (x = 18) the points are (13.5, −6), (13.5, 0), (9, 0) and (9, −6).
    for (int i = 0; i < 4; ++i) {
        const double x = 18 - i * 9;
        creneaux.lineTo(x - 4.5, -6);
        creneaux.lineTo(x - 4.5, 0);
        creneaux.lineTo(x - 9, 0);
        if (i < 3)
            creneaux.lineTo(x - 9, -6);
    }
    creneaux.lineTo(-18, -6);
    creneaux.closeSubpath();
    p.setPen(trait(0.9));
    p.setBrush(degrade({-18, 0}, {18, 0}, pierre.lighter(110), pierre.darker(115)));
    p.drawPath(creneaux);
    p.restore();
    // Falling stones.
    p.setBrush(pierre);
    p.setPen(trait(0.6));
    // Four stones, 5 by 3.5, at fixed points on both sides of the tower.
    for (const QPointF &pt : {QPointF(20, 70), QPointF(82, 78), QPointF(16, 100), QPointF(86, 110)})
        p.drawRect(QRectF(pt, QSizeF(5, 3.5)));
    // The lightning bolt from the corner of the sky.
    QPainterPath eclair;
    // A closed zigzag going out from (2, 4) to the tip at (58, 62) and back along a parallel
    // track.
    eclair.moveTo(2, 4);
    eclair.lineTo(26, 26);
    eclair.lineTo(20, 28);
    eclair.lineTo(44, 46);
    eclair.lineTo(38, 48);
    eclair.lineTo(58, 62);
    eclair.lineTo(32, 52);
    eclair.lineTo(38, 50);
    eclair.lineTo(12, 34);
    eclair.lineTo(18, 32);
    eclair.closeSubpath();
    p.setPen(QPen(Teinte::orange, 0.9));
    // The diagonal gradient from (0, 0) to (60, 60) covers the bolt's whole extent.
    p.setBrush(degrade({0, 0}, {60, 60}, Qt::white, Teinte::jaune));
    p.drawPath(eclair);
}

void letoile(QPainter &p)
{
    // Water below, with ripples.
    QPainterPath eau;
    // Water surface as one cubic from x −2 to 102, closed along the bottom at y 152.
    eau.moveTo(-2, 122);
    eau.cubicTo(30, 118, 70, 126, 102, 120);
    eau.lineTo(102, 152);
    eau.lineTo(-2, 152);
    eau.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(degrade({0, 120}, {0, 150}, QColor(60, 110, 190), QColor(20, 50, 120)));
    p.drawPath(eau);
    p.setPen(QPen(QColor(170, 210, 255), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            // Three rows of three ripples; each row moves 8 right and 6 down, so row 0 starts at x
            // 14, 44, 74 on y 130 and row 2 at x 30, 60, 90 on y 142.
            const double x = 14 + k * 30 + r * 8, y = 130 + r * 6;
            // drawArc takes angles in sixteenths of a degree; 0 to 180 × 16 is the upper half of
            // the 12 by 4 ellipse.
            p.drawArc(QRectF(x, y, 12, 4), 0, 180 * 16);
        }
    // Reflected light.
    p.setPen(QPen(QColor(255, 240, 170, 160), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(44 + i % 2 * 3, 126 + i * 5), QPointF(56 - i % 2 * 3, 126 + i * 5));

    // The great star of eight points and its glow.
    const QPointF c(50, 56);
    // The halo radius 46 matches the ellipse drawn with it, and the alpha going from 200 to 0
    // makes the glow fade out at its rim.
    QRadialGradient halo(c, 46);
    halo.setColorAt(0, QColor(255, 244, 180, 200));
    halo.setColorAt(1, QColor(255, 244, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, 46, 46);
    p.setPen(QPen(Teinte::orange, 0.9));
    p.setBrush(Teinte::jaune);
    p.drawPath(etoile(c, 30, 11, 8));
    p.setBrush(Teinte::rouge);
    // The smaller red star drawn on top gets the extra argument −90 + 22.5 = −67.5; 22.5 is half
    // of the 45 degrees between eight points.
    p.drawPath(etoile(c, 14, 6, 8, -90 + 22.5));
    // Seven small stars around it.
    QList<QPointF> petites;
    // Seven points with angles 150, 190, … 390, all from the centre moved 6 down, leave a gap of
    // one 40-degree step.
    for (int i = 0; i < 7; ++i)
        petites.append(polaire(c + QPointF(0, 6), 40, 150 + i * 40));
    p.setPen(QPen(Teinte::or_, 0.5));
    for (int i = 0; i < 7; ++i) {
        p.setBrush(i % 2 ? QColor(255, 255, 230) : QColor(255, 220, 120));
        p.drawPath(etoile(petites[i], 5.5, 2.2, 8));
    }
}

void lune(QPainter &p)
{
    etoiles(p, {QPointF(12, 12), QPointF(88, 20), QPointF(20, 50), QPointF(82, 52)}, 1.8,
            QColor(255, 250, 220));
    // The crescent with a face in profile.
    const QPointF c(50, 40);
    // The crescent is the disc minus a circle of radius 23 moved (12, −4), which cuts away the
    // right side.
    QPainterPath disque;
    disque.addEllipse(c, 26, 26);
    QPainterPath ombre;
    ombre.addEllipse(c + QPointF(12, -4), 23, 23);
    const QPainterPath croissant = disque.subtracted(ombre);
    // The halo is larger than the 26-radius disc, so it shows as a glow around it.
    QRadialGradient halo(c, 40);
    halo.setColorAt(0, QColor(230, 240, 255, 150));
    halo.setColorAt(1, QColor(230, 240, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, 40, 40);
    p.setBrush(degrade(c + QPointF(-26, 0), c + QPointF(10, 0), QColor(255, 250, 210),
                       QColor(250, 210, 90)));
    p.setPen(QPen(Teinte::or_.darker(130), 0.9));
    p.drawPath(croissant);
    p.setPen(QPen(Teinte::or_.darker(150), 0.8, Qt::SolidLine, Qt::RoundCap));
    // A negative span runs clockwise, so 0 to −180 × 16 traces the lower half of the 6 by 3 box, a
    // closed eye.
    p.drawArc(QRectF(c + QPointF(-18, -8), QSizeF(6, 3)), 0, -180 * 16);
    p.drawLine(c + QPointF(-10, 10), c + QPointF(-14, 12));
    // Drops falling towards the earth.
    for (int i = 0; i < 5; ++i) {
        // Five drops from x 30 to 70, with the y alternating between 74 and 80.
        const QPointF g(30 + i * 10, 74 + (i % 2) * 6);
        QPainterPath goutte;
        // Two mirrored cubics go from the top point g down to (0, 7) and back up, making a
        // teardrop.
        goutte.moveTo(g);
        goutte.cubicTo(g + QPointF(3, 4), g + QPointF(3, 7), g + QPointF(0, 7));
        goutte.cubicTo(g + QPointF(-3, 7), g + QPointF(-3, 4), g);
        p.setPen(QPen(Teinte::orange, 0.5));
        p.setBrush(i % 2 ? Teinte::rouge : Teinte::jaune);
        p.drawPath(goutte);
    }
    // Two towers and the pond.
    for (double x : {6.0, 76.0}) {
        p.setPen(trait(0.8));
        p.setBrush(degrade({x, 0}, {x + 18, 0}, pierre, pierre.darker(130)));
        p.drawRect(QRectF(x, 90, 18, 40));
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(x + k * 6.5, 86, 5, 4));
        p.setBrush(QColor(40, 30, 50));
        p.drawRoundedRect(QRectF(x + 6, 100, 6, 9), 3, 3);
    }
    // The pond is drawn after the towers, which reach down to y 130, so its surface near y 126
    // covers their feet.
    QPainterPath etang;
    etang.moveTo(-2, 126);
    etang.cubicTo(30, 122, 70, 130, 102, 124);
    etang.lineTo(102, 152);
    etang.lineTo(-2, 152);
    etang.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(degrade({0, 124}, {0, 150}, QColor(50, 90, 170), QColor(16, 36, 90)));
    p.drawPath(etang);
    p.setPen(QPen(QColor(170, 200, 255), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k)
        p.drawArc(QRectF(10 + k * 22, 134 + (k % 2) * 5, 12, 4), 0, 180 * 16);
    // A crayfish rising from the water, claws raised.
    const QPointF e(50, 140);
    p.setPen(trait(0.6));
    p.setBrush(QColor(200, 60, 50));
    // For each side the arm is stroked twice (outline, then red), and two 1.6 by 3.2 ellipses
    // filled with the red brush from before the loop form the pincer.
    for (int s : {-1, 1}) {
        p.setPen(QPen(ligne, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(e + QPointF(s * 2, -5), e + QPointF(s * 7, -11));
        p.setPen(QPen(QColor(200, 60, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(e + QPointF(s * 2, -5), e + QPointF(s * 7, -11));
        p.setPen(trait(0.5));
        p.drawEllipse(e + QPointF(s * 6, -15), 1.6, 3.2);
        p.drawEllipse(e + QPointF(s * 9.5, -14.5), 1.6, 3.2);
    }
    // The body comes after the arms so it covers their roots; it still uses the red brush and the
    // trait(0.5) pen left by the loop.
    p.drawEllipse(e, 4, 7.5);
    p.setPen(QPen(ligne, 0.5));
    for (int k = 0; k < 3; ++k)
        p.drawLine(e + QPointF(-3.5, k * 2.4), e + QPointF(3.5, k * 2.4));
}

void soleil(QPainter &p)
{
    // A low wall of bricks.
    p.setPen(trait(0.7));
    // Three rows of ten bricks, 12 by 7; odd rows move 6 right, and the k = −1 brick fills the gap
    // this leaves at the left edge.
    for (int r = 0; r < 3; ++r)
        for (int k = -1; k < 9; ++k) {
            const QRectF b(k * 12 + (r % 2) * 6, 124 + r * 7, 12, 7);
            // In C++ the expression −1 % 2 gives −1, which never equals r % 2, so the k = −1 brick
            // always takes the second colour.
            p.setBrush(r % 2 == k % 2 ? QColor(230, 120, 60) : QColor(250, 200, 90));
            p.drawRect(b);
        }
    p.setBrush(QColor(200, 180, 140));
    // A capping strip sits on top of the wall at y 120–124, and grass runs at y 145–153 over the
    // bottom course.
    p.drawRect(QRectF(-2, 120, 104, 4));
    p.setBrush(Teinte::vertclair);
    p.drawRect(QRectF(-2, 145, 104, 8));

    // The sun: straight and wavy rays in turn, and a face.
    const QPointF c(50, 58);
    // Sixteen rays 22.5 degrees apart; even ones are straight triangles spanning 20 to 44 with
    // angle offsets ±8, and odd ones are wavy shapes reaching only 38.
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5;
        QPainterPath r;
        if (i % 2 == 0) {
            r.moveTo(polaire(c, 20, a - 8));
            r.lineTo(polaire(c, 44, a));
            r.lineTo(polaire(c, 20, a + 8));
            p.setBrush(Teinte::or_);
        } else {
            r.moveTo(polaire(c, 20, a - 6));
            r.cubicTo(polaire(c, 28, a + 6), polaire(c, 32, a - 8), polaire(c, 38, a));
            r.cubicTo(polaire(c, 32, a + 2), polaire(c, 28, a + 14), polaire(c, 20, a + 6));
            p.setBrush(Teinte::orange);
        }
        r.closeSubpath();
        p.setPen(QPen(Teinte::orange.darker(140), 0.7));
        p.drawPath(r);
    }
    // Placing the gradient centre (−5, −5) off the face gives a highlight at the upper left.
    QRadialGradient g(c + QPointF(-5, -5), 26);
    g.setColorAt(0, QColor(255, 250, 180));
    g.setColorAt(1, Teinte::jaune);
    p.setBrush(g);
    p.setPen(QPen(Teinte::orange.darker(130), 1.0));
    p.drawEllipse(c, 22, 22);
    p.setPen(QPen(Teinte::orange.darker(160), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Brows are arcs from 20 to 160 degrees, the upper part of each 8 by 5 box.
    p.drawArc(QRectF(c + QPointF(-11, -7), QSizeF(8, 5)), 20 * 16, 140 * 16);
    p.drawArc(QRectF(c + QPointF(3, -7), QSizeF(8, 5)), 20 * 16, 140 * 16);
    p.drawEllipse(c + QPointF(-7, -2), 1.2, 1.2);
    p.drawEllipse(c + QPointF(7, -2), 1.2, 1.2);
    // The arc from 200 to 340 degrees is the lower part of the box, a smile.
    p.drawArc(QRectF(c + QPointF(-8, 2), QSizeF(16, 10)), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    // Cheeks use alpha 110 so the face shows through them.
    p.setBrush(QColor(255, 140, 80, 110));
    p.drawEllipse(c + QPointF(-12, 5), 4, 3);
    p.drawEllipse(c + QPointF(12, 5), 4, 3);
    // Coloured drops falling from it.
    for (int i = 0; i < 6; ++i) {
        const QPointF d(18 + i * 13, 106 + (i % 2) * 6);
        QPainterPath goutte;
        goutte.moveTo(d);
        goutte.cubicTo(d + QPointF(3, 4), d + QPointF(3, 7), d + QPointF(0, 7));
        goutte.cubicTo(d + QPointF(-3, 7), d + QPointF(-3, 4), d);
        p.setPen(QPen(ligne, 0.4));
        // Colours cycle with i % 3 (red, green, blue) twice across the six drops.
        p.setBrush(i % 3 == 0 ? Teinte::rouge : i % 3 == 1 ? Teinte::vert : Teinte::bleu);
        p.drawPath(goutte);
    }
}

void jugement(QPainter &p)
{
    // Rays from the cloud.
    rayonnement(p, QPointF(50, 20), 16, 60, 18, QColor(255, 230, 140), 10);
    nuage(p, QPointF(50, 22), 1.6);
    // The trumpet sounding down, with its banner.
    p.save();
    // The trumpet is built along the local x axis, from the mouthpiece at the origin to the bell
    // at x 56; a positive rotate turns it clockwise on screen, so it points down and to the right.
    p.translate(44, 30);
    p.rotate(58);
    QPainterPath trompe;
    // The tube widens from a half-width of 1.6 to 2.4 at x 44, then the bell flares to ±10 at x
    // 56.
    trompe.moveTo(0, -1.6);
    trompe.lineTo(44, -2.4);
    trompe.cubicTo(50, -3, 54, -9, 56, -10);
    trompe.lineTo(56, 10);
    trompe.cubicTo(54, 9, 50, 3, 44, 2.4);
    trompe.lineTo(0, 1.6);
    trompe.closeSubpath();
    p.setPen(trait(0.9));
    p.setBrush(degrade({0, -10}, {0, 10}, Teinte::jaune, Teinte::or_.darker(120)));
    p.drawPath(trompe);
    // The 2 by 10 ellipse caps the bell opening, which spans ±10.
    p.drawEllipse(QPointF(56, 0), 2, 10);
    // The banner hanging from it.
    QPainterPath drapeau;
    // The banner is in the same rotated frame and hangs under the tube from x 16 to 36; the red
    // cross on it crosses at (26, 11).
    drapeau.moveTo(16, 2);
    drapeau.lineTo(36, 2.4);
    drapeau.lineTo(34, 24);
    drapeau.lineTo(26, 20);
    drapeau.lineTo(18, 26);
    drapeau.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(drapeau);
    p.setPen(QPen(Teinte::rouge, 2.6));
    p.drawLine(QPointF(26, 4), QPointF(26, 20));
    p.drawLine(QPointF(19, 11), QPointF(34, 11));
    // restore comes before the ground, so the tomb is not rotated.
    p.restore();

    // The ground and the opened tomb.
    sol(p, 128);
    p.setPen(trait(0.9));
    p.setBrush(degrade({0, 112}, {0, 140}, argent, argent.darker(130)));
    p.drawRect(QRectF(22, 118, 56, 20));
    p.setBrush(QColor(50, 50, 60));
    p.drawRect(QRectF(26, 118, 48, 5));
    p.save();
    // The lid turns −30 degrees about the tomb's top right corner (78, 118), counter-clockwise on
    // screen, so it lifts up to the right.
    p.translate(78, 118);
    p.rotate(-30);
    p.setBrush(degrade({0, -4}, {0, 4}, Qt::white, argent));
    p.drawRect(QRectF(0, -4, 30, 5));
    p.restore();
}

void monde(QPainter &p)
{
    const QPointF c(50, 75);
    // The globe.
    QRadialGradient g(c + QPointF(-8, -8), 30);
    g.setColorAt(0, QColor(140, 200, 255));
    g.setColorAt(1, Teinte::bleu);
    p.setBrush(g);
    p.setPen(trait(1.0));
    p.drawEllipse(c, 22, 22);
    // Clipped to the globe, the continents and grid cannot spill past its edge; restore lifts the
    // clip.
    p.save();
    QPainterPath globe;
    globe.addEllipse(c, 22, 22);
    p.setClipPath(globe);
    p.setBrush(Teinte::vertclair);
    p.setPen(QPen(Teinte::vert, 0.6));
    // Two closed subpaths give two land masses, left and right of the centre.
    QPainterPath terres;
    terres.moveTo(c + QPointF(-18, -10));
    terres.cubicTo(c + QPointF(-8, -16), c + QPointF(-2, -6), c + QPointF(-6, 0));
    terres.cubicTo(c + QPointF(-10, 6), c + QPointF(-4, 14), c + QPointF(-10, 20));
    terres.cubicTo(c + QPointF(-20, 14), c + QPointF(-24, 0), c + QPointF(-18, -10));
    terres.moveTo(c + QPointF(4, -18));
    terres.cubicTo(c + QPointF(14, -20), c + QPointF(22, -8), c + QPointF(16, 0));
    terres.cubicTo(c + QPointF(12, 6), c + QPointF(18, 12), c + QPointF(8, 14));
    terres.cubicTo(c + QPointF(2, 8), c + QPointF(8, -4), c + QPointF(4, -18));
    p.drawPath(terres);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.6));
    // For k = ±1 the meridian is the same ellipse with x radius 11, drawn twice; k = 0 gives a
    // near-line with x radius 0.22; parallels are at y −9, 0 and 9.
    for (int k = -1; k <= 1; ++k) {
        p.drawEllipse(c, 22 * (k == 0 ? 0.01 : 0.5), 22);
        p.drawLine(c + QPointF(-22, k * 9), c + QPointF(22, k * 9));
    }
    p.restore();

    // The laurel wreath, tied with red ribbons above and below.
    for (int i = 0; i < 26; ++i) {
        // Leaves step 360 / 26 ≈ 13.85 degrees; i = 7 (96.9) and i = 20 (276.9) are skipped, which
        // leaves gaps at the bottom and top where the ribbons sit.
        const double a = i * 360.0 / 26;
        if (std::fmod(a + 90, 360) < 12 || std::fmod(a + 270, 360) < 12)
            continue;
        // The wreath is an ellipse 34 wide and 50 tall about the globe centre, with the y axis
        // pointing down.
        const QPointF pt = QPointF(c.x() + 34 * std::cos(a * std::numbers::pi / 180),
                                   c.y() + 50 * std::sin(a * std::numbers::pi / 180));
        const double sens = a + 90;
        feuille(p, pt, sens - 30, 13, 6, i % 2 ? Teinte::vert : Teinte::vertclair);
        feuille(p, pt, sens + 150 + 60, 11, 5, i % 2 ? Teinte::vertclair : Teinte::vert);
    }
    p.setPen(trait(0.7));
    p.setBrush(Teinte::rouge);
    for (int s : {-1, 1}) {
        // Knots at c.y ∓ 50, that is y 25 and 125, fall in the two gaps left in the wreath.
        const QPointF n = c + QPointF(0, s * 50);
        p.drawEllipse(n, 4, 4);
        for (int k : {-1, 1}) {
            QPainterPath ruban;
            ruban.moveTo(n);
            // For the top knot (s = −1) the tails end at y offsets −9 and −3, so they always point
            // away from the globe.
            ruban.lineTo(n + QPointF(k * 10, s * 6 - 3));
            ruban.lineTo(n + QPointF(k * 8, s * 6 + 3));
            ruban.closeSubpath();
            p.drawPath(ruban);
        }
    }
    // The four corners of the world.
    const QColor coins[] = {Teinte::rouge, Teinte::bleu, Teinte::vert, Teinte::orange};
    // coins and ou are paired by index: a red star at the top left, blue at the top right, green
    // at the bottom left and orange at the bottom right.
    const QPointF ou[] = {{10, 12}, {90, 12}, {10, 138}, {90, 138}};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(coins[i].darker(150), 0.6));
        p.setBrush(coins[i]);
        p.drawPath(etoile(ou[i], 6, 2.4, 4));
    }
}

void mat(QPainter &p)
{
    sol(p, 122);
    // The road winding away.
    QPainterPath route;
    // The road narrows from x 40–70 at y 152 to x 64–70 on the horizon at y 124.
    route.moveTo(40, 152);
    route.cubicTo(44, 140, 70, 138, 64, 124);
    route.lineTo(70, 124);
    route.cubicTo(80, 138, 60, 144, 70, 152);
    route.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 210, 160));
    p.drawPath(route);

    // The jester's cap of three points with bells.
    const QPointF b(50, 58);
    const QColor pans[] = {Teinte::rouge, Teinte::vert, Teinte::jaune};
    const QPointF pointes[] = {{18, 28}, {52, 12}, {84, 30}};
    const QPointF bouts[] = {{12, 38}, {50, 14}, {90, 40}};
    for (int i = 0; i < 3; ++i) {
        QPainterPath pan;
        // Panels are 14.7 wide from x0 = 28, 42.7 and 57.4, so they end at 72.1, inside the band's
        // x range of 26 to 74.
        const double x0 = b.x() - 22 + i * 14.7;
        pan.moveTo(x0, b.y());
        // The control point's x offset (i − 1) × 6 is −6, 0 and +6, so the outer panels lean
        // outward.
        pan.quadTo(QPointF(x0 + (i - 1) * 6, b.y() - 26), pointes[i]);
        pan.quadTo(QPointF(x0 + 14.7 + (i - 1) * 6, b.y() - 20), QPointF(x0 + 14.7, b.y()));
        pan.closeSubpath();
        p.setPen(trait(0.9));
        p.setBrush(
            degrade({x0, b.y() - 30}, {x0 + 14, b.y()}, pans[i].lighter(120), pans[i].darker(110)));
        p.drawPath(pan);
    }
    for (int i = 0; i < 3; ++i) {
        p.setBrush(Teinte::or_);
        p.setPen(trait(0.7));
        // Each bell sits 20 % of the way from its point toward bouts; for i = 0 that is (18, 28) +
        // (−6, 10) × 0.2 = (16.8, 30).
        p.drawEllipse(pointes[i] + (bouts[i] - pointes[i]) * 0.2, 4, 4);
    }
    // The band is drawn last so it covers the panel bases at y 58.
    p.setBrush(degrade({0, b.y()}, {0, b.y() + 8}, Teinte::jaune, Teinte::or_));
    p.setPen(trait(0.9));
    p.drawRoundedRect(QRectF(b.x() - 24, b.y() - 1, 48, 8), 3, 3);

    // The bundle on its stick, over the shoulder of the road.
    p.setPen(QPen(ligne, 3.6, Qt::SolidLine, Qt::RoundCap));
    // The stick is stroked twice, a 3.6 outline and then 2.2 of bois.
    p.drawLine(QPointF(24, 128), QPointF(74, 78));
    p.setPen(QPen(bois, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 128), QPointF(74, 78));
    // The sack centre (76, 86) lies just past the stick's top end at (74, 78).
    const QPointF s(76, 86);
    QPainterPath sac;
    sac.moveTo(s + QPointF(-4, -8));
    sac.cubicTo(s + QPointF(12, -10), s + QPointF(16, 10), s + QPointF(2, 14));
    sac.cubicTo(s + QPointF(-12, 14), s + QPointF(-14, -4), s + QPointF(-4, -8));
    p.setPen(trait(0.9));
    p.setBrush(Teinte::rouge);
    p.drawPath(sac);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (const QPointF &d :
         {QPointF(-3, 0), QPointF(4, 4), QPointF(0, 8), QPointF(6, -3), QPointF(-6, 6)})
        p.drawEllipse(s + d, 1.4, 1.4);
    p.setPen(trait(0.9));
    p.setBrush(Teinte::rouge);
    // An open zigzag from the sack's neck; Qt fills it as if it were closed back to its start.
    QPainterPath noeud;
    noeud.moveTo(s + QPointF(-4, -8));
    noeud.lineTo(s + QPointF(-2, -16));
    noeud.lineTo(s + QPointF(2, -9));
    noeud.lineTo(s + QPointF(6, -15));
    noeud.lineTo(s + QPointF(4, -7));
    p.drawPath(noeud);

    // A butterfly, free as the traveller.
    const QPointF pa(24, 96);
    // Two larger upper wings, then two smaller lower ones, then a 1.2 body line drawn over them.
    p.setPen(trait(0.5));
    p.setBrush(Teinte::orange);
    p.drawEllipse(pa + QPointF(-4, -3), 4, 3.4);
    p.drawEllipse(pa + QPointF(4, -3), 4, 3.4);
    p.setBrush(Teinte::jaune);
    p.drawEllipse(pa + QPointF(-3, 2), 2.6, 2.2);
    p.drawEllipse(pa + QPointF(3, 2), 2.6, 2.2);
    p.setPen(QPen(ligne, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pa + QPointF(0, -4), pa + QPointF(0, 4));
}

} // namespace Images
