// Le Tarot Oraculaire de Melvane: the menu window comes up first, with the
// deck read and shuffled; everything else happens in the windows' handlers.
#include "windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Main::demarre();
    return app.exec();
}
