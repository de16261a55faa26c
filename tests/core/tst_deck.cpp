/*
 * Tests the shuffle melange, the draw tire22, the generator hook and the taken test prise, all
 * working on the global slot arrays jeu and jeutmp. Before each test, init installs a fresh
 * HasardFixe seeded 42 through sethasard and clears both arrays, so draws repeat from run to run
 * and the reseed and draw counters start at zero. After each test, cleanup takes the generator
 * away again. The shuffle tests check four things: the 22 cards come out as the same multiset,
 * slot 22 is untouched, the scratch slots end empty, and each shuffle makes one reseed and 22
 * draws. A chi-square test then checks that positions come out uniform.
 */
#include "deck.h"
#include "hasardfixe.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Main;

namespace
{

// Leaves exactly 22 distinct codes, zo01 to zo22, in slots 0 to 21, with slot 22 empty.
void jeunormal()
{
    for (int i = 0; i < 22; ++i)
        jeu[i] = QByteArray("zo") + QByteArray::number(i + 1).rightJustified(2, '0');
    jeu[22].clear();
}

// Sorting makes two decks compare equal when they hold the same codes in any order. Empty slots
// sort first as empty byte arrays, so their count is compared too.
QList<Code> cartes()
{
    QList<Code> l(jeu.begin(), jeu.begin() + 22);
    std::sort(l.begin(), l.end());
    return l;
}

// Chi-square of the table card × position over `tours` shuffles of the
// normal deck; 441 degrees of freedom.
double khideux(const std::function<void()> &battre, int tours)
{
    // n[card - 1][position]: the card number is read from the characters after "zo", so "zo07"
    // counts in row 6.
    std::vector<std::array<int, 22>> n(22);
    for (auto &ligne : n)
        ligne.fill(0);
    for (int t = 0; t < tours; ++t) {
        jeunormal();
        battre();
        for (int p = 0; p < 22; ++p)
            ++n[jeu[p].mid(2).toInt() - 1][p];
    }
    // With 44000 rounds, each of the 484 cells expects 2000.
    const double attendu = tours / 22.0;
    double khi = 0;
    for (const auto &ligne : n)
        for (int c : ligne)
            khi += (c - attendu) * (c - attendu) / attendu;
    return khi;
}

} // namespace

class TestDeck : public QObject
{
    Q_OBJECT

    HasardFixe hasard_{42};

private slots:
    void init()
    {
        // Assigning a new object resets the mt19937 state and both counters, not only the seed.
        hasard_ = HasardFixe(42);
        sethasard(&hasard_);
        jeu.fill({});
        jeutmp.fill({});
    }
    // A later test never finds a pointer to this member, or to a local HasardListe, still
    // installed.
    void cleanup() { sethasard(nullptr); }

    void taken_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("prise");
        // Per these rows, a code is not taken when it is empty, is one or two spaces, or starts
        // below a space (a tab, or a space then 0x01). Three spaces, a card code, and the byte
        // 0xE9 first or after a space all count as taken.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("one space") << QByteArray(" ") << false;
        QTest::newRow("two spaces") << QByteArray("  ") << false;
        QTest::newRow("tab first") << QByteArray("\tzo01") << false;
        QTest::newRow("space then control") << QByteArray(" \x01zz") << false;
        QTest::newRow("three spaces") << QByteArray("   ") << true;
        QTest::newRow("card code") << QByteArray("zo01") << true;
        QTest::newRow("accented byte above space") << QByteArray("\xE9") << true;
        QTest::newRow("space then accented byte") << QByteArray(" \xE9") << true;
    }
    void taken()
    {
        QFETCH(QByteArray, code);
        QFETCH(bool, prise);
        QCOMPARE(Main::prise(code), prise);
    }

    void shuffleIsAPermutation()
    {
        jeunormal();
        // A card in slot 22 shows that the shuffle moves only slots 0 to 21.
        jeu[22] = "zo23";
        const QList<Code> avant = cartes();
        for (int i = 0; i < 20; ++i) {
            melange();
            QCOMPARE(cartes(), avant);
            QCOMPARE(jeu[22], QByteArray("zo23"));
            QVERIFY(std::all_of(jeutmp.begin(), jeutmp.end(),
                                [](const Code &c) { return c.isEmpty(); }));
        }
        // 20 shuffles, 20 reseeds: one reseed per call.
        QCOMPARE(hasard_.reseeds, 20);
    }

    void emptySlotsKeepTheirCount()
    {
        jeunormal();
        // Two empty slots sort first in cartes(), so their number is compared along with the
        // cards.
        jeu[5].clear();
        jeu[21].clear();
        QList<Code> avant = cartes();
        for (int i = 0; i < 50; ++i) {
            melange();
            QCOMPARE(cartes(), avant);
        }
    }

    // A blank code can be overwritten in the scratch slots and so lost, an
    // empty slot taking its place; three spaces count as a card.
    void blankCodesMayBeLost()
    {
        jeunormal();
        jeu[0] = " ";
        jeu[1] = "   ";
        for (int i = 0; i < 30; ++i) {
            melange();
            // Three spaces always survive once, as does each code zo03 to zo22.
            QCOMPARE(std::count(jeu.begin(), jeu.begin() + 22, QByteArray("   ")), 1);
            for (int c = 3; c <= 22; ++c)
                QCOMPARE(
                    std::count(jeu.begin(), jeu.begin() + 22,
                               QByteArray("zo") + QByteArray::number(c).rightJustified(2, '0')),
                    1);
            // Of the single space from slot 0, either it survives or an empty slot stands in its
            // place, never both.
            const auto blancs = std::count_if(jeu.begin(), jeu.begin() + 22, [](const Code &c) {
                return c.isEmpty() || c == " ";
            });
            QCOMPARE(blancs, 1);
        }
    }

    // Run after init, so every slot is empty, yet the shuffle still draws once per position.
    void emptyDeckTakesExactly22Draws()
    {
        melange();
        QCOMPARE(hasard_.tirages, 22);
        QVERIFY(std::all_of(jeu.begin(), jeu.end(), [](const Code &c) { return c.isEmpty(); }));
    }

    void drawStaysInRange_data()
    {
        QTest::addColumn<float>("u");
        QTest::addColumn<int>("slot");
        // The expected slot is the whole part of u × 22. For example, 0.5 × 22 = 11, and just
        // under 1/22 gives 0.99… → 0. The largest float below 1 gives 21.99… → 21, never 22.
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("just under 1/22") << std::nextafter(1.0f / 22, 0.0f) << 0;
        QTest::newRow("half") << 0.5f << 11;
        QTest::newRow("top of the range") << std::nextafter(1.0f, 0.0f) << 21;
    }
    void drawStaysInRange()
    {
        QFETCH(float, u);
        QFETCH(int, slot);
        HasardListe h({u});
        sethasard(&h);
        QCOMPARE(tire22(), slot);
    }

    void clockGeneratorStaysBelowOne()
    {
        // With no generator installed, hasard() still gives one; the test takes 100000 of its
        // draws, each in [0, 1).
        sethasard(nullptr);
        hasard().reseed();
        for (int i = 0; i < 100000; ++i) {
            const float u = hasard().next();
            QVERIFY(u >= 0.0f && u < 1.0f);
        }
    }

    // Every card takes every position with the same chance. The bound lies
    // about five standard deviations above the mean of the chi-square law.
    void shuffleIsUniform()
    {
        const int tours = 44000;
        // 441 + 5 × √882 ≈ 441 + 148.5 ≈ 589.5.
        const double borne = 441 + 5 * std::sqrt(2 * 441.0);
        const double khi = khideux([] { melange(); }, tours);
        QVERIFY2(khi < borne, qPrintable(QString::number(khi)));

        // The classic mistake: swapping each card with any card of the deck.
        const double biaise = khideux(
            [] {
                // Each of the 22 swaps picks among 22 positions, giving 22^22 equally likely paths
                // onto 22! orders. That count does not divide evenly, so some orders come up more
                // often, and over 44000 rounds the statistic lands above the bound.
                for (int i = 0; i < 22; ++i)
                    std::swap(jeu[i], jeu[tire22()]);
            },
            tours);
        QVERIFY2(biaise > borne, qPrintable(QString::number(biaise)));
    }
};

QTEST_GUILESS_MAIN(TestDeck)
#include "tst_deck.moc"
