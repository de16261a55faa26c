// The emblems of cards I to VII.
#include "arcana.h"
#include "motifs.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace Images
{

// Parts are painted back to front: sol at 128 first, then the hat, the wand, the table and what
// lies on it. Each later shape covers the earlier ones where they overlap.
void bateleur(QPainter &p)
{
    sol(p, 128);
    // The lemniscate of the juggler's hat.
    QPainterPath infini;
    // The figure of eight starts and ends at its crossing point (50,24). The first two curves
    // trace the right loop out to x 74 and the last two trace the left loop out to x 26, so it is
    // one open stroke with no closeSubpath.
    infini.moveTo(50, 24);
    infini.cubicTo(58, 12, 74, 14, 74, 24);
    infini.cubicTo(74, 34, 58, 36, 50, 24);
    infini.cubicTo(42, 12, 26, 14, 26, 24);
    infini.cubicTo(26, 34, 42, 36, 50, 24);
    // NoBrush keeps the open path from being filled. Stroking it first with a 4.2 pen in ligne and
    // then with a 2.6 gold pen leaves a dark rim of (4.2 − 2.6) / 2 = 0.8 on each side of the
    // gold.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ligne, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(infini);
    p.setPen(QPen(Teinte::or_, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(infini);

    // The wand raised over the table, sparkling at its tip.
    p.setPen(QPen(ligne, 4.4, Qt::SolidLine, Qt::RoundCap));
    // The wand uses the same layering, a wide ligne stroke under a narrower grey one. The white
    // segment retraces only the last few units before the end at (66,46), which whitens the tip.
    p.drawLine(QPointF(32, 92), QPointF(66, 46));
    p.setPen(QPen(QColor(40, 40, 50), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 92), QPointF(66, 46));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(62, 51.5), QPointF(66, 46));
    // The star and its rays share the centre (69,42), just beyond the wand's end at (66,46), so
    // they read as a spark at the tip.
    p.setPen(QPen(Teinte::or_.darker(120), 0.5));
    p.setBrush(Teinte::jaune);
    p.drawPath(etoile(QPointF(69, 42), 8, 3, 4, -45));
    rayonnement(p, QPointF(69, 42), 9, 13, 8, Teinte::or_, 22.5);

    // The table: a red cloth over a wooden top, and its legs.
    p.setPen(trait(0.9));
    // The legs are drawn before the top and the cloth, which then cover their upper ends. The
    // outer legs run from y 104 to 134, and the middle one is 4 shorter.
    p.setBrush(bois.darker(110));
    p.drawRect(QRectF(20, 104, 4, 30));
    p.drawRect(QRectF(76, 104, 4, 30));
    p.drawRect(QRectF(48, 104, 4, 26));
    QPainterPath dessus;
    // The top is a trapezoid, 72 wide at its front edge (y 102) and 60 wide at its back edge (y
    // 94), which gives a receding surface.
    dessus.moveTo(14, 102);
    dessus.lineTo(86, 102);
    dessus.lineTo(80, 94);
    dessus.lineTo(20, 94);
    dessus.closeSubpath();
    p.setBrush(degrade({0, 94}, {0, 102}, bois.lighter(130), bois));
    p.drawPath(dessus);
    QPainterPath nappe;
    nappe.moveTo(14, 102);
    nappe.lineTo(86, 102);
    nappe.lineTo(86, 112);
    // Each pass steps 6 units left from x 86, with its control point halfway along and pulled down
    // to y 117. For example, i = 0 bends through (83,117) to (80,112), and the six scallops end at
    // x 50.
    for (int i = 0; i < 6; ++i)
        nappe.quadTo(86 - 6 * i - 3, 117, 86 - 6 * (i + 1), 112);
    nappe.lineTo(14, 102);
    p.setBrush(Teinte::rouge);
    p.drawPath(nappe);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Teinte::or_, 0.9));
    p.drawLine(QPointF(15, 105), QPointF(85, 105));

    // On it: a cup, a pile of coins and a die.
    coupe(p, QPointF(27, 97), 16, Teinte::or_);
    p.setPen(trait(0.7));
    // Coins are drawn bottom first at y 93, 90.4 and 87.8, so each higher coin covers the top of
    // the one below.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(Teinte::jaune);
        p.drawEllipse(QRectF(43, 93 - i * 2.6, 12, 4.5));
    }
    // The die's front is a 9 × 9 square. Its top face is a parallelogram built from the square's
    // top edge shifted by (3,−3), in a slightly greyer white.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(62, 88, 9, 9));
    QPainterPath dessusde;
    dessusde.moveTo(62, 88);
    dessusde.lineTo(65, 85);
    dessusde.lineTo(74, 85);
    dessusde.lineTo(71, 88);
    dessusde.closeSubpath();
    p.setBrush(QColor(230, 230, 236));
    p.drawPath(dessusde);
    // Clearing the pen leaves the three pips as plain dots, 2.2 apart along the face's diagonal.
    p.setBrush(ligne);
    p.setPen(Qt::NoPen);
    for (const QPointF &pt : {QPointF(64.3, 90.3), QPointF(66.5, 92.5), QPointF(68.7, 94.7)})
        p.drawEllipse(pt, 0.9, 0.9);
}

void papesse(QPainter &p)
{
    // Two pillars, dark and light, with a red veil hung between them.
    for (int i = 0; i < 2; ++i) {
        const double x = i ? 76 : 10;
        const QColor c = i ? QColor(240, 232, 214) : QColor(70, 60, 70);
        p.setPen(trait(0.9));
        p.setBrush(degrade({x, 0}, {x + 14, 0}, c.lighter(120), c.darker(120)));
        p.drawRect(QRectF(x, 24, 14, 112));
        p.setBrush(Teinte::or_);
        p.drawRect(QRectF(x - 2, 18, 18, 6));
        p.drawRect(QRectF(x - 2, 136, 18, 6));
    }
    QPainterPath voile;
    // The veil spans the gap between the pillars, from x 24 to 76. Its curved sides narrow to a
    // flat bottom edge 16 wide, from x 42 to 58 at y 76.
    voile.moveTo(24, 24);
    voile.lineTo(76, 24);
    voile.cubicTo(72, 60, 62, 70, 58, 76);
    voile.lineTo(42, 76);
    voile.cubicTo(38, 70, 28, 60, 24, 24);
    voile.closeSubpath();
    p.setBrush(degrade({0, 24}, {0, 76}, Teinte::rouge, Teinte::rougesombre));
    p.setPen(trait(0.8));
    p.drawPath(voile);
    p.setPen(QPen(Teinte::rougesombre.darker(130), 0.6));
    // Each fold runs from x at the top to 50 + (x − 50) · 0.4 at y 72, so the folds converge. For
    // example, 36 goes to 44.4, 64 to 55.6, and 50 stays central.
    for (double x : {36.0, 50.0, 64.0})
        p.drawLine(QPointF(x, 26), QPointF(50 + (x - 50) * 0.4, 72));

    // tiare is drawn after the veil, so it lies over it.
    tiare(p, QPointF(50, 66), 24, 34);

    // The open book of knowledge.
    QPainterPath livre;
    livre.moveTo(50, 96);
    livre.cubicTo(40, 90, 28, 90, 20, 94);
    livre.lineTo(20, 124);
    livre.cubicTo(28, 120, 40, 120, 50, 126);
    livre.cubicTo(60, 120, 72, 120, 80, 124);
    livre.lineTo(80, 94);
    livre.cubicTo(72, 90, 60, 90, 50, 96);
    livre.closeSubpath();
    p.setPen(trait(0.9));
    p.setBrush(Teinte::rougesombre);
    // The cover is drawn before the pages. Spanning x 17–83 and y 95–128, it shows about 3 units
    // beyond the pages at both sides and below.
    p.drawRoundedRect(QRectF(17, 95, 66, 33), 2, 2);
    p.setBrush(QColor(255, 248, 230));
    p.drawPath(livre);
    p.drawLine(QPointF(50, 96), QPointF(50, 126));
    p.setPen(QPen(QColor(120, 100, 90), 0.6));
    // Each page gets five text lines, 4.5 apart from y 99. Each line drops 1 unit toward the
    // spine.
    for (int i = 0; i < 5; ++i) {
        const double y = 99 + i * 4.5;
        p.drawLine(QPointF(25, y), QPointF(45, y + 1));
        p.drawLine(QPointF(55, y + 1), QPointF(75, y));
    }
}

void imperatrice(QPainter &p)
{
    // A sceptre behind the shield.
    p.setPen(QPen(ligne, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(72, 138), QPointF(82, 52));
    p.setPen(QPen(Teinte::or_, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(72, 138), QPointF(82, 52));
    fleur(p, QPointF(82.5, 48), 6, 3, Teinte::or_, Teinte::rouge, -90);

    couronne(p, QPointF(50, 46), 34, 20);

    // The shield with the eagle.
    QPainterPath ecu;
    // The shield has a flat top 52 wide at y 54 and straight sides down to y 88. Two curves then
    // meet in a point at (50,128).
    ecu.moveTo(24, 54);
    ecu.lineTo(76, 54);
    ecu.lineTo(76, 88);
    ecu.cubicTo(76, 110, 60, 120, 50, 128);
    ecu.cubicTo(40, 120, 24, 110, 24, 88);
    ecu.closeSubpath();
    p.setBrush(degrade({24, 54}, {76, 128}, Teinte::jaune, Teinte::or_));
    p.setPen(trait(1.2));
    p.drawPath(ecu);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Teinte::rouge, 1.2));
    // The translate–scale–translate chain keeps (50,90) fixed and shrinks the outline toward it.
    // For example, the corner (24,54) maps to (27.12,57.6), which gives an inner border.
    p.drawPath(QTransform().translate(50, 90).scale(0.88, 0.9).translate(-50, -90).map(ecu));
    aigle(p, QPointF(50, 86), 1.25, Teinte::rougesombre);

    // Wheat at her feet.
    for (int s : {-1, 1}) {
        // The five grains on each side step 1.2 outward and 5 up, from x 50 ± 28 at y 130 to x 50
        // ± 32.8 at y 110. The leaf angles −70 and −110 mirror each other about −90.
        for (int i = 0; i < 5; ++i) {
            const QPointF c(50 + s * (28 + i * 1.2), 130 - i * 5);
            p.setPen(QPen(Teinte::or_.darker(130), 0.6));
            p.setBrush(Teinte::or_);
            p.drawEllipse(c, 2.2, 1.2);
        }
        p.setPen(QPen(Teinte::or_.darker(130), 0.8));
        p.drawLine(QPointF(50 + s * 26, 146), QPointF(50 + s * 34, 108));
        feuille(p, QPointF(50 + s * 27, 140), s > 0 ? -70 : -110, 16, 5, Teinte::vertclair);
    }
}

void empereur(QPainter &p)
{
    // The stone seat.
    p.setPen(trait(0.9));
    // The seat is a front face 60 × 30 with a top face shifted 10 right and 8 up and a side face
    // on the right. The lighter top and darker side give it depth.
    p.setBrush(degrade({0, 112}, {0, 146}, pierre, pierre.darker(125)));
    p.drawRect(QRectF(20, 118, 60, 30));
    QPainterPath dessus;
    dessus.moveTo(20, 118);
    dessus.lineTo(30, 110);
    dessus.lineTo(90, 110);
    dessus.lineTo(80, 118);
    dessus.closeSubpath();
    p.setBrush(pierre.lighter(110));
    p.drawPath(dessus);
    QPainterPath cote;
    cote.moveTo(80, 118);
    cote.lineTo(90, 110);
    cote.lineTo(90, 140);
    cote.lineTo(80, 148);
    cote.closeSubpath();
    p.setBrush(pierre.darker(130));
    p.drawPath(cote);
    // (50,133) is the centre of the seat's front face, x 20–80 by y 118–148.
    aigle(p, QPointF(50, 133), 0.7, Teinte::or_.darker(110));

    // Sceptre with a fleur-de-lis, leaning on the orb.
    p.setPen(QPen(ligne, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 108), QPointF(38, 30));
    p.setPen(QPen(Teinte::or_, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 108), QPointF(38, 30));
    p.setPen(trait(0.6));
    p.setBrush(Teinte::or_);
    p.drawEllipse(QPointF(38.5, 28), 3.5, 3.5);
    fleur(p, QPointF(39, 22), 5, 3, Teinte::or_, Teinte::rouge, -90);

    // The orb of the world with its cross.
    const QPointF c(58, 86);
    // The gradient's centre is offset (−7,−8) from the orb's centre, so the lightest spot lies
    // toward the upper left.
    QRadialGradient g(c + QPointF(-7, -8), 26);
    g.setColorAt(0, Teinte::jaune.lighter(130));
    g.setColorAt(1, Teinte::or_.darker(115));
    p.setBrush(g);
    p.setPen(trait(1.2));
    p.drawEllipse(c, 22, 22);
    p.setBrush(Teinte::rouge);
    // The horizontal band spans the full 44 diameter. The vertical band runs from the orb's top
    // down to the horizontal band's upper edge, and the green stud covers their crossing.
    p.drawRect(QRectF(c.x() - 22, c.y() - 3, 44, 6));
    p.drawRect(QRectF(c.x() - 3, c.y() - 22, 6, 19));
    p.setBrush(Teinte::vert);
    p.drawEllipse(c, 3.5, 3.5);
    // The cross stands from the orb's top (y 64) up to y 46, with its bar at y 53. Both strokes
    // get the dark pass before the gold pass.
    p.setPen(QPen(ligne, 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -22), c + QPointF(0, -40));
    p.drawLine(c + QPointF(-7, -33), c + QPointF(7, -33));
    p.setPen(QPen(Teinte::or_, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -22), c + QPointF(0, -40));
    p.drawLine(c + QPointF(-7, -33), c + QPointF(7, -33));

    // The crown is drawn last, above the orb's cross.
    couronne(p, QPointF(74, 36), 22, 14);
}

void pape(QPainter &p)
{
    // The triple cross behind.
    p.setPen(QPen(ligne, 4.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 64), QPointF(50, 142));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(50 - 7 - i * 3, 76 + i * 8), QPointF(50 + 7 + i * 3, 76 + i * 8));
    p.setPen(QPen(Teinte::or_, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 64), QPointF(50, 142));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(50 - 7 - i * 3, 76 + i * 8), QPointF(50 + 7 + i * 3, 76 + i * 8));

    // Crossed keys of gold and silver.
    cle(p, QPointF(20, 100), 40, Teinte::or_);
    cle(p, QPointF(80, 100), 140, argent);

    // tiare is drawn last and covers the top of the cross's shaft at y 64.
    tiare(p, QPointF(50, 60), 34, 46);
}

void amoureux(QPainter &p)
{
    // Cupid's sun above.
    const QPointF s(50, 26);
    // With no pen the halo has no hard edge; its alpha fades from 220 to 0 across radius 24.
    p.setPen(Qt::NoPen);
    QRadialGradient halo(s, 24);
    halo.setColorAt(0, QColor(255, 240, 160, 220));
    halo.setColorAt(1, QColor(255, 240, 160, 0));
    p.setBrush(halo);
    p.drawEllipse(s, 24, 24);
    rayonnement(p, s, 12, 19, 16, Teinte::orange);
    p.setPen(trait(0.8));
    p.setBrush(Teinte::jaune);
    p.drawEllipse(s, 10, 10);

    // Two hearts, the arrow through both.
    p.setPen(trait(1.1));
    p.setBrush(degrade({30, 60}, {60, 110}, QColor(255, 150, 170), QColor(220, 80, 110)));
    // The second heart is drawn later and overlaps the first.
    p.drawPath(coeur(QPointF(38, 66), 1.25));
    p.setBrush(degrade({50, 60}, {80, 110}, Teinte::rouge.lighter(120), Teinte::rougesombre));
    p.drawPath(coeur(QPointF(62, 76), 1.25));

    const QPointF queue(18, 116), pointe(84, 56);
    p.setPen(QPen(ligne, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(queue, pointe);
    p.setPen(QPen(Teinte::or_, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(queue, pointe);
    p.save();
    p.translate(pointe);
    // The painter is moved to the tip and rotated by the shaft's angle, atan2(−60, 66) ≈ −42.3°.
    // The head's local +x then points up and right along the shaft, with its point 6 beyond the
    // tip. save and restore keep the transform from leaking.
    p.rotate(std::atan2(pointe.y() - queue.y(), pointe.x() - queue.x()) * 180 / std::numbers::pi);
    QPainterPath fer;
    fer.moveTo(6, 0);
    fer.lineTo(-3, -4);
    fer.lineTo(-1, 0);
    fer.lineTo(-3, 4);
    fer.closeSubpath();
    p.setPen(trait(0.7));
    p.setBrush(argent);
    p.drawPath(fer);
    p.restore();
    p.save();
    p.translate(queue);
    // The tail uses the same rotation, so local +x again points toward the tip. The two feathers
    // are 5 apart along the shaft.
    p.rotate(std::atan2(pointe.y() - queue.y(), pointe.x() - queue.x()) * 180 / std::numbers::pi);
    p.setPen(trait(0.6));
    p.setBrush(Teinte::rouge);
    for (int i = 0; i < 2; ++i) {
        QPainterPath plumet;
        plumet.moveTo(2 + i * 5, 0);
        plumet.lineTo(-2 + i * 5, -4.5);
        plumet.lineTo(6 + i * 5, -4.5);
        plumet.lineTo(9 + i * 5, 0);
        plumet.lineTo(6 + i * 5, 4.5);
        plumet.lineTo(-2 + i * 5, 4.5);
        plumet.closeSubpath();
        p.drawPath(plumet);
    }
    p.restore();

    // Flowers at the bottom.
    sol(p, 132);
    fleur(p, QPointF(22, 138), 5, 5, QColor(255, 130, 160), Teinte::jaune);
    fleur(p, QPointF(50, 140), 5, 5, Teinte::rouge, Teinte::jaune);
    fleur(p, QPointF(78, 137), 5, 5, QColor(255, 130, 160), Teinte::jaune);
}

void chariot(QPainter &p)
{
    sol(p, 124);
    // A pennant on the canopy.
    p.setPen(QPen(ligne, 1.2));
    // The pole is drawn first so the flag covers its top. The flag's two curves are left open, and
    // the fill closes them back to (62,16).
    p.drawLine(QPointF(62, 38), QPointF(62, 16));
    QPainterPath fanion;
    fanion.moveTo(62, 16);
    fanion.quadTo(72, 14, 82, 20);
    fanion.quadTo(72, 22, 62, 26);
    p.setPen(trait(0.7));
    p.setBrush(Teinte::rouge);
    p.drawPath(fanion);

    // Canopy on two posts, starred.
    p.setPen(QPen(ligne, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(38, 46), QPointF(38, 84));
    p.drawLine(QPointF(84, 46), QPointF(84, 84));
    p.setPen(QPen(Teinte::or_, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(38, 46), QPointF(38, 84));
    p.drawLine(QPointF(84, 46), QPointF(84, 84));
    QPainterPath dais;
    // After the arch from 32 to 90, five scallops step back by 11.6 each, 58 in all. The path
    // therefore ends at x 32, where it started.
    dais.moveTo(32, 46);
    dais.quadTo(61, 30, 90, 46);
    for (int i = 0; i < 5; ++i)
        dais.quadTo(90 - 11.6 * i - 5.8, 54, 90 - 11.6 * (i + 1), 46);
    p.setPen(trait(0.9));
    p.setBrush(degrade({0, 34}, {0, 54}, Teinte::bleu.lighter(130), Teinte::bleu));
    p.drawPath(dais);
    etoiles(p, {QPointF(48, 43), QPointF(61, 40), QPointF(74, 43)}, 2.6, Teinte::jaune);

    // The shafts reaching forward.
    p.setPen(QPen(ligne, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 100), QPointF(4, 92));
    p.setPen(QPen(bois, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 100), QPointF(4, 92));

    // The box with a gold star on its side.
    QPainterPath caisse;
    // The box runs from x 26 to 92, with a rounded front on the left that the shafts at x 30
    // attach to.
    caisse.moveTo(26, 84);
    caisse.lineTo(92, 84);
    caisse.lineTo(92, 112);
    caisse.lineTo(36, 112);
    caisse.cubicTo(28, 108, 24, 96, 26, 84);
    caisse.closeSubpath();
    p.setPen(trait(1.0));
    p.setBrush(degrade({0, 84}, {0, 112}, Teinte::rouge.lighter(115), Teinte::rougesombre));
    p.drawPath(caisse);
    p.setPen(QPen(Teinte::or_, 1.4));
    p.drawLine(QPointF(27, 88), QPointF(92, 88));
    p.setPen(QPen(Teinte::or_.darker(130), 0.5));
    p.setBrush(Teinte::jaune);
    p.drawPath(etoile(QPointF(76, 99), 6, 2.5, 6));

    // The wheel is drawn last, centred on the box's bottom edge, so it covers the lower body.
    roue(p, QPointF(56, 114), 17, 8, bois);
}

} // namespace Images
