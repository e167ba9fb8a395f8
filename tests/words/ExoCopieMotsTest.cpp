#include "MotsEssai.h"
#include "support/Modales.h"

#include "core/Aleatoire.h"
#include "core/Script.h"
#include "exercises/words/ExoCopieMots.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

class Copie : public ExoCopieMots {
public:
    using ExoCopieMots::ExoCopieMots;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;
    using ExoCommun::Serie;
    using ExoCopieMots::Btn_Flash;
    using ExoCopieMots::Etiq_NbMots;
    using ExoCopieMots::Minuterie1;
    using ExoLettres::Etiq_Modèle;
    using ExoLettres::Support_Modèle;
};

// A word item: its keys joined by "¬".
QString Mot(const char* mot, const char* indice = "")
{
    return T("[MOT]") + T(mot) + T("¬[INDICE]") + T(indice);
}

// A page of words, with further keys.
QString PageMots(const QStringList& mots, const char* autres = "", bool comptee = true)
{
    QString cles = T(autres);
    for (int i = 0; i < mots.size(); ++i)
        cles += QStringLiteral("<Texte.Mot%1>%2</Texte.Mot%1>").arg(i + 1).arg(mots[i]);
    return EcranExercice(cles, comptee);
}

const char* kIntrus = "<Texte.Clavier>x</Texte.Clavier><Flag.IntrusM>1</Flag.IntrusM>";

class CopieTest : public MotsTest {
protected:
    std::unique_ptr<Copie> Lance(const QStringList& pages, const char* parametres = "")
    {
        return MotsTest::Lance<Copie>(DescriptionMots(pages, parametres));
    }
    // Writes the word and checks it.
    static void Copie_(Copie& f, const QString& texte)
    {
        Ecrit(*f.Clavier(), texte);
        ASSERT_TRUE(f.Btn_Vérifier->isVisibleTo(&f)) << texte.toStdString();
        f.Btn_Vérifier->click();
    }
};

} // namespace

TEST(ExoCopieMots, TheModelShowsLongerForLongerWordsAndLowerLevels)
{
    EXPECT_EQ(DureeFlash(T("F"), 12), 5000);
    EXPECT_EQ(DureeFlash(T("M"), 12), 2000);
    EXPECT_EQ(DureeFlash(T("D"), 12), 1000);
    EXPECT_EQ(DureeFlash(T("M"), 4), 800);
    EXPECT_EQ(DureeFlash(T("M"), 0), 0);
    // A model of twenty million characters: its time counted whole, never wrapped to a negative one.
    EXPECT_EQ(DureeFlash(T("F"), 20'000'000), 8'000'000'000);
}

TEST(ExoCopieMots, AWordItemReadsItsKeysAndDefaultsItsModel)
{
    const DescripteurMot d = LitDescripteurMot(T("[MOT]ch[ou]&lt;x&gt;¬[SON]Sons\\chou.mp3¬[IMAGE]../chou.png"));
    EXPECT_EQ(d.mot, T("ch[ou]&lt;x&gt;"));
    EXPECT_TRUE(d.son.nomme);
    EXPECT_TRUE(d.image.nomme);
    EXPECT_TRUE(d.image.chemin.isEmpty());  // a name that climbs out of the scratch folder
    EXPECT_EQ(LitDescripteurMot(T("[MOT]ch[ou]<x>")).indice, T("choux"));
}

TEST(ExoCopieMots, ShufflingKeepsEveryItem)
{
    GraineAleatoire(3);
    QStringList liste{T("a"), T("b"), T("c"), T("d"), T("e")};
    MelangeListe(liste);
    EXPECT_NE(liste, QStringList({T("a"), T("b"), T("c"), T("d"), T("e")}));
    liste.sort();
    EXPECT_EQ(liste, QStringList({T("a"), T("b"), T("c"), T("d"), T("e")}));
    QStringList vide;
    MelangeListe(vide);
    EXPECT_TRUE(vide.isEmpty());
}

TEST_F(CopieTest, APageScoresTheShareOfItsWordsWrittenWithoutError)
{
    struct Cas {
        const char* nom;
        QStringList essais;  // a word's checks are separated by "/"
        const char* score;
    };
    const Cas cas[] = {
        {"three clean words", {T("le"), T("un"), T("mon")}, "100"},
        {"one word corrected", {T("le"), T("ux/n"), T("mon")}, "067"},
    };
    for (const Cas& c : cas) {
        auto f = Lance({PageMots({Mot("le"), Mot("un"), Mot("mon")}, kIntrus)});
        EXPECT_EQ(f->Etat(), EtatSuite::Serie);
        EXPECT_EQ(f->Etiq_NbMots->text(), T("3"));
        for (const QString& mot : c.essais) {
            for (const QString& essai : mot.split(QLatin1Char('/')))
                Copie_(*f, essai);
            ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get())) << c.nom;
            f->Btn_Suite->click();
        }
        EXPECT_EQ(LitCle(T("[BILAN.SCORE]"), TexteEchange), T(c.score)) << c.nom;
        EXPECT_EQ(LitCle(T("[BILAN.NB_ITEMS]"), TexteEchange), T("7")) << c.nom;
    }
}

TEST_F(CopieTest, AnErrorThenACorrectionAreReportedAfterTheWord)
{
    auto f = Lance({PageMots({Mot("un", "Un {mot}")}, kIntrus), PageMots({Mot("le")})});
    EXPECT_EQ(f->Etat(), EtatSuite::Suite);  // the only word of the page was taken
    Copie_(*f, T("ux"));
    Copie_(*f, T("n"));
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(
        T("Un \\{mot\\} -  ===> Erreur sur :\\cf1  ux\\cf0\\par \r\nA trouver : 2 - Trouvés : 2 - Erreurs : 1\\par \r\n")));
    EXPECT_EQ(f->Deroulement().NbFaux, 1);
    EXPECT_EQ(f->Clavier()->Lettre(0)->text(), T("un"));
    f->Btn_Suite->click();
    EXPECT_EQ(f->Deroulement().SommeScores, 0);  // the page's only word had an error
    EXPECT_EQ(f->Etat(), EtatSuite::Terminer);
}

TEST_F(CopieTest, AWordWithAnErrorComesBackWhileTheSeriesGoesOn)
{
    auto f = Lance({PageMots({Mot("le"), Mot("un")}, "<Flag.RecommenceM>1</Flag.RecommenceM><Texte.Clavier>x</Texte.Clavier><Flag.IntrusM>1</Flag.IntrusM>"),
                    PageMots({Mot("a")})});
    // "le" fails twice: it comes back twice.
    Copie_(*f, T("lx"));
    Copie_(*f, T("x"));
    EXPECT_EQ(f->Serie().mots.size(), 3);
    EXPECT_EQ(f->Etiq_NbMots->text(), T("4"));
    Copie_(*f, T("e"));
    f->Btn_Suite->click();
    EXPECT_EQ(f->Serie().motCourant, Mot("un"));
    Copie_(*f, T("un"));
    f->Btn_Suite->click();
    Copie_(*f, T("le"));
    f->Btn_Suite->click();
    EXPECT_EQ(f->Etat(), EtatSuite::Suite);  // the last word of the page is on screen
    // The last word fails: it is not offered again, and the next page is the next page's.
    Copie_(*f, T("xx"));
    Copie_(*f, T("le"));
    EXPECT_TRUE(f->Serie().mots.isEmpty());
    f->Btn_Suite->click();
    EXPECT_EQ(f->Serie().motCourant, Mot("a"));
    EXPECT_EQ(f->Etat(), EtatSuite::Terminer);
}

TEST_F(CopieTest, TheModelFlashesForItsTimeAndEachFlashAfterTheFirstIsAHelp)
{
    SonsRetour();
    auto f = Lance({PageMots({Mot("[ch]ocolat", "chocolatines")}, "<Flag.MontrerM>1</Flag.MontrerM><Flag.AideM>1</Flag.AideM>")});
    // After the page's sound ("transi" here) the model's frame blinks: three "pointe", "accroc".
    const QStringList retours = moteur.ordres.filter(T("Ouvre sons_retour"));
    ASSERT_EQ(retours.size(), 5);
    EXPECT_TRUE(retours[0].contains(T("transi")));
    EXPECT_TRUE(retours[3].contains(T("pointe")));
    EXPECT_TRUE(retours[4].contains(T("accroc")));
    // The page never waits for Btn_Commencer.
    EXPECT_TRUE(f->Clavier()->Lettre(0)->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Support_Modèle->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Etiq_Modèle->isVisibleTo(f.get()));
    EXPECT_EQ(f->Etiq_Modèle->text(), T("chocolatines"));
    EXPECT_TRUE(f->Minuterie1->isActive());
    EXPECT_EQ(f->Minuterie1->interval(), 2000);
    EXPECT_EQ(f->Deroulement().NbAides, 0);

    f->minuterie1_Timer();
    EXPECT_FALSE(f->Etiq_Modèle->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Btn_Flash->isVisibleTo(f.get()));  // with the help flag the model may show again
    f->Btn_Flash->click();
    EXPECT_EQ(f->Deroulement().NbAides, 1);
    EXPECT_TRUE(f->Etiq_Modèle->isVisibleTo(f.get()));

    // The check stops the flash: a late timer changes nothing.
    f->Clavier()->Btn_clavier_Click(Touche(*f->Clavier(), T("ch")));
    Copie_(*f, T("ocolat"));
    EXPECT_EQ(f->Compte().ErreursPage, 0);
    EXPECT_FALSE(f->Minuterie1->isActive());
    f->minuterie1_Timer();
    EXPECT_FALSE(f->Btn_Flash->isVisibleTo(f.get()));

    // Without the help flag the frame goes once the model has shown.
    auto g = Lance({PageMots({Mot("le")}, "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>")});
    g->minuterie1_Timer();
    EXPECT_FALSE(g->Support_Modèle->isVisibleTo(g.get()));
}

TEST_F(CopieTest, TheGiveUpRevealsTheWordAndEndsIt)
{
    auto f = Lance({PageMots({Mot("le"), Mot("un")})}, "<Flag.PasserEcran>1</Flag.PasserEcran>");
    Ecrit(*f->Clavier(), T("l"));
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_EQ(f->Compte().TrouvesPage, 1);
    EXPECT_EQ(f->Compte().ErreursPage, 1);
    EXPECT_TRUE(f->Deroulement().RapportExercice.contains(LigneAbandon(T("cette élément")) + T("A trouver : 2")));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(f->Etat(), EtatSuite::Serie);
}
