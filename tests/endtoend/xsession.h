// A private X server (Xvfb) with a window manager, and the few things a
// person does on it: find a window, click, type, press a key, take a
// screenshot; and what the server itself holds of a window, read through
// xcb: where its frame and its client area lie, and the work area. The
// commands are Xvfb, the window manager, dbus-daemon, xdotool, xwininfo and
// ImageMagick's import.
//
// Each session has a home, XDG folders and a D-Bus session bus of its own,
// so that no manager reads or writes the real home nor starts a bus of its
// own. Its processes form one process group, and each carries a mark in its
// environment: whatever is left of them when the session ends, even those
// that a manager started in a session of their own, is ended with it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct xcb_connection_t;

class XSession
{
public:
    // `manager` names the window manager, in its shipped configuration:
    // openbox, xfwm4, metacity, mutter, kwin_x11, icewm, fluxbox, i3,
    // awesome or jwm; "" or "aucun" for none.
    explicit XSession(const QString &manager = QStringLiteral("openbox"));
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // The program that runs a manager; empty for none.
    static QString managerProgram(const QString &manager);

    bool ok() const { return ok_; }
    // Why the session is not ok.
    QString error() const { return error_; }
    QString display() const { return display_; }
    // The environment of a program that runs on this display.
    QProcessEnvironment environment() const;

    // Runs a command on this display; its standard output, or a null string
    // when it fails or takes more than `ms`.
    QString run(const QString &program, const QStringList &args, int ms = 10000) const;

    // The id of the visible window whose title is exactly `title`, waiting
    // up to `ms` for it; 0 when there is none.
    quint64 window(const QString &title, int ms = 10000) const;
    bool visible(const QString &title) const { return window(title, 300) != 0; }
    // Screen position of the top-left corner of a window's client area.
    QPoint origin(quint64 id) const;

    // Where a window lies on the screen as the server holds it: its frame
    // is its ancestor that is a child of the root window, border included;
    // its client area is the window itself. Null when the window is gone.
    QRect frame(quint64 id) const;
    // The same frame less what it does not draw: where the frame window has
    // an alpha channel, the client area and the frame that the manager
    // declares (_NET_FRAME_EXTENTS).
    QRect drawnFrame(quint64 id) const;
    QRect client(quint64 id) const;
    QRect screen() const;
    // _NET_WORKAREA of the current desktop, or the whole screen when the
    // window manager sets none.
    QRect workArea() const;

    // Nanoseconds that a process and all its threads have spent on the CPU;
    // -1 when it is gone.
    static qint64 cpuTime(qint64 pid);

    void click(QPoint screen) const;
    void type(const QString &text) const;
    void key(const QString &keys) const;
    QImage screenshot(const QString &savePath) const;

    // Asks the window manager, as a task bar or a pager does, to add or
    // remove states (_NET_WM_STATE_MAXIMIZED_HORZ...) of a window.
    void setState(quint64 id, bool add, const QByteArray &state1,
                  const QByteArray &state2 = {}) const;

private:
    bool start(QProcess &p, const QString &program, const QStringList &args, qint64 group);
    bool managerReady() const;
    quint32 atom(const char *name) const;
    QList<quint32> rootProperty(const char *name) const;
    QList<quint32> property(quint32 window, const char *name) const;
    QRect frameOf(quint64 id, bool drawn) const;
    void endLeftovers() const;

    QString manager_;
    QString display_;
    QString error_;
    QString mark_;
    QTemporaryDir home_;
    QString bus_;
    QProcess xvfb_;
    QProcess dbus_;
    QProcess wm_;
    qint64 group_ = 0;
    xcb_connection_t *c_ = nullptr;
    bool ok_ = false;
};
