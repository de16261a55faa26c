// How the program ends: "Fin" and the close boxes write the deck file and
// end with status 0; a file that cannot be read, a card picture that cannot
// be loaded or a display that cannot be opened ends it with a message and
// status 1, the deck file as it was. Each case runs the program in a child
// process.
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace
{

struct Fin {
    int statut;
    QString sortie;
    QString erreurs;
};

Fin lance(const QString &dossier, const QString &scenario)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ENFANT), {scenario});
    if (!p.waitForFinished(60000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

} // namespace

class TestFailures : public QObject
{
    Q_OBJECT

private slots:
    void endings_data();
    void endings();
    void failures_data();
    void failures();
    void noDisplay_data();
    void noDisplay();
};

void TestFailures::endings_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("Fin") << "fin";
    QTest::newRow("close box of the menu") << "fermechoix";
    QTest::newRow("close box of the card table") << "fermetirage";
}

void TestFailures::endings()
{
    QFETCH(QString, scenario);
    Fixture::Atelier a;
    a.jeu22();
    const QByteArray avant = contenu(a.chemin("zocards.txt"));
    const Fin f = lance(a.chemin("."), scenario);
    QCOMPARE(f.statut, 0);
    QCOMPARE(f.sortie, QString());
    // The deck, shuffled, one CR LF line per card.
    const QByteArray apres = contenu(a.chemin("zocards.txt"));
    QVERIFY(apres != avant);
    QList<QByteArray> l = apres.split('\n');
    QCOMPARE(l.takeLast(), QByteArray());
    QCOMPARE(l.size(), 22);
    std::sort(l.begin(), l.end());
    QCOMPARE(l.join('\n') + '\n', avant);
}

void TestFailures::failures_data()
{
    QTest::addColumn<QByteArray>("deck"); // "-": no deck file
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("visibles");
    QTest::addColumn<QString>("zo02"); // what zo02.jpg is (Atelier::special), empty: nothing
    QByteArray deck;
    for (int n = 1; n <= 22; ++n)
        deck += "zo" + QByteArray::number(n).rightJustified(2, '0') + "\r\n";
    QByteArray abime(87, ' ');
    abime.replace(0, 4, QByteArray("\x00\x00\xc0\x7f", 4)); // a key that is not a number
    QTest::newRow("no deck file") << QByteArray("-") << QByteArray() << "fin"
                                  << "zocards.txt"
                                  << "" << QString();
    // One card in the deck, and its picture: of any three cards drawn, at
    // least two are empty codes, whatever the shuffle.
    QTest::newRow("empty code of a short deck file")
        << QByteArray("zo01\r\n") << QByteArray() << "cartes 1 2 4"
        << "/.jpg"
        << "Résultat" << QString();
    QTest::newRow("deck code with no picture") << deck << QByteArray() << "cartes 1 2 3"
                                               << "/zo"
                                               << "Résultat" << QString();
    QTest::newRow("damaged store") << deck << abime << "aide"
                                   << "zo.dir"
                                   << "Le Tarot Oraculaire de Melvane." << QString();
    // Card pictures that are not picture files end the draw at once.
    const QByteArray zo02 = QByteArray("zo02\r\n").repeated(22);
    const QString ordinaire = "zo02.jpg » : ce n’est pas un fichier ordinaire";
    QTest::newRow("picture a FIFO")
        << zo02 << QByteArray() << "cartes 1 2 3" << ordinaire << "Résultat"
        << "fifo";
    QTest::newRow("picture a FIFO, drawn by Auto")
        << zo02 << QByteArray() << "auto" << ordinaire << "Résultat"
        << "fifo";
    QTest::newRow("picture a link to /dev/zero")
        << zo02 << QByteArray() << "cartes 1 2 3" << ordinaire << "Résultat"
        << "zero";
    QTest::newRow("picture a socket")
        << zo02 << QByteArray() << "cartes 1 2 3" << ordinaire << "Résultat"
        << "socket";
    QTest::newRow("picture a folder") << zo02 << QByteArray() << "cartes 1 2 3"
                                      << "zo02.jpg » : c’est un dossier"
                                      << "Résultat"
                                      << "dossier";
    QTest::newRow("picture a dangling link")
        << zo02 << QByteArray() << "cartes 1 2 3"
        << "zo02.jpg » : le fichier ou son dossier n’existe pas"
        << "Résultat"
        << "lienmort";
}

void TestFailures::failures()
{
    QFETCH(QByteArray, deck);
    QFETCH(QByteArray, store);
    QFETCH(QString, scenario);
    QFETCH(QString, message);
    QFETCH(QString, visibles);
    QFETCH(QString, zo02);
    Fixture::Atelier a;
    if (deck != "-")
        a.ecrit("zocards.txt", deck);
    if (!store.isEmpty())
        a.ecrit("zo.dir", store);
    a.image(QStringLiteral("zo01.jpg"), {185, 350}, Qt::red);
    if (!zo02.isEmpty())
        a.special(QStringLiteral("zo02.jpg"), zo02);
    const QByteArray avant = contenu(a.chemin("zocards.txt"));
    const Fin f = lance(a.chemin("."), scenario);
    QCOMPARE(f.statut, 1);
    // The same message in the box and on standard error.
    const QStringList sortie = f.sortie.split(u'\n');
    QVERIFY2(sortie.size() >= 2 && sortie[0].startsWith("boite:"), qPrintable(f.sortie));
    const QString texte = sortie[0].mid(6);
    QVERIFY2(texte.contains(message), qPrintable(texte));
    QVERIFY(f.erreurs.contains(texte + u'\n'));
    QCOMPARE(sortie[1], "visibles:" + visibles);
    QCOMPARE(contenu(a.chemin("zocards.txt")), avant);
}

void TestFailures::noDisplay_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value, set in a session that has no display
    QTest::addColumn<QString>("message");
    // A display number with no server behind it.
    int n = 4200;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
        ++n;
    const QString absent = QStringLiteral(":%1").arg(n);
    const QString aucun = QStringLiteral("Impossible d’ouvrir un affichage graphique : aucun n’est "
                                         "désigné (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)");
    QTest::newRow("no display named") << QStringList() << aucun;
    QTest::newRow("a display with no server")
        << QStringList{"DISPLAY=" + absent}
        << QStringLiteral("Impossible d’ouvrir l’affichage graphique « %1 »").arg(absent);
    QTest::newRow("a Wayland display with no server")
        << QStringList{"WAYLAND_DISPLAY=melvane-absent"}
        << QStringLiteral("Impossible d’ouvrir l’affichage graphique « melvane-absent »");
    QTest::newRow("a platform plugin that does not exist")
        << QStringList{"QT_QPA_PLATFORM=melvane-absent"} << aucun;
}

// The program itself, started from a text console: no crash, one line of
// its own after Qt's, and no file touched.
void TestFailures::noDisplay()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, message);
    Fixture::Atelier a;
    a.jeu22();
    const QByteArray avant = contenu(a.chemin("zocards.txt"));
    QProcess p;
    p.setWorkingDirectory(a.chemin("."));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    for (const QString &v : variables)
        env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MELVANE), {});
    QVERIFY(p.waitForFinished(60000));
    const QString erreurs = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(erreurs.endsWith(message + u'\n'), qPrintable(erreurs));
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
    QCOMPARE(contenu(a.chemin("zocards.txt")), avant);
    QCOMPARE(QDir(a.chemin(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"zocards.txt"});
}

QTEST_MAIN(TestFailures)
#include "tst_failures.moc"
