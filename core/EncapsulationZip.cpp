/*
 * Both entry points go through OuvreEtVide, which yields a held folder only once it has been
 * accepted and emptied. DezippeDans then extracts through that same descriptor, so the folder's
 * path is not looked up again between the check, the emptying and the writing. The outcome travels
 * as a CodeZip number together with a RefusDossier, and TexteCodeZip puts the number into French.
 */
#include "core/EncapsulationZip.h"

#include "core/DossiersProteges.h"
#include "platform/ArchiveZip.h"

#include <QCoreApplication>

namespace {

// The folder opened and emptied; not held when refused or not emptied, with the reason.
DossierTenu OuvreEtVide(const QString& dossier, RefusDossier& refus, int& code)
{
    const DossiersProteges proteges = DossiersProtegesCourants();
    DossierTenu tenu = OuvreDossierVidable(dossier, proteges, refus);
    // Both failures return an empty DossierTenu: callers test ouvert() and are never handed a
    // folder that was refused or only partly emptied.
    if (!tenu.ouvert()) {
        code = CodeZip::DossierProtege;
        return {};
    }
    // The list taken for the opening serves again here, so both steps judge by the same protected
    // folders.
    refus = VideDossierTenu(tenu.fd(), proteges);
    if (!refus.accepte()) {
        code = CodeZip::VidageImpossible;
        return {};
    }
    code = CodeZip::Reussi;
    return tenu;
}

} // namespace

bool VideDossier(const QString& dossier, RefusDossier* refus)
{
    RefusDossier r;
    int code = CodeZip::Reussi;
    // The DossierTenu is a temporary that ends with this statement; only whether the folder was
    // held is kept.
    const bool vide = OuvreEtVide(dossier, r, code).ouvert();
    if (refus)
        *refus = r;
    // Handlers run before the caller gets its answer, so refus is filled first.
    QCoreApplication::processEvents();
    return vide;
}

int DezippeDans(const QString& dossier, const QString& archive, RefusDossier* refus)
{
    // This early return leaves refus as the caller had it and runs no window events.
    if (dossier.isEmpty())
        return CodeZip::SansDossierCible;
    RefusDossier r;
    int code = CodeZip::Reussi;
    // The extraction gets only the bare descriptor, so tenu has to outlive it. When the folder is
    // not held, code and r already carry the reason.
    const DossierTenu tenu = OuvreEtVide(dossier, r, code);
    if (tenu.ouvert()) {
        // The emptied folder holds nothing but the mark: an entry that would replace a file there
        // is the package's own hostile name for the mark, and is refused.
        const BilanZip bilan = ExtraitZipDans(archive, tenu.fd(), {}, {}, false);
        code = bilan.code;
        r.erreur = bilan.erreur;
    }
    if (refus)
        *refus = r;
    QCoreApplication::processEvents();
    return code;
}

QString TexteCodeZip(int code)
{
    switch (code) {
    case CodeZip::Reussi:
        return QStringLiteral("réussi");
    case CodeZip::SansDossierCible:
        return QStringLiteral("aucun dossier d'extraction n'est indiqué");
    case CodeZip::ArchiveIllisible:
        return QStringLiteral("l'archive est endommagée ou n'est pas une archive ZIP");
    case CodeZip::EntreesRefusees:
        return QStringLiteral("des fichiers de l'archive ont été refusés (hors du dossier, lien symbolique ou "
                              "fichier déjà présent)");
    case CodeZip::ArchiveIntrouvable:
        return QStringLiteral("l'archive est introuvable");
    case CodeZip::EntreeIntrouvable:
        return QStringLiteral("le fichier demandé est absent de l'archive");
    case CodeZip::EcritureImpossible:
        return QStringLiteral("un fichier n'a pas pu être écrit");
    case CodeZip::TropVolumineuse:
        return QStringLiteral("l'archive est trop volumineuse");
    case CodeZip::NonPrisEnCharge:
        return QStringLiteral("l'archive est chiffrée ou compressée d'une manière inconnue");
    case CodeZip::DossierProtege:
        return QStringLiteral("le dossier d'extraction ne peut pas servir");
    case CodeZip::VidageImpossible:
        return QStringLiteral("le dossier d'extraction n'a pas pu être vidé");
    default:
        return QStringLiteral("erreur inconnue");
    }
}
