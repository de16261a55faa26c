// Le Tarot Oraculaire de Melvane: the menu window comes up first, with the
// deck read and shuffled; everything else happens in the windows' handlers.
#include "fatal.h"
#include "windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Main::demarrage(true);
    QApplication app(argc, argv);
    Main::demarrage(false);
    Main::demarre();
    return app.exec();
}
