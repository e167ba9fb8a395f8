// A mental-calculation run of the demo school from the main window to the pupil's file,
// offscreen: the pupil chooses the lesson "Calcul", launches the apples, writes one page right,
// one wrong then right, and the last right.
#include "MotsEssai.h"
#include "support/Modales.h"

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

namespace {

// Clicks the keys of the window that show the characters of the writing, then the check button.
void EcritEtVerifie(QWidget* fenetre, const QString& ecriture)
{
    const QList<QPushButton*> touches = fenetre->findChildren<QPushButton*>(QStringLiteral("Btn_clavier"));
    for (const QChar c : ecriture)
        for (QPushButton* touche : touches)
            if (touche->text() == QString(c) && touche->isVisible()) {
                touche->click();
                break;
            }
    fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"))->click();
}

class RouteCalculTest : public MotsTest {};

} // namespace

TEST_F(RouteCalculTest, ThreePagesOfApplesAreRecordedInThePupilsFile)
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
    const QList<QListWidgetItem*> calcul = lecons->findItems(QStringLiteral("Calcul"), Qt::MatchContains);
    ASSERT_EQ(calcul.size(), 1);
    lecons->setCurrentItem(calcul[0]);
    const QString fichierEleve = fenetre.FichierEleveCourant;
    const QString avant = ChargeFichierTexte(fichierEleve);

    QString apres;
    Scenario scenario;
    scenario.ajoute([](QWidget* w) {  // the chooser: the apples
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        choix->findChild<QListWidget*>(QStringLiteral("Liste_Exercices"))->setCurrentRow(0);
        QTimer::singleShot(0, choix->findChild<QPushButton*>(QStringLiteral("Btn_Ok")), &QPushButton::click);
        return true;
    });
    scenario.ajoute([](QWidget* w) {  // the exercise: level "Moyen", three pages
        auto* exo = qobject_cast<ExoCommun*>(w);
        if (!exo || exo->objectName() != QLatin1String("ExoCalculReflechi"))
            return false;
        QTimer::singleShot(0, exo, [exo] {
            exo->Btn_Niveau_Click(1);
            auto* suite = exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"));
            SauveCapture(exo, QStringLiteral("demo-pommes"));
            EcritEtVerifie(exo, QStringLiteral("2+3=5"));
            suite->click();
            EcritEtVerifie(exo, QStringLiteral("4+5=1"));
            SauveCapture(exo, QStringLiteral("demo-essai-faux"));
            EcritEtVerifie(exo, QStringLiteral("1+4=5"));
            SauveCapture(exo, QStringLiteral("demo-juste"));
            suite->click();
            EcritEtVerifie(exo, QStringLiteral("3+2=5"));
            suite->click();
        });
        return true;
    });
    scenario.ajoute([](QWidget* w) {  // the run's report
        auto* journal = qobject_cast<Journal*>(w);
        if (!journal)
            return false;
        QTimer::singleShot(0, journal, &QDialog::reject);
        return true;
    });
    scenario.ajoute([](QWidget* w) {  // back in the chooser
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        QTimer::singleShot(0, choix, &QDialog::reject);
        return true;
    });
    scenario.demarre();
    fenetre.Travaille();
    EXPECT_EQ(scenario.faites(), 4);

    apres = ChargeFichierTexte(fichierEleve);
    ASSERT_TRUE(apres.startsWith(avant));
    const QString ligne = apres.mid(avant.size());
    // 15 slots, all found; one wrong try of 2 errors on a page of 5: (100 + 60 + 100) / 3.
    const QString jour = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[DT\\]%1\\|\\[FC\\]calcul_pommes\\.zip\\|\\[ID\\]DEFAL_004\\|\\[N\\]M\\|"
                                                  "\\[M\\]15\\|\\[J\\]15\\|\\[F\\]2\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]087\\r\\n$")
                    .arg(jour))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
}
