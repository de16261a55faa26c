#include "failure.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace Main
{

QString raison(const QFileDevice &f, int err)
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
    if (QFileInfo(f.fileName()).isDir())
        return QStringLiteral("c’est un dossier");
    return f.errorString();
}

} // namespace Main
