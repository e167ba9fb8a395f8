// The linking page: its pair list, the deal, the clicks and the judgement, without a screen and
// in the window offscreen.
#include "EssaiTextes.h"

#include "core/Aleatoire.h"
#include "core/Couleurs.h"
#include "core/Globals.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/ExoRelieTexte.h"
#include "exercises/texts/LogiqueRelier.h"

// "Chat|Chaton" is dropped as a repeat of "chat|chaton", since case does not count and the first
// spelling is kept. A line without a bar makes no pair and is left out.
TEST(ListePaires, LinesAreTrimmedDeduplicatedSortedAndNeedABar)
{
    EXPECT_EQ(ListePaires(T("  vache|veau \n\nchat|chaton\nChat|Chaton\nsans barre\npoule|poussin|jaune\n")),
              QStringList({T("chat|chaton"), T("poule|poussin|jaune"), T("vache|veau")}));
    // The cut is made at the first bar only; the later ones belong to the right text.
    const PaireRelier p = CoupePaire(T("poule|poussin|jaune"));
    EXPECT_EQ(p.gauche, T("poule"));
    EXPECT_EQ(p.droite, T("poussin|jaune"));
}

// The deal is random, so its rules are checked over forty seeds for each size instead of one fixed
// result.
TEST(MelangeRelier, NoPairStartsOnOneRowFromTwoPairsOn)
{
    for (int n : {1, 2, 3, 6}) {
        for (std::uint64_t graine = 1; graine <= 40; ++graine) {
            // The seed makes each deal repeatable, and the failure message gives it back together
            // with the size.
            GraineAleatoire(graine);
            const DonneRelier donne = MelangeRelier(n);
            ASSERT_EQ(donne.gauche.size(), n);
            // Sorted copies must read 0, 1, 2 and so on: no pair is lost or dealt twice. The deal
            // itself stays unsorted for the row check.
            QList<int> g = donne.gauche;
            QList<int> d = donne.droite;
            std::sort(g.begin(), g.end());
            std::sort(d.begin(), d.end());
            for (int k = 0; k < n; ++k) {
                EXPECT_EQ(g[k], k);
                EXPECT_EQ(d[k], k);
                // With a single pair there is only one row, so its two texts cannot be kept apart.
                if (n >= 2) {
                    EXPECT_NE(donne.gauche[k], donne.droite[k]) << "n " << n << " seed " << graine;
                }
            }
        }
    }
    EXPECT_EQ(MelangeRelier(1).gauche, QList<int>{0});
}

TEST(PlateauRelier, ClicksJoinOnTheRowOfTheFirstClickAndSeparateUnlessFound)
{
    PlateauRelier p;
    p.Prepare({T("a|1"), T("b|2"), T("c|3")});
    // Each list gives the row of every pair: on the left {1, 2, 0} puts a on row 1, b on row 2 and
    // c on row 0. The right texts stay in their order.
    p.Melange({{1, 2, 0}, {0, 1, 2}});  // rows: c 1, a 2, b 3
    // Left then right: the right text comes onto the left text's row.
    EXPECT_EQ(p.ClicGauche(1).effet, EffetClic::Selection);
    // The texts change places: 1 goes up to the row of a, and the 2 that stood there goes to row
    // 0.
    ClicRelier c = p.ClicDroit(0);
    EXPECT_EQ(c.effet, EffetClic::Accroche);
    EXPECT_EQ(c.rang, 1);
    EXPECT_EQ(p.Rangs()[1].gauche + p.Rangs()[1].droite, T("a1"));
    EXPECT_EQ(p.Rangs()[0].droite, T("2"));
    // Right then left: the left text comes onto the right text's row.
    p.ClicDroit(2);
    // c comes from row 0 to join 3 on row 2, and b takes its place on row 0, opposite 2. That last
    // row is still not joined, so the board is not finished.
    c = p.ClicGauche(0);
    EXPECT_EQ(c.rang, 2);
    EXPECT_EQ(p.Rangs()[2].gauche + p.Rangs()[2].droite, T("c3"));
    EXPECT_FALSE(p.TesteFin());
    // A joined row is separated by a click on either side...
    EXPECT_EQ(p.ClicDroit(2).effet, EffetClic::Decroche);
    EXPECT_FALSE(p.Rangs()[2].accroche);
    p.ClicGauche(2);
    // Two texts already facing each other are joined by the same two clicks, without moving. Row 0
    // is joined likewise just after, which completes the board.
    p.ClicDroit(2);
    p.ClicGauche(0);
    p.ClicDroit(0);
    EXPECT_TRUE(p.TesteFin());
    // All three rows are right and are judged together, which locks them.
    EXPECT_EQ(p.Verifie(false).size(), 3);
    // ...but not once it was judged right.
    EXPECT_EQ(p.ClicGauche(1).effet, EffetClic::Rien);
}

namespace {

class ExoRelieTexteTest : public TexteTest {
protected:
    // Joins the pair of that left text to that right text by clicks, wherever they stand.
    static void Relie(ExoRelieTexte& exo, const QString& gauche, const QString& droite)
    {
        // The text is looked up on the labels because the deal and each join move it from row to
        // row. Joined rows are skipped, as a click there would separate them.
        for (EtiquetteClic* e : exo.texte_gauche)
            if (e->text() == gauche && !exo.Plateau().Rangs()[exo.texte_gauche.indexOf(e)].accroche)
                Clique(e);
        for (EtiquetteClic* e : exo.texte_droit)
            if (e->text() == droite && !exo.Plateau().Rangs()[exo.texte_droit.indexOf(e)].accroche) {
                // This second click makes the join and moves texts between the labels, so the
                // search ends here.
                Clique(e);
                return;
            }
    }
};

// The fifth line repeats the first, so the page has four pairs.
const QByteArray kPaires = "la vache|le veau\nla poule|le poussin\nla chèvre|le chevreau\nle cheval|le poulain\nla vache|le veau";
const QByteArray kAnimaux = "<Texte.Exercice>" + kPaires + "</Texte.Exercice>";

} // namespace

// The two crossed pairs give two errors at the first check; the second check finds them corrected,
// but the errors stay in the score.
TEST_F(ExoRelieTexteTest, OneWrongPairOfFourIsSeparatedThenTheRightOneEndsThePage)
{
    auto exo = LanceExo<ExoRelieTexte>({Ecran(kAnimaux)});
    ASSERT_EQ(exo->texte_gauche.size(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(exo->fn_EstAccroché(k));
    Relie(*exo, T("la vache"), T("le veau"));
    Relie(*exo, T("la poule"), T("le poussin"));
    // The check is offered only when every row is joined, and two are still free.
    EXPECT_FALSE(Bouton(exo.get(), "Btn_Vérifier")->isVisibleTo(exo.get()));
    Relie(*exo, T("la chèvre"), T("le poulain"));
    Relie(*exo, T("le cheval"), T("le chevreau"));
    ASSERT_TRUE(exo->fn_TesteFin());
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Vérifier")->isVisibleTo(exo.get()));
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    // Right rows turn to colour 2 and stay joined, while wrong ones are separated and go back to
    // colour 1. As the deal decides the rows, they are counted and not named.
    int verts = 0;
    for (int k = 0; k < 4; ++k) {
        if (exo->texte_gauche[k]->palette().color(QPalette::WindowText) == CouleurPalette(2)) {
            ++verts;
            EXPECT_TRUE(exo->fn_EstAccroché(k));
        } else {
            EXPECT_FALSE(exo->fn_EstAccroché(k));
            EXPECT_EQ(exo->texte_gauche[k]->palette().color(QPalette::WindowText), CouleurPalette(1));
        }
    }
    EXPECT_EQ(verts, 2);  // chèvre and cheval are both wrong
    // The separated rows leave the board unfinished, so the check is withdrawn until they are
    // joined again.
    EXPECT_FALSE(Bouton(exo.get(), "Btn_Vérifier")->isVisibleTo(exo.get()));
    EXPECT_FALSE(Bouton(exo.get(), "Btn_Suite")->isVisibleTo(exo.get()));
    Relie(*exo, T("la chèvre"), T("le chevreau"));
    Relie(*exo, T("le cheval"), T("le poulain"));
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Suite")->isVisibleTo(exo.get()));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("050"));  // (4 - 2) / 4
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("4"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    // The wrong rows in row order, each with its two texts.
    EXPECT_TRUE(rapport.contains(T("Page n° 1\\par ¬ ===> Erreur sur :\\par ¬ \\cf1 ")));
    // The two texts follow each other with nothing between them. Each wrong row is looked for on
    // its own, since their order depends on the deal.
    EXPECT_TRUE(rapport.contains(T(" \\cf1 la chèvrele poulain\\cf0\\par ¬")));
    EXPECT_TRUE(rapport.contains(T(" \\cf1 le chevalle chevreau\\cf0\\par ¬")));
    EXPECT_TRUE(rapport.contains(T("\\cf0\\par ¬A trouver : 4 - Trouvés : 4 - Erreurs : 2\\par ¬"))) << rapport.toStdString();
}

TEST_F(ExoRelieTexteTest, TheGiveUpWithNothingJoinedShowsEveryPairInRedAndScoresNothing)
{
    auto exo = LanceExo<ExoRelieTexte>({Ecran(kAnimaux)});
    // The left button confirms giving up and is prepared before the click that opens the question.
    RepondDialogue("Btn_Gauche");
    Clique(Bouton(exo.get(), "Btn_Passer"));
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(exo->fn_EstAccroché(k));
        EXPECT_EQ(exo->texte_droit[k]->palette().color(QPalette::WindowText), CouleurPalette(12));
        // The rows may come in any order, so each is put back together as "left|right" and looked
        // up in the list of pairs.
        EXPECT_TRUE(ListePaires(QString::fromUtf8(kPaires)).contains(exo->texte_gauche[k]->text() + T("|") + exo->texte_droit[k]->text()));
    }
    Clique(Bouton(exo.get(), "Btn_Suite"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T(" ===> \\cf1  Abandon sur cette feuille\\cf0\\par ¬ ===> Oublis sur :\\par ¬")));
    // Nothing was joined by the pupil, so the four pairs are omissions and each counts as an
    // error.
    EXPECT_TRUE(rapport.contains(T("A trouver : 4 - Trouvés : 0 - Erreurs : 4\\par ¬"))) << rapport.toStdString();
}

// The page is marked as not counting, so the test also covers an exercise that ends without a
// result.
TEST_F(ExoRelieTexteTest, ShownFirstThePairsStandJoinedAndClicksWaitForTheStart)
{
    auto exo = LanceExo<ExoRelieTexte>(
        {Ecran("<Texte.Exercice>le chat|le chaton\nla vache|le veau</Texte.Exercice>"
               "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>", false)});
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Commencer")->isVisibleTo(exo.get()));
    // The pairs are shown in the sorted order of the list, not that of the description: "la vache"
    // comes before "le chat".
    EXPECT_EQ(exo->texte_gauche[0]->text() + exo->texte_droit[0]->text(), T("la vachele veau"));
    EXPECT_TRUE(exo->fn_EstAccroché(0));
    // On a started page this click would separate the row; while the solution is shown it does
    // nothing.
    Clique(exo->texte_gauche[0]);
    EXPECT_TRUE(exo->fn_EstAccroché(0));
    Clique(Bouton(exo.get(), "Btn_Commencer"));
    EXPECT_FALSE(exo->fn_EstAccroché(0));
    // With two pairs there are only two ways to face the texts, and the deal rules out the right
    // one. The equality of the two tests says that the rows are crossed, whichever comes first.
    for (const auto& r : exo->Plateau().Rangs())  // no pair on one row: the cow stands beside the kitten
        EXPECT_EQ(r.gauche == T("la vache"), r.droite == T("le chaton"));
    Relie(*exo, T("le chat"), T("le chaton"));
    Relie(*exo, T("la vache"), T("le veau"));
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    EXPECT_EQ(TexteEchange, QString());  // no page counted
}
