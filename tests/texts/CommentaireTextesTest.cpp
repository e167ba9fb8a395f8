// The count message of the text windows ("Il en reste 12 à trouver"), on the status row: whole,
// and clear of the page counts and the buttons.
#include "exercises/texts/ExoDesordrePhrase.h"
#include "exercises/texts/ExoSegmente.h"
#include "exercises/texts/ExoSouligne.h"
#include "exercises/texts/ExoSurligne.h"

#include "support/Soutien.h"

#include <functional>
#include <memory>

TEST(CommentaireTextes, TheCountMessageIsWholeAndClearOfTheStatusRow)
{
    struct Cas { const char* type; const char* message; std::function<std::unique_ptr<QWidget>()> fenetre; };
    const Cas cas[] = {
        {"ExoDesordrePhrase", "Il en reste 88 à trouver", [] { return std::make_unique<ExoDesordrePhrase>(nullptr); }},
        {"ExoSegmente", "Il en reste 88 à trouver !", [] { return std::make_unique<ExoSegmente>(nullptr); }},
        {"ExoSouligne", "Il en reste 88 à trouver !", [] { return std::make_unique<ExoSouligne>(nullptr); }},
        {"ExoSurligne", "Il en reste 88 à trouver !", [] { return std::make_unique<ExoSurligne>(nullptr); }},
    };
    for (const Cas& c : cas) {
        const std::unique_ptr<QWidget> fenetre = c.fenetre();
        EXPECT_EQ(DefautsCommentaire(*fenetre, T(c.message)), QStringList()) << c.type;
    }
}
