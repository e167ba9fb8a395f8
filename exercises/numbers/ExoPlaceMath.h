#pragma once
// ExoPlaceMath, placing objects ("Placement d'objets"): on a picture, the pupil drags small
// pictures from a tray onto their places. Vignettes that share a key are interchangeable;
// intruders may join the tray and fixed vignettes decorate the picture. The page is judged by
// Btn_Vérifier once every zone holds a vignette, or at each drop (immediate check). Quick views
// show the solution for a moment.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.ListeVignettes (the tray origin, then DescripteurVignette items, Vignettes.h),
// Flag.BorduresVisibles, Flag.ZonesInvisibles (value 1: transparent zones),
// Flag.IntrusF/M/D, Flag.CorrectionF/M/D (immediate check), Data.FugitivesF/M/D (quick views);
// Flag.MontrerF/M/D and Flag.SilenceF/M/D as the frame reads them. A page whose picture is
// missing or cannot be read is refused.
//
// Scoring: the zones are the page's items; found and errors add up over the checks of the
// page, and the frame scores (found - errors) / zones. A page with nothing to place ends at once
// and scores 100. A wrong vignette always goes back to the tray; a right one, once accepted,
// is frozen and its zone hidden. During a quick view the picture, the toolbar and the check
// are disabled.
#include "exercises/numbers/ImageVignettes.h"
#include "exercises/frame/VuesRapides.h"
#include "exercises/numbers/Placement.h"

class QTimer;

class ExoPlaceMath : public ImageVignettes {
public:
    explicit ExoPlaceMath(QWidget* parent = nullptr);

    // The end of a quick view.
    void minuterie1_Timer();
    // Each vignette's zone holds it.
    void AfficheCorrigé();

    const ModelePlacement& Modele() const { return modele_; }

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    // Where each object lies.
    QStringList EtatReponse() const override;
    void VisualisationRapide() override;

    QTimer* minuterie1;

private:
    void vignette_MouseDown(int index, QPointF twips);
    void vignette_MouseMove(int index, QPointF twips);
    void vignette_MouseUp(int index);
    // The release of a vignette, moved or not since it was seized.
    void AjustePosition(int index, bool deplacee);
    // The vignettes, zones and cross as the model holds them.
    void Montre();
    // The vignettes named by their places on screen.
    void NommePlateau();

    ModelePlacement modele_;
    QString liste_;
    bool bordures_ = false;
    bool zonesInvisibles_ = false;
    bool intrus_ = false;
    VuesRapides vues_{Btn_Aide, QStringLiteral("Visualisation rapide - Nombre d'essais :")};
    QPointF prise_;
    QPointF depart_;  // where the vignette seized stood
    int glissee_ = -1;
    int croix_ = -1;  // the zone crossed while a wrong vignette is shown
    std::vector<ModelePlacement::Etat> avantVue_;
    bool verifierAvantVue_ = false;
};
