#pragma once
// The FTP settings "rw_ftp.dat" of DossierRessources + "FTP/", read by the upload of results and
// by the update program: a keyed text stored scrambled with CleFTP(). Keys: "[NOM]",
// "[DESCRIPTION]", "[HOTE]" (the server, optionally ":" and a port), "[UTILISATEUR]",
// "[MOT_PASSE]" (both empty: anonymous), "[DOSSIER_W_DEPOT]", "[DOSSIER_R_RMO]" (the remote folder
// of the update packs), and "[TLS_OBLIGATOIRE]" ("1": the server must speak TLS, with a
// certificate the system trusts).
#include "platform/ClientFtp.h"

#include <QDate>
#include <QString>

struct ParametresFTP {
    QString nom;
    QString description;
    QString hote;
    QString utilisateur;
    QString motPasse;
    QString dossierDepot;
    QString dossierRMO;
    bool tlsObligatoire = false;

    // The connection these settings describe.
    ConnexionFtp Connexion() const;
};

// The path of the settings file.
QString FichierParametresFTP();

// Reads the settings file; false when it does not exist.
bool LitParametresFTP(ParametresFTP* parametres);

// The settings as the file holds them once unscrambled: one line (key, trimmed value, CR LF) per
// non-empty field, in the order of the keys above, then "[TLS_OBLIGATOIRE]1" when it is set.
QString TexteParametresFTP(const ParametresFTP& parametres);

// Writes the settings file scrambled (every field empty: an empty file), creating its folder;
// the file is readable and writable by its owner only (mode 0600).
// False, with the reason, when it could not be written.
[[nodiscard]] bool EcritParametresFTP(const ParametresFTP& parametres, QString* raison = nullptr);

// The yearly log of the FTP transfers, in the update folder (ending with "/"):
// "LOG_Historique_" + the year of the day + ".txt".
QString FichierJournalFtp(const QString& dossierActualisation, const QDate& jour);

// The error of a failed transfer as messages show it after "Erreur : ": its number, which keeps a
// place for its sign, and its cause in French words (" 60 (certificat non reconnu)").
QString TexteErreurFtp(const ResultatFtp& resultat);
