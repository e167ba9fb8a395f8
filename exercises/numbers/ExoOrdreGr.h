#pragma once
// ExoOrdreGr, reordering pictures ("Remise en ordre d'éléments graphiques"): small pictures
// stand at fixed places on a background picture, out of order, with one place empty; a click on
// a picture moves it into the empty place. Once the empty place is the last one the pupil
// checks: right places turn green and freeze, wrong ones are marked red (an error counts once
// per place). Quick views show the order for a moment. No level choice.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.ListeVignettes (the places, OrdreImages.h), Flag.BorduresVisibles,
// Data.NombreAideFugitives (quick views).
//
// Scoring: the pictures are the page's items; the frame scores (found - errors) / pictures.
// Clicks on the background beside the pictures are reported on a counted page ("Clics en
// dehors des zones :"). A page with nothing to reorder, or whose list does not end with the
// empty place "#Dernière", shows its pictures in order and ends at once (scoring 100). A page
// of more places than a shuffle can number (kPlacesMaxi) is refused.
#include "exercises/numbers/ImageVignettes.h"
#include "exercises/frame/VuesRapides.h"
#include "exercises/numbers/OrdreImages.h"

#include <QHash>
#include <QPixmap>

class QTimer;

class ExoOrdreGr : public ImageVignettes {
public:
    explicit ExoOrdreGr(QWidget* parent = nullptr);

    // A click on the picture of place k (from 0): it moves into the empty place.
    void vignette_Click(int k);
    // A click beside the pictures: "possib", and one more click counted.
    void Dessin_Click() override;
    // The end of a quick view.
    void Timer1_Timer();

    const ModeleOrdreGr& Modele() const { return modele_; }
    int ClicsDehors() const { return clics_; }

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    // The picture each place shows.
    QStringList EtatReponse() const override;
    void VisualisationRapide() override;

    QTimer* Timer1;

private:
    // The pictures and markers as the model holds them.
    void Montre();

    ModeleOrdreGr modele_;
    QString liste_;
    bool bordures_ = false;
    VuesRapides vues_{Btn_Aide, QStringLiteral("Visualisation rapide - nombre d'essais :")};
    int clics_ = 0;
    int eclair_ = -1;  // the place whose marker shows alone during a flash
    QHash<QString, QPixmap> images_;
    std::vector<QSizeF> tailles_;  // the size of each place's own picture, twips
};
