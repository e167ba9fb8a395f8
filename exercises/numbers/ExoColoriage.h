#pragma once
// ExoColoriage, colouring by model ("Coloriage"): each page shows a line drawing whose regions
// the pupil paints with the page's colour pots. The page may show the finished model first;
// the help button shows it again for a short time, a limited number of times (quick views).
// The check fixes the regions painted right, flashes and erases those painted wrong and asks
// for the rest; the give-up shows the missing regions hatched in white.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.ListePoints (the regions to judge) and Texte.ListePointsInitiaux (fixed regions),
// decimal RGB regions as ColoriageGodets.h describes; Flag.ConsigneF/M/D (no written
// instruction at that level); Data.NombreAideFugitives and Data.FugitivesF/M/D (quick views).
// A page whose drawing is missing or cannot be read is refused.
//
// Scoring: the regions to colour are the page's items; found and errors add up over the
// checks of the page, the frame scores (found - errors) / items.
#include "exercises/numbers/ExoGodets.h"
#include "exercises/frame/VuesRapides.h"

class QTimer;

class ExoColoriage : public ExoGodets {
public:
    explicit ExoColoriage(QWidget* parent = nullptr);

    // The end of a quick view: the pupil's paint comes back.
    void Timer1_Timer();

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    void VisualisationRapide() override;

    QTimer* Timer1;

private:

    QString listePoints_;
    QString listeInitiaux_;
    bool sansConsigne_ = false;
    VuesRapides vues_{Btn_Aide, QStringLiteral("Visualisation rapide - nombre d'essais :")};
    int aColorier_ = 0;
};
