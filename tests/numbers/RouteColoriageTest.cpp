// Colouring runs of the demo school from the main window to the pupil's file, offscreen: the
// house painted from its model, and the balloons coloured by sums then the addition written.
#include "ColoriageEssai.h"
#include "MotsEssai.h"
#include "RouteDemo.h"
#include "support/Modales.h"

#include "core/ModuleMultimedia.h"
#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/ExpressionCommune.h"
#include "exercises/words/ClavierLettres.h"

#include <QPushButton>
#include <QTimer>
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

TEST_F(RouteColoriageTest, TheBalloonsWithTooMuchRedThenTheAdditionAreRecordedInThePupilsFile)
{
    SonsRetour();
    // The spoken numbers end at once too.
    QTimer finNombres;
    QObject::connect(&finNombres, &QTimer::timeout, [this] {
        if (moteur.modes.value(AliasCanalSon) == QLatin1String("playing"))
            moteur.modes[AliasCanalSon] = QStringLiteral("stopped");
    });
    finNombres.start(20);
    QString message;
    const QString ligne = LigneRunDemo(d, QStringLiteral("H Colorier"), 1, QStringLiteral("ExoColorieMath"), [&message](ExoCommun* exo) {
        // Balloons 4, 5, 6 above, 7, 3, 2 below; pots red, blue, white.
        PeintAvecGodet(exo, 0, {70, 40});    // red 4
        PeintAvecGodet(exo, 0, {290, 40});   // red 6
        PeintAvecGodet(exo, 0, {180, 130});  // red 3: too much red
        PeintAvecGodet(exo, 1, {70, 130});   // blue 7
        SauveCapture(exo, QStringLiteral("demo-ballons-peints"));
        auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
        RepondDialogue("Btn_Droit", &message);
        verifier->click();
        PeintAvecGodet(exo, 0, {180, 130});  // red again on red: white
        QuandModale<ExpressionCommune>([](ExpressionCommune* expression) {
            SauveCapture(expression, QStringLiteral("demo-ballons-expression"));
            Ecrit(*expression->Clavier(), QStringLiteral("4+6=10"));
            expression->Btn_Vérifier->click();
            expression->Btn_Suite->click();
        });
        verifier->click();
    });
    EXPECT_TRUE(message.contains(QStringLiteral("===> Trop de rouge"))) << message.toStdString();
    // Two errors for the wrong check; the pots and the addition's slots are the items.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\[FC\\]colorier_ballons\\.zip\\|\\[ID\\]DEFAL_008\\|\\[N\\]M\\|"
                                                  "\\[M\\]\\d+\\|\\[J\\]\\d+\\|\\[F\\]2\\|"))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
}
