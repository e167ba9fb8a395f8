#pragma once
// Unpacking a package into a folder: the folder is emptied of its files, then the whole
// archive is extracted into it.
#include <QString>
#include <functional>

// Deletes the files that a plain listing of the folder shows (hidden files are not listed);
// sub-folders and what they hold stay. Then lets pending window events run.
void VideDossier(const QString& dossier);

// How a caller empties the folder before extraction.
using EtapeVidage = std::function<void(const QString& dossier)>;

// Empties the folder with the step given, then extracts every entry of the archive into it at
// its relative path, re-creating sub-folders and replacing files without asking. Files left
// in sub-folders by an earlier package stay unless the archive replaces them. True when every
// entry was written; entries that would land outside the folder are never written.
bool DezippeDans(const QString& dossier, const QString& archive, const EtapeVidage& vide = VideDossier);
