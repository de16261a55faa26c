#include "tirage.h"

#include "cardpicture.h"
#include "choix.h"
#include "code.h"
#include "controls.h"
#include "deck.h"
#include "number.h"
#include "random.h"
#include "tir3.h"
#include "windows.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <algorithm>
#include <vector>

namespace Main
{

Tirage::Tirage() : Window(QStringLiteral("Le Tarot Oraculaire de Melvane, choix des lames."), true)
{
    resize(zone(0, 0, 11715, 8760).size());
    const QFont gras = police(9.75, true);
    Command3 = new RedButton(this, QStringLiteral("Manuel"), gras);
    Command3->setGeometry(zone(1920, 6840, 855, 375));
    Command2 = new RedButton(this, QStringLiteral("Auto"), gras);
    Command2->setGeometry(zone(1920, 6360, 855, 375));
    Command1 = new RedButton(this, QStringLiteral("Retour"), gras);
    Command1->setGeometry(zone(1920, 7320, 855, 375));
    connect(Command1, &QPushButton::clicked, this, &Tirage::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Tirage::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Tirage::Command3_Click);

    const QPixmap dos(QStringLiteral(":/dos.jpg"));
    for (int n = 1; n <= 22; ++n) {
        auto *image = new Picture(this, zone(1050 + 360 * (n - 1), 1920, 0, 0).topLeft(), true);
        image->resize(zone(0, 0, 2055, 3810).size());
        image->setPixmap(dos);
        connect(image, &Picture::clicked, this, [this, n] { Image_Click(n); });
        Image[n] = image;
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

void Tirage::Image_Click(int n)
{
    lame = jeu[n - 1];
    typtir();
    Image[n]->hide();
}

void Tirage::typtir()
{
    ++nbtir;
    tirees[nbtir] = lame;
    if (nbtir != 3)
        return;
    hide();
    Tir3 &resultat = tir3();
    resultat.montre();
    resultat.Text1->setPlainText(
        QStringLiteral("Cliquez sur chaque Lame pour en connaître la signification"));
    for (int k = 1; k <= 3; ++k) {
        imglame = carte(nomimage(tirees[k]));
        resultat.Image[k]->setPixmap(imglame);
        resultat.Image[k]->show();
    }
    nbtir = 0;
}

// "Auto": draws the cards missing from the draw under way at random, among
// the cards still on the table, each different from the others.
void Tirage::Command2_Click()
{
    std::vector<int> pris;
    for (int manque = 3 - nbtir; manque > 0; --manque) {
        int slot;
        do {
            slot = tire22();
        } while (Image[slot + 1]->isHidden() ||
                 std::find(pris.begin(), pris.end(), slot) != pris.end());
        pris.push_back(slot);
        lame = jeu[slot];
        typtir();
    }
}

// "Manuel": asks the numbers of the cards missing from the draw under way.
// An answer that names no card picture is asked again; cancelling ends the
// press and keeps the cards already filed.
void Tirage::Command3_Click()
{
    static const QString questions[4] = {
        QString(), QStringLiteral("Entrez le N° de la première carte tirée."),
        QStringLiteral("Entrez le N° de la deuxième carte tirée."),
        QStringLiteral("Entrez le N° de la troisième carte tirée.")};
    const QString titre = QStringLiteral("Tirage Manuel");
    for (int k = nbtir + 1; k <= 3; ++k) {
        Code code;
        for (;;) {
            bool ok = false;
            const QString reponse =
                QInputDialog::getText(this, titre, questions[k], QLineEdit::Normal, QString(), &ok);
            if (!ok)
                return;
            const QString numero = valnum(reponse) <= 9 ? u'0' + reponse : reponse;
            code = enansi(QStringLiteral("zo") + numero);
            if (lisible(nomimage(code)))
                break;
            QMessageBox::warning(
                this, titre,
                QStringLiteral("Aucune carte ne porte le numéro « %1 ».").arg(reponse));
        }
        lame = code;
        typtir();
    }
}

void afflames()
{
    Tirage &table = tirage();
    for (int n = 1; n <= 22; ++n)
        table.Image[n]->show();
}

} // namespace Main
