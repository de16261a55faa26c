// The builder of the meaning store, run as the build runs it, on small
// sources written for each case.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <bit>

namespace
{

// code stays -1 when the tool did not finish normally.
struct Sortie {
    int code = -1;
    QString erreurs;
};

// Runs the tool in the given folder and waits up to 30 seconds. A timeout or a crash returns the
// default Sortie, whose code of -1 fails every exit-code check.
Sortie lance(const QString &dossier, const QStringList &arguments)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.start(QStringLiteral(MELVANE_STORE_TOOL), arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

bool ecris(const QString &nom, const QByteArray &octets)
{
    QFile f(nom);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

QByteArray lis(const QString &nom)
{
    QFile f(nom);
    // The marker stands for an unreadable file, so it can never match an expected store, not even
    // an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// One record: key and line number as little-endian float32, then the line
// in Windows-1252 padded with spaces to 79 bytes.
QByteArray fiche(float cle, float rang, const QByteArray &phrase)
{
    QByteArray r(8, '\0');
    qToLittleEndian(std::bit_cast<quint32>(cle), r.data());
    qToLittleEndian(std::bit_cast<quint32>(rang), r.data() + 4);
    // Each record is 8 + 79 = 87 bytes.
    return r + phrase + QByteArray(79 - phrase.size(), ' ');
}

// Written as zo.dir before each run, so that a build is seen replacing it and a refusal is seen
// leaving it.
const QByteArray precedent = "the store of an earlier build";

} // namespace

class TestStoreTool : public QObject
{
    Q_OBJECT

private slots:
    void builds_data();
    void builds();
    void refuses_data();
    void refuses();
    void reportsFileErrors();
};

void TestStoreTool::builds_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("store");

    // Eight words of nine letters, joined by seven spaces, fill 72 + 7 = 79 bytes, exactly one
    // record line.
    const QByteArray neuf(9, 'a');
    const QByteArray huit = (QList<QByteArray>(8, neuf)).join(' '); // 79 bytes

    // Keys come out in numeric order, 2 before 11. The lines of a key are trimmed and joined with
    // single spaces, and the UTF-8 characters of key 2 become one Windows-1252 byte each.
    QTest::newRow("keys sorted, lines joined, blanks and comments skipped")
        << QByteArray("# note\n[11]\n  Un  deux\n\ttrois.\t\n\n# autre\n[2]\n"
                      "\xC3\x80 \xC2\xAB\xC2\xA0"
                      "c\xC3\xB4t\xC3\xA9\xC2\xA0\xC2\xBB "
                      "\xE2\x80\x99\xE2\x80\xA6 \xE2\x80\x93 \xC5\x93\xE2\x82\xAC\n")
        << fiche(2, 1,
                 "\xC0 \xAB\xA0"
                 "c\xF4t\xE9\xA0\xBB \x92\x85 \x96 \x9C\x80") +
               fiche(11, 1, "Un deux trois.");
    QTest::newRow("byte order mark and CR LF")
        << QByteArray("\xEF\xBB\xBF[0]\r\nUne ligne.\r\n[1]\r\nDeux.")
        << fiche(0, 1, "Une ligne.") + fiche(1, 1, "Deux.");
    QTest::newRow("a full line of 79 bytes, then the next")
        << QByteArray("[5]\n" + huit + " bb\n") << fiche(5, 1, huit) + fiche(5, 2, "bb");
    QTest::newRow("cut before the word that overflows")
        << QByteArray("[5]\n" + huit.left(69) + " ccc\ndddddd\n")
        << fiche(5, 1, huit.left(69) + " ccc") + fiche(5, 2, "dddddd");
    // Each é takes two bytes in UTF-8 but one in Windows-1252, so 79 of them fit one line: the
    // width counted is the output width.
    QTest::newRow("a word of 79 accented letters")
        << QByteArray("[7]\nx " + QByteArray("\xC3\xA9").repeated(79) + " y\n")
        << fiche(7, 1, "x") + fiche(7, 2, QByteArray("\xE9").repeated(79)) + fiche(7, 3, "y");
    // [051] is key 51, so it sorts after key 6.
    QTest::newRow("key given with leading zeros")
        << QByteArray("[051]\nUn.\n[6]\nDeux.\n") << fiche(6, 1, "Deux.") + fiche(51, 1, "Un.");
    // 16777216 is 2^24, which a float32 holds exactly; 16777217 cannot be held exactly and is
    // refused in refuses_data.
    QTest::newRow("largest key") << QByteArray("[16777216]\nFin.\n")
                                 << fiche(16777216.0f, 1, "Fin.");
    // A source of only comments and blanks gives an empty store, not an error.
    QTest::newRow("empty source") << QByteArray("# rien\n\n") << QByteArray();
}

void TestStoreTool::builds()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, store);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QVERIFY(ecris(dossier.filePath("sens.txt"), source));
    QVERIFY(ecris(dossier.filePath("zo.dir"), precedent));

    const Sortie s = lance(dossier.path(), {"sens.txt", "zo.dir"});
    QCOMPARE(s.erreurs, QString());
    QCOMPARE(s.code, 0);
    QCOMPARE(lis(dossier.filePath("zo.dir")), store);
}

void TestStoreTool::refuses_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("cause");

    // Each row gives the 1-based source line and the cause. The tool must print "sens.txt:line:
    // cause" and exit with code 1.
    QTest::newRow("character outside Windows-1252")
        << QByteArray("[3]\nUn sourire\n\xE2\x98\xBA ici.\n") << 3
        << "clé 3 : le caractère « ☺ » (U+263A)";
    QTest::newRow("narrow no-break space") << QByteArray("[40]\nOui\xE2\x80\xAF!\n") << 2
                                           << "clé 40 : le caractère « \u202F » (U+202F)";
    QTest::newRow("character beyond 16 bits") << QByteArray("[5]\nBravo \xF0\x9F\x8E\x89\n") << 2
                                              << "clé 5 : le caractère « 🎉 » (U+1F389)";
    QTest::newRow("control character") << QByteArray("[6]\nUn\x07"
                                                     "bip\n")
                                       << 2 << "clé 6 : le caractère de contrôle U+0007";
    QTest::newRow("text that is not UTF-8")
        << QByteArray("[7]\nUn.\nd\xE9j\xE0\n") << 3 << "clé 7 : la ligne n’est pas du texte UTF-8";
    QTest::newRow("word over 79 bytes")
        << QByteArray("[12]\nUn " + QByteArray(80, 'a') + "\n") << 2 << "clé 12 : le mot « aaaa";
    // 80 é are 160 bytes of UTF-8 but 80 bytes in Windows-1252, one over the limit.
    QTest::newRow("word over 79 bytes in Windows-1252, not in letters")
        << QByteArray("[12]\n" + QByteArray("\xC3\xA9").repeated(80) + "\n") << 2
        << "clé 12 : le mot « éééé";
    // The reported line is that of the second occurrence, and the cause names the line of the
    // first.
    QTest::newRow("duplicate key") << QByteArray("[5]\nUn.\n[6]\nDeux.\n[5]\nTrois.\n") << 5
                                   << "la clé 5 est déjà donnée ligne 1";
    QTest::newRow("duplicate key written otherwise")
        << QByteArray("[5]\nUn.\n[005]\nDeux.\n") << 3 << "la clé 5 est déjà donnée ligne 1";
    QTest::newRow("key not a number")
        << QByteArray("[cinq]\nUn.\n") << 1 << "« [cinq] » n’est pas une clé";
    QTest::newRow("negative key") << QByteArray("[-1]\nUn.\n") << 1 << "« [-1] » n’est pas une clé";
    QTest::newRow("fractional key")
        << QByteArray("[1.5]\nUn.\n") << 1 << "« [1.5] » n’est pas une clé";
    QTest::newRow("empty key") << QByteArray("[0]\nUn.\n[]\nDeux.\n") << 3
                               << "« [] » n’est pas une clé";
    QTest::newRow("text after the key")
        << QByteArray("[5] Un.\n") << 1 << "« [5] Un. » n’est pas une clé";
    QTest::newRow("key too large for a float32")
        << QByteArray("[16777217]\nUn.\n") << 1 << "« [16777217] » n’est pas une clé";
    QTest::newRow("key far too large") << QByteArray("[99999999999999999999999]\nUn.\n") << 1
                                       << "« [99999999999999999999999] » n’est pas une clé";
    // A key whose following lines are only comments and blanks has no text. The error points at
    // the key's own line.
    QTest::newRow("key without text")
        << QByteArray("[5]\n# rien\n\n[6]\nUn.\n") << 1 << "clé 5 : la clé n’a aucun texte";
    QTest::newRow("last key without text")
        << QByteArray("[5]\nUn.\n[6]\n") << 3 << "clé 6 : la clé n’a aucun texte";
    QTest::newRow("text before the first key")
        << QByteArray("# titre\nUn.\n[5]\nDeux.\n") << 2 << "du texte avant la première clé";
}

// A refused source leaves the earlier store as it was, and no stray file.
void TestStoreTool::refuses()
{
    QFETCH(QByteArray, source);
    QFETCH(int, ligne);
    QFETCH(QString, cause);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QVERIFY(ecris(dossier.filePath("sens.txt"), source));
    QVERIFY(ecris(dossier.filePath("zo.dir"), precedent));

    const Sortie s = lance(dossier.path(), {"sens.txt", "zo.dir"});
    QCOMPARE(s.code, 1);
    const QString attendu = QStringLiteral("sens.txt:%1: ").arg(ligne);
    QVERIFY2(s.erreurs.contains(attendu + cause), qPrintable(s.erreurs));
    QCOMPARE(lis(dossier.filePath("zo.dir")), precedent);
    // The folder must hold only the two files, so any temporary file the tool wrote must be gone.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"sens.txt", "zo.dir"}));
}

void TestStoreTool::reportsFileErrors()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString d = dossier.path();
    QVERIFY(ecris(dossier.filePath("sens.txt"), "[0]\nUn.\n"));
    QVERIFY(QDir(d).mkdir("dossier.dir"));

    // With one argument the tool prints usage and exits with 2; file errors exit with 1.
    Sortie s = lance(d, {"sens.txt"});
    QCOMPARE(s.code, 2);
    QVERIFY2(s.erreurs.startsWith("Usage"), qPrintable(s.erreurs));

    s = lance(d, {"absent.txt", "zo.dir"});
    QCOMPARE(s.code, 1);
    QVERIFY2(s.erreurs.contains("Impossible d’ouvrir la source") &&
                 s.erreurs.contains(QDir::toNativeSeparators(dossier.filePath("absent.txt"))),
             qPrintable(s.erreurs));

    // Neither a folder in place of the store nor a missing folder stops
    // root, unlike a read-only file.
    for (const QString cible : {"dossier.dir", "manque/zo.dir"}) {
        s = lance(d, {"sens.txt", cible});
        QCOMPARE(s.code, 1);
        QVERIFY2(s.erreurs.contains("Impossible d’écrire le fichier des significations") &&
                     s.erreurs.contains(QDir::toNativeSeparators(dossier.filePath(cible))),
                 qPrintable(s.erreurs));
    }
    // The folder standing in place of the store is left as it was, and no zo.dir is created beside
    // it.
    QVERIFY(QFileInfo(dossier.filePath("dossier.dir")).isDir());
    QVERIFY(!QFile::exists(dossier.filePath("zo.dir")));
}

QTEST_GUILESS_MAIN(TestStoreTool)
#include "tst_storetool.moc"
