// The dragged valued objects without a screen: descriptors, copies, placement and the drag.
#include "support/Soutien.h"

#include "exercises/numbers/ModeleObjets.h"

TEST(ModeleObjets, ThePickedObjectLeavesItsCopiesBehindOneByOne)
{
    ModeleObjets m;
    m.Ajoute(T("00600|01200|03|0005|M|poids.png"), QSizeF(300, 300));
    EXPECT_EQ(m.Prend(0), 1);
    EXPECT_EQ(m.Objets()[0].tag, T("00600|01200|01|0005|M|poids.png"));
    EXPECT_EQ(m.Objets()[1].tag, T("00600|01200|02|0005|M|poids.png"));
    EXPECT_EQ(m.Objets()[1].rectangle, m.Objets()[0].rectangle);
    EXPECT_EQ(m.Prend(1), 2) << "the copy is picked in turn";
    EXPECT_EQ(m.Objets()[2].tag.mid(12, 2), T("01"));
    EXPECT_EQ(m.Prend(2), -1) << "the last one leaves nothing";
    EXPECT_EQ(m.Prend(0), -1);
    EXPECT_EQ(m.Objets().size(), 3U);
}

TEST(ModeleObjets, FieldsReadAsNumbersAndADescriptorWithoutBarIsLeftAlone)
{
    struct Cas {
        const char* tag;
        int valeur;
        int exemplaires;
        bool mobile;
    } cas[] = {
        {"00600|01200|03|0005|M|a.png", 5, 3, true},
        {"00600|01200|  |  12|F|a.png", 12, 0, false},
        {"00600|01200|xx|abcd|M|a.png", 0, 0, true},  // not numbers: 0, and no copy
        {"00600 01200 03 0005", 0, 0, false},         // no "|" at all
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Fn_ExtraisValeur(T(c.tag)), c.valeur) << c.tag;
        EXPECT_EQ(fn_ExtraisExemplaires(T(c.tag)), c.exemplaires) << c.tag;
        EXPECT_EQ(ObjetMobile(T(c.tag)), c.mobile) << c.tag;
    }
    EXPECT_EQ(InitialiseExemplaires(T("00600 01200 03")), T("00600 01200 03"));
    EXPECT_EQ(DécrémenteExemplaires(T("00600 01200 03")), T("00600 01200 03"));
    EXPECT_EQ(ImageObjet(T("00600|01200|03|0005|M|fruits\\pomme.png")), T("fruits\\pomme.png"));
    // Counted by their "¬": a text after the last one is no object; an empty one is.
    const QString liste = T("a¬¬b¬c");
    EXPECT_EQ(DescripteursObjets(liste), QStringList({T("a"), QString(), T("b")}));
    // A page holds 99 objects; empty ones count, a text after the last "¬" does not.
    EXPECT_TRUE(ObjetsTiennent(T("a¬").repeated(kObjetsMaxi) + T("b")));
    EXPECT_FALSE(ObjetsTiennent(T("a¬").repeated(kObjetsMaxi - 1) + T("¬¬")));
}

TEST(ModeleObjets, HomeIsScaledAndTheDragIsClampedOneAxisAtATime)
{
    ModeleObjets m(125);
    m.Ajoute(T("00600|01200|01|0005|M|a.png"), QSizeF(300, 300));
    EXPECT_EQ(m.Objets()[0].rectangle.topLeft(), QPointF(750, 1500));
    const QSizeF dessin(1500, 3000);
    m.Glisse(0, QPointF(1100, 1600), dessin);
    EXPECT_EQ(m.Objets()[0].rectangle.topLeft(), QPointF(1100, 1600));
    // Against the right edge: the horizontal move is refused, the vertical one follows.
    m.Glisse(0, QPointF(1300, 1800), dessin);
    EXPECT_EQ(m.Objets()[0].rectangle.topLeft(), QPointF(1100, 1800));
    m.Glisse(0, QPointF(-5, 2800), dessin);
    EXPECT_EQ(m.Objets()[0].rectangle.topLeft(), QPointF(1100, 1800));
    m.Glisse(0, QPointF(1200, 2700), dessin);
    EXPECT_EQ(m.Objets()[0].rectangle.topLeft(), QPointF(1200, 2700)) << "the edges themselves are inside";
    m.Objets()[0].visible = false;
    m.RameneTout();
    EXPECT_EQ(m.Objets()[0].rectangle.topLeft(), QPointF(750, 1500));
    EXPECT_TRUE(m.Objets()[0].visible);
}
