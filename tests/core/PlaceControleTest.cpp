/*
 * Checks the round trip between a position kept in a control's tag, in twips at scale 100, and the
 * control's place on screen at the current scale. The first test covers the arithmetic alone; the
 * second moves a real label and writes its position back to the tag.
 */
#include "core/Globals.h"
#include "core/PlaceControle.h"
#include "core/Tag.h"
#include "core/Twips.h"

#include "support/Soutien.h"

#include <QLabel>

TEST(PlaceControle, BringsTheTagPositionToTheScreenScale)
{
    struct Cas {
        int echelle;
        const char* tag;
        QPoint attendu;
    };
    const Cas cas[] = {
        {100, "01200|00840|0005|O|a.gif", {1200, 840}},
        {125, "01200|00840|0005|O|a.gif", {1500, 1050}},
        {120, "00007|00000", {8, 0}},      // 8.4
        {150, "00005|00003", {8, 4}},      // 7.5 and 4.5 go to the even neighbour
        {150, "00007|00001", {10, 2}},     // 10.5 and 1.5 likewise
        {100, "", {0, 0}},
        {100, "abcde|12xyz", {0, 12}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PositionTag(QString::fromLatin1(c.tag), c.echelle), c.attendu) << c.tag << " at " << c.echelle;

    // The way back divides by the scale: 30 * 100 / 150 = 20 and 45 * 100 / 150 = 30. A tag with
    // too few fields is filled up with empty ones.
    EXPECT_EQ(TagPosition(QStringLiteral("0001"), 30, 45, 150), QStringLiteral("00020|00030|||"));
    EXPECT_EQ(TagPosition(QStringLiteral("01200|00840|0005|O|images\\a.gif"), 1500, 1050, 125),
              QStringLiteral("01200|00840|0005|O|images\\a.gif"));
}

TEST(PlaceControle, PlacesShowsAndRemembersTheControl)
{
    // The scale is a global, so it is kept here and put back at the end for the tests that follow.
    const int ancienne = EchelleEcran;
    // After a move of two pixels to the right, the left written back at each scale.
    const std::pair<int, const char*> cas[] = {{100, "01230|00840|0005|O|images\\a.gif"}, {125, "01224|00840|0005|O|images\\a.gif"}};
    for (const auto& [echelle, deplace] : cas) {
        EchelleEcran = echelle;
        QWidget fenetre;
        auto* objet = new QLabel(&fenetre);
        objet->hide();
        const QString tag = QStringLiteral("01200|00840|0005|O|images\\a.gif");
        FixeTag(objet, tag);
        PlaceControle(objet);
        EXPECT_EQ(objet->pos(), QPoint(TwipsVersPixels(1200 * echelle / 100), TwipsVersPixels(840 * echelle / 100)));
        // The parent window is never shown, so isVisible() would be false here; isHidden() looks
        // at the label's own state.
        EXPECT_FALSE(objet->isHidden());

        // Without a move the tag must come back unchanged, or rounding would shift the control a
        // little at each save.
        MemorisePosition(objet);
        EXPECT_EQ(TagDe(objet), tag);
        // Two pixels are 30 twips here: at 125 the left goes from 1500 to 1530, and 1530 * 100 /
        // 125 = 1224.
        objet->move(objet->x() + 2, objet->y());
        MemorisePosition(objet);
        EXPECT_EQ(TagDe(objet), QString::fromLatin1(deplace));
    }
    EchelleEcran = ancienne;
}
