/*
 * Settles at start-up where the program keeps its files, and leaves the result in the global
 * folder variables. FixeEnsembleDossiers first fixes the program folder and the application's
 * descriptor, then computes the defaults, lays the values of chemins.txt over them, and finally
 * creates what is missing. The scratch folder takes a stricter path, since its content gets
 * deleted: it must pass the refusal checks, and it is replaced, with a message, when it fails
 * them. A false result means that the user chose to stop.
 */
#include "shell/EnsembleDossiers.h"

#include "core/ClesBrouillage.h"
#include "core/DossierVidable.h"
#include "core/DossiersProteges.h"
#include "core/FicGestionChemins.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Script.h"
#include "platform/Bureau.h"
#include "platform/Chemins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

// Messages shown before the main window has its caption carry its initial one.
const QString kTitreInitial = QStringLiteral("Feuille1");

// The globals are read at the time of the call, so the list protects the folders then in force;
// the overrides must be in place before the scratch folder is judged against it.
DossiersProteges ProtegesDe(const SourcesDossiers& sources)
{
    DossiersProteges proteges;
    proteges.appli = DossierAppli;
    proteges.etablissements = {DossierEtablissement};
    proteges.documents = {DossierDocuments};
    proteges.documentsUtilisateur = sources.dossierDocumentsUtilisateur;
    proteges.maison = sources.dossierMaison;
    proteges.temporaire = sources.dossierTemporaire;
    return proteges;
}

// Makes and marks the scratch folder; "" when it serves, else why not.
QString PrepareTampon(const QString& tampon, const SourcesDossiers& sources)
{
    // The path is judged first, so a refused folder is never opened or marked. An opening that
    // fails afterwards hands back its own reason through the same string.
    QString refus = RefusDossierTampon(tampon, sources);
    if (refus.isEmpty()) {
        RefusDossier r;
        if (!OuvreDossierVidable(tampon, ProtegesDe(sources), r).ouvert())
            refus = r.raison;
    }
    return refus;
}

// The scratch folder in place of one refused: the default one, else one in the private temporary
// folder, else a new folder there, which is empty and so always the program's own. Tells the
// user which folder was refused, why, and which one serves.
void RemplaceTampon(const QString& refus, bool surcharge, const QString& defaut, const SourcesDossiers& sources)
{
    // Copied now because DossierTampon is overwritten before the message that names the refused
    // folder.
    const QString refuse = DossierTampon;
    const QString temporaire = AvecSeparateurFinal(sources.dossierTemporaire);
    QString remplacant;
    for (const QString& candidat : {defaut, temporaire + NomApplication() + QStringLiteral("_Tampon/")})
        if (candidat != refuse && PrepareTampon(candidat, sources).isEmpty()) {
            remplacant = candidat;
            break;
        }
    if (remplacant.isEmpty()) {
        // mkdtemp replaces the six X in place and needs them at the very end, so the template is a
        // writable byte array and the final separator is added only afterwards.
        QByteArray modele = QFile::encodeName(temporaire + NomApplication() + QStringLiteral("_Tampon-XXXXXX"));
        if (::mkdtemp(modele.data()))
            remplacant = AvecSeparateurFinal(QFile::decodeName(modele));
        if (!remplacant.isEmpty() && !PrepareTampon(remplacant, sources).isEmpty())
            remplacant.clear();
    }
    DossierTampon = remplacant.isEmpty() ? defaut : remplacant;
    AfficheMessage(QStringLiteral("Le dossier ") + refuse
                       + (surcharge ? QStringLiteral(" indiqué dans chemins.txt pour") : QStringLiteral(" prévu pour"))
                       + QStringLiteral(" le tampon de décompression ne peut pas servir : ") + refus
                       + QStringLiteral(".\r\nLe dossier ") + DossierTampon + QStringLiteral(" est utilisé à sa place.")
                       + QStringLiteral("\r\nUn autre dossier peut être choisi dans « Installation du programme » "
                                        "(Accès Professeur)."),
                   IconeMessage::Exclamation, kTitreInitial);
}

} // namespace

QString RefusDossierTampon(const QString& tampon, const SourcesDossiers& sources)
{
    return RefusDossierVidable(tampon, ProtegesDe(sources));
}

SourcesDossiers SourcesDossiersSysteme()
{
    return {QCoreApplication::applicationDirPath(), DossierDocumentsUtilisateur(), DossierTemporairePrive(), QDir::homePath()};
}

QString DossierSurcharge(const QString& valeur, const QString& dossierAppli, const QString& dossierTemporaire)
{
    QString dossier = valeur;
    // The marks are replaced before the path is converted: with "/opt/a/" as the program folder,
    // "{app}Bilans" becomes "/opt/a/Bilans/".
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
    // Depends on DescripteurAppli, so the default folders and the replacement scratch names can be
    // built only once FixeEnsembleDossiers has read it.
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
    // Must come first: the lines below build their paths from DossierRessources and DossierAppli.
    FixeDossierAppli(sources.dossierProgramme);
    DescripteurAppli = LitCleFichierCrypte(QStringLiteral("[APPLI]"), DossierRessources + QStringLiteral("Param.txt"),
                                           CleParamAppli());

    const DossiersParDefaut defauts = DossiersDefaut(DossierAppli, sources.dossierDocumentsUtilisateur);
    DossierEtablissement = defauts.etablissement;
    DossierTampon = defauts.tampon;
    DossierDocuments = defauts.documents;

    const QString chemins = ChargeFichierTexte(DossierAppli + QStringLiteral("chemins.txt"));
    // Each key is paired with the address of its global, so the loop writes straight into the
    // global, and surchargees can later tell the folders apart by address.
    const std::pair<const char*, QString*> surcharges[] = {
        {"[etablissement]", &DossierEtablissement},
        {"[tampon]", &DossierTampon},
        {"[documents]", &DossierDocuments},
    };
    QList<QString*> surchargees;
    for (const auto& [cle, dossier] : surcharges) {
        const QString valeur = LitCle(QString::fromLatin1(cle), chemins);
        // A key that is absent or empty leaves the default set above.
        if (valeur.isEmpty())
            continue;
        *dossier = DossierSurcharge(valeur, DossierAppli, sources.dossierTemporaire);
        surchargees.append(dossier);
    }

    // The scratch folder is emptied at every launch of an exercise: it must be the program's own
    // and reach none of the school's or the user's files.
    const bool tamponSurcharge = surchargees.contains(&DossierTampon);
    const QString refus = RefusDossierTampon(DossierTampon, sources);
    if (!refus.isEmpty()) {
        // The refused folder is no longer in use, so the user must not be asked below whether it
        // is missing.
        surchargees.removeAll(&DossierTampon);
        RemplaceTampon(refus, tamponSurcharge, defauts.tampon, sources);
    }

    // Only folders named in chemins.txt are asked about, as they may lie on a remote disk that is
    // offline; a missing default folder is simply created further down.
    for (const QString* dossier : surchargees) {
        if (DossierExiste(*dossier))
            continue;
        const ReponseMessage r = AfficheMessage(
            QStringLiteral("Le dossier ") + *dossier + QStringLiteral(" n'a pas été trouvé.\r\n")
                + QStringLiteral("Un disque distant n'est peut-être pas accessible.\r\n")
                + QStringLiteral("Voulez-vous arrêter le programme pour l'instant ?"),
            IconeMessage::Exclamation, kTitreInitial, BoutonsMessage::OuiNon);
        // Yes means stop, and leaves before the creation step below, so an absent remote folder is
        // not made anew in its place.
        if (r == ReponseMessage::Oui)
            return false;
    }

    // A folder that cannot be made was reported by CreeDossier; start-up goes on.
    for (const QString& dossier : {DossierActualisation(), DossierEtablissement, DossierDocuments})
        if (!DossierExiste(dossier))
            (void)CreeDossier(dossier);
    // The scratch folder is made and marked as the program's own at once.
    const QString refusCreation = PrepareTampon(DossierTampon, sources);
    // A folder can pass the first check and still fail when it is made. If the first check had
    // already replaced it, the folder failing now does not come from chemins.txt, so the second
    // argument turns false and the message says "prévu pour" instead.
    if (!refusCreation.isEmpty())
        RemplaceTampon(refusCreation, tamponSurcharge && refus.isEmpty(), defauts.tampon, sources);
    return true;
}
