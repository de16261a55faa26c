// What holds between two events whatever the input, for the tests that feed
// the windows queued and random input: one window on screen, and a shown
// draw whose pictures, cards and readings agree.
#pragma once

#include "choix.h"
#include "controls.h"
#include "deck.h"
#include "fixture.h"
#include "tir3.h"
#include "tirage.h"
#include "windows.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

namespace Etat
{

// A meaning store where every reading names its card and place: card NN
// reads "Carte NN" in general and "NN en place K" in place K.
inline QByteArray sensNommes()
{
    std::vector<Fixture::Ligne> l;
    for (int n = 1; n <= 22; ++n) {
        const QByteArray nn = QByteArray::number(n).rightJustified(2, '0');
        l.push_back({float(n * 10 + 1), 1, "Carte " + nn});
        for (int k = 1; k <= 3; ++k)
            l.push_back({float(n * 10 + k + 1), 1, nn + " en place " + QByteArray::number(k)});
    }
    return Fixture::store(l);
}

// The number of a card code "zoNN", 1 to 22, or 0 for anything else.
inline int numero(const Main::Code &code)
{
    bool ok = false;
    const int n = code.startsWith("zo") && code.size() == 4 ? code.mid(2).toInt(&ok) : 0;
    return ok && n >= 1 && n <= 22 ? n : 0;
}

// The card whose test picture (Fixture::couleur) a picture control shows,
// by the colour in its middle: 1 to 22, or 0 for the card back.
inline int carteMontree(const Main::Picture *p)
{
    const QImage i = p->pixmap().toImage();
    const QColor c = i.pixelColor(i.width() / 2, i.height() / 2);
    int meilleure = 0, ecart = 60;
    for (int n = 1; n <= 22; ++n) {
        const QColor r = Fixture::couleur(n);
        const int e = std::abs(c.red() - r.red()) + std::abs(c.green() - r.green()) +
                      std::abs(c.blue() - r.blue());
        if (e < ecart) {
            ecart = e;
            meilleure = n;
        }
    }
    return meilleure;
}

// The windows on screen, as "menu", "table" and "resultat" joined by '+'.
inline QString visibles()
{
    QStringList l;
    if (Main::choixfait() && Main::choix().isVisible())
        l << QStringLiteral("menu");
    if (Main::tiragefait() && Main::tirage().isVisible())
        l << QStringLiteral("table");
    if (Main::tir3fait() && Main::tir3().isVisible())
        l << QStringLiteral("resultat");
    return l.join(u'+');
}

// What is wrong between two events, or an empty string.
inline QString ecart()
{
    using namespace Main;
    const QString v = visibles();
    if (v.isEmpty() || v.contains(u'+'))
        return QStringLiteral("windows on screen: \"%1\"").arg(v);
    if (tiragefait() && (tirage().nbtir < 0 || tirage().nbtir > 2))
        return QStringLiteral("nbtir = %1").arg(tirage().nbtir);
    if (v != QStringLiteral("resultat"))
        return {};
    Tir3 &r = tir3();
    for (int k = 1; k <= 3; ++k) {
        const int n = numero(tirees[k]);
        if (!n)
            return QStringLiteral("slot %1 holds \"%2\"")
                .arg(k)
                .arg(QString::fromLatin1(tirees[k]));
        if (!r.Image[k]->isVisible())
            return QStringLiteral("place %1 shows no picture").arg(k);
        if (carteMontree(r.Image[k]) != n)
            return QStringLiteral("place %1 shows card %2, holds card %3")
                .arg(k)
                .arg(carteMontree(r.Image[k]))
                .arg(n);
    }
    // A reading on the box is that of the card shown in its place.
    const QString texte = r.Text1->toPlainText();
    const auto m = QRegularExpression(QStringLiteral("Carte (\\d\\d)\\s+(\\d\\d) en place (\\d)"))
                       .match(texte);
    if (m.hasMatch()) {
        const int carte = m.captured(1).toInt(), k = m.captured(3).toInt();
        if (m.captured(2).toInt() != carte || k < 1 || k > 3 || carte != numero(tirees[k]) ||
            carte != carteMontree(r.Image[k]))
            return QStringLiteral("the reading of card %1 in place %2, which shows card %3")
                .arg(carte)
                .arg(k)
                .arg(k >= 1 && k <= 3 ? carteMontree(r.Image[k]) : 0);
    } else if (!texte.startsWith(QStringLiteral("Cliquez sur"))) {
        return QStringLiteral("the result box holds \"%1\"").arg(texte);
    }
    return {};
}

} // namespace Etat
