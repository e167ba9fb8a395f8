/*
 * Unpacks an exercise into the scratch folder DossierTampon and, when that fails, tells the user
 * why. DeballePaquet reduces each outcome to one EtatPaquet and has TextePaquet word it, with the
 * details gathered in a RefusDossier. OuvrePaquet builds on it: it either reports the package
 * ready or arranges for the message to be shown and the caller's closing step to follow. The
 * folder is a shared global, so unpacking one package replaces what the previous one left.
 */
#include "exercises/frame/PaquetExercice.h"

#include "core/ApresAffichage.h"
#include "core/Dialogue.h"
#include "core/EncapsulationZip.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "platform/ErreurSysteme.h"

#include <cerrno>

namespace {

const QString kAideProfesseur = QStringLiteral(
    "\r\nLe professeur peut choisir un autre dossier de décompression dans « Installation du programme » "
    "(Accès Professeur).");

QString TextePaquet(EtatPaquet etat, const RefusDossier& refus)
{
    const QString dossier = QStringLiteral("le dossier de décompression ") + DossierTampon;
    switch (etat) {
    case EtatPaquet::Pret:
        break;
    case EtatPaquet::Introuvable:
        return QStringLiteral("Le fichier de cet exercice est introuvable.");
    case EtatPaquet::TropVolumineux:
        return QStringLiteral("Cet exercice est trop volumineux pour être ouvert.");
    case EtatPaquet::Endommage:
        return QStringLiteral("Le fichier de cet exercice est endommagé.");
    case EtatPaquet::DossierRefuse:
        return QStringLiteral("L'exercice ne peut pas être ouvert : ") + dossier + QStringLiteral(" ne peut pas servir, ")
            + refus.raison + QLatin1Char('.') + kAideProfesseur;
    case EtatPaquet::VidageImpossible:
        return QStringLiteral("L'exercice ne peut pas être ouvert : ") + dossier + QStringLiteral(" n'a pas pu être vidé (")
            + refus.raison + QStringLiteral(").") + kAideProfesseur;
    case EtatPaquet::EcritureImpossible:
        // A full disk or an exceeded quota gets its own wording, without the advice to choose
        // another folder.
        if (refus.erreur == ENOSPC || refus.erreur == EDQUOT)
            return QStringLiteral("L'exercice ne peut pas être ouvert : ") + TexteErreurSysteme(refus.erreur)
                + QStringLiteral(" (") + dossier + QStringLiteral(").");
        // An error number of 0 means that no cause was recorded; EIO then supplies a general text.
        return QStringLiteral("L'exercice ne peut pas être ouvert : il n'a pas pu être décompressé dans ") + dossier
            + QStringLiteral(" (") + TexteErreurSysteme(refus.erreur != 0 ? refus.erreur : EIO) + QStringLiteral(").")
            + kAideProfesseur;
    }
    return {};
}

} // namespace

EtatPaquet DeballePaquet(const QString& cheminPaquet, QString* message)
{
    EtatPaquet etat = EtatPaquet::Pret;
    RefusDossier refus;
    if (!FichierExiste(cheminPaquet)) {
        // Even without a package the folder is emptied, so the previous exercise's files cannot
        // pass for this one's. If that fails, the folder's refusal is reported instead of the
        // missing file.
        etat = VideDossier(DossierTampon, &refus) ? EtatPaquet::Introuvable : EtatPaquet::DossierRefuse;
    } else {
        // The codes with a message of their own are sorted out first; any other failure, or a
        // successful extraction without Lu_Exercice.xml, counts as a damaged package. The file
        // name is appended directly, so DossierTampon must end with a separator.
        const int code = DezippeDans(DossierTampon, cheminPaquet, &refus);
        if (code == CodeZip::ArchiveIntrouvable)
            etat = EtatPaquet::Introuvable;
        else if (code == CodeZip::TropVolumineuse)
            etat = EtatPaquet::TropVolumineux;
        else if (code == CodeZip::DossierProtege)
            etat = EtatPaquet::DossierRefuse;
        else if (code == CodeZip::VidageImpossible)
            etat = EtatPaquet::VidageImpossible;
        else if (code == CodeZip::EcritureImpossible)
            etat = EtatPaquet::EcritureImpossible;
        else if (code != CodeZip::Reussi || !FichierExiste(DossierTampon + QStringLiteral("Lu_Exercice.xml")))
            etat = EtatPaquet::Endommage;
        // What was written of a package refused is never read.
        if (etat != EtatPaquet::Pret && etat != EtatPaquet::DossierRefuse && etat != EtatPaquet::VidageImpossible)
            VideDossier(DossierTampon);
    }
    // The caller may pass null when it needs only the state; for a ready package the text is
    // empty.
    if (message)
        *message = TextePaquet(etat, refus);
    return etat;
}

// On true, fermeture is never called and the caller carries on. On false, the caller must stop
// there: fermeture is left to the step handed to ApresAffichage, and must hold a callable.
bool OuvrePaquet(QWidget* fenetre, const QString& cheminPaquet, std::function<void()> fermeture)
{
    QString texte;
    if (DeballePaquet(cheminPaquet, &texte) == EtatPaquet::Pret)
        return true;
    // The step owns copies of the text and of fermeture, so it does not depend on this call's
    // locals; fenetre is a bare pointer and must still exist when it runs.
    ApresAffichage(fenetre, [fenetre, texte, fermeture = std::move(fermeture)] {
        TexteEchange = DemandeDialogue({.titre = QStringLiteral("Exercice"),
                                        .texte = texte,
                                        .boutonDroit = ImageRessource(QStringLiteral("BtnT_Fermer.gif"))});
        {
            // The inner block destroys the dialogue before fermeture runs, so the parent window
            // can be closed without a child still on the stack.
            Dialogue avis(fenetre);
            avis.exec();
        }
        fermeture();
    });
    return false;
}
