// Lines between labels, without a window: the link codes, the rule and its order, drawing and
// removing lines, judging them.
#include "exercises/numbers/ModeleRelie.h"

#include "support/Soutien.h"

namespace {

// Labels from "kind codes" texts, each on its own centre.
std::vector<EtiquetteLien> Etiquettes(std::initializer_list<const char*> textes)
{
    std::vector<EtiquetteLien> e;
    for (const char* t : textes) {
        const QString s = T(t);
        e.push_back({s[0], s.mid(1), QPointF(1000.0 * double(e.size() + 1), 500)});
    }
    return e;
}

} // namespace

TEST(ModeleRelie, LinkCodesAndTheRuleOfSides)
{
    struct Cas {
        const char* nom;
        std::initializer_list<const char*> etiquettes;
        int aTrouver;
    };
    const Cas cas[] = {
        // "A" matches at position 1, "B" at position 2.
        {"G 'AB ' listed before D 'A  ' and D ' B '", {"GAB ", "DA  ", "D B "}, 2},
        // The first label's codes are trimmed: "B" alone, compared with "A".
        {"D ' B ' before G 'AB '", {"D B ", "GAB "}, 0},
        {"G 'AB ' before D ' B '", {"GAB ", "D B "}, 1},
        // Spaces at the same position match.
        {"'A C' and 'B D', no side", {"XA C", "XB D"}, 1},
        {"'A C' and 'B D', both left", {"GA C", "GB D"}, 0},
        {"'A C' left, 'B D' right", {"GA C", "DB D"}, 1},
        // Codes all spaces never link when first.
        {"blank codes first", {"X   ", "XA B"}, 0},
        {"blank codes second, space between two characters", {"XA B", "X   "}, 1},
        // A "T" before a "G" is a link; a "G" before a "T" is not.
        {"T then G", {"TA  ", "GA  "}, 1},
        {"G then T", {"GA  ", "TA  "}, 0},
        {"two left-hand labels", {"GA  ", "GA  "}, 0},
        {"no labels", {}, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Fn_ATrouver(Etiquettes(c.etiquettes)), c.aTrouver) << c.nom;

    EXPECT_FALSE(Fn_IsUnElémentCommun(T("   "), T("   ")));
    EXPECT_TRUE(Fn_IsUnElémentCommun(T(" B "), T("BA")));
    EXPECT_FALSE(Fn_IsUnElémentCommun(T(" B "), T("AB"))) << "the trimmed codes start at position 1";
    EXPECT_TRUE(Fn_IsUnElémentCommun(T("A C"), T("X"))) << "padded with spaces";
    EXPECT_FALSE(Fn_IsUnElémentCommun(T("AB"), T("")));
}

TEST(ModeleRelie, ALineIsDrawnAndRemovedByClickingTheSameTwoLabelsInEitherOrder)
{
    ModeleRelie m;
    m.FixePage(Etiquettes({"GA  ", "DA  ", "DB  "}));
    EXPECT_EQ(m.aTrouver, 1);
    EXPECT_EQ(m.ClicEtiquette(0), ModeleRelie::Clic::Choisie);
    EXPECT_EQ(m.ClicEtiquette(0), ModeleRelie::Clic::Lachee);
    EXPECT_EQ(m.Selection(), -1);

    EXPECT_EQ(m.ClicEtiquette(0), ModeleRelie::Clic::Choisie);
    EXPECT_EQ(m.ClicEtiquette(2), ModeleRelie::Clic::Tracee);
    EXPECT_EQ(m.ClicEtiquette(1), ModeleRelie::Clic::Choisie);
    EXPECT_EQ(m.ClicEtiquette(0), ModeleRelie::Clic::Tracee);
    ASSERT_EQ(m.Segments().size(), 2u);
    EXPECT_EQ(m.fn_IndiceExisteSegment(0, 1), 1);
    EXPECT_EQ(m.fn_IndiceExisteSegment(2, 0), 0);

    // The first line removed the other way round; the second keeps its ends and look.
    m.ClicEtiquette(2);
    EXPECT_EQ(m.ClicEtiquette(0), ModeleRelie::Clic::Retiree);
    ASSERT_EQ(m.Segments().size(), 1u);
    EXPECT_EQ(m.Segments()[0].de, 1);
    EXPECT_EQ(m.Segments()[0].a, 0);
    EXPECT_EQ(m.trouves + m.erreurs, 0) << "drawing and removing count nothing";

    // Once judged, the same clicks leave the line.
    EXPECT_TRUE(m.JugeSegment(0));
    EXPECT_EQ(m.Segments()[0].etat, EtatSegment::Juste);
    m.ClicEtiquette(0);
    EXPECT_EQ(m.ClicEtiquette(1), ModeleRelie::Clic::Refusee);
    EXPECT_EQ(m.Segments().size(), 1u);
}

TEST(ModeleRelie, ALinkIsJudgedAlikeWhicheverLabelWasClickedFirst)
{
    // A "T" label listed before a "G" label with a common code, and a "G" with a "D" of no
    // common code.
    for (const bool tDabord : {true, false}) {
        ModeleRelie m;
        m.FixePage(Etiquettes({"TA  ", "GA  ", "DB  "}));
        ASSERT_EQ(m.aTrouver, 1);
        m.ClicEtiquette(tDabord ? 0 : 1);
        m.ClicEtiquette(tDabord ? 1 : 0);
        EXPECT_TRUE(m.JugeSegment(0)) << tDabord;
        m.ClicEtiquette(tDabord ? 2 : 1);
        m.ClicEtiquette(tDabord ? 1 : 2);
        EXPECT_FALSE(m.JugeSegment(1)) << tDabord;
        EXPECT_EQ(m.Segments()[1].etat, EtatSegment::Faux);
        EXPECT_EQ(m.trouves, 1);
        EXPECT_EQ(m.erreurs, 1);
    }
}

TEST(ModeleRelie, TheSolutionReplacesEveryLineWithTheLinksInListOrder)
{
    ModeleRelie m;
    m.FixePage(Etiquettes({"GAB ", "DA  ", "D B ", "GC  "}));
    m.ClicEtiquette(3);
    m.ClicEtiquette(1);
    m.AfficheCorrigé();
    ASSERT_EQ(m.Segments().size(), 2u);
    EXPECT_EQ(std::make_pair(m.Segments()[0].de, m.Segments()[0].a), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(m.Segments()[1].de, m.Segments()[1].a), std::make_pair(0, 2));
    EXPECT_EQ(m.Segments()[1].etat, EtatSegment::NonJuge);
}
