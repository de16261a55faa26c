// Colours and motifs shared by every picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QImage;
class QPainter;

namespace Images
{

// The house palette.
namespace Teinte
{
inline const QColor rouge{196, 22, 28};
inline const QColor rougesombre{128, 14, 20};
inline const QColor orange{236, 110, 20};
inline const QColor orangeclair{250, 170, 60};
inline const QColor or_{232, 180, 30};
inline const QColor jaune{255, 222, 40};
inline const QColor vert{38, 128, 52};
inline const QColor vertclair{120, 184, 64};
inline const QColor vertsombre{20, 80, 36};
inline const QColor bleu{30, 90, 170};
inline const QColor brun{110, 70, 40};
inline const QColor peau{255, 232, 210};
inline const QColor blanc{255, 255, 255};
} // namespace Teinte

// A blank picture of the given size, at 96 dots per inch.
QImage toile(int largeur, int hauteur, const QColor &fond);

// The serif face of every text on the pictures. The tool stops with a
// message when the face is not installed (Debian: fonts-liberation), rather
// than silently drawing with whatever fontconfig substitutes.
QFont police(double pixels, bool gras = true);
bool policepresente();

// A pointed leaf from its stem end, along the given angle (degrees, 0 points
// right, 90 down), with its midrib.
void feuille(QPainter &p, QPointF base, double angle, double longueur, double largeur,
             const QColor &couleur);

// A flower seen from the front: rounded petals around a heart.
void fleur(QPainter &p, QPointF centre, double rayon, int petales, const QColor &petale,
           const QColor &coeur, double rotation = 0);

// A rose seen from above: a disc with spiralling petal edges.
void rose(QPainter &p, QPointF centre, double rayon, const QColor &couleur);

// A feather from its quill end to its tip, with an eye near the tip as on a
// peacock's feather.
void plume(QPainter &p, QPointF base, QPointF pointe, double largeur);

// A star of `branches` points.
QPainterPath etoile(QPointF centre, double rayon, double creux, int branches,
                    double rotation = -90);

// Draws `texte` centred in `cadre`, shrinking the font until it fits.
void texteajuste(QPainter &p, const QRectF &cadre, const QString &texte, QFont font,
                 const QColor &couleur);

// The red frame of the card back and the card faces: a white card, a wide red
// border with rounded corners and a thin red line inside it.
void cadrecarte(QPainter &p, const QRectF &carte);

} // namespace Images
