#pragma once
// TexteATrous: the hole text family, shared by the gap-fill window (ExoTrous) and the
// word-problem window. A page shows a text laid out word by word as labels (EtiqMot), with
// holes (SaisieTrou, "Trou n" from 1) in the flow of the words.
//
// The family holds: reading the text into words and holes once (DecoupeTexte), the first layout
// (PlaceTexte) and the layout after a check (Condense), the filling test (fn_fini,
// SaisieTrou_Change), the check (Vérifier), the give-up (VerificationFinale) with the page score
// and the report lines, and the page's controls. What differs between the windows is given by
// DifferencesTrous and the virtual routines below.
//
// A type's LitEcran sets texteExercice_ (line feeds made CR LF, one CR LF added at the end); its
// AfficheEcranType calls AfficheImage and PrepareTexte, decides from the holes' widths whether
// the text fits (TexteTient) before any control is made, then creates the holes (CreeTrous),
// sizes them and calls PlaceTexte.
//
// Page tallies are the frame's Compte(): N to find, T found (never decreases), E errors.
#include "exercises/frame/ExoCommun.h"
#include "exercises/texts/FluxTexte.h"

#include <QFont>
#include <QList>

class QFrame;
class QLabel;
class SaisieClic;

// What the windows of the family do differently.
struct DifferencesTrous {
    QList<DelimiteursTrou> trous{{QLatin1Char('<'), QLatin1Char('>')}};  // the hole openings
    int supplementFinLigne = 40;  // a line end moves the text down by the pitch and this
    bool lignesACoteImage = true; // lines that reach the picture start at its right + 100
    QRect cadreImage;             // the room of the page picture, in twips
};

class TexteATrous : public ExoCommun {
    Q_OBJECT
public:
    TexteATrous(const TraitsType& traits, const DifferencesTrous& differences, QWidget* parent);

    // True when every hole holds a text that is not blank once trimmed.
    bool fn_fini() const;
    // Lays the text out again: each judged hole narrows to its text and the words close up.
    void Condense();

    // The controls of the page, for the windows and their tests.
    QList<SaisieClic*> SaisieTrou;
    QList<QLabel*> EtiqMot;
    QLabel* EtiqConsigne;
    QFrame* LigneEtiquettes;

protected:
    enum class EtatTrou { Attente, Juste, Corrige };

    // The hole's answer: what is compared with its text and written into it once judged.
    virtual QString ReponseTrou(int i) const;
    // True when the hole's text is its answer.
    virtual bool TrouJuste(int i) const;
    // Gives a wrong hole back to the pupil at a check.
    virtual void RendTrou(int i) = 0;
    // The top of the text, in twips.
    virtual int HautTexte() const;
    // What the give-up hides first (the gap-fill pile).
    virtual void CacheAvantAbandon() {}
    // The caption a word label takes again when the text is laid out after a check.
    virtual QString MotApresVerification(const QString& mot) const { return mot; }
    // A change in a hole; the family's rule: Btn_Vérifier shows once every hole is filled and
    // the page is open.
    virtual void SaisieTrou_Change(int i);
    // A click on a hole.
    virtual void SaisieTrou_Click(int i) { Q_UNUSED(i) }

    void EcranInitialiserType() override;
    void Vérifier(ModeVerification mode) override;
    void VerificationFinale() override;
    void MasqueEcran() override;
    // What the holes hold.
    QStringList EtatReponse() const override;

    // Reads Texte.Exercice into texteExercice_: line feeds made CR LF, one CR LF added at the end.
    void LitTexteExercice(const ClesPage& cles);
    // Cuts texteExercice_ into words and holes.
    void PrepareTexte();
    // The holes of the text, in order (blank ones left out).
    QList<MorceauTexte> Trous() const { return TrousDe(morceaux_); }
    // Creates one hole for each tag, in the page font, sets N and adds the holes to the run's
    // items (every exercise page shown, and again at each restart).
    void CreeTrous(const QStringList& tags);
    // Whether the text laid out with holes of those widths (twips, one a hole, in order) ends
    // above the rule over the page count; measured in the page font, without any control. A
    // text that does not is refused by the type before it makes its controls.
    [[nodiscard]] bool TexteTient(const QList<int>& largeursTrous) const;
    // First layout: creates the word labels and places labels and holes, as TexteTient measured.
    void PlaceTexte();
    // The hole's height in the page font, in twips.
    int HauteurTrou() const;
    // The hole judged right: its answer, green and underlined on the window's colour, out of
    // the tab order, read-only.
    void MarqueJuste(int i);
    // Sets a hole's back and text colours.
    void ColoreTrou(int i, const QColor& fond, const QColor& texte);
    QColor FondTrou(int i) const;
    QColor FondFenetre() const;
    bool Fermee() const { return fermee_ || PageFermee(); }

    DifferencesTrous differences_;
    QString texteExercice_;
    QList<MorceauTexte> morceaux_;
    QList<EtatTrou> etats_;
    QFont police_;
    bool fermee_ = false;    // the closed mark of the family (a check running, the page done)
    bool montrant_ = false;  // the solution is shown before the page starts

private:
    // Where the flow of the text starts and how it runs, for holes of that height (twips).
    ParametresFlux ParametresTexte(int hauteurTrou) const;
    // Places words and holes.
    void Place(bool premiere);
};
