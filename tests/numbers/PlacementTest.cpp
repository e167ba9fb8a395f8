// The placing model: the tray, the shuffle, the drops and the judgement, on vignettes of known
// sizes (twips) over a picture 4800 twips wide.
#include "support/Soutien.h"

#include "core/Aleatoire.h"
#include "exercises/numbers/Placement.h"

#include <gtest/gtest.h>

namespace {

constexpr double kLargeur = 4800;
const QSizeF kTaille(600, 450);

// Five to place on two rows of zones; keys 0001 twice, 0002, 0003, 0004.
QStringList Cinq()
{
    return {T("00300|00300|0001|M|a.png"), T("01200|00300|0001|M|b.png"), T("02100|00300|0002|M|c.png"),
            T("00300|01200|0003|M|d.png"), T("01200|01200|0004|M|e.png")};
}

ModelePlacement Dispose(const QStringList& items, bool intrus = false, double largeur = kLargeur)
{
    ModelePlacement m;
    m.Dispose(items, std::vector<QSizeF>(items.size(), kTaille), QPointF(150, 3000), largeur, intrus, 100);
    return m;
}

// Drops vignette v so that its top left corner stands at the point.
ResultatDepot Depose(ModelePlacement& m, int v, QPointF point)
{
    m.Glisse(v, point, QSizeF(kLargeur, 3600));
    return m.AjustePosition(v);
}

} // namespace

TEST(Placement, TheTrayStacksOneKeyAndOpensANewRowWhenThePictureIsFull)
{
    const ModelePlacement m = Dispose(Cinq());
    const auto& v = m.Vignettes();
    // 150, then 600 + 50 further for each new key; the two 0001 lie stacked.
    EXPECT_EQ(v[0].position, QPointF(150, 3000));
    EXPECT_EQ(v[1].position, QPointF(150, 3000));
    EXPECT_EQ(v[2].position, QPointF(800, 3000));
    EXPECT_EQ(v[3].position, QPointF(1450, 3000));
    EXPECT_EQ(v[4].position, QPointF(2100, 3000));
    // The tray place is kept in the tag at scale 100; zones stand at the items' places.
    EXPECT_EQ(v[2].tag, T("00800|03000|0002|M|c.png"));
    ASSERT_EQ(m.ATrouver(), 5);
    EXPECT_EQ(m.Zones()[4].rectangle, QRectF(1200, 1200, 600, 450));
    EXPECT_EQ(m.Zones()[4].tag, T("01200|01200|0004|M|e.png|05"));

    // A picture 2000 twips wide: after two keys the next one goes to a new row 100 below.
    const ModelePlacement etroit = Dispose(Cinq(), false, 2000);
    EXPECT_EQ(etroit.Vignettes()[2].position, QPointF(800, 3000));
    EXPECT_EQ(etroit.Vignettes()[3].position, QPointF(150, 3550));
    EXPECT_EQ(etroit.Vignettes()[4].position, QPointF(800, 3550));
}

TEST(Placement, IntrudersJoinTheTrayOnlyWhenOnAndFixedVignettesStandAtTheirPlace)
{
    const QStringList items = {T("00300|00300|0001|M|a.png"), T("03000|00300|    |F|arbre.png"),
                               T("00000|00000|0009|I|chat.png")};
    const ModelePlacement sans = Dispose(items);
    EXPECT_FALSE(sans.Vignettes()[2].visible);
    EXPECT_EQ(sans.Vignettes()[1].position, QPointF(3000, 300));
    EXPECT_TRUE(sans.Vignettes()[1].visible);
    EXPECT_FALSE(sans.Vignettes()[1].mobile);
    EXPECT_TRUE(sans.Vignettes()[1].tag.isEmpty());
    EXPECT_EQ(sans.ATrouver(), 1);

    ModelePlacement avec = Dispose(items, true);
    avec.MélangeVignettes();
    EXPECT_TRUE(avec.Vignettes()[2].visible);
    EXPECT_TRUE(avec.Vignettes()[2].mobile);
    EXPECT_EQ(avec.Vignettes()[2].position, QPointF(800, 3000));
    EXPECT_EQ(avec.ATrouver(), 1);
}

TEST(Placement, TheShuffleLeavesFixedItemsWhereTheyAre)
{
    const QStringList depart = {T("00100|00100|0001|M|1.png"), T("00200|00200|    |F|2.png"), T("00300|00300|0003|M|3.png"),
                                T("00400|00400|0004|M|4.png"), T("00500|00500|    |F|5.png")};
    GraineAleatoire(7);
    QStringList items = depart;
    ModelePlacement::Melange(items);
    EXPECT_EQ(items[1], depart[1]);
    EXPECT_EQ(items[4], depart[4]);
    QStringList tries = items;
    tries.sort();
    QStringList attendus = depart;
    attendus.sort();
    EXPECT_EQ(tries, attendus);
    // The same seed, the same order; the order changed.
    GraineAleatoire(7);
    QStringList encore = depart;
    ModelePlacement::Melange(encore);
    EXPECT_EQ(encore, items);
    GraineAleatoire(8);
    QStringList autre = depart;
    ModelePlacement::Melange(autre);
    EXPECT_TRUE(items != depart || autre != depart);
}

TEST(Placement, ADropTakesAZoneOrGoesBackToTheTray)
{
    struct Cas {
        const char* nom;
        bool correction;
        int vignette;
        QPointF point;        // where its top left corner is dropped
        QPointF attendue;     // where it then stands
        const char* son;      // "" for none
        int trouves, erreurs;
    } cas[] = {
        // Zone 3 is 2100, 300, 600 x 450; the vignette's centre is 300, 225 from its corner.
        {"centre on the zone's left edge: not inside", false, 2, {1800, 100}, {1800, 100}, "", 0, 0},
        {"centre just inside: free zone taken", false, 2, {1801, 100}, {2100, 300}, "pointe", 0, 0},
        {"anywhere else: stays", false, 2, {3500, 2000}, {3500, 2000}, "", 0, 0},
        {"a wrong key is taken too without the immediate check", false, 3, {2150, 350}, {2100, 300}, "pointe", 0, 0},
        {"immediate check, right key", true, 2, {2150, 350}, {2100, 300}, "reussi", 1, 0},
        {"immediate check, either zone of a shared key", true, 0, {1250, 350}, {1200, 300}, "reussi", 1, 0},
        {"immediate check, wrong key: back to the tray", true, 3, {2150, 350}, {1450, 3000}, "echec", 0, 1},
    };
    for (const Cas& c : cas) {
        ModelePlacement m = Dispose(Cinq());
        m.correction = c.correction;
        m.MélangeVignettes();
        const ResultatDepot r = Depose(m, c.vignette, c.point);
        EXPECT_EQ(m.Vignettes()[c.vignette].position, c.attendue) << c.nom;
        EXPECT_EQ(r.sons.join(QLatin1Char(' ')), T(c.son)) << c.nom;
        EXPECT_EQ(m.Trouves(), c.trouves) << c.nom;
        EXPECT_EQ(m.Erreurs(), c.erreurs) << c.nom;
        EXPECT_FALSE(r.verifier) << c.nom;
    }
}

TEST(Placement, ATakenZoneSendsTheNextOneBackAndAnAcceptedZoneTakesNoSecondVignette)
{
    ModelePlacement m = Dispose(Cinq());
    m.MélangeVignettes();
    Depose(m, 2, {2110, 310});
    // Taken: the second goes back with "annule"; the first released where it stands (exactly on
    // the zone) goes back too: that is how the pupil takes a vignette back.
    EXPECT_EQ(Depose(m, 3, {2110, 310}).sons, QStringList{T("annule")});
    EXPECT_EQ(m.Vignettes()[3].position, QPointF(1450, 3000));
    EXPECT_EQ(m.AjustePosition(2, false).sons, QStringList{T("annule")});
    EXPECT_EQ(m.Vignettes()[2].position, QPointF(800, 3000));

    // A vignette dropped exactly on its free zone, as a zone at whole twips makes easy, takes it:
    // it counts no other vignette standing there but itself.
    EXPECT_EQ(Depose(m, 2, {2100, 300}).sons, QStringList{T("pointe")});
    EXPECT_EQ(m.Vignettes()[2].position, QPointF(2100, 300));

    // Immediate check: the second 0001 dropped on the accepted zone of the first goes back to
    // the tray with "annule", no error and nothing found again.
    ModelePlacement c = Dispose(Cinq());
    c.correction = true;
    c.MélangeVignettes();
    Depose(c, 0, {310, 310});
    EXPECT_FALSE(c.Vignettes()[0].mobile);
    const ResultatDepot r = Depose(c, 1, {310, 310});
    EXPECT_EQ(r.sons, QStringList{T("annule")});
    EXPECT_EQ(c.Vignettes()[1].position, QPointF(150, 3000));
    EXPECT_EQ(c.Trouves(), 1);
    EXPECT_EQ(c.Erreurs(), 0);
}

TEST(Placement, TheLastRightDropOfTheImmediateCheckAsksForTheCheck)
{
    ModelePlacement m = Dispose({T("00300|00300|0001|M|a.png"), T("01200|00300|0002|M|b.png")});
    m.correction = true;
    m.MélangeVignettes();
    EXPECT_FALSE(Depose(m, 0, {310, 310}).verifier);
    EXPECT_TRUE(Depose(m, 1, {1210, 310}).verifier);

    // Nothing to place: a drop of an intruder never asks for it.
    ModelePlacement intrus = Dispose({T("00000|00000|0009|I|chat.png")}, true);
    intrus.correction = true;
    intrus.MélangeVignettes();
    EXPECT_FALSE(Depose(intrus, 0, {310, 310}).verifier);
}

TEST(Placement, OneWrongOfFiveIsCrossedAndSentBackWhileTheFourRightOnesFreeze)
{
    // The five and an intruder, which the pupil puts on the last zone.
    QStringList items = Cinq();
    items << T("00000|00000|0009|I|chat.png");
    ModelePlacement m = Dispose(items, true);
    m.MélangeVignettes();
    Depose(m, 1, {310, 310});  // the two 0001 either way round
    Depose(m, 0, {1210, 310});
    Depose(m, 2, {2110, 310});
    Depose(m, 3, {310, 1210});
    EXPECT_FALSE(m.Fn_IsToutPlacé());
    Depose(m, 5, {1210, 1210});
    ASSERT_TRUE(m.Fn_IsToutPlacé());

    std::vector<int> croix;
    EXPECT_FALSE(m.Juge([&](int zone) {
        croix.push_back(zone);
        // The cross shows while the wrong vignette still stands on the zone.
        EXPECT_EQ(m.Vignettes()[5].position, QPointF(1200, 1200));
    }));
    EXPECT_EQ(croix, std::vector<int>{4});
    EXPECT_EQ(m.Trouves(), 4);
    EXPECT_EQ(m.Erreurs(), 1);
    EXPECT_EQ(m.Vignettes()[5].position, QPointF(2750, 3000));
    EXPECT_TRUE(m.Vignettes()[5].mobile);
    for (int v : {0, 1, 2, 3})
        EXPECT_FALSE(m.Vignettes()[v].mobile) << v;
    EXPECT_FALSE(m.Zones()[4].acceptee);
    // A second check judges only the zone left: nothing on it, nothing wrong.
    EXPECT_TRUE(m.Juge({}));
    EXPECT_EQ(m.Erreurs(), 1);
    Depose(m, 4, {1210, 1210});
    EXPECT_TRUE(m.Juge({}));
    EXPECT_EQ(m.Trouves(), 5);
}

TEST(Placement, AQuickViewGivesPositionsAndMovabilityBack)
{
    ModelePlacement m = Dispose(Cinq());
    m.MélangeVignettes();
    Depose(m, 2, {2110, 310});
    m.Juge({});
    Depose(m, 4, {3000, 2000});
    const auto etat = m.Sauve();
    m.AfficheCorrigé();
    EXPECT_EQ(m.Vignettes()[4].position, QPointF(1200, 1200));
    EXPECT_FALSE(m.Vignettes()[4].mobile);
    m.Restaure(etat);
    EXPECT_EQ(m.Vignettes()[4].position, QPointF(3000, 2000));
    EXPECT_TRUE(m.Vignettes()[4].mobile);
    // The one accepted stays frozen.
    EXPECT_FALSE(m.Vignettes()[2].mobile);
}

TEST(Placement, ADragStopsAtTheEdgeOfThePictureWhileTheOtherAxisFollows)
{
    ModelePlacement m = Dispose(Cinq());
    m.MélangeVignettes();
    m.Glisse(2, {4300, 1000}, QSizeF(kLargeur, 3600));
    EXPECT_EQ(m.Vignettes()[2].position, QPointF(800, 1000));
    m.Glisse(2, {4200, 1500}, QSizeF(kLargeur, 3600));
    EXPECT_EQ(m.Vignettes()[2].position, QPointF(4200, 1500));
    m.Glisse(2, {-5, 3200}, QSizeF(kLargeur, 3600));
    EXPECT_EQ(m.Vignettes()[2].position, QPointF(4200, 1500));
}
