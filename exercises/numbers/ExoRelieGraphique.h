#pragma once
// ExoRelieGraphique, linking labels on a picture ("Relier les éléments"): labels stand on a
// picture; the pupil clicks one, then another, and a line joins their centres; clicking the same
// two again removes a line not judged yet. The lines are judged all at once by Btn_Vérifier, or
// each as soon as it is drawn (immediate check): a right line turns green and thick, a wrong one
// red and dotted. The page may first show its solution and wait for Btn_Commencer.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.ListeVignettes (the labels), Flag.BorduresVisibles, Flag.IntrusF/M/D (labels of kind
// "I" shown), Flag.CorrectionF/M/D (immediate check); and kept from one page to the next when a
// page does not give them (0, black, before any page does): Data.CouleurG (back colour of the
// labels but "D" and "T"), Data.CouleurD (of the "D" labels), Data.CouleurS (of the lines),
// numbers &HBBGGRR in decimal or "&H" hexadecimal.
//
// Scoring: the links to find are the page's items; the frame scores (found - errors) / items.
// A page with nothing to link ends at once and scores as a page without items.
#include "exercises/numbers/ImageVignettes.h"
#include "exercises/numbers/ModeleRelie.h"

class ExoRelieGraphique : public ImageVignettes {
public:
    explicit ExoRelieGraphique(QWidget* parent = nullptr);

    // A click on label i (from 0).
    void vignette_Click(int index);
    // Places and styles label i from its item.
    void AfficheVignette(int index);
    // The solution's lines in place of every line.
    void AfficheCorrigé();

    const ModeleRelie& Modele() const { return modele_; }
    bool CorrectionImmediate() const { return correction_; }

protected:
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    // The lines drawn.
    QStringList EtatReponse() const override;

private:
    // How a line looks: not judged (the page's colour), right, or wrong and after a give-up.
    struct StyleSegment {
        QColor couleur;
        int epaisseur;
        Qt::PenStyle trait;
    };
    StyleSegment Style(const Segment& s) const;
    // The lines on the canvas follow the model, in its order and looks.
    void TraceSegments();
    // The lines drawn, as a screen reader reads them: the two labels joined and the colour.
    void LitSegments();
    void MontreCadre(int index);
    // Judges a line with its feedback sound, waited for.
    void JugeAvecSon(int index);

    ModeleRelie modele_;
    QString liste_;
    bool bordures_ = false;
    bool intrus_ = false;
    bool correction_ = false;
    // Kept from one page to the next.
    qint64 couleurG_ = 0;
    qint64 couleurD_ = 0;
    qint64 couleurS_ = 0;
    std::vector<int> traits_;
    int Cadre_Pointage = 0;       // the frame around the selected label (0: none)
    bool solutionRouge_ = false;  // after a give-up every line is red and dotted
};
