#include "fatal.h"

#include <QMessageBox>
#include <QStringList>

#include <csignal>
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

void lancement()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace
{

QtMessageHandler precedent = nullptr;

// The displays that the session names, as the windowing platform reads them.
QString affichage()
{
    QStringList noms;
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const QString nom = qEnvironmentVariable(variable);
        if (!nom.isEmpty())
            noms << QStringLiteral("« %1 »").arg(nom);
    }
    if (noms.isEmpty())
        return QStringLiteral("Impossible d’ouvrir un affichage graphique : aucun n’est désigné "
                              "(ni DISPLAY ni WAYLAND_DISPLAY n’est défini)");
    return QStringLiteral("Impossible d’ouvrir l’affichage graphique %1")
        .arg(noms.join(QStringLiteral(" ou ")));
}

void message(QtMsgType type, const QMessageLogContext &contexte, const QString &texte)
{
    if (type != QtFatalMsg) {
        precedent(type, contexte, texte);
        return;
    }
    // Qt's warnings before this one have said what failed (the display it
    // could not reach, the plugin it could not find); its fatal text only
    // adds that reinstalling may help, which would mislead, and the list of
    // its plugins. This line takes its place. Nothing has been read or
    // written yet, so there is nothing to put away.
    std::fprintf(stderr, "%s\n", affichage().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void demarrage(bool surveille)
{
    if (surveille)
        precedent = qInstallMessageHandler(message);
    else
        qInstallMessageHandler(precedent);
}

} // namespace Main
