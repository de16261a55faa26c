/*
 * Tests lecjeu and ecrjeu, which read and write the global 23 slots jeu as the file "zocards.txt"
 * in the working folder and throw Echec with a French message when they fail. All tests share one
 * temporary folder that init makes current; init also removes any former file and clears the
 * slots. The read rows pin how line ends split lines, that bytes are kept as held, and how many
 * lines reach the slots. The write rows pin the CR LF layout, the truncation of a longer former
 * file, and failures. The last tests limit file size, run the separate writer as an ordinary user
 * under set folder and file modes, or fill a small tmpfs, then look at what is left on disk.
 */
#include "deckfile.h"
#include "failure.h"
#include "ordinaire.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Main;

namespace
{

// Gives the marker "<absent>" when the file cannot be opened, so a missing file is told apart from
// an empty one.
QByteArray lire(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

bool ecrire(const QString &nom, const QByteArray &octets)
{
    QFile f(nom);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// code(5) is "zo05" and code(12) is "zo12".
QByteArray code(int i)
{
    return "zo" + QByteArray::number(i).rightJustified(2, '0');
}

QByteArray fichier22()
{
    // 22 lines of 6 bytes each, 132 bytes in all.
    QByteArray b;
    for (int i = 1; i <= 22; ++i)
        b += code(i) + "\r\n";
    return b;
}

// The deck that the writer run by writeAsAnOrdinaryUser() writes.
QByteArray fichier22aLenvers()
{
    QByteArray b;
    for (int i = 22; i >= 1; --i)
        b += code(i) + "\r\n";
    return b;
}

QList<QByteArray> slots23()
{
    // All 23 slots, slot 22 included, so tests see what reading left past the 22nd line.
    return QList<QByteArray>(jeu.begin(), jeu.end());
}

QList<QByteArray> attendu(QList<QByteArray> debut)
{
    // Pads with empty byte arrays up to 23, the state init leaves in unread slots:
    // attendu({"zo01"}) is "zo01" followed by 22 empty entries.
    debut.resize(23);
    return debut;
}

} // namespace

class TestDeckFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void init()
    {
        QVERIFY(QDir::setCurrent(dir_.path()));
        // The folder is shared by every test of the class, so an earlier test's file must go.
        QFile::remove("zocards.txt");
        jeu.fill({});
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QList<QByteArray>>("cases");

        QList<QByteArray> normal;
        for (int i = 1; i <= 22; ++i)
            normal << code(i);
        // A lone LF or a lone CR each end one line, but LF then CR end two, with an empty line
        // between. A last line without a line end is still read. A lone CR LF writes one empty
        // line into slot 0.
        QTest::newRow("22 CR LF lines") << fichier22() << attendu(normal);
        QTest::newRow("no CR LF after the last line") << fichier22().chopped(2) << attendu(normal);
        QTest::newRow("lone LF ends lines")
            << QByteArray("zo01\nzo02\n") << attendu({"zo01", "zo02"});
        QTest::newRow("lone CR ends lines")
            << QByteArray("zo01\rzo02\r") << attendu({"zo01", "zo02"});
        QTest::newRow("LF CR is two line ends")
            << QByteArray("zo01\n\rzo02") << attendu({"zo01", "", "zo02"});
        QTest::newRow("empty line in the middle")
            << QByteArray("zo01\r\n\r\nzo03\r\n") << attendu({"zo01", "", "zo03"});
        QTest::newRow("spaces kept")
            << QByteArray(" zo01 \r\n\tzo02\r\n") << attendu({" zo01 ", "\tzo02"});
        QTest::newRow("Windows-1252 bytes kept")
            << QByteArray("z\xE9\x9C\r\n") << attendu({"z\xE9\x9C"});
        QTest::newRow("empty file") << QByteArray() << attendu({});
        QTest::newRow("only CR LF") << QByteArray("\r\n") << attendu({""});

        QByteArray plus = fichier22() + "zo23\r\n";
        // The 23rd line fills slot 22, and lines after it are not read into any slot.
        QTest::newRow("23rd line into slot 22") << plus << (QList<QByteArray>(normal) << "zo23");
        QTest::newRow("lines after the 23rd dropped") << plus + "zo24\r\nzo25\r\n"
                                                      << (QList<QByteArray>(normal) << "zo23");
    }

    void read()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QList<QByteArray>, cases);
        QVERIFY(ecrire("zocards.txt", contenu));
        lecjeu();
        QCOMPARE(slots23(), cases);
        // Every row expects nfic to be -1 once reading has ended.
        QCOMPARE(nfic, -1);
    }

    void readKeepsSlotsAfterTheLastLine()
    {
        jeu[20] = "avant";
        QVERIFY(ecrire("zocards.txt", "zo01\r\n"));
        lecjeu();
        QCOMPARE(jeu[0], QByteArray("zo01"));
        // Slots past the file's last line keep what they held: slot 20 is not cleared by a
        // one-line file.
        QCOMPARE(jeu[20], QByteArray("avant"));
    }

    void readFailures_data()
    {
        QTest::addColumn<bool>("dossier");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing file") << false << "le fichier ou son dossier n’existe pas";
        QTest::newRow("folder in its place") << true << "c’est un dossier";
    }
    void readFailures()
    {
        QFETCH(bool, dossier);
        QFETCH(QString, cause);
        // A folder under the file's name makes the open fail with the folder cause.
        if (dossier)
            QVERIFY(QDir().mkdir("zocards.txt"));
        try {
            lecjeu();
            QFAIL("no failure reported");
        } catch (const Echec &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Impossible d’ouvrir le fichier du jeu « %1 » : %2")
                         .arg(QDir::current().absoluteFilePath("zocards.txt"), cause));
        }
        // In the "missing file" row there is no folder, and rmdir simply returns false.
        QDir().rmdir("zocards.txt");
    }

    void write_data()
    {
        QTest::addColumn<QList<QByteArray>>("cases");
        QTest::addColumn<QByteArray>("contenu");
        QList<QByteArray> normal;
        for (int i = 1; i <= 22; ++i)
            normal << code(i);
        normal << "zo23";
        // Slot 22 holds "zo23" but is not written: the file has exactly 22 lines.
        QTest::newRow("22 codes, slot 22 not written") << normal << fichier22();
        // Empty slots are written as empty lines, 22 CR LF pairs.
        QTest::newRow("empty deck, 22 empty lines")
            << attendu({}) << QByteArray("\r\n").repeated(22);
        QList<QByteArray> bizarre = attendu({" zo01 ", "z\xE9", "", "\t"});
        QByteArray b = " zo01 \r\nz\xE9\r\n\r\n\t\r\n";
        for (int i = 4; i < 22; ++i)
            b += "\r\n";
        QTest::newRow("bytes written as held") << bizarre << b;
    }

    void write()
    {
        QFETCH(QList<QByteArray>, cases);
        QFETCH(QByteArray, contenu);
        std::copy(cases.begin(), cases.end(), jeu.begin());
        // The former content is 173 bytes against 132 new ones, so comparing whole files shows
        // that the old tail is gone.
        QVERIFY(ecrire("zocards.txt", "ancien contenu plus long que le nouveau\r\n" + fichier22()));
        ecrjeu();
        QCOMPARE(lire("zocards.txt"), contenu);
        // Writing leaves the slots as they were.
        QCOMPARE(slots23(), cases);
    }

    void writeThenRead()
    {
        // The reversed order shows lines come back in file order. Slot 22 stays empty both ways,
        // since writing skips it and 22 lines do not reach it.
        for (int i = 0; i < 22; ++i)
            jeu[i] = code(22 - i);
        const auto avant = slots23();
        ecrjeu();
        jeu.fill({});
        lecjeu();
        QCOMPARE(slots23(), avant);
    }

    void writeFailsWhereAFolderStands()
    {
        QVERIFY(QDir().mkdir("zocards.txt"));
        try {
            ecrjeu();
            QFAIL("no failure reported");
        } catch (const Echec &e) {
            QVERIFY2(e.message().contains("zocards.txt"), qPrintable(e.message()));
        }
        // The failed write leaves the folder standing under the file's name.
        QVERIFY(QFileInfo("zocards.txt").isDir());
        QDir().rmdir("zocards.txt");
    }

    // The writer as an ordinary user, in a folder that takes new files or
    // not. Root is not stopped by file modes, so under root the writer runs
    // in a child process as the user "nobody" (uid 65534).
    void writeAsAnOrdinaryUser_data()
    {
        QTest::addColumn<bool>("dossierOuvert"); // may new files be made in the folder
        QTest::addColumn<QString>("fichier");    // the former file: "rw", "r" or "" (none)
        QTest::addColumn<int>("limite");         // bytes a file may hold, 0: no limit
        QTest::addColumn<QByteArray>("apres");   // the file afterwards
        QTest::addColumn<QString>("cause");      // empty: written
        const QByteArray ancien = "ancien contenu plus long que le nouveau\r\n" + fichier22();
        const QByteArray nouveau = fichier22aLenvers();
        // Expected outcomes: in an open folder the file is replaced. In a closed folder a writable
        // file is written in place, but with no file nothing can be made. A read-only file is
        // refused in either folder and kept. At 60 bytes, the closed-folder case leaves ten lines
        // "zo22\r\n" … "zo13\r\n", 10 × 6 = 60 bytes.
        QTest::newRow("open folder: replaced") << true << "rw" << 0 << nouveau << QString();
        QTest::newRow("open folder, new file") << true << "" << 0 << nouveau << QString();
        QTest::newRow("closed folder: written in place")
            << false << "rw" << 0 << nouveau << QString();
        QTest::newRow("open folder, read-only file")
            << true << "r" << 0 << ancien << "accès refusé";
        QTest::newRow("closed folder, read-only file")
            << false << "r" << 0 << ancien << "accès refusé";
        QTest::newRow("closed folder, no file")
            << false << "" << 0 << QByteArray("<absent>") << "accès refusé";
        QTest::newRow("open folder, disk full mid-write: former file kept")
            << true << "rw" << 60 << ancien << "le fichier dépasse la taille permise";
        QTest::newRow("closed folder, disk full mid-write: partly written in place")
            << false << "rw" << 60 << nouveau.left(60) << "le fichier dépasse la taille permise";
    }

    void writeAsAnOrdinaryUser()
    {
        QFETCH(bool, dossierOuvert);
        QFETCH(QString, fichier);
        QFETCH(int, limite);
        QFETCH(QByteArray, apres);
        QFETCH(QString, cause);
        const std::optional<QStringList> prefixe = Ordinaire::prefixe();
        // Empty prefix when not root; setpriv with uid and gid 65534 when root.
        if (!prefixe)
            QSKIP("running as root without setpriv: no ordinary user to write as");
        QStringList commande = *prefixe;
        using namespace Ordinaire;
        // Everything in a folder that the ordinary user may go through, the
        // writer included: the build tree may lie where he may not.
        QTemporaryDir base;
        QVERIFY(base.isValid());
        // Read and pass for everyone, so "nobody" can reach the folder and run the copy, while the
        // owner can still create entries in it.
        QVERIFY(QFile::setPermissions(base.path(), lecture | passage | QFile::WriteOwner));
        const QString ecrivain = base.filePath("ecrivain");
        QVERIFY(QFile::copy(ECRIVAIN, ecrivain));
        const QString dossier = base.filePath("dossier");
        QVERIFY(QDir().mkdir(dossier));
        const QString nom = dossier + "/zocards.txt";
        const QByteArray ancien = "ancien contenu plus long que le nouveau\r\n" + fichier22();
        if (!fichier.isEmpty()) {
            QVERIFY(ecrire(nom, ancien));
            // Modes are set for owner and others alike, so they hold whether the writer runs as
            // the test's user or as "nobody".
            QVERIFY(QFile::setPermissions(nom, fichier == "rw" ? lecture | ecriture : lecture));
        }
        // Without write on the folder no entry can be added or removed there, only existing files
        // changed.
        QVERIFY(QFile::setPermissions(dossier, dossierOuvert ? lecture | ecriture | passage
                                                             : lecture | passage));
        auto rouvre =
            qScopeGuard([&] { QFile::setPermissions(dossier, lecture | ecriture | passage); });

        QProcess p;
        p.setWorkingDirectory(dossier);
        commande << ecrivain;
        if (limite)
            commande << QString::number(limite);
        // The first element is the program: setpriv under root, otherwise the writer itself.
        p.start(commande.takeFirst(), commande);
        QVERIFY(p.waitForFinished(60000));
        const QString erreurs = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        if (cause.isEmpty()) {
            QCOMPARE(erreurs, QString());
            QCOMPARE(p.exitCode(), 0);
        } else {
            // Status 1 means a reported failure; the writer ends with 2 only if it could not set
            // its own size limit.
            QCOMPARE(p.exitCode(), 1);
            QCOMPARE(erreurs, QStringLiteral("Impossible d’écrire le fichier du jeu « %1 » : %2\n")
                                  .arg(nom, cause));
        }
        QCOMPARE(lire(nom), apres);
        // No temporary file left behind.
        QCOMPARE(QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 fichier.isEmpty() && !cause.isEmpty() ? QStringList()
                                                       : QStringList{"zocards.txt"});
    }

    // A disk that fills up mid-write: the size limit of the process makes
    // every write past 60 bytes fail, as a full disk does, and for root too.
    void fullDiskKeepsTheFormerFile()
    {
        const QByteArray ancien = fichier22();
        QVERIFY(ecrire("zocards.txt", ancien));
        for (int i = 0; i < 22; ++i)
            jeu[i] = code(i + 1) + "-nouveau";

        struct rlimit avant;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &avant), 0);
        // Ignoring SIGXFSZ turns a write past the limit into a failed call with EFBIG instead of
        // ending the test process.
        auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit petit = avant;
        petit.rlim_cur = 60;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &petit), 0);
        bool echec = false;
        QString message;
        try {
            ecrjeu();
        } catch (const Echec &e) {
            echec = true;
            message = e.message();
        }
        // Limit and signal are restored before any check, since a failed check returns at once and
        // would leave later tests limited to 60 bytes.
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, ancienSignal);

        QVERIFY(echec);
        QVERIFY2(message.contains("zocards.txt"), qPrintable(message));
        QVERIFY2(message.endsWith("le fichier dépasse la taille permise"), qPrintable(message));
        QCOMPARE(lire("zocards.txt"), ancien);
        // No temporary file is left beside the deck.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"zocards.txt"});
    }

    // The same on a real file system that runs out of room: a small tmpfs,
    // where the mount is allowed.
    void fullTmpfsKeepsTheFormerFile()
    {
        QTemporaryDir point;
        QProcess mount;
        // Mounting needs privileges the test may lack; 16 KiB leaves room for the deck and a
        // little more.
        mount.start("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", point.path()});
        if (!mount.waitForFinished() || mount.exitCode() != 0)
            QSKIP("mounting a tmpfs is not allowed here");
        // Unmounts on any exit from the test.
        auto demonter = qScopeGuard([&] { QProcess::execute("umount", {point.path()}); });
        QVERIFY(QDir::setCurrent(point.path()));
        const QByteArray ancien = fichier22();
        QVERIFY(ecrire("zocards.txt", ancien));
        // Fill the rest of the file system.
        QFile bourre("bourre");
        QVERIFY(bourre.open(QIODevice::WriteOnly));
        // Writes 512-byte blocks until a write or a flush fails, so the file system is full before
        // the deck is written.
        while (bourre.write(QByteArray(512, 'x')) == 512 && bourre.flush()) {
        }
        bourre.close();
        for (int i = 0; i < 22; ++i)
            jeu[i] = code(i + 1) + "-nouveau";
        try {
            ecrjeu();
            QFAIL("no failure reported");
        } catch (const Echec &e) {
            // A full file system gives its own cause, unlike the size-limit cause seen above.
            QVERIFY2(e.message().endsWith("le disque est plein"), qPrintable(e.message()));
        }
        QCOMPARE(lire("zocards.txt"), ancien);
        // Leaves the mount point before demonter runs, since a mount that is the working folder is
        // busy and cannot be unmounted.
        QVERIFY(QDir::setCurrent(dir_.path()));
    }
};

QTEST_GUILESS_MAIN(TestDeckFile)
#include "tst_deckfile.moc"
