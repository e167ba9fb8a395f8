// What screen readers are told apart from any page: the reading order of places, by which
// controls are numbered, and the names of the palette's colours.
#include "core/Accessibilite.h"
#include "core/Couleurs.h"

#include <gtest/gtest.h>

TEST(Accessibilite, PlacesAreReadRowByRowEachFromTheLeft)
{
    struct Cas {
        const char* nom;
        QList<QRect> places;
        QList<int> ordre;
    };
    const Cas cas[] = {
        {"a row whose boxes stand a few pixels apart", {{200, 12, 50, 40}, {0, 10, 50, 40}, {100, 14, 50, 40}}, {1, 2, 0}},
        {"a box of the first row listed last", {{100, 60, 50, 40}, {0, 60, 50, 40}, {100, 0, 50, 40}}, {2, 1, 0}},
        // The memory game's columns spread their cards over one height: a card half beside
        // another stands in its row, one less than half beside it in the next row.
        {"columns of three and two cards", {{0, 10, 50, 40}, {0, 70, 50, 40}, {0, 130, 50, 40}, {100, 28, 50, 40}, {100, 100, 50, 40}},
         {0, 3, 1, 4, 2}},
        {"a low box beside a tall one", {{100, 30, 50, 20}, {0, 0, 50, 100}}, {1, 0}},
        // A tall list beside a column of labels shares its row with the first label only: the
        // last label, lower and further left than the first, comes after it.
        {"a tall list beside labels", {{0, 0, 100, 300}, {200, 0, 100, 20}, {150, 280, 100, 20}}, {0, 1, 2}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(OrdreLecture(c.places), c.ordre) << c.nom;
}

TEST(Accessibilite, APotIsNamedByItsColourOnlyWhenThePaletteNamesIt)
{
    EXPECT_EQ(NomCouleurPalette(CouleurPalette(12)), QStringLiteral("Rouge"));
    EXPECT_EQ(NomCouleurPalette(QColor(0, 0, 128)), QString::fromUtf8("Bleu foncé"));
    EXPECT_EQ(NomCouleurPalette(Qt::white), QStringLiteral("Blanc"));
    EXPECT_EQ(NomCouleurPalette(QColor(255, 0, 1)), QString());
}
