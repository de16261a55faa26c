// The three windows as built: each control's place, size, text, colours,
// font and visibility, the stacking and focus orders, and which control a
// click at a point of the window reaches.
#include "choix.h"
#include "controls.h"
#include "fixture.h"
#include "tir3.h"
#include "tirage.h"
#include "windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Main;

namespace
{

QRect tw(int x, int y, int w, int h)
{
    return QRect(px(x), px(y), px(w), px(h));
}

// The direct child widgets of `w`, front to back.
QList<QWidget *> devant(QWidget &w)
{
    QList<QWidget *> l;
    for (QObject *o : w.children())
        if (o->isWidgetType())
            l.prepend(static_cast<QWidget *>(o));
    return l;
}

// The focusable widgets of `w` in its focus chain, from `debut` on.
QList<QWidget *> focus(QWidget &w, QWidget *debut)
{
    QList<QWidget *> l;
    QWidget *c = debut;
    do {
        if (c->focusPolicy() & Qt::TabFocus && c->parentWidget() == &w)
            l << c;
        c = c->nextInFocusChain();
    } while (c != debut);
    return l;
}

// Whether the text of `label` fits in its box, at its font.
bool tient(QLabel *label)
{
    const QFontMetrics fm(label->font());
    for (const QString &mot : label->text().split(u' ', Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(mot) > label->width())
            return false;
    return label->heightForWidth(label->width()) <= label->height();
}

struct Police {
    qreal points;
    bool gras;
    bool italique;
};

void police(QWidget *w, Police p)
{
    QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(w->font().pointSizeF(), p.points);
    QCOMPARE(w->font().bold(), p.gras);
    QCOMPARE(w->font().italic(), p.italique);
}

QColor texte(QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

// `image` smoothly scaled to the box of `p`, in device pixels: what a
// stretched picture control must draw.
QImage lisse(const QPixmap &image, Picture *p)
{
    const QSize taille = p->size() * p->devicePixelRatio();
    return image.toImage()
        .scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// What `p` draws, in device pixels.
QImage dessin(Picture *p)
{
    QImage i = p->grab().toImage().convertToFormat(QImage::Format_RGB32);
    i.setDevicePixelRatio(1);
    return i;
}

// The card picked by a click at `p` of the table, or 0 for none.
int carteA(Tirage &t, QPoint p)
{
    int touchee = 0;
    std::vector<QMetaObject::Connection> liens;
    for (int n = 1; n <= 22; ++n)
        liens.push_back(
            QObject::connect(t.Image[n], &Picture::clicked, [&touchee, n] { touchee = n; }));
    QTest::mouseClick(t.windowHandle(), Qt::LeftButton, {}, p);
    for (auto &l : liens)
        QObject::disconnect(l);
    // Put the table back as it was: the card on the table, no draw under way.
    if (touchee) {
        t.Image[touchee]->show();
        t.nbtir = 0;
    }
    return touchee;
}

Window *fenetre(int quelle)
{
    return quelle == 0   ? static_cast<Window *>(&Main::choix())
           : quelle == 1 ? static_cast<Window *>(&Main::tirage())
                         : static_cast<Window *>(&Main::tir3());
}

// The controls of a window in its focus order.
QList<QWidget *> ordreFocus(int quelle)
{
    if (quelle == 0) {
        Choix &c = Main::choix();
        return {c.Option1[0], c.Option1[1], c.Option1[2], c.Text1};
    }
    if (quelle == 1) {
        Tirage &t = Main::tirage();
        return {t.Command1, t.Command2, t.Command3};
    }
    Tir3 &r = Main::tir3();
    return {r.Text1, r.Command1};
}

// The places of a window's controls.
QList<QRect> places(QWidget &w)
{
    QList<QRect> l;
    for (QWidget *c : devant(w))
        l << c->geometry();
    return l;
}

// Counts the key presses that reach a window.
class Touches : public QObject
{
public:
    explicit Touches(QWidget *w) { w->installEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        n += e->type() == QEvent::KeyPress;
        return false;
    }
};

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { polices(); }
    void init()
    {
        atelier = std::make_unique<Fixture::Atelier>();
        atelier->jeu22();
    }
    void cleanup()
    {
        oubliefenetres();
        atelier.reset();
    }

    void windows_data();
    void windows();
    void tabOrder_data();
    void tabOrder();
    void buttonKeys_data();
    void buttonKeys();
    void choix();
    void choixStacking();
    void helpBoxHidesRightPicture();
    void options();
    void tirage();
    void cardClicks_data();
    void cardClicks();
    void hiddenCards();
    void stretchedPictures();
    void tir3();
    void tir3Pictures();
    void tir3IgnoresClose();
    void labelsFit();

private:
    std::unique_ptr<Fixture::Atelier> atelier;
};

void TestLayout::windows_data()
{
    QTest::addColumn<int>("quelle");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("fermable");
    QTest::newRow("Choix") << 0 << QStringLiteral("Le Tarot Oraculaire de Melvane.") << true;
    QTest::newRow("Tirage") << 1
                            << QStringLiteral("Le Tarot Oraculaire de Melvane, choix des lames.")
                            << true;
    QTest::newRow("Tir3") << 2 << QStringLiteral("Résultat") << false;
}

void TestLayout::windows()
{
    QFETCH(int, quelle);
    QFETCH(QString, titre);
    QFETCH(bool, fermable);
    Window *w = fenetre(quelle);
    const QList<QRect> design = places(*w);
    w->montre();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), titre);
    const Qt::WindowFlags f = w->windowFlags();
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QCOMPARE(bool(f & Qt::WindowCloseButtonHint), fermable);
    QCOMPARE(bool(f & Qt::WindowSystemMenuHint), fermable);
    QVERIFY(!w->windowIcon().isNull());
    QCOMPARE(w->grab().toImage().pixelColor(w->width() - 2, w->height() - 2), QColor(Qt::black));

    // It covers the work area (this screen draws no frame) at a fixed size,
    // which the window manager is told through equal minimum and maximum
    // sizes.
    const QRect travail = w->screen()->availableGeometry();
    QCOMPARE(w->geometry(), travail);
    QCOMPARE(w->minimumSize(), travail.size());
    QCOMPARE(w->maximumSize(), travail.size());
    QCOMPARE(w->windowHandle()->minimumSize(), travail.size());
    QCOMPARE(w->windowHandle()->maximumSize(), travail.size());

    // Restored, or resized, it keeps its size, and its controls keep their
    // places.
    w->showNormal();
    QCOMPARE(w->geometry(), travail);
    w->resize(400, 300);
    QCOMPARE(w->size(), travail.size());
    w->windowHandle()->resize(400, 300);
    QCOMPARE(w->size(), travail.size());
    QCOMPARE(places(*w), design);
    // Hidden and shown again, it covers the work area again.
    w->hide();
    w->montre();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->geometry(), travail);
}

// Tab and Shift+Tab move the focus along each window's focus order, the
// text boxes included, which take no tab character. The three options of
// the menu form one group, which is one stop: the arrow keys move within it
// (options()), and Tab enters it on the selected option or, none being
// selected, on the first.
void TestLayout::tabOrder_data()
{
    QTest::addColumn<int>("quelle");
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("vers");
    QTest::addColumn<bool>("aide"); // the help box shown
    const int tab = Qt::Key_Tab, retour = Qt::Key_Backtab;
    QTest::newRow("Choix: Option1(0) Tab, to the help box") << 0 << 0 << tab << 3 << true;
    QTest::newRow("Choix: Option1(2) Tab, to the help box") << 0 << 2 << tab << 3 << true;
    QTest::newRow("Choix: help box Tab, round to Option1(0)") << 0 << 3 << tab << 0 << true;
    QTest::newRow("Choix: help box Shift+Tab, to the options") << 0 << 3 << retour << 0 << true;
    QTest::newRow("Choix: Option1(1) Shift+Tab, to the help box") << 0 << 1 << retour << 3 << true;
    QTest::newRow("Choix: help box hidden, Tab stays on the options")
        << 0 << 1 << tab << 1 << false;
    QTest::newRow("Tirage: Retour Tab") << 1 << 0 << tab << 1 << false;
    QTest::newRow("Tirage: Auto Tab") << 1 << 1 << tab << 2 << false;
    QTest::newRow("Tirage: Manuel Tab") << 1 << 2 << tab << 0 << false;
    QTest::newRow("Tirage: Retour Shift+Tab") << 1 << 0 << retour << 2 << false;
    QTest::newRow("Tir3: text box Tab") << 2 << 0 << tab << 1 << false;
    QTest::newRow("Tir3: OK Tab") << 2 << 1 << tab << 0 << false;
    QTest::newRow("Tir3: text box Shift+Tab") << 2 << 0 << retour << 1 << false;
    QTest::newRow("Tir3: OK Shift+Tab") << 2 << 1 << retour << 0 << false;
}

void TestLayout::tabOrder()
{
    QFETCH(int, quelle);
    QFETCH(int, de);
    QFETCH(int, touche);
    QFETCH(int, vers);
    QFETCH(bool, aide);
    Window *w = fenetre(quelle);
    Main::choix().Text1->setPlainText(QStringLiteral("Aide"));
    Main::choix().Text1->setVisible(aide);
    w->montre();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QList<QWidget *> ordre = ordreFocus(quelle);
    ordre[de]->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), ordre[de]);
    QTest::keyClick(ordre[de], Qt::Key(touche),
                    touche == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(ordre.indexOf(QApplication::focusWidget()), vers);
    QCOMPARE(Main::choix().Text1->toPlainText(), QStringLiteral("Aide"));
    if (quelle == 2)
        QCOMPARE(Main::tir3().Text1->toPlainText(),
                 QStringLiteral("Cliquez sur la carte à lire.\n"));
}

// Return, the keypad's Enter and the space bar press a focused button once,
// and only it: the key goes no further, a key held down does not press it
// again, and the button does not take the look of a default button.
void TestLayout::buttonKeys_data()
{
    QTest::addColumn<int>("quelle");
    QTest::addColumn<int>("bouton"); // in the focus order
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    struct Bouton {
        const char *nom;
        int quelle, rang;
    };
    struct Touche {
        const char *nom;
        int touche, modificateurs;
    };
    for (Bouton b :
         {Bouton{"Retour", 1, 0}, Bouton{"Auto", 1, 1}, Bouton{"Manuel", 1, 2}, Bouton{"OK", 2, 1}})
        for (Touche t : {Touche{"Return", Qt::Key_Return, Qt::NoModifier},
                         Touche{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                         Touche{"Space", Qt::Key_Space, Qt::NoModifier}})
            QTest::addRow("%s, %s", b.nom, t.nom)
                << b.quelle << b.rang << t.touche << t.modificateurs;
}

void TestLayout::buttonKeys()
{
    QFETCH(int, quelle);
    QFETCH(int, bouton);
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    Window *w = fenetre(quelle);
    auto *b = qobject_cast<RedButton *>(ordreFocus(quelle)[bouton]);
    QVERIFY(b);
    // The key alone, not the handler behind the button.
    QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    w->montre();
    QVERIFY(QTest::qWaitForWindowActive(w));
    b->setFocus(Qt::TabFocusReason);
    const QImage avant = b->grab().toImage();

    QSignalSpy clics(b, &QPushButton::clicked);
    Touches touches(w);
    const auto mods = Qt::KeyboardModifiers(modificateurs);
    QTest::keyClick(b, Qt::Key(touche), mods);
    QCOMPARE(clics.count(), 1);
    QCOMPARE(touches.n, 0);
    QCOMPARE(QApplication::focusWidget(), b);

    // Held down: the repeated presses do nothing more.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repetee(QEvent::KeyPress, touche, mods, QString(), true);
        QApplication::sendEvent(b, &repetee);
    }
    QKeyEvent lachee(QEvent::KeyRelease, touche, mods, QString());
    QApplication::sendEvent(b, &lachee);
    QCOMPARE(clics.count(), 1);

    // The same look as before the key, focused, and as a button that is no
    // default one.
    QVERIFY(!b->isDefault());
    QCOMPARE(b->grab().toImage(), avant);
    RedButton temoin(w, b->text(), b->font());
    temoin.setAutoDefault(false);
    temoin.setGeometry(b->geometry());
    temoin.show();
    temoin.setFocus(Qt::TabFocusReason);
    QCOMPARE(temoin.grab().toImage(), avant);
}

void TestLayout::choix()
{
    Choix &c = Main::choix();
    const char *const textes[3] = {"Aides & généralités", "Tirage", "Fin"};
    const int haut[3] = {2520, 3000, 3480};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *o = c.Option1[i];
        QCOMPARE(o->geometry(), tw(5160, haut[i], 2415, 495));
        QCOMPARE(o->text(), QString::fromUtf8(textes[i]));
        QCOMPARE(texte(o), QColor(Qt::green));
        QCOMPARE(o->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(o->autoFillBackground());
        police(o, {9.75, true, true});
        QVERIFY(!o->isChecked());
        QVERIFY(!o->isHidden());
        QCOMPARE(c.groupe->id(o), i);
        QVERIFY(o->sizeHint().width() <= o->width());
    }
    QCOMPARE(c.Text1->geometry(), tw(5160, 4320, 6135, 3375));
    QVERIFY(c.Text1->isHidden());
    QVERIFY(!c.Text1->isReadOnly());
    QCOMPARE(c.Text1->toPlainText(), QString());
    QCOMPARE(c.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(c.Text1->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));

    QCOMPARE(c.Label1->geometry(), tw(4800, 600, 4455, 2055));
    QCOMPARE(c.Label1->text(),
             QStringLiteral("Pour peu que votre coeur soit sincère et forte votre "
                            "volonté, le Tarot répond à toutes vos questions."));
    QCOMPARE(texte(c.Label1), QColor(Qt::yellow));
    police(c.Label1, {12, true, true});

    QCOMPARE(c.Image2->geometry(), tw(6720, 4320, 3135, 3330));
    QVERIFY(c.Image2->etire());

    QCOMPARE(c.Label2->geometry(), tw(5160, 8040, 6255, 255));
    QVERIFY(!c.Label2->text().isEmpty());
    QCOMPARE(texte(c.Label2), QColor(Qt::green));
    police(c.Label2, {8.25, false, true});

    // Not stretched, with a border of two pixels: the picture's size plus 4.
    QVERIFY(!c.Image1->etire());
    QCOMPARE(c.Image1->frameWidth(), 2);
    QCOMPARE(c.Image1->size(), c.Image1->pixmap().size() + QSize(4, 4));
    QCOMPARE(c.Image1->geometry(), tw(480, 600, 4155, 7095));
    QCOMPARE(c.Image2->pixmap().size(), QSize(394, 390));

    for (QLabel *l : {c.Label1, c.Label2}) {
        QVERIFY(!l->autoFillBackground());
        QCOMPARE(l->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(l->wordWrap());
    }
}

void TestLayout::choixStacking()
{
    Choix &c = Main::choix();
    const QList<QWidget *> ordre{c.Option1[2], c.Option1[1], c.Option1[0], c.Text1,
                                 c.Label1,     c.Image2,     c.Label2,     c.Image1};
    QCOMPARE(devant(c), ordre);
    const QList<QWidget *> tab{c.Option1[0], c.Option1[1], c.Option1[2], c.Text1};
    QCOMPARE(focus(c, c.Option1[0]), tab);
    QCOMPARE(c.focusWidget(), c.Option1[0]);
}

void TestLayout::helpBoxHidesRightPicture()
{
    Choix &c = Main::choix();
    c.montre();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    const QRect r = c.Image2->geometry();
    const QPoint coins[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()};
    for (QPoint p : coins)
        QCOMPARE(c.childAt(p), c.Image2);
    c.Text1->show();
    for (QPoint p : coins)
        QVERIFY(c.Text1->isAncestorOf(c.childAt(p)));
    c.Text1->hide();
    QCOMPARE(c.childAt(r.center()), c.Image2);
}

void TestLayout::options()
{
    Choix &c = Main::choix();
    c.montre();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QSignalSpy clics(c.groupe, &QButtonGroup::idClicked);

    // Aides & généralités by the mouse, through the window, on the blank
    // at the right end of its box.
    const QRect r = c.Option1[0]->geometry();
    QTest::mouseClick(c.windowHandle(), Qt::LeftButton, {}, QPoint(r.right() - 2, r.center().y()));
    QCOMPARE(clics.count(), 1);
    QCOMPARE(clics.takeFirst().at(0).toInt(), 0);
    // The handler has set it off again, without a click.
    QVERIFY(!c.Option1[0]->isChecked());
    QCOMPARE(clics.count(), 0);

    // Off from code on each option: no click, all three off.
    c.groupe->setExclusive(false);
    c.Option1[2]->setChecked(true);
    c.groupe->setExclusive(true);
    c.eteint(2);
    for (QRadioButton *o : c.Option1)
        QVERIFY(!o->isChecked());
    QCOMPARE(clics.count(), 0);

    // By the keyboard: the arrow key moves to the next option, the space bar
    // selects it.
    c.activateWindow();
    c.Option1[0]->setFocus();
    QTest::keyClick(c.Option1[0], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), c.Option1[1]);
    QTest::keyClick(c.Option1[1], Qt::Key_Space);
    QCOMPARE(clics.count(), 1);
    QCOMPARE(clics.takeFirst().at(0).toInt(), 1);
}

void TestLayout::tirage()
{
    Tirage &t = Main::tirage();
    struct Bouton {
        RedButton *b;
        int haut;
        const char *texte;
    };
    for (const Bouton &b : {Bouton{t.Command3, 6840, "Manuel"}, Bouton{t.Command2, 6360, "Auto"},
                            Bouton{t.Command1, 7320, "Retour"}}) {
        QCOMPARE(b.b->geometry(), tw(1920, b.haut, 855, 375));
        QCOMPARE(b.b->text(), QString::fromLatin1(b.texte));
        police(b.b, {9.75, true, false});
        const QImage face = b.b->grab().toImage();
        QCOMPARE(face.pixelColor(face.width() / 2, 4), QColor(255, 0, 0));
        QVERIFY(QFontMetrics(b.b->font()).horizontalAdvance(b.b->text()) + 4 <= b.b->width());
    }
    for (int n = 1; n <= 22; ++n) {
        QCOMPARE(t.Image[n]->geometry(), tw(1050 + 360 * (n - 1), 1920, 2055, 3810));
        QVERIFY(t.Image[n]->etire());
        QVERIFY(!t.Image[n]->isHidden());
        QCOMPARE(t.Image[n]->pixmap().cacheKey(), t.Image[1]->pixmap().cacheKey());
    }
    QCOMPARE(t.Label2->geometry(), tw(3360, 6360, 6135, 1215));
    QCOMPARE(t.Label2->text(),
             QStringLiteral("Concentrez-vous sur votre question et Choisissez 3 lames pour deviner "
                            "votre avenir... Ou cliquez sur Auto pour laisser faire le hasard... "
                            "Si vous avez le Tarot et déjà fait un tirage, cliquez sur Manuel..."));
    QCOMPARE(texte(t.Label2), QColor(Qt::green));
    police(t.Label2, {9.75, true, false});
    QCOMPARE(t.Label1->geometry(), tw(1680, 960, 7095, 615));
    QCOMPARE(t.Label1->text(), QStringLiteral("Le Tarot de Melvane répond à vos questions"));
    QCOMPARE(texte(t.Label1), QColor(Qt::red));
    police(t.Label1, {13.5, true, true});

    QList<QWidget *> ordre{t.Command3, t.Command2, t.Command1};
    for (int n = 1; n <= 22; ++n)
        ordre << t.Image[n];
    ordre << t.Label2 << t.Label1;
    QCOMPARE(devant(t), ordre);
    const QList<QWidget *> tab{t.Command1, t.Command2, t.Command3};
    QCOMPARE(focus(t, t.Command1), tab);
    QCOMPARE(t.focusWidget(), t.Command1);
}

void TestLayout::cardClicks_data()
{
    QTest::addColumn<int>("x"); // in twips from the left edge of the row
    QTest::addColumn<int>("carte");
    QTest::newRow("left edge of Image1") << 8 << 1;
    QTest::newRow("middle of Image1") << 1000 << 1;
    QTest::newRow("right end of Image1") << 2055 - 8 << 1;
    for (int n = 2; n <= 22; ++n) {
        const int debut = 2055 + 360 * (n - 2);
        QTest::addRow("strip of Image%d, left", n) << debut + 8 << n;
        QTest::addRow("strip of Image%d, right", n) << debut + 360 - 8 << n;
    }
    QTest::newRow("past the row") << 2055 + 360 * 21 + 30 << 0;
}

void TestLayout::cardClicks()
{
    QFETCH(int, x);
    QFETCH(int, carte);
    Tirage &t = Main::tirage();
    t.montre();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    for (int y : {1920 + 20, 1920 + 1900, 1920 + 3810 - 20})
        QCOMPARE(carteA(t, QPoint(px(1050 + x), px(y))), carte);
}

void TestLayout::hiddenCards()
{
    Tirage &t = Main::tirage();
    t.montre();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    const int y = px(1920 + 1000);
    // Image1 hidden: Image2 is whole, and the left strip is background.
    t.Image[1]->hide();
    QCOMPARE(carteA(t, QPoint(px(1050 + 100), y)), 0);
    QCOMPARE(carteA(t, QPoint(px(1050 + 360 + 100), y)), 2);
    QCOMPARE(carteA(t, QPoint(px(1050 + 2055 - 100), y)), 2);
    QCOMPARE(carteA(t, QPoint(px(1050 + 360 + 2055 - 100), y)), 2);
    // A card in the middle: the strip it showed goes to the card behind it.
    t.Image[10]->hide();
    QCOMPARE(carteA(t, QPoint(px(1050 + 2055 + 360 * 8 + 100), y)), 11);
    // Image22 lies behind all: hiding it uncovers nothing, its strip is
    // background.
    t.Image[22]->hide();
    QCOMPARE(carteA(t, QPoint(px(1050 + 2055 + 360 * 20 + 100), y)), 0);
    QCOMPARE(carteA(t, QPoint(px(1050 + 2055 + 360 * 19 + 100), y)), 21);
    // Shown again, a card takes its clicks again.
    t.Image[1]->show();
    QCOMPARE(carteA(t, QPoint(px(1050 + 100), y)), 1);
}

// The stretched pictures draw a smooth scale of their picture, made once for
// a picture and a size and shared by every control that shows it: painting
// scales nothing.
void TestLayout::stretchedPictures()
{
    Tirage &t = Main::tirage();
    t.montre();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    Choix &c = Main::choix();
    for (Picture *p : {t.Image[1], c.Image2}) {
        QCOMPARE(dessin(p), lisse(p->pixmap(), p));
        QCOMPARE(p->echelle().size(), p->size() * p->devicePixelRatio());
        QCOMPARE(p->echelle().devicePixelRatio(), p->devicePixelRatio());
    }

    // One copy for the 22 cards, kept across paints, even once the cache
    // has let it go.
    const qint64 copie = t.Image[1]->echelle().cacheKey();
    QPixmapCache::clear();
    t.repaint();
    for (int n = 1; n <= 22; ++n)
        QCOMPARE(t.Image[n]->echelle().cacheKey(), copie);
    QCOMPARE(dessin(t.Image[22]), lisse(t.Image[22]->pixmap(), t.Image[22]));

    // Another size: a copy of its own, at that size; the others keep theirs.
    t.Image[2]->resize(t.Image[2]->size() / 2);
    QVERIFY(t.Image[2]->echelle().cacheKey() != copie);
    QCOMPARE(dessin(t.Image[2]), lisse(t.Image[2]->pixmap(), t.Image[2]));
    QCOMPARE(t.Image[3]->echelle().cacheKey(), copie);

    // Another picture: a new copy of it.
    QImage damier(185, 350, QImage::Format_RGB32);
    for (int y = 0; y < damier.height(); ++y)
        for (int x = 0; x < damier.width(); ++x)
            damier.setPixel(x, y, (x / 3 + y / 5) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const QPixmap autre = QPixmap::fromImage(damier);
    t.Image[4]->setPixmap(autre);
    QVERIFY(t.Image[4]->echelle().cacheKey() != copie);
    QCOMPARE(dessin(t.Image[4]), lisse(autre, t.Image[4]));
    // Given to a second card at the same size, the same copy again.
    t.Image[5]->setPixmap(autre);
    QCOMPARE(t.Image[5]->echelle().cacheKey(), t.Image[4]->echelle().cacheKey());
}

void TestLayout::tir3()
{
    Tir3 &r = Main::tir3();
    QCOMPARE(r.Command1->geometry(), tw(240, 6960, 615, 495));
    QCOMPARE(r.Command1->text(), QStringLiteral("OK"));
    QCOMPARE(r.Command1->font(), QFont());
    QCOMPARE(r.Text1->geometry(), tw(1080, 6360, 9255, 2175));
    QCOMPARE(r.Text1->toPlainText(), QStringLiteral("Cliquez sur la carte à lire.\n"));
    QVERIFY(r.Text1->isReadOnly());
    QCOMPARE(r.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(r.Text1->palette().color(QPalette::Text), QColor(Qt::green));
    QCOMPARE(r.Text1->palette().color(QPalette::Base), QColor(Qt::black));
    police(r.Text1, {9.75, false, false});

    const QColor orange(192, 64, 0);
    QCOMPARE(r.Label3->geometry(), tw(7560, 6000, 2775, 375));
    QCOMPARE(r.Label3->text(), QStringLiteral("Réponse finale"));
    QCOMPARE(r.Label2->geometry(), tw(4320, 5880, 2775, 495));
    QCOMPARE(r.Label2->text(), QStringLiteral("Aides ou obstacles extérieurs"));
    QCOMPARE(r.Label1->geometry(), tw(1080, 5880, 2775, 375));
    QCOMPARE(r.Label1->text(), QStringLiteral("Atouts, espoirs, désirs."));
    for (QLabel *l : {r.Label1, r.Label2, r.Label3}) {
        QCOMPARE(texte(l), orange);
        police(l, {9.75, true, false});
    }
    const int gauche[4] = {0, 1043, 4283, 7523};
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(r.Image[k]->pos(), tw(gauche[k], 480, 0, 0).topLeft());
        QCOMPARE(r.Image[k]->size(), tw(0, 0, 2775, 5250).size());
        QCOMPARE(r.Image[k]->pixmap().cacheKey(), Main::tirage().Image[1]->pixmap().cacheKey());
        QVERIFY(!r.Image[k]->etire());
        QCOMPARE(r.Image[k]->frameWidth(), 0);
    }
    const QList<QWidget *> ordre{r.Command1, r.Text1,    r.Label3,   r.Label2,
                                 r.Label1,   r.Image[3], r.Image[2], r.Image[1]};
    QCOMPARE(devant(r), ordre);
    const QList<QWidget *> tab{r.Text1, r.Command1};
    QCOMPARE(focus(r, r.Text1), tab);
    QCOMPARE(r.focusWidget(), r.Text1);
}

void TestLayout::tir3Pictures()
{
    Tir3 &r = Main::tir3();
    r.montre();
    QVERIFY(QTest::qWaitForWindowExposed(&r));
    QPixmap carte(185, 350);
    carte.fill(Qt::green);
    for (int k = 1; k <= 3; ++k)
        r.Image[k]->setPixmap(carte);
    // A larger picture grows to the right and down, behind the controls in
    // front of it: the label of place 2 and the picture of place 2.
    QPixmap grande(400, 450);
    grande.fill(Qt::blue);
    r.Image[1]->setPixmap(grande);
    QCOMPARE(r.Image[1]->geometry(), QRect(r.Image[1]->pos(), QSize(400, 450)));
    QCOMPARE(r.childAt(r.Image[2]->geometry().center()), r.Image[2]);
    QCOMPARE(r.childAt(r.Label1->geometry().center()), r.Label1);
    QCOMPARE(r.childAt(QPoint(r.Image[1]->x() + 190, r.Image[1]->y() + 10)), r.Image[1]);
    QPixmap petite(50, 60);
    petite.fill(Qt::red);
    r.Image[1]->setPixmap(petite);
    QCOMPARE(r.Image[1]->geometry(), QRect(r.Image[1]->pos(), QSize(50, 60)));
}

void TestLayout::tir3IgnoresClose()
{
    Tir3 &r = Main::tir3();
    r.montre();
    QVERIFY(QTest::qWaitForWindowExposed(&r));
    QVERIFY(!r.close());
    QVERIFY(r.isVisible());
}

void TestLayout::labelsFit()
{
    Choix &c = Main::choix();
    Tirage &t = Main::tirage();
    Tir3 &r = Main::tir3();
    for (QLabel *l : {c.Label1, c.Label2, t.Label1, t.Label2, r.Label1, r.Label2, r.Label3})
        QVERIFY2(tient(l), qPrintable(l->text()));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
