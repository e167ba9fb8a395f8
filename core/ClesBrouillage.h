#pragma once
// The keys of the text scrambler, one for each use. They are settings that both programs read
// from the file "Cles.txt" of the Ressources folder ("[CLE_MOTS_DE_PASSE]", "[CLE_PARAM_APPLI]",
// "[CLE_FTP]"); a key that the file does not give, or gives empty, keeps its default.
// A key must stay the same for as long as files written with it are to be read.
#include <QString>

QString CleMotsDePasse();  // pupil and teacher passwords (9 characters by default)
QString CleParamAppli();   // the application settings file (8 characters by default)
QString CleFTP();          // the FTP settings file (14 characters by default)

// The settings file of the keys.
QString FichierClesBrouillage();
