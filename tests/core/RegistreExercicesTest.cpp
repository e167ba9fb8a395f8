/*
 * Registers a window maker under a type name, launches it and follows the exchange through the
 * global TexteEchange. The request stands there before the launch, and the window's answer
 * replaces it before the launch returns.
 */
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "support/Soutien.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

TEST(RegistreExercices, ShowsTheRegisteredWindowAndDeletesItAfterwards)
{
    // A QPointer turns null when its object is deleted, which lets the test see that the launch
    // destroyed the dialog.
    QPointer<QDialog> cree;
    InscritExercice(QStringLiteral("ExoEssai"), [&](QWidget* parent) {
        auto* fenetre = new QDialog(parent);
        cree = fenetre;
        // The window answers through the exchange text, then closes.
        QTimer::singleShot(0, fenetre, [fenetre] {
            TexteEchange = QStringLiteral("[BILAN.SCORE]100\r\n");
            fenetre->accept();
        });
        return fenetre;
    });
    TexteEchange = DemandeExercice(QStringLiteral("x.zip"));
    EXPECT_TRUE(ExerciceDisponible(QStringLiteral("ExoEssai")));
    // Type names are compared with their case.
    EXPECT_FALSE(ExerciceDisponible(QStringLiteral("exoessai")));
    EXPECT_TRUE(LanceFenetreExercice(QStringLiteral("ExoEssai"), nullptr));
    EXPECT_EQ(TexteEchange, QStringLiteral("[BILAN.SCORE]100\r\n"));
    EXPECT_TRUE(cree.isNull());

    // An unknown type shows nothing and leaves the request where it was.
    TexteEchange = DemandeExercice(QStringLiteral("x.zip"));
    EXPECT_FALSE(LanceFenetreExercice(QStringLiteral("ExoInconnu"), nullptr));
    EXPECT_EQ(TexteEchange, DemandeExercice(QStringLiteral("x.zip")));
    // Registering an empty function withdraws the type, so the lambda holding a reference to the
    // local cree is not left behind.
    InscritExercice(QStringLiteral("ExoEssai"), {});
    EXPECT_FALSE(ExerciceDisponible(QStringLiteral("ExoEssai")));
}
