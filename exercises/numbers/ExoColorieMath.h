#pragma once
// ExoColorieMath, colouring by sums ("Coloriage mathématique"): each region of the drawing
// carries a number; the pupil paints regions so that, for each colour of the page, the numbers
// of its regions add up to the colour's target. The check walks the pots, adds up the values
// on screen (shown and spoken when the page asks), marks each region, erases regions painted in
// a colour that is not theirs and lists where there is too much or not enough. A right
// colouring may be followed by the expression window. The give-up searches a solution and
// shows it hatched.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.ListePoints and Texte.ListePointsInitiaux (palette regions, ColoriageGodets.h),
// Texte.ValeurCibleBleu/Vert/Rouge/Violet/Jaune (-1 when absent), Flag.CompterF/M/D,
// Flag.CompterOralementF/M/D, Flag.ExpressionSansImageF/M/D and the expression keys
// (EchangeExpression.h). A page whose drawing is missing or cannot be read is refused.
//
// Scoring: the pots, white included, are the page's items, with the expression's; each wrong
// step costs Int(items / 2 + 1) errors; errors are lowered to the items before they count.
#include "exercises/numbers/EchangeExpression.h"
#include "exercises/numbers/ExoGodets.h"

#include <QHash>

#include <optional>

class ExoColorieMath : public ExoGodets {
public:
    explicit ExoColorieMath(QWidget* parent = nullptr);

protected:
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;

    QLabel* Etiq_Comptage;

private:
    // Errors of one wrong step.
    void EtapeErreur();
    // The running sum at the region's point.
    void MontreComptage(const QString& region, qint64 somme);
    // The region filled with the colour, shown, the sound waited for.
    void Marque(const QString& region, int palette, const QString& son);
    void ChercheSolutions();
    void EtapeExpression();
    void FermePageColorieMath(bool apresExpression);

    QString listePoints_;
    QString listeInitiaux_;
    QHash<QString, std::optional<int>> cibles_;  // by key; nothing for a target beyond an int
    bool compter_ = false;
    bool compterOralement_ = false;
    bool sansImage_ = false;
    QString expression_;
    DemandeExpression demandeExpression_;
};
