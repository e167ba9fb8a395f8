#pragma once
// ExoGodets: the window part shared by the colouring exercises (ExoColoriage, ExoColorieMath):
// the drawing Picture1 painted region by region, the colour pots Godet with the chosen colour
// CouleurChoisie, the undo button, the instruction and the message label. The painting itself
// is ColoriageGodets, in the member's variant.
#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/ColoriageGodets.h"

#include <QList>

class BoiteImage;
class QFrame;

class ExoGodets : public ExoCommun {
public:
    ExoGodets(const TraitsType& traits, const PolitiqueGodets& politique, QWidget* parent);

    void Godet_Click(int index);
    void Btn_Défaire_Click();

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void MasqueEcran() override;
    // The colour each region to colour shows.
    QStringList EtatReponse() const override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    // The instruction (empty when sans) in the page's font.
    void MontreConsigne(bool sans);
    // The drawing loaded again, with the fixed regions painted.
    void RechargeDessin();
    // The pots' places on the status row for the page's colours; empty when they cannot fit.
    QList<QRectF> PlacesGodets();
    // Builds the pots; returns the number of regions to colour, or -1 when the pots cannot fit
    // (nothing is built then: the type refuses the page).
    int ChargeGodetsFenetre();
    // Unloads pots 1 and up, hides pot 0 and the chosen colour.
    void DechargeGodets();
    // Shows each fill before the next step.
    void Montre();

    QLabel* EtiqConsigne;
    QLabel* Etiq_Commentaire;
    BoiteImage* Picture1;
    QList<QPushButton*> Godet;
    QFrame* CouleurChoisie;
    QPushButton* Btn_Défaire;

    ColoriageGodets godets_;

private:
    void Picture1_MouseDown(double x, double y);
};
