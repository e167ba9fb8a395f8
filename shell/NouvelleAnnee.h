#pragma once
// The new-year reset of the school data folder and the anonymised export of its results.
//
// The reset archives rather than deletes: it writes a marker file first, moves every "*.txt" of
// the school data folder (letter case ignored: groups, pupils, settings) into a new dated folder
// under "Archives", writes the new school settings, and removes the marker. Each move is one
// rename, so a file is either here or there; a file that cannot be moved sends the others back.
// A reset stopped half-way (a crash, a power cut) leaves its marker, and the next start-up
// finishes it. A mistaken reset is undone by moving the archived files back.
#include "core/FicGestionFichiers.h"

#include <QDateTime>
#include <QString>

#include <functional>

// The school settings written by the reset: nine keys, the last line without a line end.
QString ModeleNouvelleAnnee();

// The marker file of a reset under way, in the school data folder; it names the archive.
inline const QString MarqueRemiseAZero = QStringLiteral("RemiseAZero.en_cours");
// The folder of the archives, in the school data folder.
inline const QString DossierArchives = QStringLiteral("Archives");

// Moves a file without replacing one; false when it did not move (RenommeFichier; tests replace it).
using DeplaceurFichiers = std::function<bool(const QString& source, const QString& cible)>;

struct IssueRemise {
    bool reussie = false;
    QString archive;        // the archive folder (native path)
    QString fichierBloque;  // on failure: the file or folder that stopped the reset
};

// Archives the school data folder's text files into "Archives/" + the date and time, then writes
// ModeleNouvelleAnnee() to "param.txt". On failure everything moved goes back, the marker goes,
// and the school data folder is as it was.
IssueRemise RemiseAZero(const QDateTime& maintenant, const DeplaceurFichiers& deplace = RenommeFichier);

// True when a reset was stopped half-way.
bool RemiseAZeroInterrompue();
// Finishes a reset stopped half-way, into the archive its marker names.
IssueRemise TermineRemiseAZero(const QDateTime& maintenant, const DeplaceurFichiers& deplace = RenommeFichier);

// The name of the anonymised export: "Bilans_", the application's name, "_", the day number
// (days since 30 December 1899, the time as a fraction, rounded) in upper-case hexadecimal, "_",
// four hexadecimal digits drawn from 1 to F, ".txt".
QString NomExportBilans(const QDateTime& maintenant);

// The export: for every pupil file ("*elv.txt", by name), each of its result lines as "[GE]",
// the pupil's group and slot digits, then the line; no name nor password.
QString TexteExportBilans();

enum class IssueExport { AucunBilan, Ecrit, Echec };
struct ExportBilans {
    IssueExport issue = IssueExport::AucunBilan;
    QString chemin;   // the export file in DossierDocuments
};

// Writes the export into DossierDocuments; nothing when the school has no pupil file.
ExportBilans ExporteBilans(const QDateTime& maintenant);
