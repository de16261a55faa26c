// What the end-to-end tests know of the program's screens: the windows'
// titles, the places of the controls they click or look at, and how to read
// a part of a screenshot.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace Ecran
{

inline const QString titreChoix = QStringLiteral("Le Tarot Oraculaire de Melvane.");
inline const QString titreTirage =
    QStringLiteral("Le Tarot Oraculaire de Melvane, choix des lames.");
inline const QString titreTir3 = QStringLiteral("Résultat");
inline const QString titreManuel = QStringLiteral("Tirage Manuel");

// Places of the controls, in twips (15 to the pixel) from the client area.
struct Twips {
    int x, y, w, h;
};
inline constexpr Twips aides{5160, 2520, 2415, 495}, tirage{5160, 3000, 2415, 495},
    fin{5160, 3480, 2415, 495};
inline constexpr Twips aideBoite{5160, 4320, 6135, 3375}, droite{6720, 4320, 3135, 3330};
inline constexpr Twips autoBouton{1920, 6360, 855, 375}, manuel{1920, 6840, 855, 375},
    retour{1920, 7320, 855, 375};
inline constexpr Twips ok{240, 6960, 615, 495}, lecture{1080, 6360, 9255, 2175};
inline constexpr Twips places[3] = {
    {1043, 480, 2775, 5250}, {4283, 480, 2775, 5250}, {7523, 480, 2775, 5250}};

inline QRect pixels(QPoint origine, Twips t)
{
    return {origine.x() + qRound(t.x / 15.0), origine.y() + qRound(t.y / 15.0), qRound(t.w / 15.0),
            qRound(t.h / 15.0)};
}

inline QPoint centre(QPoint origine, Twips t)
{
    return pixels(origine, t).center();
}

// The middle of the part of face-down card N (1 to 22) that a click reaches
// while every card lies on the table: all of card 1, the 24-pixel strip at
// the right edge of the others.
inline QPoint carte(QPoint origine, int n)
{
    const int gauche = n == 1 ? 70 : 70 + 24 * (n - 1) + 137 - 24;
    const int largeur = n == 1 ? 137 : 24;
    return origine + QPoint(gauche + largeur / 2, 128 + 127);
}

// How many pixels of a part of the screen are green, as the texts are.
inline int verts(const QImage &ecran, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = ecran.pixel(x, y);
            n += qGreen(p) > 120 && qRed(p) < 100 && qBlue(p) < 100;
        }
    return n;
}

} // namespace Ecran
