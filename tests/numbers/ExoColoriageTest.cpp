// The colouring by model window on a drawing of seven regions side by side: five to colour,
// one to leave white and one left alone.
#include "ColoriageEssai.h"
#include "MotsEssai.h"
#include "support/Modales.h"

#include "core/BoiteImage.h"
#include "core/Script.h"
#include "exercises/numbers/Coloriage.h"
#include "exercises/numbers/ExoColoriage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Makes the pots, the drawing, the timer and the page buttons reachable; it overrides nothing.
class Coloriage : public ExoColoriage {
public:
    using ExoColoriage::ExoColoriage;
    using ExoColoriage::Btn_Défaire;
    using ExoColoriage::Etiq_Commentaire;
    using ExoColoriage::Godet;
    using ExoColoriage::Picture1;
    using ExoColoriage::Timer1;
    using ExoCommun::Btn_Aide;
    using ExoCommun::Btn_Commencer;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Vérifier;
};

// Red, green, blue, red, green; white; left alone.
const char* kPoints = "<Texte.ListePoints>00010 00010 255¬00030 00010 65280¬00050 00010 16711680¬"
                      "00070 00010 255¬00090 00010 65280¬00110 00010 16777215¬00130 00010 14084329"
                      "</Texte.ListePoints><Data.ImageFichier>maison.png</Data.ImageFichier>";

class ColoriageTest : public MotsTest {
protected:
    // Further tags go after the points and the picture name, so a test can add an option without
    // writing the seven regions again.
    std::unique_ptr<Coloriage> Lance(const char* autres = "")
    {
        SonsRetour();
        return MotsTest::Lance<Coloriage>(DescriptionMots({EcranExercice(T(kPoints) + T(autres))}),
                                          {{"maison.png", DessinBandes(7)}});
    }
    // Regions are numbered from 0 at the left in the order of kPoints. Pots 0, 1 and 2 are red,
    // green and blue, the order in which the colours first come in that list.
    static void Peint(Coloriage& f, int pot, int region) { PeintBande(&f, pot, region); }
    static QRgb Region(Coloriage& f, int region) { return CouleurBande(&f, region); }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
};

// The points write colours as decimal numbers with red in the low byte, the reverse of QRgb: 255
// is red, 65280 green, and 16711680, or 255 x 65536, is blue.
constexpr QRgb kRouge = qRgb(255, 0, 0);
constexpr QRgb kVert = qRgb(0, 255, 0);
constexpr QRgb kBleu = qRgb(0, 0, 255);
constexpr QRgb kBlanc = qRgb(255, 255, 255);

} // namespace

TEST_F(ColoriageTest, ACheckFixesTheRightRegionsErasesTheWrongOneAndAsksForTheRest)
{
    auto f = Lance();
    // Red and green are each wanted twice but have one pot: three colours, and one pot more.
    ASSERT_EQ(f->Godet.size(), 4);
    EXPECT_TRUE(f->Picture1->isEnabled());
    Peint(*f, 0, 0);
    Peint(*f, 1, 1);
    Peint(*f, 2, 2);
    Peint(*f, 0, 3);
    Peint(*f, 0, 4);  // red instead of green
    // Painting judges nothing: the wrong red stays until the check.
    EXPECT_EQ(Region(*f, 4), kRouge);
    EXPECT_TRUE(f->Btn_Défaire->isEnabled());
    SauveCapture(f.get(), T("coloriage-peint"));
    f->Btn_Vérifier->click();
    SauveCapture(f.get(), T("coloriage-verifie"));
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Il en reste 1 à trouver"));
    // Of the five regions painted, the four right ones keep their colour and are locked; only the
    // wrong one returns to white, to be painted again.
    EXPECT_EQ(Region(*f, 4), kBlanc);
    EXPECT_EQ(Region(*f, 0), kRouge);
    // A check closes the undo history, so a paint already judged cannot be taken back.
    EXPECT_FALSE(f->Btn_Défaire->isEnabled());
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 1);

    // The white and left-alone regions, left white, are neither found nor errors.
    Peint(*f, 1, 4);
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("5"));
    // One wrong region costs one error here: (5 - 1) / 5 gives 80.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("080"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 5 - Trouvés : 5 - Erreurs : 1")));
}

TEST_F(ColoriageTest, FixedRegionsComeBackWithUndoAndAPaintedWhiteRegionIsAnError)
{
    auto f = Lance();
    Peint(*f, 0, 0);
    Peint(*f, 2, 5);  // the region to leave white
    Peint(*f, 1, 6);  // the region left alone
    f->Btn_Vérifier->click();
    // Two regions that should have stayed white were painted, for two errors; the right red one is
    // the only one found.
    EXPECT_EQ(f->Compte().ErreursPage, 2);
    EXPECT_EQ(f->Compte().TrouvesPage, 1);
    Peint(*f, 1, 1);
    // Undo returns to the drawing as the check left it, not to the blank one: region 1 is white
    // again but region 0 keeps its red.
    f->Btn_Défaire->click();
    EXPECT_EQ(Region(*f, 0), kRouge) << "found at the check, now fixed";
    EXPECT_EQ(Region(*f, 1), kBlanc);
    // One paint since the check, one undo: nothing remains to take back.
    EXPECT_FALSE(f->Btn_Défaire->isEnabled());
    // A fill into the fixed region: refused.
    Peint(*f, 1, 0);
    EXPECT_EQ(Region(*f, 0), kRouge);
}

TEST_F(ColoriageTest, TheGiveUpHatchesTheMissingRegionsInWhite)
{
    auto f = Lance();
    Peint(*f, 0, 0);
    f->Vérifier(ModeVerification::Passer);
    SauveCapture(f.get(), T("coloriage-abandon"));
    const QImage& dessin = f->Picture1->Dessin();
    // Follows one row of pixels across region 1, each region being 20 pixels wide, so that both
    // the hatch lines and the model's green between them are met.
    for (int x = 22; x < 40; ++x) {
        const QRgb attendu = SurHachure(x, 10) ? kBlanc : kVert;
        ASSERT_EQ(dessin.pixel(x, 10), attendu) << x;
    }
    // Region 2 in the same pattern: 53 falls on a hatch line, 54 beside it shows the model's blue.
    EXPECT_EQ(dessin.pixel(53, 10), kBlanc);
    EXPECT_EQ(dessin.pixel(54, 10), kBleu);
    EXPECT_EQ(Region(*f, 6), kBlanc) << "the left-alone region is not shown";
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    // One region of five was found before the give-up, and the four shown add no errors: 1 / 5
    // gives 20.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("020"));
}

TEST_F(ColoriageTest, QuickViewsShowTheModelForAWhileThenThePupilsPaint)
{
    auto f = Lance("<Data.NombreAideFugitives>2</Data.NombreAideFugitives>");
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - nombre d'essais : 2"));
    EXPECT_TRUE(f->Btn_Aide->isEnabled());
    // Blue where the model has red, so that region 0 tells the model from the pupil's own paint,
    // both during the view and after it.
    Peint(*f, 2, 0);
    f->Btn_Aide->click();
    // The view is spent at the click, not when it ends.
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - nombre d'essais : 1"));
    EXPECT_EQ(Region(*f, 0), kRouge);
    EXPECT_EQ(Region(*f, 1), kVert);
    // The drawing is closed while the model shows; a paint made then would land on the model and
    // not on the pupil's work.
    EXPECT_FALSE(f->Picture1->isEnabled());
    EXPECT_TRUE(f->Timer1->isActive());
    // 50 ms for each of the seven points listed plus 500 ms, so 850 ms in all: a drawing with more
    // regions stays longer.
    EXPECT_EQ(f->Timer1->interval(), 7 * 50 + 500);
    SauveCapture(f.get(), T("coloriage-vue-rapide"));
    f->Timer1_Timer();
    EXPECT_EQ(Region(*f, 0), kBleu);
    EXPECT_EQ(Region(*f, 1), kBlanc);
    EXPECT_TRUE(f->Picture1->isEnabled());
    f->Btn_Aide->click();
    f->Timer1_Timer();
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - nombre d'essais : 0"));
    // The button goes dead with the last view used, once the pupil's paint is back.
    EXPECT_FALSE(f->Btn_Aide->isEnabled());
}

TEST_F(ColoriageTest, ManyColoursKeepEveryPotWholeAndClearOfTheCheckButton)
{
    // Lance always uses kPoints, so this page is launched directly and has to set up the sounds
    // itself.
    SonsRetour();
    // Seven different colours, none of them white, give the longest row of pots in these tests.
    const char* sept = "<Texte.ListePoints>00010 00010 255¬00030 00010 65280¬00050 00010 16711680¬"
                       "00070 00010 65535¬00090 00010 16776960¬00110 00010 16711935¬00130 00010 8421504"
                       "</Texte.ListePoints><Data.ImageFichier>maison.png</Data.ImageFichier>";
    auto f = MotsTest::Lance<Coloriage>(DescriptionMots({EcranExercice(T(sept))}), {{"maison.png", DessinBandes(7)}});
    ASSERT_EQ(f->Godet.size(), 8);
    // An empty rectangle intersects nothing, so without this the loop below would pass even if the
    // button had not been laid out.
    ASSERT_FALSE(f->Btn_Vérifier->geometry().isEmpty());
    for (QPushButton* pot : f->Godet) {
        EXPECT_FALSE(pot->geometry().intersects(f->Btn_Vérifier->geometry())) << pot->accessibleName().toStdString();
        EXPECT_TRUE(f->rect().contains(pot->geometry())) << pot->accessibleName().toStdString();
        // Guards against making room by squeezing the pots to slivers.
        EXPECT_GT(pot->width(), 10);
    }
    // The last pot paints as the others do.
    Peint(*f, 7, 0);
    // The pot after the seven colours is the white one.
    EXPECT_EQ(Region(*f, 0), kBlanc);
}

TEST_F(ColoriageTest, AfterTheLevelChoiceAndSuiteTheModelWaitsOnCommencerThenTheWorkStartsOnThePots)
{
    SonsRetour();
    const QString page = EcranExercice(T(kPoints) + T("<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>"));
    // Two equal pages, because the wait on "Commencer" is checked twice: after the level choice
    // and after "Suite".
    auto f = MotsTest::Lance<Coloriage>(
        DescriptionMots({page, page}, "<Flag.Differenciation>1</Flag.Differenciation><Flag.PasserEcran>1</Flag.PasserEcran>"),
        {{"maison.png", DessinBandes(7)}});
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // The level by Enter on its button; then the model, and the focus on "Commencer".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(f->Btn_Commencer->isVisibleTo(f.get()));
    EXPECT_EQ(f->focusWidget(), f->Btn_Commencer);
    QTest::keyClick(f->Btn_Commencer, Qt::Key_Return);
    ASSERT_FALSE(f->Godet.isEmpty());
    // The focus must leave "Commencer" for a pot. If it landed on the check button, an Enter
    // pressed once too often would judge a blank drawing.
    EXPECT_EQ(f->focusWidget(), f->Godet[0]);
    QTest::keyClick(f->Godet[0], Qt::Key_Return);
    // Enter on a pot only picks its colour: no check ran, so no error was counted.
    EXPECT_EQ(f->Compte().ErreursPage, 0);
    EXPECT_FALSE(f->Btn_Suite->isVisibleTo(f.get()));

    // "Suite" after the give-up: the next model waits on "Commencer" too.
    RepondDialogue("Btn_Gauche");
    // Opens a question that blocks until it is answered, hence the answer prepared just before the
    // click.
    f->Btn_Passer->click();
    ASSERT_EQ(f->focusWidget(), f->Btn_Suite);
    QTest::keyClick(f->Btn_Suite, Qt::Key_Return);
    ASSERT_TRUE(f->Btn_Commencer->isVisibleTo(f.get()));
    EXPECT_EQ(f->focusWidget(), f->Btn_Commencer);
}
