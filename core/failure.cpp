#include "failure.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace Main
{

namespace
{

// The French cause of `err` for the file `fichier`, or an empty text when
// the program has no words of its own for it.
QString cause(const QString &fichier, int err)
{
    switch (err) {
    case ENOENT:
        return QStringLiteral("le fichier ou son dossier n’existe pas");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EISDIR:
        return QStringLiteral("c’est un dossier");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n’est pas un dossier");
    case ENOSPC:
        return QStringLiteral("le disque est plein");
    case EDQUOT:
        return QStringLiteral("le quota de disque est atteint");
    case EFBIG:
        return QStringLiteral("le fichier dépasse la taille permise");
    case EROFS:
        return QStringLiteral("le disque est en lecture seule");
    case EIO:
        return QStringLiteral("erreur d’entrée-sortie");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case ENAMETOOLONG:
        return QStringLiteral("nom de fichier trop long");
    case ELOOP:
        return QStringLiteral("trop de liens symboliques en chaîne");
    default:
        break;
    }
    // Qt refuses to open a folder itself, without an error number.
    if (QFileInfo(fichier).isDir())
        return QStringLiteral("c’est un dossier");
    return {};
}

} // namespace

QString raison(const QFileDevice &f, int err)
{
    const QString r = cause(f.fileName(), err);
    return r.isEmpty() ? f.errorString() : r;
}

QString raison(const QString &fichier, int err)
{
    const QString r = cause(fichier, err);
    return r.isEmpty() ? QString::fromLocal8Bit(std::strerror(err)) : r;
}

} // namespace Main
