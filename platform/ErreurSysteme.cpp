/*
 * Turns an errno value into the end of a French sentence with a single switch that keeps no state.
 * The number comes as an argument, so a caller must save errno before another call can change it.
 */
#include "platform/ErreurSysteme.h"

#include <cerrno>

QString TexteErreurSysteme(int erreur)
{
    switch (erreur) {
    case EEXIST:
    // ENOTDIR shares this text because a file stands where the path needs a folder.
    case ENOTDIR:
        return QStringLiteral("un fichier porte déjà ce nom");
    case ENOENT:
        return QStringLiteral("le fichier ou le dossier n'existe pas");
    case EACCES:
    case EPERM:
        return QStringLiteral("l'accès est refusé");
    case EROFS:
        return QStringLiteral("le disque est en lecture seule");
    case ENOSPC:
        return QStringLiteral("le disque est plein");
    case EDQUOT:
        return QStringLiteral("le quota du disque est atteint");
    case ENAMETOOLONG:
        return QStringLiteral("le nom est trop long");
    case ELOOP:
        return QStringLiteral("le chemin passe par un lien symbolique");
    case EISDIR:
        return QStringLiteral("un dossier porte déjà ce nom");
    case ENOTEMPTY:
        return QStringLiteral("le dossier n'est pas vide");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("le fichier est en cours d'utilisation");
    case EIO:
        return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers sont ouverts");
    // A rename or a hard link cannot cross from one file system to another.
    case EXDEV:
        return QStringLiteral("le fichier se trouve sur un autre disque");
    case EINVAL:
        return QStringLiteral("le nom n'est pas valable");
    case ENOMEM:
        return QStringLiteral("la mémoire manque");
    // The number stays in the text, so an unlisted error can still be identified.
    default:
        return QStringLiteral("erreur système %1").arg(erreur);
    }
}
