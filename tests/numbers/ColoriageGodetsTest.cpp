// The colour pots and the painting of regions, on a small drawing without a window.
#include "exercises/numbers/Coloriage.h"
#include "exercises/numbers/ColoriageGodets.h"

#include "support/Soutien.h"

#include <gtest/gtest.h>

namespace {

const QColor kFondFenetre(200, 200, 200);

// 30 x 12: region A (x 0-9) and region B+C (x 12-29, B and C joined above their line at
// x 20-21), black lines two pixels wide, and the area under row 9 for the background.
QImage Dessin()
{
    QImage image(30, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < 30; ++x)
        for (int y = 8; y < 10; ++y)
            image.setPixel(x, y, qRgb(0, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x : {10, 11})
            image.setPixel(x, y, qRgb(0, 0, 0));
    for (int y = 2; y < 8; ++y)
        for (int x : {20, 21})
            image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

const QString kPoints = T("00003 00004 255¬00015 00004 65280¬00025 00004 16711680");
const QString kInitiaux = T("00025 00004 16711680¬00001 00011 13684991");

struct Page {
    explicit Page(const QString& initiaux = kInitiaux, const PolitiqueGodets& politique = PolitiqueColoriage(),
                  const QString& points = kPoints)
        : godets(politique)
    {
        godets.FixeDessin(&image, kFondFenetre);
        godets.RemplitPoints(points, initiaux);
        godets.ColorierImage(godets.Liste_PointsInitiaux());
        godets.ChargeGodets();
    }
    QImage image = Dessin();
    ColoriageGodets godets;
};

} // namespace

TEST(ColoriageGodets, ThePotsAreTheDistinctColoursOfThePageThenWhite)
{
    // By model: white and left-alone regions get no pot and are not to colour.
    ColoriageGodets modele(PolitiqueColoriage());
    modele.RemplitPoints(T("00005 00005 255¬00015 00005 65280¬00025 00005 16711680¬00025 00008 255¬"
                           "00003 00003 16777215¬00004 00004 14084329¬ ¬00005 00005 255"),
                         QString());
    EXPECT_EQ(modele.Liste_Points().size(), 6) << "a repeated item is one region";
    EXPECT_EQ(modele.ChargeGodets(), 4);
    EXPECT_EQ(modele.Liste_couleurs(), (QStringList{"255", "65280", "16711680", "16777215"}));
    EXPECT_EQ(modele.Choisie(), "255");

    // By sums: "08" gets no pot; "15" ends the row.
    ColoriageGodets sommes(PolitiqueColorieMath());
    sommes.RemplitPoints(T("00005 00005 12 0 0004¬00015 00005 08 0 0000¬00025 00005 09 0 0003¬00026 00005 12 1 0001"),
                         QString());
    sommes.ChargeGodets();
    EXPECT_EQ(sommes.Liste_couleurs(), (QStringList{"12", "09", "15"}));
    sommes.Godet_Click(1);
    EXPECT_EQ(sommes.Choisie(), "09");
}

TEST(ColoriageGodets, ClicksPaintRefuseAndKeepTheUndoListInStep)
{
    Page page;
    // The fixed regions are painted: C and the region joined to it, and the background.
    EXPECT_EQ(page.image.pixel(15, 4), qRgb(0, 0, 255));
    EXPECT_EQ(page.image.pixel(5, 11), kFondFenetre.rgb());
    EXPECT_EQ(page.godets.FondAffiche(), kFondFenetre);

    // A line of the drawing or the background: refused, nothing changes.
    EXPECT_EQ(page.godets.Picture1_MouseDown(10, 4), ClicColoriage::Refuse);
    EXPECT_EQ(page.godets.Picture1_MouseDown(5.4, 11), ClicColoriage::Refuse);
    EXPECT_EQ(page.godets.Picture1_MouseDown(40, 4), ClicColoriage::Refuse);
    EXPECT_TRUE(page.godets.Liste_Placés().isEmpty());

    EXPECT_EQ(page.godets.Picture1_MouseDown(2.6, 4.2), ClicColoriage::Peint);
    EXPECT_EQ(page.image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(page.godets.Liste_Placés(), QStringList{"00003 00004 255"});

    // The chosen colour again on the region: white, recorded as white; the stale entry goes.
    EXPECT_EQ(page.godets.Picture1_MouseDown(5, 5), ClicColoriage::Peint);
    EXPECT_EQ(page.image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(page.godets.Liste_Placés(), QStringList{"00005 00005 16777215"});

    // A fill that reaches the fixed region C is undone; the undo list keeps its length.
    page.godets.Godet_Click(1);
    EXPECT_EQ(page.godets.Picture1_MouseDown(15, 4), ClicColoriage::Refuse);
    EXPECT_EQ(page.image.pixel(15, 4), qRgb(0, 0, 255));
    EXPECT_EQ(page.image.pixel(25, 4), qRgb(0, 0, 255));
    EXPECT_EQ(page.godets.Liste_Placés().size(), 1);

    // Undo: the drawing as loaded again, with its fixed regions only.
    page.image = Dessin();
    page.godets.Btn_Défaire_Click();
    EXPECT_EQ(page.image.pixel(15, 4), qRgb(0, 0, 255));
    EXPECT_EQ(page.image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_TRUE(page.godets.Liste_Placés().isEmpty());
}

TEST(ColoriageGodets, ARepaintRemovesOneStaleEntryAtMost)
{
    Page page{QString()};
    ASSERT_EQ(page.godets.Picture1_MouseDown(3, 4), ClicColoriage::Peint);
    page.godets.Godet_Click(1);
    ASSERT_EQ(page.godets.Picture1_MouseDown(15, 4), ClicColoriage::Peint);
    RemplirZone(page.image, 3, 4, Qt::blue);
    RemplirZone(page.image, 15, 4, Qt::blue);
    EXPECT_FALSE(page.godets.ReplacementImpossible());
    EXPECT_EQ(page.godets.Liste_Placés(), QStringList{"00015 00004 65280"});
}

TEST(ColoriageGodets, BySumsPaintsFlaggedRegionsInPaletteColours)
{
    // The fixed region C, flagged "1", is painted at the start; "08" gets no pot; background "07".
    Page page(T("00025 00004 12 1 0003¬00001 00011 07 1 0000"), PolitiqueColorieMath(),
              T("00003 00004 09 0 0002¬00015 00004 08 0 0000¬00025 00004 12 1 0003"));
    EXPECT_EQ(page.image.pixel(25, 4), qRgb(255, 0, 0));
    EXPECT_EQ(page.image.pixel(3, 4), qRgb(255, 255, 255));
    EXPECT_EQ(page.image.pixel(5, 11), kFondFenetre.rgb());
    EXPECT_EQ(page.godets.Liste_couleurs(), (QStringList{"09", "12", "15"}));
    EXPECT_EQ(page.godets.Picture1_MouseDown(3, 4), ClicColoriage::Peint);
    EXPECT_EQ(page.image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(page.godets.Picture1_MouseDown(3, 4), ClicColoriage::Peint);
    EXPECT_EQ(page.godets.Liste_Placés(), QStringList{"00003 00004 15"});
}
