#include "entrees.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace Main
{

namespace
{

class Filtre : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *cible, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            // isVisible() holds only while the widget and all its ancestors
            // are shown. Events sent to a window handle pass: Qt hands them
            // on to a widget, which comes back here.
            return cible->isWidgetType() && !static_cast<QWidget *>(cible)->isVisible();
        default:
            return false;
        }
    }
};

} // namespace

void filtreentrees()
{
    // Once for the application, however often the start is run (tests).
    static QPointer<Filtre> filtre;
    if (filtre)
        return;
    filtre = new Filtre(qApp);
    qApp->installEventFilter(filtre);
}

} // namespace Main
