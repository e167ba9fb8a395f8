#pragma once
// The system's reason for a failed file operation, said in French: the system's own texts
// follow the machine's language, and the program speaks French to every user.
#include <QString>

// The reason for the error number (errno), as the end of a sentence ("un fichier porte déjà ce
// nom"); an unlisted number gives "erreur système N".
QString TexteErreurSysteme(int erreur);
