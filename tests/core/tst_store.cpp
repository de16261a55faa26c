/*
 * Drives lecdir over small stores written into a temporary working directory, and checks the found
 * flag it sets and the paragraph it leaves in the shared texte. Before every test, init moves into
 * that directory, deletes zo.dir and resets texte to AVANT, so a lookup that must leave texte
 * alone is seen to do so. Stores are built from (key, line number, phrase) records with magasin
 * and fiche. A damaged or unopenable store must make lecdir throw Echec, with a message that names
 * the absolute native path and the cause. Further tests count open descriptors and, through
 * lecdirlus, the records each lookup reads.
 */
#include "failure.h"
#include "store.h"
#include "storefixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

#include <sys/stat.h>

using namespace Main;

namespace
{

// The six records of the reference example: (cle, rang) and phrases P1..P6.
QByteArray exemple()
{
    // Keys 0, 1, 2 and 11, with key 1 spread over three lines, so the rows below can probe a hit
    // inside a key of several lines, gaps between keys, and both ends of the store.
    return magasin(
        {{0, 1, "P1"}, {1, 1, "P2"}, {1, 2, "P3"}, {1, 3, "P4"}, {2, 1, "P5"}, {11, 1, "P6"}});
}

// Counts the entries of /proc/self/fd, one per open descriptor of this process, so a leak shows as
// a higher count after many lookups.
int descripteurs()
{
    return int(QDir("/proc/self/fd")
                   .entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files | QDir::Dirs)
                   .size());
}

} // namespace

// Every slot runs with the temporary directory as the working directory, because lecdir is handed
// bare names such as zo.dir.
class TestStore : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Runs before every test function. Removing zo.dir lets missingStoreIsCreatedEmpty see a fresh
    // creation, and the AVANT marker shows whether a lookup wrote to texte.
    void init()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir::setCurrent(dir_.path()));
        QFile::remove("zo.dir");
        texte = QStringLiteral("AVANT");
    }

    // Each row gives the store bytes, the key text handed to lecdir, the expected flag and the
    // expected texte. A miss expects AVANT because lecdir must not touch texte then.
    void lookup_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<int>("trouve");
        QTest::addColumn<QString>("attendu");

        const QByteArray ex = exemple();
        // A hit yields every line of the key, each followed by one space, whichever of its records
        // the search landed on.
        QTest::newRow("key of three lines, hit on line 2") << ex << "1" << 1 << "P2 P3 P4 ";
        QTest::newRow("first key, record 1") << ex << "0" << 1 << "P1 ";
        QTest::newRow("absent between keys") << ex << "5" << 0 << "AVANT";
        QTest::newRow("last key, end of store") << ex << "11" << 1 << "P6 ";
        QTest::newRow("below the first key") << ex << "-3" << 0 << "AVANT";
        QTest::newRow("above the last key") << ex << "99" << 0 << "AVANT";
        // The key text is read as a leading integer: leading zeros vanish, an empty text reads as
        // 0, and anything after the digits is ignored, as the next rows show.
        QTest::newRow("key text 000 is key 0") << ex << "000" << 1 << "P1 ";
        QTest::newRow("empty key text is key 0") << ex << "" << 1 << "P1 ";
        QTest::newRow("011 and 11 are one key") << ex << "011" << 1 << "P6 ";
        QTest::newRow("key text with text after the number") << ex << "2abc" << 1 << "P5 ";

        const QByteArray trois =
            magasin({{3, 1, "un"}, {3, 2, "deux"}, {3, 3, "trois"}, {4, 1, "x"}, {5, 1, "y"}});
        // Bisection on 5 records hits record 3, the third line of key 3.
        QTest::newRow("hit on the third line steps back two")
            << trois << "3" << 1 << "un deux trois ";
        QTest::newRow("line numbers not whole are rounded")
            << magasin(
                   {{2, 1, "a"}, {3, 1, "un"}, {3, 2.2f, "deux"}, {3, 2.9f, "trois"}, {4, 1, "x"}})
            << "3" << 1 << "un deux trois ";

        // An empty phrase trims to nothing but still adds its separating space, so a and b end up
        // two spaces apart: a, space, nothing, space, b, space.
        QTest::newRow("line of spaces gives one space")
            << magasin({{7, 1, "a"}, {7, 2, ""}, {7, 3, "b"}}) << "7" << 1 << "a  b ";
        // Only leading and trailing spaces are removed; inner runs of spaces stay as written.
        QTest::newRow("spaces trimmed at both ends only")
            << magasin({{7, 1, "   deux  mots   "}}) << "7" << 1 << "deux  mots ";
        // Trimming strips spaces only, so the leading tab and the embedded zero byte of this
        // four-byte phrase both reach texte.
        QTest::newRow("tab and zero bytes are kept") << magasin({{7, 1, QByteArray("\ta\0b", 4)}})
                                                     << "7" << 1 << QString::fromUtf8("\ta\0b ", 5);
        // Phrase bytes are decoded as Windows-1252, the encoding the store tool writes, so bytes
        // above 0x7F come back as the accented letters and punctuation shown.
        QTest::newRow("Windows-1252 decoded")
            << magasin({{7, 1,
                         "Le c\x9C"
                         "ur sinc\xE8re \x85"}})
            << "7" << 1 << QString::fromUtf8("Le cœur sincère … ");

        // Only whole records count: the 40 bytes of a seventh record after P6 are not gathered as
        // a second line of key 11.
        QByteArray partiel = exemple() + fiche(11, 2, "CACHE").left(40);
        QTest::newRow("trailing partial record never gathered") << partiel << "11" << 1 << "P6 ";
        // 86 bytes are one short of a full record, so key 9 exists only in a partial record and is
        // not found.
        QByteArray partiel2 = magasin({{0, 1, "P1"}}) + fiche(9, 1, "CACHE").left(86);
        QTest::newRow("trailing partial record never searched") << partiel2 << "9" << 0 << "AVANT";

        // Neither an empty file nor one of 86 bytes holds a whole record, so both lookups miss
        // without an error.
        QTest::newRow("empty store") << QByteArray() << "0" << 0 << "AVANT";
        QTest::newRow("store of 86 bytes") << fiche(0, 1, "P").left(86) << "0" << 0 << "AVANT";
    }

    void lookup()
    {
        QFETCH(QByteArray, store);
        QFETCH(QString, cle);
        QFETCH(int, trouve);
        QFETCH(QString, attendu);
        QVERIFY(ecrire("zo.dir", store));

        // The flag starts at 7, so the comparison proves that lecdir stored 0 or 1 rather than
        // leaving it as it was.
        qint16 flag = 7;
        lecdir("zo.dir", cle, flag);
        QCOMPARE(int(flag), trouve);
        QCOMPARE(texte, attendu);
    }

    // After a hit, then a miss, texte still holds P2 P3 P4. The hit on key 2 must then give P5
    // alone, so gathering starts from an empty texte rather than appending.
    void foundAfterMissEmptiesFirst()
    {
        QVERIFY(ecrire("zo.dir", exemple()));
        qint16 t;
        lecdir("zo.dir", "1", t);
        lecdir("zo.dir", "5", t);
        QCOMPARE(texte, QStringLiteral("P2 P3 P4 "));
        lecdir("zo.dir", "2", t);
        QCOMPARE(t, qint16(1));
        QCOMPARE(texte, QStringLiteral("P5 "));
    }

    void missingStoreIsCreatedEmpty()
    {
        qint16 t = 1;
        lecdir("zo.dir", "0", t);
        QCOMPARE(t, qint16(0));
        QCOMPARE(texte, QStringLiteral("AVANT"));
        QFileInfo fi("zo.dir");
        QVERIFY(fi.isFile());
        QCOMPARE(fi.size(), 0);
        // With the mode that any other new file gets.
        QFile::remove("zo.dir");
        // With umask 027 the created file must come out 0640, that is 0666 with the masked bits
        // cleared, so the lookup creates it with the default mode and does not force one.
        const mode_t masque = ::umask(027);
        lecdir("zo.dir", "0", t);
        ::umask(masque);
        struct stat etat;
        QCOMPARE(::stat("zo.dir", &etat), 0);
        QCOMPARE(etat.st_mode & 0777, mode_t(0640));
    }

    void fifoInPlaceOfTheStoreHoldsNothing()
    {
        // A FIFO at the store's name must read as an empty store: a miss, with texte untouched.
        QCOMPARE(::mkfifo("zo.dir", 0600), 0);
        qint16 t = 1;
        lecdir("zo.dir", "0", t);
        QCOMPARE(t, qint16(0));
        QCOMPARE(texte, QStringLiteral("AVANT"));
        QFile::remove("zo.dir");
    }

    void trailingSpacesOfTheNameAreDropped()
    {
        QVERIFY(ecrire("zo.dir", exemple()));
        qint16 t;
        // The name is trimmed at its end before opening, so "zo.dir  " reads zo.dir, and no file
        // with the spaced name is created.
        lecdir("zo.dir  ", "2", t);
        QCOMPARE(t, qint16(1));
        QCOMPARE(texte, QStringLiteral("P5 "));
        QVERIFY(!QFile::exists("zo.dir  "));
    }

    void damagedStore_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("cause");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("line number steps before record 1")
            << magasin({{1, 3, "a"}, {2, 1, "b"}, {3, 1, "c"}}) << "1"
            << "la fiche 1 (clé 1) porte le numéro de ligne 3, qui ferait commencer la clé "
               "avant le début du fichier";
        // With three records the bisection reaches record 2 first. Its key is NaN, so the lookup
        // fails there, whatever key was asked.
        QTest::newRow("key not a number")
            << magasin({{1, 1, "a"}, {nan, 1, "b"}, {3, 1, "c"}}) << "3"
            << "la fiche 2 ne porte pas de clé valide";
        QTest::newRow("line number infinite")
            << magasin({{1, 1, "a"}, {2, inf, "b"}, {3, 1, "c"}}) << "2"
            << "la fiche 2 (clé 2) ne porte pas de numéro de ligne valide";
        QTest::newRow("line number not a number")
            << magasin({{1, 1, "a"}, {2, nan, "b"}, {3, 1, "c"}}) << "2"
            << "la fiche 2 (clé 2) ne porte pas de numéro de ligne valide";
        // A preallocated or wiped file: every record reads as key 0, line 0.
        QTest::newRow("store of zero bytes")
            << QByteArray(7 * 87, '\0') << "0"
            << "la fiche 4 (clé 0) porte le numéro de ligne 0, inférieur à 1";
        // Bisection hits record 3, line 1 of key 1; record 4 is gathered next.
        QTest::newRow("line number below 1 met while gathering")
            << magasin({{0, 1, "a"}, {0, 2, "b"}, {1, 1, "c"}, {1, 0, "d"}, {2, 1, "e"}}) << "1"
            << "la fiche 4 (clé 1) porte le numéro de ligne 0, inférieur à 1";
        // A negative line number is refused as below 1.
        QTest::newRow("line number steps past the end")
            << magasin({{1, 1, "a"}, {2, -5, "b"}, {3, 1, "c"}}) << "2"
            << "la fiche 2 (clé 2) porte le numéro de ligne -5, inférieur à 1";
        QTest::newRow("every line numbered 1")
            << magasin({{0, 1, "a"}, {0, 1, "b"}, {0, 1, "c"}, {0, 1, "d"}, {0, 1, "e"}}) << "0"
            << "la fiche 4 (clé 0) porte le numéro de ligne 1 au lieu de 2";
        // 2.4 rounds to 2, not to the 3 that record 4 needs. The message prints the raw value with
        // a decimal comma.
        QTest::newRow("line number out of place while gathering")
            << magasin({{0, 1, "a"}, {3, 1, "b"}, {3, 2, "c"}, {3, 2.4f, "d"}, {4, 1, "e"}}) << "3"
            << "la fiche 4 (clé 3) porte le numéro de ligne 2,4 au lieu de 3";
        // Bisection hits record 3, which says that key 2 begins at record 1.
        QTest::newRow("line number steps back into another key")
            << magasin({{1, 1, "a"}, {1, 2, "b"}, {2, 3, "c"}, {3, 1, "d"}, {4, 1, "e"}}) << "2"
            << "la fiche 3 (clé 2) porte le numéro de ligne 3, mais la fiche 1, qui devrait en "
               "porter la ligne 1, est de la clé 1";
    }

    // texte must still read AVANT after the throw, so a failed lookup leaves no partial paragraph
    // behind.
    void damagedStore()
    {
        QFETCH(QByteArray, store);
        QFETCH(QString, cle);
        QFETCH(QString, cause);
        QVERIFY(ecrire("zo.dir", store));
        qint16 t;
        try {
            lecdir("zo.dir", cle, t);
            QFAIL("a damaged store was read without complaint");
        } catch (const Echec &e) {
            // The path in the message is the absolute native path of zo.dir in the working
            // directory.
            QCOMPARE(e.message(),
                     QStringLiteral("Le fichier des significations « %1 » est endommagé : %2")
                         .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath("zo.dir")),
                              cause));
        }
        QCOMPARE(texte, QStringLiteral("AVANT"));
    }

    // A large store of zero bytes is refused at the first record of key 0
    // that the bisection hits, without gathering the rest.
    void zeroStoreRefusedAtOnce()
    {
        {
            QFile f("zo.dir");
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(1'000'000 * 87));
        }
        qint16 t;
        QVERIFY_THROWS_EXCEPTION(Echec, lecdir("zo.dir", "0", t));
        // lecdirlus counts the records read by the last lookup, so 1 means that the very first
        // probe threw.
        QCOMPARE(lecdirlus(), 1);
        QCOMPARE(texte, QStringLiteral("AVANT"));
        QFile::remove("zo.dir");
    }

    // The wording depends on which step failed: a folder is opened and then refused, while a
    // missing folder or a file in the path fails when the store is created.
    void storeThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder") << "dossier"
                                  << "Impossible d’ouvrir le fichier des significations « %1 » : "
                                     "c’est un dossier";
        QTest::newRow("missing folder") << "absent/zo.dir"
                                        << "Impossible de créer le fichier des significations "
                                           "« %1 » : le fichier ou son dossier n’existe pas";
        QTest::newRow("a file in the path")
            << "fichier/zo.dir"
            << "Impossible de créer le fichier des significations « %1 » : un élément du chemin "
               "n’est pas un dossier";
    }

    void storeThatCannotBeOpened()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, message);
        // The folder and the plain file are made for every row, so each path meets its obstacle.
        QVERIFY(QDir().mkpath("dossier"));
        QVERIFY(ecrire("fichier", "x"));
        qint16 t;
        try {
            lecdir(fichier, "0", t);
            QFAIL("a store was read where none can be");
        } catch (const Echec &e) {
            QCOMPARE(e.message(), message.arg(QDir::toNativeSeparators(
                                      QDir::current().absoluteFilePath(fichier))));
        }
        // Creating the store must not create missing parent folders.
        QVERIFY(!QFileInfo::exists("absent"));
        QDir().rmdir("dossier");
        QFile::remove("fichier");
    }

    // Hits, misses and thrown errors each run many times. The open count must be unchanged
    // afterwards, so every path closes the store, the throwing one included.
    void noDescriptorLeftOpen()
    {
        QVERIFY(ecrire("zo.dir", exemple()));
        const int avant = descripteurs();
        qint16 t;
        for (int i = 0; i < 50; ++i) {
            lecdir("zo.dir", "1", t);
            lecdir("zo.dir", "5", t);
            lecdir("zo.dir", "99", t);
        }
        QVERIFY(ecrire("zo.dir", magasin({{1, 5, "a"}})));
        for (int i = 0; i < 20; ++i) {
            try {
                lecdir("zo.dir", "1", t);
            } catch (const Echec &) {
            }
        }
        QCOMPARE(descripteurs(), avant);
    }

    // A lookup reads at most floor(log2 N) + 1 records while it bisects, then
    // one per line of the key and one more, and never a record past N.
    void recordsReadInAMillion()
    {
        const qint64 n = 1'000'000;
        {
            // Keys 0, 2, 4, ... each of two lines; odd keys are missing.
            QFile f("zo.dir");
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray bloc;
            for (qint64 i = 0; i < n; ++i) {
                bloc += fiche(float((i / 2) * 2), float(i % 2 + 1), "ligne");
                // Flushing in blocks of about 1 MiB keeps memory bounded while 87 MB are written.
                if (bloc.size() > (1 << 20)) {
                    QVERIFY(f.write(bloc) == bloc.size());
                    bloc.clear();
                }
            }
            QVERIFY(f.write(bloc) == bloc.size());
        }
        // For a million records, log2 is about 19.93, so the floor is 19 and a bisection reads at
        // most 20 records.
        const int bisection = int(std::floor(std::log2(double(n)))) + 1;
        qint16 t;
        for (const char *cle : {"0", "2", "500000", "999996", "999998"}) {
            lecdir("zo.dir", cle, t);
            QCOMPARE(t, qint16(1));
            QCOMPARE(texte, QStringLiteral("ligne ligne "));
            // A hit may read 20 bisection records, plus the 2 lines of the key, plus the 1 record
            // that ends it: 23 in all.
            QVERIFY2(lecdirlus() <= bisection + 2 + 1, cle);
        }
        // Misses, including keys beyond either end of the store, stop after the bisection alone.
        for (const char *cle : {"1", "777777", "1000001", "-1"}) {
            lecdir("zo.dir", cle, t);
            QCOMPARE(t, qint16(0));
            QVERIFY2(lecdirlus() <= bisection, cle);
        }
        QFile::remove("zo.dir");
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
