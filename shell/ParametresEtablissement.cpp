/*
 * Locates the school settings file and reads from it the four values the main window needs.
 * LitParametresGeneraux creates a missing file from the template, then takes each value from the
 * text in memory by its key.
 */
#include "shell/ParametresEtablissement.h"

#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/Script.h"

QString ModeleParametresEtablissement()
{
    return QStringLiteral("[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n[ELV_CREER_GROUPE]0\r\n"
                          "[MOP]\r\n[R]255\r\n[V]255\r\n[B]255\r\n");
}

QString FichierParametresEtablissement()
{
    return DossierEtablissement + QStringLiteral("param.txt");
}

ParametresGeneraux LitParametresGeneraux()
{
    QString texte;
    if (FichierExiste(FichierParametresEtablissement())) {
        texte = ChargeFichierTexte(FichierParametresEtablissement());
    } else {
        // The values are read from the template text itself, so a failed save costs a message but
        // the settings are still usable.
        texte = ModeleParametresEtablissement();
        if (!SauveFichierTexte(FichierParametresEtablissement(), texte))
            AfficheMessage(QStringLiteral("Les réglages de l'établissement n'ont pas pu être enregistrés "
                                          "dans le dossier de l'établissement."),
                           IconeMessage::Exclamation, TitreProblemeDocument);
    }
    ParametresGeneraux p;
    // Any number but 0 opens registration, while group creation asks for exactly 1: a stored 2
    // turns the first on and leaves the second off.
    p.autoInscription = ValeurNumerique(LitCle(QStringLiteral("[ELV_AUTO_INSCRIPTION]"), texte)) != 0;
    p.creationGroupe = ValeurNumerique(LitCle(QStringLiteral("[ELV_CREER_GROUPE]"), texte)) == 1;
    // Must use the same key as EcritReglagesGeneraux, which scrambles the password.
    p.motPasseProfesseur = DecrypteTexte(LitCle(QStringLiteral("[MOP]"), texte), CleMotsDePasse());
    // Only 1 maximises; any other value opens the window normally.
    p.pleinEcran = ValeurNumerique(LitCle(QStringLiteral("[PLEIN_ECRAN]"), texte)) == 1;
    return p;
}
