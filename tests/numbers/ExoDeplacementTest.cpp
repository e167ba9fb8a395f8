// The moves window on a white ground 40 pixels high with a wall: a mouse, its cheese and what
// lies between, moved by arrows or by programs.
#include "MotsEssai.h"

#include "core/Script.h"
#include "core/SequenceRythmee.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExoDeplacement.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace {

// Gives the tests the arrows, digits and program cells, which stay those of ExoDeplacement itself.
class Deplacement : public ExoDeplacement {
public:
    using ExoDeplacement::ExoDeplacement;
    using ExoDeplacement::Btn_Chiffre;
    using ExoDeplacement::Btn_Effacer;
    using ExoDeplacement::Btn_Flèche;
    using ImageVignettes::Etiq_Commentaire;
    using ExoDeplacement::Etiqu_Programme;
    using ExoDeplacement::Vérifier;
    using ExoCommun::Btn_Recommencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
};

// PNG bytes of a white picture of 40 x 3 cells of 40 pixels (600 twips), with a black wall on
// the left side of each column given.
QByteArray Fond(std::initializer_list<int> murs = {})
{
    // Twelve columns by three rows, 480 x 120 pixels. The items stand in the middle row, leaving a
    // free row above and below for moves up and down.
    QImage image(40 * 12, 40 * 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The wall is 4 pixels wide, centred on the column's left edge and as high as the picture:
    // column 5 gives x from 198 to 201. Columns 1 to 11 fit; 0 or 12 would write outside the
    // image.
    for (int colonne : murs)
        for (int y = 0; y < image.height(); ++y)
            for (int x = colonne * 40 - 2; x < colonne * 40 + 2; ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

// A vignette item at column c of the middle row (5 pixels inside its cell), of the kind.
QString Item(int colonne, char genre, int valeur = 0)
{
    // Positions are in twips, 15 to a pixel, padded to five digits: column 1 gives (40 + 5) x 15 =
    // 00675, the same as the fixed height of the middle row. Each item ends with its own
    // separator, so items are joined simply by adding them.
    return QStringLiteral("%1|00675|%2|%3|%4.png¬")
        .arg((colonne * 40 + 5) * 15, 5, 10, QLatin1Char('0'))
        .arg(valeur, 4, 10, QLatin1Char('0'))
        .arg(QLatin1Char(genre))
        .arg(genre == 'D' ? QStringLiteral("souris") : QStringLiteral("objet"));
}

class ExoDeplacementTest : public MotsTest {
protected:
    std::unique_ptr<Deplacement> Lance(const QStringList& pages, const char* parametres = "")
    {
        QStringList ecrans;
        // Every page gets the same ground, so a page text holds only its items and options.
        for (const QString& p : pages)
            ecrans << EcranExercice(QStringLiteral("<Data.ImageFichier>fond.png</Data.ImageFichier>") + p);
        // The wall at column 5 is there in every test, so pages that should run freely keep their
        // items to the left of it.
        auto f = MotsTest::Lance<Deplacement>(DescriptionMots(ecrans, parametres),
                                              {{"fond.png", Fond({5})}, {"souris.png", Png(QSize(30, 30), Qt::gray)},
                                               {"objet.png", Png(QSize(30, 30), Qt::yellow)}});
        // The window is really shown because the last test checks that Esc or the close box hides
        // it.
        f->show();
        return f;
    }
    static QString Page(const QString& vignettes, const char* autres)
    {
        return QStringLiteral("<Texte.ListeVignettes>") + vignettes + QStringLiteral("</Texte.ListeVignettes>")
            + T(autres);
    }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
    // Relies on the page listing the mouse first, as the item at index 0.
    static QPointF Souris(const Deplacement& f) { return f.Modele().Vignettes()[0].position; }
    // Keeps only the first declaration of the cell's style, the background, so borders or fonts
    // can change without upsetting the colour checks.
    static QString Couleur(const QLabel* cellule) { return cellule->styleSheet().section(QLatin1Char(';'), 0, 0); }
};

} // namespace

TEST_F(ExoDeplacementTest, OneArrowOntoTheCheeseEndsThePageWithFullMarks)
{
    // Set up by each test that counts sounds or steps, since Lance does not do it here.
    SonsRetour();
    // No page of the run gives a mode: the arrows move the mouse at once.
    auto f = Lance({Page(Item(0, 'D') + Item(1, 'A'), "<Texte.Corrige>D</Texte.Corrige>")});
    ASSERT_EQ(static_cast<int>(f->Vignettes().size()), 2);
    // Among the arrows, index 1 is left, 2 right and 3 down.
    EXPECT_TRUE(f->Btn_Flèche[2]->isEnabled());
    EXPECT_FALSE(f->Btn_Effacer->isVisibleTo(f.get())) << "mode 1 writes no program";
    EXPECT_EQ(f->Vignettes()[0]->Position(), QPointF(75, 675));
    f->Btn_Flèche[2]->click();
    // One cell to the right is 40 pixels, or 600 twips: 75 becomes 675. The label is read here,
    // not the model, to prove that the move reached the screen.
    EXPECT_EQ(f->Vignettes()[0]->Position(), QPointF(675, 675)) << "the screen follows the model";
    EXPECT_FALSE(f->Vignettes()[1]->isVisibleTo(f.get()));
    EXPECT_EQ(SonsJoues(moteur, T("reussi")), 1);
    EXPECT_FALSE(f->Btn_Flèche[2]->isEnabled());
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    // The number to find is the length of the solution, here the single step "D".
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("1"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
}

TEST_F(ExoDeplacementTest, AProgramStopsAtTheWallWithItsCellsColouredThenGoesOnFromThere)
{
    // The wall stands at column 5: three steps right are free, the fourth collides.
    auto f = Lance({Page(Item(1, 'D') + Item(6, 'A'), "<Texte.Corrige>DDDDD</Texte.Corrige><Flag.Mode2M>1</Flag.Mode2M>")});
    // With no program written there is nothing to run, so the button is hidden.
    EXPECT_FALSE(f->Btn_Vérifier->isVisibleTo(f.get()));
    for (int i = 0; i < 4; ++i)
        f->Btn_Flèche[2]->click();
    f->Btn_Flèche[3]->click();
    ASSERT_EQ(f->Etiqu_Programme.size(), 5);
    EXPECT_EQ(f->Etiqu_Programme[4]->text(), T("↓"));
    EXPECT_TRUE(QFontMetrics(f->Etiqu_Programme[4]->font()).inFont(QChar(0x2193))) << "the arrows' font has them";
    EXPECT_TRUE(f->Btn_Effacer->isEnabled());
    // Removes only the last cell; the arrow down is then put back to leave a step after the
    // collision.
    f->Btn_Effacer->click();
    EXPECT_EQ(f->Etiqu_Programme.size(), 4);
    f->Btn_Flèche[3]->click();
    EXPECT_TRUE(f->Btn_Recommencer->isEnabled());
    ASSERT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    f->Btn_Vérifier->click();
    SauveCapture(f.get(), T("deplacement-collision"));

    ASSERT_EQ(f->Etiqu_Programme.size(), 4) << "the cell after the collision is removed";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Couleur(f->Etiqu_Programme[i]), T("background-color: #00ff00")) << i;
    EXPECT_EQ(Couleur(f->Etiqu_Programme[3]), T("background-color: #ff0000"));
    // From column 1, three steps reach column 4. The fourth would cross the wall, so the mouse
    // stays in front of it.
    EXPECT_EQ(Souris(*f), QPointF(4 * 600 + 75, 675));
    // The cost is a third of the solution's length, rounded down: 5 / 3 gives 1.
    EXPECT_EQ(f->Modele().erreurs, 1) << "5 to find, mode 2: 5 / 3";
    // Every cell left has run, so the button waits for a new one.
    EXPECT_FALSE(f->Btn_Vérifier->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Btn_Effacer->isEnabled()) << "a cell that has run stays";

    // The way down, then right past the wall's end is blocked: down and back up reach nothing.
    f->Btn_Flèche[3]->click();
    // Only the cell added since the collision runs, from where the mouse stopped. Running the
    // whole program again would hit the wall once more.
    f->Btn_Vérifier->click();
    // One row down adds 600 twips: 675 becomes 1275.
    EXPECT_EQ(Souris(*f), QPointF(4 * 600 + 75, 1275));
    EXPECT_EQ(Couleur(f->Etiqu_Programme[4]), T("background-color: #00ff00"));
}

TEST_F(ExoDeplacementTest, CountsAndArrowsAlternateInModeThreeWithTheirHints)
{
    auto f = Lance({Page(Item(0, 'D') + Item(3, 'A'), "<Texte.Corrige>DDD</Texte.Corrige><Flag.Mode3M>1</Flag.Mode3M>")});
    EXPECT_TRUE(f->Btn_Chiffre[3]->isVisibleTo(f.get()));
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Choisis un chiffre."));
    // Digits and arrows are enabled in turn, so a program in this mode is a series of pairs, count
    // first.
    EXPECT_TRUE(f->Btn_Chiffre[3]->isEnabled());
    EXPECT_FALSE(f->Btn_Flèche[2]->isEnabled());
    f->Btn_Chiffre[3]->click();
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Choisis une flèche."));
    EXPECT_FALSE(f->Btn_Chiffre[3]->isEnabled());
    f->Btn_Flèche[2]->click();
    // The count has a cell of its own and the arrow the next one, both coloured once run.
    EXPECT_EQ(f->Etiqu_Programme[0]->text(), T("3"));
    f->Btn_Vérifier->click();
    // The pair "3, right" moves the mouse three cells, straight onto the cheese.
    EXPECT_EQ(Souris(*f), QPointF(3 * 600 + 75, 675));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(Couleur(f->Etiqu_Programme[0]), T("background-color: #00ff00"));
    EXPECT_EQ(Couleur(f->Etiqu_Programme[1]), T("background-color: #00ff00"));
}

TEST_F(ExoDeplacementTest, TheGiveUpReplaysTheSolutionScoresNothingAndTheModeComesBack)
{
    SonsRetour();
    const char* page1 = "<Texte.Corrige>DD</Texte.Corrige><Flag.Mode2M>1</Flag.Mode2M>";
    auto f = Lance({Page(Item(0, 'D') + Item(2, 'A'), page1),
                    Page(Item(0, 'D') + Item(2, 'A'), "")},
                   "<Flag.PasserEcran>1</Flag.PasserEcran>");
    f->Btn_Flèche[1]->click();  // left: the picture's edge
    f->Btn_Vérifier->click();
    // The collision is real, but a third of 2 rounds down to nothing: short solutions make
    // mistakes free.
    EXPECT_EQ(f->Modele().erreurs, 0) << "2 to find, mode 2: Int(2 / 3)";
    f->Vérifier(ModeVerification::Passer);
    // The replay starts from the opening position and not from where the pupil's program stopped.
    EXPECT_EQ(Souris(*f), QPointF(2 * 600 + 75, 675)) << "the solution replayed from the start";
    EXPECT_TRUE(f->Etiqu_Programme[0]->isHidden()) << "the program was cleared";
    EXPECT_EQ(f->Modele().mode, 2);
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));

    // The second page gives no mode and no solution: both are kept.
    f->Btn_Suite->click();
    // Kept from the first page, so the second counts 2 more items, 4 for the run.
    EXPECT_EQ(f->Modele().aTrouver, 2);
    f->Btn_Flèche[2]->click();
    f->Btn_Flèche[2]->click();
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("4"));
    EXPECT_EQ(Bilan("[BILAN.NB_JUSTES]"), T("2"));
    // None found on the page given up and 2 on the next: 2 of 4 gives 50.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("050"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T("Abandon sur cette feuille")));
    EXPECT_TRUE(rapport.contains(T("A trouver : 2 - Trouvés : 0 - Erreurs : 0")));
}

TEST_F(ExoDeplacementTest, AnEnemyCostsErrorsAndBringsEverythingBack)
{
    SonsRetour();
    auto f = Lance({Page(Item(0, 'D') + Item(1, 'P', 1) + Item(2, 'E') + Item(4, 'A'),
                         "<Texte.Corrige>HDDDDB</Texte.Corrige><Flag.Mode2M>1</Flag.Mode2M>"
                         "<Data.ValeurCible>9</Data.ValeurCible>")});
    // The first step takes the crumb at column 1, the second meets the enemy at column 2, so the
    // test sees whether what was gained on the way is undone.
    f->Btn_Flèche[2]->click();
    f->Btn_Flèche[2]->click();
    f->Btn_Vérifier->click();
    // 6 / 3 gives 2, by the same rule as for a collision.
    EXPECT_EQ(f->Modele().erreurs, 2) << "6 to find, mode 2";
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 1);
    EXPECT_EQ(SonsJoues(moteur, T("accroc")), 1);
    EXPECT_EQ(Souris(*f), QPointF(75, 675));
    EXPECT_TRUE(f->Vignettes()[0]->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Vignettes()[1]->isVisibleTo(f.get())) << "the crumb comes back";
    // The crumb's value of 1 is taken back with it; otherwise taking it again would count it
    // twice.
    EXPECT_EQ(f->Modele().Somme(), 0);
    // Unlike a collision with the wall, which keeps the cells that ran, the enemy clears the
    // program, since the mouse is back at the start.
    EXPECT_TRUE(f->Modele().Programme().empty());
}

// A solution of 100,000 steps: the give-up replays its first steps, then shows the end at once;
// Esc or the close box during the replay ends the run at once, with nothing recorded.
TEST_F(ExoDeplacementTest, TheReplayOf100000StepsIsPacedAndEscOrTheCloseBoxEndsItAtOnce)
{
    SonsRetour();
    // The tests recognise the steps of the replay by this sound's name among the engine's orders.
    d.ecrit(QStringLiteral("prog/Ressources/silence3ms.wav"), "RIFF");
    // 49999 times right and left, then twice right: 99998 + 2 = 100000 steps. The mouse ends at
    // column 2 and never gets to the cheese at column 4.
    const QString corrige = T("DG").repeated(49999) + T("DD");
    enum class Geste { Aucun, Echap, Fermeture };
    for (const Geste geste : {Geste::Aucun, Geste::Echap, Geste::Fermeture}) {
        // True for the close box as well as for Esc: both are expected to end the run in the same
        // way.
        const bool echap = geste != Geste::Aucun;
        auto f = Lance({Page(Item(0, 'D') + Item(4, 'A'),
                             QStringLiteral("<Texte.Corrige>%1</Texte.Corrige><Flag.Mode2M>1</Flag.Mode2M>").arg(corrige).toUtf8().constData())},
                       "<Flag.PasserEcran>1</Flag.PasserEcran>");
        ASSERT_EQ(f->Modele().Corrige().size(), 100000);
        // Drops the orders given during the launch, so that only the sounds of the replay are
        // counted.
        moteur.ordres.clear();
        // Esc or the close box while the third step plays.
        std::optional<EchapQuand> guet;
        // Strikes once three step sounds have been ordered, with the last argument choosing the
        // close box over Esc. Declared after f, the watcher is destroyed before the window it
        // points to.
        if (echap)
            guet.emplace(f.get(), [this] { return moteur.ordres.filter(T("silence3ms")).size() >= 3; }, geste == Geste::Fermeture);
        RepondDialogue("Btn_Gauche");
        // Returns only when the replay has finished or been cut short, which is why the orders can
        // be counted on the next line.
        f->findChild<QPushButton*>(QStringLiteral("Btn_Passer"))->click();
        const int pas = moteur.ordres.filter(T("Ouvre sons_retour")).size();
        if (echap) {
            EXPECT_LE(pas, 4) << static_cast<int>(geste) << ": heard while the third plays";
            EXPECT_FALSE(f->isVisible()) << static_cast<int>(geste);
            // A run that was cut short leaves no score behind.
            EXPECT_FALSE(TexteEchange.contains(T("[BILAN.SCORE]"))) << static_cast<int>(geste);
            continue;
        }
        EXPECT_GT(pas, 0);
        // Only the first steps are heard, up to this limit; the rest are applied without sound, or
        // the replay would go on through all 100000.
        EXPECT_LE(pas, SequenceRythmee::SonsRythmesMax);
        // The position after the last step and not after the last one heard: the steps skipped on
        // screen still count in the model.
        EXPECT_EQ(Souris(*f), QPointF(2 * 600 + 75, 675)) << "the end of the replay, shown at once";
        ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
        f->Btn_Suite->click();
        EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 100000 - Trouvés : 0 - Erreurs : 0")));
    }
}
