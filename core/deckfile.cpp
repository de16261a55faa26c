#include "deckfile.h"

#include "failure.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Main {

namespace {

QString nom() { return QDir::toNativeSeparators(QDir::current().absoluteFilePath(fichierjeu)); }

} // namespace

void lecjeu()
{
    int slot = 0;
    QFile f(QString::fromLatin1(fichierjeu));
    if (!f.open(QIODevice::ReadOnly))
        throw Echec(QStringLiteral("Impossible d’ouvrir le fichier du jeu « %1 » : %2")
                        .arg(nom(), f.errorString()));
    nfic = f.handle();
    // The deck is a few hundred bytes; a file far larger than 23 lines is
    // read to its end all the same, and its lines past the 23rd dropped.
    const QByteArray tout = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw Echec(QStringLiteral("Impossible de lire le fichier du jeu « %1 » : %2")
                        .arg(nom(), f.errorString()));
    f.close();
    nfic = -1;

    qsizetype debut = 0;
    const qsizetype n = tout.size();
    while (debut < n) {
        qsizetype fin = debut;
        while (fin < n && tout[fin] != '\r' && tout[fin] != '\n')
            ++fin;
        ligne = tout.mid(debut, fin - debut);
        if (slot < int(jeu.size()))
            jeu[slot] = ligne;
        ++slot;
        if (fin < n && tout[fin] == '\r' && fin + 1 < n && tout[fin + 1] == '\n')
            ++fin;
        debut = fin + 1;
    }
}

void ecrjeu()
{
    // The new deck goes to a temporary file that replaces the old one only
    // once it is whole on disk: a full disk or a crash mid-way leaves the
    // former deck file as it was.
    QSaveFile f(QString::fromLatin1(fichierjeu));
    if (!f.open(QIODevice::WriteOnly))
        throw Echec(QStringLiteral("Impossible d’écrire le fichier du jeu « %1 » : %2")
                        .arg(nom(), f.errorString()));
    nfic = f.handle();
    for (int slot = 0; slot < taillejeu; ++slot) {
        ligne = jeu[slot];
        f.write(ligne);
        f.write("\r\n", 2);
    }
    const bool ok = f.commit();
    nfic = -1;
    if (!ok)
        throw Echec(QStringLiteral("Impossible d’écrire le fichier du jeu « %1 » : %2")
                        .arg(nom(), f.errorString()));
}

} // namespace Main
