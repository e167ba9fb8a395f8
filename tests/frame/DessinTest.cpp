/*
 * Tests the canvas Dessin and the items placed on it. Positions and sizes are kept in twips, 15 to
 * a pixel, and rounded to whole pixels for the widgets, so the exact model and the rounded
 * geometry are checked side by side. Clicks and drags go through a shown window, which lets Qt
 * choose the widget under the pointer; the signals give their points in twips of the canvas, even
 * when an item sends them. Painting is checked by grabbing the canvas and reading single pixels.
 */
#include "exercises/frame/Dessin.h"

#include "ExoEssai.h"

#include "core/Globals.h"
#include "support/Soutien.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Sets the screen scale for one test.
struct EchelleEssai {
    // The old value is stored in the initialiser list, before the body overwrites the global. The
    // destructor puts it back even when a failed ASSERT leaves the test early, so the next test
    // does not inherit this scale.
    explicit EchelleEssai(int echelle) : avant(EchelleEcran) { EchelleEcran = echelle; }
    ~EchelleEssai() { EchelleEcran = avant; }
    int avant;
};

// A window holding a canvas of 200 x 100 pixels, shown, so that clicks go the way the pointer's do.
struct Toile {
    // The offset (20, 10) makes canvas and window coordinates differ, so that mixing them up shows
    // in the results. The window is the parent of the canvas and deletes it. Clic sends its events
    // to the native window, which has to exist and be exposed first.
    Toile()
    {
        fenetre.resize(300, 200);
        dessin = new Dessin(&fenetre);
        dessin->move(20, 10);
        dessin->FixeTailleTwips(3000, 1500);
        fenetre.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    }
    // A left click at a point of the canvas (pixels), delivered through the window.
    void Clic(QPoint dansDessin)
    {
        // The point is moved into window coordinates: (105, 55) on the canvas is sent at (125,
        // 65).
        QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {}, dessin->mapTo(&fenetre, dansDessin));
    }
    QWidget fenetre;
    Dessin* dessin;
};

}  // namespace

// Echelle applies the percentage without rounding: 601 at 125 becomes 751.25, from which
// SansEchelle can get 601 back. A rounded 751 would give 600.8.
TEST(Dessin, ScaleAndUnitsRoundTrip)
{
    struct Cas { int echelle; double auteur; double ecran; };
    const Cas cas[] = {{100, 1200, 1200}, {100, 601, 601}, {125, 1200, 1500}, {125, 600, 750}, {125, 601, 751.25}};
    for (const Cas& c : cas) {
        EchelleEssai echelle(c.echelle);
        EXPECT_DOUBLE_EQ(Dessin::Echelle(c.auteur), c.ecran) << c.echelle << " " << c.auteur;
        EXPECT_DOUBLE_EQ(Dessin::SansEchelle(Dessin::Echelle(c.auteur)), c.auteur) << c.echelle << " " << c.auteur;
        // Pixels stay fractional in these conversions, since 751.25 twips are 50.083 pixels and
        // have to come back unchanged. QPointF compares with a small tolerance, which absorbs the
        // error of dividing by 15.
        const QPointF twips(c.ecran, c.auteur);
        EXPECT_EQ(Dessin::EnTwips(Dessin::EnPixels(twips)), twips);
    }
    EXPECT_EQ(Dessin::EnPixels({1500, 750}), QPointF(100, 50));
}

TEST(Dessin, ItemGeometryFollowsTheModel)
{
    EchelleEssai echelle(125);
    Dessin dessin;
    ElementDessin* element = dessin.AjouteElement("vignette 1");
    element->Place({Dessin::Echelle(1200), Dessin::Echelle(600)});
    // At 125, 735 becomes 918.75 twips or 61.25 pixels, and 615 becomes 768.75 twips or 51.25
    // pixels, so the widget is 61 x 51.
    element->Dimensionne({Dessin::Echelle(735), Dessin::Echelle(615)});
    // The model keeps the exact twips; the widget rounds them to pixels.
    EXPECT_EQ(element->Rectangle(), QRectF(1500, 750, 918.75, 768.75));
    EXPECT_EQ(element->geometry(), QRect(100, 50, 61, 51));
    element->Place({1507.5, 22.5});
    EXPECT_EQ(element->Position(), QPointF(1507.5, 22.5));
    EXPECT_EQ(element->pos(), QPoint(100, 2));  // 100.5 and 1.5 to even
    EXPECT_EQ(dessin.findChild<ElementDessin*>("vignette 1"), element);
    EXPECT_EQ(element->accessibleName(), "vignette 1");

    // A picture sizes an item that was not sized; a sized one keeps its size.
    ElementDessin* image = dessin.AjouteElement("image");
    QPixmap pixmap(30, 20);
    pixmap.fill(Qt::red);
    image->FixeImage(pixmap);
    EXPECT_EQ(image->Rectangle().size(), QSizeF(450, 300));
    element->FixeImage(pixmap);
    EXPECT_EQ(element->Rectangle().size(), QSizeF(918.75, 768.75));

    ASSERT_EQ(dessin.Elements().size(), 2u);
    // Removing one item leaves the other in the list. After VideElements findChild finds no item
    // either, so the widgets leave the canvas itself and not just its list; their pointers are not
    // used past that point.
    dessin.RetireElement(element);
    EXPECT_EQ(dessin.Elements(), std::vector<ElementDessin*>{image});
    dessin.VideElements();
    EXPECT_TRUE(dessin.Elements().empty());
    EXPECT_EQ(dessin.findChild<ElementDessin*>(), nullptr);
}

TEST(Dessin, DisabledOrHiddenItemsLetTheClickThrough)
{
    // In pixels the items start at (10, 10), (100, 50) and (160, 10) and do not overlap, so a
    // click concerns one item or the bare canvas. Disabled and hidden items are tried apart, as
    // one is still drawn at its place and the other is not.
    Toile toile;
    ElementDessin* actif = toile.dessin->AjouteElement("actif");
    actif->Place({150, 150});
    actif->Dimensionne({600, 300});
    ElementDessin* inactif = toile.dessin->AjouteElement("inactif");
    inactif->Place({1500, 750});
    inactif->Dimensionne({600, 300});
    inactif->Active(false);
    ElementDessin* cache = toile.dessin->AjouteElement("cache");
    cache->Place({2400, 150});
    cache->Dimensionne({300, 300});
    cache->hide();

    QSignalSpy presseDessin(toile.dessin, &Dessin::Presse);
    QSignalSpy cliqueDessin(toile.dessin, &Dessin::Clique);
    QSignalSpy presseActif(actif, &ElementDessin::Presse);
    QSignalSpy cliqueActif(actif, &ElementDessin::Clique);
    QSignalSpy cliqueInactif(inactif, &ElementDessin::Clique);

    toile.Clic({105, 55});  // on the disabled item
    toile.Clic({165, 12});  // on the hidden one
    ASSERT_EQ(cliqueDessin.size(), 2);
    // Pixels times 15: (105, 55) gives (1575, 825). The canvas reports its own point, as if the
    // disabled item were not there.
    EXPECT_EQ(cliqueDessin[0][0].toPointF(), QPointF(1575, 825));
    EXPECT_EQ(cliqueDessin[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(presseDessin[0][0].toPointF(), QPointF(1575, 825));
    EXPECT_EQ(cliqueDessin[1][0].toPointF(), QPointF(2475, 180));
    EXPECT_EQ(cliqueInactif.size(), 0);

    toile.Clic({15, 12});  // on the enabled item: its own signals, with the canvas point
    EXPECT_EQ(cliqueDessin.size(), 2);
    ASSERT_EQ(cliqueActif.size(), 1);
    ASSERT_EQ(presseActif.size(), 1);
    // The click is 5 pixels right and 2 down from the item's corner, but the signal gives the
    // canvas point, (15, 12) times 15. Handlers can compare it directly with Position().
    EXPECT_EQ(presseActif[0][0].toPointF(), QPointF(225, 180));

    // Enabled again, it takes its clicks back.
    inactif->Active(true);
    toile.Clic({105, 55});
    EXPECT_EQ(cliqueInactif.size(), 1);
    EXPECT_EQ(cliqueDessin.size(), 2);
}

// Both items cover the same 40 x 40 pixels, so the one that gets the click is the one on top. The
// first click goes to dessus, the second to dessous once raised, the third to dessus again, which
// makes 2 and 1.
TEST(Dessin, ItemsStackInCreationOrderUntilRaisedOrLowered)
{
    Toile toile;
    ElementDessin* dessous = toile.dessin->AjouteElement("dessous");
    ElementDessin* dessus = toile.dessin->AjouteElement("dessus");
    for (ElementDessin* e : {dessous, dessus}) {
        e->Place({0, 0});
        e->Dimensionne({600, 600});
    }
    QSignalSpy cliqueDessous(dessous, &ElementDessin::Clique);
    QSignalSpy cliqueDessus(dessus, &ElementDessin::Clique);
    toile.Clic({5, 5});
    dessous->Monte();
    toile.Clic({5, 5});
    dessous->Descend();
    toile.Clic({5, 5});
    EXPECT_EQ(cliqueDessus.size(), 2);
    EXPECT_EQ(cliqueDessous.size(), 1);
}

TEST(Dessin, ColourIsReadFromThePicture)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(QColor(0x12, 0x34, 0x56));
    image.setPixel(3, 1, qRgba(0, 0, 0, 0));  // transparent: white
    image.setPixel(1, 0, qRgb(254, 0, 1));
    Dessin dessin;
    // The picture gives the canvas its size, 4 pixels or 60 twips across. It is kept as RGB32,
    // which has no alpha, so transparent pixels have to be laid on white at this point.
    dessin.FixeImage(image);
    EXPECT_EQ(dessin.size(), QSize(4, 2));
    EXPECT_EQ(dessin.LargeurTwips(), 60);
    EXPECT_EQ(dessin.Image().format(), QImage::Format_RGB32);

    struct Cas { QPointF twips; std::optional<QRgb> couleur; };
    // The pixel is the twips divided by 15 and rounded down: 29.9 is still column 1, 59.9 column
    // 3, and 60 is one past the edge. The point at -0.1 guards the other side, where a plain cast
    // to int would cut it to 0 and return the colour of column 0.
    const Cas cas[] = {
        {{0, 0}, qRgb(0x12, 0x34, 0x56)},
        {{15, 14.9}, qRgb(254, 0, 1)},
        {{29.9, 0}, qRgb(254, 0, 1)},
        {{59.9, 29.9}, qRgb(255, 255, 255)},
        {{60, 0}, std::nullopt},
        {{0, 30}, std::nullopt},
        {{-0.1, 0}, std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(dessin.CouleurEn(c.twips), c.couleur) << c.twips.x() << "," << c.twips.y();

    // Without a picture there is no colour anywhere, and the canvas keeps its size.
    dessin.VideImage();
    EXPECT_FALSE(dessin.AImage());
    EXPECT_EQ(dessin.CouleurEn({0, 0}), std::nullopt);
    EXPECT_EQ(dessin.size(), QSize(4, 2));

    // A file that cannot be read empties the picture.
    DossierTest dossier;
    const QString chemin = EcritImage(dossier, "fond.gif", {10, 5}, QColor(0, 128, 255));
    EXPECT_TRUE(dessin.ChargeImage(chemin));
    // Reads the last pixel of the 10 x 5 picture: 149 / 15 falls in column 9 and 74 / 15 in row 4.
    EXPECT_EQ(dessin.CouleurEn({149, 74}), qRgb(0, 128, 255));
    EXPECT_FALSE(dessin.ChargeImage(chemin + "x"));
    EXPECT_FALSE(dessin.AImage());
}

TEST(Dessin, LinesAndShapesArePaintedUnderTheItems)
{
    Dessin dessin;
    QImage blanc(40, 20, QImage::Format_RGB32);
    blanc.fill(Qt::white);
    dessin.FixeImage(blanc);
    const int trait = dessin.AjouteTrait({0, 75}, {600, 75}, Qt::red, 3);  // y = 5 px, across
    // In pixels the shape covers columns 30 to 39 and rows 10 to 14. The item added next covers
    // columns 20 to 29 over the full height, so it crosses the line but not the shape.
    const int forme = dessin.AjouteForme(Dessin::Forme::Rectangle, {450, 150, 150, 75}, Qt::black, 1, Qt::blue);
    ElementDessin* element = dessin.AjouteElement("vignette");
    element->Place({300, 0});
    element->Dimensionne({150, 300});
    element->FixeTexte("", QFont(), Qt::black, Qt::green, false, Qt::AlignCenter);

    EXPECT_EQ(dessin.Traits(), std::vector<QLineF>{QLineF(0, 75, 600, 75)});
    EXPECT_EQ(dessin.IdsTraits(), std::vector<int>{trait});
    // grab paints the canvas with its child widgets and needs no shown window. The pixel (35, 15)
    // lies just below the shape and is still white, so the outline stays inside the rectangle it
    // was given.
    QImage capture = dessin.grab().toImage();
    EXPECT_EQ(capture.pixel(5, 5), qRgb(255, 0, 0));    // the line on the picture
    EXPECT_EQ(capture.pixel(22, 5), qRgb(0, 255, 0));   // under the item
    EXPECT_EQ(capture.pixel(32, 12), qRgb(0, 0, 255));  // the shape's inside
    EXPECT_EQ(capture.pixel(35, 15), qRgb(255, 255, 255));

    // The line keeps its id when it is moved and restyled. It goes from row 5 to row 15, and row 5
    // must show the white picture again. Lines and shapes are removed and looked up by the same
    // calls.
    dessin.DeplaceTrait(trait, {0, 225}, {600, 225});
    dessin.StyleTrait(trait, Qt::blue, 1, Qt::SolidLine);
    dessin.RetireDessinVectoriel(forme);
    EXPECT_FALSE(dessin.ADessinVectoriel(forme));
    capture = dessin.grab().toImage();
    EXPECT_EQ(capture.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(capture.pixel(5, 15), qRgb(0, 0, 255));
    EXPECT_EQ(capture.pixel(32, 12), qRgb(255, 255, 255));
    dessin.VideDessinsVectoriels();
    EXPECT_TRUE(dessin.Traits().empty());

    // Many lines added and removed at once keep the others, in their order and with their ids.
    const int premier = dessin.AjouteTrait({0, 0}, {15, 0}, Qt::red);
    std::vector<Dessin::Trait> traits;
    for (int i = 1; i <= 5; ++i)
        traits.push_back({{0, 15.0 * i}, {15, 15.0 * i}, Qt::red});
    const std::vector<int> ids = dessin.AjouteTraits(traits);
    ASSERT_EQ(ids.size(), 5u);
    // The ids are given out of order and name the lines at 60, 15 and 30 twips. The lines at 0, 45
    // and 75 remain, so Traits()[1] is now the one at 45.
    dessin.RetireDessinsVectoriels({ids[3], ids[0], ids[1]});
    EXPECT_EQ(dessin.IdsTraits(), (std::vector<int>{premier, ids[2], ids[4]}));
    EXPECT_EQ(dessin.Traits()[1], QLineF(0, 45, 15, 45));
    // This line has moved up from the sixth place to the third, and its id must still reach it: an
    // id is not a position in the list.
    dessin.StyleTrait(ids[4], Qt::blue, 2, Qt::DotLine);
    EXPECT_TRUE(dessin.ADessinVectoriel(ids[4]));
    EXPECT_FALSE(dessin.ADessinVectoriel(ids[3]));
}

TEST(Dessin, FramePicturesAreCentredAtNaturalSize)
{
    DossierTest dossier;
    ExoEssai exo;
    auto* dessin = new Dessin(&exo);
    const QString chemin = EcritImage(dossier, "fond.png", {100, 40}, Qt::yellow);
    // Across, (679 - 100) / 2 is 289.5, taken as 289. Down, the space runs from 48 to 464 pixels;
    // its middle, 256, less half the picture's height gives 236.
    exo.AfficheImageDessin(dessin, chemin, 10185, 6960, ExoEssai::ImageAbsente::Cachee);
    EXPECT_TRUE(dessin->AImage());
    // Across the 679 pixels of the window; between the instruction line (720) and 6960 twips.
    EXPECT_EQ(dessin->geometry(), QRect(289, 236, 100, 40));
    // The exercise window is not shown in this test, so isVisible() would be false in any case.
    // isVisibleTo tells whether the canvas itself was hidden.
    EXPECT_TRUE(dessin->isVisibleTo(&exo));

    // A picture that cannot be loaded empties the canvas, and the last argument decides its
    // visibility: Inchangee leaves it as it was, Cachee hides it.
    exo.AfficheImageDessin(dessin, chemin + "x", 10185, 6960, ExoEssai::ImageAbsente::Inchangee);
    EXPECT_FALSE(dessin->AImage());
    EXPECT_TRUE(dessin->isVisibleTo(&exo));
    exo.AfficheImageDessin(dessin, "", 10185, 6960, ExoEssai::ImageAbsente::Cachee);
    EXPECT_FALSE(dessin->isVisibleTo(&exo));
}

TEST(Dessin, AnItemIsDraggedByItsModel)
{
    Toile toile;
    ElementDessin* element = toile.dessin->AjouteElement("pièce");
    element->Place({300, 300});
    element->Dimensionne({300, 300});
    QPointF prise;
    std::vector<QPointF> relaches;
    // The press stores where the item was gripped: canvas pixel (22, 23) is (330, 345) twips, and
    // less the position (300, 300) that leaves (30, 45). Without this offset the item's corner
    // would jump to the pointer at the first move.
    QObject::connect(element, &ElementDessin::Presse, [&](QPointF p, Qt::MouseButton) { prise = p - element->Position(); });
    QObject::connect(element, &ElementDessin::Deplace, [&](QPointF p, Qt::MouseButtons) { element->Place(p - prise); });
    QObject::connect(element, &ElementDessin::Relache, [&](QPointF p, Qt::MouseButton) { relaches.push_back(p); });

    const QPoint depart = toile.dessin->mapTo(&toile.fenetre, QPoint(22, 23));
    QTest::mousePress(toile.fenetre.windowHandle(), Qt::LeftButton, {}, depart);
    QTest::mouseMove(toile.fenetre.windowHandle(), depart + QPoint(50, 10));
    QTest::mouseRelease(toile.fenetre.windowHandle(), Qt::LeftButton, {}, depart + QPoint(50, 10));
    // The pointer ends at canvas pixel (72, 33), or (1080, 495) twips; less the grip (30, 45) that
    // is (1050, 450). Because the points refer to the canvas, moving the item under the pointer
    // does not disturb the next one.
    EXPECT_EQ(element->Position(), QPointF(300 + 750, 300 + 150));
    EXPECT_EQ(element->pos(), QPoint(70, 30));
    EXPECT_EQ(relaches, std::vector<QPointF>{QPointF(72 * 15, 33 * 15)});
}
