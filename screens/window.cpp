#include "window.h"

#include "windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace Main
{

namespace
{

// The frame that the window manager put around the window shown last:
// that of a window is only known once the window manager has framed it,
// and all three windows get the same frame.
QMargins cadre;

// Qt's Motif hints always allow resizing and moving. On X these say that
// the window can neither be resized, maximized, minimized nor moved (it
// covers the work area already), and closed only when it has a close box.
void motif(QWidget &fenetre, bool fermable)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return;
    // Flags, functions, decorations, input mode, status.
    constexpr quint32 fonctions = 1, decorations = 2;
    constexpr quint32 fermer = 32;
    constexpr quint32 bord = 2, titre = 8, menu = 16;
    const quint32 hints[5] = {fonctions | decorations, fermable ? fermer : 0,
                              bord | titre | (fermable ? menu : 0), 0, 0};
    xcb_connection_t *c = x11->connection();
    static const char nom[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atome =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, sizeof nom - 1, nom), nullptr);
    if (!atome)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenetre.winId(), atome->atom, atome->atom, 32, 5,
                        hints);
    xcb_flush(c);
    std::free(atome);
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
}

void Window::montre()
{
    if (!testAttribute(Qt::WA_WState_Created)) {
        create();
        motif(*this, fermable_);
        // Shown, the window is exposed once the window manager has framed it.
        windowHandle()->installEventFilter(this);
        // A hidden window is fitted again when it is shown.
        const auto recouvre = [this] {
            if (isVisible())
                couvre();
        };
        connect(windowHandle(), &QWindow::screenChanged, this, recouvre);
        for (QScreen *ecran : QGuiApplication::screens())
            connect(ecran, &QScreen::availableGeometryChanged, this, recouvre);
    }
    // Placed and sized by the program rather than maximized: a window
    // manager maximizes the window first and only then applies its fixed
    // size, so that each showing would be framed, painted and configured
    // two or three times over.
    couvre();
    show();
}

void Window::couvre()
{
    if (isVisible() && windowHandle()->isExposed())
        cadre = windowHandle()->frameMargins();
    const QRect client = screen()->availableGeometry() - cadre;
    setFixedSize(client.size());
    if (geometry() != client)
        setGeometry(client);
}

bool Window::eventFilter(QObject *objet, QEvent *event)
{
    if (event->type() == QEvent::Expose && objet == windowHandle() && windowHandle()->isExposed())
        couvre();
    return QWidget::eventFilter(objet, event);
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
