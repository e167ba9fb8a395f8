// The pupil's input suspended while a window runs something on its own.
#include "exercises/numbers/SaisieSuspendue.h"

#include "support/Soutien.h"

#include <QPushButton>
#include <QTest>

// Nested suspensions act as one: input stays blocked until the outermost goes.
TEST(SaisieSuspendue, ClicksMeanwhileAreDroppedAndEscClosesOnceTheOutermostEnds)
{
    QPushButton bouton(QStringLiteral("Flèche"));
    bouton.resize(80, 30);
    bouton.show();
    int clics = 0;
    QObject::connect(&bouton, &QPushButton::clicked, [&clics] { ++clics; });
    int fermetures = 0;
    {
        const SaisieSuspendue course([&fermetures] { ++fermetures; });
        {
            // The inner callback adds 10, so the final count of 1 tells that only the outer one
            // ran.
            const SaisieSuspendue interieure([&fermetures] { fermetures += 10; });
            QTest::mouseClick(&bouton, Qt::LeftButton);
            QTest::keyClick(&bouton, Qt::Key_Escape);
        }
        EXPECT_TRUE(SaisieSuspendue::EnCours());
        EXPECT_EQ(fermetures, 0) << "not before the run has ended";
        // The inner suspension has ended but the outer one lives, so this press must be dropped
        // too.
        QTest::keyClick(&bouton, Qt::Key_Space);
    }
    EXPECT_FALSE(SaisieSuspendue::EnCours());
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(fermetures, 1) << "the outermost's close, once";

    // The click dropped earlier now counts, so it was the suspension that stopped it.
    QTest::mouseClick(&bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
}
