#pragma once
// Unpacking a package into a folder of the program's own (core/DossierVidable.h): the folder is
// opened once, checked through that descriptor against the protected folders of this run,
// emptied of everything but its mark, and the whole archive is extracted into that very folder.
// Nothing needs remembering between two unpackings: whatever a crash left in the folder, the
// next emptying clears it.
#include "core/DossierVidable.h"
#include "platform/ArchiveZip.h"

#include <QString>

// Codes of DezippeDans besides the extraction's own (platform/ArchiveZip.h).
namespace CodeZip {
constexpr int DossierProtege = 12;     // the folder may not serve: nothing was touched
constexpr int VidageImpossible = 13;   // the folder could not be emptied: nothing was extracted
}

// Empties the folder of everything but its mark: the folder is made and marked when missing,
// adopted when empty, and checked as OuvreDossierVidable checks it against the protected
// folders of this run (DossiersProtegesCourants). Then lets pending window events run. False
// when the folder is refused or something in it could not be removed; refus, when given, says
// why.
bool VideDossier(const QString& dossier, RefusDossier* refus = nullptr);

// Empties the folder as VideDossier does, then extracts every entry of the archive into it at
// its relative path, re-creating sub-folders. Returns CodeZip::DossierProtege when the folder
// was refused (nothing touched), CodeZip::VidageImpossible when it could not be emptied (refus,
// when given, says why in both cases); else the extraction's code: CodeZip::Reussi when every
// entry was written, CodeZip::EcritureImpossible when one could not be (the system's error, the
// disk full for one, in refus->erreur). Entries that would land outside the folder, or on a file that is
// already there, are never written.
int DezippeDans(const QString& dossier, const QString& archive, RefusDossier* refus = nullptr);

// The French reason for a code of DezippeDans, as the end of a sentence.
QString TexteCodeZip(int code);
