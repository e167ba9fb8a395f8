#pragma once
// ZIP archives (exercise packages, update packs) over libzip: listing, extraction, adding files.
//
// Extraction never asks anything and never writes outside its target folder:
// - "\" in an entry name is a folder separator;
// - an entry that is absolute, names a drive, holds a ".." component or is a symbolic link is
//   skipped and named in the journal, never written;
// - folders are walked one level at a time without following links, so no target can lie
//   outside the target folder, whatever the folder already holds;
// - an archive may unpack at most LimitesExtraction's bytes and entries;
// - an encrypted entry fails, no password is ever asked for;
// - no file keeps an execute bit, whatever mode the archive stored.
// Entry names without the UTF-8 flag are decoded from code page 850, where packages are made.
// Packages come from a file system that ignores letter case: an entry whose folder or file name
// matches an existing one ignoring case is written into that one.
#include <QString>
#include <QStringList>

// Results of the archive operations; 0 is success.
namespace CodeZip {
constexpr int Reussi = 0;
constexpr int SansDossierCible = 1;     // no target folder given
constexpr int ArchiveIllisible = 2;     // not a ZIP archive, or damaged data
constexpr int EntreesRefusees = 3;      // unsafe entries were skipped
constexpr int ArchiveIntrouvable = 9;
constexpr int EntreeIntrouvable = 11;   // the entry named, or the file to add, does not exist
constexpr int EcritureImpossible = 50;
constexpr int TropVolumineuse = 60;     // beyond the limits: nothing more is written
constexpr int NonPrisEnCharge = 81;     // encrypted entry or unknown compression method
}

struct LimitesExtraction {
    qint64 octets = qint64(1) << 30;    // uncompressed bytes written for one archive
    qint64 entrees = 20000;             // entries of one archive
};

// The entries of an archive, in their stored order, with "/" as separator.
struct ContenuZip {
    int code = CodeZip::Reussi;
    QStringList noms;
    QString commentaire;
    QString journal;                    // CR LF-ended lines: what went wrong
};
ContenuZip ListeZip(const QString& archive);

// A file that an extraction wrote, as it left it: its path below the target folder with "/" and
// the names as written there, its size, and its modification time in seconds.
struct FichierEcrit {
    QString chemin;
    qint64 taille = 0;
    qint64 date = 0;
};

struct BilanZip {
    int code = CodeZip::Reussi;         // the first problem met
    int erreur = 0;                     // the system's error (errno) when that problem was a failed write
    QString journal;                    // CR LF-ended lines: each entry skipped or failed, and why
    // What the extraction put on disk, relative to the target folder with "/" and the names as
    // written there: the files written whole (created or replaced, each once), and the folders it
    // created, each after the folder that holds it.
    QList<FichierEcrit> fichiers;
    QStringList dossiers;
};

// Writes every entry of the archive (or only the one named, when a name is given) under the
// folder, created when missing, at its stored relative path, replacing files without asking.
// Each file takes its entry's modification time. After a problem with one entry the others
// are still written; past the limits nothing more is. Unless remplaceExistants, a file that
// already stands where an entry goes (and that this extraction did not write) is kept and the
// entry is refused.
BilanZip ExtraitZip(const QString& archive, const QString& dossierCible, const QString& entree = {},
                    const LimitesExtraction& limites = {}, bool remplaceExistants = true);

// As ExtraitZip, into a folder held open by the caller (who keeps its descriptor): every entry is
// written below that very folder, whatever its path has become meanwhile.
BilanZip ExtraitZipDans(const QString& archive, int dossierCible, const QString& entree = {},
                        const LimitesExtraction& limites = {}, bool remplaceExistants = true);

// Adds a file, or a folder (with its content when recursif), to the archive, created when
// missing; an entry of the same name is replaced. Names are stored without their root, or
// bare when sansDossiers. niveau is the compression level, 0 (stored) to 9. The comment, when
// not empty, becomes the archive's. The names added are appended to ajoutes.
BilanZip AjouteAuZip(const QString& archive, const QString& chemin, bool recursif, bool sansDossiers,
                     int niveau, const QString& commentaire, QStringList& ajoutes);
