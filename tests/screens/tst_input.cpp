// Input that the program gets late, after the handler before it changed the
// windows: clicks and keys queued while it was busy, and double-clicks.
// Whatever comes, it goes only to what is on screen when it is handled.
#include "etat.h"
#include "hasardfixe.h"

#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>

using namespace Main;

namespace
{

// A point on the strip of card n that shows while all cards are out.
QPoint pointCarte(int n)
{
    return {px(1050 + (n == 1 ? 1000 : 2055 + 360 * (n - 2) + 180)), px(1920 + 1000)};
}

QPoint centre(QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

// Queues one input written "[2][*]window:target": window "menu", "table" or
// "resultat"; target a card number, a place, "aides", "tirage", "auto",
// "manuel", "retour", "ok", or "espace" for the Space key. "2" makes the
// click a double-click; "*" aims it at whatever window lies under the
// point when it is handled, as when the program keeps up with the user.
void enfile(QString entree)
{
    const bool double_ = entree.startsWith(u'2');
    if (double_)
        entree.remove(0, 1);
    const bool dessous = entree.startsWith(u'*');
    if (dessous)
        entree.remove(0, 1);
    const QString fen = entree.section(u':', 0, 0), cible = entree.section(u':', 1);
    QWidget *f = nullptr;
    QPoint p;
    bool ok = false;
    const int n = cible.toInt(&ok);
    if (fen == QStringLiteral("menu")) {
        Choix &c = choix();
        f = &c;
        p = centre(cible == QStringLiteral("aides") ? c.Option1[0] : c.Option1[1]);
    } else if (fen == QStringLiteral("table")) {
        Tirage &t = tirage();
        f = &t;
        p = ok                                  ? pointCarte(n)
            : cible == QStringLiteral("auto")   ? centre(t.Command2)
            : cible == QStringLiteral("manuel") ? centre(t.Command3)
                                                : centre(t.Command1);
    } else {
        Tir3 &r = tir3();
        f = &r;
        p = ok ? centre(r.Image[n]) : centre(r.Command1);
    }
    if (cible == QStringLiteral("espace"))
        Fixture::toucheEnFile(f, Qt::Key_Space);
    else if (dessous)
        Fixture::clicEnFile(nullptr, f->mapToGlobal(p), double_);
    else
        Fixture::clicEnFile(f, p, double_);
}

int surTable()
{
    int n = 0;
    for (int i = 1; i <= 22; ++i)
        n += !tirage().Image[i]->isHidden();
    return n;
}

} // namespace

class TestInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { polices(); }
    void init();
    void cleanup();

    void queued_data();
    void queued();
    void doubleClickOnAnOption();
    void pressReleasedAfterAHide();

private:
    std::unique_ptr<Fixture::Atelier> atelier;
    HasardFixe hasard;
};

void TestInput::init()
{
    tirees.fill({});
    hasard = HasardFixe(7);
    sethasard(&hasard);
    atelier = std::make_unique<Fixture::Atelier>();
    atelier->jeu22();
    atelier->images22();
    atelier->ecrit(QStringLiteral("zo.dir"), Etat::sensNommes());
}

void TestInput::cleanup()
{
    oubliefenetres();
    sethasard(nullptr);
    atelier.reset();
}

void TestInput::queued_data()
{
    QTest::addColumn<QStringList>("avant");   // handled one by one, from the menu
    QTest::addColumn<QStringList>("entrees"); // queued, then handled together
    QTest::addColumn<QString>("fenetre");     // the window on screen after
    QTest::addColumn<int>("restantes");       // cards left on the table
    QTest::addColumn<int>("nbtir");
    QTest::addColumn<int>("boites"); // input boxes that came up
    const QStringList table{QStringLiteral("menu:tirage")};
    const QStringList troisCartes{QStringLiteral("table:2"), QStringLiteral("table:8"),
                                  QStringLiteral("table:20")};

    QTest::newRow("four cards") << table << troisCartes + QStringList{"table:5"} << "resultat" << 19
                                << 0 << 0;
    QTest::newRow("three cards, Auto")
        << table << troisCartes + QStringList{"table:auto"} << "resultat" << 19 << 0 << 0;
    QTest::newRow("three cards, Manuel")
        << table << troisCartes + QStringList{"table:manuel"} << "resultat" << 19 << 0 << 0;
    QTest::newRow("three cards, Retour")
        << table << troisCartes + QStringList{"table:retour"} << "resultat" << 19 << 0 << 0;
    QTest::newRow("three cards, Space on the focused Retour")
        << table << troisCartes + QStringList{"table:espace"} << "resultat" << 19 << 0 << 0;
    QTest::newRow("Auto, Retour") << table << QStringList{"table:auto", "table:retour"}
                                  << "resultat" << 22 << 0 << 0;
    QTest::newRow("Auto, a card") << table << QStringList{"table:auto", "table:9"} << "resultat"
                                  << 22 << 0 << 0;
    QTest::newRow("Auto, Manuel") << table << QStringList{"table:auto", "table:manuel"}
                                  << "resultat" << 22 << 0 << 0;
    QTest::newRow("Manuel, Retour")
        << table << QStringList{"table:manuel", "table:retour"} << "resultat" << 22 << 0 << 3;
    QTest::newRow("OK, a result picture")
        << table + QStringList{"table:auto"} << QStringList{"resultat:ok", "resultat:2"} << "table"
        << 22 << 0 << 0;
    QTest::newRow("Tirage, Aides")
        << QStringList() << QStringList{"menu:tirage", "menu:aides"} << "table" << 22 << 0 << 0;
    QTest::newRow("two clicks at one place draw two cards")
        << table << QStringList{"table:5", "table:5"} << "table" << 20 << 2 << 0;

    // The second press of a double-click.
    QTest::newRow("double-click on Tirage, the menu still there")
        << QStringList() << QStringList{"2menu:tirage"} << "table" << 22 << 0 << 0;
    QTest::newRow("double-click on Tirage, the table already there")
        << QStringList() << QStringList{"2*menu:tirage"} << "table" << 22 << 0 << 0;
    QTest::newRow("double-click on a card")
        << table << QStringList{"2table:5"} << "table" << 21 << 1 << 0;
    QTest::newRow("double-click on the third card")
        << table + QStringList{"table:2", "table:8"} << QStringList{"2*table:20"} << "resultat"
        << 19 << 0 << 0;
}

void TestInput::queued()
{
    QFETCH(QStringList, avant);
    QFETCH(QStringList, entrees);
    demarre();
    QVERIFY(QTest::qWaitForWindowExposed(&choix()));
    // The card table made before any input, so that a click can be aimed at it.
    tirage();
    for (const QString &e : avant) {
        enfile(e);
        Fixture::traite();
    }
    const auto vues = Fixture::repond(
        [&] {
            for (const QString &e : entrees)
                enfile(e);
            Fixture::traite();
        },
        {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});

    QFETCH(QString, fenetre);
    QFETCH(int, restantes);
    QFETCH(int, nbtir);
    QFETCH(int, boites);
    QCOMPARE(Etat::visibles(), fenetre);
    QCOMPARE(Etat::ecart(), QString());
    QCOMPARE(surTable(), restantes);
    QCOMPARE(tirage().nbtir, nbtir);
    QCOMPARE(int(vues.size()), boites);
    if (fenetre != QStringLiteral("resultat"))
        return;
    // Each place reads as the card it shows.
    Tir3 &r = tir3();
    QVERIFY(QTest::qWaitForWindowExposed(&r));
    for (int k = 1; k <= 3; ++k) {
        QTest::mouseClick(r.windowHandle(), Qt::LeftButton, {}, centre(r.Image[k]));
        QVERIFY(r.Text1->toPlainText().contains(QStringLiteral(" en place %1").arg(k)));
        QCOMPARE(Etat::ecart(), QString());
    }
}

// The help page's option stays on screen under both presses: one click.
void TestInput::doubleClickOnAnOption()
{
    demarre();
    Choix &c = choix();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QSignalSpy clics(c.groupe, &QButtonGroup::idClicked);
    Fixture::clicEnFile(&c, centre(c.Option1[0]), true);
    Fixture::traite();
    QCOMPARE(clics.count(), 1);
    QVERIFY(c.Text1->isVisible());
    // Two clicks a second apart are two.
    Fixture::clicEnFile(&c, centre(c.Option1[0]));
    Fixture::clicEnFile(&c, centre(c.Option1[0]));
    Fixture::traite();
    QCOMPARE(clics.count(), 3);
}

// A card pressed, its table hidden before the release came: the release
// that comes once the table is back is no click.
void TestInput::pressReleasedAfterAHide()
{
    demarre();
    Tirage &t = tirage();
    t.montre();
    choix().hide();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    Picture *carte = t.Image[22];
    QTest::mousePress(carte, Qt::LeftButton);
    t.hide();
    QTest::mouseRelease(carte, Qt::LeftButton);
    t.montre();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QTest::mouseRelease(carte, Qt::LeftButton);
    QCOMPARE(t.nbtir, 0);
    QVERIFY(carte->isVisible());
}

QTEST_MAIN(TestInput)
#include "tst_input.moc"
