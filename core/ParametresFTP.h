#pragma once
// The FTP settings "rw_ftp.dat" of DossierRessources + "FTP/", read by the upload of results and
// by the update program: a keyed text stored scrambled with CleFTP(). Keys: "[NOM]",
// "[DESCRIPTION]", "[HOTE]" (the server, optionally ":" and a port), "[UTILISATEUR]",
// "[MOT_PASSE]" (both empty: anonymous), "[DOSSIER_W_DEPOT]", "[DOSSIER_R_RMO]" (the remote folder
// of the update packs), and "[TLS_OBLIGATOIRE]" ("1": the server must speak TLS, with a
// certificate the system trusts).
#include "platform/ClientFtp.h"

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
