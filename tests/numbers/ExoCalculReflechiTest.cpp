/*
 * Drives the mental calculation window through whole runs. Pages are written as markup, the window
 * is opened on them, and a writing is entered by the on-screen keys or the keyboard and then
 * checked. What follows is read from the labels, the page counters, the picture's timer and the
 * sound engine. The results of a run are read from the shared text TexteEchange, which the tests
 * do after "Suite" has closed the last page. Timer handlers are called directly, so that no test
 * waits for a display time.
 */
#include "MotsEssai.h"

#include "core/Script.h"
#include "exercises/numbers/CadreArrondi.h"
#include "exercises/numbers/ExoCalculReflechi.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Opens the inherited widgets, counters and steps to the tests by using-declarations alone; the
// behaviour under test stays that of ExoCalculReflechi.
class Calcul : public ExoCalculReflechi {
public:
    using ExoCalculReflechi::ExoCalculReflechi;
    using ExoCalculReflechi::Btn_Flash;
    using ExoCalculReflechi::Cadre_Correction;
    using ExoCalculReflechi::minuterie1;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Recommencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;
    using ExoCommun::Vérifier;
    using ExoLettres::Dessin;
    using ExoLettres::Etiq_Commentaire;
};

// A page of mental calculation: the writing, further keys, counted or not.
QString PageCalcul(const char* exercice, const char* autres = "", bool comptee = true)
{
    // Escaped because a writing may hold a comparison sign: "3<5" would otherwise open a tag. The
    // further keys in autres go in raw, so their caller escapes them, as in "&lt; &gt;".
    const QString texte = T(exercice).toHtmlEscaped();
    return EcranExercice(T("<Texte.Exercice>") + texte + T("</Texte.Exercice>") + T(autres), comptee);
}

// The display time is in tenths of a second: 15 gives the 1500 ms expected of the timer. The path
// has a backslash while the picture is supplied under "images/pommes.png", so the window must find
// one from the other.
const char* kImage = "<Data.ImageFichier>images\\pommes.png</Data.ImageFichier>"
                     "<Data.DureeAffichageM>15</Data.DureeAffichageM>";

class CalculTest : public MotsTest {
protected:
    std::unique_ptr<Calcul> Lance(const QStringList& pages, const char* parametres = "")
    {
        // Comes before the launch because a page with a picture plays its countdown while it
        // opens, and the first test counts those sounds as soon as Lance returns.
        SonsRetour();
        return MotsTest::Lance<Calcul>(DescriptionMots(pages, parametres),
                                       {{"images/pommes.png", Png(QSize(60, 40), Qt::red)}});
    }
    // Writes the writing and checks it.
    static void Essaie(Calcul& f, const char* ecriture)
    {
        // An ASSERT leaves only this helper, not the test that called it; after such a failure the
        // test goes on with the writing unchecked.
        Ecrit(*f.Clavier(), T(ecriture));
        ASSERT_TRUE(f.Btn_Vérifier->isVisibleTo(&f)) << ecriture;
        f.Btn_Vérifier->click();
    }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
};

} // namespace

TEST_F(CalculTest, APictureIsShownAfterACountdownThenHiddenAfterItsDisplayTime)
{
    // Both accepted writings take five slots, which is why 5 are still to find whatever the pupil
    // chooses.
    auto f = Lance({PageCalcul("3+2=5|2+3=5", kImage)});
    // The countdown: "pointe" three times, then "accroc"; the picture stays for 1500 ms.
    EXPECT_EQ(SonsJoues(moteur, T("pointe")), 3);
    EXPECT_EQ(SonsJoues(moteur, T("accroc")), 1);
    EXPECT_TRUE(f->Dessin->isVisibleTo(f.get()));
    EXPECT_TRUE(f->minuterie1->isActive());
    EXPECT_EQ(f->minuterie1->interval(), 1500);
    SauveCapture(f.get(), T("calcul-image"));
    // Stands for the end of the 1500 ms: the picture goes, and only then can the pupil ask to see
    // it again by the flash button.
    f->minuterie1_Timer();
    SauveCapture(f.get(), T("calcul-image-cachee"));
    EXPECT_FALSE(f->Dessin->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Btn_Flash->isEnabled());
    EXPECT_EQ(f->Clavier()->Modele().ATrouver(), 5);

    // A display time of 0: no countdown, no timer, the picture stays.
    auto g = Lance({PageCalcul("3+2=5", "<Data.ImageFichier>images\\pommes.png</Data.ImageFichier>")});
    // The same picture without a duration: since it stays in view there is nothing to flash, so
    // the button remains disabled.
    EXPECT_FALSE(g->minuterie1->isActive());
    EXPECT_TRUE(g->Dessin->isVisibleTo(g.get()));
    EXPECT_FALSE(g->Btn_Flash->isEnabled());
}

TEST_F(CalculTest, AWrongTryCostsErrorsReflashesThePictureAndTellsWhatIsLeft)
{
    // Not counted: the flash costs a help all the same.
    auto f = Lance({PageCalcul("3+2=5", kImage, false)});
    // Ends the opening display first; otherwise the picture and timer seen after the wrong try
    // could be those of the opening.
    f->minuterie1_Timer();
    // Taken as a base, so the test depends on the one help added by the flash and not on what the
    // opening may have counted.
    const int aides = f->Deroulement().NbAides;
    SauveCapture(f.get(), T("calcul-saisie"));
    // A true sum, but the page lists only "3+2=5" and is not interpreted, so the order of the
    // terms matters.
    Essaie(*f, "2+3=5");
    SauveCapture(f.get(), T("calcul-essai-faux"));
    EXPECT_EQ(f->Compte().ErreursPage, 2);
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Il en reste 5 à trouver"));
    EXPECT_TRUE(f->Etiq_Commentaire->isVisibleTo(f.get()));
    EXPECT_EQ(f->Deroulement().NbAides, aides + 1);
    EXPECT_TRUE(f->Dessin->isVisibleTo(f.get()));
    EXPECT_TRUE(f->minuterie1->isActive());
    EXPECT_FALSE(f->Btn_Suite->isVisibleTo(f.get()));
    Essaie(*f, "3+2=5");
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(f->Cadre_Correction->Couleur(), 10);
    // Once the writing is right, the first label holds all of it instead of its first sign.
    EXPECT_EQ(f->Clavier()->Lettre(0)->text(), T("3+2=5"));
}

TEST_F(CalculTest, ErrorsAreLoweredToTheSlotsToFindBeforeTheyCount)
{
    // 3 slots: two wrong tries of 2 errors each, then right: errors 3, found 3, score 0.
    auto f = Lance({PageCalcul("1+2")});
    // "2+1" is wrong in two slots and "1+1" in one, yet both cost 2: the price is by try, not by
    // slot.
    Essaie(*f, "2+1");
    Essaie(*f, "1+1");
    // The page counter keeps the raw 4 while the page is open; the limit of 3 shows only in the
    // results.
    EXPECT_EQ(f->Compte().ErreursPage, 4);
    Essaie(*f, "1+2");
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("3"));
    EXPECT_EQ(Bilan("[BILAN.NB_JUSTES]"), T("3"));
    EXPECT_EQ(Bilan("[BILAN.NB_FAUX]"), T("3"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T("Page n° 1 - 1+2"))) << rapport.toStdString();
    EXPECT_TRUE(rapport.contains(T(" \\cf1  ===> Erreur sur :\\cf1  2+1\\cf0"))) << rapport.toStdString();
    EXPECT_TRUE(rapport.contains(T("A trouver : 3 - Trouvés : 3 - Erreurs : 3"))) << rapport.toStdString();
}

TEST_F(CalculTest, ComparisonSignsAreJudgedAndInterpretedPagesAcceptAnyTrueWriting)
{
    // The 3 slots here and the 5 of the next page make the 8 items of the run.
    auto f = Lance({PageCalcul("3<5", "<Texte.Clavier>&lt; &gt;</Texte.Clavier><Flag.IntrusM>1</Flag.IntrusM>"),
                    PageCalcul("4+1=5", "<Flag.EvalInterprete/><Texte.Clavier>2 3</Texte.Clavier>"
                                        "<Flag.IntrusM>1</Flag.IntrusM>")});
    Essaie(*f, "3>5");
    EXPECT_EQ(f->Compte().ErreursPage, 2);
    Essaie(*f, "3<5");
    f->Btn_Suite->click();
    // Interpreted: an operator position takes only operator keys, a number position the others.
    ModeleLettres& m = f->Clavier()->Modele();
    // The first slot awaits a number, so "+" is refused there and "2" is accepted.
    EXPECT_FALSE(m.ToucheActive(Touche(*f->Clavier(), T("+"))));
    EXPECT_TRUE(m.ToucheActive(Touche(*f->Clavier(), T("2"))));
    // The writing given supplies 4, 1 and 5; the keys 2 and 3 added to the page are what make this
    // other true sum possible.
    Essaie(*f, "2+3=5");
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("8"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("066"));  // 33 for (3 - 2) / 3, 100, then 66.5 halves to even
}

TEST_F(CalculTest, AGiveUpJudgesOnlyPagesThatAreNotInterpreted)
{
    // The first page carries the EvalInterprete tag with the value 0 and still counts as
    // interpreted: the tag's presence decides, not its value.
    auto f = Lance({PageCalcul("3+2=5", "<Flag.EvalInterprete>0</Flag.EvalInterprete>"), PageCalcul("3+2=5")});
    f->Vérifier(ModeVerification::Passer);
    EXPECT_EQ(f->Compte().ErreursPage, 0);
    EXPECT_EQ(f->Clavier()->Lettre(0)->text(), T("3+2=5"));
    f->Btn_Suite->click();
    f->Vérifier(ModeVerification::Passer);
    // The five slots left empty are judged like a wrong try, at 2 errors, and the report shows
    // them as five underscores. The first page is reported as given up but adds no such line.
    EXPECT_EQ(f->Compte().ErreursPage, 2);
    f->Btn_Suite->click();
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_EQ(rapport.count(T("Abandon sur cette feuille")), 2);
    EXPECT_EQ(rapport.count(T("Erreur sur :\\cf1  _____\\cf0")), 1) << rapport.toStdString();
}

TEST_F(CalculTest, RestartingDoesNothingOnAPageThatIsNotCounted)
{
    auto f = Lance({PageCalcul("3+2=5", kImage, false)});
    // Two slots of five are filled, so a restart that worked would show: the entry would no longer
    // be begun.
    Ecrit(*f->Clavier(), T("3+"));
    const int aides = f->Deroulement().NbAides;
    f->Btn_Recommencer->click();
    EXPECT_EQ(f->Deroulement().NbAides, aides);
    EXPECT_TRUE(f->Clavier()->Modele().fn_IsCommencé());

    auto g = Lance({PageCalcul("3+2=5", kImage)});
    Ecrit(*g->Clavier(), T("3+"));
    g->Btn_Recommencer->click();
    EXPECT_EQ(g->Deroulement().NbAides, 1);
    // On a counted page the restart empties the five slots again and costs one help.
    EXPECT_EQ(g->Clavier()->Modele().fn_CompteVide(), 5);
}

TEST_F(CalculTest, DigitsTypedOnTheKeyboardFillTheSlotsWhereAKeyOfThatValueExists)
{
    // In a writing, square brackets put a whole number in one slot, while braces give digits
    // already in place, one a slot. So "3+[12]={15}" has six slots, the last two reading 1 and 5
    // before anything is typed.
    struct Cas {
        const char* nom;
        const char* ecriture;
        const char* intrus;  // further keys
        // Digits typed in a row can join: with "12" and "1" both keys, 1 fills the slot, then 2
        // turns it into 12. In the last case "-110" writes 1, starts again with the second 1, and
        // ends on 10.
        const char* tape;    // typed on the keyboard
        // An empty slot reads "_".
        const char* cases;   // the slots afterwards, joined by "|"
    } cas[] = {
        {"one digit a slot", "3+2=5", "", "3+2=5", "3|+|2|=|5"},
        {"a number whose first digit is no key", "3+[12]={15}", "", "3+12=", "3|+|12|=|1|5"},
        {"a number whose first digit is a key too", "[12]-1=[11]", "", "12-1=11", "12|-|1|=|11"},
        {"digits parted by a sign stay apart", "1+2=3", "12", "1+2=3", "1|+|2|=|3"},
        {"a digit that begins no key fills nothing", "3+2=5", "", "7", "_|_|_|_|_"},
        {"a longer number retyped on the last slot", "{10}-[10]", "1", "-110", "1|0|-|10"},
    };
    for (const Cas& c : cas) {
        // The flag and the key list go in together or not at all, so a case without further keys
        // has just those of its writing.
        const QString intrus = *c.intrus ? T("<Flag.IntrusM>1</Flag.IntrusM><Texte.Clavier>") + T(c.intrus)
                                               + T("</Texte.Clavier>")
                                         : QString();
        auto f = Lance({PageCalcul(c.ecriture, intrus.toUtf8().constData())});
        f->show();
        f->activateWindow();
        // Keyboard focus exists only in an active window, and the typing below goes to whichever
        // widget the window itself gave the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get())) << c.nom;
        ASSERT_TRUE(QApplication::focusWidget()) << c.nom;
        TapeCaracteres(QApplication::focusWidget(), T(c.tape));
        QStringList cases;
        for (int i = 0; i < f->Clavier()->NombreLettres(); ++i)
            cases.append(f->Clavier()->Lettre(i)->text());
        EXPECT_EQ(cases.join(QLatin1Char('|')), T(c.cases)) << c.nom;
    }
}
