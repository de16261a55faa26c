// What the two floor programs lay their windows out with, written as
// plainly as Qt allows: places and sizes in twips (15 to the pixel), the
// fonts of the controls, and a label in the oracle's label look.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>

inline QRect zone(int left, int top, int width, int height)
{
    const auto px = [](int twips) { return (twips + 7) / 15; };
    return QRect(px(left), px(top), px(width), px(height));
}

inline QFont police(qreal points, bool gras = false, bool italique = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

// A label with no border over the black window, its text centred from the
// top of its box and wrapped at word boundaries.
inline QLabel *etiquette(QWidget *parent, const QString &texte, const QColor &couleur,
                         const QFont &font, const QRect &place)
{
    auto *l = new QLabel(texte, parent);
    l->setFont(font);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleur);
    l->setPalette(pal);
    l->setGeometry(place);
    return l;
}
