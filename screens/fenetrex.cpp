/*
 * Reads and steers top-level windows straight over Qt's own XCB connection, for what Qt gets wrong
 * or does not expose. placede reads a window's client area, its frame (the ancestor that is a
 * child of the root window) and its maximized or full-screen state. motif writes Motif hints,
 * redemande sends a configure request again, rendnormal takes away the maximized and full-screen
 * states, and boutontenu reads the pointer's buttons. Each function first asks connexion() and
 * falls back or does nothing when it gives null. The atoms are interned once and shared; server
 * rectangles are scaled to Qt's logical pixels through the screen's device pixel ratio.
 */
#include "fenetrex.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace Main
{

namespace
{

// XCB allocates its replies with malloc and leaves them to the caller; Reponse frees them on every
// return path, early ones included.
struct Libere {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reponse = std::unique_ptr<T, Libere>;

// Null both off the xcb platform and when Qt offers no X11 interface; every caller takes null to
// mean "not X".
xcb_connection_t *connexion()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms that the windows use, interned once for the program's one
// connection, all requests sent before the first answer is awaited.
struct Atomes {
    xcb_atom_t etat, vert, horz, ecran, motif;
};

const Atomes &atomes(xcb_connection_t *c)
{
    // Filled on the first call only, so the connection passed on later calls is ignored. Sending
    // all five requests before reading any reply costs one round trip, not five. A failed reply
    // leaves XCB_ATOM_NONE.
    static const Atomes a = [c] {
        const char *const noms[] = {"_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT",
                                    "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN",
                                    "_MOTIF_WM_HINTS"};
        xcb_intern_atom_cookie_t demandes[5];
        for (int i = 0; i < 5; ++i)
            demandes[i] = xcb_intern_atom(c, false, quint16(std::strlen(noms[i])), noms[i]);
        xcb_atom_t r[5];
        for (int i = 0; i < 5; ++i) {
            Reponse<xcb_intern_atom_reply_t> a(xcb_intern_atom_reply(c, demandes[i], nullptr));
            r[i] = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return Atomes{r[0], r[1], r[2], r[3], r[4]};
    }();
    return a;
}

// The states in a _NET_WM_STATE property.
QList<xcb_atom_t> etats(const xcb_get_property_reply_t *p)
{
    // Only format 32 holds atoms; the value length is in bytes, hence the division by 4. A missing
    // reply or another format gives no states.
    if (!p || p->format != 32)
        return {};
    const auto *a = static_cast<const xcb_atom_t *>(
        xcb_get_property_value(const_cast<xcb_get_property_reply_t *>(p)));
    return QList<xcb_atom_t>(
        a, a + xcb_get_property_value_length(const_cast<xcb_get_property_reply_t *>(p)) / 4);
}

// Whether the states hold both maximized ones, or the full-screen one.
bool plein(const QList<xcb_atom_t> &e, const Atomes &a)
{
    // One maximized direction alone does not count: a window maximized only vertically is not
    // plein.
    return e.contains(a.ecran) || (e.contains(a.vert) && e.contains(a.horz));
}

// From the server's pixels to Qt's, which differ when Qt scales the screen.
QRect logique(const QRect &r, const QScreen *ecran)
{
    // Each corner is scaled from the screen's origin, not the size, so shared edges stay shared.
    // With f = 2, origin (0,0) and r = (100,200) 800×600: corners (50,100) and (450,400), minus
    // one, give (50,100) 400×300.
    const qreal f = ecran ? ecran->devicePixelRatio() : 1;
    if (f == 1)
        return r;
    const QPoint o = ecran->geometry().topLeft();
    const auto p = [&](QPoint q) {
        return o + QPoint(qRound((q.x() - o.x()) / f), qRound((q.y() - o.y()) / f));
    };
    return QRect(p(r.topLeft()), p(r.topLeft() + QPoint(r.width(), r.height())) - QPoint(1, 1));
}

// From Qt's pixels to the server's.
QRect natif(const QRect &r, const QScreen *ecran)
{
    const qreal f = ecran ? ecran->devicePixelRatio() : 1;
    if (f == 1)
        return r;
    const QPoint o = ecran->geometry().topLeft();
    // The reverse of logique: (50,100) 400×300 with f = 2 and origin (0,0) becomes (100,200)
    // 800×600.
    return QRect(o + (r.topLeft() - o) * f, r.size() * f);
}

} // namespace

std::optional<Place> placede(const QWidget &fenetre)
{
    xcb_connection_t *c = connexion();
    // Off X, plein and transparent stay false.
    if (!c)
        return Place{fenetre.geometry(), fenetre.frameGeometry()};
    const auto id = xcb_window_t(fenetre.winId());
    const Atomes &a = atomes(c);

    // The window's size, its place on the root window, its parent and its
    // states, asked together.
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // All four requests go out before the first reply is awaited. The state property is read up to
    // 64 atoms.
    const auto geometrie = xcb_get_geometry(c, id);
    const auto position = xcb_translate_coordinates(c, id, racine, 0, 0);
    const auto parent = xcb_query_tree(c, id);
    const auto propriete = xcb_get_property(c, false, id, a.etat, XCB_ATOM_ATOM, 0, 64);
    Reponse<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, geometrie, nullptr));
    Reponse<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c, position, nullptr));
    Reponse<xcb_query_tree_reply_t> arbre(xcb_query_tree_reply(c, parent, nullptr));
    Reponse<xcb_get_property_reply_t> p(xcb_get_property_reply(c, propriete, nullptr));
    // A missing state reply is tolerated (no states); the others mean the window is gone.
    if (!g || !t || !arbre)
        return {};
    // Translating the window's (0,0) to the root gives its origin in root coordinates.
    const QRect client(t->dst_x, t->dst_y, g->width, g->height);

    // Up to the child of the root window: the frame, or the window itself.
    xcb_window_t haut = id;
    // One round trip per level. When the window's own parent is the root (no reparenting manager),
    // haut stays the window and the frame equals the client area.
    while (arbre->parent != g->root && arbre->parent != XCB_WINDOW_NONE) {
        haut = arbre->parent;
        arbre.reset(xcb_query_tree_reply(c, xcb_query_tree(c, haut), nullptr));
        if (!arbre)
            return {};
    }
    QRect cadre = client;
    bool transparent = false;
    if (haut != id) {
        Reponse<xcb_get_geometry_reply_t> f(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, haut), nullptr));
        if (!f)
            return {};
        // X excludes the border from width and height and draws it on both sides; x and y are
        // already root coordinates since haut is a child of the root.
        const int bord = 2 * f->border_width;
        cadre = QRect(f->x, f->y, f->width + bord, f->height + bord);
        // Depth 32 means the frame has an alpha channel.
        transparent = f->depth == 32;
    }
    const QScreen *ecran = fenetre.screen();
    return Place{logique(client, ecran), logique(cadre, ecran), plein(etats(p.get()), a),
                 transparent};
}

void motif(const QWidget &fenetre, bool fermable)
{
    xcb_connection_t *c = connexion();
    if (!c)
        return;
    // Flags, functions, decorations, input mode, status.
    constexpr quint32 fonctions = 1, decorations = 2;
    constexpr quint32 fermer = 32;
    constexpr quint32 bord = 2, titre = 8, menu = 16;
    // Only the close function is listed, and only when fermable, so move, resize, minimize and
    // maximize are all refused. The border and title always stay.
    const quint32 hints[5] = {fonctions | decorations, fermable ? fermer : 0,
                              bord | titre | (fermable ? menu : 0), 0, 0};
    const xcb_atom_t a = atomes(c).motif;
    // The property's type is the Motif atom itself. The flush is needed because nothing here
    // awaits a reply that would send the request.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(fenetre.winId()), a, a, 32, 5,
                        hints);
    xcb_flush(c);
}

void redemande(const QWidget &fenetre, const QRect &client)
{
    xcb_connection_t *c = connexion();
    if (!c)
        return;
    // Configure requests take server pixels.
    const QRect r = natif(client, fenetre.screen());
    const quint32 valeurs[4] = {quint32(r.x()), quint32(r.y()), quint32(r.width()),
                                quint32(r.height())};
    xcb_configure_window(c, xcb_window_t(fenetre.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         valeurs);
    xcb_flush(c);
}

void rendnormal(const QWidget &fenetre)
{
    xcb_connection_t *c = connexion();
    // Testing creation first keeps winId() from making a native window for a widget that has none.
    if (!c || !fenetre.testAttribute(Qt::WA_WState_Created))
        return;
    const auto id = xcb_window_t(fenetre.winId());
    const Atomes &a = atomes(c);
    if (!fenetre.isVisible()) {
        // Withdrawn, the window holds the states it will be mapped in. Qt
        // adds its own to those it finds there and never takes one away,
        // and a manager may leave its own behind (awesome does).
        Reponse<xcb_get_property_reply_t> p(xcb_get_property_reply(
            c, xcb_get_property(c, false, id, a.etat, XCB_ATOM_ATOM, 0, 64), nullptr));
        QList<xcb_atom_t> e = etats(p.get());
        // The property is rewritten only when a state was actually removed.
        if (e.removeIf([&a](xcb_atom_t x) { return x == a.vert || x == a.horz || x == a.ecran; }))
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, a.etat, XCB_ATOM_ATOM, 32,
                                quint32(e.size()), e.constData());
        xcb_flush(c);
        return;
    }
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // As an application asks: to the root window, remove, two states.
    const auto demande = [&](xcb_atom_t x, xcb_atom_t y) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = id;
        e.type = a.etat;
        e.data.data32[0] = 0;
        e.data.data32[1] = x;
        e.data.data32[2] = y;
        e.data.data32[3] = 1;
        // The manager selects substructure redirect on the root window, so the message is sent
        // with these masks to reach it.
        xcb_send_event(c, false, racine,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&e));
    };
    demande(a.vert, a.horz);
    // Full screen is removed on its own, with no second state.
    demande(a.ecran, XCB_ATOM_NONE);
    xcb_flush(c);
}

bool boutontenu()
{
    xcb_connection_t *c = connexion();
    if (!c)
        return false;
    // Querying on the root gives the global button mask, whichever window is under the pointer.
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Reponse<xcb_query_pointer_reply_t> p(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, racine), nullptr));
    constexpr quint16 boutons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    // No reply counts as no button held.
    return p && (p->mask & boutons);
}

} // namespace Main
