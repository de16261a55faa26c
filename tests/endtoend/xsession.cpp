#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include <unistd.h>

XSession::XSession()
{
    // A display number of our own: the first free one from 120 on.
    int n = 120 + int(getpid() % 100);
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
           QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
        ++n;
    display_ = QStringLiteral(":%1").arg(n);
    xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb_.start("Xvfb", {display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!xvfb_.waitForStarted())
        return;
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && t.elapsed() < 10000)
        QThread::msleep(50);
    wm_.setProcessEnvironment(environment());
    wm_.start("openbox", {});
    if (!wm_.waitForStarted())
        return;
    // The window manager is ready once it owns the screen's manager selection.
    while (t.elapsed() < 15000) {
        if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) {
            ok_ = true;
            break;
        }
        QThread::msleep(100);
    }
}

XSession::~XSession()
{
    for (QProcess *p : {&wm_, &xvfb_}) {
        p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    return env;
}

QString XSession::run(const QString &program, const QStringList &args, int ms) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, args);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

quint64 XSession::window(const QString &title, int ms) const
{
    QElapsedTimer t;
    t.start();
    const QString motif = '^' + QRegularExpression::escape(title) + '$';
    do {
        const QString ids = run("xdotool", {"search", "--onlyvisible", "--name", motif}, 3000);
        for (const QString &id : ids.split('\n', Qt::SkipEmptyParts)) {
            // xdotool matches on a regular expression; check the exact title.
            if (run("xdotool", {"getwindowname", id}).trimmed() == title)
                return id.toULongLong();
        }
        QThread::msleep(100);
    } while (t.elapsed() < ms);
    return 0;
}

QPoint XSession::origin(quint64 id) const
{
    const QString info = run("xwininfo", {"-id", QString::number(id)});
    const auto x = QRegularExpression("Absolute upper-left X:\\s+(-?\\d+)").match(info);
    const auto y = QRegularExpression("Absolute upper-left Y:\\s+(-?\\d+)").match(info);
    return {x.captured(1).toInt(), y.captured(1).toInt()};
}

void XSession::click(QPoint p) const
{
    run("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    run("xdotool", {"click", "1"});
    // Let the program handle the click before the next step looks.
    QThread::msleep(250);
}

void XSession::type(const QString &text) const
{
    run("xdotool", {"type", "--delay", "30", text});
    QThread::msleep(100);
}

void XSession::key(const QString &keys) const
{
    run("xdotool", {"key", keys});
    QThread::msleep(250);
}

QImage XSession::screenshot(const QString &savePath) const
{
    // ImageMagick's import, not xwd: xwd -root shows a dialog that lies over
    // its parent window as a black box, although the window holds its
    // picture (xwd -id shows it) and import shows it too.
    run("import", {"-window", "root", "png:" + savePath}, 20000);
    return QImage(savePath);
}

void XSession::setState(quint64 id, bool add, const QByteArray &state1,
                        const QByteArray &state2) const
{
    xcb_connection_t *c = xcb_connect(display_.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const auto atom = [c](const QByteArray &name) -> xcb_atom_t {
        if (name.isEmpty())
            return XCB_ATOM_NONE;
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, false, name.size(), name.constData()), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    // EWMH: to the root window, data = action, first state, second state,
    // source (1: an application).
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(id);
    e.type = atom("_NET_WM_STATE");
    e.data.data32[0] = add ? 1 : 0;
    e.data.data32[1] = atom(state1);
    e.data.data32[2] = atom(state2);
    e.data.data32[3] = 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&e));
    xcb_flush(c);
    xcb_disconnect(c);
    QThread::msleep(400);
}
