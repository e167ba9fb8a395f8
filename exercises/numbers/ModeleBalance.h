#pragma once
// The balance of the weighing exercise, without a screen: its pans, arms and axes in twips of
// this screen, the pan rules, the sums of the pans and the tilt animation.
//
// Built at the scale 100 (twips of the 9600 x 6000 drawing): the left pan from (120, 4320) to
// (4260, 4320), the right pan from (5340, 4320) to (9480, 4320), the axes down to 5460 under
// x 2160 and 7440, the upper arm at 4920 and the lower arm at 5460 between them, the pivots at
// (4680, 4800) and (4680, 5340); AjustePPP brings every point to this screen's scale.
//
// Each object knows the pan it was set on (ObjetGlisse::plateau): it is set on a pan when it is
// dropped over one or lies over one at the start, and taken off when the pupil picks it up. The
// pans weigh what is set on them. The tilt moves the left pan 60 twips a tick towards its
// target (the right pan the other way, the arms' ends with them, the objects with their pan);
// the last step lands on the target, so it stops at every scale.
#include "exercises/numbers/ModeleObjets.h"

#include <QLineF>

class ModeleBalance {
public:
    static constexpr double kLimiteDepot = 2100;  // a drop counts below this, unscaled
    static constexpr double kPas = 60;

    ModeleBalance();

    // Every point of the balance multiplied by echelle / 100, without rounding (once).
    void AjustePPP(int echelle);

    // The pan the rectangle lies over: left when the left pan's right end is at or right of its
    // left + 2/3 of its width; otherwise right when its left + 1/3 of its width is at or right
    // of the right pan's left end.
    Plateau PlateauSous(const QRectF& rectangle) const;
    // Sets the object on the pan: its top at the pan's height less its height less 40.
    void PoseSur(ObjetGlisse& objet, Plateau plateau) const;
    // Sets the object on the pan it lies over, if any; true when it did.
    bool PoseSiAuDessus(ObjetGlisse& objet) const;

    // What a drop does: centre below the limit: set on the pan it lies over (true), or home
    // when it lies over neither; higher it stays where it is. The object is off the pans first.
    enum class Depot { Pose, Maison, Reste };
    Depot Depose(ModeleObjets& objets, int index) const;

    // The sums of the pans, and the left pan's target: level, down (left heavier) or up, at
    // this screen's scale; the animation starts when the left pan is not there.
    void Equilibre(const ModeleObjets& objets);
    qint64 SommeGauche() const { return sommeGauche_; }
    qint64 SommeDroite() const { return sommeDroite_; }
    // Starts moving the left pan towards the target.
    void monte(double cible);
    // One tick of the animation (Timer2): the pans, axes, arms and the objects on the pans move
    // one step; false once the left pan is on its target (the timer then stops).
    bool Timer2_Timer(ModeleObjets& objets);
    bool EnMouvement() const { return enMouvement_; }
    double Cible() const { return cible_; }

    QLineF Plateau_Gauche, Plateau_Droit, Axe_Gauche, Axe_Droit, Bras_Supérieur, Bras_Inférieur;
    QPointF Pivot1, Pivot2;  // the pivots' left tops; they keep their size (195 x 255)

private:
    int echelle_ = 100;
    qint64 sommeGauche_ = 0;  // in 64 bits: a sum of values never wraps
    qint64 sommeDroite_ = 0;
    double cible_ = 0;
    double pas_ = kPas;
    bool enMouvement_ = false;
};
