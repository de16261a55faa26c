// melvane-transwatch ROUNDS -- PROGRAM [ARGS...]
//
// Times the oracle's moves between windows as a user meets them: from a
// click to the window that the click opens being painted whole.
//
// Starts PROGRAM on the X display of $DISPLAY (with a window manager
// running) and follows every top-level window it makes with a DAMAGE
// object, which reports each rectangle drawn into the window. Once the menu
// is painted and quiet, it clicks with XTEST at the place of the menu's
// "Tirage", then ROUNDS times at the card table's "Auto" and the result
// window's "OK". For each click it prints the time from the click to the
// moment the window opened by it has been drawn over its whole area (its
// first full paint), the time of the last drawing before the screen went
// quiet, and the processor time that the program's threads used from the
// click to the full paint:
//   step=menu-table paint_ms=12.3 last_ms=12.3 cpu_ms=8.1
// Steps: menu-table (the card table's first showing), auto-result-first
// (the result window's first showing), auto-result, ok-table.
// The windows are found by their titles; the points clicked are the
// centres of the controls' design places, in the window's client area.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double ms(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

const std::string menu = "Le Tarot Oraculaire de Melvane.";
const std::string table = "Le Tarot Oraculaire de Melvane, choix des lames.";
const std::string resultat = "Résultat";

struct Point {
    int x, y;
};
// Centres of the controls clicked, in logical pixels of the client area
// (places and sizes in twips, 15 to the pixel).
constexpr Point tw(int left, int top, int width, int height)
{
    return {(left + width / 2) / 15, (top + height / 2) / 15};
}
constexpr Point tirage = tw(5160, 3000, 2415, 495); // menu option "Tirage"
constexpr Point autom = tw(1920, 6360, 855, 375);   // card table "Auto"
constexpr Point ok = tw(240, 6960, 615, 495);       // result "OK"

struct Fenetre {
    std::string titre;
    bool titreSu = false;
    bool visible = false;
    std::vector<xcb_rectangle_t> dessins; // drawn since the last click
    xcb_rectangle_t taille{};             // the window's size, as last drawn
};

class Temoin
{
public:
    explicit Temoin(xcb_connection_t *c) : c_(c)
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_query_extension_reply_t *d = xcb_get_extension_data(c, &xcb_damage_id);
        const xcb_query_extension_reply_t *t = xcb_get_extension_data(c, &xcb_test_id);
        if (!d || !d->present || !t || !t->present) {
            std::fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
            std::exit(2);
        }
        damageEvent_ = d->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
        nom_ = atome("_NET_WM_NAME");
        xcb_flush(c);
    }

    // Handles the events that come within `attente` ms, or until `fini`
    // says so after an event.
    template <typename F> bool attends(double attente, F fini)
    {
        const auto fin = Clock::now() + std::chrono::microseconds(long(attente * 1000));
        pollfd pfd{xcb_get_file_descriptor(c_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
                traite(e);
                std::free(e);
            }
            if (xcb_connection_has_error(c_)) {
                std::fprintf(stderr, "X connection lost\n");
                std::exit(2);
            }
            if (fini())
                return true;
            // fini() may have read events into the connection's queue,
            // where poll() cannot see them.
            if (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
                traite(e);
                std::free(e);
                continue;
            }
            const double reste = ms(Clock::now(), fin);
            if (reste <= 0)
                return false;
            poll(&pfd, 1, std::max(1, int(reste)));
        }
    }

    // Waits until nothing has been drawn for `calme` ms.
    void calme(double calme = 300)
    {
        for (double reste = calme; reste > 0; reste = calme - ms(dernier_, Clock::now()))
            attends(reste, [] { return false; });
    }

    Fenetre *trouve(const std::string &titre)
    {
        for (auto &[w, f] : fenetres_) {
            litTitre(w, f);
            if (f.titre == titre)
                return &f;
        }
        return nullptr;
    }

    xcb_window_t id(const Fenetre *f) const
    {
        for (auto &[w, g] : fenetres_)
            if (&g == f)
                return w;
        return XCB_NONE;
    }

    // Whether the window titled `titre` is shown and has been drawn whole
    // since the last click.
    bool peinte(const std::string &titre)
    {
        Fenetre *f = trouve(titre);
        return f && f->visible && couvre(f->dessins, f->taille);
    }

    // Moves the pointer onto `p` of the window titled `titre`, lets the
    // screen settle, clicks, and gives the time of the click.
    template <typename F> Clock::time_point clique(const std::string &titre, Point p, F avant)
    {
        const xcb_window_t w = id(trouve(titre));
        auto *r = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, w, root_, int16_t(p.x), int16_t(p.y)), nullptr);
        if (!r) {
            std::fprintf(stderr, "no window \"%s\"\n", titre.c_str());
            std::exit(2);
        }
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, r->dst_x, r->dst_y,
                            0);
        std::free(r);
        xcb_flush(c_);
        calme(200);
        for (auto &[_, f] : fenetres_)
            f.dessins.clear();
        avant();
        const auto t0 = Clock::now();
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        return t0;
    }

    Clock::time_point dernier() const { return dernier_; }

private:
    xcb_atom_t atome(const char *nom)
    {
        auto *r = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, uint16_t(std::string_view(nom).size()), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        std::free(r);
        return a;
    }

    void traite(xcb_generic_event_t *e)
    {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Every top-level window of every client, followed from its
            // making, before anything can be drawn into it.
            const auto *n = reinterpret_cast<xcb_create_notify_event_t *>(e);
            if (n->parent != root_)
                return;
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c_, n->window, XCB_CW_EVENT_MASK, &mask);
            xcb_damage_create(c_, xcb_generate_id(c_), n->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(c_);
            fenetres_[n->window];
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *n = reinterpret_cast<xcb_map_notify_event_t *>(e);
            if (auto it = fenetres_.find(n->window); it != fenetres_.end())
                it->second.visible = true;
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto *n = reinterpret_cast<xcb_unmap_notify_event_t *>(e);
            if (auto it = fenetres_.find(n->window); it != fenetres_.end())
                it->second.visible = false;
        } else if (type == XCB_DESTROY_NOTIFY) {
            fenetres_.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(e)->window);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *n = reinterpret_cast<xcb_property_notify_event_t *>(e);
            if (auto it = fenetres_.find(n->window); it != fenetres_.end() && n->atom == nom_)
                it->second.titreSu = false;
        } else if (type == damageEvent_) {
            const auto *n = reinterpret_cast<xcb_damage_notify_event_t *>(e);
            if (auto it = fenetres_.find(n->drawable); it != fenetres_.end()) {
                it->second.dessins.push_back(n->area);
                it->second.taille = {0, 0, n->geometry.width, n->geometry.height};
                dernier_ = Clock::now();
            }
        }
    }

    void litTitre(xcb_window_t w, Fenetre &f)
    {
        if (f.titreSu)
            return;
        auto *r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, nom_, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        if (r) {
            f.titre.assign(static_cast<const char *>(xcb_get_property_value(r)),
                           size_t(xcb_get_property_value_length(r)));
            std::free(r);
        }
        f.titreSu = true;
    }

    // Whether the rectangles together cover `zone`: every cell of the grid
    // cut by their edges is inside one of them.
    static bool couvre(const std::vector<xcb_rectangle_t> &rs, xcb_rectangle_t zone)
    {
        if (zone.width == 0 || rs.empty())
            return false;
        std::vector<int> xs{0, zone.width}, ys{0, zone.height};
        for (const auto &r : rs) {
            xs.insert(xs.end(), {r.x, r.x + r.width});
            ys.insert(ys.end(), {r.y, r.y + r.height});
        }
        for (auto *v : {&xs, &ys}) {
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            if (xs[i] < 0 || xs[i] >= zone.width)
                continue;
            for (size_t j = 0; j + 1 < ys.size(); ++j) {
                if (ys[j] < 0 || ys[j] >= zone.height)
                    continue;
                const bool dedans = std::any_of(rs.begin(), rs.end(), [&](const auto &r) {
                    return r.x <= xs[i] && xs[i + 1] <= r.x + r.width && r.y <= ys[j] &&
                           ys[j + 1] <= r.y + r.height;
                });
                if (!dedans)
                    return false;
            }
        }
        return true;
    }

    xcb_connection_t *c_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t nom_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
    std::map<xcb_window_t, Fenetre> fenetres_;
    Clock::time_point dernier_ = Clock::now();
};

pid_t enfant = 0;

// Processor time used so far by all the threads of the program, in ms.
double processeur()
{
    double ns = 0;
    const std::string taches = "/proc/" + std::to_string(enfant) + "/task";
    std::error_code erreur; // the program gone: no time
    for (const auto &t : std::filesystem::directory_iterator(taches, erreur)) {
        std::ifstream f(t.path() / "schedstat");
        double temps = 0;
        if (f >> temps)
            ns += temps;
    }
    return ns / 1e6;
}

[[noreturn]] void echec(const char *quoi)
{
    std::fprintf(stderr, "%s\n", quoi);
    if (enfant > 0) {
        kill(enfant, SIGTERM);
        waitpid(enfant, nullptr, 0);
    }
    std::exit(1);
}

// Clicks `p` on the window titled `de` and reports the time until the
// window titled `vers` is painted whole, then waits for the screen to
// settle.
void etape(Temoin &t, const char *nom, const std::string &de, Point p, const std::string &vers)
{
    double cpu0 = 0, cpu = 0;
    const auto t0 = t.clique(de, p, [&] { cpu0 = processeur(); });
    Clock::time_point peinte;
    if (!t.attends(10000, [&] {
            if (!t.peinte(vers))
                return false;
            peinte = Clock::now();
            cpu = processeur() - cpu0;
            return true;
        }))
        echec("the window opened by the click was not painted within 10 s");
    t.calme();
    std::printf("step=%s paint_ms=%.2f last_ms=%.2f cpu_ms=%.2f\n", nom, ms(t0, peinte),
                ms(t0, t.dernier()), cpu);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || std::string_view(argv[2]) != "--") {
        std::fprintf(stderr, "usage: %s ROUNDS -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int tours = std::atoi(argv[1]);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    Temoin t(c);

    enfant = fork();
    if (enfant == 0) {
        execvp(argv[3], argv + 3);
        std::perror("execvp");
        _exit(127);
    }

    if (!t.attends(30000, [&] { return t.peinte(menu); }))
        echec("the menu was not painted within 30 s");
    t.calme();
    etape(t, "menu-table", menu, tirage, table);
    for (int i = 0; i < tours; ++i) {
        etape(t, i == 0 ? "auto-result-first" : "auto-result", table, autom, resultat);
        etape(t, "ok-table", resultat, ok, table);
    }

    kill(enfant, SIGTERM);
    waitpid(enfant, nullptr, 0);
    xcb_disconnect(c);
    return 0;
}
