// The list of vignettes and its two item formats, read in characters, and the look of a label.
#include "support/Soutien.h"

#include "core/Couleurs.h"
#include "exercises/numbers/Vignettes.h"

#include <gtest/gtest.h>

namespace {

struct CasListe {
    const char* nom;
    const char* texte;
    QStringList items;
};

} // namespace

TEST(Vignettes, TheListKeepsItemsEndedByTheMarkAndNothingAfterTheLast)
{
    const CasListe cas[] = {
        {"three items", "a¬b¬c¬", {T("a"), T("b"), T("c")}},
        {"no final mark loses the last item", "a¬b¬c", {T("a"), T("b")}},
        {"items are not trimmed", " a ¬¬", {T(" a "), T("")}},
        {"empty text", "", {}},
        {"no mark at all", "01200 00600", {}},
    };
    for (const CasListe& c : cas)
        EXPECT_EQ(ItemsListeVignettes(T(c.texte)), c.items) << c.nom;
}

TEST(Vignettes, ItemColumnsAreCountedInCharacters)
{
    // Columns 6, 12, 17 and 19 are separators of any character.
    const DescripteurVignette a = DescripteurVignette::Lit(T("01200|00600|0001|M|images\\chèvre.png"));
    EXPECT_EQ(a.x, 1200);
    EXPECT_EQ(a.y, 600);
    EXPECT_EQ(a.valeur, T("0001"));
    EXPECT_EQ(a.genre, QLatin1Char('M'));
    EXPECT_EQ(a.image, T("images\\chèvre.png"));

    // "é" and "°" in the fields before the picture are one column each.
    const DescripteurVignette b = DescripteurVignette::Lit(T("  300°00045°cléé°d°é.png"));
    EXPECT_EQ(b.x, 300);
    EXPECT_EQ(b.y, 45);
    EXPECT_EQ(b.valeur, T("cléé"));
    EXPECT_EQ(b.genre, QLatin1Char('d'));
    EXPECT_EQ(b.GenreMajuscule(), QLatin1Char('D'));
    EXPECT_EQ(b.image, T("é.png"));

    // A short item reads what it lacks as empty.
    const DescripteurVignette c = DescripteurVignette::Lit(T("00100 00200"));
    EXPECT_EQ(c.y, 200);
    EXPECT_TRUE(c.valeur.isEmpty());
    EXPECT_TRUE(c.genre.isNull());
    EXPECT_TRUE(c.image.isEmpty());
}

TEST(Vignettes, LinkItemsReadSizeKindCodesAndCaption)
{
    struct Cas {
        const char* nom;
        const char* item;
        int taille;
        QChar genre;
        const char* codes;
        const char* affichee;
    } cas[] = {
        {"left element", "01000|00500|2|gAB |racine", 2, QLatin1Char('G'), "AB ", "racine"},
        {"degree alone: three spaces", "01000|00500|1|T1  |°", 1, QLatin1Char('T'), "1  ", "   "},
        {"degree and a space stays", "01000|00500|1|T1  |° ", 1, QLatin1Char('T'), "1  ", "° "},
        {"accents in the caption", "01000|00500|3|D12 |tige ¬ fleurie", 3, QLatin1Char('D'), "12 ", "tige ¬ fleurie"},
    };
    for (const Cas& c : cas) {
        const DescripteurVignetteLien d = DescripteurVignetteLien::Lit(T(c.item));
        EXPECT_EQ(d.x, 1000) << c.nom;
        EXPECT_EQ(d.taille, c.taille) << c.nom;
        EXPECT_EQ(d.genre, c.genre) << c.nom;
        EXPECT_EQ(d.codes, T(c.codes)) << c.nom;
        EXPECT_EQ(d.LegendeAffichee(), T(c.affichee)) << c.nom;
    }
}

TEST(Vignettes, PositionsFollowTheScreenScale)
{
    const DescripteurVignette d = DescripteurVignette::Lit(T("01200|00600|0001|M|a.png"));
    EXPECT_EQ(PositionEcran(d.x, d.y, 100), QPointF(1200, 600));
    EXPECT_EQ(PositionEcran(d.x, d.y, 125), QPointF(1500, 750));
    // Not rounded.
    EXPECT_EQ(PositionEcran(1, 3, 125), QPointF(1.25, 3.75));
}

TEST(Vignettes, LabelColoursAndSizeFollowTheKindAndThePageColours)
{
    const auto style = [](const char* item, qint64 g, qint64 d, bool intrus = false, int echelle = 100) {
        return StyleLien(DescripteurVignetteLien::Lit(T(item)), g, d, intrus, echelle);
    };
    // Pure red behind: white text; white behind: black text.
    EXPECT_EQ(style("01000|00500|2|G1  |a", 255, 0).texte, QColor(Qt::white));
    EXPECT_EQ(style("01000|00500|2|G1  |a", 255, 0).fond, QColor(255, 0, 0));
    EXPECT_EQ(style("01000|00500|2|G1  |a", 16777215, 0).texte, QColor(Qt::black));
    // The threshold is &H7FFFFF.
    EXPECT_EQ(style("01000|00500|2|D1  |a", 0, 0x7FFFFF).texte, QColor(Qt::white));
    EXPECT_EQ(style("01000|00500|2|D1  |a", 0, 0x800000).texte, QColor(Qt::black));
    EXPECT_EQ(style("01000|00500|2|D1  |a", 0, 0x800000).fond, QColor(0, 0, 128));
    // A colour out of range is read once within 0 and &HFFFFFF: the text goes with the back
    // colour drawn (-1 reads black, so the text is white; "1e30" white, so the text is black).
    const struct {
        const char* valeur;
        QColor fond, texte;
    } couleurs[] = {{"-1", Qt::black, Qt::white}, {"1e30", Qt::white, Qt::black}, {"&H0000FF", Qt::red, Qt::white}};
    for (const auto& c : couleurs) {
        const StyleVignetteLien s = style("01000|00500|2|G1  |a", NombreCouleur(T(c.valeur)), 0);
        EXPECT_EQ(s.fond, c.fond) << c.valeur;
        EXPECT_EQ(s.texte, c.texte) << c.valeur;
    }
    EXPECT_EQ(style("01000|00500|2|D1  |a", 0, -1).fond, QColor(Qt::black));
    // Kind "T": no background, black text whatever the page's colours.
    const StyleVignetteLien t = style("01000|00500|2|T1  |a", 0, 0);
    EXPECT_TRUE(t.transparent);
    EXPECT_EQ(t.texte, QColor(Qt::black));
    // Any other kind takes the left colour.
    EXPECT_EQ(style("01000|00500|2|X1  |a", 255, 0).fond, QColor(255, 0, 0));
    // Intruders show only when they are on.
    EXPECT_FALSE(style("01000|00500|2|I1  |a", 0, 0).visible);
    EXPECT_TRUE(style("01000|00500|2|I1  |a", 0, 0, true).visible);
    // Int(6 x scale / 100) + 2 x digit.
    EXPECT_EQ(style("01000|00500|2|G1  |a", 0, 0).taillePolice, 10);
    EXPECT_EQ(style("01000|00500|2|G1  |a", 0, 0, false, 125).taillePolice, 11);
    EXPECT_EQ(style("01000|00500|2|G1  |a", 0, 0, false, 125).position, QPointF(1250, 625));
}

TEST(Vignettes, APlaceIsFreeUnlessAPositionMatchesBothLeftAndTop)
{
    const std::vector<QPointF> positions = {{1200, 600}, {300, 450.5}};
    EXPECT_FALSE(Fn_IsLibre(positions, {1200, 600}));
    EXPECT_FALSE(Fn_IsLibre(positions, {300, 450.5}));
    EXPECT_TRUE(Fn_IsLibre(positions, {1200, 450.5}));
    EXPECT_TRUE(Fn_IsLibre(positions, {1215, 600}));
    EXPECT_TRUE(Fn_IsLibre({}, {0, 0}));
}
