#include "exercises/frame/PaquetExercice.h"

#include "core/ApresAffichage.h"
#include "core/Dialogue.h"
#include "core/EncapsulationZip.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"

EtatPaquet DeballePaquet(const QString& cheminPaquet)
{
    EtatPaquet etat = EtatPaquet::Pret;
    if (!FichierExiste(cheminPaquet)) {
        VideDossier(DossierTampon);
        etat = EtatPaquet::Introuvable;
    } else {
        const int code = DezippeDans(DossierTampon, cheminPaquet);
        if (code == CodeZip::ArchiveIntrouvable)
            etat = EtatPaquet::Introuvable;
        else if (code == CodeZip::TropVolumineuse)
            etat = EtatPaquet::TropVolumineux;
        else if (code != CodeZip::Reussi || !FichierExiste(DossierTampon + QStringLiteral("Lu_Exercice.xml")))
            etat = EtatPaquet::Endommage;
        // What was written of a package refused is never read.
        if (etat != EtatPaquet::Pret)
            VideDossier(DossierTampon);
    }
    return etat;
}

QString TextePaquet(EtatPaquet etat)
{
    switch (etat) {
    case EtatPaquet::Pret:
        break;
    case EtatPaquet::Introuvable:
        return QStringLiteral("Le fichier de cet exercice est introuvable.");
    case EtatPaquet::TropVolumineux:
        return QStringLiteral("Cet exercice est trop volumineux pour être ouvert.");
    case EtatPaquet::Endommage:
        return QStringLiteral("Le fichier de cet exercice est endommagé.");
    }
    return {};
}

bool OuvrePaquet(QWidget* fenetre, const QString& cheminPaquet, std::function<void()> fermeture)
{
    const EtatPaquet etat = DeballePaquet(cheminPaquet);
    if (etat == EtatPaquet::Pret)
        return true;
    ApresAffichage(fenetre, [fenetre, texte = TextePaquet(etat), fermeture = std::move(fermeture)] {
        TexteEchange = DemandeDialogue({.titre = QStringLiteral("Exercice"),
                                        .texte = texte,
                                        .boutonDroit = ImageRessource(QStringLiteral("BtnT_Fermer.gif"))});
        {
            Dialogue avis(fenetre);
            avis.exec();
        }
        fermeture();
    });
    return false;
}
