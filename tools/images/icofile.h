// The Windows icon file (ICO) at 1 and 4 bits per pixel, which Qt's own ICO
// writer does not make: it only writes 32-bit images.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace Images
{

// One image of the icon: the drawing, its palette (2 or 16 colours) and its
// depth in bits per pixel (1 or 4). A pixel less than half opaque is
// transparent; any other takes the palette colour closest to it.
struct ImageIco {
    QImage dessin;
    QList<QRgb> palette;
    int bits = 4;
};

// The bytes of an ICO file holding `images` in that order: the directory,
// then for each image its BITMAPINFOHEADER (height doubled, as icons count
// the mask), its palette, its colour bits and its transparency mask (1 bit
// per pixel, 1 for transparent), rows bottom-up, each padded to 4 bytes.
QByteArray ecrisico(const QList<ImageIco> &images);

} // namespace Images
