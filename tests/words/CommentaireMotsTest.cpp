// The count message of the assembly and flash reading windows ("Il en reste 12 à trouver"), on
// the status row left of the check button: whole, and clear of the page counts and the buttons;
// the flash reading's re-view button within its sentence band.
#include "exercises/words/ExoAssemblage.h"
#include "exercises/words/ExoLectureFlash.h"

#include "support/Soutien.h"

#include <QPushButton>

TEST(CommentaireMots, TheCountMessageIsWholeAndClearOfTheStatusRow)
{
    const QString message = T("Il en reste 88 à trouver");
    ExoAssemblage assemblage(nullptr);
    EXPECT_EQ(DefautsCommentaire(assemblage, message), QStringList());
    ExoLectureFlash flash(nullptr);
    EXPECT_EQ(DefautsCommentaire(flash, message), QStringList());
}

TEST(CommentaireMots, TheReviewButtonOfTheFlashReadingStaysWithinTheSentenceBand)
{
    ExoLectureFlash flash(nullptr);
    const QRect bouton = flash.findChild<QPushButton*>(QStringLiteral("Btn_Flash"))->geometry();
    const QRect ligne = flash.findChild<QWidget*>(QStringLiteral("LigneEtiquettes"))->geometry();
    EXPECT_LE(bouton.right(), ligne.right());
    EXPECT_FALSE(bouton.intersects(flash.findChild<QWidget*>(QStringLiteral("Etiq_Phrase"))->geometry()));
}
