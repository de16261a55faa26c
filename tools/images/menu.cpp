#include "images.h"

#include "drawing.h"
#include "face.h"

#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace Images
{

QImage gauche()
{
    QImage img = toile(273, 469, QColor(255, 220, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A halo of thin orange rings behind the head.
    p.setBrush(QColor(255, 236, 90));
    p.setPen(QPen(Teinte::orange, 2.5));
    p.drawEllipse(QPointF(136.5, 175), 122, 122);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Teinte::orange, 1));
    p.drawEllipse(QPointF(136.5, 175), 114, 114);
    p.drawEllipse(QPointF(136.5, 175), 130, 130);
    p.translate(136.5, 262);
    p.scale(1.18, 1.18);
    visage(p, Visage{.plumes = true, .buste = true});
    return img;
}

namespace
{

// The four dancers, clockwise from the top.
const QColor danseurs[] = {{226, 36, 36}, {44, 104, 232}, {40, 176, 64}, {250, 218, 36}};

// The 256 colours of the right picture: black, a ramp from black to each
// dancer's colour and on towards white, and greys for the rest. Every
// shade that antialiasing makes on the black ground is close to one of them.
QList<QRgb> palette()
{
    QList<QRgb> table{qRgb(0, 0, 0)};
    for (const QColor &c : danseurs) {
        for (int i = 1; i <= 48; ++i)
            table.append(qRgb(c.red() * i / 48, c.green() * i / 48, c.blue() * i / 48));
        for (int i = 1; i <= 8; ++i)
            table.append(qRgb(c.red() + (255 - c.red()) * i / 12,
                              c.green() + (255 - c.green()) * i / 12,
                              c.blue() + (255 - c.blue()) * i / 12));
    }
    while (table.size() < 256) {
        const int g = 255 * (table.size() - 224) / 31;
        table.append(qRgb(g, g, g));
    }
    return table;
}

// One dancer, running clockwise about the origin, her head away from it.
// Her hands meet those of her neighbours, a quarter turn away, at 45 degrees.
void danseur(QPainter &p, const QColor &c)
{
    // Swishes behind her flying skirt.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double r = 58 + i * 13;
        QColor t = c;
        t.setAlphaF(0.75 - i * 0.2);
        p.setPen(QPen(t, 3.5 - i, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(-r, -r, 2 * r, 2 * r), 16 * (118 + i * 3), 16 * (30 - i * 6));
    }

    p.setPen(QPen(c, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath bras;
    bras.moveTo(-92, -92);
    bras.cubicTo(-60, -130, -20, -140, 0, -128);
    bras.moveTo(16, -130);
    bras.cubicTo(40, -146, 76, -124, 92, -92);
    // Legs below the skirt: the leading one striding, the other kicked up.
    bras.moveTo(6, -70);
    bras.quadTo(14, -54, 10, -34);
    bras.lineTo(22, -30);
    bras.moveTo(-22, -70);
    bras.quadTo(-34, -54, -48, -50);
    bras.lineTo(-54, -60);
    p.drawPath(bras);

    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The bust leaning into the turn.
    QPainterPath buste;
    buste.moveTo(-4, -130);
    buste.cubicTo(4, -138, 16, -138, 22, -132);
    buste.lineTo(6, -100);
    buste.lineTo(-6, -102);
    buste.closeSubpath();
    p.drawPath(buste);
    // The skirt flaring back against the turn, its hem in three waves.
    QPainterPath jupe;
    jupe.moveTo(-8, -104);
    jupe.lineTo(8, -100);
    jupe.cubicTo(14, -88, 20, -76, 22, -64);
    jupe.quadTo(12, -70, 4, -62);
    jupe.quadTo(-6, -72, -16, -64);
    jupe.quadTo(-28, -74, -44, -68);
    jupe.cubicTo(-30, -80, -16, -92, -8, -104);
    p.drawPath(jupe);
    // The head, with hair streaming behind.
    p.drawEllipse(QPointF(14, -152), 13, 13);
    QPainterPath cheveux;
    cheveux.moveTo(6, -163);
    cheveux.cubicTo(-10, -170, -26, -160, -38, -166);
    cheveux.cubicTo(-26, -150, -10, -150, 4, -144);
    cheveux.closeSubpath();
    p.drawPath(cheveux);
    p.drawEllipse(QPointF(92, -92), 7, 7);
}

} // namespace

QImage droite()
{
    QImage img = toile(394, 390, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(197, 195);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(90 * i);
        danseur(p, danseurs[i]);
        p.restore();
    }
    // At the centre, a small wheel of the four colours.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(90 * i);
        QPainterPath virgule;
        virgule.moveTo(0, 0);
        virgule.cubicTo(10, -4, 18, -14, 6, -24);
        virgule.cubicTo(14, -12, 8, -4, 0, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(danseurs[i]);
        p.drawPath(virgule);
        p.restore();
    }
    p.end();

    // Qt leaves the padding at the end of each row of a converted image
    // unset, and its BMP writer writes that padding out: copy the pixels
    // onto zeros so that the file holds no stray bytes and every run makes
    // the same file.
    const QImage brut = img.convertToFormat(QImage::Format_Indexed8, palette());
    QImage net(brut.size(), QImage::Format_Indexed8);
    net.setColorTable(brut.colorTable());
    net.fill(0);
    for (int y = 0; y < brut.height(); ++y)
        std::memcpy(net.scanLine(y), brut.constScanLine(y), brut.width());
    return net;
}

} // namespace Images
