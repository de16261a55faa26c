/*
 * Paints the card back as a 185 by 350 image: a framed canvas, a glowing oval medallion with a
 * double rim, leaf sprays with an orange dot at each of four corners, leaves and a flower above
 * and below the oval, and finally a face in the middle. The transform changes only at the end, so
 * everything drawn before it uses card coordinates.
 */
#include "images.h"

#include "drawing.h"
#include "face.h"

#include <QPainter>
#include <QRadialGradient>

namespace Images
{

QImage dos()
{
    QImage img = toile(185, 350, Teinte::blanc);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    cadrecarte(p, QRectF(0, 0, 185, 350));

    // The face stands in an oval medallion glowing orange.
    const QPointF centre(92.5, 175);
    QRadialGradient halo(centre, 120);
    halo.setColorAt(0, QColor(255, 206, 140));
    halo.setColorAt(0.6, QColor(255, 232, 200));
    halo.setColorAt(1, QColor(255, 248, 238));
    p.setBrush(halo);
    p.setPen(QPen(Teinte::rouge, 2));
    p.drawEllipse(centre, 72, 128);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Teinte::orange, 1));
    p.drawEllipse(centre, 67, 123);

    // Sprays of leaves in the corners, and a flower above and below.
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1}) {
            // Corners lie 66 across and 150 up or down from the centre; the angle is 60 or 120 at
            // the top and −60 or −120 at the bottom.
            const QPointF coin(92.5 + sx * 66, 175 + sy * 150);
            const double a = sy < 0 ? (sx < 0 ? 60 : 120) : (sx < 0 ? -60 : -120);
            feuille(p, coin, a, 24, 9, Teinte::vert);
            feuille(p, coin, a - 30, 17, 7, Teinte::vertclair);
            feuille(p, coin, a + 30, 17, 7, Teinte::vertclair);
            p.setPen(QPen(Teinte::rougesombre, 0.8));
            p.setBrush(Teinte::orange);
            p.drawEllipse(coin, 3.5, 3.5);
        }
    }
    for (int sy : {-1, 1}) {
        const QPointF c(92.5, 175 + sy * 140);
        feuille(p, c, 180 + sy * 15, 22, 8, Teinte::vert);
        feuille(p, c, -sy * 15, 22, 8, Teinte::vert);
        fleur(p, c, 8, 5, Teinte::rouge, Teinte::jaune, -90);
    }

    // Translate comes before scale, so the 8-unit offset is in card units and the 0.8 scale
    // shrinks only what visage draws.
    p.translate(centre + QPointF(0, 8));
    p.scale(0.8, 0.8);
    visage(p, Visage{});
    return img;
}

} // namespace Images
