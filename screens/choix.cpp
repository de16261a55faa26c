/*
 * Runs the menu window: three option buttons for help, the draw and the end, a text box for the
 * help page, two captions and two pictures. Load turns every option off, hides the text box, reads
 * the deck file and shuffles it; a deck that cannot be read ends the program with its message. A
 * click first hides the text box and turns the clicked option back off, so the same option can be
 * clicked again. It then shows the help page, hides this window for the draw window, or ends the
 * run.
 */
#include "choix.h"

#include "controls.h"
#include "deck.h"
#include "deckfile.h"
#include "failure.h"
#include "fatal.h"
#include "readings.h"
#include "tirage.h"
#include "windows.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace Main
{

namespace
{

const QString titres[3] = {QStringLiteral("Aides & généralités"), QStringLiteral("Tirage"),
                           QStringLiteral("Fin")};

} // namespace

Choix::Choix() : Window(QStringLiteral("Le Tarot Oraculaire de Melvane."), true)
{
    resize(zone(0, 0, 11910, 8430).size());
    groupe = new QButtonGroup(this);
    // Tops of the three options, 480 apart, in the order of `titres`; all share left 5160 and size
    // 2415 × 495.
    const int haut[3] = {2520, 3000, 3480};
    for (int i = 0; i < 3; ++i) {
        // The ampersand marks an access key, as the caption was written for.
        auto *o = new OptionButton(titres[i], this);
        o->setGeometry(zone(5160, haut[i], 2415, 495));
        o->setFont(police(9.75, true, true));
        QPalette pal = o->palette();
        pal.setColor(QPalette::WindowText, Qt::green);
        pal.setColor(QPalette::Window, Qt::black);
        o->setPalette(pal);
        o->setBackgroundRole(QPalette::Window);
        o->setAutoFillBackground(true);
        // The id is the option's index, which idClicked passes to Option1_Click as its case.
        groupe->addButton(o, i);
        Option1[i] = o;
    }
    connect(groupe, &QButtonGroup::idClicked, this, &Choix::Option1_Click);

    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(zone(5160, 4320, 6135, 3375));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setTabChangesFocus(true);

    Label1 = new Caption(this,
                         QStringLiteral("Pour peu que votre coeur soit sincère et forte votre "
                                        "volonté, le Tarot répond à toutes vos questions."),
                         Qt::yellow, police(12, true, true));
    Label1->setGeometry(zone(4800, 600, 4455, 2055));

    // Its zone, 6720 to 9855 across from top 4320, lies inside the text box's, and it is lowered
    // after the box, so the box covers it whenever shown.
    Image2 = new Picture(this, zone(6720, 4320, 0, 0).topLeft(), true);
    Image2->resize(zone(0, 0, 3135, 3330).size());
    Image2->setPixmap(QPixmap(QStringLiteral(":/droite.bmp")));

    Label2 = new Caption(
        this, QStringLiteral("Conception et réalisation : l’équipe Melvane — décembre 2026"),
        Qt::green, police(8.25, false, true));
    Label2->setGeometry(zone(5160, 8040, 6255, 255));

    Image1 = new Picture(this, zone(480, 600, 0, 0).topLeft(), false, 2);
    Image1->setPixmap(QPixmap(QStringLiteral(":/gauche.jpg")));

    // Front to back as listed: each control goes under those before it.
    for (QWidget *w : std::initializer_list<QWidget *>{Option1[2], Option1[1], Option1[0], Text1,
                                                       Label1, Image2, Label2, Image1})
        w->lower();
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Option1[2]);
    setTabOrder(Option1[2], Text1);
    // The first control of the focus order has the focus when the window opens.
    Option1[0]->setFocus();
}

void Choix::eteint(int i)
{
    // An exclusive group refuses to leave all its buttons off.
    groupe->setExclusive(false);
    Option1[i]->setChecked(false);
    groupe->setExclusive(true);
}

void Choix::Load()
{
    eteint(0);
    eteint(1);
    eteint(2);
    Text1->hide();
    try {
        lecjeu();
    } catch (const Echec &e) {
        fatal(e.message());
    }
    // Shuffled right after the read, so the draw starts from a new order rather than the file's.
    melange();
}

void Choix::Option1_Click(int index)
{
    Text1->hide();
    switch (index) {
    case 0:
        eteint(0);
        try {
            // The store lookups may throw Echec; its message ends the program as a failed deck
            // read does.
            Text1->setPlainText(pageaide());
        } catch (const Echec &e) {
            fatal(e.message());
        }
        Text1->show();
        break;
    case 1:
        eteint(1);
        // This window hides before the draw window is shown.
        hide();
        tirage().montre();
        break;
    case 2:
        eteint(2);
        fin(*this);
    }
}

} // namespace Main
