// The flash reading: its page keys, the flash and re-view times, the picks, the check with its
// changing time per character, and the give-up.
#include "MotsEssai.h"

#include "exercises/words/ExoLectureFlash.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class Flash : public ExoLectureFlash {
public:
    using ExoLectureFlash::ExoLectureFlash;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;

    void Choisit(int index) { QTest::mouseClick(Aperçu[index], Qt::LeftButton, {}, QPoint(3, 3)); }
    // Ends the flash or re-view running.
    void FinFlash()
    {
        ASSERT_TRUE(Minuterie1->isActive());
        Minuterie1->start(0);
        QTRY_VERIFY(!Minuterie1->isActive());
    }
};

// A page of the sentence with pictures 1 to n, the matches given by their numbers.
QString Phrase(const char* phrase, int images, const QList<int>& gagnes, const char* autres = "")
{
    QString cles = T("<Texte.Exercice>") + T(phrase) + T("</Texte.Exercice>") + T(autres);
    for (int n = 1; n <= images; ++n)
        cles += QStringLiteral("<Data.ImageFichier%1>i%1.png</Data.ImageFichier%1>").arg(n);
    for (int n : gagnes)
        cles += QStringLiteral("<Flag.ImageGagne%1>1</Flag.ImageGagne%1>").arg(n);
    return EcranExercice(cles);
}

class FlashTest : public MotsTest {
protected:
    std::unique_ptr<Flash> Lance(const QStringList& pages)
    {
        SonsRetour();
        auto f = MotsTest::Lance<Flash>(DescriptionMots(pages, "<Flag.PasserEcran>1</Flag.PasserEcran>"));
        f->show();
        return f;
    }
};

} // namespace

TEST(ModeleLectureFlash, TimesFollowTheSentenceAndThePicks)
{
    // 20 characters at 300 ms: 6000 ms, and 300 x (20 - 4) for a re-view.
    EXPECT_EQ(DureeFlashPhrase(300, 20), 6000);
    EXPECT_EQ(DureeRevue(300, 20), 4800);
    // Two right picks then a wrong one: R(R(R(300 x 0.9) x 0.9) x 1.1).
    EXPECT_EQ(DureeApresChoix(DureeApresChoix(DureeApresChoix(300, true), true), false), 267);
    // No bound at 65,535 ms.
    EXPECT_EQ(DureeFlashPhrase(5000, 400), 2000000);

    // Two pictures: g2 = 1885, e1 = R(1912.5) = 1912; five: g3 = 810, e2 = 670.
    const QList<QPoint> deux = EmplacementsFlash(2, 10485, 2415, 1815, 1320, 6960);
    EXPECT_EQ(deux, QList<QPoint>({{1885, 3232}, {6185, 3232}}));
    const QList<QPoint> cinq = EmplacementsFlash(5, 10485, 2415, 1815, 1320, 6960);
    EXPECT_EQ(cinq.size(), 5);
    EXPECT_EQ(cinq[2], QPoint(810, 1320 + 2 * 670 + 1815));
}

TEST_F(FlashTest, TheSentenceFlashesAtOnceAndTheReViewsCountAsHelps)
{
    // 20 characters at "Moyen"; a show-first flag changes nothing.
    auto f = Lance({Phrase("Le chat boit du lait", 2, {1},
                           "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>"),
                    Phrase("Non.", 1, {1}, "<Data.AidesFugitivesM>0</Data.AidesFugitivesM>")});
    EXPECT_EQ(SonsJoues(moteur, T("pointe")), 3);
    EXPECT_EQ(SonsJoues(moteur, T("accroc")), 1);
    EXPECT_EQ(f->Etiq_Phrase->text(), T("Le chat boit du lait"));
    EXPECT_EQ(f->DureeEnCours(), 6000);
    EXPECT_EQ(f->Minuterie1->interval(), 6000);
    EXPECT_FALSE(f->Btn_Flash->isVisibleTo(f.get()));

    // "Revoir" shows 2, then 1, then never again.
    QStringList legendes;
    for (int tour = 0; tour < 3; ++tour) {
        f->FinFlash();
        EXPECT_TRUE(f->Etiq_Phrase->text().isEmpty());
        if (!f->Btn_Flash->isVisibleTo(f.get()))
            break;
        legendes << f->Btn_Flash->text();
        f->Btn_Flash->click();
        EXPECT_EQ(f->DureeEnCours(), 4800);
        EXPECT_EQ(f->Etiq_Phrase->text(), T("Le chat boit du lait"));
    }
    EXPECT_EQ(legendes, QStringList({"2", "1"}));
    EXPECT_EQ(f->Deroulement().NbAides, 2);

    // With none allowed, the button never shows.
    f->Choisit(0);
    f->Btn_Vérifier->click();
    f->Btn_Suite->click();
    f->FinFlash();
    EXPECT_FALSE(f->Btn_Flash->isVisibleTo(f.get()));
}

TEST_F(FlashTest, PicksAreJudgedInPictureOrderAndChangeTheTime)
{
    auto f = Lance({Phrase("Le chat et le chien.", 4, {1, 3})});
    EXPECT_EQ(f->Compte().ATrouverPage, 2);
    // A pick shows the check; unpicked, it hides it again.
    f->Choisit(1);
    EXPECT_EQ(f->Choix().Etat(1), Repere::Choisi);
    EXPECT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    f->Choisit(1);
    EXPECT_EQ(f->Choix().Etat(1), Repere::Libre);
    EXPECT_FALSE(f->Btn_Vérifier->isVisibleTo(f.get()));
    EXPECT_EQ(SonsJoues(moteur, T("annule")), 1);

    f->Choisit(0);
    f->Choisit(2);
    f->Choisit(3);
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->DureeParCaractere(), 267);
    EXPECT_EQ(f->Choix().Etat(0), Repere::Juste);
    EXPECT_EQ(f->Choix().Etat(3), Repere::Faux);
    EXPECT_EQ(SonsJoues(moteur, T("reussi")), 2);
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 1);
    // Two found of two, one wrong: (2 - 1) / 2.
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(f->Deroulement().SommeScores, 50);
    EXPECT_EQ(f->Deroulement().NbItems, 0);
    // A judged picture takes no more clicks.
    f->Choisit(3);
    EXPECT_EQ(f->Choix().Etat(3), Repere::Faux);
}

TEST_F(FlashTest, OnlyTheValueOneMakesAMatchAndTheGiveUpMarksTheMissedOnes)
{
    auto f = Lance({Phrase("Un ours et un lion.", 4, {1, 4},
                           "<Flag.ImageGagne2>01</Flag.ImageGagne2><Flag.ImageGagne3>true</Flag.ImageGagne3>")});
    EXPECT_EQ(f->Compte().ATrouverPage, 2);
    f->Choisit(0);
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Il en reste 1 à trouver"));
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_EQ(f->Choix().Etat(3), Repere::Oublie);
    EXPECT_EQ(f->Compte().ErreursPage, 1);
    EXPECT_EQ(f->Deroulement().SommeScores, 50);
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(LigneAbandon() + T("A trouver : 2 - Trouvés : 1 - Erreurs : 1\\par \r\n")));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
}

TEST_F(FlashTest, AFlashOfNoTimeLeavesTheSentenceShown)
{
    auto f = Lance({Phrase("Vite !", 1, {1}, "<Data.DureeAffichageM>-5</Data.DureeAffichageM>")});
    EXPECT_EQ(f->PageFlash().dureeParCaractere, 0);
    EXPECT_FALSE(f->Minuterie1->isActive());
    QTest::qWait(30);
    EXPECT_EQ(f->Etiq_Phrase->text(), T("Vite !"));
}
