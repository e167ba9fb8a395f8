#include "exercises/frame/ImagesPage.h"

#include "support/Soutien.h"

TEST(ImagesPage, PicturesAreFittedIntoTheirFrame)
{
    const QRect cadre(1000, 900, 2415, 1815);
    struct Cas { QSize taille; AjustementImage mode; QRect attendu; bool agrandir; };
    const Cas cas[] = {
        // Wider than the frame: its width, centred vertically (whole part of 1207.5).
        {{100, 50}, AjustementImage::Standard, {1000, 1204, 2415, 1207}, false},
        {{100, 50}, AjustementImage::HautFixe, {1000, 900, 2415, 1207}, false},
        // Taller: the frame's height, centred across.
        {{50, 100}, AjustementImage::Standard, {1754, 900, 907, 1815}, false},
        {{180, 160}, AjustementImage::Standard, {1187, 900, 2041, 1815}, false},
        {{181, 100}, AjustementImage::Standard, {1000, 1140, 2415, 1334}, true},  // 240.5 goes to 240
        {{100, 161}, AjustementImage::Standard, {1644, 900, 1127, 1815}, true},
        // Reduced only: a small picture keeps its natural size, centred; never worth a zoom.
        {{100, 50}, AjustementImage::ReduitSeulement, {1458, 1432, 1500, 750}, false},
        {{400, 100}, AjustementImage::ReduitSeulement, {1000, 1506, 2415, 603}, false},
    };
    for (const Cas& c : cas) {
        const ImageAjustee place = AjusteImage(c.taille, cadre, c.mode);
        EXPECT_EQ(place.rectangle, c.attendu) << c.taille.width() << "x" << c.taille.height();
        EXPECT_EQ(place.agrandir, c.agrandir) << c.taille.width() << "x" << c.taille.height();
    }
    // The multiple-choice frame: natural size when the picture fits, a zoom beyond 360 x 260.
    const QRect qcm(0, 0, 5220, 3915);
    EXPECT_FALSE(AjusteImage({300, 200}, qcm, AjustementImage::QCM).agrandir);
    EXPECT_EQ(AjusteImage({300, 200}, qcm, AjustementImage::QCM).rectangle, QRect(360, 458, 4500, 3000));
    EXPECT_TRUE(AjusteImage({361, 100}, qcm, AjustementImage::QCM).agrandir);
    EXPECT_EQ(AjusteImage({361, 100}, qcm, AjustementImage::QCM).rectangle.width(), 5220);
    EXPECT_EQ(HautImageDessin(720, 6900, 3000), 2310);
}
