/*
 * Carries the FTP settings between a ParametresFTP and their scrambled file, and words the log's
 * path and the transfer errors. LitParametresFTP unscrambles the text and picks each value by its
 * bracketed key; EcritParametresFTP has TexteParametresFTP build the same keyed lines and
 * scrambles them. Both sides must keep the same key names and the same CleFTP(), or settings
 * already saved can no longer be read.
 */
#include "core/ParametresFTP.h"

#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Script.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

// Copies only what a connection needs; the name, the description and the two remote folders stay
// behind.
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
    // Without a file, the caller's object is left as it was.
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
    // Any number other than 0 turns it on, not only the "1" that TexteParametresFTP writes.
    p.tlsObligatoire = ValeurEntiere(LitCle(QStringLiteral("[TLS_OBLIGATOIRE]"), texte)) != 0;
    *parametres = p;
    return true;
}

QString TexteParametresFTP(const ParametresFTP& p)
{
    // The order here is the order of the lines in the file. The flag becomes "1" or an empty text,
    // so the loop below drops its line, like any empty field, when it is off.
    const std::pair<const char*, QString> champs[] = {
        {"[NOM]", p.nom},
        {"[DESCRIPTION]", p.description},
        {"[HOTE]", p.hote},
        {"[UTILISATEUR]", p.utilisateur},
        {"[MOT_PASSE]", p.motPasse},
        {"[DOSSIER_W_DEPOT]", p.dossierDepot},
        {"[DOSSIER_R_RMO]", p.dossierRMO},
        {"[TLS_OBLIGATOIRE]", p.tlsObligatoire ? QStringLiteral("1") : QString()},
    };
    QString texte;
    for (const auto& [cle, valeur] : champs)
        if (!valeur.trimmed().isEmpty())
            texte += QString::fromLatin1(cle) + valeur.trimmed() + QStringLiteral("\r\n");
    return texte;
}

bool EcritParametresFTP(const ParametresFTP& parametres, QString* raison)
{
    const QString texte = TexteParametresFTP(parametres);
    const QString fichier = FichierParametresFTP();
    // mkpath also succeeds when the folder already exists, and creates missing parents, so this
    // comes before each save without a test of its own.
    if (!QDir().mkpath(QFileInfo(fichier).path())) {
        if (raison)
            *raison = QStringLiteral("Le dossier ") + QFileInfo(fichier).path() + QStringLiteral(" n'a pas pu être créé.");
        return false;
    }
    // It holds the password, only scrambled: private to the user.
    return SauveFichierTexte(fichier, texte.isEmpty() ? QString() : CrypteTexte(texte, CleFTP()), raison, true);
}

QString FichierJournalFtp(const QString& dossierActualisation, const QDate& jour)
{
    // Only the year counts: any two days of 2031 give "LOG_Historique_2031.txt". The folder is
    // joined as it stands, with no separator added.
    return dossierActualisation + QStringLiteral("LOG_Historique_") + QString::number(jour.year()) + QStringLiteral(".txt");
}

QString TexteErreurFtp(const ResultatFtp& resultat)
{
    return NombreSigne(resultat.numeroErreur()) + QStringLiteral(" (") + resultat.cause() + QLatin1Char(')');
}
