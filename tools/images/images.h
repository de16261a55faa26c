// The pictures of the oracle, drawn from code with QPainter.
//
// melvane-images draws every picture the program uses and writes them into
// a folder: the four pictures the program holds (assets/: the card back, the
// two pictures of the menu and the icon) and the 22 card pictures
// (data/cards/). They are generated once and committed; the build never
// runs this tool. All of them share one look: white cards framed in red, and
// an Art nouveau style in red, orange and green. drawing.h holds the shared
// colours and motifs (leaves, flowers, feathers, stars, the card frame),
// face.h the woman's face of the card back and the menu, emblems.h the sky
// and emblem of each card (arcana.h, drawn with the motifs of motifs.h), and
// icofile.h the writer of the icon file, which Qt cannot write at 1 and 4
// bits per pixel.
#pragma once

#include <QByteArray>
#include <QImage>

namespace Images
{

// The card back, 185 × 350: a white card, red border, a face in a headdress.
QImage dos();

// The menu's left picture, 273 × 469: a face on a bright yellow ground.
QImage gauche();

// The menu's right picture, 394 × 390 in 256 colours: four dancers turning.
QImage droite();

// The program icon: an ICO file of three images (32 × 32 at 1 and 4 bits
// per pixel, 16 × 16 at 4 bits per pixel).
QByteArray icone();

// Number of cards, and the picture of card 1 to 22, 185 × 350: its Roman
// numeral (none for Le Mat), its emblem and its name in a frame like the
// card back's.
inline constexpr int nbcartes = 22;
QImage carte(int numero);

} // namespace Images
