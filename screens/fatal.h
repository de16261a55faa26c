#pragma once

#include <QString>
#include <QtGlobal>

namespace Main
{

// Ends the program on a failure: the message goes to standard error and
// into a message box, then the process exits with status 1. Nothing is
// written on the way out, the deck file least of all.
[[noreturn]] void fatal(const QString &message);

// The very first thing the process does. SIGXFSZ is ignored: a write past
// the size limit of the process (ulimit -f) then fails with EFBIG, and the
// program ends on its own message and status 1, where the signal would kill
// it with no message (status 153 in a shell) and a deck file written in place
// cut short.
void lancement();

// Watches the making of the application object: call it with true just
// before and with false just after. Qt ends a process whose windowing
// platform cannot start (no display, a display with no server behind it, a
// platform plugin that does not load) with a fatal message, which aborts;
// while watched, such a message ends the program instead with a line of its
// own on standard error and status 1. Qt's other messages go where they went
// before.
void demarrage(bool surveille);

} // namespace Main
