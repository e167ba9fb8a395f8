#include "shell/EnsembleDossiers.h"

#include "core/ClesBrouillage.h"
#include "core/DossiersProteges.h"
#include "core/FicGestionChemins.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Script.h"
#include "platform/Bureau.h"
#include "platform/Chemins.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Messages shown before the main window has its caption carry its initial one.
const QString kTitreInitial = QStringLiteral("Feuille1");

} // namespace

QString RefusDossierTampon(const QString& tampon, const SourcesDossiers& sources)
{
    DossiersProteges proteges;
    proteges.appli = DossierAppli;
    proteges.etablissements = {DossierEtablissement};
    proteges.documents = {DossierDocuments};
    proteges.documentsUtilisateur = sources.dossierDocumentsUtilisateur;
    proteges.maison = sources.dossierMaison;
    return RefusDossierVidable(tampon, proteges);
}

SourcesDossiers SourcesDossiersSysteme()
{
    return {QCoreApplication::applicationDirPath(), DossierDocumentsUtilisateur(), DossierTemporairePrive(), QDir::homePath()};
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
    const std::pair<const char*, QString*> surcharges[] = {
        {"[etablissement]", &DossierEtablissement},
        {"[tampon]", &DossierTampon},
        {"[documents]", &DossierDocuments},
    };
    QList<QString*> surchargees;
    for (const auto& [cle, dossier] : surcharges) {
        const QString valeur = LitCle(QString::fromLatin1(cle), chemins);
        if (valeur.isEmpty())
            continue;
        *dossier = DossierSurcharge(valeur, DossierAppli, sources.dossierTemporaire);
        surchargees.append(dossier);
    }

    // The scratch folder is emptied at every launch of an exercise: one that would reach the
    // school's or the user's files is not used.
    const QString refus = RefusDossierTampon(DossierTampon, sources);
    if (!refus.isEmpty()) {
        const QString refuse = DossierTampon;
        DossierTampon = defauts.tampon;
        if (!RefusDossierTampon(DossierTampon, sources).isEmpty())
            DossierTampon = AvecSeparateurFinal(sources.dossierTemporaire) + NomApplication() + QStringLiteral("_Tampon/");
        surchargees.removeAll(&DossierTampon);
        AfficheMessage(QStringLiteral("Le dossier ") + refuse
                           + QStringLiteral(" indiqué dans chemins.txt pour le tampon de décompression ne peut pas servir : ")
                           + refus + QStringLiteral(".\r\nLe dossier ") + DossierTampon + QStringLiteral(" est utilisé à sa place."),
                       IconeMessage::Exclamation, kTitreInitial);
    }

    for (const QString* dossier : surchargees) {
        if (DossierExiste(*dossier))
            continue;
        const ReponseMessage r = AfficheMessage(
            QStringLiteral("Le dossier ") + *dossier + QStringLiteral(" n'a pas été trouvé.\r\n")
                + QStringLiteral("Un disque distant n'est peut-être pas accessible.\r\n")
                + QStringLiteral("Voulez-vous arrêter le programme pour l'instant ?"),
            IconeMessage::Exclamation, kTitreInitial, BoutonsMessage::OuiNon);
        if (r == ReponseMessage::Oui)
            return false;
    }

    // A folder that cannot be made was reported by CreeDossier; start-up goes on.
    for (const QString& dossier : {DossierActualisation(), DossierEtablissement, DossierTampon, DossierDocuments})
        if (!DossierExiste(dossier))
            (void)CreeDossier(dossier);
    return true;
}
