#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include <signal.h>
#include <unistd.h>

namespace
{

// An xcb reply, freed with the C library as xcb wants.
template <typename T> struct Reponse : std::unique_ptr<T, decltype(&std::free)> {
    explicit Reponse(T *r) : std::unique_ptr<T, decltype(&std::free)>(r, &std::free) {}
};

xcb_window_t racine(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

} // namespace

QString XSession::managerProgram(const QString &manager)
{
    return manager == QLatin1String("aucun") ? QString() : manager;
}

XSession::XSession(const QString &manager) : manager_(managerProgram(manager))
{
    // The folders that the managers and their helpers write to, in the
    // session's own home.
    if (!home_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    mark_ = home_.path();
    for (const char *d : {".config", ".local/share", ".local/state", ".cache", "run"})
        QDir(home_.path()).mkpath(QLatin1String(d));
    QFile::setPermissions(home_.filePath("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Xvfb takes the first free display itself and writes its number once
    // it accepts connections: several sessions may start at the same time.
    xvfb_.setProcessEnvironment(environment());
    xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    QElapsedTimer t;
    t.start();
    while (xvfb_.state() != QProcess::NotRunning && !xvfb_.canReadLine() && t.elapsed() < 15000)
        xvfb_.waitForReadyRead(100);
    const QByteArray numero = xvfb_.readLine().trimmed();
    if (numero.isEmpty()) {
        error_ = QStringLiteral("Xvfb did not start");
        return;
    }
    display_ = ':' + QString::fromLatin1(numero);
    c_ = xcb_connect(display_.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c_)) {
        error_ = QStringLiteral("no connection to Xvfb on ") + display_;
        return;
    }

    // One session bus for everything on this display, as in a desktop
    // session: xfwm4 reads its settings through it (xfconfd), metacity,
    // mutter and kwin_x11 want one, and without it libdbus would start a
    // bus of its own for awesome, i3bar or the program that nothing ends.
    dbus_.setStandardErrorFile(home_.filePath("dbus.log"));
    if (!start(dbus_, "dbus-daemon", {"--session", "--nofork", "--print-address"}, 0)) {
        error_ = QStringLiteral("dbus-daemon did not start");
        return;
    }
    group_ = dbus_.processId();
    while (dbus_.state() == QProcess::Running && !dbus_.canReadLine() && t.elapsed() < 25000)
        dbus_.waitForReadyRead(100);
    bus_ = QString::fromUtf8(dbus_.readLine().trimmed());
    if (bus_.isEmpty()) {
        error_ = QStringLiteral("dbus-daemon gave no address");
        return;
    }

    if (manager_.isEmpty()) {
        ok_ = true;
        return;
    }
    QStringList args;
    if (manager_ == QLatin1String("mutter")) {
        args = {"--x11"};
    } else if (manager_ == QLatin1String("i3")) {
        // The shipped configuration, less the wizard that would ask on
        // first start which modifier key to use.
        QFile shipped("/etc/i3/config");
        QFile copie(home_.filePath("i3.config"));
        if (!shipped.open(QIODevice::ReadOnly) || !copie.open(QIODevice::WriteOnly)) {
            error_ = QStringLiteral("cannot copy /etc/i3/config");
            return;
        }
        for (const QByteArray &line : shipped.readAll().split('\n'))
            if (!line.contains("i3-config-wizard"))
                copie.write(line + '\n');
        if (!copie.flush()) {
            error_ = copie.errorString();
            return;
        }
        args = {"-c", copie.fileName()};
    }
    wm_.setProcessChannelMode(QProcess::MergedChannels);
    wm_.setStandardOutputFile(home_.filePath("wm.log"));
    if (!start(wm_, manager_, args, group_)) {
        error_ = manager_ + QStringLiteral(" did not start");
        return;
    }
    // The manager owns the screen once it names its supporting window on
    // the root window, as all ten managers do; it then has work left
    // (decorations, compositing, panels), done once it is nearly idle.
    while (!managerReady()) {
        if (wm_.state() != QProcess::Running || t.elapsed() > 30000) {
            QFile log(home_.filePath("wm.log"));
            log.open(QIODevice::ReadOnly);
            error_ = manager_ + QStringLiteral(" did not take the screen: ") +
                     QString::fromLocal8Bit(log.readAll().right(2000));
            return;
        }
        QThread::msleep(50);
    }
    // Idle: under 1% of the CPU, as icewm and jwm keep a clock going.
    const qint64 pret = t.elapsed();
    for (qint64 utilise = -1; utilise < 0 || (utilise > 3000000 && t.elapsed() < 40000);) {
        const qint64 avant = cpuTime(wm_.processId());
        QThread::msleep(300);
        utilise = qMax<qint64>(0, cpuTime(wm_.processId()) - avant);
    }
    qInfo("%s on %s: screen taken after %lld ms, manager idle after %lld ms", qPrintable(manager_),
          qPrintable(display_), pret, t.elapsed());
    ok_ = true;
}

XSession::~XSession()
{
    if (c_)
        xcb_disconnect(c_);
    if (group_ > 0) {
        ::kill(-pid_t(group_), SIGTERM);
        for (QProcess *p : {&wm_, &dbus_})
            p->waitForFinished(3000);
        ::kill(-pid_t(group_), SIGKILL);
        for (QProcess *p : {&wm_, &dbus_})
            p->waitForFinished(1000);
    }
    xvfb_.terminate();
    if (!xvfb_.waitForFinished(3000)) {
        xvfb_.kill();
        xvfb_.waitForFinished(3000);
    }
    endLeftovers();
}

bool XSession::start(QProcess &p, const QString &program, const QStringList &args, qint64 group)
{
    p.setProcessEnvironment(environment());
    p.setWorkingDirectory(home_.path());
    // Group 0: the process leads a group of its own, which the others join.
    p.setChildProcessModifier([group] { setpgid(0, pid_t(group)); });
    p.start(program, args);
    return p.waitForStarted();
}

// Processes that left the group (i3 and jwm start their commands in
// sessions of their own, fluxbox its background setter) still carry the
// session's mark in their environment.
void XSession::endLeftovers() const
{
    if (mark_.isEmpty())
        return;
    const QByteArray mark = "MELVANE_XSESSION=" + mark_.toLocal8Bit();
    QElapsedTimer t;
    t.start();
    for (bool reste = true; reste && t.elapsed() < 5000;) {
        reste = false;
        for (const QString &d : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool nombre = false;
            const pid_t pid = pid_t(d.toLongLong(&nombre));
            QFile env("/proc/" + d + "/environ");
            if (!nombre || pid == getpid() || !env.open(QIODevice::ReadOnly))
                continue;
            if (env.readAll().split('\0').contains(mark)) {
                ::kill(pid, SIGKILL);
                reste = true;
            }
        }
        if (reste)
            QThread::msleep(50);
    }
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!display_.isEmpty())
        env.insert("DISPLAY", display_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    for (const char *v : {"WAYLAND_DISPLAY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS",
                          "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION"})
        env.remove(QLatin1String(v));
    if (!bus_.isEmpty())
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus_);
    if (!mark_.isEmpty()) {
        const QString h = home_.path();
        env.insert("HOME", h);
        env.insert("XDG_CONFIG_HOME", h + "/.config");
        env.insert("XDG_DATA_HOME", h + "/.local/share");
        env.insert("XDG_STATE_HOME", h + "/.local/state");
        env.insert("XDG_CACHE_HOME", h + "/.cache");
        env.insert("XDG_RUNTIME_DIR", h + "/run");
        env.insert("MELVANE_XSESSION", mark_);
    }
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
    return client(id).topLeft();
}

bool XSession::managerReady() const
{
    const QList<quint32> check = rootProperty("_NET_SUPPORTING_WM_CHECK");
    // A window left by a manager that has gone no longer exists.
    return !check.isEmpty() &&
           Reponse(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, check[0]), nullptr));
}

quint32 XSession::atom(const char *name) const
{
    const Reponse r(xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, false, quint16(std::strlen(name)), name), nullptr));
    return r ? r->atom : quint32(XCB_ATOM_NONE);
}

QList<quint32> XSession::rootProperty(const char *name) const
{
    return property(racine(c_), name);
}

QList<quint32> XSession::property(quint32 window, const char *name) const
{
    const xcb_atom_t a = atom(name);
    if (a == XCB_ATOM_NONE)
        return {};
    const Reponse r(xcb_get_property_reply(
        c_, xcb_get_property(c_, false, window, a, XCB_ATOM_ANY, 0, 1024), nullptr));
    if (!r || r->format != 32)
        return {};
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(r.get()));
    return QList<quint32>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

QRect XSession::frame(quint64 id) const
{
    return frameOf(id, false);
}

QRect XSession::drawnFrame(quint64 id) const
{
    return frameOf(id, true);
}

QRect XSession::frameOf(quint64 id, bool drawn) const
{
    if (!c_)
        return {};
    xcb_window_t w = xcb_window_t(id);
    for (;;) {
        const Reponse arbre(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
        if (!arbre)
            return {};
        if (arbre->parent == arbre->root || arbre->parent == XCB_WINDOW_NONE)
            break;
        w = arbre->parent;
    }
    // A child of the root window: its place is on the screen, and its
    // border lies outside its width and height.
    const Reponse g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
    if (!g)
        return {};
    const QRect cadre(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    // A frame window with an alpha channel may leave its edges transparent
    // (metacity's are 23 to 29 pixels wide): what is drawn is the frame the
    // manager declares, left, right, top, bottom.
    const QList<quint32> e = property(quint32(id), "_NET_FRAME_EXTENTS");
    if (!drawn || g->depth != 32 || e.size() != 4 || w == xcb_window_t(id))
        return cadre;
    return client(id).adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
}

QRect XSession::client(quint64 id) const
{
    if (!c_)
        return {};
    const xcb_window_t w = xcb_window_t(id);
    const Reponse g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
    const Reponse p(xcb_translate_coordinates_reply(
        c_, xcb_translate_coordinates(c_, w, racine(c_), 0, 0), nullptr));
    if (!g || !p)
        return {};
    return {p->dst_x, p->dst_y, g->width, g->height};
}

QRect XSession::screen() const
{
    if (!c_)
        return {};
    const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    return {0, 0, s->width_in_pixels, s->height_in_pixels};
}

QRect XSession::workArea() const
{
    const QList<quint32> bureau = rootProperty("_NET_CURRENT_DESKTOP");
    const qsizetype d = bureau.isEmpty() ? 0 : bureau[0];
    const QList<quint32> zones = rootProperty("_NET_WORKAREA");
    if (zones.size() < 4 * (d + 1))
        return screen();
    return {int(zones[4 * d]), int(zones[4 * d + 1]), int(zones[4 * d + 2]), int(zones[4 * d + 3])};
}

qint64 XSession::cpuTime(qint64 pid)
{
    // The process's CPU clock counts in nanoseconds, and keeps the time of
    // threads that have ended; the clock ticks of /proc/PID/stat (10 ms)
    // miss a program that wakes up briefly.
    clockid_t horloge;
    timespec t;
    if (pid <= 0 || clock_getcpuclockid(pid_t(pid), &horloge) != 0 ||
        clock_gettime(horloge, &t) != 0)
        return -1;
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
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
    if (!c_)
        return;
    const auto etat = [this](const QByteArray &name) {
        return name.isEmpty() ? quint32(XCB_ATOM_NONE) : atom(name.constData());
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
    e.data.data32[1] = etat(state1);
    e.data.data32[2] = etat(state2);
    e.data.data32[3] = 1;
    xcb_send_event(c_, false, racine(c_),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&e));
    xcb_flush(c_);
    QThread::msleep(400);
}
