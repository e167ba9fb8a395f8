#include "core/DossierVidable.h"

#include "platform/Chemins.h"
#include "platform/Codec1252.h"
#include "platform/ErreurSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

const QString NomMarqueDossier = QStringLiteral("Tampon_Lumestra.txt");

DossierTenu::~DossierTenu()
{
    if (fd_ >= 0)
        ::close(fd_);
}

DossierTenu& DossierTenu::operator=(DossierTenu&& autre) noexcept
{
    if (this != &autre) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = autre.fd_;
        autre.fd_ = -1;
    }
    return *this;
}

namespace {

// Deeper trees than this are not walked: each level holds a descriptor.
constexpr int kProfondeurMax = 128;

const QByteArray kTexteMarque =
    "Ce dossier est le tampon de décompression de Lumestra3 : les exercices y sont décompressés et son "
    "contenu est effacé à chaque lancement d'un exercice. N'y rangez rien.\r\n";

// A folder as the system knows it, whatever its name.
struct Identite {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const Identite&) const = default;
};

Identite IdentiteDe(const struct stat& st)
{
    return {st.st_dev, st.st_ino};
}

// The folder held and each folder that holds it, as the system walks up through "..", up to the
// root of the file system tree (whose ".." is itself).
std::vector<Identite> Ascendance(int fd)
{
    std::vector<Identite> ids;
    int courant = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    for (int i = 0; courant >= 0 && i < 4096; ++i) {
        struct stat st {};
        if (::fstat(courant, &st) != 0)
            break;
        const Identite id = IdentiteDe(st);
        if (!ids.empty() && ids.back() == id)
            break;
        ids.push_back(id);
        const int parent = ::openat(courant, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(courant);
        courant = parent;
    }
    if (courant >= 0)
        ::close(courant);
    return ids;
}

// Opens an existing folder for its identity only (links followed: what counts is the folder
// itself). -1 when it does not exist.
int OuvreRepere(const QString& chemin)
{
    if (chemin.trimmed().isEmpty())
        return -1;
    return ::open(QFile::encodeName(ResoutSansCasse(CheminNatif(chemin))).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// A protected folder that exists: its identity, the folders that hold it, and how it is named.
struct Repere {
    Identite id;
    std::vector<Identite> ascendance;
    QString nom;
};

std::optional<Repere> RepereDe(const QString& chemin, const QString& nom)
{
    const int fd = OuvreRepere(chemin);
    if (fd < 0)
        return std::nullopt;
    Repere r{{}, Ascendance(fd), nom};
    ::close(fd);
    if (r.ascendance.empty())
        return std::nullopt;
    r.id = r.ascendance.front();
    return r;
}

// The folders that must never be emptied nor held, and those that a folder to empty must not
// lie inside.
struct Reperes {
    std::vector<Repere> proteges;
    std::vector<Repere> interieurs;
};

Reperes ReperesDe(const DossiersProteges& p)
{
    Reperes r;
    const auto ajoute = [](std::vector<Repere>& liste, const QString& chemin, const QString& nom) {
        if (auto repere = RepereDe(chemin, nom))
            liste.push_back(std::move(*repere));
    };
    ajoute(r.proteges, p.appli, QStringLiteral("le dossier du programme"));
    for (const QString& d : p.etablissements)
        ajoute(r.proteges, d, QStringLiteral("le dossier des bilans, groupes et élèves"));
    for (const QString& d : p.documents)
        ajoute(r.proteges, d, QStringLiteral("le dossier des documents"));
    ajoute(r.proteges, p.documentsUtilisateur, QStringLiteral("le dossier Documents de l'utilisateur"));
    ajoute(r.proteges, p.maison, QStringLiteral("le dossier personnel de l'utilisateur"));
    ajoute(r.proteges, p.temporaire, QStringLiteral("le dossier temporaire du programme"));
    for (const QString& d : p.etablissements)
        ajoute(r.interieurs, d, QStringLiteral("le dossier des bilans, groupes et élèves"));
    if (!p.appli.trimmed().isEmpty())
        for (const char* sous : {"Ressources", "Bases", "Lecons"})
            ajoute(r.interieurs, AvecSeparateurFinal(CheminNatif(p.appli)) + QString::fromLatin1(sous),
                   QStringLiteral("le dossier ") + QString::fromLatin1(sous) + QStringLiteral(" du programme"));
    return r;
}

bool Contient(const std::vector<Identite>& ids, const Identite& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// "" when a folder whose chain of folders is given does not lie inside one of the folders that
// must hold no folder to empty.
QString RefusInterieur(const std::vector<Identite>& ascendance, const Reperes& reperes)
{
    for (const Repere& r : reperes.interieurs)
        if (Contient(ascendance, r.id))
            return QStringLiteral("il se trouve dans ") + r.nom;
    return {};
}

QString RefusIdentiteReperes(int fd, const Reperes& reperes)
{
    const std::vector<Identite> ascendance = Ascendance(fd);
    if (ascendance.empty())
        return QStringLiteral("il est inaccessible");
    if (ascendance.size() == 1)
        return QStringLiteral("c'est la racine du système de fichiers");
    const Identite soi = ascendance.front();
    for (const Repere& r : reperes.proteges)
        if (Contient(r.ascendance, soi))
            return QStringLiteral("il est ou contient ") + r.nom;
    return RefusInterieur(ascendance, reperes);
}

// The names in the open folder, "." and ".." left out; nothing when it cannot be read.
std::optional<std::vector<QByteArray>> Noms(int fd)
{
    const int copie = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR* flux = copie >= 0 ? ::fdopendir(copie) : nullptr;
    if (!flux) {
        if (copie >= 0)
            ::close(copie);
        return std::nullopt;
    }
    std::vector<QByteArray> noms;
    ::rewinddir(flux);
    while (const dirent* e = ::readdir(flux))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            noms.emplace_back(e->d_name);
    ::closedir(flux);
    return noms;
}

bool PorteMarque(int fd)
{
    struct stat st {};
    return ::fstatat(fd, QFile::encodeName(NomMarqueDossier).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(st.st_mode);
}

// "" when the open folder carries the mark or is empty; otherwise what it holds.
QString RefusSansMarque(int fd)
{
    if (PorteMarque(fd))
        return {};
    const auto noms = Noms(fd);
    if (!noms)
        return QStringLiteral("son contenu ne peut pas être lu");
    if (noms->empty())
        return {};
    QStringList cites;
    for (const QByteArray& nom : *noms) {
        if (cites.size() == 3) {
            cites.append(QStringLiteral("…"));
            break;
        }
        cites.append(QFile::decodeName(nom));
    }
    const auto nombre = noms->size();
    return QStringLiteral("il contient ") + QString::number(nombre) + (nombre > 1 ? QStringLiteral(" éléments (") : QStringLiteral(" élément ("))
        + cites.join(QStringLiteral(", "))
        + QStringLiteral(") et n'a pas été créé par le programme (il ne porte pas le fichier ") + NomMarqueDossier
        + QLatin1Char(')');
}

// Puts the mark into the open folder; the system's error when it cannot. A mark cut short by a
// crash is still a mark: only its presence counts.
int Marque(int fd)
{
    const int f = ::openat(fd, QFile::encodeName(NomMarqueDossier).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (f < 0)
        return errno == EEXIST ? 0 : errno;
    const QByteArray texte = EncodeWindows1252(QString::fromUtf8(kTexteMarque));
    const bool ecrit = ::write(f, texte.constData(), static_cast<size_t>(texte.size())) == texte.size();
    const int erreur = ecrit ? 0 : errno;
    ::close(f);
    return erreur;
}

// What a folder met inside the folder to empty is, when it must not be entered: a mount point,
// another file system, or a protected folder.
QString RefusSousDossier(const struct statx& sx, const struct statx& racine, const Reperes& reperes, const QString& nom)
{
    const bool montage = (sx.stx_mask & racine.stx_mask & STATX_MNT_ID) != 0 && sx.stx_mnt_id != racine.stx_mnt_id;
    if (montage || sx.stx_dev_major != racine.stx_dev_major || sx.stx_dev_minor != racine.stx_dev_minor)
        return QStringLiteral("il contient un point de montage (") + nom + QLatin1Char(')');
    const Identite id{makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino};
    for (const Repere& r : reperes.proteges)
        if (r.id == id)
            return QStringLiteral("il contient ") + r.nom + QStringLiteral(" (") + nom + QLatin1Char(')');
    return {};
}

bool StatX(int fd, const char* nom, int drapeaux, struct statx& sx)
{
    return ::statx(fd, nom, drapeaux | AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT,
                   STATX_TYPE | STATX_INO | STATX_MNT_ID, &sx)
        == 0;
}

// Walks the open folder: examines it (supprime false), or removes what it holds (supprime
// true), children first. The root keeps its mark. A folder is entered only when it is one of
// the same mount as the root, not a protected folder, and still the folder that was looked at.
class Videur {
public:
    Videur(const struct statx& racine, const Reperes& reperes) : racine_(racine), reperes_(reperes) {}

    RefusDossier parcourt(int fd, bool supprime, const QString& chemin = {}, int profondeur = 0)
    {
        if (profondeur > kProfondeurMax)
            return {QStringLiteral("son arborescence est trop profonde (") + chemin + QLatin1Char(')'), 0};
        const auto noms = Noms(fd);
        if (!noms)
            return {QStringLiteral("le dossier « ") + NomAffiche(chemin) + QStringLiteral(" » ne peut pas être lu : ")
                        + TexteErreurSysteme(errno),
                    errno};
        for (const QByteArray& nom : *noms) {
            const QString sousChemin = chemin.isEmpty() ? QFile::decodeName(nom) : chemin + QLatin1Char('/') + QFile::decodeName(nom);
            if (profondeur == 0 && QFile::decodeName(nom) == NomMarqueDossier && PorteMarque(fd))
                continue;
            struct statx sx {};
            if (!StatX(fd, nom.constData(), 0, sx)) {
                if (errno == ENOENT)
                    continue;
                return Echec(sousChemin, errno);
            }
            if (S_ISDIR(sx.stx_mode)) {
                const QString refus = RefusSousDossier(sx, racine_, reperes_, sousChemin);
                if (!refus.isEmpty())
                    return {refus, 0};
                const int sous = ::openat(fd, nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sous < 0)
                    return Echec(sousChemin, errno);
                struct statx ouvert {};
                RefusDossier r;
                if (!StatX(sous, "", AT_EMPTY_PATH, ouvert) || ouvert.stx_ino != sx.stx_ino
                    || ouvert.stx_dev_major != sx.stx_dev_major || ouvert.stx_dev_minor != sx.stx_dev_minor)
                    r = {QStringLiteral("le dossier « ") + sousChemin + QStringLiteral(" » a changé pendant qu'il était vidé"), 0};
                else
                    r = parcourt(sous, supprime, sousChemin, profondeur + 1);
                ::close(sous);
                if (!r.accepte())
                    return r;
                if (supprime && ::unlinkat(fd, nom.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                    return Echec(sousChemin, errno);
            } else if (supprime && ::unlinkat(fd, nom.constData(), 0) != 0 && errno != ENOENT) {
                return Echec(sousChemin, errno);
            }
        }
        return {};
    }

private:
    static QString NomAffiche(const QString& chemin) { return chemin.isEmpty() ? QStringLiteral(".") : chemin; }

    static RefusDossier Echec(const QString& chemin, int erreur)
    {
        return {QStringLiteral("« ") + chemin + QStringLiteral(" » n'a pas pu être supprimé : ") + TexteErreurSysteme(erreur),
                erreur};
    }

    const struct statx& racine_;
    const Reperes& reperes_;
};

// The folder path as it is opened: letter case matched as the program opens paths, no final
// separator (which would make the system follow a link in the folder's place).
QByteArray CheminOuverture(const QString& dossier)
{
    QString chemin = ResoutDebutSansCasse(CheminNatif(dossier));
    while (chemin.size() > 1 && chemin.endsWith(QLatin1Char('/')))
        chemin.chop(1);
    return QFile::encodeName(chemin);
}

int OuvreSansLien(const QByteArray& chemin)
{
    return ::open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

QString RefusOuverture(const QByteArray& chemin, int erreur)
{
    struct stat st {};
    if (erreur == ELOOP || (erreur == ENOTDIR && ::lstat(chemin.constData(), &st) == 0 && S_ISLNK(st.st_mode)))
        return QStringLiteral("c'est un lien symbolique, non un dossier");
    if (erreur == ENOTDIR)
        return QStringLiteral("c'est un fichier, non un dossier");
    return QStringLiteral("il ne peut pas être ouvert : ") + TexteErreurSysteme(erreur);
}

// A folder not there yet will be made inside the nearest folder that exists, which decides
// where it lies: "" when that one holds no folder to empty.
QString RefusAbsent(const QByteArray& chemin, const DossiersProteges& proteges)
{
    QString parent = QFile::decodeName(chemin);
    for (int i = 0; i < 4096; ++i) {
        const QString dessus = QFileInfo(parent).path();
        if (dessus == parent)
            break;
        parent = dessus;
        const int fd = ::open(QFile::encodeName(parent).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            const QString refus = RefusInterieur(Ascendance(fd), ReperesDe(proteges));
            ::close(fd);
            return refus;
        }
    }
    return {};
}

} // namespace

QString RefusIdentite(int fd, const DossiersProteges& proteges)
{
    return RefusIdentiteReperes(fd, ReperesDe(proteges));
}

DossierTenu OuvreDossierVidable(const QString& dossier, const DossiersProteges& proteges, RefusDossier& refus)
{
    refus = {};
    if (dossier.trimmed().isEmpty()) {
        refus = {QStringLiteral("aucun dossier n'est indiqué"), 0};
        return {};
    }
    const QByteArray chemin = CheminOuverture(dossier);
    DossierTenu tenu(OuvreSansLien(chemin));
    if (!tenu.ouvert() && errno == ENOENT) {
        refus.raison = RefusAbsent(chemin, proteges);
        if (!refus.accepte())
            return {};
        const QString parent = QFileInfo(QFile::decodeName(chemin)).path();
        if (!QDir().mkpath(parent) || (::mkdir(chemin.constData(), 0777) != 0 && errno != EEXIST)) {
            refus = {QStringLiteral("il ne peut pas être créé : ") + TexteErreurSysteme(errno), errno};
            return {};
        }
        tenu = DossierTenu(OuvreSansLien(chemin));
    }
    if (!tenu.ouvert()) {
        const int erreur = errno;
        refus = {RefusOuverture(chemin, erreur), erreur};
        return {};
    }
    refus.raison = RefusIdentite(tenu.fd(), proteges);
    if (refus.raison.isEmpty())
        refus.raison = RefusSansMarque(tenu.fd());
    if (refus.raison.isEmpty() && !PorteMarque(tenu.fd())) {
        const int erreur = Marque(tenu.fd());
        if (erreur != 0)
            refus = {QStringLiteral("il ne peut pas être marqué comme dossier du programme : ") + TexteErreurSysteme(erreur),
                     erreur};
    }
    if (!refus.accepte())
        return {};
    return tenu;
}

QString RefusAdoption(const QString& dossier, const DossiersProteges& proteges)
{
    if (dossier.trimmed().isEmpty())
        return QStringLiteral("aucun dossier n'est indiqué");
    const QByteArray chemin = CheminOuverture(dossier);
    const DossierTenu tenu(OuvreSansLien(chemin));
    if (tenu.ouvert()) {
        const QString refus = RefusIdentite(tenu.fd(), proteges);
        return refus.isEmpty() ? RefusSansMarque(tenu.fd()) : refus;
    }
    if (errno != ENOENT)
        return RefusOuverture(chemin, errno);
    return RefusAbsent(chemin, proteges);
}

bool SeTrouveDans(const QString& dossier, const QString& contenant)
{
    const std::optional<Repere> repere = RepereDe(contenant, {});
    if (!repere)
        return false;
    QString chemin = QFile::decodeName(CheminOuverture(dossier));
    for (int i = 0; i < 4096; ++i) {
        const int fd = ::open(QFile::encodeName(chemin).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            const std::vector<Identite> ascendance = Ascendance(fd);
            ::close(fd);
            const bool lui = i == 0 && !ascendance.empty() && ascendance.front() == repere->id;
            return !lui && Contient(ascendance, repere->id);
        }
        if (errno != ENOENT)
            return false;
        const QString dessus = QFileInfo(chemin).path();
        if (dessus == chemin)
            return false;
        chemin = dessus;
    }
    return false;
}

RefusDossier VideDossierTenu(int fd, const DossiersProteges& proteges)
{
    struct statx racine {};
    if (!StatX(fd, "", AT_EMPTY_PATH, racine))
        return {QStringLiteral("il est inaccessible : ") + TexteErreurSysteme(errno), errno};
    const Reperes reperes = ReperesDe(proteges);
    Videur videur(racine, reperes);
    // Nothing is deleted unless the whole tree may be: a mount point or a protected folder found
    // half-way would leave the folder half emptied for nothing.
    RefusDossier refus = videur.parcourt(fd, false);
    if (refus.accepte())
        refus = videur.parcourt(fd, true);
    return refus;
}
