/*
 * Tests pageaide and lecture, which look keys up in "zo.dir", a store written with the fixture's
 * 87-byte records, and pass text through the global buffer texte. init makes the class's temporary
 * folder current, removes the store and clears texte. The help page puts the text of keys 0 to 7
 * after "Généralités :", one per CR LF line. A reading builds a heading for its place, a blank
 * line, the card's general meaning, then its meaning in that place. It also returns the key text
 * it looked up and sets a found flag. The rows pin what a missing key, an empty or non-store file,
 * or an odd card code gives.
 */
#include "readings.h"
#include "store.h"
#include "storefixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Main;

namespace
{

const QString crlf = QStringLiteral("\r\n");

// Keys 0 to 7 as one-line paragraphs "Aide k", and the four keys of the
// card 05, the general meaning on two lines.
std::vector<Ligne> complet()
{
    std::vector<Ligne> v;
    for (int k = 0; k <= 7; ++k)
        v.push_back({float(k), 1, "Aide " + QByteArray::number(k)});
    // Card 05 uses keys 51 (general meaning) and 52, 53, 54 (places 1 to 3); card 12 uses 121 and
    // 122.
    v.push_back({51, 1, "Le Pape"});
    v.push_back({51, 2, "enseigne."});
    v.push_back({52, 1, "Atout 5"});
    v.push_back({53, 1, "Aide 5"});
    v.push_back({54, 1, "Fin 5"});
    v.push_back({121, 1, "Pendu"});
    v.push_back({122, 1, "Pendu atout"});
    return v;
}

std::vector<Ligne> sans(std::vector<Ligne> v, float cle)
{
    // Removes every line of that key, however many lines it has.
    std::erase_if(v, [cle](const Ligne &l) { return l.cle == cle; });
    return v;
}

QString aide(const QStringList &paragraphes)
{
    QString s = QStringLiteral("Généralités :");
    for (const QString &p : paragraphes)
        s += crlf + p;
    return s;
}

} // namespace

class TestReadings : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void init()
    {
        QVERIFY(QDir::setCurrent(dir_.path()));
        QFile::remove("zo.dir");
        texte.clear();
    }

    void helpPage_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("page");
        QStringList tous;
        for (int k = 0; k <= 7; ++k)
            tous << QStringLiteral("Aide %1 ").arg(k);
        QTest::newRow("every key") << magasin(complet()) << QString() << aide(tous);

        QStringList sans3 = tous;
        // A key that is missing leaves the buffer as the previous key left it, so key 3's line
        // repeats key 2.
        sans3[3] = sans3[2];
        QTest::newRow("key 3 missing repeats 2")
            << magasin(sans(complet(), 3)) << QString() << aide(sans3);

        QStringList sans0 = tous;
        sans0[0] = QString();
        QTest::newRow("key 0 missing at start")
            << magasin(sans(complet(), 0)) << QString() << aide(sans0);
        // A missing first key shows whatever the buffer held before the page was asked for.
        sans0[0] = QStringLiteral("Fin 5 ");
        QTest::newRow("key 0 missing after a reading")
            << magasin(sans(complet(), 0)) << QStringLiteral("Fin 5 ") << aide(sans0);

        // An empty store gives eight empty lines under the heading.
        QTest::newRow("empty store")
            << QByteArray() << QString() << aide(QStringList(8, QString()));
    }

    void helpPage()
    {
        QFETCH(QByteArray, store);
        QFETCH(QString, avant);
        QFETCH(QString, page);
        QVERIFY(ecrire("zo.dir", store));
        texte = avant;
        QCOMPARE(pageaide(), page);
        // Asked again with the same buffer, the page is the same, not doubled.
        texte = avant;
        QCOMPARE(pageaide(), page);
    }

    void missingStoreHelpPage()
    {
        // With no store, the page still has eight empty lines, and the lookup leaves an empty
        // "zo.dir" behind.
        QCOMPARE(pageaide(), QStringLiteral("Généralités :") + crlf.repeated(8));
        QVERIFY(QFile::exists("zo.dir"));
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("txtcle");

        const QByteArray tout = magasin(complet());
        const QString pape = QStringLiteral("Le Pape enseigne. ");
        // Key text is up to two characters after "zo" followed by place + 1: "zo05" at place 1
        // gives "05" + "2" = "052". The general meaning uses "05" + "1", key 51.
        QTest::newRow("place 1") << tout << QByteArray("zo05") << 1
                                 << "Atouts & désirs du consultants :" + crlf + crlf + pape + crlf +
                                        "Atout 5 "
                                 << "052";
        QTest::newRow("place 2") << tout << QByteArray("zo05") << 2
                                 << "Aides ou obstacles extérieurs au consultant :" + crlf + crlf +
                                        pape + crlf + "Aide 5 "
                                 << "053";
        QTest::newRow("place 3") << tout << QByteArray("zo05") << 3
                                 << "Réponse finale :" + crlf + crlf + pape + crlf + "Fin 5 "
                                 << "054";
        // The general meaning's line stays empty, and the place meaning follows as usual.
        QTest::newRow("general meaning missing")
            << magasin(sans(complet(), 51)) << QByteArray("zo05") << 1
            << "Atouts & désirs du consultants :" + crlf + crlf + crlf + "Atout 5 "
            << "052";
        // With key 54 missing, the place line repeats the general meaning still in the buffer.
        QTest::newRow("meaning in the place missing")
            << magasin(sans(complet(), 54)) << QByteArray("zo05") << 3
            << "Réponse finale :" + crlf + crlf + pape + crlf + pape << "054";
        // 50 bytes are less than one 87-byte record, so the store holds no record: the heading and
        // three empty line ends.
        QTest::newRow("no store record")
            << QByteArray(50, 'x') << QByteArray("zo05") << 2
            << "Aides ou obstacles extérieurs au consultant :" + crlf.repeated(3) << "053";
        QTest::newRow("short code zo5")
            << tout << QByteArray("zo5") << 1
            << "Atouts & désirs du consultants :" + crlf + crlf + pape + crlf + "Atout 5 "
            << "52";
        // An empty code gives key texts "1" and "4", which read help keys 1 and 4. "zo005"
        // likewise gives "001" and "003".
        QTest::newRow("empty code reads help keys")
            << tout << QByteArray() << 3
            << "Réponse finale :" + crlf + crlf + "Aide 1 " + crlf + "Aide 4 "
            << "4";
        QTest::newRow("code zo005 reads help keys")
            << tout << QByteArray("zo005") << 2
            << "Aides ou obstacles extérieurs au consultant :" + crlf + crlf + "Aide 1 " + crlf +
                   "Aide 3 "
            << "003";
        // "zo123" keeps "12", so the keys are 121 and 122.
        QTest::newRow("code zo123 reads card 12")
            << tout << QByteArray("zo123") << 1
            << "Atouts & désirs du consultants :" + crlf + crlf + "Pendu " + crlf + "Pendu atout "
            << "122";
    }

    void reading()
    {
        QFETCH(QByteArray, store);
        QFETCH(QByteArray, code);
        QFETCH(int, place);
        QFETCH(QString, boite);
        QFETCH(QString, txtcle);
        QVERIFY(ecrire("zo.dir", store));
        // Whatever an earlier help page left in the buffer is not shown.
        texte = QStringLiteral("reste de la page d'aide");
        QString cle = QStringLiteral("ancien");
        // Starting values unlike any result show that lecture sets both the key text and the found
        // flag.
        qint16 trouve = 9;
        QCOMPARE(lecture(code, place, cle, trouve), boite);
        QCOMPARE(cle, txtcle);
        QVERIFY(trouve == 0 || trouve == 1);
    }
};

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
