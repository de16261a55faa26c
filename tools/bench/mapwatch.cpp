// melvane-mapwatch SECONDS -- PROGRAM [ARGS...]
//
// Starts PROGRAM on the X display of $DISPLAY and times two moments from its
// launch: its first top-level window mapped, and the first paint of one of
// its windows (the first drawing the server makes into a window that carries
// the program's _NET_WM_PID, seen through the DAMAGE extension). It then lets
// the program run SECONDS more, ends it, and prints the two times and the
// program's peak resident memory:
//   map_ms=123.4 maxrss_kb=45678 paint_ms=130.2
//
// Qt makes its windows with no background, so mapping one draws nothing
// into it: its first damage is the program's own first paint. The window
// manager's frames draw their backgrounds at the map and are told apart by
// the pid, which only the program's own windows carry.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <set>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

xcb_atom_t atome(xcb_connection_t *c, std::string_view nom)
{
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(nom.size()), nom.data()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The _NET_WM_PID of a window, or -1 (none, or the window is gone).
long pidde(xcb_connection_t *c, xcb_window_t w, xcb_atom_t netwmpid)
{
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, netwmpid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = -1;
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 4)
        pid = *static_cast<const uint32_t *>(xcb_get_property_value(r));
    std::free(r);
    return pid;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || std::string_view(argv[2]) != "--") {
        std::fprintf(stderr, "usage: %s SECONDS -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const double settle = std::atof(argv[1]);

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the display has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_atom_t netwmpid = atome(c, "_NET_WM_PID");

    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto t0 = std::chrono::steady_clock::now();
    const auto depuis = [t0] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
            .count();
    };
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::perror("execvp");
        _exit(127);
    }

    // Every top-level window made from now on is watched for drawing; the
    // first window drawn into that is the program's gives the paint.
    std::set<xcb_drawable_t> vus;
    double mapMs = -1, paintMs = -1;
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (mapMs < 0 || paintMs < 0) {
        if (poll(&pfd, 1, 30000) <= 0)
            break;
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const int type = e->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && mapMs < 0) {
                mapMs = depuis();
            } else if (type == XCB_CREATE_NOTIFY) {
                const auto *cr = reinterpret_cast<xcb_create_notify_event_t *>(e);
                xcb_damage_create(c, xcb_generate_id(c), cr->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && paintMs < 0) {
                const double t = depuis();
                const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                if (vus.insert(d->drawable).second && pidde(c, d->drawable, netwmpid) == pid)
                    paintMs = t;
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c))
            break;
    }
    usleep(useconds_t(settle * 1e6));
    kill(pid, SIGTERM);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    xcb_disconnect(c);
    if (mapMs < 0 || paintMs < 0) {
        std::fprintf(stderr, mapMs < 0 ? "no window was mapped\n" : "no window was painted\n");
        return 1;
    }
    std::printf("map_ms=%.1f maxrss_kb=%ld paint_ms=%.1f\n", mapMs, ru.ru_maxrss, paintMs);
    return 0;
}
