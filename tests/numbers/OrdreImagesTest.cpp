// The picture reordering model: the list of places, the shuffle, the moves and the checks.
#include "support/Soutien.h"

#include "core/Aleatoire.h"
#include "core/PagesExercice.h"
#include "exercises/numbers/OrdreImages.h"

#include <gtest/gtest.h>

namespace {

// Three pictures and the empty place last.
const char* kQuatre = "   300    450 graine.png|  1500    450 pousse.png|  2700    450 tige.png|  3900    450 #Dernière|";

ModeleOrdreGr Quatre(const QList<int>& ordre = {4, 2, 3, 1})
{
    ModeleOrdreGr m;
    m.Lit(T(kQuatre), 100);
    m.Melange(ordre);
    return m;
}

// The run of a check: report lines, and the flashes as "place:sound".
struct Journal {
    QStringList lignes;
    QStringList eclairs;
    SuiviOrdre suivi()
    {
        return {[this](const QString& l) { lignes << l; },
                [this](int place, const QString& son) { eclairs << QString::number(place + 1) + QLatin1Char(':') + son; }};
    }
};

} // namespace

TEST(OrdreImages, ThePlacesAreReadInCharactersAtTheScreenScale)
{
    ModeleOrdreGr m;
    m.Lit(T(kQuatre) + T("ignored"), 125);
    ASSERT_EQ(m.N(), 4);
    EXPECT_EQ(m.Places()[1].position, QPointF(1875, 562.5));
    EXPECT_EQ(m.Places()[1].juste, T("pousse.png"));
    EXPECT_EQ(m.Places()[3].juste, kPlaceVide);
    EXPECT_TRUE(m.Jouable());
    // Before the shuffle every place shows its own picture.
    EXPECT_EQ(m.ImageMontree(0), T("graine.png"));
    EXPECT_EQ(m.ImageMontree(3), QString());

    ModeleOrdreGr sansVide;
    sansVide.Lit(T("   300    450 a.png|  1500    450 b.png|"), 100);
    EXPECT_FALSE(sansVide.Jouable());
    ModeleOrdreGr rien;
    rien.Lit(T("no bar"), 100);
    EXPECT_EQ(rien.N(), 0);
    EXPECT_FALSE(rien.Jouable());
}

TEST(OrdreImages, TheShuffleEmptiesTheFirstPlace)
{
    // Order 2, 3, 1 after the empty place: places 2 and 3 start right.
    ModeleOrdreGr m = Quatre();
    EXPECT_EQ(m.Vide(), 0);
    EXPECT_EQ(m.NbImages(), 3);
    EXPECT_EQ(m.ImageMontree(0), QString());
    EXPECT_EQ(m.ImageMontree(1), T("pousse.png"));
    EXPECT_EQ(m.ImageMontree(2), T("tige.png"));
    EXPECT_EQ(m.ImageMontree(3), T("graine.png"));
    EXPECT_FALSE(m.VerificationPossible());

    // With the program's shuffle, place 2 never starts with the picture of place 1.
    for (std::uint64_t graine = 1; graine <= 20; ++graine) {
        GraineAleatoire(graine);
        ModeleOrdreGr h;
        h.Lit(T(kQuatre), 100);
        h.Melange(QList<int>{4} + MelangeNumeros(3, 1));
        EXPECT_EQ(h.Vide(), 0);
        EXPECT_NE(h.ImageMontree(1), T("graine.png")) << graine;
    }
}

TEST(OrdreImages, OnlyAMoveThatEmptiesTheLastPlaceAllowsTheCheck)
{
    ModeleOrdreGr m = Quatre();
    EXPECT_TRUE(m.Deplace(3));  // the seed from place 4 to place 1
    EXPECT_EQ(m.ImageMontree(0), T("graine.png"));
    EXPECT_EQ(m.Vide(), 3);
    EXPECT_FALSE(m.Deplace(2));
    EXPECT_EQ(m.ImageMontree(3), T("tige.png"));
    EXPECT_TRUE(m.Deplace(3));
    // The empty place takes no move.
    EXPECT_TRUE(m.Deplace(3));
    EXPECT_EQ(m.Vide(), 3);
}

TEST(OrdreImages, AWrongPlaceCountsOnceOverTwoChecks)
{
    ModeleOrdreGr m = Quatre();
    m.Deplace(2);  // stem into place 1
    m.Deplace(3);  // seed into place 3
    // Places: stem, sprout, seed, empty: 1 and 3 wrong, 2 right.
    ASSERT_TRUE(m.VerificationPossible());
    Journal j;
    EXPECT_FALSE(m.Verifie(false, j.suivi()));
    EXPECT_EQ(j.eclairs, (QStringList{T("1:echec"), T("2:reussi"), T("3:echec")}));
    EXPECT_EQ(j.lignes, (QStringList{T(" ===> Erreur sur l'item :\\cf1  1\\cf0\\par \r\n"),
                                     T(" ===> Erreur sur l'item :\\cf1  3\\cf0\\par \r\n")}));
    EXPECT_EQ(m.Erreurs(), 2);
    EXPECT_EQ(m.Trouves(), 1);
    EXPECT_EQ(m.Places()[1].marqueur, Marqueur::Vert);
    EXPECT_FALSE(m.Places()[1].active);
    EXPECT_TRUE(m.Places()[0].marqueurVisible);
    EXPECT_TRUE(m.Places()[0].active);

    // Stem to the empty place, seed to place 1, stem to place 3: everything is right.
    m.Deplace(0);  // stem to place 4
    m.Deplace(2);  // seed to place 1
    m.Deplace(3);  // stem to place 3
    Journal k;
    EXPECT_TRUE(m.Verifie(false, k.suivi()));
    EXPECT_TRUE(k.lignes.isEmpty());
    EXPECT_EQ(m.Erreurs(), 2);
    EXPECT_EQ(m.Trouves(), 3);

    // A place still wrong at the second check adds no error.
    ModeleOrdreGr n = Quatre();
    n.Deplace(2);
    n.Deplace(3);
    Journal a;
    n.Verifie(false, a.suivi());
    n.Deplace(0);  // stem out of place 1, place 1 empty
    n.Deplace(3);  // stem back into place 1: still wrong
    Journal b;
    EXPECT_FALSE(n.Verifie(false, b.suivi()));
    EXPECT_TRUE(b.lignes.isEmpty());
    EXPECT_TRUE(b.eclairs.isEmpty());
    EXPECT_EQ(n.Erreurs(), 2);
}

TEST(OrdreImages, TheGiveUpWithTheEmptyPlaceAtTwoShowsTheOrder)
{
    ModeleOrdreGr m = Quatre();
    m.Deplace(1);  // sprout into place 1, place 2 empty
    // Places: sprout, empty, stem, seed.
    Journal j;
    EXPECT_TRUE(m.Verifie(true, j.suivi()));
    EXPECT_EQ(j.eclairs, (QStringList{T("1:echec"), T("3:reussi"), T("4:echec"), T("2:echec")}));
    EXPECT_EQ(j.lignes, (QStringList{T(" ===> Erreur sur l'item :\\cf1  1\\cf0\\par \r\n"),
                                     T(" ===> Erreur sur l'item :\\cf1  4\\cf0\\par \r\n"),
                                     T(" ===> \\cf1  Abandon sur cette feuille\\cf0\\par \r\n"),
                                     T(" ===> Oubli sur l'item :\\cf1  2\\cf0\\par \r\n")}));
    EXPECT_EQ(m.Erreurs(), 3);
    EXPECT_EQ(m.Trouves(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.ImageMontree(i), m.Places()[i].juste);
    EXPECT_EQ(m.ImageMontree(3), QString());
    EXPECT_FALSE(m.Places()[3].marqueurVisible);
    EXPECT_TRUE(m.Places()[0].marqueurVisible);
}

TEST(OrdreImages, AQuickViewShowsTheOrderThenThePupilsPictures)
{
    ModeleOrdreGr m = Quatre();
    m.Deplace(3);
    m.MontreSolution();
    EXPECT_EQ(m.ImageMontree(2), T("tige.png"));
    EXPECT_EQ(m.ImageMontree(3), QString());
    EXPECT_FALSE(m.Places()[0].active);
    m.Deplace(0);
    EXPECT_EQ(m.Vide(), 3);
    m.FinSolution();
    EXPECT_EQ(m.ImageMontree(0), T("graine.png"));
    EXPECT_EQ(m.ImageMontree(3), QString());
    EXPECT_TRUE(m.Places()[0].active);
    EXPECT_TRUE(m.Deplace(3));
    EXPECT_EQ(m.Vide(), 3);
}
