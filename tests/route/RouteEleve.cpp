/*
 * Plays one exercise run through the pupil's window. The steps are queued in a Scenario first,
 * because fenetre.Travaille() then keeps control until the windows have closed. Each step built
 * here is given a window, returns false when it is not the kind it waits for, and otherwise posts
 * its action with a zero timer and returns true. The pupil's file is read before and after, and
 * the difference becomes the result.
 */
#include "RouteEleve.h"

#include "core/Script.h"
#include "exercises/frame/ExoCommun.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExercice.h"
#include "shell/Journal.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

Scenario::Etape LanceExercice(int ligne)
{
    return [ligne](QWidget* w) {
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        choix->findChild<QListWidget*>(QStringLiteral("Liste_Exercices"))->setCurrentRow(ligne);
        // Posted, so the step has returned true before the click starts the launch; clicked
        // directly, the launch would run inside the step.
        QTimer::singleShot(0, choix->findChild<QPushButton*>(QStringLiteral("Btn_Ok")), &QPushButton::click);
        return true;
    };
}

Scenario::Etape TravailExercice(const std::function<void(ExoCommun*)>& travail, const QString& type)
{
    return [travail, type](QWidget* w) {
        auto* exo = qobject_cast<ExoCommun*>(w);
        if (!exo || (!type.isEmpty() && exo->objectName() != type))
            return false;
        // exo is the timer's context object: if the window is destroyed before the timer fires,
        // travail is not called on a dead pointer.
        QTimer::singleShot(0, exo, [exo, travail] { travail(exo); });
        return true;
    };
}

FinRoute FaitExercice(const QString& ecole, const QList<Scenario::Etape>& etapes, int ligne, const QString& lecon)
{
    Choix_Elève fenetre;
    EXPECT_TRUE(fenetre.Demarre({ecole + QStringLiteral("prog"), ecole + QStringLiteral("docs"), ecole + QStringLiteral("tmp/")}));
    fenetre.ClicPlace(0);
    EXPECT_EQ(fenetre.EleveCourant, 0);
    if (!lecon.isEmpty()) {
        // Each entry holds the lesson's title, then its file name far to the right.
        auto* lecons = fenetre.findChild<QListWidget*>(QStringLiteral("Liste_leçons"));
        const QList<QListWidgetItem*> trouvees = lecons->findItems(lecon, Qt::MatchContains);
        EXPECT_EQ(trouvees.size(), 1) << lecon.toStdString();
        if (!trouvees.isEmpty())
            lecons->setCurrentItem(trouvees[0]);
    }
    const QString fichierEleve = fenetre.FichierEleveCourant;
    const QString avant = ChargeFichierTexte(fichierEleve);

    FinRoute fin;
    Scenario scenario;
    scenario.ajoute(LanceExercice(ligne));
    for (const Scenario::Etape& etape : etapes)
        scenario.ajoute(etape);
    // The two closing steps write into fin by reference, so they must run before this function
    // returns; Travaille() below is where they do.
    scenario.ajoute([&fin](QWidget* w) {  // the report viewer
        auto* journal = qobject_cast<Journal*>(w);
        if (!journal)
            return false;
        fin.journalVu = true;
        QTimer::singleShot(0, journal, &QDialog::reject);
        return true;
    });
    scenario.ajoute([&fin, ligne](QWidget* w) {  // back in the chooser
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        fin.ligneChoix = choix->findChild<QListWidget*>(QStringLiteral("Liste_Exercices"))->item(ligne)->text();
        QTimer::singleShot(0, choix, &QDialog::reject);
        return true;
    });
    scenario.demarre();
    fenetre.Travaille();

    // The scenario holds the launch, the caller's steps and the two closings: with 2 caller steps,
    // a complete road counts 5.
    fin.etapes = scenario.faites();
    const QString apres = ChargeFichierTexte(fichierEleve);
    // The cut below is the added text only if the old content still stands unchanged in front:
    // "ab" then "abc" gives "c".
    EXPECT_TRUE(apres.startsWith(avant));
    fin.ajout = apres.mid(avant.size());
    return fin;
}
