// melvane-mapwatch SECONDS -- PROGRAM [ARGS...]
//
// Starts PROGRAM on the X display of $DISPLAY, waits until a top-level
// window is mapped on that display, lets the program run SECONDS more, ends
// it, and prints the time from launch to the map and the program's peak
// resident memory:  map_ms=123.4 maxrss_kb=45678
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::perror("execvp");
        _exit(127);
    }

    double mapMs = -1;
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (mapMs < 0) {
        if (poll(&pfd, 1, 30000) <= 0)
            break;
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && mapMs < 0)
                mapMs =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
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
    if (mapMs < 0) {
        std::fprintf(stderr, "no window was mapped\n");
        return 1;
    }
    std::printf("map_ms=%.1f maxrss_kb=%ld\n", mapMs, ru.ru_maxrss);
    return 0;
}
