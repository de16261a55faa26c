#include "deckfile.h"

#include "failure.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace Main
{

namespace
{

QString nom()
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(fichierjeu));
}

} // namespace

void lecjeu()
{
    int slot = 0;
    QFile f(QString::fromLatin1(fichierjeu));
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        throw Echec(QStringLiteral("Impossible d’ouvrir le fichier du jeu « %1 » : %2")
                        .arg(nom(), raison(f, errno)));
    nfic = f.handle();
    // The deck is a few hundred bytes; a file far larger than 23 lines is
    // read to its end all the same, and its lines past the 23rd dropped.
    errno = 0;
    const QByteArray tout = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw Echec(QStringLiteral("Impossible de lire le fichier du jeu « %1 » : %2")
                        .arg(nom(), raison(f, errno)));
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
    // once it is whole on disk: a full disk, a failed sync or a crash mid-way
    // leaves the former deck file as it was. Where no file may be made beside
    // it (a folder closed to the user that holds a file open to him), the
    // file is written in place, as a plain writer would: a failure mid-way
    // then leaves it partly written.
    QSaveFile f(QString::fromLatin1(fichierjeu));
    f.setDirectWriteFallback(true);
    const auto echec = [&f](const QString &cause) {
        // commit() after cancelWriting() drops the temporary file; in place
        // it only closes the file, where QSaveFile's destructor would try
        // to delete it.
        f.cancelWriting();
        f.commit();
        nfic = -1;
        throw Echec(
            QStringLiteral("Impossible d’écrire le fichier du jeu « %1 » : %2").arg(nom(), cause));
    };
    errno = 0;
    if (!f.open(QIODevice::WriteOnly))
        echec(raison(f, errno));
    nfic = f.handle();
    for (int slot = 0; slot < taillejeu; ++slot) {
        ligne = jeu[slot];
        if (f.write(ligne + "\r\n") != ligne.size() + 2)
            echec(raison(f, errno));
    }
    // QSaveFile::commit() puts the file in place even when its last flush
    // failed (a full disk, a size limit), and in place it reports no failed
    // write at all; so flush and check first.
    if (!f.flush())
        echec(raison(f, errno));
    // commit() syncs a temporary file but ignores the result, and in place
    // it does not sync at all: a deck the disk could not take (EIO) would be
    // put in place, or left as if written, without a word.
    errno = 0;
    if (::fsync(f.handle()) != 0)
        echec(raison(f.fileName(), errno));
    errno = 0;
    if (!f.commit())
        echec(raison(f, errno));
    // In place, commit() closes the file and returns true whatever close()
    // said: a failed close (a network file system reports its writeback
    // errors there) shows only in error(), with the system's text for it.
    // A temporary file is not closed there, and error() stays clear. The
    // error number left is close()'s only while it still gives that text:
    // commit() may make other calls after the close.
    if (f.error() != QFileDevice::NoError) {
        const int err = errno;
        echec(raison(f, qt_error_string(err) == f.errorString() ? err : 0));
    }
    nfic = -1;
}

} // namespace Main
