/*
 * Shared drawing helpers: a blank canvas at 96 dots per inch, the serif font sized in pixels for
 * it, painted motifs and a star outline returned as a path. The leaf, flower, rose and feather
 * helpers move the origin to their anchor, mostly rotating too, so each shape is built in local
 * units along the x axis. Every painting helper wraps its work in save() and restore(), so the
 * caller's transform, pen and brush come back unchanged. The motifs' pen widths scale with their
 * size but have floors, so small motifs keep visible lines.
 */
#include "drawing.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace Images
{

namespace
{

const QString famille = QStringLiteral("Liberation Serif");

double rad(double degres)
{
    return degres * std::numbers::pi / 180;
}

} // namespace

QFont police(double pixels, bool gras)
{
    QFont f(famille);
    // Every picture is 96 dots per inch (see toile()), where a point is
    // 4/3 of a pixel.
    f.setPointSizeF(pixels * 0.75);
    f.setBold(gras);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool policepresente()
{
    // QFontInfo reports the family actually matched; when the system substitutes another face its
    // name differs and this returns false.
    return QFontInfo(QFont(famille)).family() == famille;
}

QImage toile(int largeur, int hauteur, const QColor &fond)
{
    QImage img(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    // 3780 dots per metre is 96 dots per inch (96 / 0.0254 is about 3779.5), the resolution police
    // relies on.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(fond);
    return img;
}

void feuille(QPainter &p, QPointF base, double angle, double longueur, double largeur,
             const QColor &couleur)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    // Halfway along, each edge curve lies 0.825 w from the axis, so a leaf of largeur 10 (w = 6.5)
    // is about 10.7 across at its middle.
    const double l = longueur, w = largeur * 0.65;
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(l * 0.25, -w * 1.2, l * 0.7, -w, l, 0);
    path.cubicTo(l * 0.7, w, l * 0.25, w * 1.2, 0, 0);
    QLinearGradient g(0, -w, 0, w);
    g.setColorAt(0, couleur.lighter(135));
    g.setColorAt(1, couleur.darker(115));
    p.setBrush(g);
    p.setPen(QPen(couleur.darker(170), std::max(0.6, largeur * 0.07)));
    p.drawPath(path);
    p.setPen(QPen(couleur.darker(160), std::max(0.4, largeur * 0.05), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(l * 0.85, 0));
    p.restore();
}

void fleur(QPainter &p, QPointF centre, double rayon, int petales, const QColor &petale,
           const QColor &coeur, double rotation)
{
    p.save();
    p.translate(centre);
    p.rotate(rotation);
    const QPen contour(petale.darker(170), std::max(0.6, rayon * 0.06));
    for (int i = 0; i < petales; ++i) {
        p.save();
        // Petals are spaced evenly: 5 petals turn by 0, 72, 144, 216 and 288 degrees on top of
        // rotation. With zero or fewer petals the loop does not run and only the heart is drawn.
        p.rotate(360.0 * i / petales);
        QRadialGradient g(QPointF(rayon * 0.15, 0), rayon);
        g.setColorAt(0, petale.darker(130));
        g.setColorAt(0.6, petale);
        g.setColorAt(1, petale.lighter(130));
        p.setBrush(g);
        p.setPen(contour);
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(rayon * 0.3, -rayon * 0.55, rayon * 1.05, -rayon * 0.6, rayon, 0);
        path.cubicTo(rayon * 1.05, rayon * 0.6, rayon * 0.3, rayon * 0.55, 0, 0);
        p.drawPath(path);
        p.restore();
    }
    // The heart is painted after the petals so it covers the point where they meet.
    p.setPen(QPen(coeur.darker(160), std::max(0.5, rayon * 0.05)));
    QRadialGradient g(QPointF(-rayon * 0.1, -rayon * 0.1), rayon * 0.35);
    g.setColorAt(0, coeur.lighter(150));
    g.setColorAt(1, coeur);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rayon * 0.3, rayon * 0.3);
    p.restore();
}

void rose(QPainter &p, QPointF centre, double rayon, const QColor &couleur)
{
    p.save();
    p.translate(centre);
    QRadialGradient g(QPointF(0, 0), rayon);
    g.setColorAt(0, couleur.darker(140));
    g.setColorAt(1, couleur.lighter(115));
    p.setBrush(g);
    p.setPen(QPen(couleur.darker(180), std::max(0.6, rayon * 0.07)));
    p.drawEllipse(QPointF(0, 0), rayon, rayon);
    // Petal edges: arcs that wind inwards, each a little smaller and turned.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(couleur.darker(190), std::max(0.5, rayon * 0.07), Qt::SolidLine, Qt::RoundCap));
    // Six arcs on radii shrinking by 0.72 each time: rayon 10 gives 8.5, 6.12, 4.41, 3.17, 2.28
    // and 1.64.
    double r = rayon * 0.85;
    for (int i = 0; i < 6; ++i) {
        const QRectF cercle(-r, -r, 2 * r, 2 * r);
        // drawArc counts in sixteenths of a degree: each arc spans 200 degrees and starts 100
        // degrees further round than the last, on a circle shifted right by 0.12 r.
        p.drawArc(cercle.translated(r * 0.12, 0), int(16 * (i * 100)), 16 * 200);
        r *= 0.72;
    }
    p.restore();
}

void plume(QPainter &p, QPointF base, QPointF pointe, double largeur)
{
    const QPointF d = pointe - base;
    const double l = std::hypot(d.x(), d.y());
    p.save();
    p.translate(base);
    p.rotate(std::atan2(d.y(), d.x()) * 180 / std::numbers::pi);
    const double w = largeur / 2;
    QPainterPath vane;
    vane.moveTo(l * 0.12, 0);
    vane.cubicTo(l * 0.35, w * 1.1, l * 0.9, w * 1.4, l, 0);
    vane.cubicTo(l * 0.9, -w * 1.4, l * 0.35, -w * 1.1, l * 0.12, 0);
    QLinearGradient g(0, 0, l, 0);
    g.setColorAt(0, Teinte::vertsombre);
    g.setColorAt(0.6, Teinte::vert);
    g.setColorAt(1, Teinte::vertclair);
    p.setBrush(g);
    p.setPen(QPen(Teinte::vertsombre, std::max(0.5, largeur * 0.04)));
    p.drawPath(vane);
    // Barbs, slanting towards the tip.
    p.setPen(QPen(Teinte::vertsombre.lighter(120), std::max(0.4, largeur * 0.03)));
    // Barbs start at 0.18 l and step 0.05 l while below 0.66 l: x = 0.18 l, 0.23 l and so on up to
    // 0.63 l, ten pairs.
    for (double x = l * 0.18; x < l * 0.66; x += l * 0.05) {
        const double t = (x - l * 0.12) / (l * 0.88);
        // t measures the position from the vane's start, so barbs lengthen towards the tip: h is
        // about 0.78 w for the first pair and 1.04 w for the last.
        const double h = w * (0.75 + 0.5 * t);
        p.drawLine(QPointF(x, 0), QPointF(x + h * 0.7, h * 0.95));
        p.drawLine(QPointF(x, 0), QPointF(x + h * 0.7, -h * 0.95));
    }
    // The eye.
    const QPointF oeil(l * 0.8, 0);
    p.setPen(QPen(Teinte::rougesombre, std::max(0.4, largeur * 0.03)));
    p.setBrush(Teinte::orangeclair);
    p.drawEllipse(oeil, w * 1.0, w * 0.85);
    p.setBrush(Teinte::rouge);
    p.drawEllipse(oeil + QPointF(-w * 0.1, 0), w * 0.68, w * 0.55);
    p.setBrush(Teinte::vertsombre);
    p.drawEllipse(oeil + QPointF(-w * 0.15, 0), w * 0.36, w * 0.3);
    // The quill.
    p.setPen(QPen(Teinte::brun, std::max(0.6, largeur * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(l * 0.95, 0));
    p.restore();
}

QPainterPath etoile(QPointF centre, double rayon, double creux, int branches, double rotation)
{
    QPainterPath path;
    // Corners alternate between rayon (even i) and creux (odd i), 180 / branches degrees apart:
    // with 5 branches and rotation -90 the first point is straight up (y grows downwards) and a
    // corner follows every 36 degrees. With zero branches the path stays empty.
    for (int i = 0; i < 2 * branches; ++i) {
        const double r = i % 2 ? creux : rayon;
        const double a = rad(rotation + 180.0 * i / branches);
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void texteajuste(QPainter &p, const QRectF &cadre, const QString &texte, QFont font,
                 const QColor &couleur)
{
    // Shrinks by 0.25 point at a time while the single line is wider than the box, stopping at 4
    // points even if it still overflows; only the width is tested. font is a copy, so the caller's
    // font keeps its size.
    while (font.pointSizeF() > 4 && QFontMetricsF(font).horizontalAdvance(texte) > cadre.width())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    p.save();
    p.setFont(font);
    p.setPen(couleur);
    p.drawText(cadre, Qt::AlignCenter, texte);
    p.restore();
}

void cadrecarte(QPainter &p, const QRectF &carte)
{
    p.save();
    p.fillRect(carte, Teinte::blanc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Teinte::rouge, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRoundedRect(carte.adjusted(5, 5, -5, -5), 9, 9);
    p.setPen(QPen(Teinte::rouge, 1.2));
    // The thin line, inset 11.5 and 1.2 wide, covers 10.9 to 12.1 units from the edge; the wide
    // border above covers 2 to 8, leaving a white gap of 2.9 between them.
    p.drawRoundedRect(carte.adjusted(11.5, 11.5, -11.5, -11.5), 5, 5);
    p.restore();
}

} // namespace Images
