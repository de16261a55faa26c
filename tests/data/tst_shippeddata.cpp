// The data that a fresh installation runs on: the deck file and the meaning
// store built from data/sens.txt, read back as the program reads them.
#include "code.h"
#include "deckfile.h"
#include "store.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <bit>
#include <cmath>

namespace
{

// Reads a whole file. A failure to open aborts the run through qFatal, since every test needs
// these files.
QByteArray contenu(const QString &nom)
{
    QFile f(nom);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("%s: %s", qPrintable(nom), qPrintable(f.errorString()));
    return f.readAll();
}

// Strips spaces and tabs at both ends only; other characters, such as a carriage return, stay.
QStringView sansblancs(QStringView s)
{
    while (!s.isEmpty() && (s.front() == u' ' || s.front() == u'\t'))
        s = s.sliced(1);
    while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\t'))
        s.chop(1);
    return s;
}

// Each key's paragraph as the program should show it: the source lines of
// the key joined by single spaces, with a final space.
QMap<int, QString> paragraphes(const QString &source)
{
    QMap<int, QString> p;
    // Text before the first bracketed key lands under key -1, which is not an expected key, so
    // keysOfTheSourceAndTheStore fails on such a source.
    int cle = -1;
    for (const QString &brute : QString::fromUtf8(contenu(source)).split(u'\n')) {
        const QStringView ligne = sansblancs(brute);
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        if (ligne.startsWith(u'[')) {
            // The key is what lies between the first and last characters, so [051] reads 51. toInt
            // gives 0 for text that is not a number.
            cle = ligne.mid(1, ligne.size() - 2).toInt();
            continue;
        }
        // Lines are joined by one space, with one more after the last, matching what lecdir puts
        // in texte.
        p[cle] += ligne.toString() + u' ';
    }
    return p;
}

// Keys 0 to 7, then for each of the 22 cards the keys card * 10 + 1 to card * 10 + 4; for example,
// card 3 gives 31 to 34. That makes 8 + 88 = 96 keys.
QSet<int> clesattendues()
{
    QSet<int> cles;
    for (int k = 0; k <= 7; ++k)
        cles.insert(k);
    for (int carte = 1; carte <= 22; ++carte)
        for (int aspect = 1; aspect <= 4; ++aspect)
            cles.insert(carte * 10 + aspect);
    return cles;
}

// Reads four bytes as a little-endian float32, the layout of the key and line number fields of a
// record.
float flottant(const char *p)
{
    return std::bit_cast<float>(qFromLittleEndian<quint32>(p));
}

} // namespace

using namespace Qt::StringLiterals;

class TestShippedData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keysOfTheSourceAndTheStore();
    void storeIsWellFormed();
    void lecdirGivesTheSourceParagraph_data();
    void lecdirGivesTheSourceParagraph();
    void cardsOpenWithTheirNames();
    void deckFileHoldsTheCardsInOrder();
    void everyCardOfTheDeckHasItsPicture();

private:
    QTemporaryDir dossier_;
    // Working directory to restore in cleanupTestCase.
    QString ancien_;
    QMap<int, QString> source_;
    QByteArray store_;
};

void TestShippedData::initTestCase()
{
    QVERIFY(dossier_.isValid());
    source_ = paragraphes(QStringLiteral(MELVANE_SOURCE_SENS));
    store_ = contenu(QStringLiteral(MELVANE_STORE));
    // lecdir opens the store by its bare name in the working directory.
    QVERIFY(QFile::copy(QStringLiteral(MELVANE_STORE), dossier_.filePath("zo.dir")));
    ancien_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dossier_.path()));
}

void TestShippedData::cleanupTestCase()
{
    QDir::setCurrent(ancien_);
}

void TestShippedData::keysOfTheSourceAndTheStore()
{
    const QList<int> source = source_.keys();
    QCOMPARE(QSet<int>(source.begin(), source.end()), clesattendues());

    QSet<int> store;
    // Only whole records are read here; a trailing partial record is caught by the size check in
    // storeIsWellFormed.
    for (qsizetype i = 0; i + Main::taillefiche <= store_.size(); i += Main::taillefiche)
        store.insert(int(flottant(store_.constData() + i)));
    QCOMPARE(store, clesattendues());
}

void TestShippedData::storeIsWellFormed()
{
    QVERIFY(!store_.isEmpty());
    QCOMPARE(store_.size() % Main::taillefiche, 0);
    float avant = -1, rangavant = 0;
    for (qsizetype i = 0; i < store_.size(); i += Main::taillefiche) {
        const qsizetype n = i / Main::taillefiche + 1;
        const float cle = flottant(store_.constData() + i);
        const float rang = flottant(store_.constData() + i + 4);
        const QByteArray phrase = store_.mid(i + 8, Main::taillephrase);
        const QByteArray ou = "record " + QByteArray::number(n);

        QVERIFY2(cle >= 0 && cle == std::floor(cle), ou);
        if (cle == avant) {
            QVERIFY2(rang == rangavant + 1, ou);
        } else {
            QVERIFY2(cle > avant, ou + " is out of order");
            QVERIFY2(rang == 1, ou);
        }
        avant = cle;
        rangavant = rang;

        // Text from the first byte, then spaces to the end of the line.
        const QByteArray texte = phrase.trimmed();
        QVERIFY2(!texte.isEmpty(), ou + " is blank");
        QVERIFY2(phrase.startsWith(texte), ou);
        // The phrase must be text from its first byte, followed only by spaces up to the end of
        // the field.
        QCOMPARE(phrase.mid(texte.size()), QByteArray(phrase.size() - texte.size(), ' '));
        for (const char c : texte) {
            const auto u = uchar(c);
            QVERIFY2(u >= 0x20 && u != 0x7f, ou + " holds a control byte");
            // Bytes that Windows-1252 leaves undefined.
            QVERIFY2(u != 0x81 && u != 0x8d && u != 0x8f && u != 0x90 && u != 0x9d, ou);
        }
    }
}

void TestShippedData::lecdirGivesTheSourceParagraph_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("numero");
    QList<int> cles = clesattendues().values();
    std::sort(cles.begin(), cles.end());
    // The key texts that the help page and the readings hand to lecdir.
    for (const int k : cles) {
        // Keys 0 to 7 are written 000 to 007. A card key is written as two digits of the card and
        // one of the aspect, so 31 becomes 031 and 224 stays 224.
        const QString cle =
            k <= 7 ? QStringLiteral("00%1").arg(k)
                   : QStringLiteral("%1%2").arg(k / 10, 2, 10, QLatin1Char('0')).arg(k % 10);
        QTest::addRow("%s", qPrintable(cle)) << cle << k;
    }
}

void TestShippedData::lecdirGivesTheSourceParagraph()
{
    QFETCH(QString, cle);
    QFETCH(int, numero);
    QVERIFY(source_.contains(numero));
    // texte is seeded with a marker, so a lookup that writes nothing fails the comparison instead
    // of matching a stale paragraph.
    Main::texte = QStringLiteral("inchangé");
    qint16 trouve = 0;
    Main::lecdir(QStringLiteral("zo.dir"), cle, trouve);
    QCOMPARE(trouve, qint16(1));
    QCOMPARE(Main::texte, source_.value(numero));
}

void TestShippedData::cardsOpenWithTheirNames()
{
    const QStringList noms = {
        u"Le Bateleur"_s,       u"La Papesse"_s,
        u"L’Impératrice"_s,     u"L’Empereur"_s,
        u"Le Pape"_s,           u"L’Amoureux"_s,
        u"Le Chariot"_s,        u"La Justice"_s,
        u"L’Hermite"_s,         u"La Roue de Fortune"_s,
        u"La Force"_s,          u"Le Pendu"_s,
        u"L’Arcane sans nom"_s, u"Tempérance"_s,
        u"Le Diable"_s,         u"La Maison Dieu"_s,
        u"L’Étoile"_s,          u"La Lune"_s,
        u"Le Soleil"_s,         u"Le Jugement"_s,
        u"Le Monde"_s,          u"Le Mat"_s,
    };
    for (int carte = 1; carte <= 22; ++carte) {
        // Key card * 10 + 1, for example 11 for card 1, must begin with the card's name.
        const QString general = source_.value(carte * 10 + 1);
        QVERIFY2(general.startsWith(noms[carte - 1]), qPrintable(general));
    }
}

void TestShippedData::deckFileHoldsTheCardsInOrder()
{
    QByteArray attendu;
    for (int carte = 1; carte <= 22; ++carte)
        attendu += QStringLiteral("zo%1\r\n").arg(carte, 2, 10, QLatin1Char('0')).toLatin1();
    QCOMPARE(contenu(QStringLiteral(MELVANE_DECK)), attendu);
}

// Read as the program reads it, each code of the shipped deck names a card
// picture that fills its place on the result window exactly.
void TestShippedData::everyCardOfTheDeckHasItsPicture()
{
    QTemporaryDir dir;
    // lecjeu reads zocards.txt from the working directory, so the deck is copied under that name,
    // and the directory is changed for that call only.
    QVERIFY(QFile::copy(QStringLiteral(MELVANE_DECK), dir.filePath("zocards.txt")));
    const QString avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // jeu is cleared first, so the slots checked afterwards are the ones lecjeu filled.
    Main::jeu.fill({});
    Main::lecjeu();
    QVERIFY(QDir::setCurrent(avant));
    for (int slot = 0; slot < 22; ++slot) {
        QImageReader r(QStringLiteral(MELVANE_CARDS "/") + Main::nomimage(Main::jeu[slot]));
        QCOMPARE(r.format(), QByteArray("jpeg"));
        // Each picture must be a JPEG of exactly 185 by 350 pixels, the size of its place on the
        // result window.
        QCOMPARE(r.size(), QSize(185, 350));
    }
}

QTEST_GUILESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
