/*
 * The sub-folder paths are plain joins onto DossierAppli, so it must get its final separator
 * first.
 */
#include "core/Globals.h"

#include "platform/Chemins.h"

void FixeDossierAppli(const QString& dossierProgramme)
{
    DossierAppli = AvecSeparateurFinal(CheminNatif(dossierProgramme));
    DossierRessources = DossierAppli + QStringLiteral("Ressources/");
    DossierBases = DossierAppli + QStringLiteral("Bases/");
    DossierLecons = DossierAppli + QStringLiteral("Lecons/");
}
