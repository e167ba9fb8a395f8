// The holes of a word problem: their kinds and tags, the answers, and where the choice list opens.
#include "support/Soutien.h"

#include "exercises/numbers/TrousProbleme.h"

namespace {

// Cuts the text up with the problem's delimiters and keeps its holes. The line end is added here,
// so the cases are written without it.
QList<TrouProbleme> Trous(const QString& texte)
{
    return TrousDuProbleme(DecoupeTexte(texte + T("\r\n"), DelimiteursProbleme()));
}

} // namespace

// Braces make a number hole, angle brackets a typed one and square brackets a choice. The
// comparison covers the kind, the tag and the order at once.
TEST(TrousProbleme, EachKindOfHoleHasItsTagInTheOrderOfTheText)
{
    using G = GenreTrouProbleme;
    struct Cas {
        const char* nom;
        const char* texte;
        QList<TrouProbleme> attendus;
    } cas[] = {
        {"a number is grouped as the calculator shows it", "Il paie {1250} F.", {{G::Nombre, T("1 250")}}},
        {"a number hole that is no number keeps its text", "{ douze }", {{G::Nombre, T("douze")}}},
        {"a typed hole is trimmed", "< 12 > pommes", {{G::Saisi, T("12")}}},
        {"a choice keeps its items and its mark", "[rouge|$bleu|vert]", {{G::Choix, T("rouge|$bleu|vert")}}},
        {"the nearest opening opens the next hole", "[a|$b] <c> {3}",
         {{G::Choix, T("a|$b")}, {G::Saisi, T("c")}, {G::Nombre, T("3")}}},
        {"an opening inside a hole is part of it", "<a{b>", {{G::Saisi, T("a{b")}}},
        {"no hole", "Aucun trou ici.", {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Trous(T(c.texte)), c.attendus) << c.nom;
    EXPECT_TRUE(SansOuvertureDeTrou(T("Aucun trou ici.")));
    // The opening sign alone decides here; a page would still need its closing sign to have a
    // hole.
    EXPECT_FALSE(SansOuvertureDeTrou(T("Un trou <vide> ici.")));
}

TEST(TrousProbleme, TheAnswerIsTheTagOrItsItemMarkedWithADollar)
{
    struct Cas {
        const char* tag;
        const char* reponse;
    } cas[] = {
        {"1 250", "1 250"},
        {"rouge|$bleu|vert", "bleu"},
        {"douze|$12", "12"},
        {"rouge|bleu", ""},  // no item marked: no choice can be right
        {"$a|$b", "a"},      // the first marked item
    };
    for (const Cas& c : cas)
        EXPECT_EQ(fn_LaSolution(T(c.tag)), T(c.reponse)) << c.tag;
    // The items keep the order of the tag and lose the dollar, so the right one cannot be told
    // from the list.
    EXPECT_EQ(ItemsChoix(T("rouge|$bleu|vert")), QStringList({T("rouge"), T("bleu"), T("vert")}));
}

TEST(TrousProbleme, TypedAndNumberHolesShareTheLongestTagAndTheListOpensUpwardsNearTheBottom)
{
    using G = GenreTrouProbleme;
    // The choice's tag is the longest of the three but does not count, since nothing is typed
    // there; "1 250" gives 5, its space included.
    EXPECT_EQ(LongueurMaxiSaisie({{G::Saisi, T("12")}, {G::Choix, T("un long choix|$b")}, {G::Nombre, T("1 250")}}), 5);
    EXPECT_EQ(LongueurMaxiSaisie({}), 0);
    // A hole at 6000, 300 high, a list of 900 and the bottom line at 6960.
    EXPECT_EQ(HautListeChoix(5000, 300, 900, 6960), 5000);
    // Opening downwards the list would end at 6200 + 900 = 7100, past 6960. Its bottom is then set
    // on the bottom of the hole: 6200 + 300 - 900 = 5600.
    EXPECT_EQ(HautListeChoix(6200, 300, 900, 6960), 5600);
    // Here 6060 + 900 = 6960, so the list still opens downwards.
    EXPECT_EQ(HautListeChoix(6060, 300, 900, 6960), 6060) << "reaching the line exactly does not pass it";
}
