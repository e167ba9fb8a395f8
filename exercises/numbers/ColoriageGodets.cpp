/*
 * Colours the regions of a drawing from text descriptors that hold a point and a colour, for two
 * descriptor formats told apart by a PolitiqueGodets. The drawing itself is the state: a region's
 * present colour is the pixel at its point, and every check reads it there. For a page, the lists
 * and the drawing are set first, then ColorierImage paints the fixed regions and notes the
 * displayed background, and ChargeGodets builds the pots and chooses the first. Clicks depend on
 * both, since they test the background and need a chosen colour. Each accepted click leaves an
 * entry in places_, laid out like a descriptor so that the same functions read it.
 */
#include "exercises/numbers/ColoriageGodets.h"

#include "core/Couleurs.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "exercises/numbers/Coloriage.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A sorted list seen as the list routines see a list box.
class ListeTextesTriee : public ListeTextes {
public:
    // Keeps a reference, so what RemplitListe adds goes straight into the member list, which must
    // outlive this adapter.
    explicit ListeTextesTriee(ListeTriee& liste) : liste_(liste) {}
    int nombre() const override { return liste_.Nombre(); }
    QString element(int index) const override { return liste_.Element(index); }
    void ajoute(const QString& texte) override { liste_.Ajoute(texte); }
    void vide() override { liste_.Vide(); }
private:
    ListeTriee& liste_;
};

// "00120 00045 255" gives X 120 and Y 45; the colour text starts at index 12, after the second
// space.
int X(const QString& descripteur) { return ValeurEntiere(descripteur.left(5)); }
int Y(const QString& descripteur) { return ValeurEntiere(descripteur.mid(6, 5)); }

QString TexteRGB(const QString& descripteur)
{
    // Passing through a number gives each colour a single spelling, which matters because colour
    // texts are compared as strings with the policy's markers and with each other.
    return QString::number(NombreCouleur(descripteur.mid(12)));
}

// Blue, green and red bytes from high to low.
QColor CouleurRGB(const QString& texte)
{
    return CouleurBGR(NombreCouleur(texte));
}

// Stays as two characters, leading zero included, to match markers such as "07".
QString TexteIndex(const QString& descripteur) { return descripteur.mid(12, 2); }
QColor CouleurIndex(const QString& texte) { return CouleurPalette(ValeurEntiere(texte)); }

// This format has no start flag, so no region is held back by it.
bool Toujours(const QString&) { return true; }
bool DrapeauUn(const QString& descripteur) { return descripteur.mid(15, 1) == QLatin1String("1"); }

} // namespace

const PolitiqueGodets& PolitiqueColoriage()
{
    // Static because ColoriageGodets keeps only a reference to its policy.
    static const PolitiqueGodets politique{TexteRGB, CouleurRGB, Toujours, QStringLiteral("16777215"),
                                           QStringLiteral("13684991"), QStringLiteral("14084329"), true};
    return politique;
}

const PolitiqueGodets& PolitiqueColorieMath()
{
    // With the last field false, a white region counts as one to colour and gets a pot besides the
    // final white one.
    static const PolitiqueGodets politique{TexteIndex, CouleurIndex, DrapeauUn, QStringLiteral("15"),
                                           QStringLiteral("07"), QStringLiteral("08"), false};
    return politique;
}

QString TexteCouleurRGB(const QColor& couleur)
{
    return QString::number(NombreBGR(couleur));
}

// Tries one row, then two, and so on, keeping the count whose pots have the largest shorter side;
// a tie keeps fewer rows. For 20 pots of 400 by 400 in a band of 3000 by 900, one row gives 150 by
// 400, two give 300 by 400 and three give 400 by 300, so two rows of 10 are used.
QList<QRectF> DisposeGodets(int n, const QRectF& bande, const QSizeF& taille)
{
    QList<QRectF> places;
    if (n <= 0)
        return places;
    // The number of rows that gives the pots their largest side.
    int rangees = 0;
    QSizeF cote;
    for (int r = 1; r * kCotePotMin <= bande.height(); ++r) {
        // Rounded up, so that the last row may be shorter but no pot is left over.
        const int parRangee = (n + r - 1) / r;
        const QSizeF c(std::min(taille.width(), std::floor(bande.width() / parRangee)),
                       std::min(taille.height(), std::floor(bande.height() / r)));
        // Only the width is tested against the minimum: the loop condition already leaves each row
        // at least kCotePotMin of the band's height.
        if (c.width() >= kCotePotMin && (rangees == 0 || std::min(c.width(), c.height()) > std::min(cote.width(), cote.height()))) {
            rangees = r;
            cote = c;
        }
        if (c.width() >= taille.width())
            break;  // one row more only makes them lower
    }
    if (rangees == 0)
        return places;
    const int parRangee = (n + rangees - 1) / rangees;
    for (int i = 0; i < n; ++i)
        places.append(QRectF(bande.left() + (i % parRangee) * cote.width(), bande.top() + (i / parRangee) * cote.height(),
                             cote.width(), cote.height()));
    return places;
}

void ColoriageGodets::Vide()
{
    points_.Vide();
    initiaux_.Vide();
    couleurs_.clear();
    places_.clear();
    choisie_.clear();
}

void ColoriageGodets::RemplitPoints(const QString& listePoints, const QString& listePointsInitiaux)
{
    ListeTextesTriee points(points_);
    ListeTextesTriee initiaux(initiaux_);
    RemplitListe(points, listePoints, QStringLiteral("¬"));
    RemplitListe(initiaux, listePointsInitiaux, QStringLiteral("¬"));
}

void ColoriageGodets::FixeDessin(QImage* dessin, const QColor& fondFenetre)
{
    // The image is not owned and must stay alive while it is set. With a null pointer, fills
    // return false and pixels read as invalid.
    dessin_ = dessin;
    fondFenetre_ = fondFenetre;
}

int ColoriageGodets::ChargeGodets()
{
    couleurs_.clear();
    QSet<QString> vues;
    int aColorier = 0;
    for (const QString& point : points_.Elements()) {
        const QString texte = politique_.TexteCouleur(point);
        if (texte == politique_.sansGodet || (politique_.blancSansGodet && texte == politique_.blanc))
            continue;
        // Counts regions, not colours: two red and one blue return 3 but make the pots red, blue
        // and white.
        ++aColorier;
        if (!vues.contains(texte)) {
            vues.insert(texte);
            couleurs_ << texte;
        }
    }
    couleurs_ << politique_.blanc;
    // White was added just before, so pot 0 exists even when no region needs a colour.
    Godet_Click(0);
    return aColorier;
}

void ColoriageGodets::Godet_Click(int index)
{
    if (index >= 0 && index < couleurs_.size())
        choisie_ = couleurs_.at(index);
}

QColor ColoriageGodets::Pixel(int x, int y) const
{
    if (!dessin_ || !dessin_->valid(x, y))
        return {};
    // fromRgb ignores alpha, so the result compares equal to an opaque colour with the same
    // components.
    return QColor::fromRgb(dessin_->pixel(x, y));
}

QColor ColoriageGodets::PixelDe(const QString& descripteur) const
{
    return Pixel(X(descripteur), Y(descripteur));
}

QList<ElementLu> ColoriageGodets::RegionsLues() const
{
    const QStringList regions = Liste_PointsInitiaux() + Liste_Points();
    QList<QRect> places;
    for (const QString& region : regions)
        places.append(QRect(X(region), Y(region), 1, 1));
    QList<ElementLu> lues;
    // i points into regions, while the number in the name comes from how many were already read,
    // so it follows the reading order.
    for (const int i : OrdreLecture(places)) {
        QString nom = QStringLiteral("Zone %1").arg(lues.size() + 1);
        const QColor pixel = PixelDe(regions[i]);
        if (const QString couleur = pixel.isValid() ? NomCouleurPalette(pixel) : QString(); !couleur.isEmpty())
            nom += QStringLiteral(" : ") + couleur;
        lues.append({nom, places[i], QAccessible::Graphic});
    }
    return lues;
}

bool ColoriageGodets::Remplit(int x, int y, const QColor& couleur)
{
    return dessin_ && RemplirZone(*dessin_, x, y, couleur);
}

QString ColoriageGodets::EntreePlacee(double x, double y, const QString& couleur)
{
    // Zero padding keeps both numbers in the columns that X and Y read: 12.4, 300 and "255" give
    // "00012 00300 255".
    const auto cinq = [](double v) { return QStringLiteral("%1").arg(Arrondi(v), 5, 10, QLatin1Char('0')); };
    return cinq(x) + QLatin1Char(' ') + cinq(y) + QLatin1Char(' ') + couleur;
}

ClicColoriage ColoriageGodets::Picture1_MouseDown(double xClic, double yClic)
{
    const int x = Arrondi(xClic);
    const int y = Arrondi(yClic);
    const QColor avant = Pixel(x, y);
    // Black is taken as a line of the drawing. It is also the initial value of fondAffiche_, until
    // ColorierImage meets a background region.
    if (!avant.isValid() || avant == QColor(Qt::black) || avant == fondAffiche_ || choisie_.isEmpty())
        return ClicColoriage::Refuse;
    const QString applique = avant == politique_.Couleur(choisie_) ? politique_.blanc : choisie_;
    // The fill comes first and is judged afterwards, because ReplacementImpossible looks for its
    // effect in the pixels.
    Remplit(x, y, politique_.Couleur(applique));
    if (ReplacementImpossible()) {
        Remplit(x, y, avant);
        return ClicColoriage::Refuse;
    }
    // Added after the check, which has dropped the region's older entry: a red region repainted
    // blue loses its red entry, then gains the blue one.
    places_ << EntreePlacee(x, y, applique);
    return ClicColoriage::Peint;
}

bool ColoriageGodets::ReplacementImpossible()
{
    for (const QString& initial : initiaux_.Elements()) {
        const QColor c = PixelDe(initial);
        // The second test is for background regions, which are painted in the window's colour and
        // not in the one their descriptor names.
        if (c != CouleurDe(initial) && c != fondAffiche_)
            return true;
    }
    for (int i = 0; i < places_.size(); ++i)
        if (!RegionColoriee(places_.at(i))) {
            places_.removeAt(i);
            break;
        }
    return false;
}

void ColoriageGodets::ColorierImage(const QStringList& liste)
{
    for (const QString& point : liste) {
        const QString texte = politique_.TexteCouleur(point);
        if (!politique_.PeintAuDebut(point) || texte == politique_.sansGodet)
            continue;
        if (texte == politique_.fond) {
            Remplit(X(point), Y(point), fondFenetre_);
            // Read back from the drawing, since clicks and checks compare this value with its
            // pixels.
            fondAffiche_ = PixelDe(point);
        } else {
            Remplit(X(point), Y(point), politique_.Couleur(texte));
        }
    }
}

void ColoriageGodets::InitialiserImage()
{
    for (const QString& point : points_.Elements())
        Remplit(X(point), Y(point), Qt::white);
}

void ColoriageGodets::Btn_Défaire_Click()
{
    // Paints the fixed regions only and does not erase the player's fills, which is why the
    // drawing has to be reloaded first.
    ColorierImage(initiaux_.Elements());
    places_.clear();
}

void ColoriageGodets::RejouePlaces()
{
    for (const QString& place : places_)
        RemplitRegion(place, CouleurDe(place));
}

void ColoriageGodets::FixeRegion(const QString& descripteur)
{
    ListeTriee reste;
    bool retire = false;
    for (const QString& point : points_.Elements()) {
        // The flag limits the removal to one exact match; the descriptor joins the fixed regions
        // even if none was found.
        if (!retire && point == descripteur)
            retire = true;
        else
            reste.Ajoute(point);
    }
    points_ = reste;
    initiaux_.Ajoute(descripteur);
}

bool ColoriageGodets::RemplitRegion(const QString& descripteur, const QColor& couleur)
{
    return Remplit(X(descripteur), Y(descripteur), couleur);
}

bool ColoriageGodets::HachureRegion(const QString& descripteur, const QColor& couleur)
{
    // The region's own point can fall on a hatch line and then shows the hatch colour: at (120,
    // 40) the difference is 80, a multiple of 8. RegionColoriee would then compare that colour.
    return dessin_ && RemplirZoneHachuree(*dessin_, X(descripteur), Y(descripteur), couleur);
}
