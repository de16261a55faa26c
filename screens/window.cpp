#include "window.h"

#include "windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>

namespace Main
{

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
    showMaximized();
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
