// The emblems of cards VIII to XIV.
#include "arcana.h"
#include "motifs.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace Images
{

void justice(QPainter &p)
{
    // The plinth.
    p.setPen(trait(0.9));
    p.setBrush(degrade({0, 128}, {0, 148}, pierre, pierre.darker(120)));
    p.drawRect(QRectF(30, 132, 40, 14));
    p.drawRect(QRectF(24, 142, 52, 8));

    // The sword standing upright, holding the beam of the scales.
    QPainterPath lame;
    // The blade is 6 wide, from x 47 to 53, with its tip at (50,26). The horizontal brush shades
    // it across its width.
    lame.moveTo(47, 128);
    lame.lineTo(47, 34);
    lame.lineTo(50, 26);
    lame.lineTo(53, 34);
    lame.lineTo(53, 128);
    lame.closeSubpath();
    p.setBrush(degrade({47, 0}, {53, 0}, Qt::white, argent.darker(115)));
    p.drawPath(lame);
    p.setPen(QPen(argent.darker(140), 0.5));
    p.drawLine(QPointF(50, 34), QPointF(50, 124));
    // The guard, the grip and then the pommel at (50,130) are drawn in that order. The pommel
    // reaches down past the plinth top at y 132.
    p.setPen(trait(0.9));
    p.setBrush(Teinte::or_);
    p.drawRoundedRect(QRectF(36, 112, 28, 5), 2, 2);
    p.drawRect(QRectF(48, 117, 4, 12));
    p.drawEllipse(QPointF(50, 130), 3.5, 3.5);

    // The beam and the two pans on their chains.
    p.setPen(QPen(ligne, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 46), QPointF(84, 46));
    p.setPen(QPen(Teinte::or_, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 46), QPointF(84, 46));
    p.setPen(trait(0.8));
    p.setBrush(Teinte::or_);
    p.drawEllipse(QPointF(50, 46), 3.5, 3.5);
    // Each pan hangs at x 18 or 82 on three chains, the outer two spreading 11 each way to y 84.
    // The pan's curve sags to 84 + 0.75 · 9 = 90.75. The ring at the hook point is drawn after the
    // pan, still with the pan's brush.
    for (double x : {18.0, 82.0}) {
        p.setPen(QPen(ligne, 0.7));
        p.drawLine(QPointF(x, 46), QPointF(x - 11, 84));
        p.drawLine(QPointF(x, 46), QPointF(x + 11, 84));
        p.drawLine(QPointF(x, 46), QPointF(x, 84));
        QPainterPath plateau;
        plateau.moveTo(x - 13, 84);
        plateau.lineTo(x + 13, 84);
        plateau.cubicTo(x + 10, 93, x - 10, 93, x - 13, 84);
        p.setPen(trait(0.9));
        p.setBrush(degrade({x - 13, 0}, {x + 13, 0}, Teinte::jaune, Teinte::or_.darker(110)));
        p.drawPath(plateau);
        p.drawEllipse(QPointF(x, 46), 2, 2);
    }
}

void ermite(QPainter &p)
{
    etoiles(p,
            {QPointF(14, 18), QPointF(84, 14), QPointF(70, 34), QPointF(24, 50), QPointF(90, 60)},
            2.2, QColor(255, 244, 200));
    // Dark hills.
    QPainterPath colline;
    // The hills reach a little beyond x 0 and 100 and down to y 152, so their fill leaves no gap
    // at the panel's edges.
    colline.moveTo(-2, 132);
    colline.cubicTo(20, 112, 40, 116, 56, 128);
    colline.cubicTo(70, 116, 86, 112, 102, 120);
    colline.lineTo(102, 152);
    colline.lineTo(-2, 152);
    colline.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(degrade({0, 112}, {0, 150}, QColor(40, 50, 100), QColor(20, 24, 56)));
    p.drawPath(colline);

    // The staff.
    p.setPen(QPen(ligne, 4.6, Qt::SolidLine, Qt::RoundCap));
    // The staff gets two passes, a 4.6 ligne stroke then a 3 wood stroke, leaving a 0.8 dark rim.
    p.drawLine(QPointF(20, 144), QPointF(46, 24));
    p.setPen(QPen(bois, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 144), QPointF(46, 24));

    // The lantern hanging from a hook, glowing.
    const QPointF l(62, 70);
    // The glow has three stops: alpha 230 at the centre, 110 at 35 %, and 0 at the edge. Drawn
    // first, it sits behind the hook and the lantern.
    QRadialGradient g(l, 42);
    g.setColorAt(0, QColor(255, 230, 120, 230));
    g.setColorAt(0.35, QColor(255, 200, 80, 110));
    g.setColorAt(1, QColor(255, 200, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(l, 42, 42);
    p.setPen(QPen(ligne, 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath crochet;
    // The hook runs from the staff's top across to (62,30) and down to y 48. NoBrush keeps this
    // open path unfilled.
    crochet.moveTo(45, 28);
    crochet.lineTo(62, 30);
    crochet.lineTo(62, 48);
    p.setPen(QPen(QColor(200, 200, 210), 1.2));
    p.drawPath(crochet);
    QPainterPath cage;
    // With l = (62,70), the cage is 20 wide at its top (y 56) and 26 wide at its bottom (y 82).
    cage.moveTo(l + QPointF(-10, -14));
    cage.lineTo(l + QPointF(10, -14));
    cage.lineTo(l + QPointF(13, 12));
    cage.lineTo(l + QPointF(-13, 12));
    cage.closeSubpath();
    p.setPen(trait(0.9));
    p.setBrush(QColor(255, 236, 150));
    p.drawPath(cage);
    // The flame is a teardrop from y 62 to 77. Its radial brush is centred 2 below l and whitest
    // at the middle.
    QRadialGradient flamme(l + QPointF(0, 2), 8);
    flamme.setColorAt(0, Qt::white);
    flamme.setColorAt(1, Teinte::orange);
    p.setBrush(flamme);
    p.setPen(Qt::NoPen);
    QPainterPath f;
    f.moveTo(l + QPointF(0, -8));
    f.cubicTo(l + QPointF(6, 0), l + QPointF(4, 7), l + QPointF(0, 7));
    f.cubicTo(l + QPointF(-4, 7), l + QPointF(-6, 0), l + QPointF(0, -8));
    p.drawPath(f);
    p.setPen(QPen(ligne, 1.4));
    // The hanger rises 6 above the cage top to y 50. The crossbar at y 69 is 23 wide, inside the
    // cage's sides.
    p.drawLine(l + QPointF(0, -14), l + QPointF(0, -20) + QPointF(0, 0));
    p.drawLine(l + QPointF(-11.5, -1), l + QPointF(11.5, -1));
    p.setPen(trait(0.9));
    p.setBrush(Teinte::or_.darker(110));
    // The roof's apex at l + (0,−22) = (62,48) is where the hook ends. The base plate under the
    // cage spans 30 at y 82.
    QPainterPath toit;
    toit.moveTo(l + QPointF(-13, -14));
    toit.lineTo(l + QPointF(13, -14));
    toit.lineTo(l + QPointF(0, -22));
    toit.closeSubpath();
    p.drawPath(toit);
    p.drawRect(QRectF(l + QPointF(-15, 12), QSizeF(30, 4)));
}

void fortune(QPainter &p)
{
    sol(p, 132);
    // The stand and its crank.
    p.setPen(trait(1.0));
    p.setBrush(bois);
    QPainterPath pied;
    // The stand is one closed path: an inverted V whose legs are 8 wide at the foot. Its apex is 4
    // wide at y 70, the wheel's centre, and the inner notch rises to (50,84).
    pied.moveTo(22, 142);
    pied.lineTo(48, 70);
    pied.lineTo(52, 70);
    pied.lineTo(78, 142);
    pied.lineTo(70, 142);
    pied.lineTo(50, 84);
    pied.lineTo(30, 142);
    pied.closeSubpath();
    p.drawPath(pied);
    p.drawRect(QRectF(16, 140, 68, 5));

    // The wheel is centred on the stand's apex. The red ring (radius 24, NoBrush) and the hub
    // (radius 5) go over it.
    roue(p, QPointF(50, 70), 34, 8, Teinte::or_, 22.5);
    p.setPen(QPen(Teinte::rouge, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 70), 24, 24);
    p.setPen(trait(0.8));
    p.setBrush(Teinte::rouge);
    p.drawEllipse(QPointF(50, 70), 5, 5);
    // Stars turning with it.
    etoiles(p, {QPointF(12, 22), QPointF(88, 22), QPointF(10, 110), QPointF(90, 110)}, 3,
            Teinte::jaune);
}

void force(QPainter &p)
{
    const QPointF c(50, 72);
    // The mane: two rings of flame-like locks.
    for (int anneau = 0; anneau < 2; ++anneau) {
        const int n = anneau ? 14 : 16;
        const double r = anneau ? 30 : 38;
        const QColor col = anneau ? Teinte::orange : QColor(170, 80, 20);
        for (int i = 0; i < n; ++i) {
            const double a = 360.0 * i / n + anneau * 12;
            QPainterPath m;
            // Each lock is a closed petal whose polaire arguments run from 0.45 r at a − 14, out
            // to r + 8 at a + 6, and back to 0.45 r at a + 14. For the outer ring that is 17.1 out
            // to 46, with the tip swung forward.
            m.moveTo(polaire(c, r * 0.45, a - 14));
            m.quadTo(polaire(c, r * 0.95, a - 8), polaire(c, r + 8, a + 6));
            m.quadTo(polaire(c, r * 0.8, a + 8), polaire(c, r * 0.45, a + 14));
            m.closeSubpath();
            p.setPen(QPen(col.darker(150), 0.7));
            p.setBrush(col);
            p.drawPath(m);
        }
    }
    // Ears.
    p.setPen(trait(0.9));
    p.setBrush(QColor(230, 160, 60));
    p.drawEllipse(c + QPointF(-17, -18), 6, 6);
    p.drawEllipse(c + QPointF(17, -18), 6, 6);
    p.setBrush(QColor(200, 110, 60));
    p.drawEllipse(c + QPointF(-17, -18), 3, 3);
    p.drawEllipse(c + QPointF(17, -18), 3, 3);
    // The face.
    QPainterPath tete;
    // Four cubics close the face from 24 above c to 26 below. The radial brush is centred 4 above
    // c, so the brow is lightest.
    tete.moveTo(c + QPointF(0, -24));
    tete.cubicTo(c + QPointF(18, -24), c + QPointF(24, -6), c + QPointF(18, 10));
    tete.cubicTo(c + QPointF(14, 22), c + QPointF(6, 26), c + QPointF(0, 26));
    tete.cubicTo(c + QPointF(-6, 26), c + QPointF(-14, 22), c + QPointF(-18, 10));
    tete.cubicTo(c + QPointF(-24, -6), c + QPointF(-18, -24), c + QPointF(0, -24));
    QRadialGradient g(c + QPointF(0, -4), 28);
    g.setColorAt(0, QColor(255, 210, 110));
    g.setColorAt(1, QColor(226, 150, 50));
    p.setBrush(g);
    p.setPen(trait(1.0));
    p.drawPath(tete);
    // Muzzle, nose, mouth, eyes.
    p.setBrush(QColor(255, 236, 190));
    p.setPen(trait(0.7));
    // The two muzzle ellipses overlap at the centre line. The nose triangle is drawn over them.
    p.drawEllipse(c + QPointF(-5, 12), 6.5, 5.5);
    p.drawEllipse(c + QPointF(5, 12), 6.5, 5.5);
    QPainterPath nez;
    nez.moveTo(c + QPointF(-5, 4));
    nez.lineTo(c + QPointF(5, 4));
    nez.lineTo(c + QPointF(0, 10));
    nez.closeSubpath();
    p.setBrush(QColor(120, 60, 40));
    p.drawPath(nez);
    p.setPen(trait(0.8));
    p.drawLine(c + QPointF(0, 10), c + QPointF(0, 15));
    p.setBrush(Qt::NoBrush);
    // drawArc angles are in sixteenths of a degree. Starting at 180° with a span of 180° draws
    // each rect's lower half, so the two arcs meet at x 0 as the mouth.
    p.drawArc(QRectF(c + QPointF(-6, 14), QSizeF(6, 5)), 180 * 16, 180 * 16);
    p.drawArc(QRectF(c + QPointF(0, 14), QSizeF(6, 5)), 180 * 16, 180 * 16);
    // s mirrors each eye, brow and whisker row. The slit pupil is drawn with no pen over the green
    // iris.
    for (int s : {-1, 1}) {
        p.setBrush(Teinte::vert);
        p.setPen(trait(0.7));
        p.drawEllipse(c + QPointF(s * 8, -7), 3.4, 2.6);
        p.setBrush(ligne);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c + QPointF(s * 8, -7), 1.2, 2.2);
        p.setPen(trait(0.8));
        p.drawLine(c + QPointF(s * 4, -12), c + QPointF(s * 12, -11));
        // Whisker dots.
        p.setPen(Qt::NoPen);
        p.setBrush(ligne);
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(c + QPointF(s * (4 + k * 2.5), 11 + (k % 2) * 2), 0.5, 0.5);
    }
    // A garland of flowers tamed the lion.
    for (int i = 0; i < 7; ++i) {
        // The leaves run x 14 to 86 in steps of 12, with y and angle alternating by parity. The
        // flowers are drawn after them, 6 to the right of each leaf, so they sit between the
        // leaves.
        const QPointF f(14 + i * 12, 128 + (i % 2) * 4);
        feuille(p, f, i % 2 ? -30 : 210, 10, 5, Teinte::vert);
    }
    for (int i = 0; i < 6; ++i)
        fleur(p, QPointF(20 + i * 12, 130 - (i % 2) * 3), 5, 5,
              i % 2 ? Teinte::rouge : Teinte::orange, Teinte::jaune);
}

void pendu(QPainter &p)
{
    sol(p, 134);
    // Two lopped trees and the beam between them.
    for (double x : {12.0, 88.0}) {
        p.setPen(trait(0.9));
        p.setBrush(degrade({x - 5, 0}, {x + 5, 0}, Teinte::vertclair, Teinte::vert));
        // The trunks are 10 wide, from x − 5 to x + 5.
        p.drawRect(QRectF(x - 5, 18, 10, 124));
        p.setBrush(Teinte::rouge);
        for (int i = 0; i < 4; ++i) {
            // The stubs are 26 apart from y 34. Even i places one at x − 9 and odd i at x + 5,
            // each 4 wide, so they stick out of alternate sides of the trunk.
            const double y = 34 + i * 26;
            p.drawRect(QRectF(x + (i % 2 ? 5 : -9), y, 4, 3));
        }
    }
    p.setBrush(degrade({0, 14}, {0, 22}, Teinte::vertclair, Teinte::vert));
    // The beam is drawn after the trees and covers their tops at y 18.
    p.drawRect(QRectF(4, 14, 92, 8));

    // The rope and the man hanging by one foot, his other leg crossed behind
    // it and his hands tied at his back.
    p.setPen(QPen(QColor(160, 120, 60), 1.6));
    p.drawLine(QPointF(49, 22), QPointF(49, 36));
    const QColor bleu = Teinte::bleu, rouge = Teinte::rouge;
    // The free leg, bent behind the other in the shape of a 4.
    QPainterPath jambe;
    // Two passes, 8 in ligne then 6 in light blue, give a 1-unit rim. Round joins keep the bend at
    // (65,58) smooth.
    jambe.moveTo(53, 72);
    jambe.lineTo(65, 58);
    jambe.lineTo(52, 50);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ligne, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(jambe);
    p.setPen(QPen(bleu.lighter(140), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(jambe);
    // The leg tied by its ankle.
    p.setPen(QPen(ligne, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, 40), QPointF(48, 72));
    p.setPen(QPen(bleu.lighter(140), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, 40), QPointF(48, 72));
    p.setPen(trait(0.7));
    p.setBrush(rouge);
    p.drawEllipse(QPointF(48, 37), 4, 3);
    p.setPen(QPen(QColor(160, 120, 60), 1.4));
    p.drawLine(QPointF(44, 41), QPointF(52, 41));
    // The tunic, red and blue, hanging upside down.
    QPainterPath tunique;
    tunique.moveTo(42, 70);
    tunique.lineTo(58, 70);
    tunique.lineTo(60, 104);
    tunique.lineTo(40, 104);
    tunique.closeSubpath();
    p.setPen(trait(1.0));
    p.setBrush(rouge);
    p.drawPath(tunique);
    p.save();
    // The tunic is filled red, then redrawn blue under a clip from x 50, its centre line. This
    // turns only the right half blue, and save/restore lifts the clip afterward.
    p.setClipRect(QRectF(50, 60, 20, 50));
    p.setBrush(bleu);
    p.drawPath(tunique);
    p.restore();
    p.setPen(QPen(Teinte::or_, 1.4));
    p.drawLine(QPointF(42, 74), QPointF(58, 74));
    // The four buttons lie on the centre line from y 80 to 98.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(Teinte::or_);
        p.setPen(trait(0.4));
        p.drawEllipse(QPointF(50, 80 + i * 6), 1.2, 1.2);
    }
    // Arms folded behind: only the elbows show.
    p.setPen(trait(0.9));
    p.setBrush(rouge);
    p.drawEllipse(QPointF(39, 90), 3.5, 5);
    p.setBrush(bleu);
    p.drawEllipse(QPointF(61, 90), 3.5, 5);
    // Head and hanging hair.
    p.setBrush(Teinte::peau);
    // The head is below the tunic because the man hangs upside down. The hair falls further down
    // to y 130, with a notch at (50,127).
    p.drawEllipse(QPointF(50, 112), 7.5, 8);
    p.setBrush(Teinte::or_);
    QPainterPath cheveux;
    cheveux.moveTo(42.5, 114);
    cheveux.cubicTo(42, 122, 44, 128, 47, 130);
    cheveux.lineTo(50, 127);
    cheveux.lineTo(53, 130);
    cheveux.cubicTo(56, 128, 58, 122, 57.5, 114);
    cheveux.cubicTo(54, 118, 46, 118, 42.5, 114);
    p.drawPath(cheveux);
    p.setPen(QPen(ligne, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 109), QPointF(48, 109));
    p.drawLine(QPointF(52, 109), QPointF(54, 109));
    // Start 0 with a span of 180 · 16 draws the upper half of the 6 × 4 rect, above the eyes at y
    // 109 since the face is inverted.
    p.drawArc(QRectF(47, 103, 6, 4), 0, 180 * 16);
}

void sansnom(QPainter &p)
{
    // A new day rising over the field.
    const QPointF s(50, 120);
    QRadialGradient halo(s, 60);
    halo.setColorAt(0, QColor(255, 210, 150, 230));
    halo.setColorAt(1, QColor(255, 210, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(s, 60, 60);
    p.setBrush(QColor(255, 170, 90));
    p.drawEllipse(s, 16, 16);
    // Dark earth with young shoots.
    QPainterPath terre;
    // The earth runs past x 0 and 100 and down to y 152. Its top edge is one shallow cubic.
    terre.moveTo(-2, 122);
    terre.cubicTo(30, 118, 70, 126, 102, 120);
    terre.lineTo(102, 152);
    terre.lineTo(-2, 152);
    terre.closeSubpath();
    p.setBrush(degrade({0, 120}, {0, 150}, QColor(96, 64, 44), QColor(60, 36, 24)));
    p.setPen(trait(0.8));
    p.drawPath(terre);
    // Each shoot has a stem from y 132 up to 124. Its two leaves, at −140 and −40, mirror each
    // other about −90.
    for (double x : {12.0, 30.0, 70.0, 88.0}) {
        p.setPen(QPen(Teinte::vert, 1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 132), QPointF(x, 124));
        feuille(p, QPointF(x, 126), -140, 7, 3.5, Teinte::vertclair);
        feuille(p, QPointF(x, 125), -40, 7, 3.5, Teinte::vertclair);
    }

    // The scythe: a long curved handle and its blade.
    QPainterPath manche;
    // The handle is an open cubic with NoBrush, so it is stroked but not filled. It gets the same
    // two-pass rim as the staffs.
    manche.moveTo(70, 140);
    manche.cubicTo(62, 110, 46, 60, 34, 22);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ligne, 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(manche);
    p.setPen(QPen(bois, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(manche);
    p.setPen(QPen(ligne, 4, Qt::SolidLine, Qt::RoundCap));
    // The short grip crosses the handle near (60,84).
    p.drawLine(QPointF(56, 86), QPointF(64, 82));
    p.setPen(QPen(bois, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(56, 86), QPointF(64, 82));
    QPainterPath lame;
    // The blade starts at (33,24), beside the handle's end at (34,22). The outer curve runs to
    // (94,40) and the inner curve back to (36,32), closing a crescent.
    lame.moveTo(33, 24);
    lame.cubicTo(50, 10, 80, 14, 94, 40);
    lame.cubicTo(80, 26, 56, 24, 36, 32);
    lame.closeSubpath();
    p.setBrush(degrade({40, 14}, {60, 34}, Qt::white, argent.darker(120)));
    p.setPen(trait(1.0));
    p.drawPath(lame);
}

void temperance(QPainter &p)
{
    // Wings behind, white and blue.
    for (int s : {-1, 1}) {
        // Multiplying every x offset from 50 by s mirrors the wing. The tip lies at 50 ± 48 on y
        // 12. The wings are drawn first so the water and vases overlap them.
        QPainterPath aile;
        aile.moveTo(50, 60);
        aile.cubicTo(50 + s * 20, 20, 50 + s * 42, 14, 50 + s * 48, 12);
        aile.cubicTo(50 + s * 46, 30, 50 + s * 44, 52, 50 + s * 36, 76);
        aile.cubicTo(50 + s * 30, 72, 50 + s * 22, 74, 50 + s * 18, 80);
        aile.closeSubpath();
        p.setBrush(degrade({50, 10}, {50, 80}, Qt::white, QColor(150, 190, 235)));
        p.setPen(QPen(QColor(70, 100, 160), 0.9));
        p.drawPath(aile);
        p.setPen(QPen(QColor(110, 140, 200), 0.6));
        for (int i = 0; i < 4; ++i) {
            // t takes 0.3, 0.47, 0.64 and 0.81. For example, t = 0.3 on the right gives a line
            // from (58.4,52) to (83.6,49).
            const double t = 0.3 + i * 0.17;
            p.drawLine(QPointF(50 + s * 14 * t * 2, 64 - 40 * t),
                       QPointF(50 + s * (30 + 12 * t), 40 + 30 * t));
        }
    }
    // Water flowing from the upper vase into the lower.
    QPainterPath eau;
    // The stream runs from the upper vase at (38,52) to just above the lower one at (62,96). It is
    // drawn before the vases so they cover its ends.
    eau.moveTo(38, 52);
    eau.cubicTo(52, 50, 60, 70, 62, 94);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 110, 200), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(eau);
    p.setPen(QPen(QColor(160, 210, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(eau);
    vase(p, QPointF(38, 52), 110, Teinte::rouge);
    vase(p, QPointF(62, 96), 0, Teinte::bleu);
    // sol is drawn at 134 after the vases, and the flowers go over it.
    sol(p, 134);
    for (double x : {20.0, 80.0})
        fleur(p, QPointF(x, 140), 5, 5, Teinte::jaune, Teinte::orange);
}

} // namespace Images
