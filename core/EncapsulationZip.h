#pragma once
// Unpacking a package into a folder: the folder is emptied of its files and of what the last
// unpacking wrote, then the whole archive is extracted into it.
//
// The folder may be one the teacher chose, so its sub-folders are never emptied wholesale: each
// unpacking records, in a hidden list of the folder, the files it wrote and the folders it
// created, and the next emptying deletes exactly those below the top level.
#include "platform/ArchiveZip.h"

#include <QString>
#include <functional>

// The name of that list in the folder (hidden, so plain listings never show it).
inline const QString ListeDepaquetage = QStringLiteral(".lumestra-depaquetage");

// Deletes the files that a plain listing of the folder shows (hidden ones stay), then what the
// last unpacking into the folder wrote there, as its list records it: each file, then each folder
// it created, once empty. Whatever else the folder holds stays: hidden files, and sub-folders and
// their files put there by someone else. Paths are walked one folder at a time without following
// links: a link is deleted as a link, and nothing outside the folder is ever reached. Then lets
// pending window events run.
void VideDossier(const QString& dossier);

// How a caller empties the folder before extraction.
using EtapeVidage = std::function<void(const QString& dossier)>;

// Empties the folder with the step given, then extracts every entry of the archive into it at
// its relative path, re-creating sub-folders and replacing files without asking, and records
// what it wrote for the next emptying. Returns the extraction's CodeZip (platform/ArchiveZip.h):
// CodeZip::Reussi when every entry was written; entries that would land outside the folder are
// never written.
int DezippeDans(const QString& dossier, const QString& archive, const EtapeVidage& vide = VideDossier);
