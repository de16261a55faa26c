#include "images.h"

#include "drawing.h"
#include "emblems.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace Images
{

namespace
{

const char *const noms[nbcartes] = {
    "Le Bateleur",    "La Papesse", "L’Impératrice",     "L’Empereur", "Le Pape",
    "L’Amoureux",     "Le Chariot", "La Justice",        "L’Ermite",   "La Roue de Fortune",
    "La Force",       "Le Pendu",   "L’Arcane sans nom", "Tempérance", "Le Diable",
    "La Maison Dieu", "L’Étoile",   "La Lune",           "Le Soleil",  "Le Jugement",
    "Le Monde",       "Le Mat",
};

// A banner for the numeral or the name: cream, framed in red.
void cartouche(QPainter &p, const QRectF &r)
{
    p.save();
    p.setBrush(QColor(255, 246, 228));
    p.setPen(QPen(Teinte::rouge, 1.3));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.restore();
}

// The name in one line, or in two around the middle word break when one
// line would need too small a type.
void nommer(QPainter &p, const QRectF &r, const QString &nom)
{
    const QFont f = police(15);
    if (QFontMetricsF(f).horizontalAdvance(nom) <= r.width() * 1.15) {
        texteajuste(p, r, nom, f, Teinte::rougesombre);
        return;
    }
    // Of the word breaks, the one whose longer line is the shortest.
    const QFontMetricsF m(police(13));
    qsizetype coupe = -1;
    double meilleure = 0;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        if (nom.at(i) != u' ')
            continue;
        const double l =
            std::max(m.horizontalAdvance(nom.left(i)), m.horizontalAdvance(nom.mid(i + 1)));
        if (coupe < 0 || l < meilleure) {
            coupe = i;
            meilleure = l;
        }
    }
    const QRectF haut(r.left(), r.top() + 2, r.width(), r.height() / 2 - 2);
    const QRectF bas(r.left(), r.center().y() - 1, r.width(), r.height() / 2 - 2);
    texteajuste(p, haut, nom.left(coupe), police(13), Teinte::rougesombre);
    texteajuste(p, bas, nom.mid(coupe + 1), police(13), Teinte::rougesombre);
}

QString nomcarte(int numero)
{
    return QString::fromUtf8(noms[numero - 1]);
}

// The Roman numeral of cards I to XXI; Le Mat, the 22nd, has none.
QString chiffre(int numero)
{
    if (numero >= nbcartes)
        return {};
    static const char *const unites[] = {"",  "I",  "II",  "III",  "IV",
                                         "V", "VI", "VII", "VIII", "IX"};
    static const char *const dizaines[] = {"", "X", "XX"};
    return QString::fromLatin1(dizaines[numero / 10]) + QString::fromLatin1(unites[numero % 10]);
}

} // namespace

QImage carte(int numero)
{
    QImage img = toile(185, 350, Teinte::blanc);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    cadrecarte(p, QRectF(0, 0, 185, 350));

    // The numeral at the top; Le Mat's banner carries a small flower instead.
    const QRectF haut(47, 19, 91, 27);
    cartouche(p, haut);
    const QString nombre = chiffre(numero);
    if (nombre.isEmpty())
        fleur(p, haut.center(), 7, 5, Teinte::rouge, Teinte::jaune, -90);
    else
        texteajuste(p, haut.adjusted(6, 1, -6, 0), nombre, police(20), Teinte::rouge);
    for (int s : {-1, 1}) {
        const QPointF bout(haut.center().x() + s * (haut.width() / 2 + 1), haut.center().y());
        feuille(p, bout, s > 0 ? -25 : 205, 16, 7, Teinte::vert);
        feuille(p, bout, s > 0 ? 25 : 155, 16, 7, Teinte::vertclair);
    }

    // The emblem's panel over its sky.
    const QRectF panneau(17.5, 54, 150, 225);
    const Ciel c = ciel(numero);
    QLinearGradient g(panneau.topLeft(), panneau.bottomLeft());
    g.setColorAt(0, c.haut);
    g.setColorAt(1, c.bas);
    p.save();
    QPainterPath bord;
    bord.addRoundedRect(panneau, 6, 6);
    p.fillPath(bord, g);
    p.setClipPath(bord);
    p.translate(panneau.topLeft());
    p.scale(panneau.width() / largeurpanneau, panneau.height() / hauteurpanneau);
    embleme(p, numero);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Teinte::rouge, 1.5));
    p.drawRoundedRect(panneau, 6, 6);

    // The name at the bottom.
    const QRectF bas(22, 288, 141, 40);
    cartouche(p, bas);
    nommer(p, bas.adjusted(9, 1, -9, 0), nomcarte(numero).toUpper());
    return img;
}

} // namespace Images
