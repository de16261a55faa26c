/*
 * A command-line builder. It reads the UTF-8 source file, checks and splits it with lissource,
 * packs the records with enfiches, and writes the result to the target path. Any failure is thrown
 * as Main::Echec, reported in main, and ends the run with code 1. A wrong number of arguments ends
 * it with code 2.
 */
#include "records.h"
#include "sourcetext.h"

#include "failure.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace
{

QString chemin(const QString &nom)
{
    // Messages name the absolute path, so a relative argument is still clear in the report.
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(nom));
}

void construit(const QString &source, const QString &cible)
{
    QFile f(source);
    if (!f.open(QIODevice::ReadOnly))
        throw Main::Echec(QStringLiteral("Impossible d’ouvrir la source « %1 » : %2")
                              .arg(chemin(source), f.errorString()));
    const QByteArray octets = f.readAll();
    // readAll returns whatever it managed to read even when the read fails, so the error is
    // checked separately.
    if (f.error() != QFileDevice::NoError)
        throw Main::Echec(QStringLiteral("Impossible de lire la source « %1 » : %2")
                              .arg(chemin(source), f.errorString()));

    const QByteArray store = Outil::enfiches(Outil::lissource(octets, source));

    // The former store stays whole until the new one is complete on disk.
    QSaveFile s(cible);
    if (!s.open(QIODevice::WriteOnly) || s.write(store) != store.size() || !s.commit())
        throw Main::Echec(QStringLiteral("Impossible d’écrire le fichier des significations "
                                         "« %1 » : %2")
                              .arg(chemin(cible), s.errorString()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("Usage : melvane-store SOURCE.txt STORE.dir\n"
                   "Construit le fichier des significations à partir de sa source UTF-8.\n",
                   stderr);
        return 2;
    }
    try {
        // The arguments come in the local 8-bit encoding of the command line.
        construit(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const Main::Echec &e) {
        std::fprintf(stderr, "melvane-store : %s\n", qUtf8Printable(e.message()));
        return 1;
    }
    return 0;
}
