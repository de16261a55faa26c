#include "cardpicture.h"

#include "failure.h"
#include "fatal.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Main
{

namespace
{

// Reads the picture, or gives the reason why it cannot be read.
QImage lit(const QString &nom, QString &raison)
{
    if (nom.contains(u'/') || nom.contains(u'\\')) {
        raison = QStringLiteral("ce nom ne désigne pas un fichier du dossier de travail");
        return {};
    }
    const QString nonordinaire = QStringLiteral("ce n’est pas un fichier ordinaire");
    // Only a regular file is read. Opening a FIFO waits for a writer and a
    // device can feed the reader for ever, so the open does not wait, and
    // the kind of file is looked at on what was opened, not on the name,
    // which could be replaced in between.
    const int fd =
        ::open(QFile::encodeName(nom).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A socket cannot be opened at all.
        raison = errno == ENXIO ? nonordinaire : Main::raison(nom, errno);
        return {};
    }
    const auto ferme = qScopeGuard([fd] { ::close(fd); });
    struct stat etat;
    if (::fstat(fd, &etat) != 0) {
        raison = Main::raison(nom, errno);
        return {};
    }
    if (!S_ISREG(etat.st_mode)) {
        raison = S_ISDIR(etat.st_mode) ? Main::raison(nom, EISDIR) : nonordinaire;
        return {};
    }
    // The reader is given the opened file rather than the name, so that it
    // does not go looking for the name with other endings.
    QFile f(nom);
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        raison = f.errorString();
        return {};
    }
    QImageReader lecteur(&f);
    const QImage image = lecteur.read();
    if (image.isNull())
        raison = lecteur.error() == QImageReader::UnsupportedFormatError
                     ? QStringLiteral("ce n’est pas une image d’un format connu")
                     : QStringLiteral("l’image est illisible ou endommagée");
    return image;
}

} // namespace

QPixmap carte(const QString &nom)
{
    QString raison;
    const QImage image = lit(nom, raison);
    if (image.isNull())
        fatal(QStringLiteral("Impossible de charger l’image de la carte « %1 » : %2")
                  .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(nom)), raison));
    return QPixmap::fromImage(image);
}

bool lisible(const QString &nom)
{
    QString raison;
    return !lit(nom, raison).isNull();
}

} // namespace Main
