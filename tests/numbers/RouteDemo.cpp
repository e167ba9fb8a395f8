#include "RouteDemo.h"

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
#include <QTimer>

QString LigneRunDemo(const DossierTest& d, const QString& lecon, int exercice, const QString& type,
                     const std::function<void(ExoCommun*)>& travail)
{
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();
    InscritExercicesNombres();
    Choix_Elève fenetre;
    EXPECT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")),
                                 d.fichier(QStringLiteral("tmp/"))}));
    fenetre.ClicPlace(0);
    auto* lecons = fenetre.findChild<QListWidget*>(QStringLiteral("Liste_leçons"));
    const QList<QListWidgetItem*> trouvees = lecons->findItems(lecon, Qt::MatchContains);
    EXPECT_EQ(trouvees.size(), 1) << lecon.toStdString();
    if (trouvees.isEmpty())
        return {};
    lecons->setCurrentItem(trouvees[0]);
    const QString fichierEleve = fenetre.FichierEleveCourant;
    const QString avant = ChargeFichierTexte(fichierEleve);

    Scenario scenario;
    scenario.ajoute([exercice](QWidget* w) {
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        choix->findChild<QListWidget*>(QStringLiteral("Liste_Exercices"))->setCurrentRow(exercice);
        QTimer::singleShot(0, choix->findChild<QPushButton*>(QStringLiteral("Btn_Ok")), &QPushButton::click);
        return true;
    });
    scenario.ajoute([type, travail](QWidget* w) {
        auto* exo = qobject_cast<ExoCommun*>(w);
        if (!exo || exo->objectName() != type)
            return false;
        QTimer::singleShot(0, exo, [exo, travail] { travail(exo); });
        return true;
    });
    for (const auto& ferme : {+[](QWidget* w) { return qobject_cast<Journal*>(w) != nullptr; },
                              +[](QWidget* w) { return qobject_cast<ChoixExercice*>(w) != nullptr; }})
        scenario.ajoute([ferme](QWidget* w) {
            if (!ferme(w))
                return false;
            QTimer::singleShot(0, static_cast<QDialog*>(w), &QDialog::reject);
            return true;
        });
    scenario.demarre();
    fenetre.Travaille();
    EXPECT_EQ(scenario.faites(), 4);

    const QString apres = ChargeFichierTexte(fichierEleve);
    EXPECT_TRUE(apres.startsWith(avant));
    return apres.mid(avant.size());
}
