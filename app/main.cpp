// Le Tarot Oraculaire de Melvane: the menu window comes up first, with the
// deck read and shuffled; everything else happens in the windows' handlers.
#include "fatal.h"
#include "windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // First of all: a write past the size limit must fail with EFBIG and end
    // on the program's own message, not kill it (fatal.h).
    Main::lancement();
    Main::demarrage(true);
    QApplication app(argc, argv);
    Main::demarrage(false);
    Main::demarre();
    return app.exec();
}
