#include "window.h"

#include "windows.h"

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
    setWindowIcon(QIcon(QStringLiteral(":/icone.ico")));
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
