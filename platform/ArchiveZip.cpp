/*
 * Reads, extracts and extends zip archives through libzip, and reports each outcome as a code plus
 * a journal of lines. Extraction runs in two passes: the first judges the entries against the
 * limits and the name rules without touching the disk, the second writes the accepted ones below a
 * root folder descriptor. The root is opened between the two, so an archive over the limits leaves
 * the target untouched. Both passes write to one shared report, which keeps the code of the first
 * failure, and a refused entry does not stop the others. Additions are queued in libzip and reach
 * the disk when the archive is closed.
 */
#include "platform/ArchiveZip.h"

#include "platform/Chemins.h"
#include "platform/Codec850.h"
#include "platform/ErreurSysteme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// zip_discard closes without saving, so each early return in AjouteAuZip drops the additions
// queued so far. After a successful zip_close the pointer must be released, or the archive would
// be freed twice.
struct FermeZip {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FermeZip>;

void Note(QString& journal, const QString& ligne)
{
    journal += ligne + QStringLiteral("\r\n");
}

// Keeps the first failure's code; later ones add their line only. A refused entry followed by a
// write error ends with EntreesRefusees and two lines in the journal.
void Note(BilanZip& bilan, int code, const QString& ligne)
{
    if (bilan.code == CodeZip::Reussi)
        bilan.code = code;
    Note(bilan.journal, ligne);
}

// A failure of the system while writing: its error is kept with the first one's code.
void NoteSysteme(BilanZip& bilan, int code, const QString& ligne, int erreur)
{
    // Must be tested before Note, which changes the code: afterwards the first failure could no
    // longer be told from a later one.
    if (bilan.code == CodeZip::Reussi)
        bilan.erreur = erreur;
    Note(bilan, code, ligne);
}

QString TexteErreurZip(zip_error_t* erreur)
{
    return QString::fromLocal8Bit(zip_error_strerror(erreur));
}

// Opens an existing archive for reading; on failure sets the code and the journal.
Zip OuvreZip(const QString& archive, int& code, QString& journal)
{
    const QString chemin = ResoutSansCasse(archive);
    // A folder bearing the archive's name counts as not found too; ArchiveIllisible is left for
    // files that libzip cannot open.
    if (!QFileInfo(chemin).isFile()) {
        code = CodeZip::ArchiveIntrouvable;
        Note(journal, QStringLiteral("Archive introuvable : ") + archive);
        return {};
    }
    int erreur = 0;
    zip_t* z = zip_open(QFile::encodeName(chemin).constData(), ZIP_RDONLY, &erreur);
    if (!z) {
        // zip_open gives a bare number, so an error object is built around it to obtain its text.
        zip_error_t e;
        zip_error_init_with_code(&e, erreur);
        code = CodeZip::ArchiveIllisible;
        Note(journal, QStringLiteral("Archive illisible : ") + archive + QStringLiteral(" (") + TexteErreurZip(&e)
                 + QLatin1Char(')'));
        // The text belongs to e; the journal line already holds its own copy.
        zip_error_fini(&e);
        return {};
    }
    return Zip(z);
}

bool EstAscii(const char* texte, qsizetype taille)
{
    // The cast matters where char is signed: byte 0x82 would read as -126 and pass for ASCII. An
    // empty text counts as ASCII.
    for (qsizetype i = 0; i < taille; ++i)
        if (static_cast<unsigned char>(texte[i]) >= 0x80)
            return false;
    return true;
}

// Text stored in the archive: UTF-8 when libzip knows it as such (the entry's UTF-8 flag, or
// the Unicode path field that Windows archivers add), code page 850 otherwise. libzip gives the
// raw bytes back under ENC_STRICT only when they are known UTF-8 (or plain ASCII).
QString DecodeTexteZip(const char* brut, qsizetype taille, const char* strict, qsizetype tailleStrict)
{
    if (EstAscii(brut, taille))
        return QString::fromLatin1(brut, taille);
    // Without the UTF-8 mark, the strict form is converted from code page 437 and differs from the
    // raw bytes. A lone 0x82 becomes the two bytes C3 A9, the sizes differ (1 and 2), and the text
    // is decoded as code page 850.
    if (strict && tailleStrict == taille && std::memcmp(brut, strict, static_cast<size_t>(taille)) == 0)
        return QString::fromUtf8(brut, taille);
    return DecodeCP850(QByteArray(brut, taille));
}

QString NomEntree(zip_t* z, zip_uint64_t i)
{
    const char* brut = zip_get_name(z, i, ZIP_FL_ENC_RAW);
    if (!brut)
        return {};
    const qsizetype taille = static_cast<qsizetype>(std::strlen(brut));
    const char* strict = EstAscii(brut, taille) ? nullptr : zip_get_name(z, i, ZIP_FL_ENC_STRICT);
    QString nom = DecodeTexteZip(brut, taille, strict, strict ? static_cast<qsizetype>(std::strlen(strict)) : 0);
    // Done before the name is judged or split, so that "a\b.txt" counts as file b.txt in folder a
    // and not as one odd file name.
    nom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return nom;
}

QString CommentaireZip(zip_t* z)
{
    int taille = 0;
    // The comment comes with its length, which is used instead of searching for a final zero.
    const char* brut = zip_get_archive_comment(z, &taille, ZIP_FL_ENC_RAW);
    if (!brut || taille <= 0)
        return {};
    int tailleStrict = 0;
    const char* strict = zip_get_archive_comment(z, &tailleStrict, ZIP_FL_ENC_STRICT);
    return DecodeTexteZip(brut, taille, strict, tailleStrict);
}

// Writes files under one folder. Folders are opened one level at a time with O_NOFOLLOW, so a
// link already lying in the folder is never followed; names are matched ignoring letter case.
class Ecrivain {
public:
    // Takes ownership of racine, which the destructor closes with the other descriptors. The root
    // is kept under the empty path.
    explicit Ecrivain(int racine)
    {
        dossiers_[QString()].fd = racine;
    }
    ~Ecrivain()
    {
        for (auto& [cle, d] : dossiers_)
            if (d.fd >= 0)
                ::close(d.fd);
    }
    // A copy would close the same descriptors a second time.
    Ecrivain(const Ecrivain&) = delete;
    Ecrivain& operator=(const Ecrivain&) = delete;

    // A folder met during the extraction. fd is -1 while it is not open; noms and chemin stay
    // valid when the descriptor is closed to save room. liste says that noms has been filled.
    struct Dossier {
        int fd = -1;
        bool liste = false;
        QHash<QString, QString> noms;   // case-folded name -> name on disk
        QString chemin;                 // below the root, as written on disk
    };

    // The folder of the components, created as needed (each one created is appended to crees);
    // nullptr when a component is a file or a link, or cannot be created.
    Dossier* dossier(const QStringList& composants, qsizetype n, QStringList& crees)
    {
        // Descriptors are trimmed here, before the walk, because each step needs its parent's
        // descriptor open. A single deep path may therefore go past 200 by its own depth.
        if (ouverts_ > 200)
            fermeDossiers();
        Dossier* courant = &dossiers_[QString()];
        QString cle;
        for (qsizetype i = 0; i < n; ++i) {
            // The key is built from names on disk, so "Docs/a" and "docs/b" share one folder and
            // one descriptor.
            const QString reel = nomReel(*courant, composants[i]);
            const QString cleEnfant = cle.isEmpty() ? reel : cle + QLatin1Char('/') + reel;
            Dossier& enfant = dossiers_[cleEnfant];
            enfant.chemin = cleEnfant;
            if (enfant.fd < 0) {
                const QByteArray nom = QFile::encodeName(reel);
                // On a link or a plain file this fails with an error other than ENOENT, so no
                // creation is tried and the entry is given up.
                enfant.fd = ::openat(courant->fd, nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (enfant.fd < 0 && errno == ENOENT) {
                    if (::mkdirat(courant->fd, nom.constData(), 0777) == 0) {
                        enfant.liste = true;     // new, hence empty
                        crees.append(cleEnfant);
                    }
                    // Tried whether or not mkdirat succeeded: if another process has just made the
                    // folder, it is opened here and not reported as created by us.
                    enfant.fd = ::openat(courant->fd, nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                }
                // The record stays with fd at -1, so a later entry through the same folder tries
                // again.
                if (enfant.fd < 0)
                    return nullptr;
                ++ouverts_;
            }
            courant = &enfant;
            cle = cleEnfant;
        }
        return courant;
    }

    // The name under which a file of the folder is written: an existing name that matches
    // ignoring case, else the name itself.
    QString nomReel(Dossier& d, const QString& nom)
    {
        // The folder is read once, at first need; from then on noms is kept up from memory, and
        // files put there by others are not noticed.
        if (!d.liste) {
            d.liste = true;
            // closedir closes the descriptor given to fdopendir, so a copy is handed over and d.fd
            // stays open.
            const int copie = ::dup(d.fd);
            if (DIR* flux = copie >= 0 ? ::fdopendir(copie) : nullptr) {
                // The copy shares its reading place with the folder's descriptor, which an
                // earlier listing may have left at the end.
                ::rewinddir(flux);
                while (const dirent* e = ::readdir(flux)) {
                    const QString n = QFile::decodeName(e->d_name);
                    if (n != QLatin1String(".") && n != QLatin1String(".."))
                        d.noms.insert(n.toCaseFolded(), n);
                }
                ::closedir(flux);
            } else if (copie >= 0) {
                ::close(copie);
            }
        }
        const QString cle = nom.toCaseFolded();
        const auto it = d.noms.constFind(cle);
        if (it != d.noms.constEnd())
            return it.value();
        // Recorded before the file exists, so that a later entry differing only by case gets the
        // same name: "A.txt" then "a.txt" both lead to "A.txt".
        d.noms.insert(cle, nom);
        return nom;
    }

private:
    // Closes the folders but keeps their records and listings. The root stays open, since each
    // walk starts there and reopens what it needs level by level. The root is not counted in
    // ouverts_.
    void fermeDossiers()
    {
        for (auto& [cle, d] : dossiers_)
            if (!cle.isEmpty() && d.fd >= 0) {
                ::close(d.fd);
                d.fd = -1;
            }
        ouverts_ = 0;
    }

    // dossier holds a pointer to one element while it inserts others; std::map leaves its elements
    // in place, which a container that moves them would not.
    std::map<QString, Dossier> dossiers_;   // by path below the root, as written on disk
    int ouverts_ = 0;
};

// write may take fewer bytes than asked, so the rest is offered again until nothing is left. On
// false, errno still tells the caller why.
bool EcritTout(int fd, const char* donnees, zip_int64_t taille)
{
    while (taille > 0) {
        const ssize_t ecrit = ::write(fd, donnees, static_cast<size_t>(taille));
        if (ecrit < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        donnees += ecrit;
        taille -= ecrit;
    }
    return true;
}

// One entry as the first pass judged it.
struct Plan {
    zip_uint64_t index = 0;
    QString nom;
    // Without empty parts or "."; an entry left with no component gets no plan, so last() can be
    // used on it.
    QStringList composants;
    bool dossier = false;
    qint64 taille = -1;             // stated size, -1 when unknown
    time_t date = 0;
    bool dateConnue = false;
};

// Echec gives up one entry and the next is tried; Arret ends the whole extraction.
enum class Issue { Ecrit, Echec, Arret };

// Call prepare first, then extrait if it returned true. The archive, the limits and the report are
// borrowed and must outlive the object.
class Extraction {
public:
    Extraction(zip_t* z, const LimitesExtraction& limites, bool remplaceExistants, BilanZip& bilan)
        : z_(z), limites_(limites), remplaceExistants_(remplaceExistants), bilan_(bilan), tampon_(1 << 18)
    {
    }

    // Judges every entry; false when the archive is beyond the limits.
    bool prepare(const QString& entree)
    {
        const zip_int64_t nombre = zip_get_num_entries(z_, 0);
        // Checked before any entry is read, so an archive with too many entries costs no further
        // work.
        if (nombre > limites_.entrees) {
            Note(bilan_, CodeZip::TropVolumineuse,
                 QStringLiteral("Archive trop volumineuse : %1 entrées").arg(nombre));
            return false;
        }
        const QString cherche = CheminNatif(entree);
        qint64 total = 0;
        for (zip_int64_t i = 0; i < nombre; ++i) {
            Plan p;
            p.index = static_cast<zip_uint64_t>(i);
            p.nom = NomEntree(z_, p.index);
            // Skipped before the other checks, so entries that were not asked for add neither
            // journal lines nor bytes to the total. The comparison respects letter case, and an
            // empty request keeps all names.
            if (!cherche.isEmpty() && p.nom != cherche)
                continue;
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(z_, p.index, 0, &st) != 0) {
                Note(bilan_, CodeZip::ArchiveIllisible, QStringLiteral("Entrée illisible : ") + p.nom);
                continue;
            }
            zip_uint8_t systeme = 0;
            zip_uint32_t attributs = 0;
            zip_file_get_external_attributes(z_, p.index, 0, &systeme, &attributs);
            // Unix archivers put the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF,
            // octal 120777, a symbolic link. For other systems the mode is 0 and neither the link
            // test nor the folder test matches.
            const mode_t mode = systeme == ZIP_OPSYS_UNIX ? static_cast<mode_t>(attributs >> 16) : 0;
            if (S_ISLNK(mode)) {
                Note(bilan_, CodeZip::EntreesRefusees, QStringLiteral("Entrée refusée (lien symbolique) : ") + p.nom);
                continue;
            }
            // Judged on the whole name, because the split below drops empty parts: "/a/b" would
            // become a and b, with no trace of its leading slash.
            if (!NomRelatifSur(p.nom)) {
                Note(bilan_, CodeZip::EntreesRefusees, QStringLiteral("Entrée refusée (hors du dossier) : ") + p.nom);
                continue;
            }
            p.composants = p.nom.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            p.composants.removeAll(QStringLiteral("."));
            if (p.composants.isEmpty())
                continue;   // the folder itself
            p.dossier = p.nom.endsWith(QLatin1Char('/')) || S_ISDIR(mode);
            if (!p.dossier) {
                if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
                    Note(bilan_, CodeZip::NonPrisEnCharge, QStringLiteral("Entrée chiffrée non extraite : ") + p.nom);
                    continue;
                }
                if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0)) {
                    Note(bilan_, CodeZip::NonPrisEnCharge,
                         QStringLiteral("Méthode de compression inconnue : ") + p.nom);
                    continue;
                }
                if (st.valid & ZIP_STAT_SIZE) {
                    // Each entry counts for at most 2^40 bytes, so it would take 2^23 of them (8
                    // 388 608) to exceed a qint64. An entry of unknown size adds nothing here;
                    // copie counts its bytes as they come.
                    p.taille = static_cast<qint64>(qMin<zip_uint64_t>(st.size, zip_uint64_t(1) << 40));   // no overflow
                    total += p.taille;
                }
            }
            p.dateConnue = (st.valid & ZIP_STAT_MTIME) != 0;
            p.date = st.mtime;
            plans_.push_back(std::move(p));
        }
        if (total > limites_.octets) {
            Note(bilan_, CodeZip::TropVolumineuse,
                 QStringLiteral("Archive trop volumineuse : %1 octets à extraire").arg(total));
            return false;
        }
        // Said only if nothing else went wrong: a requested entry that was found but refused keeps
        // the code of its refusal.
        if (!cherche.isEmpty() && plans_.empty() && bilan_.code == CodeZip::Reussi)
            Note(bilan_, CodeZip::EntreeIntrouvable, QStringLiteral("Entrée introuvable : ") + entree);
        // Refused entries do not make this false. Even with no plan left, the target folder is
        // still opened.
        return true;
    }

    void extrait(int racine)
    {
        Ecrivain ecrivain(racine);
        for (const Plan& p : plans_)
            if (extrait(ecrivain, p) == Issue::Arret)
                break;
    }

private:
    Issue extrait(Ecrivain& ecrivain, const Plan& p)
    {
        // For a file the last component is its own name: "a/b/c.txt" needs the 2 levels a and b,
        // "c.txt" needs 0 and goes into the root.
        const qsizetype niveaux = p.dossier ? p.composants.size() : p.composants.size() - 1;
        Ecrivain::Dossier* dossier = ecrivain.dossier(p.composants, niveaux, bilan_.dossiers);
        if (!dossier) {
            NoteSysteme(bilan_, CodeZip::EcritureImpossible, QStringLiteral("Dossier impossible à créer : ") + p.nom, errno);
            return Issue::Echec;
        }
        if (p.dossier)
            return Issue::Ecrit;

        const QString nomReel = ecrivain.nomReel(*dossier, p.composants.last());
        const QByteArray nom = QFile::encodeName(nomReel);
        const QString chemin = dossier->chemin.isEmpty() ? nomReel : dossier->chemin + QLatin1Char('/') + nomReel;
        const auto deja = fichiersEcrits_.constFind(chemin);
        // O_EXCL makes the creation fail if anything already has the name, a link included, so
        // existing files go through the choice below.
        int fd = ::openat(dossier->fd, nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            // Without replacement, a file that was there before is refused, but one written by
            // this same extraction may be written again: of two entries with the same name, the
            // later one wins.
            if (!remplaceExistants_ && deja == fichiersEcrits_.constEnd()) {
                Note(bilan_, CodeZip::EntreesRefusees,
                     QStringLiteral("Entrée refusée (un fichier porte déjà ce nom) : ") + p.nom);
                return Issue::Echec;
            }
            // A link fails here with ELOOP, reported below as a refused entry. O_TRUNC drops the
            // old content at once, so a copy that fails later does not bring it back.
            fd = ::openat(dossier->fd, nom.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0) {
            // Saved first, since building the messages may change errno.
            const int erreur = errno;
            NoteSysteme(bilan_, erreur == ELOOP ? CodeZip::EntreesRefusees : CodeZip::EcritureImpossible,
                        QStringLiteral("Écriture impossible : ") + p.nom + QStringLiteral(" (") + TexteErreurSysteme(erreur)
                            + QLatin1Char(')'),
                        erreur);
            return Issue::Echec;
        }
        // A file replaced keeps its mode: take the execute bits off, so that nothing unpacked can
        // be run as a program.
        struct stat st {};
        // For example 0755 becomes 0644. Done before the content is copied.
        if (::fstat(fd, &st) == 0 && (st.st_mode & 0111) != 0)
            ::fchmod(fd, st.st_mode & 0666);
        const Issue issue = copie(p, fd);
        // Set after the last write, which would otherwise replace the date with the current time.
        if (issue == Issue::Ecrit && p.dateConnue) {
            const timespec dates[2] = {{p.date, 0}, {p.date, 0}};
            ::futimens(fd, dates);
        }
        // Measured after the date is set and before the descriptor is closed, so the report holds
        // the size and date as they are on disk, or -1 when they cannot be read.
        const bool mesure = ::fstat(fd, &st) == 0;
        // Some file systems report a failed write only at close, so the file is not counted as
        // written until this succeeds.
        if (::close(fd) != 0 && issue == Issue::Ecrit) {
            NoteSysteme(bilan_, CodeZip::EcritureImpossible, QStringLiteral("Écriture impossible : ") + p.nom, errno);
            ::unlinkat(dossier->fd, nom.constData(), 0);
            return Issue::Echec;
        }
        if (issue != Issue::Ecrit) {
            ::unlinkat(dossier->fd, nom.constData(), 0);   // never leave a partial file
            return issue;
        }
        const FichierEcrit ecrit{chemin, mesure ? static_cast<qint64>(st.st_size) : -1,
                                 mesure ? static_cast<qint64>(st.st_mtim.tv_sec) : -1};
        // A path written twice keeps its place in the list with its new size and date, so the list
        // holds it once.
        if (deja != fichiersEcrits_.constEnd()) {
            bilan_.fichiers[deja.value()] = ecrit;
        } else {
            // Inserted before the append, while the list's size is still the index the new item
            // will get.
            fichiersEcrits_.insert(chemin, bilan_.fichiers.size());
            bilan_.fichiers.append(ecrit);
        }
        return issue;
    }

    // Copies the entry's content block by block into fd, which stays the caller's to close; the
    // caller also deletes the file unless the result is Ecrit.
    Issue copie(const Plan& p, int fd)
    {
        zip_file_t* f = zip_fopen_index(z_, p.index, 0);
        if (!f) {
            Note(bilan_, CodeZip::ArchiveIllisible,
                 QStringLiteral("Entrée illisible : ") + p.nom + QStringLiteral(" (") + TexteErreurZip(zip_get_error(z_))
                     + QLatin1Char(')'));
            return Issue::Echec;
        }
        Issue issue = Issue::Ecrit;
        qint64 ecritsEntree = 0;
        for (;;) {
            // libzip compares the checksum at the end of the data, so a damaged entry may fail
            // here after its blocks were written.
            const zip_int64_t lu = zip_fread(f, tampon_.data(), tampon_.size());
            if (lu < 0) {
                Note(bilan_, CodeZip::ArchiveIllisible,
                     QStringLiteral("Entrée illisible : ") + p.nom + QStringLiteral(" (")
                         + TexteErreurZip(zip_file_get_error(f)) + QLatin1Char(')'));
                issue = Issue::Echec;
                break;
            }
            if (lu == 0)
                break;
            ecritsEntree += lu;
            // Checked before the block is written: with a stated size of 100, the block that
            // brings the count to 101 is refused.
            if (p.taille >= 0 && ecritsEntree > p.taille) {
                // libzip does not check the stated size, against which the limits were judged.
                Note(bilan_, CodeZip::ArchiveIllisible, QStringLiteral("Entrée plus grande qu'annoncé : ") + p.nom);
                issue = Issue::Echec;
                break;
            }
            // Counts over all entries, including those that fail later. This is what holds the
            // limit for entries whose size prepare did not know.
            ecrits_ += lu;
            if (ecrits_ > limites_.octets) {
                Note(bilan_, CodeZip::TropVolumineuse,
                     QStringLiteral("Archive trop volumineuse : extraction arrêtée à ") + p.nom);
                issue = Issue::Arret;
                break;
            }
            if (!EcritTout(fd, tampon_.data(), lu)) {
                const int erreur = errno;
                NoteSysteme(bilan_, CodeZip::EcritureImpossible, QStringLiteral("Écriture impossible : ") + p.nom
                                + QStringLiteral(" (") + TexteErreurSysteme(erreur) + QLatin1Char(')'),
                            erreur);
                issue = Issue::Echec;
                break;
            }
        }
        zip_fclose(f);
        return issue;
    }

    zip_t* z_;
    const LimitesExtraction& limites_;
    const bool remplaceExistants_;
    BilanZip& bilan_;
    QHash<QString, qsizetype> fichiersEcrits_;   // the files written so far, by path, at their place in the list
    std::vector<char> tampon_;
    std::vector<Plan> plans_;
    qint64 ecrits_ = 0;
};

// The name under which a file or folder is stored: its path without root, drive or "..",
// with "/" as separator; only the last component when sansDossiers.
QString NomStocke(const QString& chemin, bool sansDossiers)
{
    // Once CheminNatif has given "C:/docs/../a.txt", the drive goes, then "..", which is dropped
    // and not resolved: the result is "docs/a.txt", or "a.txt" when sansDossiers. A bare root
    // gives an empty name.
    QString n = CheminNatif(chemin);
    if (n.size() >= 2 && n[1] == QLatin1Char(':'))
        n = n.mid(2);
    QStringList composants = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    composants.removeAll(QStringLiteral("."));
    composants.removeAll(QStringLiteral(".."));
    if (sansDossiers && !composants.isEmpty())
        return composants.last();
    return composants.join(QLatin1Char('/'));
}

} // namespace

// Gives the names in archive order, without judging them: names that the extraction would refuse
// are listed too. If the archive cannot be opened, the list is empty and the code and journal say
// why.
ContenuZip ListeZip(const QString& archive)
{
    ContenuZip contenu;
    const Zip z = OuvreZip(archive, contenu.code, contenu.journal);
    if (!z)
        return contenu;
    const zip_int64_t nombre = zip_get_num_entries(z.get(), 0);
    contenu.noms.reserve(static_cast<qsizetype>(nombre));
    for (zip_int64_t i = 0; i < nombre; ++i)
        contenu.noms.append(NomEntree(z.get(), static_cast<zip_uint64_t>(i)));
    contenu.commentaire = CommentaireZip(z.get());
    return contenu;
}

namespace {

// Opens the archive, judges its entries, then extracts them into the folder that ouvreRacine
// opens (a descriptor that the extraction closes; -1 with errno set when it cannot).
BilanZip Extrait(const QString& archive, const QString& entree, const LimitesExtraction& limites, bool remplaceExistants,
                 const QString& cible, const std::function<int()>& ouvreRacine)
{
    BilanZip bilan;
    const Zip z = OuvreZip(archive, bilan.code, bilan.journal);
    if (!z)
        return bilan;
    Extraction extraction(z.get(), limites, remplaceExistants, bilan);
    if (!extraction.prepare(entree))
        return bilan;
    const int racine = ouvreRacine();
    if (racine < 0) {
        NoteSysteme(bilan, CodeZip::EcritureImpossible, QStringLiteral("Dossier d'extraction inaccessible : ") + cible, errno);
        return bilan;
    }
    extraction.extrait(racine);   // closes the folder
    return bilan;
}

} // namespace

BilanZip ExtraitZip(const QString& archive, const QString& dossierCible, const QString& entree,
                    const LimitesExtraction& limites, bool remplaceExistants)
{
    if (dossierCible.isEmpty()) {
        BilanZip bilan;
        Note(bilan, CodeZip::SansDossierCible, QStringLiteral("Aucun dossier d'extraction"));
        return bilan;
    }
    // Run after the entries are judged, so mkpath creates nothing for an unreadable or oversized
    // archive. The target itself may be a link and is followed; below it links are not.
    return Extrait(archive, entree, limites, remplaceExistants, dossierCible, [&] {
        const QString dossier = CheminNatif(dossierCible);
        QDir().mkpath(dossier);
        return ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    });
}

BilanZip ExtraitZipDans(const QString& archive, int dossierCible, const QString& entree, const LimitesExtraction& limites,
                        bool remplaceExistants)
{
    // The extraction closes the descriptor it receives, so it gets a copy and the caller keeps its
    // own.
    return Extrait(archive, entree, limites, remplaceExistants, QString(),
                   [dossierCible] { return ::fcntl(dossierCible, F_DUPFD_CLOEXEC, 0); });
}

// Queues a file or folder under its stored name, with the content of a folder when recursif.
// ajoutes is filled while queuing, and libzip reads the files at zip_close, so its names stand for
// stored entries only when the returned code is Reussi.
BilanZip AjouteAuZip(const QString& archive, const QString& chemin, bool recursif, bool sansDossiers,
                     int niveau, const QString& commentaire, QStringList& ajoutes)
{
    BilanZip bilan;
    const QFileInfo source(CheminNatif(chemin));
    if (!source.exists()) {
        Note(bilan, CodeZip::EntreeIntrouvable, QStringLiteral("Fichier introuvable : ") + chemin);
        return bilan;
    }
    int erreur = 0;
    Zip z(zip_open(QFile::encodeName(CheminNatif(archive)).constData(), ZIP_CREATE, &erreur));
    if (!z) {
        Note(bilan, CodeZip::ArchiveIllisible, QStringLiteral("Archive illisible : ") + archive);
        return bilan;
    }
    // Used to keep the archive from being added to itself when it lies in the folder being packed.
    // It is empty while the archive does not exist yet, and then matches no existing file.
    const QString archiveCanonique = QFileInfo(CheminNatif(archive)).canonicalFilePath();
    // Level 0 or below stores without compression; others deflate at most at 9, so 12 becomes 9.
    const zip_int32_t methode = niveau <= 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    const zip_uint32_t force = static_cast<zip_uint32_t>(qBound(0, niveau, 9));

    const auto ajoute = [&](const QFileInfo& info, const QString& nom) {
        if (nom.isEmpty() || info.canonicalFilePath() == archiveCanonique)
            return;
        const QByteArray nomZip = nom.toUtf8();
        zip_int64_t index = -1;
        if (info.isDir()) {
            if (sansDossiers)
                return;
            // A folder entry already in the archive is reused, because zip_dir_add fails on an
            // existing name. The slash is added for the search; zip_dir_add appends its own.
            index = zip_name_locate(z.get(), (nomZip + '/').constData(), ZIP_FL_ENC_UTF_8);
            if (index < 0)
                index = zip_dir_add(z.get(), nomZip.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* s = zip_source_file(z.get(), QFile::encodeName(info.filePath()).constData(), 0, -1);
            if (s) {
                // Replaces an entry of the same name. When sansDossiers, two files of the same
                // name from different folders thus end as one entry, the last queued.
                index = zip_file_add(z.get(), nomZip.constData(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
                // libzip owns the source once the entry is added; on failure it is still ours to
                // free.
                if (index < 0)
                    zip_source_free(s);
                else
                    zip_set_file_compression(z.get(), static_cast<zip_uint64_t>(index), methode, force);
            }
        }
        if (index < 0) {
            Note(bilan, CodeZip::EcritureImpossible, QStringLiteral("Ajout impossible : ") + info.filePath());
            return;
        }
        ajoutes.append(info.isDir() ? nom + QLatin1Char('/') : nom);
    };

    const QString base = NomStocke(source.filePath(), sansDossiers);
    ajoute(source, base);
    if (source.isDir() && recursif) {
        // Links to folders are listed but not entered, as FollowSymlinks is not given.
        QDirIterator it(source.filePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        const QDir racine(source.filePath());
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // With the folder "docs", the file docs/x/a.txt is stored as "docs/x/a.txt", or as
            // "a.txt" when sansDossiers.
            ajoute(info, sansDossiers ? info.fileName() : base + QLatin1Char('/') + racine.relativeFilePath(info.filePath()));
        }
    }
    if (!commentaire.isEmpty()) {
        const QByteArray texte = commentaire.toUtf8();
        // The zip format holds the comment's length in 16 bits, hence the cut at 65535 bytes. An
        // empty commentaire leaves the archive's present comment as it is.
        zip_set_archive_comment(z.get(), texte.constData(), static_cast<zip_uint16_t>(qMin<qsizetype>(texte.size(), 65535)));
    }
    // The real reading, compressing and writing happen here. On failure the archive is still open,
    // and z discards it on return.
    if (zip_close(z.get()) != 0) {
        Note(bilan, CodeZip::EcritureImpossible,
             QStringLiteral("Écriture impossible : ") + archive + QStringLiteral(" (") + TexteErreurZip(zip_get_error(z.get()))
                 + QLatin1Char(')'));
        return bilan;
    }
    (void)z.release();   // zip_close freed it
    return bilan;
}
