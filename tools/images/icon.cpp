#include "icofile.h"
#include "images.h"

#include <QPainter>
#include <QPolygonF>

namespace Images
{

namespace
{

// The 16 colours of the classic VGA palette, in their usual order.
const QList<QRgb> vga16{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
const QList<QRgb> noirblanc{qRgb(0, 0, 0), qRgb(255, 255, 255)};

const QColor gris(128, 128, 128);
const QColor cyan(0, 255, 255);

// A white window leaning to the right, with a cyan title bar and a grey
// shadow, drawn pixel-sharp (no antialiasing) on a transparent ground. In
// two colours the title bar is black and the shadow a grey of alternate
// black and clear pixels.
QImage fenetre(int taille, bool deuxcouleurs)
{
    QImage img(taille, taille, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const double k = taille / 32.0;
    const double pente = 6 * k;
    const QRectF boite(4 * k, 4 * k, 22 * k, 20 * k);
    auto penche = [&](const QRectF &r, double dx, double dy) {
        // Slant: the top of the box is `pente` further right than its bottom.
        const double haut = boite.top(), h = boite.height();
        auto decale = [&](double y) { return pente * (1 - (y - haut) / h); };
        return QPolygonF{{r.left() + decale(r.top()) + dx, r.top() + dy},
                         {r.right() + decale(r.top()) + dx, r.top() + dy},
                         {r.right() + decale(r.bottom()) + dx, r.bottom() + dy},
                         {r.left() + decale(r.bottom()) + dx, r.bottom() + dy}};
    };
    const double ombre = taille >= 32 ? 3 : 2;

    p.setPen(Qt::NoPen);
    p.setBrush(gris);
    p.drawPolygon(penche(boite, ombre, ombre));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(penche(boite, 0, 0));
    const QRectF barre(boite.left(), boite.top(), boite.width(), taille >= 32 ? 5 : 3);
    p.setBrush(deuxcouleurs ? QColor(Qt::black) : cyan);
    p.drawPolygon(penche(barre, 0, 0));
    p.end();

    if (deuxcouleurs) {
        for (int y = 0; y < taille; ++y)
            for (int x = 0; x < taille; ++x)
                if (img.pixelColor(x, y) == gris)
                    img.setPixelColor(x, y, (x + y) % 2 ? QColor(Qt::black) : Qt::transparent);
    }
    return img;
}

} // namespace

QByteArray icone()
{
    return ecrisico({
        {fenetre(32, true), noirblanc, 1},
        {fenetre(32, false), vga16, 4},
        {fenetre(16, false), vga16, 4},
    });
}

} // namespace Images
