#include "icofile.h"

#include <QBuffer>
#include <QDataStream>

namespace Images
{

namespace
{

// Bytes in one row of `largeur` pixels at `bits` bits each, padded to 4.
int ligne(int largeur, int bits)
{
    return (largeur * bits + 31) / 32 * 4;
}

// The colour bits and the mask of one image, as they follow its header.
QByteArray pixels(const ImageIco &ico)
{
    const QImage argb = ico.dessin.convertToFormat(QImage::Format_ARGB32);
    const QImage indices = argb.convertToFormat(QImage::Format_RGB32)
                               .convertToFormat(QImage::Format_Indexed8, ico.palette);
    const int w = argb.width(), h = argb.height();
    const int lc = ligne(w, ico.bits), lm = ligne(w, 1);
    QByteArray couleurs(lc * h, '\0');
    QByteArray masque(lm * h, '\0');
    for (int y = 0; y < h; ++y) {
        // Rows go bottom-up.
        char *c = couleurs.data() + (h - 1 - y) * lc;
        char *m = masque.data() + (h - 1 - y) * lm;
        for (int x = 0; x < w; ++x) {
            const bool transparent = qAlpha(argb.pixel(x, y)) < 128;
            // A transparent pixel is black in the colour bits, so that the
            // screen shows through unchanged where the mask lets it.
            const int index = transparent ? 0 : indices.pixelIndex(x, y);
            const int bit = x * ico.bits;
            c[bit / 8] = char(uchar(c[bit / 8]) | (index << (8 - ico.bits - bit % 8)));
            if (transparent)
                m[x / 8] = char(uchar(m[x / 8]) | (0x80 >> (x % 8)));
        }
    }
    return couleurs + masque;
}

} // namespace

QByteArray ecrisico(const QList<ImageIco> &images)
{
    QList<QByteArray> corps;
    for (const ImageIco &ico : images) {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        const QByteArray px = pixels(ico);
        const int w = ico.dessin.width(), h = ico.dessin.height();
        // BITMAPINFOHEADER.
        s << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(ico.bits)
          << quint32(0) << quint32(px.size()) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
        // The palette, always full (2 or 16 entries), as blue, green, red, 0.
        for (int i = 0; i < (1 << ico.bits); ++i) {
            const QRgb c = ico.palette.value(i, qRgb(0, 0, 0));
            s << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
        }
        b += px;
        corps.append(b);
    }

    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(images.size());
    quint32 position = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const ImageIco &ico = images.at(i);
        const int couleurs = 1 << ico.bits;
        // A width or height of 256 is written as 0.
        s << quint8(ico.dessin.width() & 0xff) << quint8(ico.dessin.height() & 0xff)
          << quint8(couleurs < 256 ? couleurs : 0) << quint8(0) << quint16(1) << quint16(ico.bits)
          << quint32(corps.at(i).size()) << position;
        position += corps.at(i).size();
    }
    for (const QByteArray &b : corps)
        out += b;
    return out;
}

} // namespace Images
