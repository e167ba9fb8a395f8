#pragma once
// The colouring of a drawing region by region with colour pots, shared by colouring by model
// (ExoColoriage) and colouring by sums (ExoColorieMath). Plain logic on the drawing's image:
// the windows show the pots, play the sounds and enable the undo button from what it answers.
//
// A region is described by a DescripteurPoint: X in columns 1-5, Y in columns 7-11 (pixels of
// the drawing), the colour from column 13. By model writes the colour as a decimal RGB value
// (blue, green and red bytes from high to low) up to the end; by sums as a two-digit index of
// the 16-colour palette, then a space, the flag "1" (painted when the page is shown) or "0",
// a space and the region's value in four characters.
//
// A colour is the colour itself: the drawing is read without any colour conversion and every
// comparison is made exactly on its pixels.
#include "core/Accessibilite.h"
#include "core/ListeTriee.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QImage>
#include <QStringList>

// What differs between the members of the family.
struct PolitiqueGodets {
    // The colour text of a region or undo entry, as the pots' tags write it.
    QString (*TexteCouleur)(const QString& descripteur);
    // The colour a colour text stands for.
    QColor (*Couleur)(const QString& texte);
    // True for a region of the fixed list that is painted when the page is shown.
    bool (*PeintAuDebut)(const QString& descripteur);
    QString blanc;      // white: always the last pot, applied on a second click
    QString fond;       // the background: painted in the window's back colour
    QString sansGodet;  // a region that never gets a pot and is never painted at the start
    bool blancSansGodet; // white regions get no pot of their own (the last pot is white)
};

// By model: decimal RGB values; white 16777215, background 13684991, left alone 14084329.
const PolitiqueGodets& PolitiqueColoriage();
// By sums: palette indexes; white "15", background "07", outside every sum "08".
const PolitiqueGodets& PolitiqueColorieMath();

// The decimal value of a colour as by model writes it.
QString TexteCouleurRGB(const QColor& couleur);

// The smallest side of a pot, in twips, that a page with many colours brings its pots down to.
constexpr double kCotePotMin = 150;
// The places of n pots in the band (twips): side by side at their size when they fit in one row;
// otherwise in as many rows of smaller pots as gives them the largest side, never under
// kCotePotMin; empty when even so they do not fit.
QList<QRectF> DisposeGodets(int n, const QRectF& bande, const QSizeF& taille);

// The answer of a click on the drawing: the sound to play.
enum class ClicColoriage {
    Peint,   // accepted: "pointe", the undo entry is appended
    Refuse,  // a line, the background, outside, or a fill into a fixed region undone: "possib"
};

class ColoriageGodets {
public:
    explicit ColoriageGodets(const PolitiqueGodets& politique) : politique_(politique) {}

    // Empties the four lists for a new page (the displayed background colour stays).
    void Vide();
    // Adds the regions of the page keys, items separated by "¬" (trimmed, blanks skipped, an
    // item already listed without regard to case listed once), to Liste_Points and
    // Liste_PointsInitiaux.
    void RemplitPoints(const QString& listePoints, const QString& listePointsInitiaux);

    // The drawing painted on, and the window's back colour for the background regions.
    void FixeDessin(QImage* dessin, const QColor& fondFenetre);
    QImage* Dessin() const { return dessin_; }

    // Builds the pot colours from Liste_Points: each distinct colour that gets a pot, in list
    // order, then white; pot 0 is chosen. Returns the number of regions to colour (the regions
    // whose colour gets a pot).
    int ChargeGodets();
    // Chooses the colour of the pot.
    void Godet_Click(int index);
    QString Choisie() const { return choisie_; }

    // Paints the region under the point with the chosen colour, or white when it has it already.
    ClicColoriage Picture1_MouseDown(double x, double y);
    // True when the fill just made changed a fixed region; otherwise removes the first undo
    // entry whose region no longer shows its colour, if any.
    bool ReplacementImpossible();
    // Paints the regions of the list as the page shows them at the start.
    void ColorierImage(const QStringList& liste);
    // Paints every region of Liste_Points white.
    void InitialiserImage();
    // After the drawing was loaded again: paints the fixed regions and empties the undo list.
    void Btn_Défaire_Click();
    // Paints again the fills of the undo list, in click order.
    void RejouePlaces();
    // Empties the undo list.
    void VidePlaces() { places_.clear(); }
    // Moves a region of Liste_Points to the fixed regions.
    void FixeRegion(const QString& descripteur);
    // Fills the region of a descriptor or entry with the colour; false when nothing changed.
    bool RemplitRegion(const QString& descripteur, const QColor& couleur);
    // Draws the cross hatch in the colour over the region of a descriptor.
    bool HachureRegion(const QString& descripteur, const QColor& couleur);

    // The colour a region or entry stands for.
    QColor CouleurDe(const QString& descripteur) const { return politique_.Couleur(politique_.TexteCouleur(descripteur)); }
    // The pixel of the drawing at the point of a region or entry (invalid outside).
    QColor PixelDe(const QString& descripteur) const;
    // True when the region's point shows the region's colour.
    bool RegionColoriee(const QString& descripteur) const { return PixelDe(descripteur) == CouleurDe(descripteur); }

    const PolitiqueGodets& Politique() const { return politique_; }
    const QStringList& Liste_Points() const { return points_.Elements(); }
    const QStringList& Liste_PointsInitiaux() const { return initiaux_.Elements(); }
    void AjoutePointInitial(const QString& descripteur) { initiaux_.Ajoute(descripteur); }
    const QStringList& Liste_couleurs() const { return couleurs_; }
    const QStringList& Liste_Placés() const { return places_; }
    QColor FondAffiche() const { return fondAffiche_; }

    // The regions as a screen reader reads them, the fixed ones included: "Zone k", numbered in
    // the reading order of their points (never the list's), followed by the colour the drawing
    // shows there when the palette names it ("Zone 2 : Rouge").
    QList<ElementLu> RegionsLues() const;

    // The undo entry of a fill: X and Y rounded in five digits, then the colour applied.
    static QString EntreePlacee(double x, double y, const QString& couleur);

private:
    bool Remplit(int x, int y, const QColor& couleur);
    QColor Pixel(int x, int y) const;

    const PolitiqueGodets& politique_;
    QImage* dessin_ = nullptr;
    QColor fondFenetre_ = Qt::white;
    QColor fondAffiche_ = Qt::black;
    ListeTriee points_;
    ListeTriee initiaux_;
    QStringList couleurs_;
    QStringList places_;
    QString choisie_;
};
