// The whole road of one exercise run, offscreen, on a copy of the demo school: the main window
// starts, a pupil is chosen, the work button opens the chooser, the reader runs, the page-turner
// is read to its end, the run is recorded and its report shown.
#include "core/Globals.h"
#include "core/Script.h"
#include "exercises/frame/ExoDocument.h"
#include "exercises/frame/Feuilletage.h"
#include "exercises/frame/Inscription.h"
#include "platform/ArchiveZip.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExercice.h"
#include "shell/Journal.h"
#include "support/MoteurMediaFactice.h"
#include "support/Modales.h"
#include "support/Soutien.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// What one road left: the steps done, whether the report was shown, the chooser's first line
// afterwards and the lines added to the pupil's file.
struct FinRoute {
    int etapes = 0;
    bool journalVu = false;
    QString ligneChoix;
    QString ajout;
};

// The main window starts on the school, the first pupil is chosen, the chooser launches its
// first exercise (the reader), the text is read slowly to its end in the page-turner, the
// report is shown and closed, then the chooser.
FinRoute LitLaPremiereLecture(const QString& ecole)
{
    Choix_Elève fenetre;
    EXPECT_TRUE(fenetre.Demarre({ecole + QStringLiteral("prog"), ecole + QStringLiteral("docs"), ecole + QStringLiteral("tmp/")}));
    fenetre.ClicPlace(0);
    EXPECT_EQ(fenetre.EleveCourant, 0);
    const QString fichierEleve = fenetre.FichierEleveCourant;
    const QString avant = ChargeFichierTexte(fichierEleve);

    FinRoute fin;
    Scenario scenario;
    scenario.ajoute([](QWidget* w) {  // the chooser: launch the first exercise
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        choix->findChild<QListWidget*>(QStringLiteral("Liste_Exercices"))->setCurrentRow(0);
        QTimer::singleShot(0, choix->findChild<QPushButton*>(QStringLiteral("Btn_Ok")), &QPushButton::click);
        return true;
    });
    scenario.ajoute([](QWidget* w) {  // the reader: a slow, careful reading
        auto* exo = qobject_cast<ExoDocument*>(w);
        if (!exo)
            return false;
        exo->FixeChronometre([] { return qint64(90000); });
        QTimer::singleShot(0, exo->findChild<QPushButton*>(QStringLiteral("Btn_AfficherTXT")), &QPushButton::click);
        return true;
    });
    scenario.ajoute([](QWidget* w) {  // the page-turner: every page, then Quitter
        auto* f = qobject_cast<Feuilletage*>(w);
        if (!f)
            return false;
        auto* suivante = f->findChild<QPushButton*>(QStringLiteral("Btn_Suivante"));
        while (!suivante->isHidden())
            suivante->click();
        QTimer::singleShot(0, f->findChild<QPushButton*>(QStringLiteral("Btn_Quitter")), &QPushButton::click);
        return true;
    });
    scenario.ajoute([&fin](QWidget* w) {  // the report viewer
        auto* journal = qobject_cast<Journal*>(w);
        if (!journal)
            return false;
        fin.journalVu = true;
        QTimer::singleShot(0, journal, &QDialog::reject);
        return true;
    });
    scenario.ajoute([&fin](QWidget* w) {  // back in the chooser
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        fin.ligneChoix = choix->findChild<QListWidget*>(QStringLiteral("Liste_Exercices"))->item(0)->text();
        QTimer::singleShot(0, choix, &QDialog::reject);
        return true;
    });
    scenario.demarre();
    fenetre.Travaille();

    fin.etapes = scenario.faites();
    const QString apres = ChargeFichierTexte(fichierEleve);
    EXPECT_TRUE(apres.startsWith(avant));
    fin.ajout = apres.mid(avant.size());
    return fin;
}

} // namespace

TEST(RouteExercice, AReadingIsRecordedFromTheMainWindowToTheReport)
{
    MoteurMediaFactice media;
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();

    const FinRoute fin = LitLaPremiereLecture(d.chemin());
    EXPECT_EQ(fin.etapes, 5);
    EXPECT_TRUE(fin.journalVu);
    EXPECT_TRUE(fin.ligneChoix.startsWith(QLatin1String("#A|"))) << fin.ligneChoix.toStdString();
    const QString jour = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // One line: the slow reading of the cat's story scores 100.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[DT\\]%1\\|\\[FC\\]lecture_chat\\.zip\\|\\[ID\\]DEFAL_001\\|\\[N\\]M\\|"
                                                  "\\[M\\]\\d+\\|\\[J\\]\\d+\\|\\[F\\]\\|\\[TP\\]90\\|\\[NM\\]\\d+\\|\\[SC\\]100\\r\\n$")
                    .arg(jour))
                    .match(fin.ajout)
                    .hasMatch())
        << fin.ajout.toStdString();
}

TEST(RouteExercice, APackageCannotForgeTheResultLine)
{
    MoteurMediaFactice media;
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();
    // The package's metadata: keys after line breaks in the title, and an identifier that
    // would close its field and write a score and a level of its own.
    d.ecrit(QStringLiteral("Meta.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lumestra><rdf:RDF>"
            "<DC.TITLE>Le chat&#13;&#10;[BILAN.SCORE]0&#13;&#10;[BILAN.NIVEAU_REALISATION]D&#10;[DC.IDENTIFIER]faux.zip</DC.TITLE>"
            "<DC.IDENTIFIER>lecture_chat.zip|[SC]100\xC2\xAC[N]D</DC.IDENTIFIER>"
            "</rdf:RDF><Exe><EXE.TITRE>Lire\\par [BILAN.SCORE]5</EXE.TITRE></Exe></Lumestra>");
    QStringList ajoutes;
    ASSERT_EQ(AjouteAuZip(d.fichier(QStringLiteral("prog/Bases/DEFA/lecture_chat.zip")), d.fichier(QStringLiteral("Meta.xml")),
                          false, true, 6, {}, ajoutes).code, CodeZip::Reussi);

    const FinRoute fin = LitLaPremiereLecture(d.chemin());
    EXPECT_EQ(fin.etapes, 5);
    const QString jour = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    ASSERT_TRUE(fin.ajout.endsWith(QLatin1String("\r\n")));
    const QString ligne = fin.ajout.chopped(2);
    EXPECT_FALSE(ligne.contains(QLatin1Char('\r')) || ligne.contains(QLatin1Char('\n'))) << ligne.toStdString();
    const QStringList champs = ligne.split(QLatin1Char('|'));
    ASSERT_EQ(champs.size(), 10) << ligne.toStdString();
    EXPECT_EQ(champs[0], QStringLiteral("[DT]") + jour);
    EXPECT_EQ(champs[1], QStringLiteral("[FC]lecture_chat.zip (SC)100 (N)D"));
    EXPECT_EQ(champs[3], QStringLiteral("[N]M"));
    EXPECT_EQ(champs[9], QStringLiteral("[SC]100"));
}
