/*
 * Incoming paths are resolved by ResoutSansCasse, then tested through Qt and created or deleted
 * through system calls. CreeDossier works from the top level down and stops with a message at the
 * first level that fails. SupprimeDossier hands over to SupprimeArbre, which works from the
 * deepest entries up and reports nothing.
 */
#include "core/FicGestionChemins.h"

#include "core/Messages.h"
#include "platform/Bureau.h"
#include "platform/Chemins.h"
#include "platform/ErreurSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

bool DossierExiste(const QString& chemin)
{
    if (chemin.trimmed().isEmpty())
        return false;
    return QFileInfo(ResoutSansCasse(chemin)).isDir();
}

QString DossierTemporaire()
{
    return DossierTemporairePrive();
}

QString DossierSpecial(int identifiant)
{
    if (identifiant == CSIDL_MESDOCUMENTS)
        return DossierDocumentsUtilisateur();
    return {};
}

bool CreeDossier(const QString& chemin)
{
    const QString natif = ResoutSansCasse(chemin);
    // An empty path counts as done: the answer is true and nothing is created.
    if (natif.isEmpty() || QFileInfo(natif).isDir())
        return true;
    // Create one level at a time to report the system's reason for the level that failed.
    const QStringList composants = natif.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // An absolute path grows from "/", a relative one from the current folder: "/a/b" is tried as
    // "/a", then as "/a/b".
    QString courant = natif.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString& c : composants) {
        courant += c;
        if (!QFileInfo(courant).isDir()) {
            // "Already exists" is success only when what exists is a folder (made meanwhile by
            // another program): a file standing there is a failure.
            if (::mkdir(QFile::encodeName(courant).constData(), 0777) != 0
                && (errno != EEXIST || !QFileInfo(courant).isDir())) {
                const QString raison = TexteErreurSysteme(errno == EEXIST ? ENOTDIR : errno);
                AfficheMessage(QStringLiteral("Une erreur est survenue lors de la tentative de création de :\r\n")
                                   + chemin + QStringLiteral("\r\n") + raison,
                               IconeMessage::Exclamation, QStringLiteral("Problème !"));
                return false;
            }
        }
        courant += QLatin1Char('/');
    }
    return true;
}

namespace {

// Depth first, with lstat so that a link is removed as a link.
void SupprimeArbre(const QByteArray& chemin)
{
    struct stat st {};
    if (::lstat(chemin.constData(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(chemin.constData());
        return;
    }
    ::chmod(chemin.constData(), (st.st_mode & 07777) | S_IRWXU);
    // The chmod above comes first because a folder without owner rights could not be listed, nor
    // its entries removed.
    if (DIR* d = ::opendir(chemin.constData())) {
        // Names are gathered and the folder closed before going deeper, so one descriptor is open
        // at a time whatever the depth, and nothing is removed while readdir is still walking.
        QList<QByteArray> entrees;
        while (const dirent* e = ::readdir(d)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            entrees.append(chemin + '/' + e->d_name);
        }
        ::closedir(d);
        for (const QByteArray& e : entrees)
            SupprimeArbre(e);
    }
    ::rmdir(chemin.constData());
}

} // namespace

void SupprimeDossier(const QString& chemin)
{
    QString natif = ResoutSansCasse(chemin);
    // With a final "/", lstat would follow a link to a folder and the target's contents would be
    // deleted; "lien/" is therefore cut to "lien". The size test keeps "/" whole for the refusal
    // below.
    while (natif.size() > 1 && natif.endsWith(QLatin1Char('/')))
        natif.chop(1);
    if (natif.isEmpty() || natif == QLatin1String("/"))
        return;
    SupprimeArbre(QFile::encodeName(natif));
}
