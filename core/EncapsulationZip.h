#pragma once
// Unpacking a package into a folder: the folder is emptied of its files and of what the last
// unpacking wrote, then the whole archive is extracted into it.
//
// The folder may be one the teacher chose, so its sub-folders are never emptied wholesale: each
// unpacking records the files it wrote (with their size and modification time) and the folders
// it created, and the next emptying deletes exactly those below the top level, and only while
// they still are what the unpacking left. The record is kept in the user's private state folder
// (DossierEtatPrive), out of reach of any package, under a name drawn from the folder's real
// path.
//
// A folder that RefusVidage refuses (one that is, or holds, the program, the school's data, the
// documents or the user's own folders) is never emptied nor unpacked into, whoever asks.
#include "platform/ArchiveZip.h"

#include <QString>
#include <functional>

// Code of DezippeDans when the folder may not be emptied (RefusVidage): nothing was touched.
namespace CodeZip {
constexpr int DossierProtege = 12;
}

// The record of what the last unpacking into the folder wrote; the folder is judged by its real
// path (CheminReel), so every spelling of one folder shares one record.
QString CheminListeDepaquetage(const QString& dossier);

// Deletes the files that a plain listing of the folder shows (hidden ones stay), then what the
// last unpacking into the folder wrote there, as its record lists it: each file that still has
// the size and modification time it was left with, then each folder it created, once empty.
// Whatever else the folder holds stays: hidden files, sub-folders and files put there by someone
// else, and a listed file that was changed or replaced. Paths are walked one folder at a time
// without following links: a link is deleted as a link, and nothing outside the folder is ever
// reached. Then lets pending window events run. False, with nothing deleted, when RefusVidage
// refuses the folder.
bool VideDossier(const QString& dossier);

// How a caller empties the folder before extraction.
using EtapeVidage = std::function<void(const QString& dossier)>;

// Empties the folder with the step given, then extracts every entry of the archive into it at
// its relative path, re-creating sub-folders, and records what it wrote for the next emptying.
// An entry whose file already exists there (put by someone else, or left changed) is refused and
// the file kept. Returns the extraction's CodeZip (platform/ArchiveZip.h): CodeZip::Reussi when
// every entry was written; entries that would land outside the folder are never written. When
// the record cannot be written, what was just written is removed again and the result is
// CodeZip::EcritureImpossible. CodeZip::DossierProtege, with nothing done, for a folder that
// RefusVidage refuses.
int DezippeDans(const QString& dossier, const QString& archive, const EtapeVidage& vide = VideDossier);

// The French reason for a code of DezippeDans, as the end of a sentence.
QString TexteCodeZip(int code);
