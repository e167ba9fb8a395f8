#pragma once
// Which folders the program may empty. The scratch folder, where packages are unpacked, and the
// update program's extraction folder are emptied before each use; such a folder must never be,
// or hold, a folder where people keep their data, nor lie among the program's own files.
#include <QString>

// The folders an emptying must never reach; an empty path is not checked.
struct DossiersProteges {
    QString appli;                  // the program folder
    QStringList etablissements;     // school data folders (the one in use, the one being set)
    QStringList documents;          // documents folders (exports)
    QString documentsUtilisateur;   // the user's documents folder
    QString maison;                 // the user's home folder
    QString temporaire;             // the program's private temporary folder (its lock)
};

// The user's documents and home folders and the private temporary folder of this machine, with
// the program folder given.
DossiersProteges DossiersProtegesDe(const QString& dossierAppli);

// The path made absolute, with names matched ignoring letter case as the program opens them
// (ResoutSansCasse), "." and ".." and links resolved as far as it exists, and what does not exist
// yet after that; no final "/" (but for "/" itself). The text comparisons of RefusDossierVidable
// use it; what makes an emptying safe is the check by identity (core/DossierVidable.h).
QString CheminReel(const QString& chemin);

// "" when the folder may serve as a folder that the program empties; otherwise why not, in
// French, as the end of a sentence ("il est ou contient le dossier du programme"). Refused: the
// root of the file system, a folder that is or holds one of the protected folders, a folder
// inside a school data folder or the program's "Ressources", "Bases" or "Lecons", and a folder
// that holds anything without being the program's own (RefusAdoption). The paths are compared
// as text first, which also judges folders not made yet, then the folder or the nearest one that
// holds it by identity (core/DossierVidable.h), which no spelling, link or mount escapes.
QString RefusDossierVidable(const QString& dossier, const DossiersProteges& proteges);

// The protected folders of this run: the program folder, the school data and documents folders
// in use (when set), the user's documents and home folders, the private temporary folder.
DossiersProteges DossiersProtegesCourants();
