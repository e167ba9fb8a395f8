// The paragraph reordering page: splitting, the shuffle, the checks and the give-up, without a
// screen and in the window offscreen with its timed exchange.
#include "EssaiTextes.h"

#include "core/Aleatoire.h"
#include "core/Couleurs.h"
#include "core/Globals.h"
#include "core/PagesExercice.h"
#include "core/Script.h"
#include "core/Twips.h"
#include "exercises/texts/ExoDesordreParag.h"
#include "exercises/texts/LogiqueParagraphes.h"

#include <QPlainTextEdit>

// A line of blanks alone separates like an empty one, and blank lines at either end add nothing.
// An empty text still makes one paragraph, never none.
TEST(PrepareParagraphes, BlankLinesSeparateParagraphsAndRunsCountAsOne)
{
    struct Cas {
        const char* nom;
        const char* texte;
        int n;
    } cas[] = {
        {"one", "Il était une fois.", 1},
        {"empty", "", 1},
        {"two", "Un.\r\n\r\nDeux.", 2},
        {"three, a line break inside", "Un\nsuite.\n\nDeux.\n\nTrois.", 3},
        {"blank runs and blank ends", "\n\nUn.\n\n\n\nDeux.\n  \nTrois.\n\n\n", 3},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PrepareParagraphes(T(c.texte)).size(), c.n) << c.nom;
    // A single line break stays inside its paragraph, and the separating blank line belongs to
    // neither.
    EXPECT_EQ(PrepareParagraphes(T("Un\nsuite.\n\nDeux.")).first(), T("Un\nsuite."));
}

TEST(OrdreParagraphes, TheShuffleExchangesAtEvenPlaces)
{
    // With three paragraphs, none may be left in its own place, whichever of the thirty seeds is
    // used.
    for (std::uint64_t graine = 1; graine <= 30; ++graine) {
        GraineAleatoire(graine);
        OrdreParagraphes o(3);
        o.Melange(MelangeNumeros(2, 0));
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(o.Place(i), i) << "seed " << graine;
    }
    OrdreParagraphes o(4);
    // With four, the exchanges can cancel out and leave the text in order, so a shuffle does not
    // promise disorder.
    o.Melange({2, 3, 0, 1});  // 0 and 2 exchanged twice
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(o.Place(i), i);
}

TEST(OrdreParagraphes, AcceptedParagraphsCannotBeDisplaced)
{
    OrdreParagraphes o(3);
    o.Monte(2);  // 0, 2, 1
    const ControleParagraphes c = o.Verifie();
    // The check accepts paragraph 0 and stops at place 1, the first wrong one.
    EXPECT_EQ(c.trouves, 1);
    EXPECT_EQ(c.erreur, 1);
    // This would push the accepted paragraph 0 down, so it is refused; the next move exchanges
    // places 2 and 1 and puts the text in order.
    EXPECT_FALSE(o.Monte(1));
    EXPECT_TRUE(o.Monte(2));
    // Only the paragraphs accepted by this check are listed, not 0, which the first one took.
    EXPECT_EQ(o.Verifie().nouveaux, QList<int>({1, 2}));
}

namespace {
class ExoDesordreParagTest : public TexteTest {
protected:
    static void Monte(ExoDesordreParag& exo, int place) { MonteParagraphe(exo, place); }
    static void Range(ExoDesordreParag& exo) { RangeParagraphes(exo); }
};
// Paragraph numbers in the text start at 1, the ranks in the window at 0: "Paragraphe 3" is rank
// 2. The blank line after the last one adds no paragraph.
QByteArray Texte(int n)
{
    QByteArray t = "<Texte.Exercice>";
    for (int i = 1; i <= n; ++i)
        t += "Paragraphe " + QByteArray::number(i) + " de l'histoire.\n\n";
    return t + "</Texte.Exercice>";
}
} // namespace

TEST_F(ExoDesordreParagTest, TheExchangeSlidesTheBoxesAndEndsWithThemSwappedExactly)
{
    auto exo = LanceExo<ExoDesordreParag>({Ecran(Texte(3))});
    ASSERT_EQ(exo->Saisie_Paragraphe.size(), 3);
    EXPECT_EQ(exo->Btn_Monter[1]->accessibleName(), T("Monter la case 2"));
    // A box is read by its place on screen, never by its paragraph's rank.
    for (int place = 0; place < 3; ++place)
        EXPECT_EQ(exo->Saisie_Paragraphe[exo->Ordre().ParagrapheEn(place)]->accessibleName(), QStringLiteral("Case %1").arg(place + 1));
    // The boxes are indexed by paragraph and the arrows by place. The shuffle decides who stands
    // where, so the two paragraphs are looked up first.
    const int haut = exo->Ordre().ParagrapheEn(0);
    const int bas = exo->Ordre().ParagrapheEn(1);
    const QRect placeHaute = exo->Saisie_Paragraphe[haut]->geometry();
    const QRect placeBasse = exo->Saisie_Paragraphe[bas]->geometry();
    Clique(exo->Btn_Monter[1]);
    // The click returns while the exchange is still running on its timer, and the arrows stay
    // hidden until it ends.
    ASSERT_TRUE(exo->EchangeEnCours());
    EXPECT_FALSE(exo->Btn_Monter[2]->isVisibleTo(exo.get()));
    // On the right half while it slides (waited for: on a busy machine the first step may come late).
    QTest::qWaitFor([&] { return exo->Saisie_Paragraphe[haut]->x() == TwipsVersPixels(5287); }, 3000);
    EXPECT_EQ(exo->Saisie_Paragraphe[haut]->x(), TwipsVersPixels(5287));
    EXPECT_TRUE(exo->EchangeEnCours());
    QTRY_VERIFY_WITH_TIMEOUT(!exo->EchangeEnCours(), 5000);
    EXPECT_EQ(exo->Saisie_Paragraphe[haut]->geometry(), placeBasse);
    EXPECT_EQ(exo->Saisie_Paragraphe[bas]->geometry(), placeHaute);
    EXPECT_EQ(exo->Saisie_Paragraphe[haut]->accessibleName(), QStringLiteral("Case 2"));
    EXPECT_EQ(exo->Saisie_Paragraphe[bas]->accessibleName(), QStringLiteral("Case 1"));
    EXPECT_TRUE(exo->Btn_Monter[2]->isVisibleTo(exo.get()));
    // A check during an exchange ends it first.
    Clique(exo->Btn_Monter[1]);
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    EXPECT_FALSE(exo->EchangeEnCours());
    // This second exchange brings the same two boxes back, so the upper one must already be at its
    // first place when the click on the check returns.
    EXPECT_EQ(exo->Saisie_Paragraphe[haut]->geometry(), placeHaute);
}

TEST_F(ExoDesordreParagTest, FourParagraphsFinishedAfterTwoWrongChecksScoreFifty)
{
    auto exo = LanceExo<ExoDesordreParag>({Ecran(Texte(4))});
    Range(*exo);
    // From the sorted order, this gives 0, 1, 3, 2: the first two are right, and the last two are
    // exchanged.
    Monte(*exo, 3);
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    EXPECT_EQ(exo->Saisie_Paragraphe[1]->palette().color(QPalette::Text), CouleurPalette(2));
    EXPECT_FALSE(exo->Btn_Monter[2]->isEnabled());  // would move paragraph 2 above
    // Nothing has moved since the first check, and the same error is counted a second time.
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    Monte(*exo, 3);
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Suite")->isVisibleTo(exo.get()));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    // Four paragraphs less two errors is 2 out of 4.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("050"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    // The line names the paragraph that belongs in the first wrong place, not the one found there,
    // which is "Paragraphe 4".
    EXPECT_EQ(rapport.count(T(" ===> Erreur sur :\\cf1  Paragraphe 3 de l'histoire.....\\cf0\\par ¬")), 2) << rapport.toStdString();
    EXPECT_TRUE(rapport.contains(T("A trouver : 4 - Trouvés : 4 - Erreurs : 2\\par ¬")));
}

TEST_F(ExoDesordreParagTest, AGiveUpWithTwoOfFiveInPlaceCountsThreeErrorsAndScoresTheShareFound)
{
    auto exo = LanceExo<ExoDesordreParag>({Ecran(Texte(5))});
    Range(*exo);
    // The order is now 0, 1, 3, 2, 4.
    Monte(*exo, 3);
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    RepondDialogue("Btn_Gauche");
    Clique(Bouton(exo.get(), "Btn_Passer"));
    EXPECT_EQ(exo->Saisie_Paragraphe[3]->palette().color(QPalette::Text), CouleurPalette(12));
    // The give-up has put the paragraphs in order, so rank 2 is back in place 2.
    EXPECT_EQ(exo->Ordre().ParagrapheEn(2), 2);
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Suite")->isVisibleTo(exo.get()));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    // 2 out of 5: the last paragraph stood in its own place too, but it comes after the first
    // wrong one and is not counted as found.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("040"));
    EXPECT_EQ(Bilan("[BILAN.NB_FAUX]"), T("3"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("Abandon sur cette feuille\\cf0\\par ¬A trouver : 5 - Trouvés : 2 - Erreurs : 3")));
}

TEST_F(ExoDesordreParagTest, ASingleParagraphHasNothingToReorderAndItsPageIsDone)
{
    QString message;
    // The message comes up while the window loads, so the answer is arranged before LanceExo. Its
    // text is kept in the variable to be read afterwards.
    RepondDialogue("Btn_Droit", &message);
    auto exo = LanceExo<ExoDesordreParag>({Ecran("<Texte.Exercice>Une seule histoire.\n\n\n</Texte.Exercice>")});
    EXPECT_EQ(LitCle(T("[TEXTE]"), message), T("Rien à remettre en ordre dans ce texte"));
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Suite")->isVisibleTo(exo.get()));
    EXPECT_FALSE(Bouton(exo.get(), "Btn_Vérifier")->isVisibleTo(exo.get()));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    // The single paragraph counts as found without a check, which gives 1 out of 1.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 1 - Trouvés : 1 - Erreurs : 0")));
}
