#pragma once
// Folders: existence, the temporary and documents folders, creating a folder path, deleting a
// folder tree.
#include <QString>

// True when the path is an existing folder (with or without a final separator).
bool DossierExiste(const QString& chemin);

// The private temporary folder of this user, ending with "/".
QString DossierTemporaire();

// The identifier of the user's documents folder for DossierSpecial.
constexpr int CSIDL_MESDOCUMENTS = 5;

// The path of a special folder, without a final separator: only the documents folder is known;
// "" for any other identifier.
QString DossierSpecial(int identifiant);

// Creates every missing folder of the path. On failure (a file standing where a folder should be
// included) shows "Problème !" with the system's reason and returns false; the caller stops.
[[nodiscard]] bool CreeDossier(const QString& chemin);

// Deletes the folder with everything in it; every failure is passed over. A symbolic link inside
// it is removed as a link: what it points to is never touched.
void SupprimeDossier(const QString& chemin);
