// Where the three windows really lie under each window manager: at each
// showing, and after what a user or another program can do to them, each
// window's frame lies on the screen and covers the work area, and the
// program is then at rest. Judged from the X server (the frame is the
// window's ancestor that is a child of the root window, less the edges it
// leaves transparent where it has an alpha channel), not from what the
// program asked.
#include "ecran.h"
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace Ecran;

namespace
{

QString texte(QRect r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The frame lies on the screen but for `bord` pixels, and each of its sides
// within 2 pixels of the work area's.
bool couvre(QRect cadre, QRect zone, QRect ecran, int bord)
{
    return !cadre.isEmpty() && ecran.adjusted(-bord, -bord, bord, bord).contains(cadre) &&
           std::abs(cadre.left() - zone.left()) <= 2 && std::abs(cadre.top() - zone.top()) <= 2 &&
           std::abs(cadre.right() - zone.right()) <= 2 &&
           std::abs(cadre.bottom() - zone.bottom()) <= 2;
}

// The CPU time of each thread of a process, by name and id: which of them
// woke up when the program did not stay at rest.
QMap<QString, qint64> fils(qint64 pid)
{
    QMap<QString, qint64> t;
    const QString d = QStringLiteral("/proc/%1/task/").arg(pid);
    for (const QString &id : QDir(d).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nom(d + id + "/comm"), temps(d + id + "/schedstat");
        if (nom.open(QIODevice::ReadOnly) && temps.open(QIODevice::ReadOnly))
            t.insert(QString::fromUtf8(nom.readAll().trimmed()) + ' ' + id,
                     temps.readAll().split(' ').value(0).toLongLong());
    }
    return t;
}

QString reveils(const QMap<QString, qint64> &avant, const QMap<QString, qint64> &apres)
{
    QStringList r;
    for (auto i = avant.cbegin(); i != avant.cend(); ++i) {
        if (!apres.contains(i.key()))
            r << i.key() + QStringLiteral(" ended");
        else if (apres[i.key()] != i.value())
            r << QStringLiteral("%1 %2 µs").arg(i.key()).arg((apres[i.key()] - i.value()) / 1000);
    }
    for (auto i = apres.cbegin(); i != apres.cend(); ++i)
        if (!avant.contains(i.key()))
            r << i.key() + QStringLiteral(" started");
    return r.join(", ");
}

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

    std::unique_ptr<XSession> x_;
    QProcess programme_;
    QString dossier_;    // this manager's screenshots
    QStringList fautes_; // every check that failed, with what was seen
    int cliche_ = 0;
    int bord_ = 0; // pixels of frame that this manager does not draw

    // A check that failed; the test goes on, to show what the other
    // windows and actions do.
    void faute(const QString &quoi)
    {
        fautes_ << quoi;
        qWarning("%s", qPrintable(quoi));
    }

    // Watches a window's frame from `depuis` on until it has covered the
    // work area for half a second; wrong 1.5 s after `depuis`, it is a
    // fault. The program must then come to rest, the frame where it was.
    void verifier(const QString &fenetre, quint64 id, const QString &etape,
                  QElapsedTimer depuis = {})
    {
        if (!depuis.isValid())
            depuis.start();
        QRect cadre, zone;
        qint64 bon = -1;
        for (;;) {
            cadre = x_->drawnFrame(id);
            zone = x_->workArea();
            const qint64 ms = depuis.elapsed();
            if (couvre(cadre, zone, x_->screen(), bord_)) {
                if (bon < 0)
                    bon = ms;
                if (ms - bon >= 500)
                    break;
            } else {
                bon = -1;
                if (ms > 1500)
                    break;
            }
            QThread::msleep(20);
        }
        const QString vu =
            QStringLiteral("%1, %2: frame %3 (client %4), work area %5")
                .arg(fenetre, etape, texte(cadre), texte(x_->client(id)), texte(zone));
        if (bon < 0)
            faute(vu + QStringLiteral(": not covered after 1500 ms"));

        // At rest: two seconds without any CPU, within the three windows of
        // two seconds that follow. What the last input set off may still
        // run in the first ones (Qt's timers after a pointer motion, a
        // paint under the sanitizers on a loaded machine, the image
        // scaling threads that end 30 s after their last use): shown, not
        // a fault. A program that keeps working never gets there.
        const qint64 pid = programme_.processId();
        qint64 cpu = -1;
        QStringList reveille;
        for (int essai = 0; essai < 3 && cpu != 0; ++essai) {
            const qint64 avant = XSession::cpuTime(pid);
            const QMap<QString, qint64> filsAvant = fils(pid);
            QThread::msleep(2000);
            cpu = avant < 0 ? -1 : XSession::cpuTime(pid) - avant;
            if (cpu != 0)
                reveille << QStringLiteral("%1 µs (%2)")
                                .arg(cpu / 1000)
                                .arg(reveils(filsAvant, fils(pid)));
        }
        if (cpu != 0)
            faute(vu + QStringLiteral(": never 2 s at rest: ") + reveille.join(", then "));
        const QRect ensuite = x_->drawnFrame(id);
        if (ensuite != cadre)
            faute(vu + QStringLiteral(": moved to %1 at rest").arg(texte(ensuite)));

        qInfo("%s: %s; %s", qPrintable(vu),
              bon < 0 ? "NOT COVERED" : qPrintable(QStringLiteral("covered after %1 ms").arg(bon)),
              cpu != 0             ? "NOT AT REST"
              : reveille.isEmpty() ? "at rest"
                                   : qPrintable("at rest after " + reveille.join(", then ")));
        QString nom = etape;
        nom.replace(' ', '-');
        x_->screenshot(QStringLiteral("%1/%2-%3-%4.png")
                           .arg(dossier_)
                           .arg(++cliche_, 2, 10, QChar('0'))
                           .arg(fenetre, nom));
    }

    // Puts a window that was left astray back where its frame covers the
    // work area, as another program would, so that the next action starts
    // from there.
    void remettre(const QString &fenetre, quint64 id, QRect place)
    {
        const QString n = QString::number(id);
        x_->run("wmctrl", {"-i", "-r", n, "-b", "remove,maximized_vert,maximized_horz"});
        x_->run("xdotool",
                {"windowsize", n, QString::number(place.width()), QString::number(place.height())});
        // Managers differ in which corner a move request places: aimed
        // again by what is left.
        QPoint vise = place.topLeft();
        for (int essai = 0; essai < 3; ++essai) {
            x_->run("xdotool",
                    {"windowmove", n, QString::number(vise.x()), QString::number(vise.y())});
            QThread::msleep(300);
            const QPoint reste = place.topLeft() - x_->client(id).topLeft();
            if (reste.isNull())
                break;
            vise += reste;
        }
        qInfo("%s: put back to %s: client %s, frame %s", qPrintable(fenetre),
              qPrintable(texte(place)), qPrintable(texte(x_->client(id))),
              qPrintable(texte(x_->drawnFrame(id))));
    }

    // What another program, then a user, may do to a window: ask to resize
    // and move it, drag it by its title bar, ask to maximize it. Each starts
    // from the frame over the work area; its time is counted from its end.
    void agir(const QString &fenetre, quint64 id)
    {
        const QString n = QString::number(id);
        // Where the client area lies when the frame covers the work area.
        const QRect place =
            x_->client(id).translated(x_->workArea().topLeft() - x_->drawnFrame(id).topLeft());
        const auto apres = [&](const QString &etape, const std::function<QStringList()> &commande) {
            if (!couvre(x_->drawnFrame(id), x_->workArea(), x_->screen(), bord_))
                remettre(fenetre, id, place);
            const QStringList c = commande();
            if (c.isEmpty())
                return;
            x_->run(c[0], c.mid(1));
            QElapsedTimer t;
            t.start();
            verifier(fenetre, id, etape, t);
        };
        apres("resize request", [&] {
            return QStringList{"xdotool", "windowsize", n, "400", "300"};
        });
        apres("move request", [&] {
            return QStringList{"xdotool", "windowmove", n, "200", "150"};
        });
        apres("title-bar drag", [&] {
            const QRect cadre = x_->drawnFrame(id);
            const int titre = x_->client(id).top() - cadre.top();
            if (titre < 10) {
                qInfo("%s: no title bar (frame %s, client %s)", qPrintable(fenetre),
                      qPrintable(texte(cadre)), qPrintable(texte(x_->client(id))));
                return QStringList();
            }
            // From the middle of the title bar, by (200, 150) in four moves.
            const QPoint de(cadre.center().x(), cadre.top() + titre / 2);
            QStringList glisse{"xdotool", "mousemove", "--sync"};
            glisse += {QString::number(de.x()), QString::number(de.y()), "mousedown", "1"};
            for (int i = 1; i <= 4; ++i)
                glisse += {"sleep", "0.05", "mousemove", QString::number(de.x() + 50 * i),
                           QString::number(de.y() + 75 * i / 2)};
            return glisse + QStringList{"sleep", "0.1", "mouseup", "1"};
        });
        // Last: awesome keeps a window maximized whatever is asked after.
        apres("maximize request", [&] {
            return QStringList{"wmctrl", "-i", "-r", n, "-b", "add,maximized_vert,maximized_horz"};
        });
    }

    // A window that did not come: what became of the program.
    QString absente(const QString &quoi)
    {
        QString programme = QStringLiteral("running");
        if (programme_.state() == QProcess::NotRunning)
            programme = programme_.exitStatus() == QProcess::CrashExit
                            ? QStringLiteral("was killed by signal %1").arg(programme_.exitCode())
                            : QStringLiteral("ended with status %1").arg(programme_.exitCode());
        return QStringLiteral("%1 is not shown; the program %2").arg(quoi, programme);
    }

private slots:
    void placement_data()
    {
        QTest::addColumn<QString>("gestionnaire");
        // Pixels on each side of the frame window that the manager does not
        // draw, and keeps off screen on its own maximized windows: mutter's
        // frame passes the frame it declares by one pixel all round.
        QTest::addColumn<int>("bord");
        for (const char *g : {"openbox", "xfwm4", "metacity", "mutter", "kwin_x11", "icewm",
                              "fluxbox", "i3", "awesome", "jwm"})
            QTest::newRow(g) << QString::fromLatin1(g) << (qstrcmp(g, "mutter") == 0 ? 1 : 0);
        QTest::newRow("none") << QString() << 0;
    }

    // One whole consultation, checked at each showing; the actions on the
    // three windows as each is first shown.
    void placement()
    {
        QFETCH(QString, gestionnaire);
        QFETCH(int, bord);
        bord_ = bord;
        const QString binaire = XSession::managerProgram(gestionnaire);
        if (!binaire.isEmpty() && QStandardPaths::findExecutable(binaire).isEmpty())
            QSKIP(qPrintable(binaire + " is not installed (scripts/setup.sh --tests)"));
        dossier_ = QStringLiteral(ARTEFACTS "/") + QTest::currentDataTag();
        QDir(dossier_).removeRecursively();
        QVERIFY(QDir().mkpath(dossier_));
        fautes_.clear();
        cliche_ = 0;

        x_ = std::make_unique<XSession>(gestionnaire);
        QVERIFY2(x_->ok(), qPrintable(x_->error()));
        QTemporaryDir travail;
        QVERIFY(travail.isValid());
        const QString d = travail.path() + '/';
        QVERIFY(QFile::copy(MELVANE_DATA "/zo.dir", d + "zo.dir"));
        for (int i = 1; i <= 22; ++i) {
            const QString nom = QStringLiteral("zo%1.jpg").arg(i, 2, 10, QChar('0'));
            QVERIFY(QFile::copy(MELVANE_DATA "/cards/" + nom, d + nom));
        }
        QVERIFY(QFile::copy(MELVANE_DECK, d + "zocards.txt"));
        programme_.setProcessChannelMode(QProcess::ForwardedChannels);
        programme_.setWorkingDirectory(travail.path());
        programme_.setProcessEnvironment(x_->environment());
        programme_.start(MELVANE_BIN, {});
        QVERIFY(programme_.waitForStarted());

        const quint64 choix = x_->window(titreChoix);
        QVERIFY2(choix, qPrintable(absente("the menu at start")));
        verifier("menu", choix, "shown at start");
        agir("menu", choix);

        // The measure of rest sees the program work: building the table.
        const qint64 cpu = XSession::cpuTime(programme_.processId());
        x_->click(centre(x_->origin(choix), tirage));
        const quint64 table = x_->window(titreTirage);
        QVERIFY2(table, qPrintable(absente("the card table after Tirage")));
        QVERIFY2(XSession::cpuTime(programme_.processId()) > cpu,
                 "the program's CPU time did not grow while it built the table");
        verifier("table", table, "shown after Tirage");
        agir("table", table);

        for (int n : {1, 8, 20})
            x_->click(carte(x_->origin(table), n));
        const quint64 tir3 = x_->window(titreTir3);
        QVERIFY2(tir3, qPrintable(absente("the result after three cards")));
        verifier("result", tir3, "shown after three cards");
        agir("result", tir3);

        x_->click(centre(x_->origin(tir3), ok));
        QVERIFY2(x_->window(titreTirage), qPrintable(absente("the card table after OK")));
        verifier("table", table, "shown after OK");
        x_->click(centre(x_->origin(table), retour));
        QVERIFY2(x_->window(titreChoix), qPrintable(absente("the menu after Retour")));
        verifier("menu", choix, "shown after Retour");
        x_->click(centre(x_->origin(choix), tirage));
        QVERIFY2(x_->window(titreTirage), qPrintable(absente("the card table again after Tirage")));
        verifier("table", table, "shown again after Tirage");

        x_->click(centre(x_->origin(table), retour));
        QVERIFY2(x_->window(titreChoix), qPrintable(absente("the menu after the last Retour")));
        x_->click(centre(x_->origin(choix), fin));
        QVERIFY2(programme_.waitForFinished(15000), "the program did not end after Fin");
        QCOMPARE(programme_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme_.exitCode(), 0);

        // Each fault is in a warning above: a message this long would be cut.
        QVERIFY2(fautes_.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2")
                                                   .arg(fautes_.size())
                                                   .arg(fautes_.value(0))));
    }

    void cleanup()
    {
        if (programme_.state() != QProcess::NotRunning) {
            programme_.kill();
            programme_.waitForFinished();
        }
        x_.reset();
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
