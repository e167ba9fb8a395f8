// The colouring by sums window on five regions side by side: red 4, 6, 3 and blue 7, 5, with
// the targets red 10 and blue 7.
#include "ColoriageEssai.h"
#include "MotsEssai.h"
#include "support/Modales.h"

#include "core/BoiteImage.h"
#include "core/Script.h"
#include "exercises/numbers/AvisErreurs.h"
#include "exercises/numbers/Coloriage.h"
#include "exercises/numbers/ExoColorieMath.h"

#include <QPushButton>

namespace {

// Reaches the pots and the drawing through ExoGodets and the page buttons and counters through
// ExoCommun, where they are declared.
class ColorieMath : public ExoColorieMath {
public:
    using ExoColorieMath::ExoColorieMath;
    using ExoGodets::Godet;
    using ExoGodets::Picture1;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Vérifier;
};

// The last number of a point is the region's value, and the third sets its colour: 12 for red, 09
// for blue. Red 4 + 6 makes 10 and blue 7 stands alone. The 3 and the 5 fit no right sum, so each
// target has a single solution.
const char* kPage = "<Texte.ListePoints>00010 00010 12 0 0004¬00030 00010 12 0 0006¬00050 00010 12 0 0003¬"
                    "00070 00010 09 0 0007¬00090 00010 09 0 0005</Texte.ListePoints>"
                    "<Texte.ValeurCibleRouge>10</Texte.ValeurCibleRouge><Texte.ValeurCibleBleu>7</Texte.ValeurCibleBleu>"
                    "<Data.ImageFichier>ballons.png</Data.ImageFichier>";

constexpr QRgb kRouge = qRgb(255, 0, 0);
constexpr QRgb kBleu = qRgb(0, 0, 255);
constexpr QRgb kBlanc = qRgb(255, 255, 255);

class ColorieMathTest : public MotsTest {
protected:
    std::unique_ptr<ColorieMath> Lance(const char* autres = "")
    {
        SonsRetour();
        return MotsTest::Lance<ColorieMath>(DescriptionMots({EcranExercice(T(kPage) + T(autres))}),
                                            {{"ballons.png", DessinBandes(5)}});
    }
    // Pot 0 is red and pot 1 blue; regions go from 0 at the left in the order of kPage.
    static void Peint(ColorieMath& f, int pot, int region) { PeintBande(&f, pot, region); }
    static QRgb Region(ColorieMath& f, int region) { return CouleurBande(&f, region); }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
};

} // namespace

TEST_F(ColorieMathTest, RightSumsPassAtTheFirstCheck)
{
    auto f = Lance();
    // One pot for each of the two colours, and one more.
    ASSERT_EQ(f->Godet.size(), 3);
    Peint(*f, 0, 0);
    Peint(*f, 0, 1);
    Peint(*f, 1, 3);
    SauveCapture(f.get(), T("colorie-math-peint"));
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(Region(*f, 0), kRouge) << "the marks end on the region's colour";
    f->Btn_Suite->click();
    // The items are the regions of the solution, two red and one blue, not the five regions of the
    // drawing.
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("3"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 3 - Trouvés : 3 - Erreurs : 0")));
}

TEST_F(ColorieMathTest, TooMuchBlueIsListedThenCorrected)
{
    auto f = Lance();
    Peint(*f, 0, 0);
    Peint(*f, 0, 1);
    Peint(*f, 1, 3);
    // Blue now adds up to 7 + 5 = 12 for a target of 7, while red is right at 10.
    Peint(*f, 1, 4);
    QString demande;
    // Set before the click because the check opens the message and waits in it; the text shown is
    // copied to demande for the lines below.
    RepondDialogue("Btn_Droit", &demande);
    f->Btn_Vérifier->click();
    EXPECT_TRUE(demande.contains(T("===> Trop de bleu"))) << demande.toStdString();
    EXPECT_FALSE(demande.contains(T("rouge")));
    // The check costs 2 errors whatever the excess; here 5 too many.
    EXPECT_EQ(f->Compte().ErreursPage, 2);
    EXPECT_TRUE(f->Picture1->isEnabled());
    Peint(*f, 1, 4);  // blue again on blue: white
    EXPECT_EQ(Region(*f, 4), kBlanc);
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    // Found 3, errors 2: (3 - 2) / 3 gives 33.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("033"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("\\cf1 ===> Trop de bleu \\cf0 ")));
}

TEST_F(ColorieMathTest, AWrongColourIsErasedAndCountedOncePerCheck)
{
    auto f = Lance();
    Peint(*f, 0, 0);
    Peint(*f, 0, 1);
    Peint(*f, 1, 3);
    Peint(*f, 1, 2);  // a red region painted blue
    Peint(*f, 0, 4);  // a blue region painted red
    // The wrong colours are erased before the sums are made. What remains is red 4 + 6 and blue 7,
    // both on target, and so the page can end on the very check that found the mistakes.
    f->Btn_Vérifier->click();
    // Both erased, one error step; every sum right: the page closes without a message.
    EXPECT_EQ(Region(*f, 2), kBlanc);
    EXPECT_EQ(Region(*f, 4), kBlanc);
    // Two regions were wrong, but the check counts as one error step of 2.
    EXPECT_EQ(f->Compte().ErreursPage, 2);
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
}

TEST_F(ColorieMathTest, TheGiveUpHatchesASolutionOfEachColour)
{
    auto f = Lance();
    Peint(*f, 1, 3);
    f->Vérifier(ModeVerification::Passer);
    SauveCapture(f.get(), T("colorie-math-abandon"));
    const QImage& dessin = f->Picture1->Dessin();
    // Red 6 and 4, blue 7: hatched in their colour over white.
    for (int region : {0, 1, 3}) {
        const int x = 20 * region + 5;
        const QRgb couleur = region == 3 ? kBleu : kRouge;
        // Colour on the hatch lines and white between them. Eight rows at one x are read so that
        // both cases are met.
        for (int y = 0; y < 8; ++y)
            ASSERT_EQ(dessin.pixel(x, y), SurHachure(x, y) ? couleur : kBlanc) << region << "," << y;
    }
    // Red 3 and blue 5 belong to no solution and stay white.
    EXPECT_EQ(Region(*f, 2), kBlanc);
    EXPECT_EQ(Region(*f, 4), kBlanc);
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
}

TEST_F(ColorieMathTest, TheReportTellsEveryErrorAndTheRunCountsAtMostOneAnItem)
{
    auto f = Lance();
    Peint(*f, 0, 0);
    Peint(*f, 0, 1);
    Peint(*f, 1, 3);
    Peint(*f, 1, 4);
    for (int essai = 0; essai < 2; ++essai) {
        // An answer serves one message, so it is prepared again before each check.
        RepondDialogue("Btn_Droit");
        f->Btn_Vérifier->click();
    }
    EXPECT_EQ(f->Compte().ErreursPage, 4);
    // Painting blue on blue takes the 5 away, leaving 7 for the third check.
    Peint(*f, 1, 4);
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    // Two error steps make 4 errors for 3 items: the report says 4, the run counts 3.
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 3 - Trouvés : 3 - Erreurs : 4")));
    // Limited to the number of items, which keeps the score at (3 - 3) / 3 = 0 instead of falling
    // below it.
    EXPECT_EQ(Bilan("[BILAN.NB_FAUX]"), T("3"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
}

TEST(AvisErreurs, EachDistinctLineIsToldOnce)
{
    // Pots of colours without a name of their own go by the name of the pot before them.
    const QString messages = T("===> Pas assez de rouge\r\n===> Trop de bleu\r\n===> Pas assez de rouge\r\n"
                               "===> Pas assez de rouge\r\n");
    // Repeats go even when they are not neighbours, and the lines left keep the order in which
    // they first came.
    EXPECT_EQ(LignesDistinctes(messages), T("===> Pas assez de rouge\r\n===> Trop de bleu\r\n"));
    EXPECT_EQ(MessageAttention(T("Coloriage"), messages).texte, LignesDistinctes(messages));
    EXPECT_EQ(LigneMessagesRapport(messages).count(T("Pas assez de rouge")), 1);
    // Text without a line end comes back as it was, with none added.
    EXPECT_EQ(LignesDistinctes(T("sans fin")), T("sans fin"));
}
