// The moves of the figure over a picture, without a window: the probe of the way ahead, the
// program run, what the figure meets, on small white pictures with walls drawn in black.
#include "exercises/numbers/ModeleDeplacement.h"

#include "support/Soutien.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace {

// A white picture of w x h twips (15 twips a pixel), with black columns at the twips given.
QImage Fond(int largeurTwips, int hauteurTwips, const std::vector<int>& mursX = {})
{
    // Sizes are whole divisions by 15, so 6000 x 1200 twips give 400 x 80 pixels; a remainder
    // under 15 twips is dropped.
    QImage image(largeurTwips / 15, hauteurTwips / 15, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled, and stray dark ones could be read as
    // walls.
    image.fill(Qt::white);
    for (int x : mursX)
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x / 15, y, qRgb(0, 0, 0));
    return image;
}

std::optional<QRgb> CouleurImage(const QImage& image, QPointF twips)
{
    // Rounds down rather than towards zero: -1 twip gives pixel -1 and counts as outside, where a
    // plain cast would give pixel 0 and read the first column.
    const int x = static_cast<int>(std::floor(twips.x() / 15));
    const int y = static_cast<int>(std::floor(twips.y() / 15));
    // No colour at all outside the picture, which is what lets the probe take the edges for walls.
    // A 300 twip picture has columns 0 to 19, so a point at 300 is already outside.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return std::nullopt;
    return image.pixel(x, y);
}

// Stands in for the window: it answers colour requests from its own image and records sounds,
// stars and button states in the order they come, for the tests to compare afterwards.
class SceneEssai : public SceneDeplacement {
public:
    void Actualise() override {}
    void Evenements() override {}
    // The flag is folded into the text, so comparing with "reussi!" checks both the sound's name
    // and that it was asked for with attendu true.
    void JoueSon(const QString& prefixe, bool attendu) override { sons << prefixe + (attendu ? "!" : ""); }
    void MontreEtoiles(QPointF p) override { etoiles.push_back(p); }
    void CacheEtoiles() override {}
    void ActiveBoutons(bool actif) override { boutons.push_back(actif); }
    std::optional<QRgb> Couleur(QPointF twips) const override { return CouleurImage(image, twips); }

    // Must be filled before a figure moves: while it is null its width is 0 and each point reads
    // as outside.
    QImage image;
    QStringList sons;
    std::vector<QPointF> etoiles;
    std::vector<bool> boutons;
};

// A vignette of the kind at x, y (twips at scale 100), 300 x 300 twips.
VignetteDeplacement V(char genre, double x, double y, double valeur = 0)
{
    VignetteDeplacement v;
    v.genre = QLatin1Char(genre);
    v.valeur = valeur;
    v.depart = QPointF(x, y);
    // The picture is named after the kind, so 'D' gives "D.png"; the test of the direction
    // pictures relies on this name.
    v.image = QString::fromLatin1("%1.png").arg(genre);
    v.tailleImage = QSizeF(300, 300);
    return v;
}

class ModeleDeplacementTest : public ::testing::Test {
protected:
    // The figure at 300, 300 on a white ground of 6000 x 1200 twips, with the other vignettes.
    void Page(std::vector<VignetteDeplacement> autres, const QString& corrige, int mode,
              int valeurCible = 0, const std::vector<int>& murs = {})
    {
        // The ground is drawn before any move, since the model reads its walls through the scene.
        scene.image = Fond(6000, 1200, murs);
        // The figure goes in first, so it has index 0, as Figure() expects, and the vignettes
        // passed in start at index 1.
        std::vector<VignetteDeplacement> v{V('D', 300, 300)};
        for (auto& a : autres)
            v.push_back(a);
        modele.mode = mode;
        modele.FixePage(std::move(v), corrige, {}, valeurCible, 1.0);
    }
    QPointF Figure() const { return modele.Vignettes()[0].position; }

    // Declared before the model, which is built on a reference to it: members are constructed in
    // this order and destroyed in reverse.
    SceneEssai scene;
    ModeleDeplacement modele{scene};
};

} // namespace

TEST(ObstacleDevant, SeesWallsWithinItsReachAndThePicturesEdges)
{
    struct Cas {
        const char* nom;
        int mur;          // a black column at that many twips from the left (-1: none)
        int largeur;      // the picture's width in twips
        QRectF mobile;
        char sens;
        double echelle;
        bool attendu;
    };
    // The figure's right edge stands at 150 twips; the probe reads 150, 180, ... 630 at scale 100.
    const QRectF figure(0, 300, 150, 150);
    // The reach grows with the scale: 480 twips at scale 100, 480 x 1.25 = 600 at scale 125. A
    // wall at 630 is in pixel column 42, which the last reading hits; one at 670 is in column 44,
    // past it.
    const Cas cas[] = {
        // The reach at scale 100: 480 twips beyond the edge is seen, 520 is not.
        {"wall 480 beyond the right edge", 630, 3000, figure, 'D', 1.0, true},
        {"wall 520 beyond the right edge", 670, 3000, figure, 'D', 1.0, false},
        {"wall 600 beyond at scale 125", 750, 3000, figure, 'D', 1.25, true},
        {"wall right at the edge", 150, 3000, figure, 'D', 1.0, true},
        // The picture's edges are walls.
        {"picture ends 150 beyond the right edge", -1, 300, figure, 'D', 1.0, true},
        {"up from the top row", -1, 3000, QRectF(600, 0, 150, 150), 'H', 1.0, true},
        {"left from the first column", -1, 3000, QRectF(0, 300, 150, 150), 'G', 1.0, true},
        {"down to the bottom", -1, 3000, QRectF(600, 600, 150, 150), 'B', 1.0, true},
        // Free ways.
        {"left, nothing within reach", -1, 3000, QRectF(1200, 300, 150, 150), 'G', 1.0, false},
        {"up, nothing within reach", -1, 3000, QRectF(600, 600, 150, 150), 'H', 1.0, false},
        {"a letter that is no move", 150, 3000, figure, 'X', 1.0, false},
    };
    for (const Cas& c : cas) {
        // The -1 must become an empty list here: -1 / 15 is 0 in whole numbers, so passing it on
        // would paint the first column black.
        const QImage image = Fond(c.largeur, 1200, c.mur >= 0 ? std::vector<int>{c.mur} : std::vector<int>{});
        const CouleurDessin couleur = [&image](QPointF p) { return CouleurImage(image, p); };
        EXPECT_EQ(ObstacleDevant(couleur, c.mobile, QLatin1Char(c.sens), c.echelle), c.attendu) << c.nom;
    }
}

TEST_F(ModeleDeplacementTest, OneStepOntoTheArrivalWinsWithoutError)
{
    // One step is 600 twips at scale 100, so an arrival at 900 is exactly one step from the figure
    // at 300.
    Page({V('A', 900, 300)}, T("D"), 1);
    modele.Interprète(T("D"));
    EXPECT_EQ(Figure(), QPointF(900, 300));
    EXPECT_EQ(modele.Statut(), StatutDeplacement::Termine);
    EXPECT_EQ(modele.trouves, 1);
    EXPECT_EQ(modele.erreurs, 0);
    EXPECT_FALSE(modele.Vignettes()[1].visible) << "the arrival reached is hidden";
    // The winning step plays this sound alone, without the "silence" that an ordinary free step
    // plays.
    EXPECT_EQ(scene.sons, QStringList({"reussi!"}));
    EXPECT_FALSE(modele.TesteBoutons().flechesActives);
}

TEST_F(ModeleDeplacementTest, ACollisionAtTheThirdOfFiveCellsKeepsTheTwoBeforeAndDropsTheRest)
{
    // The way is free for two steps right (to 1500), then a wall 200 twips beyond the figure.
    Page({}, T("DDDDHH"), 2, 0, {2000, 2015});
    // Cells are only stored here; nothing moves until ExecuteProgramme. The third one meets the
    // wall, so the two "B" are never played and leave the program.
    for (const char* c : {"D", "D", "D", "B", "B"})
        ASSERT_TRUE(modele.AjouteCellule(T(c)));
    EXPECT_TRUE(modele.TesteBoutons().verifierVisible);
    modele.ExecuteProgramme();

    EXPECT_EQ(modele.Statut(), StatutDeplacement::Collision);
    // Asserted rather than expected, because the lines below index these three cells.
    ASSERT_EQ(modele.Programme().size(), 3u);
    EXPECT_EQ(modele.Programme()[0].etat, EtatCellule::Jouee);
    EXPECT_EQ(modele.Programme()[1].etat, EtatCellule::Jouee);
    EXPECT_EQ(modele.Programme()[2].etat, EtatCellule::Heurtee);
    EXPECT_EQ(Figure(), QPointF(1500, 300)) << "where the second cell left it";
    EXPECT_EQ(modele.erreurs, 2) << "6 to find, mode 2: 6 / 3";
    ASSERT_EQ(scene.etoiles.size(), 1u);
    // The stars are shifted by half their width from the figure's left edge, on the side of the
    // wall it met.
    EXPECT_EQ(scene.etoiles[0], QPointF(1500 + kLargeurEtoiles / 2, 300));
    // One "silence" for each free step, one "possib" for the step refused.
    EXPECT_EQ(scene.sons.count(T("silence!")), 2);
    EXPECT_EQ(scene.sons.count(T("possib!")), 1);
    const EtatBoutons b = modele.TesteBoutons();
    EXPECT_FALSE(b.verifierVisible) << "until a new cell is written";
    EXPECT_FALSE(b.effacerActif) << "a cell that has run stays";
    EXPECT_FALSE(modele.EffaceCellule());

    // A new cell: the next run starts with it, from where the figure stands.
    modele.AjouteCellule(T("B"));
    EXPECT_TRUE(modele.TesteBoutons().verifierVisible);
    modele.ExecuteProgramme();
    // Only the new cell is played: 300 + 600 = 900 downwards, with no move to the right repeated.
    EXPECT_EQ(Figure(), QPointF(1500, 900));
    EXPECT_EQ(modele.Programme()[3].etat, EtatCellule::Jouee);
}

TEST_F(ModeleDeplacementTest, AModeThreeProgramAlternatesCountsAndArrowsWithItsHints)
{
    Page({}, T("DDD"), 3);
    // A snapshot of the buttons, so it has to be read again after each cell added.
    EtatBoutons b = modele.TesteBoutons();
    EXPECT_EQ(b.commentaire, T("Choisis un chiffre."));
    EXPECT_TRUE(b.chiffresActifs);
    EXPECT_FALSE(b.flechesActives);
    EXPECT_FALSE(b.verifierVisible);

    modele.AjouteCellule(T("3"));
    b = modele.TesteBoutons();
    EXPECT_EQ(b.commentaire, T("Choisis une flèche."));
    EXPECT_FALSE(b.chiffresActifs);
    EXPECT_TRUE(b.flechesActives);
    EXPECT_FALSE(b.verifierVisible);

    modele.AjouteCellule(T("D"));
    b = modele.TesteBoutons();
    EXPECT_TRUE(b.verifierVisible);
    EXPECT_EQ(b.commentaire, T("Choisis un chiffre."));

    modele.ExecuteProgramme();
    // The count applies to the arrow after it: 300 + 3 x 600 = 2100.
    EXPECT_EQ(Figure(), QPointF(2100, 300));
    // The sound is played once a step, three times here, though the program has just two cells.
    EXPECT_EQ(scene.sons, QStringList({"silence!", "silence!", "silence!"}));
    EXPECT_EQ(modele.Programme()[0].etat, EtatCellule::Jouee);
    EXPECT_EQ(modele.Programme()[1].etat, EtatCellule::Jouee);
}

TEST_F(ModeleDeplacementTest, CollectedValuesWinWhenTheyReachTheTargetOtherwiseOnlyTheArrivalWins)
{
    // The figure has index 0, so these are 1, 2 and 3; the arrival is checked at index 3 below.
    const std::vector<VignetteDeplacement> scene3 = {V('P', 900, 300, 2), V('P', 1500, 300, 3), V('A', 2100, 300)};
    struct Cas {
        int cible;
        int pasJusquauGain;
    };
    // The sum goes 2, then 5. A target of 5 is met at the second step; a target of 4 is jumped
    // over, and the game goes on to the arrival at the third.
    for (const Cas c : {Cas{5, 2}, Cas{4, 3}}) {
        Page(scene3, T("DDD"), 1, c.cible);
        for (int pas = 1; pas <= 3; ++pas) {
            modele.Interprète(T("D"));
            if (modele.Statut() == StatutDeplacement::Termine)
                break;
        }
        // Five in the second round too, not ten: setting a page again starts the sum from zero.
        EXPECT_EQ(modele.Somme(), 5) << c.cible;
        EXPECT_EQ(modele.Statut(), StatutDeplacement::Termine) << c.cible;
        EXPECT_EQ(Figure().x(), 300 + 600.0 * c.pasJusquauGain) << c.cible;
        EXPECT_EQ(modele.Vignettes()[3].visible, c.cible == 5) << "the arrival stays until reached";
    }
    // A collectable already taken gives nothing the second time.
    Page({V('P', 900, 300, 2)}, T("DG"), 1, 10);
    // Right to 900 takes the 2, left goes back to 300, right enters 900 again. The target of 10
    // stays out of reach, so no win cuts the moves short.
    modele.Interprète(T("DGD"));
    EXPECT_EQ(modele.Somme(), 2);
}

TEST_F(ModeleDeplacementTest, AnEnemyStrikesTheFigureAndRestartingBringsEverythingBack)
{
    // The single collectable is worth 1, so the target of 9 cannot end the run before the enemy,
    // two steps away.
    Page({V('P', 900, 300, 1), V('E', 1500, 300)}, T("DDDDDD"), 2, 9);
    modele.AjouteCellule(T("D"));
    modele.AjouteCellule(T("D"));
    modele.ExecuteProgramme();
    EXPECT_EQ(modele.Statut(), StatutDeplacement::Accident);
    EXPECT_EQ(modele.erreurs, 2) << "6 to find, mode 2";
    EXPECT_FALSE(modele.Vignettes()[0].visible);
    ASSERT_EQ(scene.etoiles.size(), 1u);
    // Here the stars stand at the figure's own place, without the half width added in a collision.
    EXPECT_EQ(scene.etoiles[0], QPointF(1500, 300));
    EXPECT_TRUE(scene.sons.contains(T("echec!")));

    modele.Reprendre();
    EXPECT_EQ(Figure(), QPointF(300, 300));
    EXPECT_TRUE(modele.Vignettes()[0].visible);
    EXPECT_TRUE(modele.Vignettes()[1].visible) << "the collectable comes back";
    EXPECT_EQ(modele.Somme(), 0);
    EXPECT_TRUE(modele.Programme().empty());
    EXPECT_EQ(modele.erreurs, 2) << "errors stay";
}

TEST_F(ModeleDeplacementTest, TheProgramTakesFortySixCellsAtMost)
{
    Page({}, T("D"), 2);
    // The bound is included: kDerniereCellule is the index of the last cell, not the number of
    // cells.
    for (int i = 0; i <= kDerniereCellule; ++i)
        ASSERT_TRUE(modele.AjouteCellule(T("D")));
    EXPECT_FALSE(modele.AjouteCellule(T("D")));
    EXPECT_EQ(modele.DerniereCellule(), kDerniereCellule);
}

TEST_F(ModeleDeplacementTest, WithoutAFigureTheArrowsStayOff)
{
    modele.mode = 2;
    // Set directly, because Page would put a figure in front.
    modele.FixePage({V('A', 900, 300)}, T("D"), {}, 0, 1.0);
    EXPECT_EQ(modele.Mobile(), -1);
    EXPECT_FALSE(modele.TesteBoutons().flechesActives);
    modele.Interprète(T("D"));
    EXPECT_EQ(modele.Statut(), StatutDeplacement::Aucun);
}

TEST_F(ModeleDeplacementTest, TheFigureTakesThePictureOfItsDirectionWhenThereIsOne)
{
    scene.image = Fond(6000, 1200);
    std::array<ImageSens, 4> mobiles;
    // Index 2 is the entry used for a move to the right; the other three keep their default
    // values.
    mobiles[2] = {T("droite.png"), QSizeF(450, 300)};  // right only
    modele.mode = 1;
    modele.FixePage({V('D', 300, 300)}, T("DH"), mobiles, 0, 1.0);
    modele.Interprète(T("D"));
    EXPECT_EQ(modele.Vignettes()[0].imageCourante, T("droite.png"));
    // The size changes along with the picture, from 300 to 450 wide.
    EXPECT_EQ(modele.Vignettes()[0].taille, QSizeF(450, 300));
    modele.Interprète(T("H"));
    EXPECT_EQ(modele.Vignettes()[0].imageCourante, T("droite.png")) << "no picture for up: the last one stays";
    modele.Reprendre();
    EXPECT_EQ(modele.Vignettes()[0].imageCourante, T("D.png"));
}

TEST(PlaceCellules, CountsStandApartInModeThreeAndAFullRowGoesOnBelow)
{
    const std::vector<QPointF> paires = PlaceCellules({150, 240, 150, 240}, {true, false, true, false}, true);
    // Each cell starts where the one before ends: 300 + 150 = 450, then 450 + 240 = 690. A count
    // after an arrow gets 100 more, hence 790.
    EXPECT_EQ(paires, (std::vector<QPointF>{{300, 5805}, {450, 5805}, {790, 5805}, {940, 5805}}));

    // Forty-six arrows of 240 twips: 41 fit before 10185, the rest start a second row.
    const std::vector<QPointF> fleches = PlaceCellules(std::vector<double>(46, 240), std::vector<bool>(46, false), false);
    // The 41st arrow starts at 300 + 40 x 240 = 9900 and ends at 10140; one more would end at
    // 10380, past the limit.
    EXPECT_EQ(fleches[40], QPointF(9900, 5805));
    EXPECT_EQ(fleches[41], QPointF(300, 5805 + kInterligneCellules));
    EXPECT_EQ(fleches[45], QPointF(300 + 4 * 240, 5805 + kInterligneCellules));
}

TEST(ValeursCollectablesLisibles, AValueBeyondItsFourCharactersRefusesThePage)
{
    // Builds a page of a figure and one object, whose third field is the value under test and
    // fourth its kind.
    const auto lisibles = [](const char* valeur, const char* genre) {
        return ValeursCollectablesLisibles({T("00075|00675|0000|D|souris.png"),
                                            T("00675|00675|") + T(valeur) + T("|") + T(genre) + T("|objet.png")});
    };
    // Four characters are enough for an exponent: "2e9 " reads as two billion, far above the 9999
    // that plain digits can reach.
    EXPECT_FALSE(lisibles("2e9 ", "P"));
    EXPECT_FALSE(lisibles("-8e8", "p"));
    EXPECT_TRUE(lisibles("-1  ", "P"));
    EXPECT_TRUE(lisibles("9999", "P"));
    EXPECT_TRUE(lisibles("2e9 ", "E")) << "only what is collected is added up";
}
