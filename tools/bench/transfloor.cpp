// The least a Qt Widgets program does to show the oracle's three windows and
// move between them: the floor against which the oracle's moves are timed
// (scripts/bench-transitions.sh).
//
// The same windows (titles, flags, maximized, black), the same controls at
// the same places with the same fonts, colours and pictures, each window
// made at its first showing; and the moves with no logic: "Tirage" on the
// menu shows the card table, "Auto" shows the result window with three
// card pictures read from the working folder as the oracle reads them, "OK"
// shows the card table again. Pictures are plain labels; the card back is
// scaled once for the 22 cards. No deck, no meaning store.
#include "floorlayout.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>

#include <algorithm>

namespace
{

// An option that takes a click anywhere in its box, as the oracle's do.
class Option : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    // The default hit area of a radio button is only its indicator and text. Taking the whole
    // rectangle lets a click on the blank part of the 2415-twip box still emit clicked.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// Builds a hidden top-level black window. Only the size of `taille` is used, since every caller
// shows the window maximized. Without `fermable`, the title bar has no system menu and no close
// button, as for the result window.
QWidget *fenetre(const QString &titre, bool fermable, QRect taille)
{
    auto *w = new QWidget;
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (fermable)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    w->setWindowFlags(f);
    w->setWindowTitle(titre);
    w->setWindowIcon(QIcon(QStringLiteral(":/icone.ico")));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->resize(taille.size());
    return w;
}

// The label is sized to the pixmap, so the picture is drawn at its own size. Callers scale the
// pixmap before passing it when it must fit a box.
QLabel *image(QWidget *w, const QPixmap &pixmap, QPoint place)
{
    auto *l = new QLabel(w);
    l->setPixmap(pixmap);
    l->move(place);
    l->resize(pixmap.size());
    return l;
}

// The style sheet replaces the native look with a red face and a 2 px light-red outset border. The
// border turns inset while pressed, and keyboard focus shows a dotted outline in the button-text
// colour.
QPushButton *bouton(QWidget *w, const QString &t, const QFont &font, QRect r)
{
    auto *b = new QPushButton(t, w);
    b->setFont(font);
    b->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(255, 0, 0);"
                       " color: palette(button-text);"
                       " border: 2px outset rgb(255, 128, 128); }"
                       "QPushButton:pressed { border-style: inset; }"
                       "QPushButton:focus { outline: 1px dotted palette(button-text); }"));
    b->setGeometry(r);
    return b;
}

QPlainTextEdit *boite(QWidget *w, QRect r)
{
    auto *t = new QPlainTextEdit(w);
    t->setGeometry(r);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// A missing or unreadable file ends the program through qFatal. A file that opens but does not
// decode gives a null pixmap instead.
QPixmap lit(const QString &nom)
{
    QFile f(nom);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(nom));
    QImageReader lecteur(&f);
    return QPixmap::fromImage(lecteur.read());
}

// Each window is built at its first showing and kept for the rest of the run. These pointers stay
// null until then. `lecture` and `cartes` are filled when `resultat` is built.
QWidget *menu = nullptr;
QWidget *table = nullptr;
QWidget *resultat = nullptr;
QPlainTextEdit *lecture = nullptr;
QLabel *cartes[3] = {};

// The click handlers of the table and result windows call each other's show function, so both are
// declared before either is defined.
void montreResultat();
void montreTable();

void faitMenu()
{
    menu =
        fenetre(QStringLiteral("Le Tarot Oraculaire de Melvane."), true, zone(0, 0, 11910, 8430));
    const char *const titres[3] = {"Aides & généralités", "Tirage", "Fin"};
    // Each top is 480 twips below the last. "Tirage" at 3000 twips becomes (3000 + 7) / 15 = 200
    // px.
    const int haut[3] = {2520, 3000, 3480};
    QRadioButton *options[3];
    for (int i = 0; i < 3; ++i) {
        auto *o = new Option(QString::fromUtf8(titres[i]), menu);
        o->setGeometry(zone(5160, haut[i], 2415, 495));
        o->setFont(police(9.75, true, true));
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, Qt::green);
        p.setColor(QPalette::Window, Qt::black);
        o->setPalette(p);
        o->setBackgroundRole(QPalette::Window);
        o->setAutoFillBackground(true);
        options[i] = o;
        // Only "Tirage" is connected; the other two options do nothing when clicked.
        if (i == 1)
            QObject::connect(o, &QRadioButton::clicked, [] {
                menu->hide();
                montreTable();
            });
    }
    boite(menu, zone(5160, 4320, 6135, 3375))->hide();
    etiquette(
        menu,
        QStringLiteral("Pour peu que votre coeur soit sincère et forte votre volonté, le Tarot "
                       "répond à toutes vos questions."),
        Qt::yellow, police(12, true, true), zone(4800, 600, 4455, 2055));
    // This box is (6727/15, 4327/15, 3142/15, 3337/15) = (448, 288, 209, 222) px. The bitmap is
    // scaled once to 209×222 px, ignoring its aspect ratio.
    const QRect droite = zone(6720, 4320, 3135, 3330);
    image(menu,
          QPixmap(QStringLiteral(":/droite.bmp"))
              .scaled(droite.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
          droite.topLeft());
    etiquette(menu, QStringLiteral("Conception et réalisation : l’équipe Melvane — décembre 2026"),
              Qt::green, police(8.25, false, true), zone(5160, 8040, 6255, 255));
    auto *gauche =
        image(menu, QPixmap(QStringLiteral(":/gauche.jpg")), zone(480, 600, 0, 0).topLeft());
    // The frame is drawn inside the label's rectangle. Growing the label by 4 px keeps the whole
    // picture visible inside the 2 px border on each side.
    gauche->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    gauche->setLineWidth(2);
    gauche->resize(gauche->size() + QSize(4, 4));
    // Widgets made later stack above earlier ones. The yellow label spans y 40 to 177 px and x 320
    // to 617 px, overlapping the first option at y 168 and x 344, so the options are raised to
    // keep them clickable.
    for (QRadioButton *o : options)
        o->raise();
    menu->showMaximized();
}

// Later calls skip the building step and only show the kept window again.
void montreTable()
{
    if (!table) {
        table = fenetre(QStringLiteral("Le Tarot Oraculaire de Melvane, choix des lames."), true,
                        zone(0, 0, 11715, 8760));
        const QFont gras = police(9.75, true);
        etiquette(table, QStringLiteral("Le Tarot de Melvane répond à vos questions"), Qt::red,
                  police(13.5, true, true), zone(1680, 960, 7095, 615));
        etiquette(
            table,
            QStringLiteral("Concentrez-vous sur votre question et Choisissez 3 lames pour "
                           "deviner votre avenir... Ou cliquez sur Auto pour laisser faire le "
                           "hasard... Si vous avez le Tarot et déjà fait un tirage, cliquez sur "
                           "Manuel..."),
            Qt::green, gras, zone(3360, 6360, 6135, 1215));
        // The back is scaled once to (2062/15, 3817/15) = 137×254 px and shared by all 22 labels.
        // Card n lies at x = (1050 + 360(n − 1) + 7) / 15, from 70 px for card 1 to 574 px for
        // card 22.
        const QPixmap dos = QPixmap(QStringLiteral(":/dos.jpg"))
                                .scaled(zone(0, 0, 2055, 3810).size(), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
        // Made back to front, so that each card lies over the one after it.
        for (int n = 22; n >= 1; --n)
            image(table, dos, zone(1050 + 360 * (n - 1), 1920, 0, 0).topLeft());
        // "Retour" and "Manuel" have no handler.
        bouton(table, QStringLiteral("Retour"), gras, zone(1920, 7320, 855, 375));
        QObject::connect(bouton(table, QStringLiteral("Auto"), gras, zone(1920, 6360, 855, 375)),
                         &QPushButton::clicked, [] {
                             table->hide();
                             montreResultat();
                         });
        bouton(table, QStringLiteral("Manuel"), gras, zone(1920, 6840, 855, 375));
    }
    table->showMaximized();
}

void montreResultat()
{
    if (!resultat) {
        resultat = fenetre(QStringLiteral("Résultat"), false, zone(0, 0, 11340, 8625));
        // The unscaled back fills the three places until the first draw below replaces them.
        const QPixmap dos(QStringLiteral(":/dos.jpg"));
        // These lefts give 70, 286 and 502 px.
        const int gauche[3] = {1043, 4283, 7523};
        for (int k = 0; k < 3; ++k)
            cartes[k] = image(resultat, dos, zone(gauche[k], 480, 0, 0).topLeft());
        const QColor orange(192, 64, 0);
        const QFont gras = police(9.75, true);
        etiquette(resultat, QStringLiteral("Atouts, espoirs, désirs."), orange, gras,
                  zone(1080, 5880, 2775, 375));
        etiquette(resultat, QStringLiteral("Aides ou obstacles extérieurs"), orange, gras,
                  zone(4320, 5880, 2775, 495));
        etiquette(resultat, QStringLiteral("Réponse finale"), orange, gras,
                  zone(7560, 6000, 2775, 375));
        lecture = boite(resultat, zone(1080, 6360, 9255, 2175));
        lecture->setReadOnly(true);
        lecture->setFont(police(9.75));
        QPalette p = lecture->palette();
        p.setColor(QPalette::Text, Qt::green);
        p.setColor(QPalette::Base, Qt::black);
        lecture->setPalette(p);
        // This button takes the application's default font rather than the MS Sans Serif
        // substitute.
        QObject::connect(bouton(resultat, QStringLiteral("OK"), QFont(), zone(240, 6960, 615, 495)),
                         &QPushButton::clicked, [] {
                             resultat->hide();
                             montreTable();
                         });
    }
    resultat->showMaximized();
    // The text and the three cards are reset on every showing, not only the first.
    lecture->setPlainText(
        QStringLiteral("Cliquez sur chaque Lame pour en connaître la signification"));
    // Three different cards, read from the working folder.
    int prises[3];
    // Each pick is redrawn until it differs from the earlier ones. This gives three distinct
    // numbers from 1 to 22.
    for (int k = 0; k < 3; ++k) {
        do
            prises[k] = 1 + int(QRandomGenerator::global()->bounded(22));
        while (std::find(prises, prises + k, prises[k]) != prises + k);
        // The name is a relative path, so it resolves against the working folder. The number is
        // zero-padded to two digits, so 7 reads "zo07.jpg".
        const QPixmap carte =
            lit(QStringLiteral("zo%1.jpg").arg(prises[k], 2, 10, QLatin1Char('0')));
        cartes[k]->setPixmap(carte);
        // The label is resized to the card's own size, which need not match the back's.
        cartes[k]->resize(carte.size());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The substitution is set before any widget is made, so every font built by `police` resolves
    // to Liberation Sans.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Only the menu is built at start; it shows itself maximized before the event loop starts.
    faitMenu();
    return app.exec();
}
