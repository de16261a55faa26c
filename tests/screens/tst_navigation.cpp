// The window set: which windows exist after start, the moves between the
// menu and the card table, and what "Retour" leaves as it was.
#include "choix.h"
#include "controls.h"
#include "fixture.h"
#include "tir3.h"
#include "tirage.h"
#include "windows.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace Main;

namespace
{

// The windows made so far that are visible.
int visibles()
{
    // The ...fait() test comes first in each term, so choix(), tirage() and tir3() are only called
    // for windows already made.
    int n = 0;
    n += choixfait() && choix().isVisible();
    n += tiragefait() && tirage().isVisible();
    n += tir3fait() && tir3().isVisible();
    return n;
}

void clique(QWidget &fenetre, QWidget *control)
{
    // Waits until the window is exposed, then clicks through its window handle at the control's
    // centre mapped into the window's own coordinates.
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {},
                      control->mapTo(&fenetre, control->rect().center()));
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { polices(); }
    void init()
    {
        // Each test gets a fresh fixture with the 22-card set and its images; cleanup forgets the
        // windows before dropping it.
        atelier = std::make_unique<Fixture::Atelier>();
        atelier->jeu22();
        atelier->images22();
    }
    void cleanup()
    {
        oubliefenetres();
        atelier.reset();
    }

    void start();
    void menuToTableAndBack();
    void retourKeepsTheTable();

private:
    std::unique_ptr<Fixture::Atelier> atelier;
};

void TestNavigation::start()
{
    // No window exists before demarre(), which makes only the menu.
    QVERIFY(!choixfait());
    demarre();
    QVERIFY(choixfait());
    QVERIFY(!tiragefait());
    QVERIFY(!tir3fait());
    Choix &c = choix();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    // The menu fills the screen's available area.
    QCOMPARE(c.geometry(), c.screen()->availableGeometry());
    QCOMPARE(visibles(), 1);
    for (QRadioButton *o : c.Option1)
        QVERIFY(!o->isChecked());
    QVERIFY(c.Text1->isHidden());
}

void TestNavigation::menuToTableAndBack()
{
    demarre();
    Choix &c = choix();
    // Text1 is shown here so the check after the click proves that leaving the menu hides it
    // again.
    c.Text1->show();
    clique(c, c.Option1[1]);
    QVERIFY(tiragefait());
    QVERIFY(!tir3fait());
    Tirage *t = &tirage();
    QVERIFY(t->isVisible());
    QVERIFY(!c.isVisible());
    QCOMPARE(visibles(), 1);
    // Choosing option 1 opens the table but leaves that radio button unchecked.
    QVERIFY(!c.Option1[1]->isChecked());
    QVERIFY(c.Text1->isHidden());

    // Three round trips between table and menu; tir3 is never made along the way.
    for (int tour = 0; tour < 3; ++tour) {
        clique(*t, t->Command1);
        QVERIFY(c.isVisible());
        QVERIFY(!t->isVisible());
        QCOMPARE(visibles(), 1);
        for (QRadioButton *o : c.Option1)
            QVERIFY(!o->isChecked());
        QVERIFY(c.Text1->isHidden());

        clique(c, c.Option1[1]);
        // The same card table, never made again.
        QCOMPARE(&tirage(), t);
        QVERIFY(t->isVisible());
        QCOMPARE(visibles(), 1);
    }
    QVERIFY(!tir3fait());
}

void TestNavigation::retourKeepsTheTable()
{
    demarre();
    Choix &c = choix();
    clique(c, c.Option1[1]);
    Tirage &t = tirage();
    // Cards 4 and 9 are hidden to show that a trip through the menu leaves each card's state as it
    // was.
    t.Image[4]->hide();
    t.Image[9]->hide();
    clique(t, t.Command1);
    // "Retour" sets the options off without raising their clicks.
    QVERIFY(c.isVisible());
    QVERIFY(!t.isVisible());
    QVERIFY(t.Image[4]->isHidden());
    QVERIFY(t.Image[9]->isHidden());
    clique(c, c.Option1[1]);
    // Cards are indexed 1 to 22; only 4 and 9 stay hidden.
    for (int n = 1; n <= 22; ++n)
        QCOMPARE(t.Image[n]->isHidden(), n == 4 || n == 9);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
