#pragma once
// A folder that the program empties: the scratch folder where packages are unpacked and the
// update program's extraction folder.
//
// Such a folder is the program's own. The program makes it and marks it at once with a file at
// its root (NomMarqueDossier); an existing folder becomes one only while it is empty (it is then
// marked) or when it carries the mark. A folder that holds anything and carries no mark is
// refused, whatever it is called and wherever it lies.
//
// Every check works on the folder held open, never on its name: it is opened once without
// following a link in its place, its mark is checked through that descriptor, and it is compared
// with the protected folders (DossiersProteges) by device and inode, walking up through the
// folders that hold it, so that letter case, links, "..", second mounts and disks that ignore
// letter case all give one answer. The emptying removes everything but the mark through
// descriptors: a link is removed as a link, a mount point or another file system is never
// entered, and neither is a protected folder; when one of them lies inside, nothing is deleted.
// A crash at any moment leaves a folder that the next emptying clears whole.
#include "core/DossiersProteges.h"

#include <QString>

// The mark at the root of a folder the program owns: a plain file, named so that a person who
// opens the folder knows what it is for.
extern const QString NomMarqueDossier;

// Why a folder cannot serve or could not be emptied; empty when all went well.
struct RefusDossier {
    QString raison;   // in French, as the end of a sentence ("il contient 2 éléments (a, b) …")
    int erreur = 0;   // the system's error (errno) when a call failed, else 0
    bool accepte() const { return raison.isEmpty(); }
};

// A folder held open: its descriptor is closed with it.
class DossierTenu {
public:
    DossierTenu() = default;
    explicit DossierTenu(int fd) : fd_(fd) {}
    ~DossierTenu();
    DossierTenu(DossierTenu&& autre) noexcept : fd_(autre.fd_) { autre.fd_ = -1; }
    DossierTenu& operator=(DossierTenu&& autre) noexcept;
    DossierTenu(const DossierTenu&) = delete;
    DossierTenu& operator=(const DossierTenu&) = delete;

    int fd() const { return fd_; }
    bool ouvert() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Opens the folder that the program is to empty or unpack into: made with its parents when
// missing, then opened without following a link in its place; marked when it is empty; refused
// when it holds anything and carries no mark, or when RefusIdentite refuses it. The folder
// is not held when refused.
DossierTenu OuvreDossierVidable(const QString& dossier, const DossiersProteges& proteges, RefusDossier& refus);

// Without making or marking anything: "" when the folder may become one of the program's
// folders (it does not exist, is empty, or carries the mark, and RefusIdentite accepts it or the
// nearest folder that holds it), else why not, as the end of a sentence.
QString RefusAdoption(const QString& dossier, const DossiersProteges& proteges);

// True when the folder lies inside the folder contenant (and is not contenant itself), judged by
// identity: the folder, or the nearest one that would hold it when it does not exist yet, and
// the folders above it, are compared with contenant by device and inode.
bool SeTrouveDans(const QString& dossier, const QString& contenant);

// The checks by identity of a folder held open: "" when it may be emptied; otherwise why not,
// as the end of a sentence. Refused: the root of its file system, a protected folder, a folder
// that holds one, and a folder inside a school data folder or the program's "Ressources",
// "Bases" or "Lecons".
QString RefusIdentite(int fd, const DossiersProteges& proteges);

// Removes everything in the held folder but its mark. The folder is examined first: when a
// mount point, another file system or a protected folder lies inside, or the tree is too deep,
// nothing is deleted and the reason is given. An entry that cannot be removed ends the emptying
// with the system's error and the entry's name.
RefusDossier VideDossierTenu(int fd, const DossiersProteges& proteges);
