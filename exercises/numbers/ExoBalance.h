#pragma once
// ExoBalance, the weighing ("Pesée"): a two-pan balance drawn on the canvas, with valued objects
// of the ObjetsAGlisser family. The pupil drags the movable objects onto the pans; the balance
// tilts in a short animation towards the heavier pan, or comes back level. The check asks for
// the page's writing in the expression window ("Balance"): the weighing itself is not judged.
// No give-up of its own (the expression window has one).
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the common ones:
// Texte.ListePoints and the expression keys (ObjetsAGlisser.h), Flag.SilenceF/M/D.
//
// A page without Texte.Expression is answered at its check with nothing to find (a counted page
// scores 100), and the next page follows.
//
// The balance (ModeleBalance) keeps its tilt from one page to the next.
#include "exercises/numbers/ModeleBalance.h"
#include "exercises/numbers/ObjetsAGlisser.h"

class QTimer;

class ExoBalance : public ObjetsAGlisser {
    Q_OBJECT
public:
    explicit ExoBalance(QWidget* parent = nullptr);

    // Centres the canvas between the instruction line and Line1 and brings the balance to the
    // screen's scale (once, at load).
    void AjustePPP();
    // Moves the left pan towards the target (twips).
    void monte(double cible);
    const ModeleBalance& Balance() const { return balance_; }

    QTimer* Timer2;

protected:
    void PrépareFormulaire() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void Btn_Défaire_Click() override;

    bool PeutPrendre(int index) const override;
    void ObjetPris(int index) override;
    void CopieLaissee(int copie, int prise) override;
    void Objet_MouseUp(int index) override;
    // What lies on each pan: the pans move as the balance tips, the weights with them.
    QStringList EtatReponse() const override;

private:
    void Equilibre();
    void Timer2_Timer();
    void DessineBalance();

    ModeleBalance balance_;
    int plateauGauche_ = -1, plateauDroit_ = -1, axeGauche_ = -1, axeDroit_ = -1, brasHaut_ = -1, brasBas_ = -1;
};
