// The word-problem window offscreen: typed, choice and calculator holes, the check and the give-up.
#include "MotsEssai.h"
#include "support/Modales.h"

#include "core/Couleurs.h"
#include "core/Script.h"
#include "core/SequenceRythmee.h"
#include "exercises/numbers/Calculatrice1.h"
#include "exercises/numbers/ExoProblemes.h"
#include "exercises/texts/ControlesTexte.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// Republishes the buttons, the counters, the bottom line, the final check and the holes'
// background colour for the tests, leaving the behaviour of ExoProblemes as it is.
class Problemes : public ExoProblemes {
public:
    using ExoProblemes::ExoProblemes;
    using ExoCommun::Btn_Commencer;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;
    using ExoCommun::Line1;
    using ExoCommun::VerificationFinale;
    using TexteATrous::FondTrou;
};

// Holds one hole of each kind: angle brackets for a typed answer, square brackets for a choice
// whose right item carries the $ sign, braces for a number worked out on the calculator. The angle
// brackets are written as entities because the keys around the text use the same signs.
const char* kProbleme = "<Texte.Exercice>Un livre coûte &lt;12&gt; F, un cahier est [rouge|$bleu|vert] "
                        "et le tout fait {1250} F.</Texte.Exercice>";

class ExoProblemesTest : public MotsTest {
protected:
    std::unique_ptr<Problemes> Lance(const QString& cles, const char* parametres = "")
    {
        SonsRetour();
        return MotsTest::Lance<Problemes>(DescriptionMots({EcranExercice(cles)}, parametres));
    }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
    static void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Picks the item of the choice hole's list.
    static void Choisit(Problemes& f, int trou, const char* item)
    {
        // The list belongs to the hole just clicked, so the hole must be clicked first. A failed
        // ASSERT leaves this helper only, and the calling test goes on.
        Clique(f.SaisieTrou[trou]);
        ASSERT_TRUE(f.Liste_choix->isVisibleTo(&f));
        const auto items = f.Liste_choix->findItems(T(item), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        f.Liste_choix->setCurrentItem(items[0]);
        // The click goes to the list's viewport, because visualItemRect gives its rectangle in the
        // viewport's coordinates.
        QTest::mouseClick(f.Liste_choix->viewport(), Qt::LeftButton, {},
                          f.Liste_choix->visualItemRect(items[0]).center());
    }
    // Works 1250 out on the calculator from the number hole.
    static void Calcule(Problemes& f, int trou, const QList<int>& touches)
    {
        // Must be prepared before the hole is clicked: the click opens the calculator as a modal
        // window and returns only when it is closed. The keys are captured by value because the
        // function runs later. A digit is also the index of its key, so {1, 2, 5, 0} types 1250.
        QuandModale<Calculatrice1>([touches](Calculatrice1* c) {
            for (int t : touches)
                c->Btn_Touche[t]->click();
            c->Btn_Touche[Calculatrice::Trouve]->click();
        });
        Clique(f.SaisieTrou[trou]);
    }
};

} // namespace

// Fills the three holes in their three ways and finishes without error. The check button must stay
// hidden while a hole is empty, and the calculator's number is written in the hole with a space
// between the thousands.
TEST_F(ExoProblemesTest, TheThreeHolesHaveTheirColoursWidthsAndWaysOfFilling)
{
    auto f = Lance(T(kProbleme) + T("<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>"));
    ASSERT_EQ(f->SaisieTrou.size(), 3);
    EXPECT_TRUE(f->Btn_Commencer->isHidden()) << "the page starts at once, whatever the show flag says";
    EXPECT_EQ(f->FondTrou(0), CouleurPalette(11));
    EXPECT_EQ(f->FondTrou(1), CouleurPalette(10));
    EXPECT_EQ(f->FondTrou(2), CouleurPalette(14));
    EXPECT_FALSE(f->SaisieTrou[0]->isReadOnly());
    EXPECT_TRUE(f->SaisieTrou[1]->isReadOnly());
    EXPECT_TRUE(f->SaisieTrou[2]->isReadOnly());
    EXPECT_EQ(f->SaisieTrou[0]->width(), f->SaisieTrou[2]->width()) << "typed and number holes share one width";
    // The choice is as wide as its widest item, its mark left out.
    EXPECT_EQ(f->Fn_LargeurMaxi(T("rouge|$bleu|vert")), f->Fn_LargeurMaxi(T("rouge")));
    EXPECT_EQ(f->Fn_LargeurMaxi(T("$bleu")), f->Fn_LargeurMaxi(T("bleu")));
    EXPECT_EQ(f->Deroulement().NbItems, 3);

    // The space typed at the end must not make the answer wrong: the page still scores 100.
    QTest::keyClicks(f->SaisieTrou[0], T("12 "));
    Choisit(*f, 1, "bleu");
    EXPECT_EQ(f->SaisieTrou[1]->text(), T("bleu"));
    EXPECT_TRUE(f->Liste_choix->isHidden());
    EXPECT_EQ(f->Liste_choix->count(), 3) << "the list offers the items without their mark";
    EXPECT_TRUE(f->Btn_Vérifier->isHidden());

    // Closed without "J'ai trouvé !": the hole does not change.
    QuandModale<Calculatrice1>([](Calculatrice1* c) { c->reject(); });
    Clique(f->SaisieTrou[2]);
    EXPECT_TRUE(f->SaisieTrou[2]->text().isEmpty());
    Calcule(*f, 2, {1, 2, 5, 0});
    EXPECT_EQ(f->SaisieTrou[2]->text(), T("1 250"));
    SauveCapture(f.get(), T("probleme-rempli"));
    ASSERT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    // A judged hole ignores clicks: no calculator opens.
    Clique(f->SaisieTrou[2]);
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 3 - Trouvés : 3 - Erreurs : 0")));
}

// Fills all three holes wrongly, then rightly. The first answers remain in the report although the
// holes were emptied, and 3 found less 3 errors gives 000.
TEST_F(ExoProblemesTest, AWrongHoleIsEmptiedKeepsItsColourAndIsFilledAgain)
{
    auto f = Lance(T(kProbleme));
    // A typed answer is not compared as a number: 012 is refused where 12 is expected.
    QTest::keyClicks(f->SaisieTrou[0], T("012"));
    Choisit(*f, 1, "vert");
    Calcule(*f, 2, {1, 2, 0, 0});
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Compte().ErreursPage, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f->SaisieTrou[i]->text().isEmpty()) << i;
    EXPECT_EQ(f->FondTrou(1), CouleurPalette(10));
    EXPECT_EQ(f->FondTrou(2), CouleurPalette(14));
    QTest::keyClicks(f->SaisieTrou[0], T("12"));
    Choisit(*f, 1, "bleu");
    Calcule(*f, 2, {1, 2, 5, 0});
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    // Three holes, three errors: the page scores nothing.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("Erreur sur :\\cf1  012 - vert - 1 200\\cf0")));
}

// Eleven lines of text push the hole down until a list of five items no longer fits below it. The
// list must then end level with the hole instead of passing the bottom line.
TEST_F(ExoProblemesTest, TheListOfAChoiceNearTheBottomLineOpensUpwards)
{
    QString texte;
    for (int i = 0; i < 11; ++i)
        texte += T("Ligne\n");
    auto f = Lance(T("<Data.Taille>14</Data.Taille><Texte.Exercice>") + texte
                   + T("Enfin [un|$deux|trois|quatre|cinq].</Texte.Exercice>"));
    ASSERT_EQ(f->SaisieTrou.size(), 1);
    Clique(f->SaisieTrou[0]);
    ASSERT_TRUE(f->Liste_choix->isVisibleTo(f.get()));
    const QRect trou = f->SaisieTrou[0]->geometry();
    // This and the next assertion check the starting situation. If fonts or layout change so that
    // the list fits below the hole, the test stops here rather than fail for the wrong reason;
    // adjust the number of lines then.
    ASSERT_LT(trou.bottom(), f->Line1->y()) << "the hole stands above the bottom line";
    ASSERT_GT(trou.top() + f->Liste_choix->height(), f->Line1->y()) << "its list would pass it";
    const QRect liste = f->Liste_choix->geometry();
    SauveCapture(f.get(), T("probleme-liste-haut"));
    EXPECT_LT(liste.top(), trou.top());
    // One pixel of difference is accepted between the two bottom edges.
    EXPECT_NEAR(liste.bottom(), trou.bottom(), 1);
    EXPECT_LT(liste.bottom(), f->Line1->y());
}

// A page without a hole reports it while opening, still lays its text out, and offers no check.
// The give-up is then the way to its end, and with 0 items it scores 100.
TEST_F(ExoProblemesTest, APageWithoutHoleSaysSoAndItsGiveUpScoresAHundred)
{
    // Must exist before Lance, since the message is given while the page opens.
    EnregistreurMessages messages;
    auto f = Lance(T("<Texte.Exercice>Rien à trouver.</Texte.Exercice>"),
                   "<Flag.PasserEcran>1</Flag.PasserEcran>");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].texte, T("Il n'y a pas de trou défini dans cette page"));
    EXPECT_EQ(messages.messages[0].titre, T("Abandon"));
    EXPECT_TRUE(f->SaisieTrou.isEmpty());
    EXPECT_FALSE(f->EtiqMot.isEmpty()) << "the text is laid out";
    EXPECT_TRUE(f->Btn_Vérifier->isHidden());
    EXPECT_EQ(f->Deroulement().NbItems, 0);
    f->VerificationFinale();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
}

// Answers the typed hole only. The two holes filled by the give-up are reported as forgotten, with
// their answers, and do not count as found: 1 of 3 gives 033.
TEST_F(ExoProblemesTest, TheGiveUpFillsEveryHoleWithItsAnswer)
{
    auto f = Lance(T(kProbleme));
    QTest::keyClicks(f->SaisieTrou[0], T("12"));
    // Called directly, so no confirmation has to be answered as it would with Btn_Passer.
    f->VerificationFinale();
    EXPECT_EQ(f->SaisieTrou[1]->text(), T("bleu"));
    EXPECT_EQ(f->SaisieTrou[2]->text(), T("1 250"));
    SauveCapture(f.get(), T("probleme-abandon"));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("033"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T("Oubli sur :\\cf1  bleu - 1 250\\cf0"))) << rapport.toStdString();
    EXPECT_TRUE(rapport.contains(T("Abandon sur cette feuille")));
}

// A long page that still fits the window (200 holes): the give-up paces its first sounds only,
// then fills the rest at once; Esc or the close box during the give-up or a check ends the run at
// once, with nothing recorded. A page of 2,000 holes does not fit: it
// is refused.
TEST_F(ExoProblemesTest, TheGiveUpOfALongPageIsPacedAndEscOrTheCloseBoxEndsItAtOnce)
{
    // Repeats a short word and a typed hole n times; the right answer is 1 in each.
    const auto trous = [](int n) {
        QString texte;
        for (int i = 0; i < n; ++i)
            texte += T("a &lt;1&gt; ");
        return texte;
    };
    {
        // The refusal is answered with the right-hand button, prepared before the page opens. The
        // block closes this window before the long pages below are tried.
        RepondDialogue("Btn_Droit");
        auto f = Lance(T("<Texte.Exercice>") + trous(2000) + T("</Texte.Exercice>"), "<Flag.PasserEcran>1</Flag.PasserEcran>");
        f->show();
        QTest::qWait(50);
        EXPECT_TRUE(f->SaisieTrou.isEmpty());
        EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    }
    constexpr int kTrous = 200;
    const QString texte = trous(kTrous);
    enum class Geste { Aucun, Echap, Fermeture };
    // One run of the table: the name labels a failure, verifier chooses the check instead of the
    // give-up, and geste tells how the run is interrupted, if at all.
    struct Cas { const char* nom; bool verifier; Geste geste; };
    const Cas cas[] = {
        {"give-up", false, Geste::Aucun},
        {"give-up, Esc", false, Geste::Echap},
        {"give-up, close box", false, Geste::Fermeture},
        {"check, Esc", true, Geste::Echap},
        {"check, close box", true, Geste::Fermeture},
    };
    for (const Cas& c : cas) {
        auto f = Lance(T("<Texte.Exercice>") + texte + T("</Texte.Exercice>"), "<Flag.PasserEcran>1</Flag.PasserEcran>");
        f->show();
        ASSERT_EQ(f->SaisieTrou.size(), kTrous) << c.nom;
        // The check needs every hole filled, and 2 is wrong everywhere, so each hole calls for a
        // failure sound and the third comes early in the sequence.
        if (c.verifier)
            for (auto* trou : f->SaisieTrou)
                trou->setText(T("2"));
        moteur.ordres.clear();
        // Esc or the close box while the third sound plays.
        std::optional<EchapQuand> guet;
        // The last argument chooses the close box over Esc. The sounds are counted from zero,
        // thanks to the clear above.
        if (c.geste != Geste::Aucun)
            guet.emplace(f.get(), [this] { return SonsJoues(moteur, T("echec")) >= 3; }, c.geste == Geste::Fermeture);
        if (c.verifier) {
            f->Btn_Vérifier->click();
        } else {
            RepondDialogue("Btn_Gauche");
            f->Btn_Passer->click();
        }
        if (c.geste != Geste::Aucun) {
            EXPECT_LE(SonsJoues(moteur, T("echec")), 4) << c.nom << ": heard while the third plays";
            EXPECT_FALSE(f->isVisible()) << c.nom;
            // The first run does leave a score in the exchange text, so this also needs each new
            // launch to start from a text without one.
            EXPECT_FALSE(TexteEchange.contains(T("[BILAN.SCORE]"))) << c.nom;
            // The window is closed, so there is nothing more to press. What follows is reached by
            // the plain give-up only.
            continue;
        }
        // Paced: at most so many sounds, within the sequence's time.
        EXPECT_GT(SonsJoues(moteur, T("echec")), 0);
        EXPECT_LE(SonsJoues(moteur, T("echec")), SequenceRythmee::SonsRythmesMax);
        // The last hole has its answer although the sounds stopped long before it.
        EXPECT_EQ(f->SaisieTrou[kTrous - 1]->text(), T("1"));
        ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
        f->Btn_Suite->click();
        EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
        // The 200 holes left empty are not errors: the report counts 0 found and 0 errors.
        EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(QStringLiteral("A trouver : %1 - Trouvés : 0 - Erreurs : %1").arg(kTrous)));
    }
}
