#pragma once
// ExoReglage: the window part shared by the counter (ExoCompteur) and the clock (ExoHorloge),
// where the pupil sets one value until it equals the page's target, then asks for the check.
// It holds the instruction and the message label and the check of the page's one item: each
// wrong check is an error written into the report and asks again ("Essaie encore !"); the page
// ends at the right check or at the give-up, which shows the target.
#include "exercises/frame/ExoCommun.h"

class ExoReglage : public ExoCommun {
public:
    void Btn_Vérifier_Click() override;

protected:
    ExoReglage(const TraitsType& traits, QWidget* parent);

    // The instruction as written, in the label's own font at the page's size and weight.
    void MontreConsigne();

    // The pupil's input, enabled or not.
    virtual void ActiveReglage(bool actif) = 0;
    // True when the value set equals the target.
    virtual bool ReglageJuste() const = 0;
    // The value set, as a wrong check writes it into the report.
    virtual QString TexteReglage() const = 0;
    // After a right check.
    virtual void MontreJuste() {}
    // At the give-up: the target shown.
    virtual void MontreReponse() = 0;
    QStringList EtatReponse() const override { return {TexteReglage()}; }

    QLabel* etiqConsigne;
    QLabel* Etiq_Commentaire;

private:
    void Vérifier(ModeVerification mode) final;
};
