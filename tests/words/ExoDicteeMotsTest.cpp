/*
 * Plays the dictation window the way a user would, typing on its letter keyboard and clicking its
 * buttons, then reads back the page counters, the report text and the score. Every test wraps one
 * text in a page description, opens a window on it and drives that window to a check, a give-up, a
 * restart or Esc. The order of calls matters in two places: dialog answers and timers are set up
 * before the click that meets them, because that click does not return until they have been dealt
 * with. Results leave the window through TexteEchange, which is read after the last page is left.
 */
#include "MotsEssai.h"
#include "support/Modales.h"

#include "core/Script.h"
#include "exercises/words/ExoDicteeMots.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Makes the inherited buttons, counters and labels public so that the tests can reach them; it
// adds no behaviour, so what is tested is ExoDicteeMots itself.
class Dictee : public ExoDicteeMots {
public:
    using ExoDicteeMots::ExoDicteeMots;
    using ExoCommun::Btn_Commencer;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Recommencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;
    using ExoLettres::Etiq_Commentaire;
    using ExoLettres::Support_Modèle;
};

// The text goes between its tags unescaped, so a caller that wants entities writes them itself, as
// in "le&lt;s&gt;". Further keys follow the text.
QString Page(const char* texte, const char* autres = "", bool comptee = true)
{
    return EcranExercice(T("<Texte.Exercice>") + T(texte) + T("</Texte.Exercice>") + T(autres), comptee);
}

class DicteeTest : public MotsTest {
protected:
    std::unique_ptr<Dictee> Lance(const QString& page, const char* parametres = "")
    {
        return MotsTest::Lance<Dictee>(DescriptionMots({page}, parametres));
    }
};

} // namespace

// The score is the share of slots left once the errors of all checks are taken off, with a floor
// of zero: (10 - 2) / 10 gives 80, while (4 - 6) / 4 gives 0.
TEST_F(DicteeTest, PageScoresCountEveryWrongSlotOfEveryCheck)
{
    // Adds an "x" key that none of the texts needs, so that a wrong letter can be typed.
    const char* intrus = "<Texte.Clavier>x</Texte.Clavier><Flag.IntrusM>1</Flag.IntrusM>";
    struct Cas {
        const char* nom;
        const char* texte;
        // After a failed check, typing resumes at the first wrong slot and skips the right ones.
        // "xbcdefghix" misses slots 0 and 9, so "aj" is enough to complete the page.
        QStringList essais;  // what is typed before each check, from the cursor
        int trouves;
        int erreurs;
        int somme;
    };
    const Cas cas[] = {
        {"two wrong then right", "abcdefghij", {T("xbcdefghix"), T("aj")}, 10, 2, 80},
        {"a negative share scores nothing", "abcd", {T("xxxd"), T("xxx"), T("abc")}, 4, 6, 0},
    };
    for (const Cas& c : cas) {
        auto f = Lance(Page(c.texte, intrus));
        for (const QString& essai : c.essais) {
            Ecrit(*f->Clavier(), essai);
            ASSERT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get())) << c.nom;
            f->Btn_Vérifier->click();
        }
        EXPECT_EQ(f->Compte().TrouvesPage, c.trouves) << c.nom;
        EXPECT_EQ(f->Compte().ErreursPage, c.erreurs) << c.nom;
        EXPECT_EQ(f->Deroulement().SommeScores, c.somme) << c.nom;
        EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get())) << c.nom;
        // Once the page is over, the first label holds the whole text, not just its first letter.
        EXPECT_EQ(f->Clavier()->Lettre(0)->text(), T(c.texte)) << c.nom;
    }

    // The first check of the first case: the comment, the error line with the typed text.
    auto f = Lance(Page("abcdefghij", intrus));
    Ecrit(*f->Clavier(), T("xbcdefghix"));
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Il en reste 2 à trouver"));
    EXPECT_EQ(f->Clavier()->LettreCourante(), 0);
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(T(" ===> Erreur sur :\\cf1  xbcdefghix\\cf0\\par \r\n")));
    Ecrit(*f->Clavier(), T("aj"));
    f->Btn_Vérifier->click();
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(T("A trouver : 10 - Trouvés : 10 - Erreurs : 2\\par \r\n")));
    EXPECT_EQ(f->Deroulement().NbItems, 10);
    f->Btn_Suite->click();
    // The score is written with three digits, hence the leading zero.
    EXPECT_EQ(LitCle(T("[BILAN.SCORE]"), TexteEchange), T("080"));
}

TEST_F(DicteeTest, AutomaticModeFillsEverySlotOfAKeyAndChecksOnceWhenFull)
{
    SonsRetour();
    auto f = Lance(Page("banane", "<Flag.AutoM>1</Flag.AutoM><Texte.Clavier>z</Texte.Clavier><Flag.IntrusM>1</Flag.IntrusM>"));
    ClavierLettres& clavier = *f->Clavier();
    // Automatic mode has no cursor, since a key finds its own slots; the arrows that would move
    // one are hidden too.
    EXPECT_EQ(clavier.LettreCourante(), -1);
    EXPECT_FALSE(clavier.Btn_FlècheGauche->isVisibleTo(f.get()));

    // One key in three slots: three slots found, three "reussi".
    clavier.Btn_clavier_Click(Touche(clavier, T("n")));
    // "n" fills slots 2 and 4 of "banane", then "a" fills 1 and 3: four found, with one sound per
    // slot.
    EXPECT_EQ(f->Compte().TrouvesPage, 2);
    clavier.Btn_clavier_Click(Touche(clavier, T("a")));
    EXPECT_EQ(f->Compte().TrouvesPage, 4);
    EXPECT_EQ(SonsJoues(moteur, T("reussi")), 4);
    // A key found nowhere: one error, one "echec".
    clavier.Btn_clavier_Click(Touche(clavier, T("z")));
    EXPECT_EQ(f->Compte().ErreursPage, 1);
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 1);

    // While the next key's sounds play, a key and a check come in: neither acts.
    bool pendant = false;
    // Queued before the key is pressed, so that it runs inside that click, while the sounds let
    // events through. Occupe() being true proves it did; had it run later, the test would show
    // nothing about reentry.
    QTimer::singleShot(0, [&] {
        pendant = clavier.Occupe();
        clavier.Btn_clavier_Click(Touche(clavier, T("e")));
        f->Btn_Vérifier->click();
    });
    clavier.Btn_clavier_Click(Touche(clavier, T("b")));
    EXPECT_TRUE(pendant);
    EXPECT_FALSE(f->Btn_Suite->isVisibleTo(f.get()));
    // "b" alone was added: had the queued "e" acted, this would be 6.
    EXPECT_EQ(f->Compte().TrouvesPage, 5);

    // The last slot filled: the page is checked at once, and only once.
    QTimer::singleShot(0, [&] { f->Btn_Vérifier->click(); });
    clavier.Btn_clavier_Click(Touche(clavier, T("e")));
    f->Btn_Vérifier->click();
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    // Three checks compete here: the automatic one, the queued click and the direct click. One
    // totals line means that one judged the page.
    EXPECT_EQ(f->Deroulement().RapportExercice.count(T("A trouver")), 1);
    EXPECT_EQ(f->Deroulement().NbJustes, 6);
    EXPECT_EQ(f->Deroulement().NbFaux, 1);
    EXPECT_EQ(f->Deroulement().SommeScores, 83);  // (6 - 1) / 6

    // Six slots, two keys that matched nothing: 66.67, rounded once added.
    auto g = Lance(Page("abcabc", "<Flag.AutoM>1</Flag.AutoM><Texte.Clavier>y z</Texte.Clavier><Flag.IntrusM>1</Flag.IntrusM>"));
    // "y" and "z" are the two errors; "a", "b" and "c" then fill two slots each, which completes
    // the page and starts the check.
    Ecrit(*g->Clavier(), T("yzabc"));
    EXPECT_EQ(g->Deroulement().SommeScores, 67);
}

TEST_F(DicteeTest, GiveUpEndsAutomaticModeAndRevealsWhatWasNotFound)
{
    auto f = Lance(Page("aab", "<Flag.AutoM>1</Flag.AutoM>"), "<Flag.PasserEcran>1</Flag.PasserEcran>");
    f->Clavier()->Btn_clavier_Click(Touche(*f->Clavier(), T("a")));
    // The answer must be ready before the click, which opens a modal dialog and waits for it.
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_FALSE(f->ModeAuto());
    EXPECT_EQ(f->Compte().TrouvesPage, 2);
    // The slot still empty counts as an error: (2 - 1) / 3 gives 33. It appears as "_" in the
    // error line, which comes before the give-up line.
    EXPECT_EQ(f->Compte().ErreursPage, 1);
    EXPECT_EQ(f->Deroulement().SommeScores, 33);
    EXPECT_TRUE(f->Deroulement().RapportExercice.contains(T(" ===> Erreur sur :\\cf1  aa_\\cf0\\par \r\n")
                                                          + LigneAbandon() + T("A trouver : 3")));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));

    // A one-slot text has no slot 1: the give-up judges it all the same.
    auto g = Lance(Page("à"), "<Flag.PasserEcran>1</Flag.PasserEcran>");
    RepondDialogue("Btn_Gauche");
    g->Btn_Passer->click();
    EXPECT_EQ(g->Compte().ErreursPage, 1);
    EXPECT_EQ(g->Clavier()->Modele().Cases()[0].etat, EtatCase::Revelee);
    EXPECT_EQ(g->Deroulement().SommeScores, 0);
    EXPECT_TRUE(g->Btn_Suite->isVisibleTo(g.get()));
}

TEST_F(DicteeTest, ShowFirstWaitsForTheStartAndMayBeRestarted)
{
    auto f = Lance(Page("le&lt;s&gt;", "<Flag.MontrerM>1</Flag.MontrerM><Flag.ModeleM>1</Flag.ModeleM>"));
    ClavierLettres& c = *f->Clavier();
    EXPECT_TRUE(f->Btn_Commencer->isVisibleTo(f.get()));
    EXPECT_TRUE(c.Lettre(0)->isVisibleTo(f.get()));
    // Before the start the slots show the solution; Btn_Commencer blanks them and puts the cursor
    // on slot 0.
    EXPECT_EQ(c.Lettre(1)->text(), T("e"));
    EXPECT_EQ(c.Modele().Cases()[1].fond, FondCase::Solution);
    EXPECT_FALSE(f->Btn_Recommencer->isEnabled());
    EXPECT_TRUE(f->Support_Modèle->isVisibleTo(f.get()));

    f->Btn_Commencer->click();
    EXPECT_EQ(c.Lettre(1)->text(), T("_"));
    EXPECT_EQ(c.Modele().Cases()[0].fond, FondCase::Curseur);
    EXPECT_TRUE(f->Btn_Recommencer->isEnabled());
    Ecrit(c, T("l"));
    EXPECT_TRUE(f->Support_Modèle->isVisibleTo(f.get()));  // the model stays while typing

    f->Btn_Recommencer->click();
    EXPECT_TRUE(f->Btn_Commencer->isVisibleTo(f.get()));
    // The keyboard is fetched again from the window instead of through c, so these checks read the
    // one in place after the restart.
    EXPECT_EQ(f->Clavier()->Lettre(0)->text(), T("l"));
    EXPECT_EQ(f->Clavier()->Modele().Cases()[0].fond, FondCase::Solution);
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(LigneRecommencee()));
    f->Btn_Commencer->click();
    // Both runs are counted, two slots to write each time. The letter typed before the restart
    // does not weigh on the score of the second run.
    EXPECT_EQ(f->Deroulement().NbItems, 4);
    Ecrit(*f->Clavier(), T("le"));
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Deroulement().SommeScores, 100);

    // Without the flag the restart stays off.
    auto g = Lance(Page("le"));
    EXPECT_FALSE(g->Btn_Recommencer->isEnabled());
}

TEST_F(DicteeTest, EscClosesWithoutAResultAndSpaceNotEnterPressesTheFocusedKey)
{
    auto f = Lance(Page("le"));
    // Kept to show that Esc leaves the exchange text exactly as it was once the window had opened.
    const QString demande = TexteEchange;
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    // The page's first key has the focus: Enter never types it, Space does.
    auto* touche = qobject_cast<QPushButton*>(f->focusWidget());
    ASSERT_NE(touche, nullptr);
    // Reads both slots, because the test does not assume which letter the focused key carries.
    const auto cases = [&] { return f->Clavier()->Lettre(0)->text() + f->Clavier()->Lettre(1)->text(); };
    QTest::keyClick(touche, Qt::Key_Return);
    EXPECT_FALSE(cases().contains(touche->text()));
    QTest::keyClick(touche, Qt::Key_Space);
    EXPECT_TRUE(cases().contains(touche->text()));
    QTest::keyClick(f->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(TexteEchange, demande);
}

TEST_F(DicteeTest, TheSlotRowStandsInTheMiddleOfTheWindow)
{
    auto f = Lance(Page("<le> cheval blanc"));
    f->show();
    const ClavierLettres& c = *f->Clavier();
    int gauche = f->width(), droite = 0;
    // Lettre() returns null past the last slot, which ends the loop; hidden slots are left out of
    // the measure.
    for (int i = 0; c.Lettre(i); ++i)
        if (c.Lettre(i)->isVisibleTo(f.get())) {
            gauche = std::min(gauche, c.Lettre(i)->geometry().left());
            // QRect::right() is the last pixel inside, so 1 is added to get the edge: a label at
            // 10, 20 wide, has right() 29 and ends at 30.
            droite = std::max(droite, c.Lettre(i)->geometry().right() + 1);
        }
    // Compares the left and right margins; two pixels of difference are allowed.
    EXPECT_LE(std::abs(gauche - (f->width() - droite)), 2) << gauche << " " << droite << " " << f->width();
}
