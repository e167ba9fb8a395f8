#pragma once
// Unpacking a package into a folder: the folder is emptied, then the whole archive is
// extracted into it.
#include "platform/ArchiveZip.h"

#include <QString>
#include <functional>

// Empties the folder wholly: its files, hidden ones included, and its sub-folders with what
// they hold. A link is deleted itself, never followed. The folder itself stays. Then lets
// pending window events run.
void VideDossier(const QString& dossier);

// How a caller empties the folder before extraction.
using EtapeVidage = std::function<void(const QString& dossier)>;

// Empties the folder with the step given, then extracts every entry of the archive into it at
// its relative path, re-creating sub-folders and replacing files without asking. Returns the
// extraction's CodeZip (platform/ArchiveZip.h): CodeZip::Reussi when every entry was written;
// entries that would land outside the folder are never written.
int DezippeDans(const QString& dossier, const QString& archive, const EtapeVidage& vide = VideDossier);
