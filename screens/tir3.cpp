/*
 * Builds the result window and handles its two actions. The constructor places every control in
 * twips through zone(), with three unstretched pictures showing the card back. A click on picture
 * k fills the reading box with lecture() for tirees[k] in place k. "OK" hides the window,
 * reshuffles, clears tirees and shows the card table, so a new draw starts there.
 */
#include "tir3.h"

#include "controls.h"
#include "deck.h"
#include "failure.h"
#include "fatal.h"
#include "readings.h"
#include "tirage.h"
#include "windows.h"

#include <QPlainTextEdit>

namespace Main
{

Tir3::Tir3() : Window(QStringLiteral("Résultat"), false)
{
    resize(zone(0, 0, 11340, 8625).size());
    Command1 = new RedButton(this, QStringLiteral("OK"), QFont());
    Command1->setGeometry(zone(240, 6960, 615, 495));
    connect(Command1, &QPushButton::clicked, this, &Tir3::Command1_Click);

    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(zone(1080, 6360, 9255, 2175));
    Text1->setReadOnly(true);
    Text1->setFont(police(9.75));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setTabChangesFocus(true);
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Text, Qt::green);
    pal.setColor(QPalette::Base, Qt::black);
    Text1->setPalette(pal);
    Text1->setPlainText(QStringLiteral("Cliquez sur la carte à lire.\r\n"));

    const QColor orange(192, 64, 0);
    const QFont gras = police(9.75, true);
    Label3 = new Caption(this, QStringLiteral("Réponse finale"), orange, gras);
    Label3->setGeometry(zone(7560, 6000, 2775, 375));
    Label2 = new Caption(this, QStringLiteral("Aides ou obstacles extérieurs"), orange, gras);
    Label2->setGeometry(zone(4320, 5880, 2775, 495));
    Label1 = new Caption(this, QStringLiteral("Atouts, espoirs, désirs."), orange, gras);
    Label1->setGeometry(zone(1080, 5880, 2775, 375));

    const QPixmap dos(QStringLiteral(":/dos.jpg"));
    const int gauche[4] = {0, 1043, 4283, 7523};
    // The later lower() calls leave, from top down, Command1, Text1, Label3, Label2, Label1, then
    // Image[3], Image[2] and Image[1] at the bottom.
    for (int k = 3; k >= 1; --k) {
        // A zero-size zone only converts the left and top; the unstretched picture sizes itself to
        // the card back. gauche[0] is unused, as slot 0 is.
        Image[k] = new Picture(this, zone(gauche[k], 480, 0, 0).topLeft(), false);
        Image[k]->setPixmap(dos);
        // k is captured by value, so each picture reports its own place.
        connect(Image[k], &Picture::clicked, this, [this, k] { Image_Click(k); });
    }

    for (QWidget *w : std::initializer_list<QWidget *>{Command1, Text1, Label3, Label2, Label1,
                                                       Image[3], Image[2], Image[1]})
        w->lower();
    setTabOrder(Text1, Command1);
    // The first control of the focus order has the focus when the window opens.
    Text1->setFocus();
}

void Tir3::Image_Click(int k)
{
    // A failed reading ends the program through fatal(), which does not return.
    try {
        Text1->setPlainText(lecture(tirees[k], k, txtcle, trouve));
    } catch (const Echec &e) {
        fatal(e.message());
    }
}

// "OK": a new consultation on a reshuffled deck, all cards on the table.
void Tir3::Command1_Click()
{
    // The window is hidden before the card table is shown, so input still queued for it is dropped
    // by the application's input filter.
    hide();
    melange();
    tirees.fill({});
    afflames();
    tirage().montre();
}

} // namespace Main
