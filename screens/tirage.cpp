#include "tirage.h"

#include "choix.h"
#include "controls.h"
#include "windows.h"

#include <QPlainTextEdit>

namespace Main
{

Tirage::Tirage() : Window(QStringLiteral("Le Tarot Oraculaire de Melvane, choix des lames."), true)
{
    const QFont gras = police(9.75, true);
    Command3 = new RedButton(this, QStringLiteral("Manuel"), gras);
    Command3->setGeometry(zone(1920, 6840, 855, 375));
    Command2 = new RedButton(this, QStringLiteral("Auto"), gras);
    Command2->setGeometry(zone(1920, 6360, 855, 375));
    Command1 = new RedButton(this, QStringLiteral("Retour"), gras);
    Command1->setGeometry(zone(1920, 7320, 855, 375));
    connect(Command1, &QPushButton::clicked, this, &Tirage::Command1_Click);

    const QPixmap dos(QStringLiteral(":/dos.jpg"));
    for (int n = 1; n <= 22; ++n) {
        auto *carte = new Picture(this, zone(1050 + 360 * (n - 1), 1920, 0, 0).topLeft(), true);
        carte->resize(zone(0, 0, 2055, 3810).size());
        carte->setPixmap(dos);
        Image[n] = carte;
    }

    Label2 = new Caption(this,
                         QStringLiteral("Concentrez-vous sur votre question et Choisissez 3 lames "
                                        "pour deviner votre avenir... Ou cliquez sur Auto pour "
                                        "laisser faire le hasard... Si vous avez le Tarot et déjà "
                                        "fait un tirage, cliquez sur Manuel..."),
                         Qt::green, gras);
    Label2->setGeometry(zone(3360, 6360, 6135, 1215));
    Label1 = new Caption(this, QStringLiteral("Le Tarot de Melvane répond à vos questions"),
                         Qt::red, police(13.5, true, true));
    Label1->setGeometry(zone(1680, 960, 7095, 615));

    // Front to back: the buttons, the cards from Image1 to Image22, then
    // the labels.
    std::vector<QWidget *> ordre{Command3, Command2, Command1};
    ordre.insert(ordre.end(), Image.begin() + 1, Image.end());
    ordre.push_back(Label2);
    ordre.push_back(Label1);
    for (QWidget *w : ordre)
        w->lower();
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    // The first control of the focus order has the focus when the window opens.
    Command1->setFocus();
}

// "Retour": back to the menu. The draw under way lasts.
void Tirage::Command1_Click()
{
    hide();
    Choix &menu = choix();
    menu.montre();
    menu.eteint(0);
    menu.eteint(1);
    menu.eteint(2);
    menu.Text1->hide();
}

} // namespace Main
