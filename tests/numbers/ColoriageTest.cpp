// The flood fill on small drawings written as rows of characters: '.' white, '#' black,
// 'r' red, 'b' blue.
#include "exercises/numbers/Coloriage.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QColor Couleur(QChar c)
{
    switch (c.toLatin1()) {
    case '#': return Qt::black;
    case 'r': return Qt::red;
    case 'b': return Qt::blue;
    default: return Qt::white;
    }
}

QChar Lettre(QRgb pixel)
{
    const QColor c = QColor::fromRgb(pixel);
    if (c == Qt::black) return '#';
    if (c == Qt::red) return 'r';
    if (c == Qt::blue) return 'b';
    if (c == Qt::white) return '.';
    return '?';
}

QImage Dessin(const QStringList& lignes)
{
    QImage image(lignes.first().size(), lignes.size(), QImage::Format_RGB32);
    for (int y = 0; y < lignes.size(); ++y)
        for (int x = 0; x < lignes[y].size(); ++x)
            image.setPixel(x, y, Couleur(lignes[y][x]).rgb());
    return image;
}

QStringList Lignes(const QImage& image)
{
    QStringList lignes;
    for (int y = 0; y < image.height(); ++y) {
        QString ligne;
        for (int x = 0; x < image.width(); ++x)
            ligne += Lettre(image.pixel(x, y));
        lignes << ligne;
    }
    return lignes;
}

struct Cas {
    const char* nom;
    QStringList avant;
    int x, y;
    char couleur;
    bool rempli;
    QStringList apres;
};

} // namespace

TEST(Coloriage, FillsExactlyTheFourConnectedAreaOfTheClickedColour)
{
    const Cas cas[] = {
        // A line one pixel wide holds, even diagonal: 4-connected pixels only.
        {"diagonal line", {"#...", ".#..", "..#.", "...#"}, 3, 0, 'r', true,
         {"#rrr", ".#rr", "..#r", "...#"}},
        {"diagonal gap closed", {".#..", "#...", "...."}, 0, 0, 'b', true, {"b#..", "#...", "...."}},
        // Only the clicked colour changes; any other colour bounds the region.
        {"other colour bounds", {"..r..", "..r..", "..r.."}, 0, 1, 'b', true, {"bbr..", "bbr..", "bbr.."}},
        {"red region repainted", {".rr.", ".r..", ".rrr"}, 1, 0, 'b', true, {".bb.", ".b..", ".bbb"}},
        // A region that winds back on itself, reached from below and above.
        {"spiral", {"......", ".####.", ".#..#.", ".#.##.", ".#....", ".#####"}, 2, 2, 'r', true,
         {"rrrrrr", "r####r", "r#rr#r", "r#r##r", "r#rrrr", "r#####"}},
        // Outside the picture, or a region already of the colour: nothing changes.
        {"left of picture", {"..", ".."}, -1, 0, 'r', false, {"..", ".."}},
        {"below picture", {"..", ".."}, 0, 2, 'r', false, {"..", ".."}},
        {"same colour", {"rr", "#."}, 0, 0, 'r', false, {"rr", "#."}},
    };
    for (const Cas& c : cas) {
        QImage image = Dessin(c.avant);
        EXPECT_EQ(RemplirZone(image, c.x, c.y, Couleur(QChar(c.couleur))), c.rempli) << c.nom;
        EXPECT_EQ(Lignes(image), c.apres) << c.nom;
    }
}

TEST(Coloriage, TheHatchCoversOnlyTheRegionAndKeepsItsColourBetweenTheLines)
{
    // A red square with a white border and a black frame; the hatch is anchored at the origin.
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 18; ++x)
            image.setPixel(x, y, (x == 2 || y == 2 || x == 17 || y == 17) ? qRgb(0, 0, 0) : qRgb(255, 0, 0));
    const QImage avant = image;
    ASSERT_TRUE(RemplirZoneHachuree(image, 5, 5, Qt::blue));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool dedans = x > 2 && y > 2 && x < 17 && y < 17;
            const QRgb attendu = dedans && SurHachure(x, y) ? qRgb(0, 0, 255) : avant.pixel(x, y);
            ASSERT_EQ(image.pixel(x, y), attendu) << x << "," << y;
        }
    // Both diagonals of the pattern go through the region.
    EXPECT_TRUE(SurHachure(8, 8));
    EXPECT_TRUE(SurHachure(7, 0));
    EXPECT_FALSE(SurHachure(1, 0));
    // A hatch of the region's own colour draws nothing.
    EXPECT_FALSE(RemplirZoneHachuree(image, 5, 3, Qt::red));
}

TEST(Coloriage, ALargeWindingRegionFillsWithoutRecursion)
{
    // A comb of 1-pixel teeth over a tall picture: a recursive fill would exhaust the stack.
    QImage image(1001, 3000, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 1; x < image.width(); x += 2)
        for (int y = (x % 4 == 1) ? 0 : 1; y < image.height() - ((x % 4 == 1) ? 1 : 0); ++y)
            image.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(RemplirZone(image, 0, 0, Qt::red));
    EXPECT_EQ(image.pixel(1000, 2999), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
}

TEST(Coloriage, AnIndexedDrawingIsFilledAfterConversion)
{
    QImage image(4, 1, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.setPixel(0, 0, 0); image.setPixel(1, 0, 1); image.setPixel(2, 0, 0); image.setPixel(3, 0, 0);
    ASSERT_TRUE(RemplirZone(image, 3, 0, Qt::red));
    EXPECT_EQ(Lignes(image), QStringList{".#rr"});
}
