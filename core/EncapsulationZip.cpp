#include "core/EncapsulationZip.h"

#include "platform/ArchiveZip.h"
#include "platform/Chemins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

bool ComposantSur(const QString& composant)
{
    return !composant.isEmpty() && composant != QLatin1String(".") && composant != QLatin1String("..")
        && !composant.contains(QChar(0));
}

// Deletes one entry given by its path below the open folder racine: a file (or a link) when
// dossier is false, an empty folder otherwise. Every folder on the way is opened without
// following links, so a link planted in place of a folder ends the walk.
void SupprimeSous(int racine, const QString& relatif, bool dossier)
{
    const QStringList composants = relatif.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (composants.isEmpty() || !std::all_of(composants.begin(), composants.end(), ComposantSur))
        return;
    std::vector<int> ouverts;
    int fd = racine;
    bool atteint = true;
    for (qsizetype i = 0; i + 1 < composants.size(); ++i) {
        fd = ::openat(fd, QFile::encodeName(composants[i]).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            atteint = false;
            break;
        }
        ouverts.push_back(fd);
    }
    if (atteint)
        ::unlinkat(fd, QFile::encodeName(composants.last()).constData(), dossier ? AT_REMOVEDIR : 0);
    for (const int f : ouverts)
        ::close(f);
}

QString CheminListe(const QString& dossier)
{
    return AvecSeparateurFinal(CheminNatif(dossier)) + ListeDepaquetage;
}

// Writes the list of what the extraction put on disk: the folders it created (each with a final
// "/", in their order of creation), then the files, one a line in UTF-8. No list when nothing was
// written.
void EcritListe(const QString& dossier, const BilanZip& bilan)
{
    const QString chemin = CheminListe(dossier);
    if (bilan.fichiers.isEmpty() && bilan.dossiers.isEmpty()) {
        QFile::remove(chemin);
        return;
    }
    QByteArray texte;
    for (const QString& d : bilan.dossiers)
        texte += d.toUtf8() + "/\n";
    for (const QString& f : bilan.fichiers)
        texte += f.toUtf8() + '\n';
    // The list is replaced by a rename, which replaces a link standing under its name rather
    // than writing through it.
    QSaveFile fichier(chemin);
    if (fichier.open(QIODevice::WriteOnly) && fichier.write(texte) == texte.size())
        fichier.commit();
    else
        fichier.cancelWriting();
}

} // namespace

void VideDossier(const QString& dossier)
{
    if (dossier.isEmpty())
        return;
    const QString natif = ResoutSansCasse(dossier);
    // The files that a plain listing shows (not hidden ones); a link goes as a link.
    for (const QFileInfo& fichier : QDir(natif).entryInfoList(QDir::Files))
        QFile::remove(fichier.filePath());
    QFile liste(CheminListe(natif));
    if (liste.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lignes = liste.readAll().split('\n');
        liste.close();
        const int racine = ::open(QFile::encodeName(natif).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (racine >= 0) {
            QStringList dossiers;
            for (const QByteArray& ligne : lignes) {
                const QString chemin = QString::fromUtf8(ligne).remove(QLatin1Char('\r'));
                if (chemin.endsWith(QLatin1Char('/')))
                    dossiers.prepend(chemin);   // deepest first: each was listed after its parent
                else if (!chemin.isEmpty())
                    SupprimeSous(racine, chemin, false);
            }
            // A folder that now holds something else keeps it, and stays.
            for (const QString& d : dossiers)
                SupprimeSous(racine, d, true);
            ::close(racine);
        }
        QFile::remove(liste.fileName());
    }
    QCoreApplication::processEvents();
}

int DezippeDans(const QString& dossier, const QString& archive, const EtapeVidage& vide)
{
    if (vide)
        vide(dossier);
    else
        VideDossier(dossier);
    const BilanZip bilan = ExtraitZip(archive, dossier);
    if (!dossier.isEmpty())
        EcritListe(dossier, bilan);
    QCoreApplication::processEvents();
    return bilan.code;
}
