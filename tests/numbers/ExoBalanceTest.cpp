// The weighing window offscreen: objects dragged onto the pans, the tilt, and the expression
// window asked until it answers.
#include "MotsEssai.h"
#include "support/Modales.h"

#include "core/Script.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExoBalance.h"
#include "exercises/numbers/ExpressionCommune.h"
#include "exercises/words/ClavierLettres.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Makes the buttons and counts public for the tests, with the window's behaviour unchanged.
class FenetreBalance : public ExoBalance {
public:
    using ExoBalance::ExoBalance;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;
};

// 5 and 3 movable, 20 pixels (300 twips) each; 8 fixed over the right pan.
const char* kObjets = "<Texte.ListePoints>00600|00600|01|0005|M|cinq.png¬01500|00600|01|0003|M|trois.png¬"
                      "07000|03500|01|0008|F|huit.png¬</Texte.ListePoints>";
// The writing expected for the weighing, then the keys offered to write it. A page without this
// part asks for no writing.
const char* kExpression = "<Texte.Expression>5+3=8</Texte.Expression>"
                          "<Texte.ExpressionClavier>0 1 2 3 4 5 6 7 8 9 + =</Texte.ExpressionClavier>";

// Runs the window with small plain pictures named as in the object list, and gives the tests a way
// to drag objects and to wait for the balance.
class ExoBalanceTest : public MotsTest {
protected:
    std::unique_ptr<FenetreBalance> Lance(const QStringList& ecrans)
    {
        SonsRetour();
        return MotsTest::Lance<FenetreBalance>(DescriptionMots(ecrans), {{"cinq.png", Png(QSize(20, 20), Qt::blue)},
                                                                  {"trois.png", Png(QSize(20, 20), Qt::green)},
                                                                  {"huit.png", Png(QSize(20, 20), Qt::red)}});
    }
    // Drags the object so that its left top lands on the point (twips of the drawing).
    static void Pose(FenetreBalance& f, int objet, QPointF twips)
    {
        // The drop point is two pixels inside the object, to match a grab just inside its corner.
        // 1500 twips are 100 pixels, so the mouse is released at 102, in window coordinates.
        const QPoint dansDessin = Dessin::EnPixels(twips).toPoint() + QPoint(2, 2);
        GlisseSouris(f.Objet()[std::size_t(objet)], f.dessin->mapTo(&f, dansDessin));
    }
    static void Attend(FenetreBalance& f)
    {
        // Lets events run until the tilt timer stops. Pan heights read earlier would be those of a
        // movement under way.
        QTRY_VERIFY_WITH_TIMEOUT(!f.Timer2->isActive(), 5000);
    }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
};

} // namespace

// Heights are in twips and grow downwards. Level is 4320. With the fixed 8 alone on the right, the
// left pan rises 300, to 4020.
TEST_F(ExoBalanceTest, FiveAndThreeAgainstAFixedEightBringTheBalanceBackLevel)
{
    auto f = Lance({EcranExercice(T(kObjets))});
    ASSERT_EQ(f->Objet().size(), 3U);
    EXPECT_EQ(f->Modele().Objets()[2].plateau, Plateau::Droit) << "the fixed object over a pan is set on it";
    Attend(*f);
    EXPECT_EQ(f->Balance().Plateau_Gauche.y1(), 4020);
    Pose(*f, 0, {600, 3000});
    EXPECT_EQ(f->Modele().Objets()[0].plateau, Plateau::Gauche);
    Pose(*f, 1, {1500, 1500});  // dropped high: it stays there and weighs nothing
    EXPECT_EQ(f->Modele().Objets()[1].rectangle.topLeft(), QPointF(1500, 1500));
    EXPECT_EQ(f->Modele().Objets()[1].plateau, Plateau::Aucun);
    Pose(*f, 1, {1500, 3000});
    Attend(*f);
    SauveCapture(f.get(), T("balance-equilibre"));
    EXPECT_EQ(f->Balance().Plateau_Gauche.y1(), 4320);
    EXPECT_EQ(f->Balance().Plateau_Droit.y1(), 4320);
    for (int i = 0; i < 3; ++i) {
        // An object on a pan has its top 340 above the pan's line, so at 4320 the three tops are
        // at 3980, the fixed one included. The widgets must follow the model.
        EXPECT_EQ(f->Modele().Objets()[std::size_t(i)].rectangle.top(), 4320 - 340) << i;
        EXPECT_EQ(f->Objet()[std::size_t(i)]->Position(), f->Modele().Objets()[std::size_t(i)].rectangle.topLeft()) << i;
    }
    // Between the pans: home again.
    Pose(*f, 0, {4500, 3000});
    // The drop at 4500 is over neither pan, so the object returns to the place given in its list
    // entry.
    EXPECT_EQ(f->Modele().Objets()[0].rectangle.topLeft(), QPointF(600, 600));
    f->Btn_Défaire->click();
    Attend(*f);
    EXPECT_EQ(f->Balance().Plateau_Gauche.y1(), 4020) << "undo: only the fixed 8 weighs";
}

// The check opens a window that asks for the writing. Wrong writings add errors and keep the page,
// and the right one leads to the next page without a click on this window's "Suite".
TEST_F(ExoBalanceTest, TwoWrongWritingsThenTheRightOneCountTwoErrorsAndGoOn)
{
    auto f = Lance({EcranExercice(T(kObjets) + T(kExpression)), EcranExercice(T(kObjets))});
    for (const char* ecriture : {"5+3=9", "3+5=9"}) {
        // The answer is registered before the check is clicked, since the modal window keeps that
        // click from returning until it closes.
        QuandModale<ExpressionCommune>([ecriture](ExpressionCommune* e) {
            Ecrit(*e->Clavier(), T(ecriture));
            e->Btn_Vérifier->click();
        });
        f->Btn_Vérifier->click();
        ASSERT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get())) << ecriture;
        EXPECT_FALSE(f->Btn_Suite->isVisibleTo(f.get()));
    }
    // The right writing needs one more click, on the writing window's own "Suite".
    QuandModale<ExpressionCommune>([](ExpressionCommune* e) {
        Ecrit(*e->Clavier(), T("5+3=8"));
        e->Btn_Vérifier->click();
        e->Btn_Suite->click();
    });
    f->Btn_Vérifier->click();
    // The next page at once; it has no writing to ask: its check answers with nothing to find.
    ASSERT_EQ(f->Deroulement().PageAffichee, 2) << f->Deroulement().RapportExercice.toStdString() << TexteEchange.toStdString();
    ASSERT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    // With no writing to ask for, this check ends the last page with nothing to find, and the
    // results can be read.
    f->Btn_Vérifier->click();
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_EQ(rapport.count(T("Expression attendue : 5+3=8")), 3) << rapport.toStdString();
    // The errors of both refused writings stay on the first page's line, and the second page adds
    // nothing to the totals.
    EXPECT_TRUE(rapport.contains(T("A trouver : 5 - Trouvés : 5 - Erreurs : 2")));
    EXPECT_TRUE(rapport.contains(T("A trouver : 0 - Trouvés : 0 - Erreurs : 0")));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("080"));
    EXPECT_EQ(Bilan("[BILAN.NB_FAUX]"), T("2"));
}
