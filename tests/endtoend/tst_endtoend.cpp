// The real program in a real X window, driven as a person drives it: pointer
// clicks and keys at screen points, screenshots checked by their pixels.
#include "ecran.h"
#include "xsession.h"

#include "readings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>

#include <signal.h>

using namespace Ecran;

namespace
{

// Mean difference per channel (0 to 255) between a part of the screen and a
// picture scaled to its size.
double ecart(const QImage &ecran, QRect r, const QImage &image)
{
    const QImage a = ecran.copy(r).convertToFormat(QImage::Format_RGB32);
    const QImage b = image.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double somme = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return somme / (3.0 * a.width() * a.height());
}

// Whether a part of the screen is the red face of a button.
bool rouge(const QImage &ecran, QPoint p)
{
    const QColor c = ecran.pixelColor(p);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// What the window manager holds of a window: its client area on the
// screen, its frame, its size hints and the actions it lets the user take.
struct Fenetre {
    QRect client;
    QMargins cadre;
    QSize minimum, maximum;
    QString actions;
};

Fenetre fenetre(const XSession &x, quint64 id)
{
    const QString info = x.run("xwininfo", {"-id", QString::number(id)});
    const auto nombre = [&info](const char *motif) {
        return QRegularExpression(motif).match(info).captured(1).toInt();
    };
    Fenetre f;
    f.client = QRect(nombre("Absolute upper-left X:\\s+(-?\\d+)"),
                     nombre("Absolute upper-left Y:\\s+(-?\\d+)"), nombre("Width:\\s+(\\d+)"),
                     nombre("Height:\\s+(\\d+)"));
    const QString p = x.run("xprop", {"-id", QString::number(id), "_NET_FRAME_EXTENTS",
                                      "WM_NORMAL_HINTS", "_NET_WM_ALLOWED_ACTIONS"});
    // Left, right, top, bottom.
    const auto m =
        QRegularExpression("_NET_FRAME_EXTENTS\\(CARDINAL\\) = (\\d+), (\\d+), (\\d+), (\\d+)")
            .match(p);
    f.cadre = QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                       m.captured(4).toInt());
    const auto taille = [&p](const QString &quoi) {
        const auto t =
            QRegularExpression("program specified " + quoi + " size: (\\d+) by (\\d+)").match(p);
        return QSize(t.captured(1).toInt(), t.captured(2).toInt());
    };
    f.minimum = taille("minimum");
    f.maximum = taille("maximum");
    f.actions = QRegularExpression("_NET_WM_ALLOWED_ACTIONS\\(ATOM\\) = (.*)").match(p).captured(1);
    return f;
}

// The work area of the screen, as the window manager gives it.
QRect travail(const XSession &x)
{
    const auto m = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)")
                       .match(x.run("xprop", {"-root", "_NET_WORKAREA"}));
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
            m.captured(4).toInt()};
}

QByteArray lire(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<XSession> x_;
    std::unique_ptr<QTemporaryDir> travail_;
    QProcess programme_;
    QList<QImage> cartes_; // zo01.jpg to zo22.jpg
    int cliche_ = 0;

    void preparer(bool avecJeu)
    {
        travail_ = std::make_unique<QTemporaryDir>();
        QVERIFY(travail_->isValid());
        const QString d = travail_->path() + '/';
        QVERIFY(QFile::copy(MELVANE_DATA "/zo.dir", d + "zo.dir"));
        for (int i = 1; i <= 22; ++i) {
            const QString nom = QStringLiteral("zo%1.jpg").arg(i, 2, 10, QChar('0'));
            QVERIFY(QFile::copy(MELVANE_DATA "/cards/" + nom, d + nom));
        }
        if (avecJeu)
            QVERIFY(QFile::copy(MELVANE_DECK, d + "zocards.txt"));
    }

    void demarrer()
    {
        programme_.setWorkingDirectory(travail_->path());
        programme_.setProcessEnvironment(x_->environment());
        programme_.start(MELVANE_BIN, {});
        QVERIFY(programme_.waitForStarted());
    }

    // A screenshot, saved among the artefacts. With a condition, screenshots
    // are taken again until it holds (the program may still be drawing) or
    // ten seconds have passed; the caller then checks the last one.
    QImage cliche(const QString &nom, const std::function<bool(const QImage &)> &condition = {})
    {
        const QString chemin =
            QStringLiteral(ARTEFACTS "/%1-%2.png").arg(++cliche_, 2, 10, QChar('0')).arg(nom);
        QElapsedTimer t;
        t.start();
        for (;;) {
            const QImage ecran = x_->screenshot(chemin);
            if (!condition || condition(ecran) || t.elapsed() > 10000)
                return ecran;
            QThread::msleep(200);
        }
    }

    // The card picture that a part of the screen shows: its number 1 to 22,
    // or 0 when none is clearly there.
    int reconnaitre(const QImage &ecran, QRect r)
    {
        QList<QPair<double, int>> e;
        for (int i = 0; i < 22; ++i)
            e.append({ecart(ecran, r, cartes_[i]), i + 1});
        std::sort(e.begin(), e.end());
        return e[0].first < 12 && e[1].first > 2 * e[0].first ? e[0].second : 0;
    }

    QList<int> resultat(const QString &nom)
    {
        const quint64 w = x_->window(titreTir3);
        if (!w)
            return {};
        const QPoint o = x_->origin(w);
        QList<int> vus;
        cliche(nom, [&](const QImage &ecran) {
            vus.clear();
            for (const Twips &p : places)
                vus << reconnaitre(ecran, pixels(o, p));
            return !vus.contains(0);
        });
        return vus;
    }

    void verifierJeuEcrit()
    {
        QByteArray attendu = lire(MELVANE_DECK);
        const QByteArray ecrit = lire(travail_->filePath("zocards.txt"));
        QCOMPARE(ecrit.size(), 132);
        QCOMPARE(ecrit.count("\r\n"), 22);
        QList<QByteArray> a = attendu.split('\n'), b = ecrit.split('\n');
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        QCOMPARE(b, a);
    }

    // A window of fixed size covers the work area, and the window manager
    // offers neither to resize nor to maximize it; its maximize button, a
    // double-click on its title bar, a task bar's maximize and restore, a
    // resize by Alt and the right button, and a resize asked by a program
    // leave it as it was, with its controls in place (`enPlace`).
    void fixe(quint64 id, const QString &nom, const std::function<bool(const QImage &)> &enPlace)
    {
        // Once the window manager has framed the window and the window has
        // fitted itself to that frame.
        QElapsedTimer t;
        t.start();
        Fenetre f = fenetre(*x_, id);
        while (f.client + f.cadre != travail(*x_) && t.elapsed() < 1500) {
            QThread::msleep(100);
            f = fenetre(*x_, id);
        }
        QVERIFY2(!f.actions.isEmpty() && !f.actions.contains("_NET_WM_ACTION_RESIZE") &&
                     !f.actions.contains("MAXIMIZE"),
                 qPrintable(f.actions));
        QCOMPARE(f.minimum, f.client.size());
        QCOMPARE(f.maximum, f.client.size());
        QCOMPARE(f.client + f.cadre, travail(*x_));
        QVERIFY(enPlace(cliche(nom, enPlace)));

        const auto pareille = [&] {
            QThread::msleep(400);
            const Fenetre g = fenetre(*x_, id);
            return g.client == f.client && g.cadre == f.cadre;
        };
        const QRect cadre = f.client + f.cadre;
        const int titre = cadre.top() + f.cadre.top() / 2;
        // The maximize button, second from the right in openbox's title bar.
        x_->click({cadre.right() - 27, titre});
        QVERIFY(pareille());
        x_->run("xdotool",
                {"mousemove", "--sync", QString::number(cadre.center().x()), QString::number(titre),
                 "click", "--repeat", "2", "--delay", "80", "1"});
        QVERIFY(pareille());
        x_->setState(id, true, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
        QVERIFY(pareille());
        x_->setState(id, false, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
        QVERIFY(pareille());
        // Dragged from a black part of the window, where a right click does
        // nothing should it reach the program.
        const QPoint de = f.client.bottomRight() - QPoint(150, 150);
        x_->run("xdotool",
                {"mousemove", "--sync", QString::number(de.x()), QString::number(de.y()), "keydown",
                 "alt", "mousedown", "3", "mousemove", "--sync", QString::number(de.x() - 400),
                 QString::number(de.y() - 300), "mouseup", "3", "keyup", "alt"});
        QVERIFY(pareille());
        x_->run("xdotool", {"windowsize", QString::number(id), "400", "300"});
        QVERIFY(pareille());
        QVERIFY(enPlace(cliche(nom + "-apres", enPlace)));
    }

    void attendreFin(int statut)
    {
        QVERIFY(programme_.waitForFinished(15000));
        QCOMPARE(programme_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme_.exitCode(), statut);
    }

private slots:
    void initTestCase()
    {
        // The screenshots of this run only.
        QDir(ARTEFACTS).removeRecursively();
        QVERIFY(QDir().mkpath(ARTEFACTS));
        for (int i = 1; i <= 22; ++i) {
            cartes_ << QImage(
                QStringLiteral(MELVANE_DATA "/cards/zo%1.jpg").arg(i, 2, 10, QChar('0')));
            QVERIFY(!cartes_.last().isNull());
        }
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

    void wholeConsultation()
    {
        preparer(true);
        demarrer();
        const QImage dos(MELVANE_ASSETS "/dos.jpg");
        const QImage image2(MELVANE_ASSETS "/droite.bmp");

        // The menu, its right picture uncovered.
        const quint64 choix = x_->window(titreChoix);
        QVERIFY(choix);
        QPoint o = x_->origin(choix);
        const auto menuVu = [&](const QImage &e) {
            return ecart(e, pixels(o, droite), image2) < 20;
        };
        QVERIFY(menuVu(cliche("menu", menuVu)));

        // The help page covers the right picture.
        x_->click(centre(o, aides));
        const auto aideVue = [&](const QImage &e) {
            return ecart(e, pixels(o, droite), image2) > 40;
        };
        QVERIFY(aideVue(cliche("aide", aideVue)));

        // The card table: the fanned row shows the card back.
        x_->click(centre(o, tirage));
        const quint64 table = x_->window(titreTirage);
        QVERIFY(table);
        QVERIFY(!x_->visible(titreChoix));
        QPoint t = x_->origin(table);
        const auto dosVu = [&](const QImage &e) {
            return ecart(e, QRect(t + QPoint(70, 128), QSize(137, 254)), dos) < 20;
        };
        QVERIFY(dosVu(cliche("table", dosVu)));

        // Three face-down cards clicked: the result shows three different cards.
        for (int n : {1, 8, 20})
            x_->click(carte(t, n));
        QList<int> vus = resultat("resultat-clics");
        QCOMPARE(vus.size(), 3);
        QVERIFY2(!vus.contains(0),
                 qPrintable(QString("%1 %2 %3").arg(vus[0]).arg(vus[1]).arg(vus[2])));
        QVERIFY(vus[0] != vus[1] && vus[1] != vus[2] && vus[0] != vus[2]);

        // Each picture clicked shows a reading, longer than the instruction.
        const quint64 tir3 = x_->window(titreTir3);
        const QPoint r = x_->origin(tir3);
        const int consigne = verts(
            cliche("consigne", [&](const QImage &e) { return verts(e, pixels(r, lecture)) > 0; }),
            pixels(r, lecture));
        QVERIFY(consigne > 0);
        const auto lue = [&](const QImage &e) { return verts(e, pixels(r, lecture)) > consigne; };
        for (int k = 0; k < 3; ++k) {
            x_->click(centre(r, places[k]));
            QVERIFY(lue(cliche(QStringLiteral("lecture-%1").arg(k + 1), lue)));
        }

        // "OK": back to a full table.
        x_->click(centre(r, ok));
        QVERIFY(x_->window(titreTirage));
        QVERIFY(dosVu(cliche("table-apres-ok", dosVu)));

        // "Auto".
        x_->click(centre(t, autoBouton));
        vus = resultat("resultat-auto");
        QVERIFY(!vus.isEmpty() && !vus.contains(0));
        QVERIFY(vus[0] != vus[1] && vus[1] != vus[2] && vus[0] != vus[2]);
        x_->click(centre(r, ok));
        QVERIFY(x_->window(titreTirage));

        // "Manuel": a number that names no card is refused and asked again,
        // then three numbers typed.
        x_->click(centre(t, manuel));
        QVERIFY(x_->window(titreManuel));
        x_->type("30");
        x_->key("Return");
        QVERIFY(x_->window(titreManuel));
        cliche("manuel-refus");
        x_->key("Return");
        QCOMPARE(programme_.state(), QProcess::Running);
        for (const char *n : {"5", "12", "22"}) {
            QVERIFY(x_->window(titreManuel));
            if (*n == '5')
                cliche("manuel");
            x_->type(n);
            x_->key("Return");
        }
        QCOMPARE(resultat("resultat-manuel"), (QList<int>{5, 12, 22}));
        x_->click(centre(r, ok));
        QVERIFY(x_->window(titreTirage));

        // One card, "Retour", "Tirage": the draw goes on with two more cards.
        x_->click(carte(t, 3));
        x_->click(centre(t, retour));
        QVERIFY(x_->window(titreChoix));
        // The menu comes back without the help page: the right picture shows.
        QVERIFY(menuVu(cliche("menu-retour", menuVu)));
        x_->click(centre(o, tirage));
        QVERIFY(x_->window(titreTirage));
        x_->click(carte(t, 10));
        x_->click(carte(t, 15));
        vus = resultat("resultat-apres-retour");
        QVERIFY(!vus.isEmpty() && !vus.contains(0));
        x_->click(centre(r, ok));
        QVERIFY(x_->window(titreTirage));

        // "Retour", then "Fin": the deck is written and the program ends.
        x_->click(centre(t, retour));
        QVERIFY(x_->window(titreChoix));
        x_->click(centre(o, fin));
        attendreFin(0);
        verifierJeuEcrit();
    }

    void closeBoxOfTheTableSavesTheDeck()
    {
        preparer(true);
        demarrer();
        const quint64 choix = x_->window(titreChoix);
        QVERIFY(choix);
        x_->click(centre(x_->origin(choix), tirage));
        const quint64 table = x_->window(titreTirage);
        QVERIFY(table);
        cliche("avant-fermeture");
        x_->run("xdotool", {"windowactivate", "--sync", QString::number(table)});
        x_->key("alt+F4");
        attendreFin(0);
        verifierJeuEcrit();
    }

    void windowsCannotBeResized()
    {
        preparer(true);
        demarrer();
        const quint64 choix = x_->window(titreChoix);
        QVERIFY(choix);
        const QPoint o = x_->origin(choix);
        const QImage image2(MELVANE_ASSETS "/droite.bmp");
        fixe(choix, "fixe-menu", [&](const QImage &e) {
            return ecart(e, pixels(o, droite), image2) < 20 && verts(e, pixels(o, fin)) > 20;
        });

        x_->click(centre(o, tirage));
        const quint64 table = x_->window(titreTirage);
        QVERIFY(table);
        const QPoint t = x_->origin(table);
        const QImage dos(MELVANE_ASSETS "/dos.jpg");
        fixe(table, "fixe-table", [&](const QImage &e) {
            return ecart(e, QRect(t + QPoint(70, 128), QSize(137, 254)), dos) < 20 &&
                   rouge(e, pixels(t, retour).topLeft() + QPoint(5, 4));
        });

        for (int n : {1, 8, 20})
            x_->click(carte(t, n));
        const quint64 tir3 = x_->window(titreTir3);
        QVERIFY(tir3);
        const QPoint r = x_->origin(tir3);
        fixe(tir3, "fixe-resultat", [&](const QImage &e) {
            for (const Twips &p : places)
                if (!reconnaitre(e, pixels(r, p)))
                    return false;
            return rouge(e, pixels(r, ok).topLeft() + QPoint(5, 4)) &&
                   verts(e, pixels(r, lecture)) > 0;
        });
        QCOMPARE(programme_.state(), QProcess::Running);
    }

    void missingDeckFileEndsWithAMessage()
    {
        preparer(false);
        programme_.setProcessChannelMode(QProcess::SeparateChannels);
        demarrer();
        // A message box comes up (under the program's title), and no window
        // of the program: the one window shown is small, not the menu.
        const quint64 boite = x_->window(titreChoix);
        QVERIFY(boite);
        cliche("sans-jeu");
        const QString fenetres = x_->run("xdotool", {"search", "--onlyvisible", "--pid",
                                                     QString::number(programme_.processId())});
        QCOMPARE(fenetres.split('\n', Qt::SkipEmptyParts).size(), 1);
        const QString info = x_->run("xwininfo", {"-id", QString::number(boite)});
        const int largeur = QRegularExpression("Width:\\s+(\\d+)").match(info).captured(1).toInt();
        QVERIFY2(largeur > 0 && largeur < 700, qPrintable(info));
        QCOMPARE(programme_.state(), QProcess::Running);
        x_->key("Return");
        QVERIFY(programme_.waitForFinished(10000));
        QVERIFY(programme_.exitCode() != 0);
        QVERIFY(QString::fromUtf8(programme_.readAllStandardError()).contains("zocards.txt"));
        QVERIFY(!QFile::exists(travail_->filePath("zocards.txt")));
    }

private:
    // The text of the result window's reading box, copied through the
    // clipboard.
    QString lectureCopiee(QPoint r)
    {
        x_->click(centre(r, lecture));
        x_->key("ctrl+a");
        x_->key("ctrl+c");
        QProcess p;
        QProcessEnvironment env = x_->environment();
        // The helper's own leaks are no concern here.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        p.setProcessEnvironment(env);
        p.start(PRESSEPAPIERS, {});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The reading of card n in place k, as the program builds it from the
    // shipped meaning store.
    QString lectureAttendue(int n, int k)
    {
        const QString ici = QDir::currentPath();
        QDir::setCurrent(travail_->path());
        QString cle;
        qint16 trouve = 0;
        const QString t = Main::lecture(QStringLiteral("zo%1").arg(n, 2, 10, QChar('0')).toLatin1(),
                                        k, cle, trouve);
        QDir::setCurrent(ici);
        return t;
    }

    static QString mots(QString t) { return t.replace('\r', ' ').simplified(); }

    // On the result window alone, the three places show cards, and clicking
    // each one shows the reading of the card it shows.
    void verifierResultat(const QString &nom)
    {
        const QList<int> vus = resultat(nom);
        QCOMPARE(vus.size(), 3);
        QVERIFY2(!vus.contains(0),
                 qPrintable(QString("%1 %2 %3").arg(vus[0]).arg(vus[1]).arg(vus[2])));
        QVERIFY(!x_->visible(titreTirage));
        QVERIFY(!x_->visible(titreChoix));
        const QPoint r = x_->origin(x_->window(titreTir3));
        for (int k = 0; k < 3; ++k) {
            x_->click(centre(r, places[k]));
            // Copied again while the program may still be catching up.
            const QString attendu = mots(lectureAttendue(vus[k], k + 1));
            QString lu;
            for (int essai = 0; essai < 8 && lu != attendu; ++essai)
                lu = mots(lectureCopiee(r));
            QVERIFY2(lu == attendu,
                     qPrintable(QStringLiteral("place %1 shows card %2 and reads: %3")
                                    .arg(k + 1)
                                    .arg(vus[k])
                                    .arg(lu)));
        }
        cliche(nom + "-lecture");
    }

    // Runs `clics` while the program is stopped, as when it is busy: the
    // X server keeps the input for it until it goes on.
    void pendantArret(const QStringList &xdotool)
    {
        const pid_t pid = pid_t(programme_.processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        x_->run("xdotool", xdotool);
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QThread::msleep(500);
    }

    static QStringList clic(QPoint p)
    {
        return {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"};
    }

private slots:
    // Clicks queued while the program is busy reach only the window that is
    // on screen when it gets to them.
    void inputQueuedWhileBusy()
    {
        preparer(true);
        demarrer();
        const quint64 choix = x_->window(titreChoix);
        QVERIFY(choix);
        x_->click(centre(x_->origin(choix), tirage));
        const quint64 table = x_->window(titreTirage);
        QVERIFY(table);
        const QPoint t = x_->origin(table);

        // Four cards of the fan 120 ms apart: the third completes the draw,
        // the fourth does nothing.
        QStringList quatre;
        for (int n : {3, 9, 15, 20})
            quatre << clic(carte(t, n)) << "sleep"
                   << "0.12";
        pendantArret(quatre);
        if (QTest::currentTestFailed())
            return;
        verifierResultat("file-quatre-cartes");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(programme_.state(), QProcess::Running);

        // The next consultation draws three whole cards.
        const QPoint r = x_->origin(x_->window(titreTir3));
        x_->click(centre(r, ok));
        QVERIFY(x_->window(titreTirage));
        for (int n : {1, 8, 20})
            x_->click(carte(t, n));
        verifierResultat("file-apres-ok");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(programme_.state(), QProcess::Running);

        // "Auto" then "Retour": the result window alone.
        x_->click(centre(r, ok));
        QVERIFY(x_->window(titreTirage));
        pendantArret(clic(centre(t, autoBouton)) + QStringList{"sleep", "0.12"} +
                     clic(centre(t, retour)));
        if (QTest::currentTestFailed())
            return;
        verifierResultat("file-auto-retour");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(programme_.state(), QProcess::Running);
    }

    // The second press of a double-click is no click: a double-click on
    // "Tirage" leaves the whole fan; one on a card draws that card alone.
    void doubleClicks()
    {
        preparer(true);
        demarrer();
        const quint64 choix = x_->window(titreChoix);
        QVERIFY(choix);
        const QPoint o = x_->origin(choix);
        x_->click(centre(o, tirage));
        const quint64 table = x_->window(titreTirage);
        QVERIFY(table);
        const QPoint t = x_->origin(table);
        const QRect eventail(t + QPoint(70, 128), QSize(24 * 21 + 137, 254));
        const QImage dos(MELVANE_ASSETS "/dos.jpg");
        const QImage plein =
            cliche("eventail", [&](const QImage &e) {
                return ecart(e, QRect(t + QPoint(70, 128), QSize(137, 254)), dos) < 20;
            }).copy(eventail);
        x_->click(centre(t, retour));
        QVERIFY(x_->window(titreChoix));

        for (const char *delai : {"150", "300"}) {
            const QPoint p = centre(o, tirage);
            x_->run("xdotool",
                    {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click",
                     "--repeat", "2", "--delay", delai, "1"});
            QVERIFY(x_->window(titreTirage));
            QThread::msleep(500);
            const auto entier = [&](const QImage &e) {
                return ecart(e.copy(eventail), QRect(QPoint(), eventail.size()), plein) < 3;
            };
            QVERIFY2(entier(cliche(QStringLiteral("double-tirage-%1").arg(delai), entier)), delai);
            QVERIFY(!x_->visible(titreChoix));
            x_->click(centre(t, retour));
            QVERIFY(x_->window(titreChoix));
        }

        // A double-click on a card, then two more cards: the draw ends at the
        // third card only.
        x_->click(centre(o, tirage));
        QVERIFY(x_->window(titreTirage));
        const QPoint c = carte(t, 5);
        x_->run("xdotool", {"mousemove", "--sync", QString::number(c.x()), QString::number(c.y()),
                            "click", "--repeat", "2", "--delay", "150", "1"});
        QThread::msleep(300);
        x_->click(carte(t, 10));
        QThread::msleep(500);
        QVERIFY(x_->visible(titreTirage));
        QVERIFY(!x_->visible(titreTir3));
        x_->click(carte(t, 15));
        verifierResultat("double-carte");
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
