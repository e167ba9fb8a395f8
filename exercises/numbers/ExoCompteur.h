#pragma once
// ExoCompteur, the counter: each exercise page shows a counter that starts at a given number;
// the pupil moves it up or down with a vertical scroll bar until it shows the target, then asks
// for the check. As the page asks, the number shows on four wheels, as the row of its
// neighbours, as base-ten blocks and in French words (Compteur.h). No level choice.
// Keyboard: the wheels and the scroll bar take the focus, the first of them when the page
// starts; the up and down arrows turn them (a wheel by its place value, the bar by one).
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.Exercice "start|target|max", Flag.Roues (wheels), Flag.Suivant (neighbours),
// Flag.Litterale (words), Flag.Representation (blocks). A document page shows its picture.
//
// Scoring: one item a page, added to the run's items whenever an exercise page shows. Each
// wrong check is an error; the page ends at the right check or the give-up (which sets the
// counter to the target), so it scores 100 when right at the first check, else 0.
#include "exercises/numbers/ExoReglage.h"

#include <QPixmap>

#include <array>

class QFrame;
class QScrollBar;

class ExoCompteur : public ExoReglage {
public:
    explicit ExoCompteur(QWidget* parent = nullptr);

    // Every change of the scroll bar, by the pupil or by the program: the counter is redrawn.
    void Défilement_Change();
    // The number the counter shows.
    int Nombre() const;
    // A wheel turned by the pupil: the counter moves by pas (the wheel's place value, up or
    // down), within its bounds, while it takes the pupil's moves.
    void TourneRoue(int pas);

protected:
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void MasqueEcran() override;
    // Btn_Mélanger: the counter back to the page's start; errors stay.
    void Recommence() override;
    void ActiveReglage(bool actif) override;
    bool ReglageJuste() const override;
    QString TexteReglage() const override;
    // The give-up sets the counter to the target.
    void MontreReponse() override;

    QScrollBar* Défilement;
    std::array<QLabel*, 4> Roue{};
    std::array<QLabel*, 4> Etiq_Rang{};
    std::array<QLabel*, 5> Etiq_Suivant{};
    QWidget* Flèche;
    QLabel* Etiq_littérale;
    QFrame* Support_Représentation;
    std::array<QLabel*, 9> Img_Cent{};
    std::array<QLabel*, 10> Img_Dix{};
    std::array<QLabel*, 9> Img_Unité{};
    QFrame* Line2;
    QLabel* Dessin;

private:
    // Places the unit cubes shown.
    void Place_unités(const QList<QPointF>& places);

    QString exercice_;
    bool roues_ = false;
    bool suivant_ = false;
    bool litterale_ = false;
    bool representation_ = false;
    int depart_ = 0;
    QString cible_;
    std::array<QPixmap, 10> chiffres_;
};
