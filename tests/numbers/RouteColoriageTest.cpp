// A colouring run of the demo school from the main window to the pupil's file, offscreen: the
// pupil chooses the lesson "Colorier", looks at the model of the house, paints it with one
// region wrong, checks, paints that region again and checks.
#include "ColoriageEssai.h"
#include "MotsEssai.h"
#include "RouteDemo.h"

#include "exercises/frame/ExoCommun.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

class RouteColoriageTest : public MotsTest {};

} // namespace

TEST_F(RouteColoriageTest, TheHousePaintedWithOneErrorIsRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne = LigneRunDemo(d, QStringLiteral("H Colorier"), 0, QStringLiteral("ExoColoriage"), [](ExoCommun* exo) {
        SauveCapture(exo, QStringLiteral("demo-maison-modele"));
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Commencer"))->click();
        // Pots: green, yellow, blue, red, brown, white.
        PeintAvecGodet(exo, 0, {20, 205});   // ground
        PeintAvecGodet(exo, 1, {80, 170});   // wall
        PeintAvecGodet(exo, 1, {40, 40});    // sun
        PeintAvecGodet(exo, 2, {105, 127});  // left window
        PeintAvecGodet(exo, 3, {150, 80});   // roof
        PeintAvecGodet(exo, 3, {150, 170});  // door, red instead of brown
        SauveCapture(exo, QStringLiteral("demo-maison-peinte"));
        auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
        verifier->click();
        SauveCapture(exo, QStringLiteral("demo-maison-verifiee"));
        PeintAvecGodet(exo, 4, {150, 170});
        verifier->click();
        SauveCapture(exo, QStringLiteral("demo-maison-finie"));
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->click();
    });
    // Six regions to colour, all found, one error: (6 - 1) / 6 x 100.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\[FC\\]colorier_maison\\.zip\\|\\[ID\\]DEFAL_008\\|\\[N\\]M\\|"
                                                  "\\[M\\]6\\|\\[J\\]6\\|\\[F\\]1\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]083\\r\\n$"))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
}
