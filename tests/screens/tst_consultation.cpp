// A whole consultation in the real windows: the menu's help page, draws by
// clicks, "Auto" and "Manuel", the readings on the result window and "OK".
#include "choix.h"
#include "controls.h"
#include "deck.h"
#include "fixture.h"
#include "random.h"
#include "store.h"
#include "tir3.h"
#include "tirage.h"
#include "windows.h"

#include <QButtonGroup>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <deque>

using namespace Main;

namespace
{

// A generator that gives the slots it is told, then 0, 1, 2... round and
// round; a shuffle fed 0, 1, ..., 21 leaves the deck in its order.
class Suite final : public Hasard
{
public:
    // Counts reseeds, so a test can check how many shuffles a step caused.
    void reseed() override { ++graines; }
    float next() override
    {
        // Queued slots come first; once they run out, the counter cycles 0 to 21.
        const int s = tirages.empty() ? apres++ % 22 : tirages.front();
        if (!tirages.empty())
            tirages.pop_front();
        // Returns the middle of slot s's share of [0, 1): s = 3 gives 3.5 / 22, about 0.159, and
        // 22 times that truncates back to 3, away from either edge.
        return (float(s) + 0.5f) / 22.0f;
    }
    std::deque<int> tirages;
    int apres = 0;
    int graines = 0;
};

QString lignes(const char *texte)
{
    // Test data writes newlines as '|': "a|b" gives "a\nb".
    return QString::fromUtf8(texte).replace(u'|', u'\n');
}

void clique(QWidget &fenetre, QWidget *control)
{
    // Each click waits for the window to be exposed before clicking. The point is the control's
    // centre in window coordinates, so the window's own event handling finds the control.
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {},
                      control->mapTo(&fenetre, control->rect().center()));
}

// A point on the strip of card n that shows while all cards are out.
void carte(Tirage &t, int n)
{
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    // Through px, x is 1050 + 1000 for card 1 and 1050 + 2055 + 360 (n - 2) + 180 for the others:
    // card 3 gives px(3645), and y is px(2920).
    const QPoint p(px(1050 + (n == 1 ? 1000 : 2055 + 360 * (n - 2) + 180)), px(1920 + 1000));
    QTest::mouseClick(t.windowHandle(), Qt::LeftButton, {}, p);
}

// The colour in the middle of a picture control.
QColor milieu(Picture *p)
{
    const QImage i = p->pixmap().toImage();
    // Read from the pixmap the control holds, so the check covers what it displays, not the file.
    return i.pixelColor(i.width() / 2, i.height() / 2);
}

bool proche(QColor a, QColor b)
{
    // A tolerance under 24 per channel absorbs JPG rounding yet still separates neighbours: cards
    // 1 and 22 differ by 68 in green.
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// Keys 0 to 7 feed the help page, with key 3 absent; keys 51 to 73 feed the readings of cards 5 to
// 7. Key 1 comes in two parts, padded with blanks.
const std::vector<Fixture::Ligne> sens{
    {0, 1, "Le Tarot parle."},   {1, 1, "   Premier  "},   {1, 2, "paragraphe."},
    {2, 1, "Deuxieme."},         {4, 1, "Quatrieme."},     {5, 1, "Cinquieme."},
    {6, 1, "Sixieme."},          {7, 1, "Septieme."},      {51, 1, "Cinq en general."},
    {52, 1, "Cinq atout."},      {54, 1, "Cinq reponse."}, {63, 1, "Six aide."},
    {71, 1, "Sept en general."}, {73, 1, "Sept aide."},
};

} // namespace

// Each test starts from init's fresh folder and generator. demarre() is called inside the test,
// after any change to the store, so start-up reads what the row set up.
class TestConsultation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { polices(); }
    void init();
    void cleanup();

    void loadReadsAndShufflesTheDeck();
    void helpPage_data();
    void helpPage();
    void helpPageTwice();
    void drawByClicksAcrossRetour();
    void readings_data();
    void readings();
    void okStartsANewConsultation();
    void autoDraw();
    void autoCompletesAStartedDraw();
    void manuel_data();
    void manuel();
    void manuelCompletesAStartedDraw();

private:
    void demarreTable();
    // Held by pointer so each test gets a new folder in init, and the old working directory comes
    // back in cleanup.
    std::unique_ptr<Fixture::Atelier> atelier;
    Suite hasard;
};

void TestConsultation::init()
{
    // The deck, draw slots and text buffers are shared program state, so each test empties them
    // first.
    jeu.fill({});
    tirees.fill({});
    lame.clear();
    texte.clear();
    hasard = Suite();
    // Fed 0 to 21, the start-up shuffle leaves the deck in file order, zo01 to zo22.
    for (int i = 0; i < 22; ++i)
        hasard.tirages.push_back(i);
    sethasard(&hasard);
    atelier = std::make_unique<Fixture::Atelier>();
    atelier->jeu22();
    atelier->images22();
    atelier->ecrit(QStringLiteral("zo.dir"), Fixture::store(sens));
}

void TestConsultation::cleanup()
{
    oubliefenetres();
    // Window state is forgotten and the generator detached before the folder is removed and the
    // old working directory restored.
    sethasard(nullptr);
    atelier.reset();
}

// Starts on the menu, then goes to the card table.
void TestConsultation::demarreTable()
{
    demarre();
    clique(choix(), choix().Option1[1]);
    QVERIFY(tirage().isVisible());
}

void TestConsultation::loadReadsAndShufflesTheDeck()
{
    // A three-card deck out of order. Slots 2, 0, 1 turn it into zo01, zo02, zo03, and a single
    // reseed shows a single shuffle at start-up.
    atelier->ecrit(QStringLiteral("zocards.txt"), "zo03\r\nzo01\r\nzo02\r\n");
    hasard.tirages = {2, 0, 1};
    demarre();
    QCOMPARE(hasard.graines, 1);
    QCOMPARE(jeu[0], QByteArray("zo01"));
    QCOMPARE(jeu[1], QByteArray("zo02"));
    QCOMPARE(jeu[2], QByteArray("zo03"));
    QVERIFY(choix().isVisible());
}

void TestConsultation::helpPage_data()
{
    QTest::addColumn<bool>("sanscle0");
    QTest::addColumn<bool>("sansfichier");
    QTest::addColumn<QString>("avant"); // what the buffer held before
    QTest::addColumn<QString>("page");
    // Key 3 is missing from the store, so paragraph 2 shows twice.
    const QString suite = lignes("Premier paragraphe. |Deuxieme. |Deuxieme. |Quatrieme. |"
                                 "Cinquieme. |Sixieme. |Septieme. ");
    QTest::newRow("key 3 missing: paragraph 2 again")
        << false << false << QString() << lignes("Généralités :|Le Tarot parle. |") + suite;
    QTest::newRow("key 0 missing, nothing found yet")
        << true << false << QString() << lignes("Généralités :||") + suite;
    QTest::newRow("key 0 missing after a reading")
        << true << false << QStringLiteral("Cinq atout. ")
        << lignes("Généralités :|Cinq atout. |") + suite;
    // With no store, the page keeps its heading and eight empty lines.
    QTest::newRow("no store") << false << true << QString()
                              << QStringLiteral("Généralités :") + QString(8, u'\n');
}

void TestConsultation::helpPage()
{
    QFETCH(bool, sanscle0);
    QFETCH(bool, sansfichier);
    QFETCH(QString, avant);
    QFETCH(QString, page);
    if (sanscle0)
        atelier->ecrit(QStringLiteral("zo.dir"),
                       Fixture::store(std::vector<Fixture::Ligne>(sens.begin() + 1, sens.end())));
    if (sansfichier)
        QVERIFY(QFile::remove(QStringLiteral("zo.dir")));
    demarre();
    // Set after start-up, so the page finds this as the buffer's earlier content.
    texte = avant;
    Choix &c = choix();
    clique(c, c.Option1[0]);
    QVERIFY(c.Text1->isVisible());
    QCOMPARE(c.Text1->toPlainText(), page);
    for (QRadioButton *o : c.Option1)
        QVERIFY(!o->isChecked());
    QVERIFY(c.isVisible());
    // The box lies over the right picture.
    QVERIFY(c.Text1->isAncestorOf(c.childAt(c.Image2->geometry().center())));
    // QFileInfo gives 0 both for an empty file and for none, so this proves only that the page
    // wrote no store content.
    if (sansfichier)
        QCOMPARE(QFileInfo(QStringLiteral("zo.dir")).size(), 0);
}

void TestConsultation::helpPageTwice()
{
    demarre();
    Choix &c = choix();
    clique(c, c.Option1[0]);
    const QString page = c.Text1->toPlainText();
    c.Text1->setFocus();
    // Typing changes the box; clicking help again must rewrite the page, not keep the edit.
    QTest::keyClicks(c.Text1, "tape par la personne");
    QVERIFY(c.Text1->toPlainText() != page);
    clique(c, c.Option1[0]);
    QCOMPARE(c.Text1->toPlainText(), page);
    // "Tirage", then "Retour": the menu comes back without the help page.
    clique(c, c.Option1[1]);
    clique(tirage(), tirage().Command1);
    QVERIFY(c.isVisible());
    QVERIFY(c.Text1->isHidden());
}

void TestConsultation::drawByClicksAcrossRetour()
{
    demarreTable();
    Tirage &t = tirage();
    carte(t, 3);
    carte(t, 7);
    // Two cards are filed; going to the menu with Retour and back with Tirage must not reset the
    // count.
    QCOMPARE(t.nbtir, 2);
    QVERIFY(t.Image[3]->isHidden());
    QVERIFY(t.Image[7]->isHidden());
    QVERIFY(!tir3fait());
    clique(t, t.Command1);
    clique(choix(), choix().Option1[1]);
    QCOMPARE(t.nbtir, 2);
    carte(t, 12);

    // The third card ends the draw: the table hides, the result window shows and the count returns
    // to 0.
    QVERIFY(!t.isVisible());
    QVERIFY(tir3fait());
    Tir3 &r = tir3();
    QVERIFY(r.isVisible());
    QCOMPARE(t.nbtir, 0);
    QCOMPARE(tirees[1], QByteArray("zo03"));
    QCOMPARE(tirees[2], QByteArray("zo07"));
    QCOMPARE(tirees[3], QByteArray("zo12"));
    for (int n = 1; n <= 22; ++n)
        QCOMPARE(t.Image[n]->isHidden(), n == 3 || n == 7 || n == 12);
    QCOMPARE(r.Text1->toPlainText(),
             QStringLiteral("Cliquez sur chaque Lame pour en connaître la signification"));
    const int cartes[4] = {0, 3, 7, 12};
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(!r.Image[k]->isHidden());
        QCOMPARE(r.Image[k]->size(), QSize(185, 350));
        QVERIFY(proche(milieu(r.Image[k]), Fixture::couleur(cartes[k])));
    }
    // Face-down cards all show one picture. Had these two shown their own colours, green would
    // differ by 68 and proche would fail.
    QVERIFY(proche(milieu(t.Image[1]), milieu(t.Image[22])));
}

void TestConsultation::readings_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("sansfichier");
    QTest::addColumn<QString>("lecture");
    // Cards 5, 6 and 7 land in places 1 to 3. A missing general meaning leaves its line empty,
    // while a missing place meaning repeats the general one.
    QTest::newRow("both keys found")
        << 1 << false << lignes("Atouts & désirs du consultants :||Cinq en general. |Cinq atout. ");
    QTest::newRow("general meaning missing")
        << 2 << false << lignes("Aides ou obstacles extérieurs au consultant :|||Six aide. ");
    QTest::newRow("meaning in the place missing")
        << 3 << false << lignes("Réponse finale :||Sept en general. |Sept en general. ");
    QTest::newRow("no store") << 1 << true << lignes("Atouts & désirs du consultants :|||");
}

void TestConsultation::readings()
{
    QFETCH(int, place);
    QFETCH(bool, sansfichier);
    QFETCH(QString, lecture);
    demarreTable();
    Tirage &t = tirage();
    carte(t, 5);
    carte(t, 6);
    carte(t, 7);
    Tir3 &r = tir3();
    if (sansfichier)
        QVERIFY(QFile::remove(QStringLiteral("zo.dir")));
    // Another picture first: the reading shows nothing of it.
    clique(r, r.Image[place % 3 + 1]);
    clique(r, r.Image[place]);
    QCOMPARE(r.Text1->toPlainText(), lecture);
    // A second click on the same picture gives the same text, not a doubled one.
    clique(r, r.Image[place]);
    QCOMPARE(r.Text1->toPlainText(), lecture);
    // The key is 0, then the card (4 + place), then place + 1: place 2 holds card 6 and gives
    // "063".
    QCOMPARE(r.txtcle, QStringLiteral("0%1%2").arg(4 + place).arg(place + 1));
}

void TestConsultation::okStartsANewConsultation()
{
    demarreTable();
    // The deck file as init wrote it, to check that OK does not rewrite it.
    const QByteArray fichier = [] {
        QFile f(QStringLiteral("zocards.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    Tirage &t = tirage();
    carte(t, 1);
    carte(t, 2);
    carte(t, 3);
    Tir3 &r = tir3();
    clique(r, r.Image[1]);
    const QString lu = r.Text1->toPlainText();
    const int graines = hasard.graines;
    // Reversed slots make the new shuffle put zo22 first and zo01 last.
    hasard.tirages = {21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    clique(r, r.Command1);
    QVERIFY(!r.isVisible());
    QVERIFY(t.isVisible());
    QVERIFY(!choix().isVisible());
    // OK reshuffles exactly once.
    QCOMPARE(hasard.graines, graines + 1);
    QCOMPARE(jeu[0], QByteArray("zo22"));
    QCOMPARE(jeu[21], QByteArray("zo01"));
    for (int k = 1; k <= 3; ++k)
        QVERIFY(tirees[k].isEmpty());
    for (int n = 1; n <= 22; ++n)
        QVERIFY(!t.Image[n]->isHidden());
    QCOMPARE(t.nbtir, 0);
    // The result window keeps its last reading while hidden.
    QCOMPARE(r.Text1->toPlainText(), lu);
    QFile f(QStringLiteral("zocards.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), fichier);
}

void TestConsultation::autoDraw()
{
    demarreTable();
    Tirage &t = tirage();
    // Slots already drawn are passed over: 4, 9 and 21 give zo05, zo10 and zo22.
    hasard.tirages = {4, 4, 9, 4, 9, 9, 21};
    clique(t, t.Command2);
    QCOMPARE(tirees[1], QByteArray("zo05"));
    QCOMPARE(tirees[2], QByteArray("zo10"));
    QCOMPARE(tirees[3], QByteArray("zo22"));
    QVERIFY(tir3().isVisible());
    QCOMPARE(t.nbtir, 0);
    for (int n = 1; n <= 22; ++n)
        QVERIFY(!t.Image[n]->isHidden());
}

void TestConsultation::autoCompletesAStartedDraw()
{
    demarreTable();
    Tirage &t = tirage();
    carte(t, 1);
    // Slot 0 is off the table: Auto draws two others.
    hasard.tirages = {0, 0, 3, 0, 3, 7};
    clique(t, t.Command2);
    QCOMPARE(tirees[1], QByteArray("zo01"));
    QCOMPARE(tirees[2], QByteArray("zo04"));
    QCOMPARE(tirees[3], QByteArray("zo08"));
    QCOMPARE(t.nbtir, 0);
    QVERIFY(tir3().isVisible());
    // Every queued slot was used, the repeats included, and none beyond.
    QVERIFY(hasard.tirages.empty());
}

void TestConsultation::manuel_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QByteArray>("code"); // empty: no card, asked again
    QTest::addColumn<bool>("avecdossier");
    QTest::addColumn<QString>("zo05"); // what zo05.jpg is (Atelier::special), empty: a picture
    QTest::newRow("5") << "5" << QByteArray("zo05") << false << QString();
    QTest::newRow("9") << "9" << QByteArray("zo09") << false << QString();
    QTest::newRow("10") << "10" << QByteArray("zo10") << false << QString();
    QTest::newRow("22") << "22" << QByteArray("zo22") << false << QString();
    // "05" is refused unless zo005.jpg exists; with it, the answer gives the code zo005.
    QTest::newRow("05 without zo005.jpg") << "05" << QByteArray() << false << QString();
    QTest::newRow("05 with zo005.jpg") << "05" << QByteArray("zo005") << true << QString();
    QTest::newRow("23") << "23" << QByteArray() << false << QString();
    QTest::newRow("confirmed empty") << "" << QByteArray() << false << QString();
    QTest::newRow("abc") << "abc" << QByteArray() << false << QString();
    QTest::newRow("a blank, then 7") << " 7" << QByteArray() << false << QString();
    // Folder zo10 and picture zo05.jpg both exist, yet an answer holding a path is refused.
    QTest::newRow("a path to a picture") << "10/../zo05" << QByteArray() << true << QString();
    // Only a regular file is a picture, and none of the others holds the
    // program up.
    QTest::newRow("5, zo05.jpg a FIFO") << "5" << QByteArray() << false << "fifo";
    QTest::newRow("5, zo05.jpg a folder") << "5" << QByteArray() << false << "dossier";
    QTest::newRow("5, zo05.jpg a link to /dev/zero") << "5" << QByteArray() << false << "zero";
    QTest::newRow("5, zo05.jpg a socket") << "5" << QByteArray() << false << "socket";
    QTest::newRow("5, zo05.jpg a dangling link") << "5" << QByteArray() << false << "lienmort";
    QTest::newRow("5, zo05.jpg a link to a picture")
        << "5" << QByteArray("zo05") << false << "lien";
}

void TestConsultation::manuel()
{
    QFETCH(QString, reponse);
    QFETCH(QByteArray, code);
    QFETCH(bool, avecdossier);
    QFETCH(QString, zo05);
    if (avecdossier) {
        atelier->image(QStringLiteral("zo005.jpg"));
        QVERIFY(QDir().mkdir(QStringLiteral("zo10")));
    }
    if (!zo05.isEmpty())
        atelier->special(QStringLiteral("zo05.jpg"), zo05);
    demarreTable();
    Tirage &t = tirage();
    // The first answer goes to the first box. If it is refused, 1, 2 and 3 fill all three places;
    // otherwise 1 and 2 fill places two and three.
    const auto vues = Fixture::repond([&] { clique(t, t.Command3); }, {reponse, "1", "2", "3"});
    const QString q1 = QStringLiteral("Entrez le N° de la première carte tirée.");
    const QString q2 = QStringLiteral("Entrez le N° de la deuxième carte tirée.");
    const QString q3 = QStringLiteral("Entrez le N° de la troisième carte tirée.");
    // A refused answer adds the message and then the first question again.
    std::vector<QString> attendu{q1};
    if (code.isEmpty())
        attendu.insert(
            attendu.end(),
            {QStringLiteral("Aucune carte ne porte le numéro « %1 ».").arg(reponse), q1});
    attendu.insert(attendu.end(), {q2, q3});
    QCOMPARE(vues.size(), attendu.size());
    for (size_t i = 0; i < vues.size(); ++i) {
        QCOMPARE(vues[i].titre, QStringLiteral("Tirage Manuel"));
        QCOMPARE(vues[i].texte, attendu[i]);
        // The boxes speak French down to their buttons.
        const QStringList boutons =
            vues[i].type == "input" ? QStringList{"Annuler", "OK"} : QStringList{"OK"};
        QCOMPARE(vues[i].boutons, boutons);
    }
    QCOMPARE(tirees[1], code.isEmpty() ? QByteArray("zo01") : code);
    QCOMPARE(tirees[2], code.isEmpty() ? QByteArray("zo02") : QByteArray("zo01"));
    QCOMPARE(tirees[3], code.isEmpty() ? QByteArray("zo03") : QByteArray("zo02"));
    QVERIFY(tir3().isVisible());
    QCOMPARE(t.nbtir, 0);
}

void TestConsultation::manuelCompletesAStartedDraw()
{
    demarreTable();
    Tirage &t = tirage();
    carte(t, 20);
    // Cancelled at the third card: the press ends, the cards filed stay.
    auto vues = Fixture::repond([&] { clique(t, t.Command3); }, {"4", Fixture::annuler});
    QCOMPARE(vues.size(), size_t(2));
    QCOMPARE(vues[0].texte, QStringLiteral("Entrez le N° de la deuxième carte tirée."));
    QCOMPARE(vues[1].texte, QStringLiteral("Entrez le N° de la troisième carte tirée."));
    // Cards 20 and 4 stay filed; the table stays up, and no result window has been made.
    QCOMPARE(t.nbtir, 2);
    QVERIFY(t.isVisible());
    QVERIFY(!tir3fait());

    // Only the third card is asked now. Card 4 is accepted again, so a manual draw may repeat a
    // card.
    vues = Fixture::repond([&] { clique(t, t.Command3); }, {"4"});
    QCOMPARE(vues.size(), size_t(1));
    QCOMPARE(vues[0].texte, QStringLiteral("Entrez le N° de la troisième carte tirée."));
    QCOMPARE(tirees[1], QByteArray("zo20"));
    QCOMPARE(tirees[2], QByteArray("zo04"));
    QCOMPARE(tirees[3], QByteArray("zo04"));
    QVERIFY(tir3().isVisible());
    QCOMPARE(t.nbtir, 0);
}

// QTEST_MAIN builds the QApplication that the windows need.
QTEST_MAIN(TestConsultation)
#include "tst_consultation.moc"
