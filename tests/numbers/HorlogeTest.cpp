// The clock: its arithmetic and hands, then its window, set, checked, held down and tried.
#include "MotsEssai.h"

#include "core/Couleurs.h"
#include "core/Script.h"
#include "exercises/numbers/CadranHorloge.h"
#include "exercises/numbers/ExoHorloge.h"
#include "exercises/numbers/Horloge.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

TEST(Horloge, AStepCarriesAndWrapsAsTheClockRuns)
{
    struct Cas { const char* heure; int bouton; bool pm; const char* attendu; };
    const Cas cas[] = {
        // carries: a second onto a full minute and hour, on a 12-hour clock
        {"11:59:59", 5, false, "12:00:00"},
        {"11:59:30", 5, false, "11:59:31"},
        {"10:00:00", 2, false, "09:59:00"},
        {"10:00:00", 4, false, "09:59:59"},
        {"10:59:00", 3, false, "11:00:00"},
        // 12-hour wraps, both ways
        {"12:15:00", 1, false, "01:15:00"},
        {"01:15:00", 0, false, "12:15:00"},
        {"00:00:00", 1, false, "01:00:00"},
        {"00:00:00", 0, false, "12:00:00"},
        // 24-hour wraps, both ways
        {"23:10:00", 1, true, "00:10:00"},
        {"00:10:00", 0, true, "23:10:00"},
        {"12:00:00", 1, true, "13:00:00"},
        {"23:59:59", 5, true, "00:00:00"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Ajuste(T(c.heure), PasBouton(c.bouton), c.pm), T(c.attendu)) << c.heure << " button " << c.bouton;
}

TEST(Horloge, TheHandsAreReadAsTheTimeTheyShow)
{
    struct Cas { const char* nom; const char* heure; bool secondes; bool pm; const char* lue; };
    const Cas cas[] = {
        {"an afternoon hour on a 12-hour clock", "15:05:00", false, false, "3 h 05"},
        {"midnight on a 12-hour clock", "00:00:00", false, false, "12 h 00"},
        {"an evening hour beside its landscape", "22:10:00", false, true, "22 h 10"},
        {"with the seconds hand", "08:15:40", true, false, "8 h 15 min 40 s"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(HeureLue(T(c.heure), c.secondes, c.pm), T(c.lue)) << c.nom;
}

TEST(Horloge, HandsTurnAnticlockwiseFromThreeOClock)
{
    EXPECT_DOUBLE_EQ(AngleAiguilleHeures(3, 30), -15);
    EXPECT_DOUBLE_EQ(AngleAiguilleHeures(12, 0), 90);
    EXPECT_EQ(AnglesHeures(0), 90);
    EXPECT_EQ(AnglesHeures(4), 330);
    EXPECT_EQ(AnglesHeures(16), 330);
    EXPECT_EQ(AnglesHeures(23), 120);
    EXPECT_EQ(AnglesHeures(24), 90);
    EXPECT_EQ(AnglesMinutes(0), 90);
    EXPECT_EQ(AnglesMinutes(15), 0);
    EXPECT_EQ(AnglesMinutes(16), 354);
    EXPECT_EQ(AnglesMinutes(59), 96);
    // A time out of range draws by the same formulas.
    EXPECT_EQ(AnglesMinutes(75), 0);
    EXPECT_EQ(AnglesHeures(27), 0);

    // At 3:00:15 with seconds: the second hand right, the minute hand up, the hour hand right.
    const QList<AiguilleHorloge> a = AiguillesHorloge(T("03:00:15"), QPointF(125, 125), true, kCouleursReglage);
    ASSERT_EQ(a.size(), 3);
    EXPECT_NEAR(a[0].fin.x(), 225, 1e-9);
    EXPECT_NEAR(a[0].fin.y(), 125, 1e-9);
    EXPECT_EQ(a[0].largeur, 1);
    EXPECT_NEAR(a[1].fin.x(), 125, 1e-9);
    EXPECT_NEAR(a[1].fin.y(), 125 - 86, 1e-9);
    EXPECT_EQ(a[1].couleur, 13);
    EXPECT_NEAR(a[2].fin.x(), 125 + 66, 1e-9);
    EXPECT_EQ(a[2].largeur, 5);
    EXPECT_EQ(AiguillesHorloge(T("03:00:15"), QPointF(125, 125), false, kCouleursReglage).size(), 2);
    EXPECT_EQ(TexteDigital(T("03:00:15"), false), T("03:00"));
}

TEST(Horloge, EveryHourHasItsLandscape)
{
    EXPECT_EQ(PaysageHeure(0).size(), QSize(200, 51));
    // Night is dark, midday bright, and an hour out of range takes its place in the day.
    EXPECT_LT(QColor(PaysageHeure(2).pixel(5, 45)).lightness(), 60);
    EXPECT_GT(QColor(PaysageHeure(12).pixel(5, 2)).lightness(), 80);
    EXPECT_EQ(PaysageHeure(36), PaysageHeure(12));
    EXPECT_NE(PaysageHeure(8), PaysageHeure(19));
}

namespace {

class Horloge : public ExoHorloge {
public:
    using ExoHorloge::ExoHorloge;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Recommencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Deroulement;
    using ExoCommun::Etat;
    using ExoHorloge::Btn_Ajuste;
    using ExoHorloge::Etiq_Commentaire;
    using ExoHorloge::Etiq_Digital;
    using ExoHorloge::Image_Paysage;
    using ExoHorloge::Supp_Analogique;
    using ExoHorloge::Support_Digital;
    using ExoHorloge::Timer;
    using ExoHorloge::Timer2;
    using ExoHorloge::etiq;
};

QString PageHorloge(const char* exercice, const char* drapeaux = "", bool comptee = true)
{
    return EcranExercice(T("<Texte.Consigne>Mets l'horloge à l'heure.</Texte.Consigne><Texte.Exercice>") + T(exercice)
                             + T("</Texte.Exercice>") + T(drapeaux),
                         comptee);
}

class HorlogeFenetreTest : public MotsTest {
protected:
    std::unique_ptr<Horloge> Lance(const QStringList& pages)
    {
        SonsRetour();
        return MotsTest::Lance<Horloge>(DescriptionMots(pages, "<Flag.PasserEcran>1</Flag.PasserEcran>"));
    }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
    static QString Rapport() { return Bilan("[BILAN.RAPPORT_RTF]"); }
};

} // namespace

TEST_F(HorlogeFenetreTest, AWrongCheckThenARightOneScoresNothing)
{
    auto f = Lance({PageHorloge("03:00:00|04:30:00")});
    // The analogue clock is set on the right; the digital one shows the time to read.
    EXPECT_TRUE(f->Supp_Analogique->isVisibleTo(f.get()));
    EXPECT_GT(f->Supp_Analogique->x(), f->Support_Digital->x());
    EXPECT_EQ(f->Etiq_Digital->text(), T("04:30"));
    EXPECT_EQ(f->Supp_Analogique->size(), QSize(250, 250)) << "the plain face";
    EXPECT_FALSE(f->Btn_Ajuste[4]->isVisibleTo(f.get()));
    f->Btn_Ajuste[1]->click();
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Essaie encore !"));
    EXPECT_TRUE(f->Btn_Ajuste[3]->isEnabled());
    for (int i = 0; i < 30; ++i)
        f->Btn_Ajuste[3]->click();
    EXPECT_EQ(f->HeureReglee(), T("04:30:00"));
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(f->Etiq_Commentaire->text(), QString());
    EXPECT_FALSE(f->Btn_Ajuste[3]->isEnabled());
    // Set right: the hands turn green.
    EXPECT_EQ(f->Supp_Analogique->Aiguilles().last().couleur, 2);
    SauveCapture(f.get(), T("horloge-juste"));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    EXPECT_EQ(Rapport().count(T("Erreur sur")), 1) << Rapport().toStdString();
    EXPECT_TRUE(Rapport().contains(T(" ===> Erreur sur :\\cf1  04:00:00\\cf0"))) << Rapport().toStdString();
    EXPECT_TRUE(Rapport().contains(T("A trouver : 1 - Trouvés : 1 - Erreurs : 1"))) << Rapport().toStdString();
}

TEST_F(HorlogeFenetreTest, AReaderHearsTheTimeTheHandsShowAsTheyMove)
{
    const auto lue = [](QWidget* horloge) { return QAccessible::queryAccessibleInterface(horloge)->text(QAccessible::Name); };
    {
        // The analogue clock is the one set.
        auto f = Lance({PageHorloge("03:00:00|04:30:00")});
        EXPECT_EQ(lue(f->Supp_Analogique), T("Horloge : 3 h 00"));
        f->Btn_Ajuste[3]->click();
        EXPECT_EQ(lue(f->Supp_Analogique), T("Horloge : 3 h 01"));
        f->Btn_Ajuste[1]->click();
        EXPECT_EQ(lue(f->Supp_Analogique), T("Horloge : 4 h 01"));
    }
    {
        // The analogue clock is the one read: it shows the target.
        auto f = Lance({PageHorloge("10:00:00|22:20:00", "<Flag.Digital>1</Flag.Digital><Flag.PM>1</Flag.PM>")});
        EXPECT_EQ(lue(f->Supp_Analogique), T("Horloge : 22 h 20"));
    }
}

TEST_F(HorlogeFenetreTest, AHeldButtonRepeatsAfterItsWaitAndOnceMoreAtRelease)
{
    auto f = Lance({PageHorloge("10:00:00|10:20:00", "<Flag.Digital>1</Flag.Digital><Flag.PM>1</Flag.PM>")});
    QPushButton* plus = f->Btn_Ajuste[3];
    plus->setDown(true);
    emit plus->pressed();
    EXPECT_TRUE(f->Timer2->isActive());
    EXPECT_EQ(f->Timer2->interval(), 300);
    EXPECT_FALSE(f->Timer->isActive());
    // A second held: 300 ms of wait, then a step every 100 ms.
    f->Timer2_Timer();
    EXPECT_FALSE(f->Timer2->isActive());
    EXPECT_TRUE(f->Timer->isActive());
    EXPECT_EQ(f->Timer->interval(), 100);
    for (int i = 0; i < 7; ++i)
        f->Timer_Timer();
    EXPECT_EQ(f->HeureReglee(), T("10:07:00"));
    EXPECT_EQ(f->Etiq_Digital->text(), T("10:07"));
    SauveCapture(f.get(), T("horloge-maintenue"));
    plus->setDown(false);
    emit plus->released();
    emit plus->clicked();
    EXPECT_FALSE(f->Timer->isActive());
    EXPECT_EQ(f->HeureReglee(), T("10:08:00"));
    // The clock to read is the analogue one, on the left, with the landscape of its hour.
    EXPECT_LT(f->Supp_Analogique->x(), f->Support_Digital->x());
    EXPECT_TRUE(f->Image_Paysage->isVisibleTo(f.get()));
    // The restart brings the start time back.
    f->Btn_Recommencer->click();
    EXPECT_EQ(f->Etiq_Digital->text(), T("10:00"));
    f->Btn_Ajuste[1]->click();
    EXPECT_EQ(f->HeureReglee(), T("11:00:00"));
}

TEST_F(HorlogeFenetreTest, TheGiveUpShowsTheAnswerInRed)
{
    auto f = Lance({PageHorloge("08:15:10|08:15:40", "<Flag.Digital>1</Flag.Digital><Flag.AvecSecondes>1"
                                                     "</Flag.AvecSecondes>")});
    EXPECT_EQ(f->Etiq_Digital->text(), T("08:15:10"));
    EXPECT_TRUE(f->Btn_Ajuste[5]->isVisibleTo(f.get()));
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_EQ(f->Etiq_Digital->text(), T("08:15:40"));
    EXPECT_EQ(f->Etiq_Digital->palette().color(QPalette::WindowText), CouleurPalette(12));
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    EXPECT_TRUE(Rapport().contains(T(" ===> \\cf1  Abandon sur cette feuille\\cf0"))) << Rapport().toStdString();
}

TEST_F(HorlogeFenetreTest, TrialPagesMoveBothClocksWithoutACheckAndEndOnTerminer)
{
    auto f = Lance({PageHorloge("", "<Flag.ModeEssai>1</Flag.ModeEssai><Flag.AvecSecondes>1</Flag.AvecSecondes>", false),
                    PageHorloge("", "<Flag.ModeEssai>1</Flag.ModeEssai><Flag.Digital>1</Flag.Digital>", false)});
    EXPECT_FALSE(f->Btn_Vérifier->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Btn_Passer->isEnabled());
    EXPECT_FALSE(f->Btn_Recommencer->isEnabled());
    EXPECT_EQ(f->Etiq_Digital->text(), T("00:00:00"));
    f->Btn_Ajuste[0]->click();
    f->Btn_Ajuste[4]->click();
    EXPECT_EQ(f->Etiq_Digital->text(), T("11:59:59"));
    EXPECT_EQ(f->Supp_Analogique->Aiguilles().first().fin, AiguillesHorloge(T("11:59:59"), QPointF(125, 125), true,
                                                                               kCouleursReglage).first().fin);
    SauveCapture(f.get(), T("horloge-essai"));
    f->Btn_Suite->click();
    EXPECT_EQ(f->Etat(), EtatSuite::Terminer);
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Ajuste[1]->click();
    EXPECT_EQ(f->Etiq_Digital->text(), T("01:00"));
    EXPECT_EQ(f->Deroulement().NbItems, 2);
    f->Btn_Suite->click();
    EXPECT_EQ(TexteEchange, QString()) << "no page counted";
}
