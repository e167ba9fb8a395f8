// The memory game of the assembly window (pages of type D): the cards' layout, turning cards,
// the pair delay, the score by clicks and the give-up.
#include "MotsEssai.h"

#include "exercises/words/ExoAssemblage.h"
#include "exercises/words/ModeleMemory.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class Assemblage : public ExoAssemblage {
public:
    using ExoAssemblage::ExoAssemblage;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;

    // Clicks the picture card ("i2") or the word card ("m0") of the word of that index; when the
    // click makes a pair, the pair delay is run at once.
    void Clique(const QString& carte)
    {
        const int i = carte.mid(1).toInt();
        QLabel* dos = carte.startsWith(QLatin1Char('i')) ? Masque[i] : MasqueMot[i];
        QTest::mouseClick(dos, Qt::LeftButton, {}, QPoint(5, 5));
        if (Minuterie->isActive()) {
            Minuterie->start(0);
            QTRY_VERIFY(!Minuterie->isActive());
        }
    }
    void Cliques(const QStringList& cartes)
    {
        for (const QString& c : cartes)
            Clique(c);
    }
};

QString Memory(const QStringList& mots, const char* autres = "")
{
    return EcranAssemblage("D", mots, autres);
}

class MemoryTest : public MotsTest {
protected:
    std::unique_ptr<Assemblage> Lance(const QStringList& pages)
    {
        SonsRetour();
        auto f = MotsTest::Lance<Assemblage>(DescriptionMots(pages, "<Flag.PasserEcran>1</Flag.PasserEcran>"));
        f->show();
        return f;
    }
};

} // namespace

TEST(ModeleMemory, CardsLieInFourColumnsBetweenTheInstructionAndTheBaseLine)
{
    const MesuresAssemblage m;
    struct Cas {
        int paires;
        QList<QPoint> images, mots;
    };
    // Gaps: one card 2242 (2242.5 to even), two 890, three 214 (213.75).
    const Cas cas[] = {
        {1, {{2640, 2902}}, {{5160, 2902}}},
        {2, {{120, 2902}, {7680, 2902}}, {{2640, 2902}, {5160, 2902}}},
        {3, {{2640, 874}, {2640, 2903}, {2640, 4932}}, {{5160, 874}, {5160, 2903}, {5160, 4932}}},
        {4, {{120, 1550}, {120, 4255}, {7680, 1550}, {7680, 4255}}, {{2640, 1550}, {2640, 4255}, {5160, 1550}, {5160, 4255}}},
        {5, {{120, 874}, {120, 2903}, {120, 4932}, {7680, 1550}, {7680, 4255}},
         {{5160, 874}, {5160, 2903}, {5160, 4932}, {2640, 1550}, {2640, 4255}}},
        {6, {{120, 874}, {120, 2903}, {120, 4932}, {7680, 874}, {7680, 2903}, {7680, 4932}},
         {{2640, 874}, {2640, 2903}, {2640, 4932}, {5160, 874}, {5160, 2903}, {5160, 4932}}},
    };
    for (const Cas& c : cas) {
        const PlacesMemory p = PlacesCartesMemory(c.paires, m);
        EXPECT_EQ(p.images, c.images) << c.paires << " pairs";
        EXPECT_EQ(p.mots, c.mots) << c.paires << " pairs";
    }
}

TEST(ModeleMemory, ThePairDelayGrowsWithTheWordUpToTenSeconds)
{
    struct Cas {
        qsizetype longueur;
        int ms;
    } cas[] = {{0, 1000}, {5, 1100}, {449, 9980}, {450, 10000}, {451, 10000}, {100000000000, 10000}};
    for (const Cas& c : cas)
        EXPECT_EQ(DelaiPaireMs(c.longueur), c.ms) << c.longueur;
}

TEST(ModeleMemory, ErrorsComeFromTheClicksAndASecondCardOfAKindTurnsTheFirstBack)
{
    JeuMemory jeu;
    jeu.Construit({T("un"), T("deux"), T("trois")}, QList<int>{0, 1, 2}, QList<int>{2, 1, 0}, MesuresAssemblage());
    EXPECT_EQ(jeu.TourneImage(0), TourMemory::Refuse);  // not started
    jeu.Commence();
    EXPECT_EQ(jeu.TourneMot(1), TourMemory::Tourne);
    EXPECT_EQ(jeu.TourneImage(0), TourMemory::Tourne);
    EXPECT_EQ(jeu.TourneImage(0), TourMemory::Refuse);  // face up
    // A second picture card turns the first face down; the word card stays, and matches it.
    EXPECT_EQ(jeu.TourneImage(1), TourMemory::Paire);
    EXPECT_FALSE(jeu.images[0].face);
    EXPECT_TRUE(jeu.cartesMots[1].face);
    EXPECT_EQ(jeu.TourneImage(2), TourMemory::Refuse);  // the pair delay runs
    EXPECT_FALSE(jeu.RetirePaire());
    EXPECT_TRUE(jeu.images[1].retiree);
    EXPECT_EQ(jeu.Clics(), 3);

    struct Cas {
        int clics, erreurs;
    };
    for (const Cas c : {Cas{6, 0}, Cas{8, 0}, Cas{10, 2}, Cas{12, 4}}) {
        JeuMemory j;
        j.Construit({T("a"), T("b"), T("c")}, QList<int>{0, 1, 2}, QList<int>{0, 1, 2}, MesuresAssemblage());
        j.Commence();
        // Wasted clicks: the picture cards 1 and 2 turned while word 0 is face up.
        j.TourneMot(0);
        for (int k = 0; k < c.clics - 6; ++k)
            j.TourneImage(1 + k % 2);
        for (int p = 0; p < 3; ++p) {
            if (p > 0)
                j.TourneMot(p);
            j.TourneImage(p);
            j.RetirePaire();
        }
        EXPECT_EQ(j.Clics(), c.clics);
        EXPECT_EQ(j.Erreurs(), c.erreurs) << c.clics << " clicks";
    }
}

TEST_F(MemoryTest, ThePairsLeaveAfterTheirDelayAndTheLastOneScoresTheClicks)
{
    auto f = Lance({Memory({T("pomme"), T("kiwi"), T("figue")})});
    ASSERT_EQ(f->Masque.size(), 3);
    EXPECT_TRUE(f->Masque[0]->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Etiq_Destination[0]->isVisibleTo(f.get()));
    EXPECT_EQ(f->Compte().ATrouverPage, 3);

    // Four wasted clicks: the picture cards 1 and 2 turned while word 0 is face up.
    QTest::mouseClick(f->MasqueMot[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(f->Etiq_Destination[0]->isVisibleTo(f.get()));
    EXPECT_EQ(SonsJoues(moteur, T("pointe")), 1);
    f->Cliques({T("i1"), T("i2"), T("i1"), T("i2")});
    EXPECT_FALSE(f->Masque[1]->isVisibleTo(f.get()) && f->Masque[2]->isVisibleTo(f.get()));
    EXPECT_EQ(SonsJoues(moteur, T("accroc")), 4);

    // The pair of a word of 5 characters waits 1100 ms; no card takes a click meanwhile.
    QTest::mouseClick(f->Masque[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(SonsJoues(moteur, T("reussi")), 1);
    ASSERT_TRUE(f->Minuterie->isActive());
    EXPECT_EQ(f->Minuterie->interval(), 1100);
    QTest::mouseClick(f->MasqueMot[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->Memory().Clics(), 6);
    EXPECT_EQ(f->Compte().TrouvesPage, 1);
    f->Minuterie->start(0);
    QTRY_VERIFY(!f->Minuterie->isActive());
    EXPECT_FALSE(f->Masque[0]->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Etiq_Destination[0]->isVisibleTo(f.get()));

    // 10 clicks in all for 3 pairs: 2 errors, (3 - 2) / 3 x 100.
    f->Cliques({T("m1"), T("i1"), T("m2")});
    EXPECT_FALSE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Clique(T("i2"));
    EXPECT_EQ(f->Memory().Clics(), 10);
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(f->Compte().ErreursPage, 2);
    EXPECT_EQ(f->Deroulement().SommeScores, 33);
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(T("A trouver : 3 - Trouvés : 3 - Erreurs : 2\\par \r\n")));
}

TEST_F(MemoryTest, GivingUpShowsEveryCardAndScoresThePairsFound)
{
    auto f = Lance({Memory({T("un"), T("deux"), T("trois"), T("quatre")})});
    f->Cliques({T("i2"), T("m2")});
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_EQ(f->Compte().TrouvesPage, 1);
    EXPECT_EQ(f->Compte().ErreursPage, 3);
    EXPECT_EQ(f->Deroulement().SommeScores, 25);
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(LigneAbandon() + T("A trouver : 4 - Trouvés : 1 - Erreurs : 3\\par \r\n")));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(f->Masque[i]->isVisibleTo(f.get())) << i;
        EXPECT_FALSE(f->MasqueMot[i]->isVisibleTo(f.get())) << i;
        // The words of the pairs not found show; the pair found stays off the board.
        EXPECT_EQ(f->Etiq_Destination[i]->isVisibleTo(f.get()), i != 2) << i;
    }
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
}

TEST_F(MemoryTest, TheLastPairEndingUnderTheGiveUpQuestionScoresOnce)
{
    auto f = Lance({Memory({T("un"), T("deux")})});
    f->Cliques({T("i0"), T("m0")});
    QTest::mouseClick(f->Masque[1], Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(f->MasqueMot[1], Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(f->Minuterie->isActive());
    // The delay runs out while the question is shown: the page ends there, the "Oui" does nothing.
    f->Minuterie->start(0);
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_EQ(f->Deroulement().RapportExercice.count(T("A trouver")), 1);
    EXPECT_FALSE(f->Deroulement().RapportExercice.contains(T("Abandon")));
    EXPECT_EQ(f->Deroulement().SommeScores, 100);
    EXPECT_EQ(f->Deroulement().NbFaux, 0);
}

TEST_F(MemoryTest, WithShowFirstNoCardTurnsBeforeTheStart)
{
    auto f = Lance({Memory({T("un"), T("deux")}, "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>")});
    auto* commencer = f->findChild<QPushButton*>(T("Btn_Commencer"));
    ASSERT_TRUE(commencer->isVisibleTo(f.get()));
    QTest::mouseClick(f->Masque[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->Memory().Clics(), 0);
    commencer->click();
    QTest::mouseClick(f->Masque[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->Memory().Clics(), 1);
}

TEST_F(MemoryTest, TheKeysTurnTheCardsAsClicksDo)
{
    auto f = Lance({Memory({T("pomme"), T("kiwi")})});
    // The page starts on a card; Space turns it, Tab goes to the next one, Space turns that one
    // too (Enter never turns a card: it is the page's check).
    QWidget* premiere = f->focusWidget();
    ASSERT_TRUE(f->Masque.contains(premiere) || f->MasqueMot.contains(premiere)) << (premiere ? premiere->objectName().toStdString() : "none");
    QTest::keyClick(premiere, Qt::Key_Space);
    EXPECT_FALSE(premiere->isVisibleTo(f.get()));
    EXPECT_EQ(f->Memory().Clics(), 1);
    QWidget* suivante = nullptr;
    for (QLabel* carte : f->Masque + f->MasqueMot)
        if (carte->isVisibleTo(f.get()) && (f->Masque.contains(premiere) != f->Masque.contains(carte))) {
            suivante = carte;
            break;
        }
    ASSERT_TRUE(suivante);
    suivante->setFocus();
    QTest::keyClick(suivante, Qt::Key_Return);
    EXPECT_TRUE(suivante->isVisibleTo(f.get()));
    QTest::keyClick(suivante, Qt::Key_Space);
    EXPECT_FALSE(suivante->isVisibleTo(f.get()));
    EXPECT_EQ(f->Memory().Clics(), 2);
    EXPECT_TRUE(f->isVisible());
}
