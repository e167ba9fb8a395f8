#pragma once
// The program's secret settings, read by both programs from the file "Cles.txt" of the Ressources
// folder: the keys of the text scrambler, one for each use ("[CLE_MOTS_DE_PASSE]",
// "[CLE_PARAM_APPLI]", "[CLE_FTP]"; a key that the file does not give, or gives empty, keeps its
// default; a key must stay the same for as long as files written with it are to be read), and the
// password accepted for every pupil ("[MOT_PASSE_UNIVERSEL]") and the access code of the
// maintenance keys ("[CODE_MAINTENANCE]"), and what the update program trusts: the public key
// that signs update packs ("[CLE_PUBLIQUE_RMO]", minisign's base64 line; none by default) and
// whether packs without a signature are accepted when no key is given ("[RMO_NON_SIGNES]" "1";
// not by default).
#include <QString>

QString CleMotsDePasse();  // pupil and teacher passwords (9 characters by default)
QString CleParamAppli();   // the application settings file (8 characters by default)
QString CleFTP();          // the FTP settings file (14 characters by default)

// The password accepted for every pupil, in lower case; "" when the file gives the key empty,
// which switches it off.
QString MotPasseUniversel();

// The settings file of the keys.
QString FichierClesBrouillage();

// The access code that the main window's maintenance keys F5 and F6 ask for (8 digits by
// default); "" when the file gives the key empty, which switches both keys off.
QString CodeMaintenance();

// The public key of the update packs, as minisign writes it on the second line of a ".pub" file
// ("RW" and 54 more base64 characters); "" when none is set.
QString ClePubliqueMisesAJour();

// True when "[RMO_NON_SIGNES]" is "1": without a public key, packs are installed unsigned.
bool PaquetsNonSignesAcceptes();
