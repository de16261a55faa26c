// "Fin" when the deck file cannot be written: the real program in a real X
// window, a failure made for real under it (a file-size limit, or a failed
// sync or close injected by melvane_panne), the message box answered as a
// person would. The program must end with status 1 and its French message
// naming the file and the cause, the deck file as the failure leaves it and
// no temporary file beside it.
#include "ecran.h"
#include "ordinaire.h"
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Ecran;

namespace
{

QByteArray lire(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

QList<QByteArray> lignes(const QByteArray &octets)
{
    QList<QByteArray> l = octets.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// What the deck file holds after the failure.
enum Apres {
    Ancien,  // the former deck, byte for byte
    Nouveau, // a whole new deck: the same 22 cards, one CR LF line each
    Debut,   // the start of a new deck, whole lines of distinct cards
};

} // namespace

class TestFin : public QObject
{
    Q_OBJECT

    std::unique_ptr<XSession> x_;
    QProcess programme_;

    // The program's window that is no bigger than a message box, once the
    // menu is gone; 0 if none comes or the program ends first.
    quint64 boite(int ms)
    {
        QElapsedTimer t;
        t.start();
        do {
            const QString ids = x_->run("xdotool", {"search", "--onlyvisible", "--pid",
                                                    QString::number(programme_.processId())});
            const QStringList l = ids.split('\n', Qt::SkipEmptyParts);
            if (l.size() == 1) {
                const QString info = x_->run("xwininfo", {"-id", l.first()});
                const int largeur =
                    QRegularExpression("Width:\\s+(\\d+)").match(info).captured(1).toInt();
                if (largeur > 0 && largeur < 700)
                    return l.first().toULongLong();
            }
            QThread::msleep(100);
        } while (programme_.state() == QProcess::Running && t.elapsed() < ms);
        return 0;
    }

private slots:
    void initTestCase()
    {
        QDir(ARTEFACTS).removeRecursively();
        QVERIFY(QDir().mkpath(ARTEFACTS));
        x_ = std::make_unique<XSession>();
        QVERIFY2(x_->ok(), "Xvfb and openbox did not start");
    }

    void cleanup()
    {
        if (programme_.state() != QProcess::NotRunning) {
            programme_.kill();
            programme_.waitForFinished();
        }
    }

    void failedWrite_data()
    {
        QTest::addColumn<QString>("panne"); // the call made to fail, if any
        QTest::addColumn<int>("limite");    // bytes a file may hold, 0: no limit
        QTest::addColumn<bool>("enPlace");  // the folder takes no new file
        QTest::addColumn<QString>("cause"); // the end of the message
        QTest::addColumn<int>("apres");     // what the deck file holds then
        const QString taille = QStringLiteral("le fichier dépasse la taille permise");
        const QString es = QStringLiteral("erreur d’entrée-sortie");
        QTest::newRow("size limit, replaced: former deck kept")
            << QString() << 60 << false << taille << int(Ancien);
        QTest::newRow("size limit, in place: first 60 bytes of the new deck")
            << QString() << 60 << true << taille << int(Debut);
        QTest::newRow("failed sync, replaced: former deck kept")
            << "fsync" << 0 << false << es << int(Ancien);
        QTest::newRow("failed sync, in place: new deck written, not known to be on disk")
            << "fsync" << 0 << true << es << int(Nouveau);
        QTest::newRow("failed close, in place: new deck written, not known to be on disk")
            << "close" << 0 << true << es << int(Nouveau);
    }

    void failedWrite()
    {
        QFETCH(QString, panne);
        QFETCH(int, limite);
        QFETCH(bool, enPlace);
        QFETCH(QString, cause);
        QFETCH(int, apres);

        // In place means a folder that takes no new file and a deck file open
        // to writing. Root is not stopped by file modes, so as root the
        // program runs as the user "nobody" (uid 65534).
        QStringList commande;
        if (enPlace) {
            const std::optional<QStringList> prefixe = Ordinaire::prefixe();
            if (!prefixe)
                QSKIP("running as root without setpriv: no ordinary user to write as");
            commande = *prefixe;
        }
        const QFile::Permissions lecture = Ordinaire::lecture, ecriture = Ordinaire::ecriture,
                                 passage = Ordinaire::passage;
        // Everything in a folder that the ordinary user may go through, the
        // program and the fault included: the build tree may lie where he
        // may not.
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(QFile::setPermissions(base.path(), lecture | passage | QFile::WriteOwner));
        const QString programme = base.filePath("melvane");
        QVERIFY(QFile::copy(MELVANE_BIN, programme));
        const QString bibliotheque = base.filePath("libpanne.so");
        QVERIFY(QFile::copy(PANNE, bibliotheque));
        const QString dossier = QDir(base.path()).canonicalPath() + "/travail";
        QVERIFY(QDir().mkdir(dossier));
        QVERIFY(QFile::copy(MELVANE_DATA "/zo.dir", dossier + "/zo.dir"));
        for (int i = 1; i <= 22; ++i) {
            const QString nom = QStringLiteral("zo%1.jpg").arg(i, 2, 10, QChar('0'));
            QVERIFY(QFile::copy(MELVANE_DATA "/cards/" + nom, dossier + '/' + nom));
        }
        const QString jeu = dossier + "/zocards.txt";
        QVERIFY(QFile::copy(MELVANE_DECK, jeu));
        QVERIFY(QFile::setPermissions(jeu, lecture | ecriture));
        const QByteArray avant = lire(jeu);
        const QStringList contenu =
            QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY(QFile::setPermissions(dossier,
                                      enPlace ? lecture | passage : lecture | ecriture | passage));
        auto rouvre =
            qScopeGuard([&] { QFile::setPermissions(dossier, lecture | ecriture | passage); });

        QProcessEnvironment env = x_->environment();
        if (!panne.isEmpty()) {
            env.insert("LD_PRELOAD", bibliotheque);
            env.insert("PANNE", panne);
            env.insert("PANNE_FICHIER", jeu);
            // Under AddressSanitizer the fault's library comes before its
            // runtime, which it would otherwise refuse.
            QStringList asan = env.value("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
            asan << "verify_asan_link_order=0";
            env.insert("ASAN_OPTIONS", asan.join(':'));
        }
        programme_.setProcessEnvironment(env);
        programme_.setWorkingDirectory(dossier);
        // As a shell leaves it: SIGXFSZ at its default action (which kills),
        // and the size limit, if any.
        programme_.setChildProcessModifier([limite] {
            std::signal(SIGXFSZ, SIG_DFL);
            if (limite) {
                rlimit r;
                getrlimit(RLIMIT_FSIZE, &r);
                r.rlim_cur = rlim_t(limite);
                setrlimit(RLIMIT_FSIZE, &r);
            }
        });
        commande << programme;
        programme_.start(commande.takeFirst(), commande);
        QVERIFY(programme_.waitForStarted());

        // The menu, drawn, then "Fin".
        const quint64 menu = x_->window(titreChoix);
        QVERIFY(menu);
        const QRect option = pixels(x_->origin(menu), fin);
        const QString cliche = QStringLiteral(ARTEFACTS "/%1.png")
                                   .arg(QString(QTest::currentDataTag())
                                            .replace(QRegularExpression("[^A-Za-z0-9]+"), "-"));
        QElapsedTimer t;
        t.start();
        while (verts(x_->screenshot(cliche), option) < 20 && t.elapsed() < 10000)
            QThread::msleep(200);
        // The click waits for the pointer to move there: it may already be
        // there from the case before.
        x_->run("xdotool", {"mousemove", "0", "0"});
        x_->click(option.center());

        // The message box, alone on the screen, answered with Return.
        if (boite(15000)) {
            x_->screenshot(cliche);
            x_->key("Return");
        }
        QVERIFY(programme_.waitForFinished(15000));
        const QString erreurs = QString::fromUtf8(programme_.readAllStandardError());
        QVERIFY2(programme_.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("killed by a signal; standard error:\n") + erreurs));
        QCOMPARE(programme_.exitCode(), 1);
        QVERIFY2(erreurs.endsWith('\n'), qPrintable(erreurs));
        QCOMPARE(
            erreurs.split('\n', Qt::SkipEmptyParts).last(),
            QStringLiteral("Impossible d’écrire le fichier du jeu « %1 » : %2").arg(jeu, cause));
        // The fault was made, and on the call the row names.
        if (!panne.isEmpty())
            QVERIFY2(erreurs.contains(QStringLiteral("panne : %1(").arg(panne)),
                     qPrintable(erreurs));

        rouvre.dismiss();
        QVERIFY(QFile::setPermissions(dossier, lecture | ecriture | passage));
        const QByteArray ecrit = lire(jeu);
        QList<QByteArray> cartes = lignes(ecrit);
        switch (apres) {
        case Ancien:
            QCOMPARE(ecrit, avant);
            break;
        case Nouveau: {
            QCOMPARE(ecrit.size(), avant.size());
            QList<QByteArray> a = lignes(avant);
            std::sort(a.begin(), a.end());
            std::sort(cartes.begin(), cartes.end());
            QCOMPARE(cartes, a);
            break;
        }
        case Debut: {
            QCOMPARE(ecrit.size(), limite);
            QVERIFY2(ecrit.endsWith("\r\n"), ecrit.constData());
            const QList<QByteArray> a = lignes(avant);
            for (const QByteArray &c : cartes)
                QVERIFY2(a.contains(c) && cartes.count(c) == 1, ecrit.constData());
            break;
        }
        }
        QCOMPARE(QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 contenu);
    }
};

QTEST_GUILESS_MAIN(TestFin)
#include "tst_fin.moc"
