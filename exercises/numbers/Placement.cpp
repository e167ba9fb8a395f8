/*
 * Lays vignettes out on a tray and settles where each drop ends up. Dispose builds the vignettes
 * and the zones they have to reach, and MélangeVignettes sends them to the tray and lets them
 * move. During play Glisse moves a vignette and AjustePosition handles the drop, judging it at
 * once when correction is on; otherwise Juge scores the zones afterwards. The tag of a tray
 * vignette starts as its item text and, once laid, holds the tray position that PlaceTray reads
 * back.
 */
#include "exercises/numbers/Placement.h"

#include "core/Aleatoire.h"
#include "core/Nombres.h"
#include "core/PlaceControle.h"

namespace {

const QChar kPlacer = QLatin1Char('M');
const QChar kIntrus = QLatin1Char('I');
const QChar kFixe = QLatin1Char('F');

QChar Genre(const QString& item)
{
    return DescripteurVignette::Lit(item).genre;
}

// Twips between two vignettes of a row, and between two rows.
constexpr double kEcartVignettes = 50;
constexpr double kEcartRangees = 100;

// All four edges are excluded, so a point on the border shared by two touching zones belongs to
// neither.
bool Dedans(const QRectF& zone, QPointF point)
{
    return zone.left() < point.x() && point.x() < zone.left() + zone.width() && zone.top() < point.y()
        && point.y() < zone.top() + zone.height();
}

} // namespace

void ModelePlacement::Melange(QStringList& items)
{
    const int n = static_cast<int>(items.size());
    for (int passe = 0; passe < 3; ++passe) {
        for (int i = 0; i < n; ++i) {
            if (Genre(items[i]) == kFixe)
                continue;
            // The redraw can end because item i itself is not fixed and may be drawn, in which
            // case the swap changes nothing. With 5 items a draw of 0.5 gives 0.5 * 4 + 1 = 3,
            // hence index 2.
            int c = 0;
            do
                c = Arrondi(TirageAleatoire() * (n - 1) + 1) - 1;
            while (Genre(items[c]) == kFixe);
            items.swapItemsAt(i, c);
        }
    }
}

bool ModelePlacement::PlateauTient(double hauteurDessin) const
{
    if (vignettes_.size() > std::size_t(kVignettesMaxi))
        return false;
    for (const VignettePlacement& v : vignettes_)
        if (!v.tag.isEmpty() && AuPlateau(v) && v.position.y() + v.taille.height() > hauteurDessin)
            return false;
    return true;
}

void ModelePlacement::Vide()
{
    vignettes_.clear();
    zones_.clear();
    trouves_ = 0;
    erreurs_ = 0;
}

bool ModelePlacement::AuPlateau(const VignettePlacement& v) const
{
    return v.genre == kPlacer || (v.genre == kIntrus && intrus_);
}

void ModelePlacement::Dispose(const QStringList& items, const std::vector<QSizeF>& tailles, QPointF origine,
                              double largeurDessin, bool intrus, int echelle)
{
    Vide();
    intrus_ = intrus;
    echelle_ = echelle;
    const int n = static_cast<int>(items.size());
    // All vignettes are read before one is placed, because the row layout looks ahead at the keys
    // and widths of later ones.
    for (int i = 0; i < n; ++i) {
        VignettePlacement v;
        const DescripteurVignette d = DescripteurVignette::Lit(items[i]);
        v.tag = items[i];
        v.genre = d.genre;
        v.cle = d.valeur;
        v.taille = i < static_cast<int>(tailles.size()) ? tailles[i] : QSizeF();
        vignettes_.push_back(v);
    }

    const QPointF depart(Arrondi(origine.x() * echelle / 100.0), Arrondi(origine.y() * echelle / 100.0));
    QPointF tray = depart;
    for (int i = 0; i < n; ++i) {
        VignettePlacement& v = vignettes_[i];
        if (items[i].isEmpty())
            continue;
        if (v.genre == kFixe) {
            v.position = PositionTag(v.tag, echelle);
            v.visible = true;
            v.mobile = false;
            v.tag.clear();
            v.devant = true;
            continue;
        }
        if (!AuPlateau(v))
            continue;
        // Vignettes of one key lie stacked on the first of them.
        int pareille = -1;
        for (int j = 0; j < i && pareille < 0; ++j)
            if (AuPlateau(vignettes_[j]) && !items[j].isEmpty() && vignettes_[j].cle == v.cle)
                pareille = j;
        v.devant = true;
        if (pareille >= 0) {
            v.position = vignettes_[pareille].position;
        } else {
            v.position = tray;
            // The room the next vignette of a new key will need.
            double suivante = -1;
            // Fixed vignettes and keys met up to i are skipped, as they open no new spot. When
            // nothing is left, suivante stays -1 and the tray cursor does not move.
            for (int k = i + 1; k < n && suivante < 0; ++k) {
                if (vignettes_[k].genre == kFixe)
                    continue;
                bool cleVue = false;
                for (int l = 0; l <= i && !cleVue; ++l)
                    cleVue = vignettes_[l].genre != kFixe && vignettes_[l].cle == vignettes_[k].cle;
                if (!cleVue)
                    suivante = vignettes_[k].taille.width();
            }
            if (suivante >= 0) {
                // With a width of 2000, the cursor at 100 and vignettes 600 wide, 100 + 600 + 600
                // + 50 = 1350 fits and the next goes to 750. From there 750 + 600 + 600 + 50 =
                // 2000 is not below the width, so a new row starts, 100 under the vignette just
                // laid.
                if (largeurDessin > tray.x() + v.taille.width() + suivante + kEcartVignettes)
                    tray.setX(Arrondi(tray.x() + v.taille.width() + kEcartVignettes));
                else
                    tray = QPointF(depart.x(), Arrondi(tray.y() + v.taille.height() + kEcartRangees));
            }
        }
        if (v.genre == kPlacer) {
            ZonePlacement z;
            z.tag = items[i] + QLatin1Char('|') + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            z.cle = v.cle;
            z.rectangle = QRectF(PositionTag(items[i], echelle), v.taille);
            z.vignette = i;
            zones_.push_back(z);
        }
        v.tag = TagPosition(v.tag, Arrondi(v.position.x()), Arrondi(v.position.y()), echelle);
    }
}

QPointF ModelePlacement::PlaceTray(int v) const
{
    return PositionTag(vignettes_[v].tag, echelle_);
}

// Nothing is drawn at random here: each tray vignette goes back to its tray place, shown and
// movable. Counts and accepted zones stay as they are.
void ModelePlacement::MélangeVignettes()
{
    for (int i = 0; i < static_cast<int>(vignettes_.size()); ++i) {
        VignettePlacement& v = vignettes_[i];
        if (!AuPlateau(v) || v.tag.isEmpty())
            continue;
        v.position = PlaceTray(i);
        v.visible = true;
        v.mobile = true;
    }
}

void ModelePlacement::AfficheCorrigé()
{
    for (const ZonePlacement& z : zones_) {
        VignettePlacement& v = vignettes_[z.vignette];
        v.position = z.rectangle.topLeft();
        v.visible = true;
        v.mobile = false;
    }
}

// Looks at corners, not at keys: a zone with a wrong vignette on it counts as filled, and a page
// without zones gives true.
bool ModelePlacement::Fn_IsToutPlacé() const
{
    std::vector<QPointF> positions;
    for (const VignettePlacement& v : vignettes_)
        positions.push_back(v.position);
    for (const ZonePlacement& z : zones_)
        if (Fn_IsLibre(positions, z.rectangle.topLeft()))
            return false;
    return true;
}

// Each axis is tested alone, so a vignette pushed against one edge still slides along it. In a
// width of 2000 a vignette 600 wide may reach x = 1400; at 1401 it keeps its last x.
void ModelePlacement::Glisse(int v, QPointF nouvelle, QSizeF dessin)
{
    VignettePlacement& vignette = vignettes_[v];
    if (nouvelle.x() > -1 && nouvelle.x() + vignette.taille.width() <= dessin.width())
        vignette.position.setX(nouvelle.x());
    if (nouvelle.y() > -1 && nouvelle.y() + vignette.taille.height() <= dessin.height())
        vignette.position.setY(nouvelle.y());
}

ResultatDepot ModelePlacement::AjustePosition(int v, bool deplacee)
{
    ResultatDepot resultat;
    VignettePlacement& vignette = vignettes_[v];
    // Taken once, before the loop: a vignette sent back to the tray is still tested from its drop
    // point against the zones that follow, so an overlapping one can yet accept it. Dropped
    // outside all zones, it stays where it is.
    const QPointF centre = vignette.position + QPointF(vignette.taille.width() / 2, vignette.taille.height() / 2);
    bool surAcceptee = false;
    bool jugee = false;
    for (ZonePlacement& z : zones_) {
        if (!Dedans(z.rectangle, centre))
            continue;
        if (correction) {
            // A zone already accepted takes no second vignette.
            if (z.acceptee) {
                surAcceptee = true;
                continue;
            }
            jugee = true;
            if (vignette.cle == z.cle) {
                vignette.position = z.rectangle.topLeft();
                ++trouves_;
                resultat.sons << QStringLiteral("reussi");
                vignette.mobile = false;
                z.acceptee = true;
                break;
            }
            ++erreurs_;
            resultat.sons << QStringLiteral("echec");
            vignette.position = PlaceTray(v);
        } else {
            std::vector<QPointF> autres;
            for (int i = 0; i < static_cast<int>(vignettes_.size()); ++i)
                if (i != v)
                    autres.push_back(vignettes_[i].position);
            // The key is not examined in this mode. With deplacee false, or the corner already
            // taken, the vignette returns to the tray.
            if (deplacee && Fn_IsLibre(autres, z.rectangle.topLeft())) {
                vignette.position = z.rectangle.topLeft();
                resultat.sons << QStringLiteral("pointe");
                break;
            }
            resultat.sons << QStringLiteral("annule");
            vignette.position = PlaceTray(v);
        }
    }
    if (surAcceptee && !jugee) {
        resultat.sons << QStringLiteral("annule");
        vignette.position = PlaceTray(v);
    }
    resultat.verifier = ATrouver() > 0 && trouves_ == ATrouver();
    return resultat;
}

// The positions can match because AjustePosition copies the zone's corner into the vignette. An
// empty zone adds neither a find nor an error, so true can come back with zones still unfilled.
bool ModelePlacement::Juge(const std::function<void(int zone)>& croix)
{
    bool aucunFaux = true;
    for (int z = 0; z < static_cast<int>(zones_.size()); ++z) {
        ZonePlacement& zone = zones_[z];
        if (zone.acceptee)
            continue;
        for (int i = 0; i < static_cast<int>(vignettes_.size()); ++i) {
            VignettePlacement& v = vignettes_[i];
            if (!AuPlateau(v) || v.position != zone.rectangle.topLeft())
                continue;
            if (v.cle == zone.cle) {
                ++trouves_;
                zone.acceptee = true;
                v.mobile = false;
                break;
            }
            ++erreurs_;
            aucunFaux = false;
            // Called before the vignette goes home, so the window can mark it while it still lies
            // on the zone.
            if (croix)
                croix(z);
            v.position = PlaceTray(i);
        }
    }
    return aucunFaux;
}

void ModelePlacement::CacheIntrus()
{
    for (VignettePlacement& v : vignettes_)
        if (v.genre == kIntrus)
            v.visible = false;
}

// Counts and accepted zones are not part of the copy. Entries go by index, so Restaure needs the
// same vignettes in the same order.
std::vector<ModelePlacement::Etat> ModelePlacement::Sauve() const
{
    std::vector<Etat> etat;
    for (const VignettePlacement& v : vignettes_)
        etat.push_back({v.position, v.mobile, v.visible});
    return etat;
}

void ModelePlacement::Restaure(const std::vector<Etat>& etat)
{
    for (size_t i = 0; i < etat.size() && i < vignettes_.size(); ++i) {
        vignettes_[i].position = etat[i].position;
        vignettes_[i].mobile = etat[i].mobile;
        vignettes_[i].visible = etat[i].visible;
    }
}
