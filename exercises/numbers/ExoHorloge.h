#pragma once
// ExoHorloge, the clock: each exercise page shows two clocks side by side, the clock to read on
// the left and the clock to set on the right, one analogue (hands over the page's clock face)
// and the other digital. The pupil sets the clock with "-" and "+" buttons for the hours, the
// minutes and, when the page asks, the seconds; a button held down repeats its step. No level
// choice.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.Exercice "HH:MM:SS|HH:MM:SS" (the start of the clock to set, then the target),
// Flag.Digital (the clock to set is the digital one), Flag.AvecSecondes, Flag.PM (24-hour clock
// with a landscape of the hour), Flag.SansLecture (no clock to read), Flag.ModeEssai (a trial
// page: both clocks move together from "00:00:00", no check), Data.ImageFichier (the clock
// face; without one, a plain face).
//
// Scoring: one item a page, added to the run's items whenever an exercise page shows. Each wrong
// check is an error; the page ends when the clock is right or on the give-up, so it scores 100
// when right at the first check, else 0.
#include "exercises/numbers/ExoReglage.h"
#include "exercises/numbers/Horloge.h"

#include <QPixmap>

#include <array>

class CadranHorloge;
class QFrame;
class QTimer;

class ExoHorloge : public ExoReglage {
public:
    explicit ExoHorloge(QWidget* parent = nullptr);

    // The adjust buttons: pressed (the repeat starts after Timer2), released (it stops), clicked
    // (one step).
    void Btn_Ajuste_MouseDown(int index);
    void Btn_Ajuste_MouseUp();
    void Btn_Ajuste_Click(int index);
    // The end of the first wait: the repeat starts.
    void Timer2_Timer();
    // One repeat of the held button.
    void Timer_Timer();
    // The time the pupil has set.
    const QString& HeureReglee() const { return heureReglee_; }

protected:
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void MasqueEcran() override;
    // Btn_Mélanger: the clock to set back to its start time.
    void Recommence() override;
    void ActiveReglage(bool actif) override { ActiveDéfilement(actif); }
    bool ReglageJuste() const override { return heureReglee_ == heureCible_; }
    QString TexteReglage() const override { return heureReglee_; }
    // The clock set right turns green; at the give-up it shows the target in red.
    void MontreJuste() override { MontreReglage(heureCible_, kCouleursJustes); }
    void MontreReponse() override { MontreReglage(heureCible_, kCouleursReponse); }

    // Moves the set time by the step of the last button pressed and redraws.
    void Ajuste();
    void AjusteAnalogique(const QString& heure, const CouleursHorloge& couleurs);
    void AjusteDigitale(const QString& heure, int couleur);
    // The centre of the clock face.
    void InitialiseAngles();
    void ActiveDéfilement(bool actif);

    CadranHorloge* Supp_Analogique;
    QFrame* Support_Digital;
    QLabel* Etiq_Digital;
    std::array<QPushButton*, 6> Btn_Ajuste{};
    std::array<QLabel*, 5> etiq{};
    QLabel* Image_Paysage;
    QFrame* Line2;
    QTimer* Timer2;
    QTimer* Timer;

private:
    // The clock being set shows the time in the colours.
    void MontreReglage(const QString& heure, const CouleursHorloge& couleurs);

    QString exercice_;
    bool digital_ = false;
    bool secondes_ = false;
    bool pm_ = false;
    bool sansLecture_ = false;
    bool essai_ = false;
    QString heureInitiale_;
    QString heureCible_;
    QString heureReglee_;
    QString PasReglage;  // the step of the adjust button last pressed
    QPointF centre_;
    std::array<QPixmap, 24> paysages_;
};
