#include "core/EncapsulationZip.h"

#include "core/DossiersProteges.h"
#include "platform/ArchiveZip.h"
#include "platform/Bureau.h"
#include "platform/Chemins.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One thing an unpacking wrote: a folder it created, or a file with the size and modification
// time (seconds) it was left with.
struct Trace {
    bool dossier = false;
    QString chemin;
    qint64 taille = -1;
    qint64 date = -1;
};

bool ComposantSur(const QString& composant)
{
    return !composant.isEmpty() && composant != QLatin1String(".") && composant != QLatin1String("..")
        && !composant.contains(QChar(0));
}

// Opens the folder by its real path, refusing a link in its place, and checks that what was
// opened is that very folder (no folder on the way was swapped for a link meanwhile). -1 when
// it does not exist or is not what was checked.
int OuvreDossierReel(const QString& reel)
{
    const int fd = ::open(QFile::encodeName(reel).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char lien[4096];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), lien, sizeof lien - 1);
    if (n > 0 && QFile::decodeName(QByteArray(lien, n)) != reel) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Deletes one traced entry below the open folder racine, only while it still is what the
// unpacking left: the same kind, and for a file the same size and modification time. A folder
// goes only once empty. Every folder on the way is opened without following links, so a link
// planted in place of a folder ends the walk.
void SupprimeTrace(int racine, const Trace& trace)
{
    const QStringList composants = trace.chemin.split(QLatin1Char('/'), Qt::SkipEmptyParts);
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
    if (atteint) {
        const QByteArray nom = QFile::encodeName(composants.last());
        struct stat st {};
        if (::fstatat(fd, nom.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (trace.dossier ? S_ISDIR(st.st_mode)
                              : S_ISREG(st.st_mode) && st.st_size == trace.taille && st.st_mtim.tv_sec == trace.date)
                ::unlinkat(fd, nom.constData(), trace.dossier ? AT_REMOVEDIR : 0);
        }
    }
    for (const int f : ouverts)
        ::close(f);
}

// Deletes the traced entries: the files first, then the folders, deepest first (each was traced
// after the folder that holds it).
void SupprimeTraces(int racine, const QList<Trace>& traces)
{
    for (const Trace& t : traces)
        if (!t.dossier)
            SupprimeTrace(racine, t);
    for (auto it = traces.crbegin(); it != traces.crend(); ++it)
        if (it->dossier)
            SupprimeTrace(racine, *it);
}

// Deletes the files at the top of the open folder that a plain listing shows: regular files and
// links to anything but a folder; hidden names (starting with ".") stay.
void SupprimeFichiersVisibles(int racine)
{
    const int copie = ::dup(racine);
    DIR* flux = copie >= 0 ? ::fdopendir(copie) : nullptr;
    if (!flux) {
        if (copie >= 0)
            ::close(copie);
        return;
    }
    std::vector<QByteArray> noms;
    while (const dirent* e = ::readdir(flux))
        if (e->d_name[0] != '.')
            noms.emplace_back(e->d_name);
    ::closedir(flux);
    for (const QByteArray& nom : noms) {
        struct stat st {};
        if (::fstatat(racine, nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        bool fichier = S_ISREG(st.st_mode);
        if (S_ISLNK(st.st_mode)) {
            struct stat cible {};
            fichier = ::fstatat(racine, nom.constData(), &cible, 0) != 0 || !S_ISDIR(cible.st_mode);
        }
        if (fichier)
            ::unlinkat(racine, nom.constData(), 0);
    }
}

QList<Trace> TracesDe(const BilanZip& bilan)
{
    QList<Trace> traces;
    for (const QString& d : bilan.dossiers)
        traces.append({true, d});
    for (const FichierEcrit& f : bilan.fichiers)
        traces.append({false, f.chemin, f.taille, f.date});
    return traces;
}

// The record, one entry a line in UTF-8: "D" and a folder, or "F", the size, the date and a file,
// separated by tabs. A line that does not read so is passed over.
QList<Trace> LitTraces(const QString& chemin)
{
    QList<Trace> traces;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return traces;
    for (const QByteArray& ligne : fichier.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.split('\t');
        if (champs.size() == 2 && champs[0] == "D") {
            traces.append({true, QString::fromUtf8(champs[1])});
        } else if (champs.size() == 4 && champs[0] == "F") {
            bool tailleLue = false;
            bool dateLue = false;
            const Trace t{false, QString::fromUtf8(champs[3]), champs[1].toLongLong(&tailleLue), champs[2].toLongLong(&dateLue)};
            if (tailleLue && dateLue)
                traces.append(t);
        }
    }
    return traces;
}

// Writes the record of what the extraction put on disk; no record when nothing was written.
// False when it could not be written whole.
bool EcritTraces(const QString& chemin, const QList<Trace>& traces)
{
    if (traces.isEmpty()) {
        QFile::remove(chemin);
        return !QFile::exists(chemin);
    }
    QByteArray texte;
    for (const Trace& t : traces) {
        if (t.dossier)
            texte += "D\t" + t.chemin.toUtf8() + '\n';
        else
            texte += "F\t" + QByteArray::number(t.taille) + '\t' + QByteArray::number(t.date) + '\t' + t.chemin.toUtf8() + '\n';
    }
    QSaveFile fichier(chemin);
    if (fichier.open(QIODevice::WriteOnly) && fichier.write(texte) == texte.size())
        return fichier.commit();
    fichier.cancelWriting();
    return false;
}

} // namespace

QString CheminListeDepaquetage(const QString& dossier)
{
    const QString etat = DossierEtatPrive();
    if (etat.isEmpty())
        return {};
    const QByteArray cle = QCryptographicHash::hash(CheminReel(dossier).toUtf8(), QCryptographicHash::Sha256).toHex();
    return etat + QStringLiteral("depaquetage-") + QString::fromLatin1(cle.left(32)) + QStringLiteral(".txt");
}

bool VideDossier(const QString& dossier)
{
    if (dossier.isEmpty())
        return true;
    const QString reel = CheminReel(dossier);
    if (!RefusVidage(reel).isEmpty())
        return false;
    const QString liste = CheminListeDepaquetage(reel);
    const int racine = OuvreDossierReel(reel);
    if (racine >= 0) {
        SupprimeFichiersVisibles(racine);
        if (!liste.isEmpty())
            SupprimeTraces(racine, LitTraces(liste));
        ::close(racine);
    }
    if (!liste.isEmpty())
        QFile::remove(liste);
    QCoreApplication::processEvents();
    return true;
}

int DezippeDans(const QString& dossier, const QString& archive, const EtapeVidage& vide)
{
    if (dossier.isEmpty())
        return CodeZip::SansDossierCible;
    const QString reel = CheminReel(dossier);
    if (!RefusVidage(reel).isEmpty())
        return CodeZip::DossierProtege;
    if (vide)
        vide(dossier);
    else
        VideDossier(dossier);
    // What the emptying left is not the program's: an entry that would replace it is refused.
    BilanZip bilan = ExtraitZip(archive, reel, {}, {}, false);
    const QList<Trace> traces = TracesDe(bilan);
    const QString liste = CheminListeDepaquetage(reel);
    if (liste.isEmpty() || !EcritTraces(liste, traces)) {
        // Without its record the next emptying could not find what this one wrote: take it back.
        const int racine = OuvreDossierReel(reel);
        if (racine >= 0) {
            SupprimeTraces(racine, traces);
            ::close(racine);
        }
        bilan.code = CodeZip::EcritureImpossible;
    }
    QCoreApplication::processEvents();
    return bilan.code;
}

QString TexteCodeZip(int code)
{
    switch (code) {
    case CodeZip::Reussi:
        return QStringLiteral("réussi");
    case CodeZip::SansDossierCible:
        return QStringLiteral("aucun dossier d'extraction n'est indiqué");
    case CodeZip::ArchiveIllisible:
        return QStringLiteral("l'archive est endommagée ou n'est pas une archive ZIP");
    case CodeZip::EntreesRefusees:
        return QStringLiteral("des fichiers de l'archive ont été refusés (hors du dossier, lien symbolique ou "
                              "fichier déjà présent)");
    case CodeZip::ArchiveIntrouvable:
        return QStringLiteral("l'archive est introuvable");
    case CodeZip::EntreeIntrouvable:
        return QStringLiteral("le fichier demandé est absent de l'archive");
    case CodeZip::EcritureImpossible:
        return QStringLiteral("un fichier n'a pas pu être écrit");
    case CodeZip::TropVolumineuse:
        return QStringLiteral("l'archive est trop volumineuse");
    case CodeZip::NonPrisEnCharge:
        return QStringLiteral("l'archive est chiffrée ou compressée d'une manière inconnue");
    case CodeZip::DossierProtege:
        return QStringLiteral("le dossier d'extraction contient des données à protéger");
    default:
        return QStringLiteral("erreur inconnue");
    }
}
