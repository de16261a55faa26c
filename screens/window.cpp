#include "window.h"

#include "fenetrex.h"
#include "windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace Main
{

namespace
{

// What the windows have learnt of the window manager, the same for all
// three: the frame it puts around a window, and where it puts a window for
// a place asked (the place asked, less the place the window came to).
// Managers that follow the window's gravity put the window where asked;
// others put the frame there (i3), or go by the frame they declare (xfwm4).
QMargins cadre;
QPoint ecart;
// Whether the manager maximizes a new window whose frame fills the work
// area (xfwm4 does, and then will not take the window out of that state
// while its size stays the same): the frame is then aimed one pixel short
// of the right and bottom edges of the work area.
bool retrait = false;

// Within this many pixels of each side of the work area, a frame covers it.
constexpr int jeu = 2;
// The manager is looked at this long after its last move, resize or state
// change, so that its answer to a request is seen whole.
constexpr int calme = 150;
// Requests that may leave the frame out of place before the window gives
// up, and requests in one showing in all.
constexpr int essaismax = 5;
constexpr int parmontremax = 16;

bool couvrant(const QRect &frame, const QRect &travail, const QRect &ecran)
{
    return ecran.contains(frame) && std::abs(frame.left() - travail.left()) <= jeu &&
           std::abs(frame.top() - travail.top()) <= jeu &&
           std::abs(frame.right() - travail.right()) <= jeu &&
           std::abs(frame.bottom() - travail.bottom()) <= jeu;
}

// The frame around the window as the user sees it: the frame that the
// manager declares (_NET_FRAME_EXTENTS) where the one that the server holds
// passes it only by what the manager does not draw, otherwise the server's
// (xfwm4 declares less than it draws). Not drawn are the borders of a frame
// window with an alpha channel (metacity's, transparent), and a border of a
// pixel or two (mutter's, which lies off screen on its maximized windows,
// and without which mutter takes a window's title bar away).
QMargins marges(const Place &ici, const QMargins &dit)
{
    const QMargins tenu(ici.client.left() - ici.cadre.left(), ici.client.top() - ici.cadre.top(),
                        ici.cadre.right() - ici.client.right(),
                        ici.cadre.bottom() - ici.client.bottom());
    const QMargins e = tenu - dit;
    const int plus = std::max({e.left(), e.top(), e.right(), e.bottom()});
    const int moins = std::min({e.left(), e.top(), e.right(), e.bottom()});
    return moins >= 0 && (ici.transparent || plus <= jeu) ? dit : tenu;
}

} // namespace

Window::Window(const QString &titre, bool fermable) : QWidget(nullptr), fermable_(fermable)
{
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (fermable)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(f);
    setWindowTitle(titre);
    // The windows show the application's icon, loaded once for the whole
    // program (and set by the start before any window is made).
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone.ico")));
    // paintEvent() covers the whole window in black: nothing is to be
    // cleared to the palette's colour before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    calme_.setSingleShot(true);
    calme_.setInterval(calme);
    connect(&calme_, &QTimer::timeout, this, &Window::verifie);
}

void Window::montre()
{
    if (!testAttribute(Qt::WA_WState_Created)) {
        create();
        motif(*this, fermable_);
        // Shown, the window is exposed once the window manager has framed it.
        windowHandle()->installEventFilter(this);
        // A shown window is fitted again to a new screen or work area; a
        // hidden one when it is shown.
        const auto recouvre = [this] {
            if (!isVisible())
                return;
            essais_ = 0;
            abandon_.reset();
            avant_ = QRect();
            couvre();
        };
        connect(windowHandle(), &QWindow::screenChanged, this, recouvre);
        for (QScreen *ecran : QGuiApplication::screens())
            connect(ecran, &QScreen::availableGeometryChanged, this, recouvre);
    }
    normal();
    essais_ = 0;
    parmontre_ = 0;
    abandon_.reset();
    renormal_ = false;
    premier_ = true;
    // Placed and sized by the program rather than maximized: a window
    // manager maximizes the window first and only then applies its fixed
    // size, so that each showing would be framed, painted and configured
    // two or three times over.
    couvre();
    avant_ = QRect();
    show();
}

void Window::normal()
{
    // A state that a manager gave the window while it was shown (awesome
    // maximizes a window of fixed size) is not shown again. Qt maps a
    // window in the states its QWindow holds, which a change made by the
    // manager leaves behind.
    constexpr Qt::WindowStates plein = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (windowState() & plein)
        setWindowState(windowState() & ~plein);
    if (windowHandle()->windowStates() & plein)
        windowHandle()->setWindowStates(windowHandle()->windowStates() & ~plein);
    if (std::exchange(plein_, false))
        rendnormal(*this);
}

void Window::couvre()
{
    const QRect travail = screen()->availableGeometry();
    const QRect vise = retrait ? travail.adjusted(0, 0, -1, -1) : travail;
    const QSize taille = vise.size().shrunkBy(cadre);
    const QRect client(vise.topLeft() + QPoint(cadre.left(), cadre.top()) + ecart, taille);
    setFixedSize(taille);
    if (geometry() != client)
        setGeometry(client);
    else if (isVisible())
        redemande(*this, client);
    demande_ = client;
}

void Window::guette()
{
    if (isVisible())
        calme_.start();
}

void Window::verifie()
{
    // Hidden, or minimized: looked at when it is shown again.
    if (!isVisible() || !windowHandle()->isExposed())
        return;
    // The user may be dragging the window: it is put back once let go.
    if (boutontenu()) {
        guette();
        return;
    }
    const std::optional<Place> ici = placede(*this);
    if (!ici)
        return;
    const bool premier = std::exchange(premier_, false);

    // A manager that maximized the window is asked to take that back, with
    // the place that covers the work area; its answer brings the next look.
    // One that lets the window be maximized though its size is fixed may
    // not take it back (awesome): the window is then withdrawn and mapped
    // again, which a manager takes as a new window in the states the
    // program gives it. Nothing is learnt from a maximized frame, which
    // managers draw otherwise.
    if (ici->plein) {
        plein_ = true;
        if (premier)
            retrait = true;
        if (!essaie())
            return;
        if (cadre.isNull())
            cadre = windowHandle()->frameMargins();
        avant_ = QRect();
        if (!std::exchange(renormal_, true)) {
            rendnormal(*this);
            couvre();
            guette();
            return;
        }
        renormal_ = false;
        hide();
        normal();
        couvre();
        show();
        return;
    }
    renormal_ = false;

    const QMargins m = marges(*ici, windowHandle()->frameMargins());
    const QRect vu = ici->client.marginsAdded(m);
    // Seen while the manager is still at work, a window can lie outside
    // its frame for a moment; nothing is learnt from that.
    if (std::min({m.left(), m.top(), m.right(), m.bottom()}) >= 0)
        cadre = m;
    // What the manager made of the last request made while the window was
    // on screen, unless it left the frame where it was (a manager that
    // refuses to move windows). Where a window lands when it is mapped
    // tells less: managers place new windows by rules of their own (awesome
    // keeps them off its bar).
    if (demande_) {
        if (!avant_.isNull() && vu.topLeft() != avant_.topLeft())
            ecart = demande_->topLeft() - ici->client.topLeft();
        demande_.reset();
    }
    if (couvrant(vu, screen()->availableGeometry(), screen()->geometry())) {
        essais_ = 0;
        abandon_.reset();
        return;
    }
    if (abandon_) {
        if (*abandon_ == vu)
            return;
        // Moved since by the manager or the user: tried again.
        abandon_.reset();
        essais_ = 0;
    }
    if (!essaie()) {
        abandon_ = vu;
        return;
    }
    avant_ = vu;
    couvre();
    // Looked at again even if the manager answers nothing (it may leave the
    // window as it was without a word).
    guette();
}

bool Window::essaie()
{
    if (essais_ == essaismax || parmontre_ == parmontremax)
        return false;
    ++essais_;
    ++parmontre_;
    return true;
}

bool Window::eventFilter(QObject *objet, QEvent *event)
{
    if (event->type() == QEvent::Expose && objet == windowHandle() && windowHandle()->isExposed())
        guette();
    return QWidget::eventFilter(objet, event);
}

void Window::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    guette();
}

void Window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    guette();
}

void Window::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        guette();
}

// The black is painted rather than set in the palette, so that the
// controls that keep the system's colours (the help box) do not inherit it.
void Window::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void Window::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (fermable_)
        fin(*this);
}

} // namespace Main
