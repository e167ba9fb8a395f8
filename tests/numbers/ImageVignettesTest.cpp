// The family's window part: vignettes placed from their items at the screen scale, pictures and
// labels, free places compared on the canvas model.
#include "MotsEssai.h"

#include "exercises/numbers/ImageVignettes.h"

#include <QAccessible>

namespace {

// Stands in for a real exercise so the window can be built on its own: judging does nothing and
// the saved answer is an empty list. The using declarations make the inherited functions callable
// from the tests.
class Famille : public ImageVignettes {
public:
    explicit Famille(QWidget* parent = nullptr)
        : ImageVignettes(*TraitsDuType(QStringLiteral("ExoRelieGraphique")),
                         {QRectF(300, 900, 9600, 6000), 6960, false, QStringLiteral("CURSEURDOIGTPOINTE"), QStringLiteral("Dessin")},
                         parent)
    {
    }
    using ImageVignettes::AfficheVignetteImage;
    using ImageVignettes::AfficheVignetteLien;
    using ImageVignettes::AjouteVignette;
    using ImageVignettes::NommeVignettes;

protected:
    void Vérifier(ModeVerification) override {}
    QStringList EtatReponse() const override { return {}; }
};

class ImageVignettesTest : public MotsTest {
protected:
    // EchelleEcran is shared by the whole program. The first test leaves it at 125, which would
    // move the places expected by the tests that follow.
    void TearDown() override { EchelleEcran = 100; }
};

} // namespace

TEST_F(ImageVignettesTest, PictureVignettesStandAtTheirScaledPlaceWithOrWithoutTheirPicture)
{
    // The picture is 40 x 30 pixels and shows as 600 x 450, so 15 units to the pixel.
    d.ecrit(T("tampon/chat.png"), Png(QSize(40, 30), Qt::red));
    DossierTampon = d.fichier(T("tampon/"));
    for (const int echelle : {100, 125}) {
        // Set before the window is built, so that everything in it uses the same scale. At 125 the
        // item's 1200, 600 becomes 1500, 750, while the picture's size stays the same at both
        // scales.
        EchelleEcran = echelle;
        Famille f;
        ElementDessin* chat = f.AjouteVignette(T("01200|00600|0003|d|chat.png"));
        ElementDessin* absent = f.AjouteVignette(T("01201|00600|0000|A|absent.png"));
        // The item carries a small "d"; callers compare the kind as a capital.
        EXPECT_EQ(f.AfficheVignetteImage(chat, false).GenreMajuscule(), QLatin1Char('D'));
        f.AfficheVignetteImage(absent, true);
        EXPECT_EQ(chat->Position(), QPointF(12 * echelle, 6 * echelle)) << echelle;
        EXPECT_EQ(chat->Rectangle().size(), QSizeF(600, 450));
        // A picture that cannot be found leaves a shown vignette of no size, so its number and
        // place still exist.
        EXPECT_FALSE(absent->isHidden());
        EXPECT_EQ(absent->Rectangle().size(), QSizeF(0, 0));
        EXPECT_EQ(chat->objectName(), T("vignette 1"));
        EXPECT_EQ(chat->accessibleName(), T("Image"));
        // A place is taken when a vignette stands exactly there: a quarter of a unit to the side
        // already counts as free.
        EXPECT_FALSE(f.Fn_IsLibre(chat->Position()));
        EXPECT_TRUE(f.Fn_IsLibre(chat->Position() + QPointF(0.25, 0)));
    }
}

TEST_F(ImageVignettesTest, VignettesAreReadByTheirPlacesAndAPileByItsTopVignette)
{
    d.ecrit(T("tampon/chat.png"), Png(QSize(40, 30), Qt::red));
    DossierTampon = d.fichier(T("tampon/"));
    Famille f;
    // In the list's order: the one on the right, the one on the left, one lying on it, a fixed one.
    const QList<ElementDessin*> vignettes = {f.AjouteVignette(T("03000|00600|0003|M|chat.png")),
                                             f.AjouteVignette(T("01200|00600|0003|M|chat.png")),
                                             f.AjouteVignette(T("01200|00600|0003|M|chat.png")),
                                             f.AjouteVignette(T("01200|03000|0000|F|chat.png"))};
    for (ElementDessin* v : vignettes)
        f.AfficheVignetteImage(v, false);
    // Qt reports a widget that is not on screen as invisible, so the window has to be shown before
    // the states below can tell a covered vignette from an uncovered one.
    f.Toile()->show();
    f.show();
    // The function receives the index in the order of creation and returns the pattern of the
    // name. Numbers run separately for each pattern: the movable one at 3000 comes third, after
    // the two at 1200, and the fixed one starts again at 1.
    f.NommeVignettes([](int i) { return i == 3 ? T("Image %1") : T("Image à placer %1"); });
    EXPECT_EQ(vignettes[0]->accessibleName(), T("Image à placer 3"));
    EXPECT_EQ(vignettes[2]->accessibleName(), T("Image à placer 2"));
    EXPECT_EQ(vignettes[3]->accessibleName(), T("Image 1"));
    // The vignette under another one is not read; the one on top is.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(vignettes[1])->state().invisible);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(vignettes[2])->state().invisible);
}

TEST_F(ImageVignettesTest, LabelsShowTheirCaptionAsPlainTextAndIntrudersOnlyWhenOn)
{
    Famille f;
    ElementDessin* racine = f.AjouteVignette(T("01000|00500|2|G1  |<b>racine</b>"));
    ElementDessin* intrus = f.AjouteVignette(T("02000|00500|2|I1  |caillou"));
    const auto style = [](ElementDessin* v, bool intrus) {
        // The descriptor is read back from the text kept in the vignette, so the style depends on
        // the item and on the intruder switch passed here.
        return StyleLien(DescripteurVignetteLien::Lit(v->donnee.toString()), 255, 0, intrus, EchelleEcran);
    };
    f.AfficheVignetteLien(racine, style(racine, false), false);
    f.AfficheVignetteLien(intrus, style(intrus, false), false);
    // The tags must come back as typed: a caption read as rich text would lose them.
    EXPECT_EQ(racine->Texte(), T("<b>racine</b>"));
    EXPECT_GT(racine->Rectangle().width(), 0);
    EXPECT_EQ(racine->Position(), QPointF(1000, 500));
    EXPECT_FALSE(racine->isHidden());
    EXPECT_TRUE(intrus->isHidden());
    // Showing the same vignette again with the switch on is enough to reveal it; it need not be
    // created anew.
    f.AfficheVignetteLien(intrus, style(intrus, true), false);
    EXPECT_FALSE(intrus->isHidden());
}
