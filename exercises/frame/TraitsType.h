#pragma once
// What sets the exercise types apart inside the shared frame: one row of plain data per type.
//
// The frame reads these rows instead of asking which type it runs: the caption, the level
// choice, the feedback sounds, the common page keys the type reads, the head of a counted page
// in the report, the give-up entry, the restart, the buttons of the toolbar and the keyboard.
// TraitsDuType() gives the row of each of the 28 types; a type passes its row to ExoCommun.
#include "exercises/frame/ImagesPage.h"

#include <QString>
#include <QStringList>

#include <span>

// The body of the "Page n° " line that opens a counted page in the report. I is the page's
// instruction with every "¬" made a paragraph end, S the type's subject (Fn_SujetPage).
enum class StyleEntete {
    Consigne,            // with an instruction "\i  - " I "\i0"; without, nothing
    TiretsToujours,      // as Consigne; without an instruction "\i  - " "\i0"
    Question,            // as Consigne; without an instruction "\i  - " S "\i0"
    ConsigneDeuxPoints,  // "\i  - " instruction as written " : " S "\i0"; without, "\i  - " S "\i0"
    ConsigneSeule,       // "\i  - " instruction as written " : " "\i0"; without, "\i  - " "\i0"
    SujetApresTiret,     // "\i  - " I " - " S "\i0"; without an instruction " - " S
    SujetEnItalique,     // "\i  - " I " - " S "\i0"; without an instruction "\i  - " S "\i0"
};

// Where a press of Btn_Suite resets the page (EcranInitialiser).
enum class OrdreReinitialisation {
    Avant,          // first, whatever the state of the button
    SurSuiteSeule,  // only when the next page is taken, before it is read
    DansChaqueEtat, // when the next page is taken, before the result is written, before closing
};

// Which check the give-up runs once the pupil has confirmed it.
enum class EntreeAbandon {
    Aucune,              // the type has no give-up button
    Verifier,            // Vérifier(ModeVerification::Passer)
    VerificationFinale,  // VerificationFinale()
};

// The restart button and what a click on it does.
enum class Recommencer {
    Aucun,           // no restart button
    CadreSiMontrer,  // the frame's restart, usable on exercise pages shown first with their solution
    CadreToujours,   // the frame's restart, usable on every exercise page
    SansLigne,       // reset and show the page again without a report line; the type enables it
    ParLeType,       // the type's own restart (Recommence()); the type enables it
};

// Who enables the oral instruction button.
enum class ConsigneOrale {
    ParIcones,             // Icones_Actives, as the toolbar follows the page
    ParAffichage,          // only the end of showing each page; Icones_Actives leaves it alone
    ParIconesEtAffichage,  // both
};

// Arrow keys: the focus moves to the previous or next control, and the key still reaches the
// control that had the focus.
enum class Fleches {
    Aucune,
    HautBas,  // up: previous, down: next
    Quatre,   // left and up: previous, right and down: next
};

struct TraitsType {
    const char* nom = "";      // the type name the launcher knows the window by
    const char* suffixe = "";  // added to the window's caption
    const char* sons = "";     // prefixes of the feedback sounds drawn for the run, by spaces

    // Start of a run.
    bool choixNiveau = false;           // offers "Facile", "Moyen", "Difficile" with Flag.Differenciation
    bool blancInterdit = false;         // a pure white back colour becomes 254, 254, 254
    bool sansEnteteRapport = false;     // the report starts empty
    bool etiquettesPagesVides = false;  // the page labels stay empty until the first page
    bool reinitAvantNiveau = false;     // the page is reset before the level frame shows
    bool niveauAuPremierPlan = true;    // the level frame is raised above the other controls
    int hauteurSupportNiveau = 1935;    // the level frame's height in twips

    // Common page keys.
    bool consigneCRLF = true;           // each line feed of Texte.Consigne becomes CR LF
    const char* policeDefaut = "Arial"; // Data.Police when the page gives none
    bool litImage = false;              // Data.ImageFichier
    bool litMontrer = false;            // Flag.MontrerAvantDeCommencer
    bool litMontrerNiveau = false;      // Flag.MontrerF, Flag.MontrerM, Flag.MontrerD
    bool litSilence = false;            // Flag.SilenceF, Flag.SilenceM, Flag.SilenceD

    // Page flow.
    StyleEntete entete = StyleEntete::Consigne;
    OrdreReinitialisation reinitialisation = OrdreReinitialisation::Avant;
    bool serieMots = false;  // exercise pages are series of words (state "Série")

    // Give-up and abandon.
    EntreeAbandon abandon = EntreeAbandon::Verifier;
    bool suiteApresAbandon = false;  // the frame shows Btn_Suite once the give-up entry returns
    bool barreDecalee = false;       // Btn_Passer and Btn_Abandonner stand 480 twips further right

    // Toolbar and keys.
    Recommencer recommencer = Recommencer::Aucun;
    bool boutonMelanger = false;  // the restart button is Btn_Mélanger, not Btn_Recommencer
    bool boutonZoom = false;      // the window has Btn_ZoomImage
    ConsigneOrale consigneOrale = ConsigneOrale::ParIcones;
    bool clavierPropre = false;       // the type handles Esc and the arrows itself
    bool echapMasqueAvant = true;     // Esc hides the window before it closes
    Fleches fleches = Fleches::HautBas;
    bool transiAttendu = false;       // the "transi" played for a missing spoken instruction is waited for

    // The page picture (AfficheImage).
    AjustementImage ajustementImage = AjustementImage::Standard;
    int largeurCadreImage = 2415;  // the frame the picture is fitted into, in twips
    int hauteurCadreImage = 1815;
    bool zoomParApercu = true;     // a click on the picture zooms it, as Btn_ZoomImage does
    // An exercise page is worked on its picture (a drawing to colour, zones to point at or to
    // fill, a maze): a page whose picture is missing or cannot be read is refused.
    bool imageRequise = false;

    QStringList PrefixesSons() const;
};

// The row of the type, nullptr for a name that is none of the 28.
const TraitsType* TraitsDuType(const QString& nom);

// The 28 rows, in alphabetical order of the type names.
std::span<const TraitsType> TableTypes();
