/*
 * Builds the files the window tests read, and drives modal boxes and input from outside the
 * program's own handlers. Atelier writes into a temporary folder that is the working directory: a
 * deck file, one-colour JPG pictures, and other kinds of file put where a picture is expected.
 * repond polls for the active modal box on a 5 ms timer while the action runs, and answers each
 * box once. clicEnFile and toucheEnFile only post events to the application object. Nothing
 * reaches a widget until traite() or another event loop dispatches them, and the target is chosen
 * only at that moment.
 */
#include "fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Fixture
{

// Fails the check when the file cannot be opened, or when fewer bytes are written than given; an
// existing file is truncated, since WriteOnly implies Truncate.
void Atelier::ecrit(const QString &nom, const QByteArray &octets) const
{
    QFile f(chemin(nom));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

void Atelier::jeu22() const
{
    // Each code is "zo" and the number padded to two digits, and each line ends in CR LF: 7 gives
    // "zo07\r\n".
    QByteArray deck;
    for (int n = 1; n <= 22; ++n)
        deck += QByteArray("zo") + QByteArray::number(n).rightJustified(2, '0') + "\r\n";
    ecrit(QStringLiteral("zocards.txt"), deck);
}

void Atelier::image(const QString &nom, QSize taille, QColor c) const
{
    QImage img(taille, QImage::Format_RGB32);
    img.fill(c);
    // Saved as JPG at quality 100, which keeps the single colour close; the tests still compare
    // colours with a tolerance.
    QVERIFY(img.save(chemin(nom), "JPG", 100));
}

QColor couleur(int n)
{
    // Hue steps of 16 degrees at full saturation and value: card 1 has hue 16, about (255, 68, 0),
    // and card 22 has hue 352, about (255, 0, 34). All 22 hues stay below 360, so no two cards
    // share a hue.
    return QColor::fromHsv((n * 16) % 360, 255, 255);
}

void Atelier::images22() const
{
    for (int n = 1; n <= 22; ++n)
        image(QStringLiteral("zo%1.jpg").arg(n, 2, 10, QLatin1Char('0')), {185, 350}, couleur(n));
}

void Atelier::special(const QString &nom, const QString &sorte) const
{
    const QString c = chemin(nom);
    const QByteArray octets = QFile::encodeName(c);
    // Whatever stood at the path goes first, since mkfifo, mkdir, link and bind all fail on a name
    // that exists.
    QFile::remove(c);
    if (sorte == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(octets.constData(), 0644), 0);
    } else if (sorte == QLatin1String("dossier")) {
        QVERIFY(QDir().mkdir(c));
    } else if (sorte == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), c));
    } else if (sorte == QLatin1String("lien")) {
        // The link target is relative, so it resolves next to the link, in this folder.
        QVERIFY(QFile::link(QStringLiteral("zo01.jpg"), c));
    } else if (sorte == QLatin1String("lienmort")) {
        QVERIFY(QFile::link(QStringLiteral("rien.jpg"), c));
    } else if (sorte == QLatin1String("socket")) {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        // Strictly less leaves at least one zero byte of the zero-initialised address after the
        // path.
        QVERIFY(size_t(octets.size()) < sizeof adresse.sun_path);
        std::copy(octets.begin(), octets.end(), adresse.sun_path);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(s >= 0);
        const int lie = ::bind(s, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse);
        ::close(s);
        // The socket is closed before the check; the bound name stays in the folder as a socket
        // file.
        QCOMPARE(lie, 0);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown kind of file: ") + sorte));
    }
}

namespace
{

QStringList boutons(const QWidget *boite)
{
    QStringList l;
    for (const QAbstractButton *b : boite->findChildren<QAbstractButton *>())
        l << QString(b->text()).remove(u'&');
    l.sort();
    return l;
}

} // namespace

std::vector<Boite> repond(const std::function<void()> &action, const std::vector<QString> &reponses)
{
    std::vector<Boite> vues;
    size_t suivante = 0;
    // Guarded pointer to the last box handled: that box is skipped on later ticks, and once it is
    // destroyed the pointer reads null, so a new box at the same address is not mistaken for it.
    QPointer<QWidget> derniere;
    QTimer minuterie;
    minuterie.setInterval(5);
    // The timer also fires while action() waits in the nested event loop of a modal box, which is
    // how a box opened by the action gets answered and closed.
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == derniere || !w->isVisible())
            return;
        derniere = w;
        if (auto *d = qobject_cast<QInputDialog *>(w)) {
            const QString reponse = suivante < reponses.size() ? reponses[suivante] : QString();
            // Only input boxes take answers, in order. A box past the end of the list, or one
            // given annuler, is rejected, and the index moves on either way.
            const bool annule = suivante >= reponses.size() || reponse == annuler;
            ++suivante;
            vues.push_back({QStringLiteral("input"), d->windowTitle(), d->labelText(), boutons(d)});
            if (annule) {
                d->reject();
            } else {
                d->setTextValue(reponse);
                d->accept();
            }
        } else if (auto *m = qobject_cast<QMessageBox *>(w)) {
            vues.push_back({QStringLiteral("message"), m->windowTitle(), m->text(), boutons(m)});
            m->accept();
        } else {
            // Any other modal widget is recorded as "other" and closed, so the action is not left
            // waiting.
            vues.push_back({QStringLiteral("other"), w->windowTitle(), QString(), boutons(w)});
            w->close();
        }
    });
    minuterie.start();
    action();
    minuterie.stop();
    return vues;
}

namespace
{

// Time stamps of the queued clicks: far beyond those of QTest's own clicks,
// and one second apart unless they make a double-click.
ulong horloge = 100'000'000;

void souris(QPointer<QWidget> fenetre, QPoint point, QEvent::Type type, ulong quand)
{
    // If the window is still alive at dispatch, point is in its own coordinates. With no window,
    // point is a screen point, sent to the top-level window under it.
    QMetaObject::invokeMethod(
        qApp,
        [=] {
            QWidget *cible = fenetre;
            if (!fenetre) {
                QWidget *dessous = QApplication::widgetAt(point);
                cible = dessous ? dessous->window() : nullptr;
            }
            // No event at all when nothing lies under the point, or when the window has no native
            // window yet.
            if (!cible || !cible->windowHandle())
                return;
            const QPoint global = fenetre ? cible->mapToGlobal(point) : point;
            const QPoint local = cible->mapFromGlobal(global);
            const bool presse = type == QEvent::MouseButtonPress;
            // The press carries the left button as held and the release carries none; the time
            // stamp is what Qt measures double-clicks by.
            qt_handleMouseEvent(cible->windowHandle(), local, global,
                                presse ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type,
                                Qt::NoModifier, int(quand));
        },
        Qt::QueuedConnection);
}

QString texteTouche(Qt::Key touche)
{
    switch (touche) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        return {};
    }
}

} // namespace

void clicEnFile(QWidget *fenetre, QPoint point, bool double_)
{
    // With no window given, the point is taken on the screen.
    const QPointer<QWidget> f = fenetre;
    // Each click moves the clock on by 1000 ms, too far from the last click to pair with it.
    // Within a double click, the second press follows the first by 100 ms, and each release comes
    // 20 ms after its press.
    horloge += 1000;
    souris(f, point, QEvent::MouseButtonPress, horloge);
    souris(f, point, QEvent::MouseButtonRelease, horloge + 20);
    if (double_) {
        souris(f, point, QEvent::MouseButtonPress, horloge + 100);
        souris(f, point, QEvent::MouseButtonRelease, horloge + 120);
    }
}

void toucheEnFile(QWidget *fenetre, Qt::Key touche)
{
    const QPointer<QWidget> f = fenetre;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QMetaObject::invokeMethod(
            qApp,
            [=] {
                // A key aimed at a window that has since been destroyed is dropped, not sent to
                // the focus window.
                if (fenetre && !f)
                    return;
                qt_handleKeyEvent(f ? f->windowHandle() : nullptr, type, touche, Qt::NoModifier,
                                  texteTouche(touche));
            },
            Qt::QueuedConnection);
}

void traite()
{
    // Five rounds, so events posted while handling queued ones, and those they post in turn, are
    // handled too; anything posted deeper than that stays queued.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace Fixture
