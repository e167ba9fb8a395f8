#pragma once
// ExoDicteeMots, the dictation: the pupil hears a text (Data.ChaineSonore) and writes it on the
// letter-slot keyboard. A page may show a model of the text for the whole page, show the solution
// in yellow until Btn_Commencer, or run in automatic mode, where one key fills every slot that
// expects it and the page is checked as soon as every slot is filled.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's and the
// keyboard's (ExoLettres.h): Texte.Exercice (the text, "<...>" given, "[...]" one slot),
// Data.ChaineSonore.Fichier, .VolumeGauche, .VolumeDroit, Flag.ModeleF/M/D, Flag.AutoF/M/D.
// A click on Dessin plays the dictated sound again.
#include "exercises/words/ExoLettres.h"

class ExoDicteeMots : public ExoLettres {
public:
    explicit ExoDicteeMots(QWidget* parent = nullptr);

    // Automatic mode on the page shown (the give-up turns it off for the rest of the page).
    bool ModeAuto() const { return auto_; }

protected:
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    QString Fn_SujetPage() const override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    SonPaquet SonItem() const override { return chaineSonore_; }
    void Dessin_Click() override;

private:
    QString exercice_;
    SonPaquet chaineSonore_;
    ClavierPage clavierPage_;
    bool modele_ = false;
    bool autoPage_ = false;
    bool auto_ = false;
};
