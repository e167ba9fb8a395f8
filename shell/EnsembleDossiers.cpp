#include "shell/EnsembleDossiers.h"

#include "core/ClesBrouillage.h"
#include "core/FicGestionChemins.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Script.h"
#include "platform/Bureau.h"
#include "platform/Chemins.h"

#include <QCoreApplication>

namespace {

// Messages shown before the main window has its caption carry its initial one.
const QString kTitreInitial = QStringLiteral("Feuille1");

} // namespace

SourcesDossiers SourcesDossiersSysteme()
{
    return {QCoreApplication::applicationDirPath(), DossierDocumentsUtilisateur(), DossierTemporairePrive()};
}

QString DossierSurcharge(const QString& valeur, const QString& dossierAppli, const QString& dossierTemporaire)
{
    QString dossier = valeur;
    dossier.replace(QStringLiteral("{app}"), dossierAppli);
    dossier.replace(QStringLiteral("{tmp}"), dossierTemporaire);
    return AvecSeparateurFinal(CheminNatif(dossier));
}

QString DossierActualisation()
{
    return DossierAppli + QStringLiteral("RMO/");
}

QString NomApplication()
{
    return ChampBarre(DescripteurAppli, 1);
}

DossiersParDefaut DossiersDefaut(const QString& dossierAppli, const QString& documentsUtilisateur)
{
    const QString racineDocuments =
        AvecSeparateurFinal(documentsUtilisateur) + QStringLiteral("KORVELIN/") + NomApplication() + QLatin1Char('/');
    return {dossierAppli + QStringLiteral("Bilans/"), racineDocuments, racineDocuments + QStringLiteral("tampon/")};
}

bool FixeEnsembleDossiers(const SourcesDossiers& sources)
{
    FixeDossierAppli(sources.dossierProgramme);
    DescripteurAppli = LitCleFichierCrypte(QStringLiteral("[APPLI]"), DossierRessources + QStringLiteral("Param.txt"),
                                           CleParamAppli());

    const DossiersParDefaut defauts = DossiersDefaut(DossierAppli, sources.dossierDocumentsUtilisateur);
    DossierEtablissement = defauts.etablissement;
    DossierTampon = defauts.tampon;
    DossierDocuments = defauts.documents;

    const QString chemins = ChargeFichierTexte(DossierAppli + QStringLiteral("chemins.txt"));
    if (!chemins.isEmpty()) {
        const std::pair<const char*, QString*> surcharges[] = {
            {"[etablissement]", &DossierEtablissement},
            {"[tampon]", &DossierTampon},
            {"[documents]", &DossierDocuments},
        };
        for (const auto& [cle, dossier] : surcharges) {
            const QString valeur = LitCle(QString::fromLatin1(cle), chemins);
            if (valeur.isEmpty())
                continue;
            *dossier = DossierSurcharge(valeur, DossierAppli, sources.dossierTemporaire);
            if (!DossierExiste(*dossier)) {
                const ReponseMessage r = AfficheMessage(
                    QStringLiteral("Le dossier ") + *dossier + QStringLiteral(" n'a pas été trouvé.\r\n")
                        + QStringLiteral("Un disque distant n'est peut-être pas accessible.\r\n")
                        + QStringLiteral("Voulez-vous arrêter le programme pour l'instant ?"),
                    IconeMessage::Exclamation, kTitreInitial, BoutonsMessage::OuiNon);
                if (r == ReponseMessage::Oui)
                    return false;
            }
        }
    }

    for (const QString& dossier : {DossierActualisation(), DossierEtablissement, DossierTampon, DossierDocuments})
        if (!DossierExiste(dossier))
            CreeDossier(dossier);
    return true;
}
