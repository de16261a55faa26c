#include "fatal.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace Main
{

void fatal(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox::critical(nullptr, QStringLiteral("Le Tarot Oraculaire de Melvane."), message);
    std::exit(1);
}

} // namespace Main
