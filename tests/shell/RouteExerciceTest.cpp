// The whole road of one exercise run, offscreen, on a copy of the demo school: the main window
// starts, a pupil is chosen, the work button opens the chooser, the reader runs, the page-turner
// is read to its end, the run is recorded and its report shown.
#include "core/Dialogue.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "exercises/frame/ExoDocument.h"
#include "exercises/frame/Feuilletage.h"
#include "exercises/frame/Inscription.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExercice.h"
#include "shell/Journal.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Copies the program's resources (Ressources, Bases, Lecons) into a folder.
void CopieDossier(const QString& source, const QString& cible)
{
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString destination = cible + QDir(source).relativeFilePath(fichier);
        QDir().mkpath(QFileInfo(destination).absolutePath());
        QFile::copy(fichier, destination);
    }
}

// Acts on each modal window as it comes up: one step a window class, in order.
class Scenario {
public:
    using Etape = std::function<bool(QWidget*)>;  // true when the step is done
    void ajoute(Etape etape) { etapes_.append(std::move(etape)); }
    void demarre()
    {
        QTimer::singleShot(20, [this] { suivant(); });
    }
    int faites() const { return faites_; }

private:
    void suivant()
    {
        if (faites_ >= etapes_.size())
            return;
        if (QWidget* modale = QApplication::activeModalWidget(); modale && etapes_[faites_](modale))
            ++faites_;
        QTimer::singleShot(20, [this] { suivant(); });
    }
    QList<Etape> etapes_;
    int faites_ = 0;
};

// The chooser's step: launch the first exercise.
bool LancePremierExercice(QWidget* w)
{
    auto* choix = qobject_cast<ChoixExercice*>(w);
    if (!choix)
        return false;
    choix->findChild<QListWidget*>(QStringLiteral("Liste_Exercices"))->setCurrentRow(0);
    QTimer::singleShot(0, choix->findChild<QPushButton*>(QStringLiteral("Btn_Ok")), &QPushButton::click);
    return true;
}

} // namespace

TEST(RouteExercice, AReadingIsRecordedFromTheMainWindowToTheReport)
{
    MoteurMediaFactice media;
    DossierTest d;
    CopieDossier(QStringLiteral(LUMESTRA_RESOURCES), d.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();

    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")),
                                 d.fichier(QStringLiteral("tmp/"))}));
    fenetre.ClicPlace(0);
    ASSERT_EQ(fenetre.EleveCourant, 0);
    const QString fichierEleve = fenetre.FichierEleveCourant;
    const QString avant = ChargeFichierTexte(fichierEleve);

    bool journalVu = false;
    QString ligneChoix;
    Scenario scenario;
    scenario.ajoute(LancePremierExercice);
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
    scenario.ajoute([&journalVu](QWidget* w) {  // the report viewer
        auto* journal = qobject_cast<Journal*>(w);
        if (!journal)
            return false;
        journalVu = true;
        QTimer::singleShot(0, journal, &QDialog::reject);
        return true;
    });
    scenario.ajoute([&ligneChoix](QWidget* w) {  // back in the chooser: the exercise is done
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        ligneChoix = choix->findChild<QListWidget*>(QStringLiteral("Liste_Exercices"))->item(0)->text();
        QTimer::singleShot(0, choix, &QDialog::reject);
        return true;
    });
    scenario.demarre();
    fenetre.Travaille();

    EXPECT_EQ(scenario.faites(), 5);
    EXPECT_TRUE(journalVu);
    EXPECT_TRUE(ligneChoix.startsWith(QLatin1String("#A|"))) << ligneChoix.toStdString();
    const QString apres = ChargeFichierTexte(fichierEleve);
    ASSERT_TRUE(apres.startsWith(avant));
    const QString ligne = apres.mid(avant.size());
    const QString jour = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // One line: the slow reading of the cat's story scores 100.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[DT\\]%1\\|\\[FC\\]lecture_chat\\.zip\\|\\[ID\\]DEFAL_001\\|\\[N\\]M\\|"
                                                  "\\[M\\]\\d+\\|\\[J\\]\\d+\\|\\[F\\]\\|\\[TP\\]90\\|\\[NM\\]\\d+\\|\\[SC\\]100\\r\\n$")
                    .arg(jour))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
}

TEST(RouteExercice, ADamagedPackageIsExplainedAndNothingIsRecorded)
{
    MoteurMediaFactice media;
    DossierTest d;
    CopieDossier(QStringLiteral(LUMESTRA_RESOURCES), d.fichier(QStringLiteral("prog/")));
    // The chooser offers only packages that exist: this one is there, but damaged.
    d.ecrit(QStringLiteral("prog/Bases/DEFA/lecture_chat.zip"), "PK\x03\x04 coupé en route");
    InscritExercicesCadre();

    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")),
                                 d.fichier(QStringLiteral("tmp/"))}));
    fenetre.ClicPlace(0);
    const QString avant = ChargeFichierTexte(fenetre.FichierEleveCourant);

    QString message;
    Scenario scenario;
    scenario.ajoute(LancePremierExercice);
    scenario.ajoute([&message](QWidget* w) {  // the message over the reader, closed
        auto* avis = qobject_cast<Dialogue*>(w);
        if (!avis)
            return false;
        message = avis->findChild<QLabel*>(QStringLiteral("etiq_texte"))->text().trimmed();
        QTimer::singleShot(0, avis->findChild<QPushButton*>(QStringLiteral("Btn_Droit")), &QPushButton::click);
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

    EXPECT_EQ(scenario.faites(), 3);
    EXPECT_EQ(message, QStringLiteral("Le fichier de cet exercice est endommagé."));
    EXPECT_EQ(ChargeFichierTexte(fenetre.FichierEleveCourant), avant);
}
