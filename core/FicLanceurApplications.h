#pragma once
// Opening a document with the program associated with it.
#include <QString>

// Opens the file with its associated program and returns the code of the opening (above 32 on
// success). A folder, a missing file, a program or a script is never opened (code 2).
int OuvreDocument(const QString& chemin);

// OuvreDocument, and a warning titled TitreProblemeDocument when it fails.
void LanceDocument(const QString& chemin);

// LanceDocument of a name given by a package or a data file, resolved inside its folder;
// a name that leads out of the folder is treated as missing.
void LanceDocumentDans(const QString& dossier, const QString& nom);

// The French text of an opening's failure code.
QString TexteErreurOuverture(int code);
