// The count message of the number windows ("Il en reste 12 à trouver"), on the status row left of
// the check button: whole, and clear of the page counts and the buttons.
#include "exercises/numbers/ExoDeplacement.h"
#include "exercises/numbers/ExoOrdreGr.h"
#include "exercises/numbers/ExoPlaceMath.h"
#include "exercises/numbers/ExoPointe.h"
#include "exercises/numbers/ExoRelieGraphique.h"

#include "support/Soutien.h"

#include <functional>
#include <memory>

TEST(CommentaireNombres, TheCountMessageIsWholeAndClearOfTheStatusRow)
{
    struct Cas { const char* type; std::function<std::unique_ptr<QWidget>()> fenetre; };
    const Cas cas[] = {
        {"ExoPlaceMath", [] { return std::make_unique<ExoPlaceMath>(nullptr); }},
        {"ExoOrdreGr", [] { return std::make_unique<ExoOrdreGr>(nullptr); }},
        {"ExoRelieGraphique", [] { return std::make_unique<ExoRelieGraphique>(nullptr); }},
        {"ExoPointe", [] { return std::make_unique<ExoPointe>(nullptr); }},
        {"ExoDeplacement", [] { return std::make_unique<ExoDeplacement>(nullptr); }},
    };
    for (const Cas& c : cas) {
        const std::unique_ptr<QWidget> fenetre = c.fenetre();
        EXPECT_EQ(DefautsCommentaire(*fenetre, T("Il en reste 88 à trouver")), QStringList()) << c.type;
    }
}
