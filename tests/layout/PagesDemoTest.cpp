// Every page of every package of the demo school, at each level it offers, as a pupil meets it:
// the level choice, each page shown, started, after a check and after a give-up; the message
// and expression windows that come up on the way are looked at too. Nothing of the page may be
// cut, covered or out of the window, and every control has a name people read.
#include "Examen.h"

#include "core/Aleatoire.h"
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

class PagesDemo : public ::testing::TestWithParam<std::string> {
protected:
    PagesDemo() { PrepareEcoleDemo(d, media); }

    // Walks the run from its first page to its last; niveau is the level button pressed when
    // the package asks for one (-1: the level screen itself is only looked at).
    void Parcourt(const QString& type, const QString& paquet, int niveau)
    {
        static const char* const kNiveaux[] = {"Facile", "Moyen", "Difficile"};
        TexteEchange = DemandeExercice(DossierBases + QStringLiteral("DEFA/") + paquet);
        std::unique_ptr<QDialog> fenetre(CreeFenetreExercice(type, nullptr));
        ASSERT_TRUE(fenetre) << type.toStdString();
        fenetre->show();
        QString contexte = type + QLatin1Char(' ') + paquet;
        Repondeur repondeur(contexte, defauts);
        LaissePasser(fenetre.get(), 50);

        auto* niveaux = fenetre->findChild<QWidget*>(QStringLiteral("Support_Niveau"));
        if (niveaux && niveaux->isVisible()) {
            if (niveau < 0) {
                Examine(fenetre.get(), contexte + QStringLiteral(", choix du niveau"), defauts);
                return;
            }
            for (QPushButton* b : niveaux->findChildren<QPushButton*>())
                if (b->accessibleName() == QLatin1String(kNiveaux[niveau]))
                    b->click();
            contexte += QStringLiteral(" (") + QLatin1String(kNiveaux[niveau]) + QLatin1Char(')');
            ++niveauxVus;
        } else if (niveau >= 0) {
            return;  // one walk without a level is enough
        }

        for (int page = 1; page <= 40 && fenetre->isVisible(); ++page) {
            const QString ici = contexte + QStringLiteral(", page %1").arg(page);
            repondeur.fixeContexte(ici);
            LaissePasser(fenetre.get(), 50);
            Examine(fenetre.get(), ici, defauts);
            ++pages;
            const QString numero = NumeroPage(fenetre.get());
            if (Pressable(Bouton(fenetre.get(), "Btn_Commencer"))) {
                Bouton(fenetre.get(), "Btn_Commencer")->click();
                LaissePasser(fenetre.get(), 3000);
                Examine(fenetre.get(), ici + QStringLiteral(", commencée"), defauts);
            }
            if (Pressable(Bouton(fenetre.get(), "Btn_Vérifier")) && !Bouton(fenetre.get(), "Btn_Suite")->isVisible()) {
                Bouton(fenetre.get(), "Btn_Vérifier")->click();
                LaissePasser(fenetre.get(), 50);
                Examine(fenetre.get(), ici + QStringLiteral(", après vérification"), defauts);
            }
            if (!Bouton(fenetre.get(), "Btn_Suite")->isVisible() && Pressable(Bouton(fenetre.get(), "Btn_Passer"))) {
                Bouton(fenetre.get(), "Btn_Passer")->click();
                LaissePasser(fenetre.get(), 50);
                Examine(fenetre.get(), ici + QStringLiteral(", après langue au chat"), defauts);
            }
            QPushButton* suite = Bouton(fenetre.get(), "Btn_Suite");
            if (!fenetre->isVisible())
                break;
            if (!suite->isVisible() && NumeroPage(fenetre.get()) != numero)
                continue;  // the page went on by itself once answered
            if (!suite->isVisible()) {
                AjouteDefaut(ici, QStringLiteral("aucun moyen de passer à la page suivante"), defauts);
                break;
            }
            suite->click();
        }
    }

    MoteurMediaFactice media;
    DossierTest d;
    DossiersEssai dossiers{d.chemin()};
    QStringList defauts;
    int pages = 0;
    int niveauxVus = 0;
};

} // namespace

TEST_P(PagesDemo, EveryPageAtEveryLevelShowsWholeAndNamed)
{
    // The same shuffles at every run: a fault a draw shows is shown again, and a run does not
    // pass or fail by chance.
    GraineAleatoire(20261217);
    const QString paquet = QString::fromStdString(GetParam());
    const QString type = TypeDuPaquet(paquet);
    ASSERT_FALSE(type.isEmpty()) << "not in the catalogue";
    if (type == QLatin1String("ExoDocument")) {
        // The document reader is one page, with the page-turner above it; its own test looks at it.
        TexteEchange = DemandeExercice(DossierBases + QStringLiteral("DEFA/") + paquet);
        std::unique_ptr<QDialog> fenetre(CreeFenetreExercice(type, nullptr));
        ASSERT_TRUE(fenetre);
        fenetre->show();
        QTest::qWait(20);
        Examine(fenetre.get(), type + QLatin1Char(' ') + paquet, defauts);
    } else {
        for (int niveau = -1; niveau < 3; ++niveau)
            Parcourt(type, paquet, niveau);
        EXPECT_GT(pages, 0);
    }
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Demo, PagesDemo, ::testing::ValuesIn(PaquetsDemo()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return NomDuPaquet(info.param); });
