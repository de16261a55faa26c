// Random input on the three windows: clicks anywhere on the window on
// screen and on hidden ones, double-clicks, keys, answers to "Manuel", often
// queued several at a time as when the program is busy. After each batch
// the windows and the draw must be as etat.h says.
//
// The seed is printed on failure; TST_RANDOMINPUT_SEED sets it, and
// TST_RANDOMINPUT_STEPS the number of batches.
#include "etat.h"
#include "hasardfixe.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace Main;

namespace
{

// The run under way, for the exit guard.
bool enCours = false;
quint64 graineCourante = 0;

// "Fin" and the close boxes end the program on purpose, with std::exit: the
// test process would end with them, status 0. The input therefore keeps away
// from "Fin" (the filter below) and from the close boxes (no close request
// is ever sent); any other end of the process during the run is a failure.
void gardeSortie()
{
    static bool pose = false;
    if (pose)
        return;
    pose = true;
    std::atexit([] {
        if (enCours) {
            std::fprintf(stderr, "FAIL: the program ended during the random run, seed %llu\n",
                         static_cast<unsigned long long>(graineCourante));
            std::fflush(stderr);
            std::_Exit(3);
        }
    });
}

// Drops what would press "Fin": a click on it, or a key while it has the
// focus other than one that moves the focus away.
class SansFin : public QObject
{
public:
    bool eventFilter(QObject *cible, QEvent *e) override
    {
        if (!choixfait() || cible != choix().Option1[2])
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: {
            const int k = static_cast<QKeyEvent *>(e)->key();
            return k != Qt::Key_Tab && k != Qt::Key_Backtab && k != Qt::Key_Up &&
                   k != Qt::Key_Down && k != Qt::Key_Left && k != Qt::Key_Right;
        }
        default:
            return false;
        }
    }
};

quint64 graineDemandee()
{
    bool ok = false;
    const quint64 g = qEnvironmentVariable("TST_RANDOMINPUT_SEED").toULongLong(&ok);
    return ok ? g : 20261214;
}

int pasDemandes()
{
    bool ok = false;
    const int n = qEnvironmentVariable("TST_RANDOMINPUT_STEPS").toInt(&ok);
    return ok && n > 0 ? n : 3000;
}

} // namespace

class TestRandomInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { polices(); }
    void randomInput();

private:
    std::mt19937_64 gen;
    int alea(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(gen)); }
    QWidget *fenetreAuHasard();
    QPoint pointAuHasard(QWidget *fenetre);
    QString enfileUne();
};

// One of the windows made so far, shown or not.
QWidget *TestRandomInput::fenetreAuHasard()
{
    std::vector<QWidget *> f{&choix()};
    if (tiragefait())
        f.push_back(&tirage());
    if (tir3fait())
        f.push_back(&tir3());
    return f[alea(int(f.size()))];
}

// Half the time the middle of one of its controls, else any point of its
// design area.
QPoint TestRandomInput::pointAuHasard(QWidget *fenetre)
{
    const QList<QWidget *> controls = fenetre->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    if (alea(2) && !controls.isEmpty()) {
        QWidget *c = controls[alea(int(controls.size()))];
        return c->geometry().center();
    }
    return {alea(px(11910)), alea(px(8760))};
}

// Queues one input; returns what it was, for the failure message.
QString TestRandomInput::enfileUne()
{
    const int genre = alea(100);
    if (genre < 55) {
        const bool double_ = genre >= 45;
        QWidget *f = fenetreAuHasard();
        const QPoint p = pointAuHasard(f);
        // Mostly aimed at what lies under the point when it is handled.
        if (alea(3)) {
            const QPoint global = f->mapToGlobal(p);
            Fixture::clicEnFile(nullptr, global, double_);
            return QStringLiteral("%1 at %2,%3")
                .arg(double_ ? "double-click" : "click")
                .arg(global.x())
                .arg(global.y());
        }
        Fixture::clicEnFile(f, p, double_);
        return QStringLiteral("%1 on %2 at %3,%4")
            .arg(double_ ? "double-click" : "click", f->windowTitle())
            .arg(p.x())
            .arg(p.y());
    }
    static const Qt::Key touches[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                      Qt::Key_Enter, Qt::Key_Up,      Qt::Key_Down,  Qt::Key_Left,
                                      Qt::Key_Right, Qt::Key_Escape};
    const Qt::Key t = touches[alea(int(std::size(touches)))];
    QWidget *f = alea(4) ? nullptr : fenetreAuHasard();
    Fixture::toucheEnFile(f, t);
    return QStringLiteral("key %1 to %2")
        .arg(QKeySequence(t).toString(), f ? f->windowTitle() : QStringLiteral("the focus"));
}

void TestRandomInput::randomInput()
{
    const quint64 graine = graineDemandee();
    const int pas = pasDemandes();
    gen.seed(graine);
    graineCourante = graine;
    gardeSortie();

    Fixture::Atelier atelier;
    atelier.jeu22();
    atelier.images22();
    atelier.ecrit(QStringLiteral("zo.dir"), Etat::sensNommes());
    HasardFixe hasard{unsigned(graine)};
    sethasard(&hasard);
    SansFin sansFin;
    qApp->installEventFilter(&sansFin);

    // The input and message boxes are answered as a user might: a card
    // number, a number or text that names no card, nothing, or Annuler.
    int boites = 0;
    QPointer<QWidget> derniere;
    QTimer repondeur;
    repondeur.setInterval(2);
    connect(&repondeur, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == derniere || !w->isVisible())
            return;
        derniere = w;
        ++boites;
        if (auto *d = qobject_cast<QInputDialog *>(w)) {
            const int r = alea(10);
            if (r == 0) {
                d->reject();
                return;
            }
            d->setTextValue(r <= 6 ? QString::number(1 + alea(22))
                                   : QStringList{"30", "0", "abc", ""}[alea(4)]);
            d->accept();
        } else if (auto *m = qobject_cast<QMessageBox *>(w)) {
            m->accept();
        } else {
            w->close();
        }
    });
    repondeur.start();

    enCours = true;
    demarre();
    QVERIFY(QTest::qWaitForWindowExposed(&choix()));
    // Every window made from the start, so that input may be aimed at all.
    tirage();
    tir3();
    QStringList journal;
    int evenements = 0, tirages = 0, lectures = 0;
    QString avant = Etat::visibles();
    for (int i = 0; i < pas; ++i) {
        // Half the steps one input, else up to five queued at once.
        const int n = alea(2) ? 1 : 2 + alea(4);
        for (int j = 0; j < n; ++j)
            journal << QStringLiteral("%1: %2").arg(i).arg(enfileUne());
        evenements += n;
        Fixture::traite();
        while (journal.size() > 12)
            journal.removeFirst();
        const QString faute = Etat::ecart();
        const QString vues = Etat::visibles();
        tirages += vues == QStringLiteral("resultat") && avant != vues;
        lectures += vues == QStringLiteral("resultat") &&
                    tir3().Text1->toPlainText().contains(QStringLiteral(" en place "));
        avant = vues;
        if (!faute.isEmpty() || QApplication::activeModalWidget()) {
            enCours = false;
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\nlast input:\n%4")
                                 .arg(graine)
                                 .arg(i)
                                 .arg(faute.isEmpty() ? QStringLiteral("a box left open") : faute,
                                      journal.join(u'\n'))));
        }
    }
    enCours = false;
    qInfo("seed %llu: %d steps, %d inputs, %d boxes answered, %d draws shown, %d steps "
          "ending on a reading",
          static_cast<unsigned long long>(graine), pas, evenements, boites, tirages, lectures);
    repondeur.stop();
    qApp->removeEventFilter(&sansFin);
    oubliefenetres();
    sethasard(nullptr);
}

QTEST_MAIN(TestRandomInput)
#include "tst_randominput.moc"
