// A colouring run of the demo school from the main window to the pupil's file, offscreen: the
// pupil chooses the lesson "Colorier", looks at the model of the house, paints it with one
// region wrong, checks, paints that region again and checks.
#include "MotsEssai.h"
#include "support/Modales.h"

#include "core/BoiteImage.h"
#include "core/Script.h"
#include "exercises/frame/ExoCommun.h"
#include "exercises/frame/Inscription.h"
#include "exercises/numbers/InscriptionNombres.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExercice.h"
#include "shell/Journal.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Chooses the pot, then clicks the drawing at the point.
void Peint(QWidget* exo, int pot, QPoint point)
{
    for (QPushButton* godet : exo->findChildren<QPushButton*>(QStringLiteral("Godet")))
        if (godet->accessibleName() == QStringLiteral("Godet %1").arg(pot))
            godet->click();
    QTest::mouseClick(exo->findChild<BoiteImage*>(QStringLiteral("Picture1")), Qt::LeftButton, {}, point);
}

class RouteColoriageTest : public MotsTest {};

} // namespace

TEST_F(RouteColoriageTest, TheHousePaintedWithOneErrorIsRecordedInThePupilsFile)
{
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    SonsRetour();
    InscritExercicesCadre();
    InscritExercicesNombres();
    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")),
                                 d.fichier(QStringLiteral("tmp/"))}));
    fenetre.ClicPlace(0);
    auto* lecons = fenetre.findChild<QListWidget*>(QStringLiteral("Liste_leçons"));
    const QList<QListWidgetItem*> colorier = lecons->findItems(QStringLiteral("H Colorier"), Qt::MatchContains);
    ASSERT_EQ(colorier.size(), 1);
    lecons->setCurrentItem(colorier[0]);
    const QString fichierEleve = fenetre.FichierEleveCourant;
    const QString avant = ChargeFichierTexte(fichierEleve);

    Scenario scenario;
    scenario.ajoute([](QWidget* w) {
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        choix->findChild<QListWidget*>(QStringLiteral("Liste_Exercices"))->setCurrentRow(0);
        QTimer::singleShot(0, choix->findChild<QPushButton*>(QStringLiteral("Btn_Ok")), &QPushButton::click);
        return true;
    });
    scenario.ajoute([](QWidget* w) {
        auto* exo = qobject_cast<ExoCommun*>(w);
        if (!exo || exo->objectName() != QLatin1String("ExoColoriage"))
            return false;
        QTimer::singleShot(0, exo, [exo] {
            SauveCapture(exo, QStringLiteral("demo-maison-modele"));
            exo->findChild<QPushButton*>(QStringLiteral("Btn_Commencer"))->click();
            // Pots: green, yellow, blue, red, brown, white.
            Peint(exo, 0, {20, 205});   // ground
            Peint(exo, 1, {80, 170});   // wall
            Peint(exo, 1, {40, 40});    // sun
            Peint(exo, 2, {105, 127});  // left window
            Peint(exo, 3, {150, 80});   // roof
            Peint(exo, 3, {150, 170});  // door, red instead of brown
            SauveCapture(exo, QStringLiteral("demo-maison-peinte"));
            auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
            verifier->click();
            SauveCapture(exo, QStringLiteral("demo-maison-verifiee"));
            Peint(exo, 4, {150, 170});
            verifier->click();
            SauveCapture(exo, QStringLiteral("demo-maison-finie"));
            exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->click();
        });
        return true;
    });
    scenario.ajoute([](QWidget* w) {
        auto* journal = qobject_cast<Journal*>(w);
        if (!journal)
            return false;
        QTimer::singleShot(0, journal, &QDialog::reject);
        return true;
    });
    scenario.ajoute([](QWidget* w) {
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        QTimer::singleShot(0, choix, &QDialog::reject);
        return true;
    });
    scenario.demarre();
    fenetre.Travaille();
    EXPECT_EQ(scenario.faites(), 4);

    const QString apres = ChargeFichierTexte(fichierEleve);
    ASSERT_TRUE(apres.startsWith(avant));
    const QString ligne = apres.mid(avant.size());
    // Six regions to colour, all found, one error: (6 - 1) / 6 x 100.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\[FC\\]colorier_maison\\.zip\\|\\[ID\\]DEFAL_008\\|\\[N\\]M\\|"
                                                  "\\[M\\]6\\|\\[J\\]6\\|\\[F\\]1\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]083\\r\\n$"))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
}
