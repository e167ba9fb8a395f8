// Picture runs of the demo school from the main window to the pupil's file, offscreen: the
// animals dragged onto their shadows, and the seed becoming a flower put back in order.
#include "MotsEssai.h"
#include "RouteDemo.h"
#include "VignettesEssai.h"

#include "exercises/frame/ExoCommun.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExoOrdreGr.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

class RouteImagesTest : public MotsTest {};

const QString kLecon = QStringLiteral("L Placer, déplacer, relier, ranger");

// The motif may match anywhere in the line, so the patterns below start at [FC] and leave the
// dated front unchecked, while their closing $ still ties them to the line's end.
bool LigneAttendue(const QString& ligne, const char* motif)
{
    return QRegularExpression(QString::fromUtf8(motif)).match(ligne).hasMatch();
}

} // namespace

TEST_F(RouteImagesTest, TheAnimalsOnTheirShadowsWithTheBirdFirstAreRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne = LigneRunDemo(d, kLecon, 0, QStringLiteral("ExoPlaceMath"), [](ExoCommun* exo) {
        // This level is the one expected back as [N]D; the flower run leaves the level alone and
        // expects [N]M.
        exo->Btn_Niveau_Click(2);  // "Difficile": the bird joins the tray
        const auto vignette = [exo](const char* nom) { return VignetteQuiContient(exo, QString::fromUtf8(nom)); };
        // A failed ASSERT leaves only this lambda: the rest of the work is skipped, but the caller
        // goes on and still tests the line.
        ASSERT_NE(vignette("oiseau"), nullptr);
        SauveCapture(exo, QStringLiteral("demo-ombres-plateau"));
        GlisseVignette(vignette("oiseau"), {2560, 460});  // on the fish's shadow
        GlisseVignette(vignette("chat"), {610, 460});
        GlisseVignette(vignette("escargot"), {4490, 440});
        SauveCapture(exo, QStringLiteral("demo-ombres-posees"));
        auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
        // click() also works on a hidden button, so without this test the run could pass with a
        // button the pupil cannot see.
        ASSERT_TRUE(verifier->isVisible());
        verifier->click();
        SauveCapture(exo, QStringLiteral("demo-ombres-verifiees"));
        // Only the fish is moved for the second check, to nearly the point where the bird was
        // dropped; the cat and the snail stay where they were.
        GlisseVignette(vignette("poisson"), {2540, 440});
        ASSERT_TRUE(verifier->isVisible());
        verifier->click();
        SauveCapture(exo, QStringLiteral("demo-ombres-finies"));
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->click();
    });
    // Three to place, all found, one error: (3 - 1) / 3 x 100.
    EXPECT_TRUE(LigneAttendue(ligne, "\\[FC\\]placer_ombres\\.zip\\|\\[ID\\]DEFAL_012\\|\\[N\\]D\\|\\[M\\]3\\|\\[J\\]3\\|"
                                     "\\[F\\]1\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]067\\r\\n$"))
        << ligne.toStdString();
}

TEST_F(RouteImagesTest, TheSeedBecomingAFlowerCheckedOnceWithTwoSwappedPicturesIsRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne = LigneRunDemo(d, kLecon, 3, QStringLiteral("ExoOrdreGr"), [](ExoCommun* exo) {
        auto* ordre = dynamic_cast<ExoOrdreGr*>(exo);
        ASSERT_NE(ordre, nullptr);
        SauveCapture(exo, QStringLiteral("demo-fleur-modele"));
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Commencer"))->click();
        SauveCapture(exo, QStringLiteral("demo-fleur-melangee"));
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Aide"))->click();
        SauveCapture(exo, QStringLiteral("demo-fleur-vue-rapide"));
        // Calling the timer's handler directly leaves the quick view without waiting for real
        // time.
        ordre->Timer1_Timer();
        RangeImages(*ordre);
        // The seed and the flower swapped through the empty place.
        const auto clique = [ordre](int k) { CliqueAuMilieu(ordre->Vignettes()[k]); };
        // Four pictures share five places, 4 being empty after the ordering. The seed goes from 0
        // to 4, the flower from 3 to 0, then the seed from 4 to 3, which leaves 4 empty again and
        // two pictures wrong: the [F]2 of the line.
        clique(0);
        clique(3);
        clique(4);
        SauveCapture(exo, QStringLiteral("demo-fleur-rangee"));
        auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
        // click() does nothing on a disabled button, so this stops here rather than letting a
        // skipped check show up only as a wrong line.
        ASSERT_TRUE(verifier->isEnabled());
        verifier->click();
        SauveCapture(exo, QStringLiteral("demo-fleur-verifiee"));
        // Undoes the swap, so the second check finds all four pictures in order and adds no error.
        RangeImages(*ordre);
        verifier->click();
        SauveCapture(exo, QStringLiteral("demo-fleur-finie"));
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->click();
    });
    // Four pictures, all found, two errors: (4 - 2) / 4 x 100.
    EXPECT_TRUE(LigneAttendue(ligne, "\\[FC\\]ranger_fleur\\.zip\\|\\[ID\\]DEFAL_012\\|\\[N\\]M\\|\\[M\\]4\\|\\[J\\]4\\|"
                                     "\\[F\\]2\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]050\\r\\n$"))
        << ligne.toStdString();
}
