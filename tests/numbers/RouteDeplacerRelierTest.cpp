// The moves and the linking of the demo school from the main window to the pupil's file,
// offscreen: the mouse through its three mazes, the words linked to the parts of the plant.
#include "MotsEssai.h"
#include "RouteDemo.h"

#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/ExoDeplacement.h"
#include "exercises/numbers/ExoRelieGraphique.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString kLecon = QStringLiteral("L Placer, déplacer, relier, ranger");

// The shown button of that name; of a row of buttons of one name, the one at the index (in the
// order they were made), or the one that shows the text.
QPushButton* Bouton(ExoCommun* exo, const QString& nom, int index = 0, const QString& texte = QString())
{
    int n = 0;
    for (auto* b : exo->findChildren<QPushButton*>(nom))
        if (texte.isEmpty() ? n++ == index : b->text() == texte) {
            if (b->isVisible())
                return b;
            break;
        }
    ADD_FAILURE() << "no button " << nom.toStdString() << " " << index << " " << texte.toStdString();
    return nullptr;
}

// Presses the arrows and counts of a program written as move letters and count digits
// separated by spaces ("3 B 4 D").
void Ecrit(ExoCommun* exo, const QString& programme)
{
    for (const QString& p : programme.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto sens = LettresDeplacement.indexOf(p);
        if (sens >= 0)
            Bouton(exo, QStringLiteral("Btn_Flèche"), int(sens))->click();
        else
            Bouton(exo, QStringLiteral("Btn_Chiffre"), 0, p)->click();
    }
}

bool LigneAttendue(const QString& ligne, const QString& motif)
{
    return QRegularExpression(motif).match(ligne).hasMatch();
}

class RouteDeplacerRelierTest : public MotsTest {};

} // namespace

TEST_F(RouteDeplacerRelierTest, TheMouseThroughItsThreeMazesIsRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne = LigneRunDemo(d, kLecon, 1, QStringLiteral("ExoDeplacement"), [](ExoCommun* exo) {
        auto* f = dynamic_cast<ExoDeplacement*>(exo);
        ASSERT_NE(f, nullptr);
        auto suite = [exo] { exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->click(); };
        // Mode 1: up into the wall first, then the way to the cheese.
        SauveCapture(exo, QStringLiteral("demo-souris-mode1"));
        Ecrit(exo, QStringLiteral("H"));
        EXPECT_EQ(f->Modele().erreurs, 6);
        Ecrit(exo, QStringLiteral("D D B B D D D H D D B"));
        SauveCapture(exo, QStringLiteral("demo-souris-mode1-avant-fromage"));
        Ecrit(exo, QStringLiteral("B"));
        suite();
        // Mode 2: a program into the top wall, then the rest of the way.
        Ecrit(exo, QStringLiteral("H H H H"));
        Bouton(exo, QStringLiteral("Btn_Vérifier"))->click();
        SauveCapture(exo, QStringLiteral("demo-souris-collision"));
        EXPECT_EQ(f->Modele().erreurs, 3);
        Ecrit(exo, QStringLiteral("D D D D B D D D"));
        Bouton(exo, QStringLiteral("Btn_Vérifier"))->click();
        SauveCapture(exo, QStringLiteral("demo-souris-programme"));
        suite();
        // Mode 3: counts and arrows; the third crumb wins.
        Ecrit(exo, QStringLiteral("3 B 4 D 3 H 3 D"));
        SauveCapture(exo, QStringLiteral("demo-souris-mode3"));
        Bouton(exo, QStringLiteral("Btn_Vérifier"))->click();
        SauveCapture(exo, QStringLiteral("demo-souris-miettes"));
        EXPECT_EQ(f->Modele().Somme(), 3);
        suite();
    });
    // 12 + 11 + 13 moves; 6 then 3 errors: 50, then 72.73 (rounded after the sum), then 100.
    EXPECT_TRUE(LigneAttendue(ligne, QStringLiteral("\\[FC\\]deplacer_souris\\.zip\\|.*\\[M\\]36\\|\\[J\\]36\\|\\[F\\]9\\|"
                                                    ".*\\[SC\\]074\\r\\n$")))
        << ligne.toStdString();
}

TEST_F(RouteDeplacerRelierTest, TheWordsLinkedToThePlantAreRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne = LigneRunDemo(d, kLecon, 2, QStringLiteral("ExoRelieGraphique"), [](ExoCommun* exo) {
        auto* f = dynamic_cast<ExoRelieGraphique*>(exo);
        ASSERT_NE(f, nullptr);
        auto relie = [f](int a, int b) {
            f->vignette_Click(a);
            f->vignette_Click(b);
        };
        // Words 0 to 3 (flower, leaf, stem, root), markers 4 to 7 in the same order.
        relie(0, 4);
        relie(1, 6);
        Bouton(exo, QStringLiteral("Btn_Vérifier"))->click();
        SauveCapture(exo, QStringLiteral("demo-plante-verifiee"));
        relie(5, 1);
        relie(2, 6);
        relie(7, 3);
        Bouton(exo, QStringLiteral("Btn_Vérifier"))->click();
        SauveCapture(exo, QStringLiteral("demo-plante-finie"));
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->click();
        // Judged at once, with a word too many.
        relie(0, 4);
        relie(8, 7);
        relie(1, 5);
        relie(2, 6);
        SauveCapture(exo, QStringLiteral("demo-plante-immediate"));
        relie(3, 7);
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->click();
    });
    EXPECT_TRUE(LigneAttendue(ligne, QStringLiteral("\\[FC\\]relier_plante\\.zip\\|.*\\[M\\]8\\|\\[J\\]8\\|\\[F\\]2\\|"
                                                    ".*\\[SC\\]075\\r\\n$")))
        << ligne.toStdString();
}
