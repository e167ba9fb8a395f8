// The sorting page: categories, pool, item labels, the checks and the correction, without a
// screen and in the window offscreen.
#include "EssaiTextes.h"

#include "core/Globals.h"
#include "exercises/texts/ExoAssocie.h"
#include "exercises/texts/LogiqueAssocie.h"
#include "support/Disposition.h"
#include "support/FabriqueZip.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <map>

// Without keys the count is 4, and results stay within 2 to 4: 9 gives 4, 0 gives 2. When both
// keys are there, 3 columns win over 2 categories, but 4 columns give way to them.
TEST(NombreCategories, TwoToFourWhateverTheKeys)
{
    struct Cas {
        std::optional<int> colonnes;
        std::optional<int> categories;
        int n;
    } cas[] = {
        {std::nullopt, std::nullopt, 4}, {3, std::nullopt, 3}, {std::nullopt, 2, 2}, {3, 2, 3},
        {4, 2, 2}, {9, std::nullopt, 4}, {std::nullopt, 1, 2}, {0, std::nullopt, 2},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NombreCategories(c.colonnes, c.categories), c.n) << c.colonnes.value_or(-1) << " " << c.categories.value_or(-1);
}

TEST(DisposeCategories, ColumnsAndRowsShareTheArea)
{
    // The sizes for 2, 3 and 4 categories fill the same area with gaps of 60: 2 x 4770 + 60, 3 x
    // 3160 + 120 and 4 x 2355 + 180 all make 9600 across, and the heights make 5700 in the same
    // way.
    const int largeurs[] = {4770, 3160, 2355};
    const int hauteurs[] = {2820, 1860, 1380};
    for (int n = 2; n <= 4; ++n) {
        const PlacesCategories colonnes = DisposeCategories(n, true);
        EXPECT_EQ(colonnes.boutons[n - 1], QRect(300 + (largeurs[n - 2] + 60) * (n - 1), 1200, largeurs[n - 2], 1395)) << n;
        // In columns the list lies under its button: 1200 + 1395 + 60 = 2655, and 2655 + 4245
        // reaches 6900, the bottom of the area.
        EXPECT_EQ(colonnes.listes[0], QRect(300, 2655, largeurs[n - 2], 4245)) << n;
        const PlacesCategories rangs = DisposeCategories(n, false);
        EXPECT_EQ(rangs.boutons[1], QRect(300, 1200 + hauteurs[n - 2] + 60, 2535, hauteurs[n - 2])) << n;
        // In rows the list lies to the right of its button: 300 + 2535 + 60 = 2895, and 2895 +
        // 7005 reaches 9900, the right edge.
        EXPECT_EQ(rangs.listes[1], QRect(2895, rangs.boutons[1].y(), 7005, hauteurs[n - 2])) << n;
    }
}

TEST(TriCategories, AnItemInTwoTablesIsDrawnOnceAndRightInEither)
{
    TriCategories tri;
    // Both the line feed and ¬ end a line. The pool trims the items, drops the blank lines and
    // keeps one "poule" for the two tables.
    tri.Prepare({T("chat\n poule ¬chien\n\n"), T("poule¬vache")}, {T("Poils"), QString()});
    EXPECT_EQ(tri.liste_Mélangée(), QStringList({T("chat"), T("poule"), T("chien"), T("vache")}));
    EXPECT_FALSE(ItemJuste(T("poule"), T("chat\n poule ")));  // written with blanks: never right
    // Drawing at 0 takes the pool in its order: chat, poule and chien go to the second category,
    // vache to the first. Only poule is then right.
    for (int i = 0; i < 4; ++i) {
        tri.Tire(0);
        tri.Ajoute(tri.Courant() == T("vache") ? 0 : 1);
    }
    // An ordinary entry can be taken back; the item then shown returns to the pool.
    ASSERT_TRUE(tri.Reprend(1, 0));
    EXPECT_EQ(tri.Courant(), T("chat"));
    // Filed again, chat now stands last in its list, after poule and chien, which is why the error
    // text names it before chien.
    tri.Ajoute(1);
    EXPECT_EQ(tri.Verifie(false).size(), 4);
    EXPECT_EQ(tri.Trouves(), 1);
    // Each list from its last entry up; a category without caption is named by its line.
    EXPECT_EQ(tri.TexteErreurs(), T("[Poils] : vache - ligne 2 : chat - ligne 2 : chien"));
    // The check took the wrong entries out of the list and marked the right one with the arrow.
    EXPECT_EQ(tri.Listes()[1], QStringList({T("=> poule")}));
    EXPECT_FALSE(tri.Reprend(1, 0));  // validated
    // The give-up: the missing items of each table, no blank one.
    tri.Verifie(true);
    // An item accepted in one table still counts as missing from the other: poule is listed here
    // with the blanks of its own line, although the second category already has it.
    EXPECT_EQ(tri.Listes()[0], QStringList({kLigneCorrige, T("=> chat"), T("=>  poule "), T("=> chien")}));
    EXPECT_EQ(tri.Listes()[1], QStringList({T("=> poule"), kLigneCorrige, T("=> vache")}));
    EXPECT_EQ(tri.TexteOublis(), T(" - chat -  poule  - chien - vache"));
}

TEST(MotsItem, AGroupAndAWord)
{
    // The angle brackets make one underlined unit of several words. The blank after them is a unit
    // of its own, while a plain word carries a blank behind it, even at the end of the text.
    const QList<MotItem> mots = MotsItem(T("<le petit> chat"));
    ASSERT_EQ(mots.size(), 3);
    EXPECT_EQ(mots[0].texte, T("le petit"));
    EXPECT_TRUE(mots[0].souligne);
    EXPECT_EQ(mots[1].texte, T(" "));
    EXPECT_EQ(mots[2].texte, T("chat "));
    EXPECT_FALSE(mots[2].souligne);
}

namespace {
class ExoAssocieTest : public TexteTest {
protected:
    // Sorts the items drawn: each to the category the table gives (0-based).
    static void Trie(ExoAssocie& exo, const std::map<QString, int>& categories)
    {
        // A click files the current item and brings the next, until none is left. The map makes
        // the order of the draw irrelevant, but it must name each item that can come up: at()
        // throws for one it lacks.
        while (!exo.Tri().Courant().isEmpty())
            Clique(exo.Btn_Ajout[categories.at(exo.Tri().Courant())]);
    }
};
// Two tables of three items: six to find, the number the scores below are worked out from.
const QByteArray kAnimaux = "<Texte.Table1>chat\nchien\nlapin</Texte.Table1><Texte.Libelle1>Poils</Texte.Libelle1>"
                            "<Texte.Table2>poule\ncanard\npigeon</Texte.Table2><Texte.Libelle2>Plumes</Texte.Libelle2>"
                            "<Data.NombreCategories>2</Data.NombreCategories>";
} // namespace

TEST_F(ExoAssocieTest, TwoWrongItemsMakeOneLineAndComeBackThenThePageScoresTwoThirds)
{
    auto exo = LanceExo<ExoAssocie>({Ecran(kAnimaux)});
    ASSERT_TRUE(exo->Btn_Ajout[1]->isVisibleTo(exo.get()));
    EXPECT_FALSE(exo->Btn_Ajout[2]->isVisibleTo(exo.get()));
    EXPECT_EQ(exo->Btn_Ajout[0]->accessibleName(), T("Poils"));
    // Only chat and poule are filed wrongly, each in the other's category.
    Trie(*exo, {{T("chat"), 1}, {T("chien"), 0}, {T("lapin"), 0}, {T("poule"), 0}, {T("canard"), 1}, {T("pigeon"), 1}});
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Vérifier")->isVisibleTo(exo.get()));
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    EXPECT_EQ(exo->Tri().Trouves(), 4);
    EXPECT_FALSE(exo->Tri().Courant().isEmpty());  // a returned item is drawn again
    // Just the two returned items are in play now; the four accepted ones are not drawn again.
    Trie(*exo, {{T("chat"), 0}, {T("poule"), 1}});
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Suite")->isVisibleTo(exo.get()));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    // Six items less two errors is 4 out of 6, rounded to 67. Putting the errors right later does
    // not win the points back.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("067"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    // The two errors came from one check, so they share a line.
    EXPECT_EQ(rapport.count(T("Erreur sur")), 1);
    // Brackets are kept out of the record's keys: the report writes them as escapes.
    EXPECT_TRUE(rapport.contains(T(" ===> Erreur sur :\\cf1  \\'5bPoils\\'5d : poule - \\'5bPlumes\\'5d : chat\\cf0\\par ¬")))
        << rapport.toStdString();
    EXPECT_TRUE(rapport.contains(T("A trouver : 6 - Trouvés : 6 - Erreurs : 2\\par ¬")));
}

TEST_F(ExoAssocieTest, TakingAnItemBackShowsItAgainAndTheGiveUpListsTheRest)
{
    auto exo = LanceExo<ExoAssocie>({Ecran(kAnimaux + "<Flag.DispositionVerticale>1</Flag.DispositionVerticale>")});
    // The draw is not known beforehand, so the items are remembered as they come up.
    const QString premier = exo->Tri().Courant();
    Clique(exo->Btn_Ajout[0]);
    const QString second = exo->Tri().Courant();
    QListWidget* liste = exo->Liste_Items[0];
    // The click goes to the viewport, the child widget that receives the mouse events of a list.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    EXPECT_EQ(exo->Tri().Courant(), premier);
    // The item that was on show is not lost: it went back to the pool to make room for the one
    // taken back.
    EXPECT_TRUE(exo->Tri().liste_Mélangée().contains(second));
    EXPECT_EQ(liste->count(), 0);
    // Space on a list entry takes it back too.
    Clique(exo->Btn_Ajout[1]);
    QListWidget* autre = exo->Liste_Items[1];
    autre->setFocus();
    autre->setCurrentRow(0);
    // The current row stays when the selection is cleared, so the key has to work from the current
    // row alone.
    autre->clearSelection();
    QTest::keyClick(autre, Qt::Key_Space);
    EXPECT_EQ(autre->count(), 0);
    EXPECT_EQ(exo->Tri().Courant(), premier);
    // The answer is arranged before the click that opens the dialogue.
    RepondDialogue("Btn_Gauche");
    Clique(Bouton(exo.get(), "Btn_Passer"));
    EXPECT_EQ(exo->Liste_Items[1]->item(0)->text(), kLigneCorrige);
    // The correction line and the three items of the table: nothing had been filed here when the
    // page was given up.
    EXPECT_EQ(exo->Liste_Items[1]->count(), 4);
    Clique(Bouton(exo.get(), "Btn_Suite"));
    // No check accepted an item before the give-up, so the score is 0 out of 6.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T(" ===> Oubli sur :\\cf1  ")));
}

TEST_F(ExoAssocieTest, AnUncountedPageWritesNothingAndAPageWithoutItemsEndsAtItsCheck)
{
    auto exo = LanceExo<ExoAssocie>({Ecran(kAnimaux, false), Ecran("<Texte.Table1> </Texte.Table1>")});
    // Only chat is wrong, so this page has both an error and a give-up that could show in the
    // record.
    Trie(*exo, {{T("chat"), 1}, {T("chien"), 0}, {T("lapin"), 0}, {T("poule"), 1}, {T("canard"), 1}, {T("pigeon"), 1}});
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    RepondDialogue("Btn_Gauche");
    Clique(Bouton(exo.get(), "Btn_Passer"));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    // With nothing to sort, the check is offered at once, and one click on it finishes the page.
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Vérifier")->isVisibleTo(exo.get()));
    Clique(Bouton(exo.get(), "Btn_Vérifier"));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    // Only the second page counts, so the error and the give-up of the first change neither the
    // score nor the report.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_EQ(Bilan("[BILAN.NB_FAUX]"), T("0"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_FALSE(rapport.contains(T("Erreur sur"))) << rapport.toStdString();
    EXPECT_FALSE(rapport.contains(T("Abandon")));
}

TEST_F(ExoAssocieTest, PicturesStandAboveTheirCaptionsInTheNarrowestColumns)
{
    // Four columns, each button with a picture wider than the column and a caption.
    QByteArray cles = "<Data.NombreCategories>4</Data.NombreCategories><Flag.DispositionVerticale>1</Flag.DispositionVerticale>";
    QList<EntreeZip> entrees;
    const char* libelles[] = {"LÉGUMES", "ANIMAUX", "Fruits", "Couleurs"};
    for (int k = 1; k <= 4; ++k) {
        const QByteArray i = QByteArray::number(k);
        // Each round adds the keys of one category and the picture they name; the two file names
        // must agree.
        cles += "<Texte.Table" + i + ">mot" + i + "</Texte.Table" + i + "><Texte.Libelle" + i + ">" + libelles[k - 1]
            + "</Texte.Libelle" + i + "><Data.ImageFichier" + i + ">image" + i + ".png</Data.ImageFichier" + i + ">";
        entrees.append({"image" + i + ".png", Png(QSize(300, 120))});
    }
    // The description can be made only now, when the keys of the four categories are complete.
    entrees.prepend({"Lu_Exercice.xml", Description({Ecran(cles)})});
    // LanceExo packs a description alone, so this package with pictures and its request are made
    // by hand, in the form that Demande uses.
    const QString paquet = d.fichier(QStringLiteral("images.zip"));
    EcritZip(paquet, entrees);
    TexteEchange = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + paquet + QStringLiteral("\r\n");
    ExoAssocie exo;
    exo.Charge();
    exo.show();
    for (QToolButton* bouton : exo.Btn_Ajout) {
        ASSERT_TRUE(bouton->isVisible());
        EXPECT_EQ(bouton->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // The picture has to be scaled down to fit its button.
        EXPECT_LE(bouton->iconSize().width(), bouton->width());
    }
    QStringList coupes;
    // Only the faults of the category buttons matter here; others on the page are passed over.
    for (const QString& defaut : DefautsDisposition(&exo))
        if (defaut.contains(QLatin1String("Btn_Ajout")))
            coupes.append(defaut);
    // Compared with an empty list rather than counted, so that a failure prints the faults
    // themselves.
    EXPECT_EQ(coupes, QStringList());
}
