// A private X server (Xvfb) with a window manager (openbox), and the few
// things a person does on it: find a window, click, type, press a key,
// take a screenshot. The commands are Xvfb, openbox, xdotool, xwininfo and
// ImageMagick's import; the requests to the window manager that no command
// makes are sent through xcb.
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class XSession
{
public:
    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    bool ok() const { return ok_; }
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

    void click(QPoint screen) const;
    void type(const QString &text) const;
    void key(const QString &keys) const;
    QImage screenshot(const QString &savePath) const;

    // Asks the window manager, as a task bar or a pager does, to add or
    // remove states (_NET_WM_STATE_MAXIMIZED_HORZ...) of a window.
    void setState(quint64 id, bool add, const QByteArray &state1,
                  const QByteArray &state2 = {}) const;

private:
    QString display_;
    QProcess xvfb_;
    QProcess wm_;
    bool ok_ = false;
};
