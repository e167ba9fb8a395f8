// The picture reordering window: three pictures and the empty place on a background, put in
// order with clicks, checked, given up, and looked at quickly.
#include "MotsEssai.h"
#include "VignettesEssai.h"

#include "core/Script.h"
#include "exercises/numbers/ExoOrdreGr.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Republishes the window's buttons, timer, comment label and Vérifier through using-declarations,
// so that the tests can press and read them directly. It adds no behaviour, so what is tested is
// ExoOrdreGr itself.
class OrdreGr : public ExoOrdreGr {
public:
    using ExoOrdreGr::ExoOrdreGr;
    using ExoCommun::Btn_Aide;
    using ExoCommun::Btn_Commencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoOrdreGr::Timer1;
    using ExoOrdreGr::Vérifier;
    using ImageVignettes::Etiq_Commentaire;
};

// The page key's text is read trimmed: the first place's X is written with zeros.
const char* kListe = "000300    450 a.png|  1200    450 b.png|  2100    450 c.png|  3000    450 #Dernière|";

class OrdreGrTest : public MotsTest {
protected:
    // Builds a page from the list and any further keys, then shows the window, because the tests
    // ask isVisible(), which is false for any child of a window not shown. At 15 twips to the
    // pixel the pictures of 40 pixels start at x = 20, 80 and 140, and the empty place at 200.
    std::unique_ptr<OrdreGr> Lance(const QString& autres = {}, const char* liste = kListe)
    {
        SonsRetour();
        const QString cles = T("<Texte.ListeVignettes>") + T(liste)
            + T("</Texte.ListeVignettes><Data.ImageFichier>fond.png</Data.ImageFichier>") + autres;
        auto f = MotsTest::Lance<OrdreGr>(DescriptionMots({EcranExercice(cles)}),
                                          {{"fond.png", Png(QSize(300, 100), Qt::white)},
                                           {"a.png", Png(QSize(40, 40), Qt::red)},
                                           {"b.png", Png(QSize(40, 40), Qt::green)},
                                           {"c.png", Png(QSize(40, 40), Qt::blue)}});
        f->show();
        return f;
    }
    // A click on the picture of place k (from 0).
    static void Clique(OrdreGr& f, int k) { CliqueAuMilieu(f.Vignettes()[k]); }
    static void Range(OrdreGr& f) { RangeImages(f); }
    // Reads a result from the exchange text; the tests call it after Btn_Suite has been clicked.
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
};

} // namespace

// Follows one page from a wrong order to the right one. The score comes from 3 found less 2
// errors, so 1 of 3, written 033.
TEST_F(OrdreGrTest, TwoWrongPlacesCountOnceThenThePageEndsInOrder)
{
    auto f = Lance();
    EXPECT_EQ(f->Modele().Vide(), 0);
    EXPECT_TRUE(f->Btn_Vérifier->isVisible());
    EXPECT_FALSE(f->Btn_Vérifier->isEnabled());
    Range(*f);
    ASSERT_TRUE(f->Btn_Vérifier->isEnabled());
    // From the order: a to the empty place, c to place 1, a to place 3: places 1 and 3 wrong.
    Clique(*f, 0);
    // The picture of place 1 has gone to place 4, so the gap is no longer at the end and the order
    // cannot be checked yet.
    EXPECT_FALSE(f->Btn_Vérifier->isEnabled());
    Clique(*f, 2);
    Clique(*f, 3);
    // The order is now c, b, a with the gap back in last place, which makes the check available
    // although two pictures are wrong.
    ASSERT_TRUE(f->Btn_Vérifier->isEnabled());
    SauveCapture(f.get(), T("ordre-avant-verification"));
    f->Btn_Vérifier->click();
    SauveCapture(f.get(), T("ordre-verifie"));
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Il en reste 2 à trouver"));
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 2);
    EXPECT_FALSE(f->Vignettes()[1]->EstActif()) << "a validated place is frozen";
    EXPECT_TRUE(f->Vignettes()[0]->EstActif());

    // Place 1 empty, then back as it was: the same places still wrong add no error.
    Clique(*f, 0);
    // The picture of place 1 went to the gap at place 4 with the click before; this one brings it
    // back, so the check below judges the same c, b, a.
    Clique(*f, 3);
    f->Btn_Vérifier->click();
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 2);
    Range(*f);
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisible());
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("3"));
    EXPECT_EQ(Bilan("[BILAN.NB_FAUX]"), T("2"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("033"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T(" ===> Erreur sur l'item :\\cf1  1\\cf0")));
    EXPECT_TRUE(rapport.contains(T(" ===> Erreur sur l'item :\\cf1  3\\cf0")));
    EXPECT_TRUE(rapport.contains(T("A trouver : 3 - Trouvés : 3 - Erreurs : 2")));
}

// Gives up on the order a, gap, c, b. Places 1 and 3 are right, so 2 are found; b in place 4 and
// the gap at place 2 make 2 errors, and 2 less 2 leaves a score of 0.
TEST_F(OrdreGrTest, TheGiveUpWithTheEmptyPlaceAtTwoShowsTheOrderAndScoresWhatWasRight)
{
    auto f = Lance();
    Range(*f);
    Clique(*f, 1);  // b to the last place, place 2 empty
    f->Vérifier(ModeVerification::Passer);
    SauveCapture(f.get(), T("ordre-abandon"));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(f->Vignettes()[k]->isVisible()) << k;
    // Showing the solution moves the gap back to the last place, so that place has no picture to
    // show.
    EXPECT_FALSE(f->Vignettes()[3]->isVisible());
    ASSERT_TRUE(f->Btn_Suite->isVisible());
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T(" ===> Erreur sur l'item :\\cf1  4\\cf0")));
    EXPECT_TRUE(rapport.contains(T(" ===> Oubli sur l'item :\\cf1  2\\cf0")));
    EXPECT_TRUE(rapport.contains(T("A trouver : 3 - Trouvés : 2 - Erreurs : 2")));
}

// Uses up both quick views, clicks twice beside the pictures, then finishes without error. The
// score stays 100: views and stray clicks are reported but take nothing off.
TEST_F(OrdreGrTest, QuickViewsAreCountedAndClicksBesideThePicturesAreReported)
{
    auto f = Lance(T("<Data.NombreAideFugitives>2</Data.NombreAideFugitives>"));
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - nombre d'essais : 2"));
    f->Btn_Aide->click();
    SauveCapture(f.get(), T("ordre-vue-rapide"));
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - nombre d'essais : 1"));
    // 100 ms for each of the three pictures plus 500 ms, so 800 ms.
    EXPECT_EQ(f->Timer1->interval(), 3 * 100 + 500);
    EXPECT_TRUE(f->Vignettes()[0]->isVisible()) << "the first place shows its picture";
    EXPECT_FALSE(f->Vignettes()[3]->isVisible());
    EXPECT_FALSE(f->Toile()->isEnabled());
    // The timer's handler is called by hand, which ends the view at once instead of waiting for
    // the 800 ms.
    f->Timer1_Timer();
    EXPECT_FALSE(f->Vignettes()[0]->isVisible()) << "back to the pupil's order: place 1 empty";
    f->Btn_Aide->click();
    f->Timer1_Timer();
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - nombre d'essais : 0"));
    EXPECT_FALSE(f->Btn_Aide->isEnabled());

    // Two clicks on the background, beside the pictures.
    QTest::mouseClick(f->Toile(), Qt::LeftButton, {}, QPoint(290, 95));
    // Both points have x = 290, to the right of the last place, which ends at pixel 240.
    QTest::mouseClick(f->Toile(), Qt::LeftButton, {}, QPoint(290, 5));
    EXPECT_EQ(f->ClicsDehors(), 2);
    Range(*f);
    f->Btn_Vérifier->click();
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_AIDES]"), T("2"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("Clics en dehors des zones : 2\\par")));
}

// With no entry starting with # there is no gap to move a picture into, so the page has nothing to
// play: it offers Btn_Suite at once and scores 100. The numbers are padded with zeros here and
// with spaces in kListe; both forms are read.
TEST_F(OrdreGrTest, AListWithoutTheEmptyPlaceShowsItsPicturesAndEnds)
{
    auto f = Lance({}, "000300 000450 a.png|001200 000450 b.png|");
    EXPECT_TRUE(f->Btn_Suite->isVisible());
    EXPECT_FALSE(f->Btn_Vérifier->isVisible());
    EXPECT_TRUE(f->Vignettes()[0]->isVisible());
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
}
