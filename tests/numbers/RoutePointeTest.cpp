// The farm of the demo school pointed at from the main window to the pupil's file, offscreen:
// the animals with wings found at once, then a run with a decoy and a quick view.
#include "MotsEssai.h"
#include "RouteDemo.h"

#include "core/ModuleMultimedia.h"
#include "exercises/frame/ExoCommun.h"
#include "exercises/frame/Dessin.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

class RoutePointeTest : public MotsTest {
protected:
    void SetUp() override
    {
        MotsTest::SetUp();
        SonsRetour();
        // The instruction and the illustration's sound end soon after they start.
        QObject::connect(&finCanal_, &QTimer::timeout, [this] {
            if (moteur.modes.value(AliasCanalSon) == QLatin1String("playing"))
                moteur.modes[AliasCanalSon] = QStringLiteral("stopped");
        });
        finCanal_.start(20);
    }
    QTimer finCanal_;
};

// The middles of the farm's animals, in pixels of the picture.
const QPoint kPoule(194, 199);
const QPoint kOiseau(303, 54);
const QPoint kCanard(429, 218);
const QPoint kVache(310, 213);
const QPoint kGrange(70, 112);

void Pointe(ExoCommun* exo, QPoint point)
{
    auto* dessin = exo->findChild<Dessin*>(QStringLiteral("Dessin"));
    ASSERT_TRUE(dessin);
    QTest::mouseClick(exo->windowHandle(), Qt::LeftButton, {}, dessin->mapTo(exo, point));
    QCoreApplication::processEvents();
}

QPushButton* Bouton(ExoCommun* exo, const char* nom)
{
    return exo->findChild<QPushButton*>(QString::fromUtf8(nom));
}

bool LigneAttendue(const QString& ligne, const char* fin)
{
    return QRegularExpression(QStringLiteral("\\[FC\\]pointer_ferme\\.zip\\|\\[ID\\]DEFAL_011\\|\\[N\\]M\\|")
                              + QString::fromUtf8(fin))
        .match(ligne)
        .hasMatch();
}

} // namespace

TEST_F(RoutePointeTest, TheAnimalsWithWingsFoundAtOnceScore100)
{
    const QString ligne = LigneRunDemo(d, QStringLiteral("K Compter"), 2, QStringLiteral("ExoPointe"), [](ExoCommun* exo) {
        for (QPoint animal : {kPoule, kOiseau, kCanard})
            Pointe(exo, animal);
        SauveCapture(exo, QStringLiteral("demo-ferme-pointee"));
        Bouton(exo, "Btn_Vérifier")->click();
        Bouton(exo, "Btn_Suite")->click();
    });
    EXPECT_TRUE(LigneAttendue(ligne, "\\[M\\]3\\|\\[J\\]3\\|\\[F\\]0\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]100\\r\\n$"))
        << ligne.toStdString();
}

TEST_F(RoutePointeTest, TheCowTakenForABirdCostsAPointAfterAQuickView)
{
    const QString ligne = LigneRunDemo(d, QStringLiteral("K Compter"), 2, QStringLiteral("ExoPointe"), [](ExoCommun* exo) {
        Pointe(exo, kVache);
        Pointe(exo, kPoule);
        Pointe(exo, kGrange);  // takes no mark, counts nothing
        Bouton(exo, "Btn_Vérifier")->click();
        SauveCapture(exo, QStringLiteral("demo-ferme-verifiee"));
        Bouton(exo, "Btn_Aide")->click();
        SauveCapture(exo, QStringLiteral("demo-ferme-vue-rapide"));
        QTest::qWait(1000);
        Pointe(exo, kOiseau);
        Pointe(exo, kCanard);
        Bouton(exo, "Btn_Vérifier")->click();
        Bouton(exo, "Btn_Suite")->click();
    });
    // Three to find, three found, one error: (3 - 1) / 3 x 100.
    EXPECT_TRUE(LigneAttendue(ligne, "\\[M\\]3\\|\\[J\\]3\\|\\[F\\]1\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]067\\r\\n$"))
        << ligne.toStdString();
}
