#pragma once
// Files: existence, deletion, copy, bare name, counting the files of a folder.
// Paths may use "\" or "/"; a name missing as written is looked up ignoring letter case.
#include <QString>

// True when the path is a regular file that can be opened for reading; false for a folder,
// a missing file, an unreadable file or an empty path.
bool FichierExiste(const QString& chemin);

// Deletes the file when it exists. False when it existed and could not be deleted.
bool SupprimeFichier(const QString& chemin);

// Copies the file over the target when the source exists (the old target stays whole when the
// copy fails). False when the source exists and the copy failed.
[[nodiscard]] bool CopieFichier(const QString& source, const QString& cible);

// Renames (moves) a file within one file system, never replacing an existing target. False when
// the target exists or the rename failed; the file then stays where it was.
bool RenommeFichier(const QString& source, const QString& cible);

// The bare name of a path: its last component cut before its first "." (after a drive's ":").
QString NomSansExtension(const QString& chemin);

// The number of files of the folder matching the pattern: every file for "*.*", otherwise the
// files whose extension equals, letter case included, the text after the pattern's last ".".
int CompteFichiers(const QString& dossier, const QString& motif);
