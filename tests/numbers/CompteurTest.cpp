// The counter: what it shows for a number, then its window, checked, given up and moved.
#include "MotsEssai.h"

#include "core/Script.h"
#include "exercises/numbers/Compteur.h"
#include "exercises/numbers/ExoCompteur.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <climits>

// RouesCompteur is asked for the digit, visibility and left edge of four wheels, thousands first.
// Wheels stand 2400 apart and each hidden one moves the row right by 1200: for 34 two are hidden,
// so the tens start at 300 + 2 x 1200 = 2700 and the units at 5100. 0 still shows two wheels.
TEST(Compteur, TheWheelsShowTheirDigitsAndStayCentredAsTheLeadingOnesHide)
{
    // The arrays run from thousands to units. A hidden wheel has an expected place as well: the
    // one it would take if it were the leading wheel, such as 1500 for the hundreds.
    struct Cas { int n; int chiffres[4]; bool visibles[4]; double gauches[4]; };
    const Cas cas[] = {
        {1234, {1, 2, 3, 4}, {true, true, true, true}, {300, 2700, 5100, 7500}},
        // two wheels: one wheel's width further right; three: half a width
        {34, {0, 0, 3, 4}, {false, false, true, true}, {300, 1500, 2700, 5100}},
        {234, {0, 2, 3, 4}, {false, true, true, true}, {300, 1500, 3900, 6300}},
        {1004, {1, 0, 0, 4}, {true, true, true, true}, {300, 2700, 5100, 7500}},
        {0, {0, 0, 0, 0}, {false, false, true, true}, {300, 1500, 2700, 5100}},
        // above 9 999 each wheel keeps its digit modulo 10
        {12345, {2, 3, 4, 5}, {true, true, true, true}, {300, 2700, 5100, 7500}},
    };
    for (const Cas& c : cas) {
        const auto roues = RouesCompteur(c.n);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(roues[i].chiffre, c.chiffres[i]) << c.n << " wheel " << i;
            EXPECT_EQ(roues[i].visible, c.visibles[i]) << c.n << " wheel " << i;
            EXPECT_DOUBLE_EQ(roues[i].gauche, c.gauches[i]) << c.n << " wheel " << i;
        }
    }
}

// These are the pure functions behind the window: the text of the neighbours, the number in words,
// the reading of an exercise and the bounded move.
TEST(Compteur, NeighboursWordsAndTheLargeChange)
{
    // Five texts with the number itself in the middle, at index 2. Places below zero stay empty
    // instead of shifting the others, so the number keeps its column.
    EXPECT_EQ(VoisinsCompteur(0), QStringList({"", "", "0", "1", "2"}));
    EXPECT_EQ(VoisinsCompteur(1), QStringList({"", "0", "1", "2", "3"}));
    EXPECT_EQ(VoisinsCompteur(1234), QStringList({"1 232", "1 233", "1 234", "1 235", "1 236"}));

    EXPECT_EQ(LettresCompteur(0), T("Zéro."));
    EXPECT_EQ(LettresCompteur(25), T("Vingt-cinq."));
    EXPECT_EQ(LettresCompteur(250), T("Deux-cent-cinquante."));

    // The text is "start|target|largest". lisible defaults to true, so the rows of refused pages
    // are the ones that spell it out.
    struct Cas { const char* texte; int depart; const char* cible; int maximum; int grandPas; bool lisible = true; };
    const Cas cas[] = {
        {"5|12|20", 5, "12", 20, 1},
        {"0|250|999", 0, "250", 999, 10},
        {"60|11|100", 60, "11", 100, 1},  // 49 apart
        {"61|11|100", 61, "11", 100, 10},
        // a start outside the counter is kept inside it
        {"30|12|20", 20, "12", 20, 1},
        {"-4|12|20", 0, "12", 20, 1},
        {"", 0, "", 0, 1},
        // a counter as large as an int; a target it cannot show, or a largest number beyond an
        // int, cannot be read: the page is refused
        {"0|2e9|2e9", 0, "2e9", 2000000000, 10},
        {"0|-8e8|2e9", 0, "-8e8", 2000000000, 10, false},
        {"0|-1|20", 0, "-1", 20, 1, false},
        {"0|21|20", 0, "21", 20, 1, false},
        {"0|5|99999999999999999999", 0, "5", 0, 1, false},
    };
    // The target is compared as text: "2e9" keeps its spelling while the largest number is read as
    // 2000000000. The other fields are checked on refused pages too, so their fallback values
    // count: an unreadable largest number gives 0.
    for (const Cas& c : cas) {
        const ExerciceCompteur e = LitExerciceCompteur(T(c.texte));
        EXPECT_EQ(e.depart, c.depart) << c.texte;
        EXPECT_EQ(e.cible, T(c.cible)) << c.texte;
        EXPECT_EQ(e.maximum, c.maximum) << c.texte;
        // The large change is 1 while start and target are less than 50 apart, and 10 from there
        // on: 60 to 11 is 49, 61 to 11 is 50. The start is brought inside the counter first, so
        // "30|12|20" measures from 20.
        EXPECT_EQ(GrandPasCompteur(e), c.grandPas) << c.texte;
        EXPECT_EQ(e.lisible, c.lisible) << c.texte;
    }
    // A wheel turned at the top of the largest counter stays on it.
    EXPECT_EQ(CompteurDeplace(INT_MAX - 10, 1000, INT_MAX), INT_MAX);
    // The arguments are number, change and largest number. 5 - 1000 stops at 0, and the call above
    // must not compute its sum in a plain int, where it would overflow.
    EXPECT_EQ(CompteurDeplace(5, -1000, INT_MAX), 0);
}

// The number is split into hundreds, tens and units, and the units also get the places of their
// cubes, in twips.
TEST(Compteur, BlocksStandForTheNumberBelowAThousand)
{
    const auto blocs = BlocsDuCompteur(347);
    // The result may be empty, as it is for 1000, so it has to be tested before it is read.
    ASSERT_TRUE(blocs);
    EXPECT_EQ(blocs->cents, 3);
    EXPECT_EQ(blocs->dizaines, 4);
    EXPECT_EQ(blocs->unites, 7);
    // Two rows of cubes from the place of the fifth bar, 300 twips apart.
    const QPointF cinquieme = PlaceDix(4);
    EXPECT_EQ(cinquieme, QPointF(6420, 0));
    // Cubes fill column by column, two to a column, starting 200 under the top of the free bar
    // place. With 7 units the fourth column holds a single cube. The order matters, since the
    // lists are compared item by item.
    const QList<QPointF> cubes = {{6420, 200}, {6420, 500}, {6720, 200}, {6720, 500},
                                  {7020, 200}, {7020, 500}, {7320, 200}};
    EXPECT_EQ(blocs->cubes, cubes);
    // A fifth bar in the lower row puts the cubes there.
    EXPECT_EQ(BlocsDuCompteur(35)->cubes.first(), QPointF(5820, 1280));
    // 999 is the last number with blocks. From 1000 the empty result tells the caller to draw
    // nothing new.
    EXPECT_FALSE(BlocsDuCompteur(1000));
    EXPECT_EQ(BlocsDuCompteur(999)->cubes.size(), 9);
}

namespace {

// Redeclares the window's members as public so that the tests can click its buttons and read its
// counts directly. It adds no behaviour of its own.
class Compteur : public ExoCompteur {
public:
    using ExoCompteur::ExoCompteur;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Recommencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;
    using ExoCompteur::Défilement;
    using ExoCompteur::Etiq_Commentaire;
    using ExoCompteur::Etiq_littérale;
    using ExoCompteur::Etiq_Suivant;
    using ExoCompteur::Img_Cent;
    using ExoCompteur::Img_Dix;
    using ExoCompteur::Img_Unité;
    using ExoCompteur::Roue;
};

// Builds one page from "start|target|largest". The flags are complete tags placed after the
// exercise text, and a page given none has no wheels, neighbours, words or blocks asked for.
QString PageCompteur(const char* exercice, const char* drapeaux = "")
{
    return EcranExercice(T("<Texte.Consigne>Fais avancer le compteur.</Texte.Consigne><Texte.Exercice>") + T(exercice)
                         + T("</Texte.Exercice>") + T(drapeaux));
}

class CompteurFenetreTest : public MotsTest {
protected:
    // This function hides the base template of the same name, hence the qualified call inside. The
    // sounds are set up before the window exists, because the first page can already play one.
    std::unique_ptr<Compteur> Lance(const QStringList& pages)
    {
        SonsRetour();
        return MotsTest::Lance<Compteur>(DescriptionMots(pages, "<Flag.PasserEcran>1</Flag.PasserEcran>"));
    }
    // The bar runs backwards, its top being the largest number: with a maximum of 20, showing 12
    // means value 8. Setting the value the bar already has emits no change signal.
    static void Amene(Compteur& f, int n) { f.Défilement->setValue(f.Défilement->maximum() - n); }
    // Reads one key of the exchanged text. The tests call it after the last "Suite", once the
    // exercise has written its results.
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
    static QString Rapport() { return Bilan("[BILAN.RAPPORT_RTF]"); }
};

} // namespace

// The shortest way through: start, move, check, go on, then read the score and the report.
TEST_F(CompteurFenetreTest, RightAtTheFirstCheckScoresAHundred)
{
    auto f = Lance({PageCompteur("5|12|20", "<Flag.Suivant>1</Flag.Suivant>")});
    EXPECT_EQ(f->Nombre(), 5);
    EXPECT_EQ(f->Défilement->pageStep(), 1);
    EXPECT_EQ(f->Etiq_Suivant[2]->text(), T("5"));
    EXPECT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Btn_Recommencer->isEnabled());
    EXPECT_EQ(f->Deroulement().NbItems, 1);
    // Moving the thumb up raises the number.
    f->Défilement->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // The bar goes from 15 to 14 out of 20, so the number goes from 5 to 6.
    EXPECT_EQ(f->Nombre(), 6);
    Amene(*f, 12);
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    // Once the answer is right the counter is locked, so the number judged can't change before
    // "Suite".
    EXPECT_FALSE(f->Défilement->isEnabled());
    EXPECT_EQ(SonsJoues(moteur, T("reussi")), 1);
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_TRUE(Rapport().contains(T("A trouver : 1 - Trouvés : 1 - Erreurs : 0"))) << Rapport().toStdString();
}

// A wrong check leaves the page open: the counter still moves, the check button stays and "Suite"
// is withheld until the number is right.
TEST_F(CompteurFenetreTest, AWrongCheckIsReportedAndAsksAgainUntilTheCounterMoves)
{
    auto f = Lance({PageCompteur("5|12|20")});
    Amene(*f, 11);
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Essaie encore !"));
    EXPECT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Défilement->isEnabled());
    EXPECT_FALSE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 1);
    SauveCapture(f.get(), T("compteur-essaie-encore"));
    Amene(*f, 12);
    // The message belongs to the number judged, so moving the counter clears it.
    EXPECT_EQ(f->Etiq_Commentaire->text(), QString());
    // The restart puts the counter back and keeps the error.
    f->Btn_Recommencer->click();
    EXPECT_EQ(f->Nombre(), 5);
    Amene(*f, 12);
    f->Btn_Vérifier->click();
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    // The report keeps the wrong number itself, 11, even though the restart put the counter back
    // to 5 in between.
    EXPECT_TRUE(Rapport().contains(T(" ===> Erreur sur :\\cf1   11\\cf0\\par ¬"))) << Rapport().toStdString();
    EXPECT_TRUE(Rapport().contains(T("A trouver : 1 - Trouvés : 1 - Erreurs : 1"))) << Rapport().toStdString();
}

// Giving up moves the counter to the target. The score therefore has to depend on where the
// counter stood before, and on whether a check had already failed.
TEST_F(CompteurFenetreTest, TheGiveUpScoresOnlyACounterAlreadyRightWithoutAWrongCheck)
{
    struct Cas { const char* nom; int avant; bool verifieFaux; const char* score; };
    const Cas cas[] = {
        {"already right", 12, false, "100"},
        {"elsewhere", 7, false, "000"},
        {"right after a wrong check", 12, true, "000"},
    };
    for (const Cas& c : cas) {
        auto f = Lance({PageCompteur("5|12|20")});
        if (c.verifieFaux) {
            Amene(*f, 3);
            f->Btn_Vérifier->click();
        }
        // In the last case the counter goes from the refused 3 to the right 12 before the give-up,
        // and the earlier error still costs the score.
        Amene(*f, c.avant);
        // The answer is prepared before the click, because the click opens a dialog that must be
        // closed before it returns.
        RepondDialogue("Btn_Gauche");
        f->Btn_Passer->click();
        EXPECT_EQ(f->Nombre(), 12) << c.nom;
        ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get())) << c.nom;
        f->Btn_Suite->click();
        EXPECT_EQ(Bilan("[BILAN.SCORE]"), T(c.score)) << c.nom;
        // The give-up is reported in the three cases, even the one that scores 100.
        EXPECT_TRUE(Rapport().contains(T(" ===> \\cf1  Abandon sur cette feuille\\cf0"))) << c.nom;
    }
}

TEST_F(CompteurFenetreTest, WheelsBlocksAndWordsFollowTheCounter)
{
    auto f = Lance({PageCompteur("0|250|1200", "<Flag.Roues>1</Flag.Roues><Flag.Suivant>1</Flag.Suivant>"
                                               "<Flag.Litterale>1</Flag.Litterale><Flag.Representation>1"
                                               "</Flag.Representation>")});
    EXPECT_EQ(f->Défilement->pageStep(), 10);
    EXPECT_EQ(f->Etiq_littérale->text(), T("Zéro."));
    EXPECT_EQ(f->Etiq_Suivant[0]->text(), QString());
    EXPECT_EQ(f->Etiq_Suivant[1]->text(), QString());
    EXPECT_EQ(SonsJoues(moteur, T("pointe")), 1) << "0 is a ten";
    Amene(*f, 347);
    // The bar jumps from 0 to 347 in one change. The tens passed on the way make no sound: what
    // counts is the number reached, and 347 is not a ten.
    EXPECT_EQ(SonsJoues(moteur, T("pointe")), 1);
    EXPECT_EQ(f->Etiq_littérale->text(), T("Trois-cent-quarante-sept."));
    // Counts the controls shown, with isVisibleTo so that the result does not depend on the window
    // itself being on screen.
    auto visibles = [&f](const auto& controles) {
        int n = 0;
        for (QWidget* c : controles)
            n += c->isVisibleTo(f.get()) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(visibles(f->Img_Cent), 3);
    EXPECT_EQ(visibles(f->Img_Dix), 4);
    EXPECT_EQ(visibles(f->Img_Unité), 7);
    EXPECT_EQ(visibles(f->Roue), 3);
    // The 200 twips between the bar's top and the first cube become 13 pixels, at 15 twips to a
    // pixel with integer division.
    EXPECT_EQ(f->Img_Unité[0]->pos(), f->Img_Dix[4]->pos() + QPoint(0, 200 / 15));
    SauveCapture(f.get(), T("compteur-347"));
    // From 1000 up the blocks stay as they were.
    Amene(*f, 1000);
    EXPECT_EQ(SonsJoues(moteur, T("pointe")), 2);
    EXPECT_EQ(visibles(f->Img_Cent), 3);
    EXPECT_EQ(visibles(f->Roue), 4);
    EXPECT_EQ(f->Etiq_littérale->text(), T("Mille."));
}

// A start at the largest number puts the bar at 0, where the first page left it. No change signal
// comes, so the page has to be drawn without one.
TEST_F(CompteurFenetreTest, AStartAtTheLargestNumberIsDrawnAndAStartBeyondItKeptInside)
{
    for (const char* exercice : {"20|12|20", "35|12|20"}) {
        auto f = Lance({PageCompteur("0|9|9"), PageCompteur(exercice, "<Flag.Suivant>1</Flag.Suivant>")});
        // The first page leaves the bar at 0, the value the second page gives it.
        Amene(*f, 9);
        f->Btn_Vérifier->click();
        f->Btn_Suite->click();
        EXPECT_EQ(f->Nombre(), 20) << exercice;
        EXPECT_EQ(f->Etiq_Suivant[2]->text(), T("20")) << exercice;
        EXPECT_EQ(f->Deroulement().NbItems, 2);
    }
}

// Enter checks a number the pupil has set since the page began or since the last judgement.
// Otherwise an Enter carried over from "Suite" would count an error on an untouched page.
TEST_F(CompteurFenetreTest, ThePageStartsOnTheCounterWhoseArrowsTurnItAndAFirstEnterNeverChecks)
{
    auto f = Lance({PageCompteur("5|12|20", "<Flag.Roues>1</Flag.Roues>"), PageCompteur("5|12|20")});
    // Keyboard focus needs a shown and active window, unlike the clicks of the tests above.
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // With wheels, the first wheel shown: the tens of 5.
    ASSERT_EQ(f->focusWidget(), f->Roue[2]);
    QTest::keyClick(f->Roue[2], Qt::Key_Return);
    EXPECT_EQ(f->Compte().ErreursPage, 0);
    EXPECT_EQ(f->Etiq_Commentaire->text(), QString());
    EXPECT_NE(f->focusWidget(), f->Btn_Vérifier);
    // Each wheel turns by its place value and keeps the focus; Enter then checks what was set.
    f->Roue[2]->setFocus();
    QTest::keyClick(f->Roue[2], Qt::Key_Up);
    // The tens wheel adds 10 to 5. Three steps down on the units wheel then bring 15 to the target
    // 12.
    EXPECT_EQ(f->Nombre(), 15);
    EXPECT_EQ(f->focusWidget(), f->Roue[2]);
    f->Roue[3]->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f->Roue[3], Qt::Key_Down);
    EXPECT_EQ(f->Nombre(), 12);
    QTest::keyClick(f->Roue[3], Qt::Key_Return);
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(f->Compte().TrouvesPage, 1);
    EXPECT_EQ(f->Compte().ErreursPage, 0);

    // "Suite": the next page, without wheels, starts on the scroll bar, which the arrows turn.
    ASSERT_EQ(f->focusWidget(), f->Btn_Suite);
    QTest::keyClick(f->Btn_Suite, Qt::Key_Return);
    ASSERT_EQ(f->focusWidget(), f->Défilement);
    QTest::keyClick(f->Défilement, Qt::Key_Return);
    EXPECT_EQ(f->Compte().ErreursPage, 0);
    f->Défilement->setFocus();
    QTest::keyClick(f->Défilement, Qt::Key_Up);
    // The arrow moved the bar by one, so 6 is a number not yet judged and the next Enter may check
    // it.
    EXPECT_EQ(f->Nombre(), 6);
    EXPECT_EQ(f->focusWidget(), f->Défilement);
    QTest::keyClick(f->Défilement, Qt::Key_Return);
    EXPECT_EQ(f->Compte().ErreursPage, 1);
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Essaie encore !"));
    // The number just judged is not judged again by Enter alone.
    f->Défilement->setFocus();
    QTest::keyClick(f->Défilement, Qt::Key_Return);
    EXPECT_EQ(f->Compte().ErreursPage, 1);
    // Nor after a check clicked with the mouse: the focus goes back to the counter.
    QTest::mouseClick(f->Btn_Vérifier, Qt::LeftButton);
    // The button judges the same 6 again and counts a second error. Enter on the counter is what
    // holds back.
    EXPECT_EQ(f->Compte().ErreursPage, 2);
    ASSERT_EQ(f->focusWidget(), f->Défilement);
    QTest::keyClick(f->Défilement, Qt::Key_Return);
    EXPECT_EQ(f->Compte().ErreursPage, 2);
}
