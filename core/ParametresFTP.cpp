#include "core/ParametresFTP.h"

#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Script.h"

ConnexionFtp ParametresFTP::Connexion() const
{
    ConnexionFtp connexion;
    connexion.hote = hote;
    connexion.utilisateur = utilisateur;
    connexion.motPasse = motPasse;
    connexion.tlsObligatoire = tlsObligatoire;
    return connexion;
}

QString FichierParametresFTP()
{
    return DossierRessources + QStringLiteral("FTP/rw_ftp.dat");
}

bool LitParametresFTP(ParametresFTP* parametres)
{
    const QString fichier = FichierParametresFTP();
    if (!FichierExiste(fichier))
        return false;
    const QString texte = DecrypteTexte(ChargeFichierTexte(fichier).trimmed(), CleFTP());
    ParametresFTP p;
    p.nom = LitCle(QStringLiteral("[NOM]"), texte);
    p.description = LitCle(QStringLiteral("[DESCRIPTION]"), texte);
    p.hote = LitCle(QStringLiteral("[HOTE]"), texte);
    p.utilisateur = LitCle(QStringLiteral("[UTILISATEUR]"), texte);
    p.motPasse = LitCle(QStringLiteral("[MOT_PASSE]"), texte);
    p.dossierDepot = LitCle(QStringLiteral("[DOSSIER_W_DEPOT]"), texte);
    p.dossierRMO = LitCle(QStringLiteral("[DOSSIER_R_RMO]"), texte);
    p.tlsObligatoire = ValeurEntiere(LitCle(QStringLiteral("[TLS_OBLIGATOIRE]"), texte)) != 0;
    *parametres = p;
    return true;
}
