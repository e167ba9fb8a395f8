#pragma once
// Paths as the data files write them and as this system opens them.
//
// Data files, packages and lessons write paths with "\" and folder values ending with "\".
// Inside the program paths use "/"; every file routine accepts either form and converts here.
// Packages were made on a file system that ignores letter case, so a name that is missing
// as written is looked up again ignoring case.
#include <QString>

// "\" becomes "/"; nothing else changes.
QString CheminNatif(const QString& chemin);
// "/" becomes "\": the form in which a path is written into a data file.
QString CheminStocke(const QString& chemin);
// The folder path with one final separator ("/" unless the path already ends with "\").
QString AvecSeparateurFinal(const QString& dossier);

// The native path of an existing entry whose name matches ignoring letter case, component by
// component; the native form of the path as given when it exists as written or nothing matches.
QString ResoutSansCasse(const QString& chemin);
// As ResoutSansCasse, but the components are matched as far as they go: a missing name keeps
// the matched folders before it ("images/x.gif" with "Images/" present gives "Images/x.gif").
// Checks of what a path may reach use it, so that no spelling lets a path slip past them.
QString ResoutDebutSansCasse(const QString& chemin);

// True when the name, as a package or a data file gives it, is relative and stays inside
// its folder: not absolute, no drive letter, no ".." component, no NUL character (the system
// would read the name only up to it).
bool NomRelatifSur(const QString& nom);

// The native path of a name given by a package or a data file, resolved inside the folder
// (letter case ignored when the exact name is missing). "" when the name is absolute, names a
// drive, climbs out with "..", or leads out of the folder through a symbolic link.
QString CheminConfine(const QString& dossier, const QString& nom);

// True when the path lies inside the folder once both are made canonical; a path not there yet
// is judged by its nearest existing folder. Never for a path holding a NUL character.
bool EstDansDossier(const QString& dossier, const QString& chemin);
