#pragma once

#include <QString>

namespace Main
{

// Ends the program on a failure: the message goes to standard error and
// into a message box, then the process exits with status 1. Nothing is
// written on the way out, the deck file least of all.
[[noreturn]] void fatal(const QString &message);

} // namespace Main
