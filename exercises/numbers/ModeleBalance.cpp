/*
 * Keeps the lines of a two-pan balance and animates its tilt. Depose or PoseSiAuDessus records on
 * an object which pan it lies on, Equilibre sums the values by pan and picks one of three heights
 * for the left pan, then monte and Timer2_Timer bring it there step by step while the right pan
 * mirrors it. The left pan's own height tells how far the tilt has got. AjustePPP multiplies the
 * lines in place, so a second call would scale them twice.
 */
#include "exercises/numbers/ModeleBalance.h"

#include "core/Nombres.h"

#include <cmath>

namespace {

QLineF Echelle(const QLineF& l, double f)
{
    return QLineF(l.p1() * f, l.p2() * f);
}

} // namespace

ModeleBalance::ModeleBalance()
    : Plateau_Gauche(120, 4320, 4260, 4320)
    , Plateau_Droit(5340, 4320, 9480, 4320)
    , Axe_Gauche(2160, 5460, 2160, 4320)
    , Axe_Droit(7440, 5460, 7440, 4320)
    , Bras_Supérieur(2160, 4920, 7440, 4920)
    , Bras_Inférieur(2160, 5460, 7440, 5460)
    , Pivot1(4680, 4800)
    , Pivot2(4680, 5340)
{
    cible_ = Plateau_Gauche.y1();
}

void ModeleBalance::AjustePPP(int echelle)
{
    echelle_ = echelle;
    const double f = echelle / 100.0;
    for (QLineF* l : {&Plateau_Gauche, &Plateau_Droit, &Axe_Gauche, &Axe_Droit, &Bras_Supérieur, &Bras_Inférieur})
        *l = Echelle(*l, f);
    Pivot1 *= f;
    Pivot2 *= f;
    cible_ = Plateau_Gauche.y1();
}

Plateau ModeleBalance::PlateauSous(const QRectF& r) const
{
    // Only the horizontal place counts. At scale 100 an object 900 wide is over the left pan up to
    // a left of 3660 (3660 + 600 = 4260) and over the right one from 5040 (5040 + 300 = 5340).
    if (Plateau_Gauche.x2() >= r.left() + r.width() * 2 / 3)
        return Plateau::Gauche;
    if (r.left() + r.width() / 3 >= Plateau_Droit.x1())
        return Plateau::Droit;
    return Plateau::Aucun;
}

void ModeleBalance::PoseSur(ObjetGlisse& objet, Plateau plateau) const
{
    const double y = plateau == Plateau::Gauche ? Plateau_Gauche.y1() : Plateau_Droit.y1();
    objet.rectangle.moveTop(y - objet.rectangle.height() - 40);
    objet.plateau = plateau;
}

bool ModeleBalance::PoseSiAuDessus(ObjetGlisse& objet) const
{
    const Plateau p = PlateauSous(objet.rectangle);
    if (p == Plateau::Aucun)
        return false;
    PoseSur(objet, p);
    return true;
}

ModeleBalance::Depot ModeleBalance::Depose(ModeleObjets& objets, int index) const
{
    ObjetGlisse& objet = objets.Objets()[std::size_t(index)];
    // Cleared before the tests, so an object left in the air or sent home no longer weighs;
    // PoseSiAuDessus sets the pan again.
    objet.plateau = Plateau::Aucun;
    if (objet.rectangle.top() + objet.rectangle.height() / 2 <= kLimiteDepot)
        return Depot::Reste;
    if (PoseSiAuDessus(objet))
        return Depot::Pose;
    objet.rectangle.moveTopLeft(objets.Maison(index));
    return Depot::Maison;
}

void ModeleBalance::Equilibre(const ModeleObjets& objets)
{
    sommeGauche_ = 0;
    sommeDroite_ = 0;
    for (const ObjetGlisse& o : objets.Objets()) {
        if (o.plateau == Plateau::Gauche)
            sommeGauche_ += Fn_ExtraisValeur(o.tag);
        else if (o.plateau == Plateau::Droit)
            sommeDroite_ += Fn_ExtraisValeur(o.tag);
    }
    // The tilt does not grow with the difference: 5 against 4 tilts by 300, just as 50 against 4
    // does.
    double cible = 4320;
    if (sommeGauche_ > sommeDroite_)
        cible = 4620;
    else if (sommeGauche_ < sommeDroite_)
        cible = 4020;
    cible = echelle_ / 100.0 * cible;
    if (Plateau_Gauche.y1() != cible)
        monte(Arrondi(cible));
}

void ModeleBalance::monte(double cible)
{
    cible_ = cible;
    pas_ = Plateau_Gauche.y1() > cible ? -kPas : kPas;
    enMouvement_ = Plateau_Gauche.y1() != cible;
}

bool ModeleBalance::Timer2_Timer(ModeleObjets& objets)
{
    if (!enMouvement_)
        return false;
    // From 4320 to 4620 there are five steps of 60. A remainder of 60 or less is taken whole, so a
    // scaled distance that is no multiple of 60 is not overshot.
    const double reste = cible_ - Plateau_Gauche.y1();
    const bool dernier = std::abs(reste) <= kPas;
    const double pas = dernier ? reste : pas_;
    for (ObjetGlisse& o : objets.Objets()) {
        if (o.plateau == Plateau::Gauche)
            o.rectangle.translate(0, pas);
        else if (o.plateau == Plateau::Droit)
            o.rectangle.translate(0, -pas);
    }
    Plateau_Gauche.translate(0, pas);
    Axe_Gauche.translate(0, pas);
    Plateau_Droit.translate(0, -pas);
    Axe_Droit.translate(0, -pas);
    for (QLineF* bras : {&Bras_Supérieur, &Bras_Inférieur})
        *bras = QLineF(bras->x1(), bras->y1() + pas, bras->x2(), bras->y2() - pas);
    if (dernier) {
        // Written exactly, because Equilibre and monte compare this height for strict equality and
        // added steps may be off by a last bit.
        Plateau_Gauche = QLineF(Plateau_Gauche.x1(), cible_, Plateau_Gauche.x2(), cible_);
        enMouvement_ = false;
    }
    return enMouvement_;
}
