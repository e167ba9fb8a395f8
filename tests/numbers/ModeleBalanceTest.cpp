// The balance without a screen: pan rules, sums, targets and the tilt.
#include "support/Soutien.h"

#include "exercises/numbers/ModeleBalance.h"

namespace {

// Runs the animation to its end; the number of ticks.
int Anime(ModeleBalance& b, ModeleObjets& m)
{
    int ticks = 0;
    // The limit makes an animation that never settles fail on its tick count instead of hanging
    // the test.
    while (b.EnMouvement() && ticks < 1000) {
        b.Timer2_Timer(m);
        ++ticks;
    }
    return ticks;
}

// Objects 300 x 300 twips: 5 and 3 movable, 8 fixed over the right pan.
ModeleObjets Objets(int echelle)
{
    ModeleObjets m(echelle);
    m.Ajoute(T("00300|00300|01|0005|M|a.png"), QSizeF(300, 300));
    m.Ajoute(T("00900|00300|01|0003|M|b.png"), QSizeF(300, 300));
    m.Ajoute(T("07000|03900|01|0008|F|c.png"), QSizeF(300, 300));
    return m;
}

} // namespace

TEST(ModeleBalance, FiveAndThreeAgainstAFixedEightStayLevel)
{
    ModeleBalance b;
    ModeleObjets m = Objets(100);
    // A fixed object cannot be dropped by the pupil, so it is set on the pan it already stands
    // over.
    ASSERT_TRUE(b.PoseSiAuDessus(m.Objets()[2]));
    EXPECT_EQ(m.Objets()[2].plateau, Plateau::Droit);
    // An object rests at the pan's height less its own height, less 40 more: 3980 here.
    EXPECT_EQ(m.Objets()[2].rectangle.top(), 4320 - 300 - 40);
    b.Equilibre(m);
    // The target is the height of the left pan, and heights grow downwards: 4320 - 300 is up. The
    // right pan goes the opposite way.
    EXPECT_EQ(b.Cible(), 4020) << "the right pan is heavier: the left one goes up";
    // 300 to travel at 60 a tick.
    EXPECT_EQ(Anime(b, m), 5);
    EXPECT_EQ(m.Objets()[2].rectangle.top(), 4280) << "the object went down with its pan";
    for (int i : {0, 1}) {
        m.Glisse(i, QPointF(1000 + 400 * i, 3000), QSizeF(9600, 6000));
        EXPECT_EQ(b.Depose(m, i), ModeleBalance::Depot::Pose);
        EXPECT_EQ(m.Objets()[i].rectangle.top(), 4020 - 340) << "set at the pan's present height";
    }
    // Sums and target are worked out here, not followed by the tick, so this comes after the drops
    // and before the animation.
    b.Equilibre(m);
    EXPECT_EQ(b.SommeGauche(), 8);
    EXPECT_EQ(b.SommeDroite(), 8);
    EXPECT_EQ(Anime(b, m), 5);
    EXPECT_EQ(b.Plateau_Gauche.y1(), 4320);
    EXPECT_EQ(b.Plateau_Droit.y1(), 4320);
    // Objects are carried along with their pan: 3680 + 300 on the left and 4280 - 300 on the right
    // meet at the same height.
    EXPECT_EQ(m.Objets()[0].rectangle.top(), 3980);
    EXPECT_EQ(m.Objets()[2].rectangle.top(), 3980);
    EXPECT_EQ(b.Bras_Supérieur.y1(), 4920);
}

TEST(ModeleBalance, TargetsAndTicksFollowTheScaleAndTheLastStepLandsOnTheTarget)
{
    struct Cas {
        int echelle;
        // The level keeps its fraction while both ends are rounded: 4320 x 1.04 is 4492.8, and 312
        // either way gives 4804.8 and 4180.8, hence 4805 and 4181.
        double niveau, bas, haut;
        // The step stays 60 at each scale while the distance changes: 240 at scale 80 takes four
        // ticks.
        int ticks;  // level to a side
    } cas[] = {
        {100, 4320, 4620, 4020, 5},
        {80, 3456, 3696, 3216, 4},
        {104, 4492.8, 4805, 4181, 6},  // 312 twips: five steps of 60, then 12 (level 4492.8 → 4805)
    };
    for (const Cas& c : cas) {
        ModeleBalance b;
        // The scale is set before anything is placed, because an object takes its height from the
        // pan.
        b.AjustePPP(c.echelle);
        EXPECT_DOUBLE_EQ(b.Plateau_Gauche.y1(), c.niveau) << c.echelle;
        ModeleObjets m(c.echelle);
        m.Ajoute(T("00300|00300|01|0005|M|a.png"), QSizeF(300, 300));
        b.PoseSur(m.Objets()[0], Plateau::Gauche);
        b.Equilibre(m);
        EXPECT_EQ(b.Cible(), c.bas) << c.echelle;
        EXPECT_EQ(Anime(b, m), c.ticks) << c.echelle;
        EXPECT_EQ(b.Plateau_Gauche.y1(), c.bas) << c.echelle;
        // The weight follows this field and not the rectangle, so changing it alone tips the
        // balance.
        m.Objets()[0].plateau = Plateau::Droit;
        b.Equilibre(m);
        EXPECT_EQ(b.Cible(), c.haut) << c.echelle;
        Anime(b, m);
        EXPECT_EQ(b.Plateau_Gauche.y1(), c.haut) << c.echelle;
    }
}

TEST(ModeleBalance, ANewTargetMidTiltTurnsTheAnimationBack)
{
    ModeleBalance b;
    ModeleObjets m = Objets(100);
    b.PoseSur(m.Objets()[0], Plateau::Gauche);
    b.Equilibre(m);
    b.Timer2_Timer(m);
    b.Timer2_Timer(m);
    EXPECT_EQ(b.Plateau_Gauche.y1(), 4440);
    EXPECT_EQ(b.Plateau_Droit.y1(), 4200);
    // Two ticks have lowered the object by 120, as much as its pan.
    EXPECT_EQ(m.Objets()[0].rectangle.top(), 4320 - 340 + 120);
    m.Objets()[0].plateau = Plateau::Aucun;  // picked up again
    b.Equilibre(m);
    EXPECT_EQ(b.Cible(), 4320);
    // The way back starts from the present height: 120 at 60 a tick.
    EXPECT_EQ(Anime(b, m), 2);
    EXPECT_EQ(b.Plateau_Droit.y1(), 4320);
}

TEST(ModeleBalance, ADropTooHighStaysAndADropOverNoPanGoesHome)
{
    ModeleBalance b;
    ModeleObjets m = Objets(100);
    const QSizeF dessin(9600, 6000);
    m.Glisse(0, QPointF(1000, 1900), dessin);  // centre 2050: not below 2100
    // The object stays where it was let go, but belongs to no pan.
    EXPECT_EQ(b.Depose(m, 0), ModeleBalance::Depot::Reste);
    EXPECT_EQ(m.Objets()[0].rectangle.topLeft(), QPointF(1000, 1900));
    b.Equilibre(m);
    EXPECT_EQ(b.SommeGauche(), 0) << "it weighs nothing";
    m.Glisse(0, QPointF(4500, 3000), dessin);  // between the pans
    EXPECT_EQ(b.Depose(m, 0), ModeleBalance::Depot::Maison);
    // Home is the place given by the object's own line, 300, 300.
    EXPECT_EQ(m.Objets()[0].rectangle.topLeft(), QPointF(300, 300));
    // Pan rules: two thirds over the left pan's end, one third past the right pan's start.
    EXPECT_EQ(b.PlateauSous(QRectF(4060, 0, 300, 300)), Plateau::Gauche);
    // Both limits are inclusive. With a width of 300, 4060 + 200 reaches 4260 and one unit more is
    // too far; on the right, 5240 + 100 reaches 5340 and one unit less falls short. The height
    // plays no part here, as the rectangles lie at 0.
    EXPECT_EQ(b.PlateauSous(QRectF(4061, 0, 300, 300)), Plateau::Aucun);
    EXPECT_EQ(b.PlateauSous(QRectF(5240, 0, 300, 300)), Plateau::Droit);
    EXPECT_EQ(b.PlateauSous(QRectF(5239, 0, 300, 300)), Plateau::Aucun);
}
