// The placing window on a picture 300 x 200 pixels: three pictures to place on their zones
// (keys 0001, 0002, 0003) and an intruder, dragged with the mouse.
#include "MotsEssai.h"
#include "VignettesEssai.h"

#include "core/Script.h"
#include "exercises/numbers/ExoPlaceMath.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Republishes the buttons, the quick view's timer, the comment label and Vérifier for the tests,
// and changes nothing in how ExoPlaceMath works.
class PlaceMath : public ExoPlaceMath {
public:
    using ExoPlaceMath::ExoPlaceMath;
    using ExoCommun::Btn_Aide;
    using ExoCommun::Btn_Recommencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoPlaceMath::Vérifier;
    using ExoPlaceMath::minuterie1;
    using ImageVignettes::Etiq_Commentaire;
};

// Ends each item with the ¬ sign, the last one included, as the list key separates its items; the
// fields inside an item are separated by bars.
QString Liste(const QStringList& items)
{
    QString texte;
    for (const QString& item : items)
        texte += item + QChar(0x00AC);
    return texte;
}

const QStringList kItems = {T("00150|02250|    | |"), T("00300|00300|0001|M|a.png"), T("01500|00300|0002|M|b.png"),
                            T("02700|00300|0003|M|c.png"), T("00000|00000|0009|I|x.png")};

class PlaceMathTest : public MotsTest {
protected:
    // Builds the page with the four pictures over a background of 300 x 200 pixels, which is 4500
    // x 3000 twips. It does not call show() itself, so a test that looks at a widget before
    // dragging anything uses isVisibleTo(), which does not depend on the window being shown.
    std::unique_ptr<PlaceMath> Lance(const QString& autres = {}, const QStringList& items = kItems)
    {
        SonsRetour();
        const QString cles = T("<Texte.ListeVignettes>") + Liste(items)
            + T("</Texte.ListeVignettes><Data.ImageFichier>fond.png</Data.ImageFichier><Flag.IntrusM>1</Flag.IntrusM>")
            + autres;
        return MotsTest::Lance<PlaceMath>(DescriptionMots({EcranExercice(cles)}),
                                          {{"fond.png", Png(QSize(300, 200), Qt::white)},
                                           {"a.png", Png(QSize(40, 30), Qt::red)},
                                           {"b.png", Png(QSize(40, 30), Qt::green)},
                                           {"c.png", Png(QSize(40, 30), Qt::blue)},
                                           {"x.png", Png(QSize(40, 30), Qt::gray)}});
    }
    // Finds a picture by its key at each use. Do not keep the pointer across a restart, which lays
    // the pictures out again.
    static ElementDessin* V(PlaceMath& f, const char* cle) { return VignetteQuiContient(&f, T(cle)); }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
};

} // namespace

// Puts the intruder in the zone of 0003 with the two other pictures right. The check costs one
// error, and once 0003 is placed the score is 3 found less 1 error, so 2 of 3, written 067.
TEST_F(PlaceMathTest, OneWrongPictureIsSentBackThenThePageEndsWhenAllAreRight)
{
    auto f = Lance();
    ASSERT_EQ(f->Modele().ATrouver(), 3);
    EXPECT_TRUE(V(*f, "0009")->isVisibleTo(f.get()));
    GlisseVignette(V(*f, "0009"), {2710, 310});  // the intruder on the zone of 0003
    GlisseVignette(V(*f, "0001"), {310, 310});
    // Two zones are filled out of three, so there is nothing to check yet. The next drop fills the
    // last one, and the button appears even though the intruder holds a zone: being full counts,
    // not being right.
    EXPECT_FALSE(f->Btn_Vérifier->isVisible());
    GlisseVignette(V(*f, "0002"), {1510, 310});
    // Dropped 10 twips off in x and y, the picture is drawn onto the exact corner of its zone.
    EXPECT_EQ(V(*f, "0002")->Position(), QPointF(1500, 300));
    ASSERT_TRUE(f->Btn_Vérifier->isVisible());
    SauveCapture(f.get(), T("placement-pose"));
    f->Btn_Vérifier->click();
    SauveCapture(f.get(), T("placement-verifie"));
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Il en reste 1 à trouver"));
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 1);
    // The success sound is not played for the two right pictures of a check that leaves something
    // to find.
    EXPECT_EQ(SonsJoues(moteur, T("reussi")), 0);
    EXPECT_NE(V(*f, "0009")->Position(), QPointF(2700, 300));
    EXPECT_FALSE(V(*f, "0001")->EstActif());
    EXPECT_TRUE(V(*f, "0003")->EstActif());

    // Misses the corner by 10 twips on the other side, above and to the left, and must still be
    // caught by the zone.
    GlisseVignette(V(*f, "0003"), {2690, 290});
    ASSERT_TRUE(f->Btn_Vérifier->isVisible());
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisible());
    EXPECT_FALSE(V(*f, "0009")->isVisible()) << "intruders hide at the end of the page";
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("3"));
    EXPECT_EQ(Bilan("[BILAN.NB_FAUX]"), T("1"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("067"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 3 - Trouvés : 3 - Erreurs : 1")));
}

// Takes a quick view while the pictures are deliberately wrong, with 0003 off its zone and the
// intruder in its place. Everything the view changes must come back: positions, the check button
// and the canvas.
TEST_F(PlaceMathTest, AQuickViewShowsTheSolutionThenGivesPositionsAndTheCheckBack)
{
    auto f = Lance(T("<Data.FugitivesM>1</Data.FugitivesM>"));
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - Nombre d'essais : 1"));
    GlisseVignette(V(*f, "0001"), {310, 310});
    GlisseVignette(V(*f, "0002"), {1510, 310});
    GlisseVignette(V(*f, "0003"), {2710, 310});
    ASSERT_TRUE(f->Btn_Vérifier->isVisible());
    // Leaves 0003 on the picture but away from every zone, then fills the freed zone with the
    // intruder, so that the check is enabled before the view and its return can be tested.
    GlisseVignette(V(*f, "0003"), {3600, 1500});
    GlisseVignette(V(*f, "0009"), {2710, 310});
    // The position is read back rather than written as a constant, since it is where the drop
    // really left the picture that must be restored.
    const QPointF ailleurs = V(*f, "0003")->Position();
    ASSERT_TRUE(f->Btn_Vérifier->isEnabled());

    f->Btn_Aide->click();
    SauveCapture(f.get(), T("placement-vue-rapide"));
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - Nombre d'essais : 0"));
    EXPECT_EQ(V(*f, "0003")->Position(), QPointF(2700, 300));
    EXPECT_FALSE(f->Btn_Vérifier->isEnabled());
    EXPECT_FALSE(f->Toile()->isEnabled());
    // 300 ms for each of the three pictures plus 500 ms, so 1400 ms.
    EXPECT_EQ(f->minuterie1->interval(), 3 * 300 + 500);
    f->minuterie1_Timer();
    EXPECT_EQ(V(*f, "0003")->Position(), ailleurs);
    EXPECT_EQ(V(*f, "0009")->Position(), QPointF(2700, 300));
    EXPECT_TRUE(V(*f, "0003")->EstActif());
    EXPECT_TRUE(f->Btn_Vérifier->isEnabled());
    EXPECT_TRUE(f->Toile()->isEnabled());
    EXPECT_FALSE(f->Btn_Aide->isEnabled()) << "no view left and no help";
}

// With the immediate check each drop is judged as it happens, so Btn_Vérifier does not appear and
// the last right drop ends the page. The one wrong drop gives 3 found less 1 error, so 067.
TEST_F(PlaceMathTest, TheImmediateCheckSendsAWrongDropBackAndEndsWithTheLastRightOne)
{
    auto f = Lance(T("<Flag.CorrectionM>1</Flag.CorrectionM>"));
    EXPECT_FALSE(f->Btn_Recommencer->isEnabled());
    // The tray position must be noted before the drag, because a wrong drop has to bring the
    // picture back to exactly this point.
    const QPointF plateau = V(*f, "0003")->Position();
    GlisseVignette(V(*f, "0003"), {310, 310});
    EXPECT_EQ(V(*f, "0003")->Position(), plateau);
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 1);
    GlisseVignette(V(*f, "0001"), {310, 310});
    GlisseVignette(V(*f, "0002"), {1510, 310});
    EXPECT_FALSE(f->Btn_Suite->isVisible());
    GlisseVignette(V(*f, "0003"), {2710, 310});
    ASSERT_TRUE(f->Btn_Suite->isVisible());
    EXPECT_FALSE(f->Btn_Vérifier->isVisible());
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("067"));
}

// Nothing was placed, so the give-up counts no errors, only 0 found of 3. The success sound is
// heard once for the whole solution, not once for each picture.
TEST_F(PlaceMathTest, TheGiveUpWithNothingPlacedShowsTheSolutionAndScoresNothing)
{
    auto f = Lance();
    f->Vérifier(ModeVerification::Passer);
    EXPECT_EQ(SonsJoues(moteur, T("reussi")), 1);
    EXPECT_EQ(V(*f, "0002")->Position(), QPointF(1500, 300));
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T(" ===> \\cf1  Abandon sur cette feuille\\cf0")));
    EXPECT_TRUE(rapport.contains(T("A trouver : 3 - Trouvés : 0 - Erreurs : 0")));
}

// Keeps only the item without a picture and the intruder. With 0 items to find there is no share
// to work out, and the page must count as fully right.
TEST_F(PlaceMathTest, APageWithNothingToPlaceEndsAtOnceAndScoresFull)
{
    auto f = Lance({}, {kItems[0], kItems[4]});
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("0"));
}

// The item count grows to 6, 3 for each time the page is laid out, while the score stays 100: it
// is worked out on the 3 items of the page as finished, since 3 of 6 would give 050.
TEST_F(PlaceMathTest, TheRestartLaysThePageOutAgainAndCountsItsItemsOnceMore)
{
    auto f = Lance();
    ASSERT_TRUE(f->Btn_Recommencer->isEnabled());
    GlisseVignette(V(*f, "0001"), {310, 310});
    GlisseVignette(V(*f, "0002"), {1510, 310});
    GlisseVignette(V(*f, "0003"), {2710, 310});
    ASSERT_TRUE(f->Btn_Vérifier->isVisible());
    f->Btn_Recommencer->click();
    EXPECT_FALSE(f->Btn_Vérifier->isVisible());
    // Three pictures and the intruder: the old ones must be gone, or a lookup by key could find a
    // picture of the first layout.
    EXPECT_EQ(f->findChildren<ElementDessin*>().size(), 4);
    for (const char* cle : {"0001", "0002", "0003"})
        EXPECT_GE(V(*f, cle)->Position().y(), 2250) << cle << " is back in the tray";
    GlisseVignette(V(*f, "0001"), {310, 310});
    GlisseVignette(V(*f, "0002"), {1510, 310});
    GlisseVignette(V(*f, "0003"), {2710, 310});
    f->Btn_Vérifier->click();
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("6"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
}
