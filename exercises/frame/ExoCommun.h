#pragma once
// ExoCommun: the window that every exercise type but the document reader is built on.
// Read this first when you add a type.
//
// WHAT THE FRAME DOES
// The launcher puts DemandeExercice(package path) (core/RegistreExercices.h) into TexteEchange
// and shows the window of the type modally. The frame's load (Charge) gives the window the common look,
// unpacks the package into the scratch folder (a package missing, too large, damaged or without
// pages is explained to the pupil once the window shows, and the window then closes as with
// Esc: PaquetExercice.h), reads the run-wide switches, builds the result
// record and the report head, lets the pupil choose a level when the type and the package ask
// for it, builds the page list and shows the first page. From then on Btn_Suite drives the run:
// each press resets the page, reads the next one, writes its head in the report when it counts,
// and shows it. "Terminer" hands the record back (or "" when no page counted) and closes;
// "Quitter" (after an abandon) closes with "". Esc and the close box leave TexteEchange alone.
// The toolbar (give-up, abandon, oral instruction, restart, help, zoom) and the keyboard rules
// are the frame's, tuned by the type's row of TraitsType.h. When a page shows, and when its work
// starts, the focus goes to Btn_Commencer while it shows, else to the page's first control the
// pupil works with (never Btn_Vérifier, never a box that only shows); a type that gives the
// focus to such a control itself keeps it there.
//
// ENTER is the page's check and only that. On an exercise page it presses Btn_Vérifier, while it
// shows and is enabled, only when the pupil's answer (EtatReponse) differs from what it was when
// the page's work started, or after its last check, a restart, or a move the type made itself;
// otherwise it does nothing. It never presses an answer control (a key of the letter keyboard, a
// clock's hand button, a category, a move arrow): Space and their own keys do. In the holes of a
// text (core/Clavier.h, DonneEntreeAuSuivant) it goes on to the next hole, and from the last one it
// checks as above. The frame's own buttons that act on the run and not on the answer (the level
// buttons, Btn_Commencer, Btn_Suite and the toolbar but the restart) are pressed by Enter when
// they have the focus. Shift+Enter in a box of several lines is the box's line break. Btn_Vérifier
// clicked, or pressed with Space, checks the page whatever its answer.
//
// HOW A TYPE PLUGS IN
// 1. Derive from ExoCommun; the constructor takes (QWidget* parent) and passes the type's row,
//    *TraitsDuType("ExoTrous"), to ExoCommun. Create the type's controls in the constructor,
//    with their object names and tags, so that the common look reaches them.
// 2. Override the hooks below that the type needs; the frame calls them at fixed points.
//    Check that the type's row in TraitsType.cpp says what the type does.
// 3. Register the type with InscritTypeCadre<ExoTrous>(QStringLiteral("ExoTrous")) from its
//    library's registration routine. The factory builds the window and runs Charge(); the
//    launcher deletes the window after exec() has returned. Never call Charge() yourself.
//
// THE HOOKS, in the order of a page's life. Where the frame does common steps around a hook,
// the frame's routine keeps the name everyone calls (EcranInitialiser, AfficheEcran...) and is
// final; the type's part is the same name followed by "Type".
//   H1  PrépareFormulaire()         once at load, before the package is touched: the type's
//                                   cursors, colours, pictures and set-up, and what its design
//                                   sets apart (a tooltip, a control placed elsewhere). No page
//                                   data yet. AfficheRTF is placed; right after, the frame tags
//                                   Btn_Suite "Suite" and draws the feedback sounds (Son()).
//   H2  Icones_ActivesType(actif)   after the frame's toolbar rule (Icones_Actives): enable or
//                                   disable the type's own tools, and the restart button when
//                                   the row leaves it to the type.
//   H3  EcranInitialiserType()      after the frame's reset (sound channel closed, AfficheRTF
//                                   cleared and hidden, Btn_Vérifier and Btn_Commencer hidden,
//                                   toolbar off, tallies and page-closed flag zeroed): clear the
//                                   instruction and the page, unload controls made for the page,
//                                   zero the type's own page state. Never the run counters.
//   H4  LitEcran(cles)              the frame has read the common keys into Page(); reset the
//                                   type's own page values to their defaults, then read them
//                                   from cles (forms and level rules are ClesPage's):
//                                   Texte.Exercice and the type's own keys. cles is
//                                   empty when the page does not exist.
//   H5  Fn_SujetPage()              the subject that the report's page head carries (styles in
//                                   TraitsType.h); "" in most types.
//   H6  AfficheEcranType()          on every page. Document page: only what the type shows there
//                                   (its page picture); the frame draws the explanation, shows
//                                   Btn_Suite and switches the toolbar on. Exercise page: the
//                                   instruction, the page font and the layout; add the page's
//                                   items with AjouteItems() (here or in H7); when Page().montrer
//                                   show the solution: the frame then shows Btn_Commencer,
//                                   otherwise it runs Btn_Commencer_Click() at once. The frame
//                                   then sets the page logo and plays the instruction (or
//                                   "transi", or the instruction then SonItem()).
//   H7  Btn_Commencer_ClickType()   the page's work starts: Btn_Commencer is hidden and the
//                                   toolbar on; remove the solution, enable the page, show
//                                   Btn_Vérifier or the type's input.
//   H8  Vérifier(mode)              the check: Verifier for the pupil's check, Passer for the
//                                   give-up (the mode text "Vérifier" or False, and
//                                   "Passer" or True). Unfinished pupil's check: the type's prompt,
//                                   re-enable, return. When the page ends: fill Compte() and call
//                                   FinDePage() once. Btn_Vérifier_Click() runs Vérifier(Verifier)
//                                   unless the type overrides it. On a page that has ended
//                                   (PageFermee()) the check returns at once.
//   H9  VerificationFinale()        the one-shot check of a give-up in the types whose row says
//                                   so; by default Vérifier(Passer). Judge once, show the
//                                   solution, write LigneAbandon(), FermePage(), FinDePage().
//   H10 MasqueEcran()               after a confirmed abandon: hide the page's own controls. The
//                                   frame has switched the toolbar off, hidden Btn_Vérifier,
//                                   Btn_Commencer and AfficheRTF and set the page-closed flag;
//                                   it then sets "Quitter" and shows Btn_Suite.
//   SonItem()                       the item sound that follows the instruction (letter-slot
//                                   types); none by default.
//   ApresSonsPage()                 on an exercise page, once the page's sounds have started
//                                   (word copying flashes its model there).
//   Recommence()                    the type's own restart, when the row says ParLeType.
//   ToucheClavier(evenement)        sees every key of the window first; true swallows it. The
//                                   types with their own keyboard (row clavierPropre) handle
//                                   Esc and the arrows here. Enter is the frame's (above): a type
//                                   takes it here only to hold it while one of its own key
//                                   actions lasts (a piece carried by the keys).
//   EtatReponse()                   the pupil's answer as it stands on the page: texts equal
//                                   exactly when the answer is the same (what the holes hold,
//                                   where each piece lies, the time the hands show), never what
//                                   only shows (a selection, a flash, the focus, a chosen colour
//                                   not yet used). Enter compares it (see ENTER above).
// A type may add behaviour to any frame button by connecting to its clicked() signal: its slot
// runs after the frame's.
//
// PAGE REFUSED. Controls made from a page's items (pots, slots, labels, key caps) stand inside
// the window's work area, in rows or smaller down to a readable size, and never over the frame's
// controls. A page whose items do not fit even so is refused: the type decides it from the
// page's counts and measured sizes before it makes any control, calls RefusePage() from
// AfficheEcranType and returns; the frame removes whatever the type made, says why in the
// message window, and the run goes on as after an empty page (the page counts for nothing,
// Btn_Suite shows). A page that cannot be worked is refused in the same way: in the types whose
// row says imageRequise, the frame refuses an exercise page whose picture is missing or cannot
// be read before the type shows anything of it. A page one of whose numbers lies beyond what it
// can show and add up (a value field that an exponent makes "2e9") is refused by its type with
// RefusPage::NombreIllisible: its numbers are never clamped in silence.
//
// PAGE ENDED. FinDePage() and FermePage() end the page (in the word series, the word on
// screen); the reset opens the next one. On an ended page the type's checks, give-up, timers
// and input return at once, so that nothing judges a page twice; PageFermee() tells.
//
// GIVE-UP. The frame asks the question and, on "Oui", runs the entry of the type's row, then
// shows Btn_Suite when the row says so; a page that ended while the question was shown is left
// alone. What the type does first belongs in that entry: the letter-slot types put their cursor
// on a slot before judging (slot 0; slot 1 in the dictation, or its only slot on a page that has
// one: never a slot that does not exist).
//
// PACED SEQUENCES. A press of Btn_Vérifier and a give-up run inside a SequenceRythmee
// (core/SequenceRythmee.h): the waited sounds of the check (JoueWav with 0, JoueSonAttente) are
// bounded, input is dropped, and Esc or the close box ends the wait for the sound that plays and
// closes the window once the sequence has ended. Outside a sequence a waited sound (the page's
// instruction before its item sound) drops input too, and Esc or the close box ends the wait and
// then closes the window (core/ModuleMultimedia.h, AttendsFinLecture). A type that runs such a sequence from elsewhere (a key, a drop, a timer) makes one
// itself, with FermeParEchap as what follows an Esc; a type whose items cost time to show shows
// them one by one only while SequenceRythmee::Rythmee() and the rest at once.
//
// HELP AND ZOOM. Btn_Aide shows the page's help text in the help window, calls the type's quick
// view (H11 VisualisationRapide: the quick-view types show the solution for a while when views
// are left, and enable Btn_Aide in their Icones_ActivesType while some are), plays the help
// sound, and counts one help on a counted page. Btn_ZoomImage shows the page picture at its
// natural size; the toolbar rule enables it while the picture that AfficheImage fitted is large
// enough, and a click on that picture does the same in the types whose row says zoomParApercu.
// The page display of each type places its pictures with AfficheImage (fitted into cadre_image,
// as the row's ajustementImage says) or AfficheImageDessin (natural size, centred).
//
// WHAT A TYPE MUST NOT DO
// - Touch the run counters other than through AjouteItems(), FinDePage() and the lower-level
//   routines of Deroulement() that its own rules need (per-word scores, its own score).
// - Delete the window or call done(): the run ends through Btn_Suite ("Terminer", "Quitter")
//   or Esc. AppuieSuite() presses Btn_Suite in code; make it the last thing a handler does.
//   A press made while the frame is still handling one (from H3 to H7) is dropped.
// - Write a request for the message, help or picture window by hand: MontreMessage takes a
//   MessageDialogue (DemandeDialogue builds the request), DemandeAide and DemandeDocumentIMG
//   build the others; each makes a package's text safe.
// - Put a text of the page or of the pupil into the report as it is: it goes through
//   TexteRapportSur (core/Textes.h), or LigneListe, which does it for each item.
// - Read "Lu_Exercice.xml" itself: every page value comes through ClesPage.
// - Open a file a package names other than through Page() or ClesPage::Fichier(): those
//   paths are confined to the scratch folder.
#include "core/Dialogue.h"
#include "core/RegistreExercices.h"
#include "core/Textes.h"
#include "exercises/frame/DeroulementExercice.h"
#include "exercises/frame/PageExercice.h"
#include "exercises/frame/TraitsType.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <optional>

class BoiteImage;
class Dessin;
class FiltreTouches;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

// What the check is asked to do.
enum class ModeVerification {
    Verifier,  // the pupil's check
    Passer,    // the give-up: judge once as final, what was not found counts against the page
};

// What the pupil reads when a page is refused: it is too large, the picture it is worked on
// cannot be shown, or a number it gives lies beyond what it can show or add up.
inline const QString TextePageRefusee =
    QStringLiteral("Cette page a trop d'éléments pour tenir dans la fenêtre : elle ne peut pas être montrée.");
inline const QString TexteImageRefusee =
    QStringLiteral("L'image de cette page manque ou ne peut pas être lue : cette page ne peut pas être faite.");
inline const QString TexteNombreRefuse =
    QStringLiteral("Un nombre de cette page ne peut pas être lu : cette page ne peut pas être faite.");

// Why a page is refused.
enum class RefusPage {
    TropGrande,      // its items do not fit in the window
    ImageIllisible,  // the picture it is worked on is missing or cannot be read
    NombreIllisible, // a number of its fields lies beyond what the page can show and judge
};

// The message of a refusal.
inline const QString& TexteRefus(RefusPage raison)
{
    switch (raison) {
    case RefusPage::ImageIllisible: return TexteImageRefusee;
    case RefusPage::NombreIllisible: return TexteNombreRefuse;
    case RefusPage::TropGrande: break;
    }
    return TextePageRefusee;
}

class ExoCommun : public QDialog {
    Q_OBJECT
public:
    ExoCommun(const TraitsType& traits, QWidget* parent = nullptr);
    ~ExoCommun() override;

    // The load, run once by the factory before the window shows.
    void Charge();

    // The frame's routines, called by the frame and by anyone who needs them.
    // The toolbar follows the page: off, or on as the page allows; then the type's tools.
    virtual void Icones_Actives(bool actif) final;
    // Resets the page before it is read or shown again.
    virtual void EcranInitialiser() final;
    // Shows the page read last.
    virtual void AfficheEcran() final;
    // Starts the page's work.
    virtual void Btn_Commencer_Click() final;
    // A press of Btn_Suite, by the pupil or in code.
    virtual void Btn_Suite_Click() final;
    // The pupil's check; by default Vérifier(ModeVerification::Verifier).
    virtual void Btn_Vérifier_Click();
    // The level button of index 0 ("Facile"), 1 ("Moyen") or 2 ("Difficile").
    void Btn_Niveau_Click(int index);
    void Btn_Passer_Click();
    void Btn_Abandonner_Click();
    void Btn_ConsigneOrale_Click();
    void Btn_Recommencer_Click();
    void Btn_Aide_Click();
    void Btn_ZoomImage_Click();

    const TraitsType& Traits() const { return traits_; }
    EtatSuite Etat() const { return etat_; }
    // The feedback sound drawn for the run for the prefix ("reussi", "transi"...); "" when none.
    QString Son(const QString& prefixe) const { return sons_.value(prefixe); }
    // The page (or the word of a series) has ended: FinDePage(), a give-up or an abandon.
    bool PageFermee() const { return pageFermee_; }
    // The run as it stands: level, pages, counters, record, report.
    const DeroulementExercice& Deroulement() const { return run_; }
    // The pupil's answer as the page shows it now (the hook below).
    virtual QStringList EtatReponse() const = 0;

protected:
    // H1 to H10 and the other hooks (see the top of this file).
    virtual void PrépareFormulaire() {}
    virtual void Icones_ActivesType(bool actif) { Q_UNUSED(actif) }
    virtual void EcranInitialiserType() {}
    virtual void LitEcran(const ClesPage& cles) { Q_UNUSED(cles) }
    virtual QString Fn_SujetPage() const { return {}; }
    virtual void AfficheEcranType() {}
    virtual void Btn_Commencer_ClickType() {}
    virtual void Vérifier(ModeVerification mode) = 0;
    virtual void VerificationFinale() { Vérifier(ModeVerification::Passer); }
    virtual void MasqueEcran() {}
    virtual SonPaquet SonItem() const { return {}; }
    virtual void ApresSonsPage() {}
    virtual void Recommence() {}
    virtual bool ToucheClavier(QKeyEvent* evenement) { Q_UNUSED(evenement) return false; }
    // H11, quick-view types: when views are left, show the solution for a while (see above).
    virtual void VisualisationRapide() {}

    // Services of the frame to the types.
    // The run-wide switches.
    const ParametresRun& Parametres() const { return parametres_; }
    // The run: level, page list, counters, record, report.
    DeroulementExercice& Deroulement() { return run_; }
    // The common values of the page read last.
    PageCommune& Page() { return page_; }
    const PageCommune& Page() const { return page_; }
    // The tallies of the page on screen.
    ComptePage& Compte() { return compte_; }
    // The words of the page (types whose row says serieMots): LitEcran fills Serie().mots.
    SerieMots& Serie() { return run_.Serie; }
    // Adds the items of the page shown to the run's item count.
    void AjouteItems(qint64 n) { run_.NbItems += std::max<qint64>(0, n); }
    // Appends text to the run report, which is RTF: the type writes its own codes and passes
    // every page or pupil text through TexteRapportSur(texte) first (LigneListe does it for its
    // items), so that a word holding "\\", "{", "}" or a line break cannot change the layout.
    void AjouteRapport(const QString& texte) { run_.RapportExercice += texte; }
    // Shows the message window over this one with the request DemandeDialogue builds from the
    // message (core/Dialogue.h: text, logo, buttons, alignment) and returns its answer:
    // "gauche", "droit", or "" when it was closed from its title bar. Every question or notice
    // of a type goes through it. A zone of the window (in the coordinates its controls are
    // placed in) that the message speaks of stays uncovered: the message stands below it, or
    // above it (PlaceHorsZone).
    QString MontreMessage(const MessageDialogue& message, const QRect& decouvert = {});
    // The end of the page: on a counted page, once, the page's tallies and score go into the
    // run and the tally line into the report (in a word series, the word's tallies and points
    // go into the series); then the page has ended and Btn_Suite shows with the focus.
    void FinDePage();
    // Shows Btn_Suite and gives it the focus.
    void MontreSuite();
    // Gives Btn_Suite its state, its tag and, for "Terminer" and "Quitter", its picture.
    void FixeEtatSuite(EtatSuite etat);
    // Presses Btn_Suite in code.
    void AppuieSuite() { Btn_Suite_Click(); }
    // Closes the window as Esc does: TexteEchange stays as it is, so nothing is recorded. Asked
    // before the window shows (during the load), it closes the window as soon as it shows, and
    // Btn_Suite does nothing meanwhile.
    void FermeParEchap();
    // Marks the page closed (a give-up or an abandon); the reset clears it.
    void FermePage() { pageFermee_ = true; }
    // Draws the window (or the widget) now, for the item a paced sequence has just judged; does
    // nothing once the sequence shows its items at once (they show when it ends).
    void MontreEtape(QWidget* w = nullptr);
    // Refuses the page being shown (see PAGE REFUSED above); AfficheEcranType returns next.
    void RefusePage(RefusPage raison = RefusPage::TropGrande) { refus_ = raison; }
    bool PageRefusee() const { return refus_.has_value(); }
    // Fits the page picture into cadre_image and shows it in aperçu; marks it "agrandir" when it
    // is worth a zoom. A file that cannot be opened leaves aperçu empty.
    void AfficheImage(const QString& chemin);
    // The fitter of the types with several picture frames (AfficheImage(index, file) of the
    // assembly and the flash reading): the picture fitted into the frame (twips) in the label,
    // standard fitting, no zoom mark. False, and the label emptied, when the file cannot be opened;
    // the caller shows or hides the label.
    bool AjusteImageCadre(QLabel* apercu, const QString& chemin, const QRect& cadre);
    // Lays a type's count message ("Il en reste 12 à trouver") on the status row, from the end of
    // the page counts to just before the check button, centred on the page counts' row at that
    // height (twips, as its font needs): the whole message shows there, clear of both.
    static void PlaceCommentaireStatut(QLabel* etiquette, double hauteur);
    // What a drawing type does with its picture box when the picture cannot be opened.
    enum class ImageAbsente { Cachee, MontreeVide, Inchangee };
    // Shows a picture at its natural size in the picture box, centred on the reference width and
    // between the instruction line and the lower limit (twips).
    void AfficheImageDessin(QLabel* dessin, const QString& chemin, int largeurReference, int limiteBasse,
                            ImageAbsente absente);
    // The same in a picture box that is painted on: the box takes the picture's size and its
    // drawing holds the picture's pixels as they are. A missing picture empties and hides it.
    void AfficheImageDessin(BoiteImage* dessin, const QString& chemin, int largeurReference, int limiteBasse);
    // The same on the picture canvas: natural size, centred; a missing picture empties the canvas
    // and hides it, shows it empty or leaves it as it is.
    void AfficheImageDessin(::Dessin* dessin, const QString& chemin, int largeurReference, int limiteBasse,
                            ImageAbsente absente);

    void keyPressEvent(QKeyEvent* evenement) override;

    // The frame's controls, under the names every exercise window gives them. Buttons that the type's row leaves
    // out are null: Btn_Passer, Btn_ZoomImage, Btn_Recommencer (named "Btn_Mélanger" in the
    // types whose row says boutonMelanger), Support_Niveau and Btn_Niveau.
    QPushButton* Btn_Suite;
    QPushButton* Btn_Vérifier;
    QPushButton* Btn_Commencer;
    QPushButton* Btn_Passer = nullptr;
    QPushButton* Btn_Abandonner;
    QPushButton* Btn_ConsigneOrale;
    QPushButton* Btn_Aide;
    QPushButton* Btn_ZoomImage = nullptr;
    QPushButton* Btn_Recommencer = nullptr;
    QLabel* Etiq_PageCourante;
    QLabel* Etiq_NbPages;
    QLabel* Image_Bilan;
    QLabel* Image_Evaluation;
    BoiteImage* AfficheRTF;
    QFrame* LigneConsigne;  // the line under the instruction
    QFrame* Line1;          // the line above the status row
    QFrame* Support_Niveau = nullptr;
    QPushButton* Btn_Niveau[3] = {};
    QLabel* Apercu;       // "aperçu": the page picture fitted into its frame
    QRect cadre_image;    // the picture's frame, in twips

private:
    void done(int resultat) override;
    void AnnulePageRefusee();
    void ListeEtPremierePage();
    void LitPage(int index);
    bool ConsigneOraleDisponible() const;
    void JoueSonsDePage();
    // The instruction label shows whole above its line (AjusteTexteAuCadre).
    void AjusteConsigne();
    // Gives the focus to Btn_Commencer when it shows, else to the page's first control the pupil
    // works with (core/Clavier.h), never Btn_Vérifier, unless the type gave it to such a control
    // already.
    void DonneFocusPage();
    // True for a control shown on the page, under the instruction line.
    bool SurPage(const QWidget* controle) const;
    // The answer the page shows now becomes the one Enter compares with (see ENTER above).
    void RetiensReponse();
    // True for the frame's buttons that act on the run, never on the answer: Enter presses them.
    bool BoutonDuCadre(const QWidget* controle) const;
    // Enter on the control (see ENTER above); false when the key goes on to the control.
    bool Entree(QWidget* cible, QKeyEvent* touche);
    bool Confirme(const QString& mot, const QString& texte);
    bool FiltreTouche(QObject* cible, QEvent* evenement);
    bool ToucheCadre(QWidget* cible, QKeyEvent* evenement);
    void ClicApercu();
    void PlaceImageDessin(QWidget* dessin, QSize taille, int largeurReference, int limiteBasse);
    // What a picture box does when its picture cannot be opened.
    static void MontreSansImage(QWidget* dessin, ImageAbsente absente);
    friend class FiltreTouches;

    const TraitsType traits_;
    FiltreTouches* filtreTouches_ = nullptr;
    ParametresRun parametres_;
    DeroulementExercice run_;
    PageCommune page_;
    ComptePage compte_;
    EtatSuite etat_ = EtatSuite::Suite;
    QHash<QString, QString> sons_;
    QString cheminPaquet_;
    QString cheminPages_;
    QString cheminMeta_;
    bool pageFermee_ = false;
    std::optional<RefusPage> refus_;  // why the page being shown is refused
    // The run as it stood before the page on screen was counted and shown, to take a refused
    // page back out of it.
    qint64 pagesAvantPage_ = 0;
    qint64 itemsAvantPage_ = 0;
    qsizetype rapportAvantPage_ = 0;
    bool finDePageFaite_ = false;
    // The answer as the page showed it when its work started, or after its last check.
    QStringList reponseVue_;
    bool suiteEnCours_ = false;
    bool ferme_ = false;
};

// Registers the type with the launcher: its window is built with the launcher's window as
// parent, loaded, shown modally, and deleted once it has closed.
template <class Type>
void InscritTypeCadre(const QString& nom)
{
    InscritExercice(nom, [](QWidget* parent) -> QDialog* {
        auto* fenetre = new Type(parent);
        fenetre->Charge();
        return fenetre;
    });
}
