#include "cardpicture.h"

#include "failure.h"
#include "fatal.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cerrno>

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
    // The reader is given the opened file rather than the name, so that it
    // does not go looking for the name with other endings.
    QFile f(nom);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        raison = Main::raison(f, errno);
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
