/*
 * Holds the constant table of what tells one exercise type from another and gives three ways to
 * read it: a search by name, the whole table, and the sound prefixes of one row. Members left out
 * of a row take the initialisers written in TraitsType, so changing a default there changes each
 * row that does not name the member. The designated initialisers have to follow the declaration
 * order of TraitsType, or the file does not compile. The rows are never written, so callers share
 * them by pointer or span without copies.
 */
#include "exercises/frame/TraitsType.h"

#include <algorithm>

namespace {

using E = StyleEntete;
using R = Recommencer;

// One row per type, each giving only what differs from the defaults of TraitsType.
const TraitsType kTypes[] = {
    {.nom = "ExoAssemblage", .suffixe = " - Assemblage", .sons = "reussi echec annule transi accroc pointe",
     .choixNiveau = true, .sansEnteteRapport = true, .etiquettesPagesVides = true, .reinitAvantNiveau = true,
     .niveauAuPremierPlan = false, .litMontrer = true, .litMontrerNiveau = true, .entete = E::ConsigneSeule,
     .reinitialisation = OrdreReinitialisation::DansChaqueEtat, .abandon = EntreeAbandon::VerificationFinale,
     .recommencer = R::CadreSiMontrer},
    {.nom = "ExoAssocie", .suffixe = " - Pointe", .sons = "reussi echec annule transi pointe possib",
     .choixNiveau = true, .litMontrer = true, .litMontrerNiveau = true, .suiteApresAbandon = true,
     .fleches = Fleches::Quatre},
    {.nom = "ExoBalance", .suffixe = " - Pesée", .sons = "reussi echec pointe annule possib transi",
     .choixNiveau = true, .blancInterdit = true, .litSilence = true, .abandon = EntreeAbandon::Aucune,
     .fleches = Fleches::Quatre},
    {.nom = "ExoCalculReflechi", .suffixe = " - Calcul réfléchi",
     .sons = "reussi echec pointe accroc annule possib transi", .choixNiveau = true, .litImage = true,
     .entete = E::SujetApresTiret, .recommencer = R::ParLeType, .clavierPropre = true},
    {.nom = "ExoColoriage", .suffixe = " - Coloriage", .sons = "reussi echec pointe annule possib transi",
     .choixNiveau = true, .blancInterdit = true, .litImage = true, .litMontrer = true, .litMontrerNiveau = true,
     .litSilence = true, .fleches = Fleches::Quatre, .imageRequise = true},
    {.nom = "ExoColorieMath", .suffixe = " - Coloriage mathématique",
     .sons = "reussi echec pointe annule possib transi", .choixNiveau = true, .blancInterdit = true,
     .litImage = true, .litSilence = true, .fleches = Fleches::Quatre, .imageRequise = true},
    {.nom = "ExoCompteur", .suffixe = " - Pointe", .sons = "reussi echec pointe annule transi",
     .consigneCRLF = false, .litImage = true, .entete = E::TiretsToujours, .suiteApresAbandon = true,
     .barreDecalee = true, .recommencer = R::ParLeType, .boutonMelanger = true, .boutonZoom = true,
     .consigneOrale = ConsigneOrale::ParAffichage, .echapMasqueAvant = false, .fleches = Fleches::Quatre,
     .zoomParApercu = false},
    // Its show flags flash the model before each word: the type reads them, the page never waits
    // for Btn_Commencer.
    {.nom = "ExoCopieMots", .suffixe = " - Copie mot", .sons = "reussi echec pointe annule possib transi accroc",
     .choixNiveau = true, .blancInterdit = true, .litImage = true, .serieMots = true, .clavierPropre = true},
    {.nom = "ExoDeplacement", .suffixe = " - Déplacements directs ou programmés",
     .sons = "reussi echec pointe annule possib transi accroc", .choixNiveau = true, .litImage = true,
     .litSilence = true, .recommencer = R::ParLeType, .fleches = Fleches::Quatre, .imageRequise = true},
    {.nom = "ExoDesordreParag", .suffixe = " - Elements en désordre", .sons = "reussi echec annule transi",
     .choixNiveau = true, .niveauAuPremierPlan = false, .litImage = true, .litMontrer = true,
     .litMontrerNiveau = true, .abandon = EntreeAbandon::VerificationFinale, .boutonZoom = true},
    {.nom = "ExoDesordrePhrase", .suffixe = " - Remise en ordre", .sons = "reussi echec pointe annule transi",
     .choixNiveau = true, .consigneCRLF = false, .litImage = true, .litMontrer = true, .litMontrerNiveau = true,
     .litSilence = true, .entete = E::SujetEnItalique, .suiteApresAbandon = true, .barreDecalee = true,
     .recommencer = R::CadreToujours, .boutonMelanger = true, .boutonZoom = true,
     .consigneOrale = ConsigneOrale::ParAffichage, .echapMasqueAvant = false, .fleches = Fleches::Quatre,
     .ajustementImage = AjustementImage::ReduitSeulement},
    {.nom = "ExoDicteeMots", .suffixe = " - Dictée", .sons = "reussi echec pointe annule possib transi",
     .choixNiveau = true, .blancInterdit = true, .reinitAvantNiveau = true, .litImage = true, .litMontrer = true,
     .litMontrerNiveau = true, .entete = E::SujetApresTiret, .recommencer = R::CadreSiMontrer,
     .clavierPropre = true},
    {.nom = "ExoHorloge", .suffixe = " - Horloge", .sons = "reussi echec pointe annule transi",
     .consigneCRLF = false, .litImage = true, .entete = E::TiretsToujours, .suiteApresAbandon = true,
     .barreDecalee = true, .recommencer = R::ParLeType, .boutonMelanger = true, .boutonZoom = true,
     .consigneOrale = ConsigneOrale::ParAffichage, .echapMasqueAvant = false, .fleches = Fleches::Quatre,
     .zoomParApercu = false},
    {.nom = "ExoLectureFlash", .suffixe = " - Lecture Flash", .sons = "reussi echec annule transi accroc pointe",
     .choixNiveau = true, .etiquettesPagesVides = true, .hauteurSupportNiveau = 1875,
     .entete = E::ConsigneDeuxPoints, .abandon = EntreeAbandon::VerificationFinale},
    {.nom = "ExoOrdreGr", .suffixe = " - Remise en ordre d'éléments graphiques",
     .sons = "reussi echec pointe annule possib transi", .blancInterdit = true, .litImage = true,
     .litMontrer = true, .fleches = Fleches::Quatre},
    {.nom = "ExoPlaceMath", .suffixe = " - Placement d'objets", .sons = "reussi echec pointe annule possib transi",
     .choixNiveau = true, .litImage = true, .litMontrerNiveau = true, .litSilence = true,
     .recommencer = R::SansLigne, .fleches = Fleches::Quatre, .imageRequise = true},
    {.nom = "ExoPointe", .suffixe = " - Pointe", .sons = "reussi echec pointe annule possib transi",
     .choixNiveau = true, .blancInterdit = true, .litImage = true, .litMontrer = true, .litMontrerNiveau = true,
     .litSilence = true, .fleches = Fleches::Quatre, .imageRequise = true},
    // Every page starts at once: it has no view of the solution first.
    {.nom = "ExoProblemes", .suffixe = " - Problème mathématique", .sons = "reussi echec annule transi",
     .litImage = true, .abandon = EntreeAbandon::VerificationFinale, .boutonZoom = true,
     .ajustementImage = AjustementImage::HautFixe, .largeurCadreImage = 9615, .hauteurCadreImage = 4515},
    {.nom = "ExoQCM", .suffixe = " - QCM", .sons = "reussi echec annule transi pointe possib",
     .choixNiveau = true, .consigneCRLF = false, .policeDefaut = "", .litImage = true, .litSilence = true,
     .entete = E::Question, .boutonZoom = true, .fleches = Fleches::Quatre,
     .ajustementImage = AjustementImage::QCM, .largeurCadreImage = 5220, .hauteurCadreImage = 3915},
    {.nom = "ExoReconstitution", .suffixe = " - Reconstitution", .sons = "reussi echec annule transi",
     .choixNiveau = true, .consigneCRLF = false, .litImage = true, .litMontrer = true, .litMontrerNiveau = true,
     .litSilence = true, .reinitialisation = OrdreReinitialisation::SurSuiteSeule,
     .abandon = EntreeAbandon::VerificationFinale, .suiteApresAbandon = true, .boutonZoom = true,
     .consigneOrale = ConsigneOrale::ParIconesEtAffichage, .fleches = Fleches::Quatre},
    {.nom = "ExoRegroupeMath", .suffixe = " - Regroupements mathématiques",
     .sons = "reussi echec pointe annule possib transi", .choixNiveau = true, .blancInterdit = true,
     .litImage = true, .litMontrerNiveau = true, .litSilence = true, .fleches = Fleches::Quatre, .imageRequise = true},
    {.nom = "ExoRelieGraphique", .suffixe = " - Relier les éléments",
     .sons = "reussi echec pointe annule possib transi accroc", .choixNiveau = true, .litImage = true,
     .litMontrerNiveau = true, .litSilence = true, .recommencer = R::SansLigne, .fleches = Fleches::Quatre},
    {.nom = "ExoRelieTexte", .suffixe = " - Eléments à relier", .sons = "reussi echec annule transi accroc pointe",
     .consigneCRLF = false, .litImage = true, .litMontrer = true, .suiteApresAbandon = true, .barreDecalee = true,
     .boutonZoom = true, .echapMasqueAvant = false, .fleches = Fleches::Quatre, .transiAttendu = true},
    {.nom = "ExoSegmente", .suffixe = " - Segmente", .sons = "reussi echec transi", .choixNiveau = true,
     .reinitAvantNiveau = true, .niveauAuPremierPlan = false, .litImage = true, .litMontrer = true,
     .litMontrerNiveau = true, .entete = E::SujetEnItalique, .abandon = EntreeAbandon::VerificationFinale,
     .recommencer = R::CadreToujours, .boutonZoom = true, .fleches = Fleches::Aucune},
    {.nom = "ExoSouligne", .suffixe = " - Souligne", .sons = "reussi echec annule transi pointe possib",
     .choixNiveau = true, .litImage = true, .litMontrer = true, .litMontrerNiveau = true,
     .abandon = EntreeAbandon::VerificationFinale, .boutonZoom = true, .fleches = Fleches::Quatre},
    {.nom = "ExoSurligne", .suffixe = " - Surlignement", .sons = "reussi echec annule transi pointe possib",
     .choixNiveau = true, .reinitAvantNiveau = true, .litImage = true, .litMontrer = true,
     .litMontrerNiveau = true, .suiteApresAbandon = true, .boutonZoom = true, .fleches = Fleches::Quatre},
    {.nom = "ExoTransforme", .suffixe = " - Pointe", .sons = "reussi echec annule possib transi",
     .litImage = true, .litMontrer = true, .abandon = EntreeAbandon::VerificationFinale,
     .suiteApresAbandon = true, .recommencer = R::ParLeType, .boutonZoom = true, .fleches = Fleches::Aucune},
    {.nom = "ExoTrous", .suffixe = " - Exercice à trous", .sons = "reussi echec annule transi", .litImage = true,
     .litMontrer = true, .abandon = EntreeAbandon::VerificationFinale, .recommencer = R::CadreSiMontrer,
     .boutonZoom = true},
};

} // namespace

// Cuts the row's sons at its spaces, keeping the order in which the row writes them. The row of
// ExoSegmente, "reussi echec transi", gives the three entries reussi, echec and transi; a row left
// at the default "" would give an empty list. A prefix therefore cannot contain a space itself.
// The list is built again at each call, so a caller that needs it often does better to keep it.
QStringList TraitsType::PrefixesSons() const
{
    // SkipEmptyParts keeps a doubled, leading or trailing space in a row from giving an empty
    // prefix, which is the beginning of every name. It is also what makes "" give no entry, since
    // split without it returns one empty string.
    return QString::fromUtf8(sons).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Compares nom with the names one row after another and returns the address of the first equal
// one. The comparison is exact, case included: "ExoQCM" finds its row, while "exoqcm", "QCM", an
// empty or a null string give nullptr, so the caller has to test the result before reading a
// trait. The pointer leads into the static table itself: it stays valid until the program ends and
// must not be deleted. Two rows of one name would compile, and the second would never be found.
const TraitsType* TraitsDuType(const QString& nom)
{
    // The linear pass does not depend on the order of the rows, so a row put out of place is still
    // found. QLatin1String wraps the row's text without building a QString for each comparison; it
    // reads one byte as one character, so a type name has to stay plain ASCII, unlike a suffixe,
    // which may hold accents.
    const auto trouve = std::find_if(std::begin(kTypes), std::end(kTypes),
                                     [&](const TraitsType& t) { return nom == QLatin1String(t.nom); });
    // On an array, std::end is the address just past the last row. find_if returns it when nothing
    // matches, and it must not be read, so it is turned into nullptr, the one value callers have
    // to test.
    return trouve == std::end(kTypes) ? nullptr : trouve;
}

// Gives a view of the rows for code that has to go through all the types. The span owns nothing:
// copying it copies a pointer and a length, and it may be kept as long as the program runs. The
// alphabetical order comes from the way the rows are written, as nothing sorts them, so a new type
// has to be inserted at its place.
std::span<const TraitsType> TableTypes()
{
    // The span takes its length from the array type, so a row added to kTypes is counted without
    // any change here.
    return kTypes;
}
