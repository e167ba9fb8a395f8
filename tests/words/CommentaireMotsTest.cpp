// The count message of the assembly and flash reading windows ("Il en reste 12 à trouver"), on
// the status row left of the check button: whole, and clear of the page counts and the buttons.
#include "exercises/words/ExoAssemblage.h"
#include "exercises/words/ExoLectureFlash.h"

#include "support/Soutien.h"

TEST(CommentaireMots, TheCountMessageIsWholeAndClearOfTheStatusRow)
{
    const QString message = T("Il en reste 88 à trouver");
    ExoAssemblage assemblage(nullptr);
    EXPECT_EQ(DefautsCommentaire(assemblage, message), QStringList());
    ExoLectureFlash flash(nullptr);
    EXPECT_EQ(DefautsCommentaire(flash, message), QStringList());
}
