#include "cardpicture.h"

#include "fatal.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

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
    if (!f.open(QIODevice::ReadOnly)) {
        raison = f.errorString();
        return {};
    }
    QImageReader lecteur(&f);
    const QImage image = lecteur.read();
    if (image.isNull())
        raison = lecteur.errorString();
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
