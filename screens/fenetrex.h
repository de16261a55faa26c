// What the windows ask of the X server and read from it, beyond what Qt
// does. Qt answers geometry() with the place last asked for until the
// window manager's answer comes back, and reads the frame from
// _NET_FRAME_EXTENTS, which some managers (xfwm4) give smaller than the
// frame they draw; so on X the place of a window is read from the server:
// the window itself, and its frame, the window's ancestor that is a child
// of the root window. Qt's own Motif hints always allow resizing and moving.
// On another platform these fall back on what Qt knows, or do nothing.
#pragma once

#include <QRect>

#include <optional>

class QWidget;

namespace Main
{

struct Place {
    QRect client;       // the window's own area, on the screen
    QRect cadre;        // its frame, border included; the same as `client` with no frame
    bool plein = false; // maximized (both ways) or full screen
    // The frame window has an alpha channel: what it draws beyond the frame
    // that the manager declares may be transparent (metacity's borders).
    bool transparent = false;
};

// The place of a shown top-level window, in the coordinates of Qt's
// screens. On another platform than X, Qt's own idea of it. Nothing when the
// server gives no answer (the window is gone).
std::optional<Place> placede(const QWidget &fenetre);

// Tells the window manager that the window can neither be resized,
// maximized, minimized nor moved (it covers the work area already), and
// closed only when it has a close box (Motif hints).
void motif(const QWidget &fenetre, bool fermable);

// Asks again for the place `client` (in Qt's coordinates) of a shown
// window, which Qt would not ask for, believing the window there already.
void redemande(const QWidget &fenetre, const QRect &client);

// Asks the window manager to take a shown window out of the maximized and
// full-screen states. Qt only asks for a change of the state it set itself,
// and does not know that a manager maximized the window.
void rendnormal(const QWidget &fenetre);

// Whether a mouse button is held down (the user may be dragging a window).
bool boutontenu();

} // namespace Main
