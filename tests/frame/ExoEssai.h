#pragma once
// A test exercise type built on the frame. It fills every hook and writes each call into a
// journal, so that the frame's page flow, toolbar, give-up, abandon, restart and keys can be
// tested before any real type exists.
//
// Its pages read two keys of their own: "Data.Essai.Items" (items to find, added to the run's
// item count when the page starts) and "Data.Essai.Trouves" (what the pupil's check finds),
// with the level forms "Data.Essai.TrouvesF/M/D", and "Data.Essai.Son" (an item sound, played
// when the page shows after the spoken instruction, which is then waited for). The check finds
// them with no error; the give-up finds nothing. Its subject is Texte.Exercice.
#include "exercises/frame/ExoCommun.h"

#include <QStringList>

class QLineEdit;
class QListWidget;

class ExoEssai : public ExoCommun {
public:
    // A level type with a give-up, a frame restart on pages shown first, and the four arrows.
    static TraitsType TraitsEssai();

    explicit ExoEssai(QWidget* parent = nullptr, const TraitsType& traits = TraitsEssai());

    QStringList journal;
    // When set, the check presses Btn_Suite itself once the page has ended.
    bool suiteDansVerifier = false;

    QLineEdit* Saisie_Essai;
    QListWidget* Liste_Essai;

    using ExoCommun::Btn_Abandonner;
    using ExoCommun::Btn_Aide;
    using ExoCommun::Btn_Commencer;
    using ExoCommun::Btn_ConsigneOrale;
    using ExoCommun::Btn_Niveau;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Recommencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Deroulement;
    using ExoCommun::Etiq_NbPages;
    using ExoCommun::Etiq_PageCourante;
    using ExoCommun::Image_Bilan;
    using ExoCommun::Page;
    using ExoCommun::Support_Niveau;
    using ExoCommun::AfficheImage;
    using ExoCommun::AfficheImageDessin;
    using ExoCommun::ImageAbsente;
    using ExoCommun::Apercu;
    using ExoCommun::Btn_ZoomImage;
    using ExoCommun::FermeParEchap;

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    QString Fn_SujetPage() const override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void VerificationFinale() override;
    void MasqueEcran() override;
    void Recommence() override;
    SonPaquet SonItem() const override { return son_; }
    // What Saisie_Essai holds and the list's row.
    QStringList EtatReponse() const override;

private:
    int items_ = 0;
    int trouves_ = 0;
    QString exercice_;
    SonPaquet son_;
};
