/*
 * Moves a figure over a picture one step per letter and keeps the collected sum, the penalties and
 * the program of cells. FixePage loads a page and ends in Reprendre, which puts everything back at
 * its start; Interprète then probes the way with ObstacleDevant, moves the figure and lets
 * TesteRencontre settle what it met. The outcome comes back in statut_: ExecuteProgramme reads it
 * after each call to colour cells and to stop, and TesteBoutons derives the buttons from it. The
 * public field mode, not set here, drives the penalty, the run and the buttons.
 */
#include "exercises/numbers/ModeleDeplacement.h"

#include "core/Nombres.h"
#include "exercises/numbers/Vignettes.h"

#include <algorithm>
#include <cmath>

namespace {

// A point without a colour stops the figure like a wall, which keeps it inside the picture. The
// mask drops the alpha byte, so red, green and blue alone decide: 0xFFFEFEFE is already a wall.
bool EstMur(const CouleurDessin& couleur, double x, double y)
{
    const std::optional<QRgb> c = couleur(QPointF(x, y));
    return !c || (*c & 0xFFFFFFu) != 0xFFFFFFu;
}

// Places computed by the same steps from the same values are equal; the margin only absorbs the
// last bit of a scale that binary fractions cannot hold.
bool MemePlace(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

} // namespace

bool ValeursCollectablesLisibles(const QStringList& items)
{
    // An empty list passes, and so does an item of another kind, whatever its value field holds.
    return std::all_of(items.begin(), items.end(), [](const QString& item) {
        const DescripteurVignette d = DescripteurVignette::Lit(item);
        return d.GenreMajuscule() != QLatin1Char('P') || EntierChamp(d.valeur, 4).has_value();
    });
}

// Probes a single line of points starting at the middle of the leading edge. Going up from a top
// of 1200 with s = 1, it reads 1200, 1170 and so on down to 720, seventeen points, the limit being
// 700. The reach follows the scale; the gap between points stays 30.
bool ObstacleDevant(const CouleurDessin& couleur, const QRectF& mobile, QChar sens, double s)
{
    const double l = mobile.left();
    const double t = mobile.top();
    const double w = mobile.width();
    const double h = mobile.height();
    const double portee = kPorteeSonde * s;
    switch (sens.unicode()) {
    case 'H':
        for (int y = Arrondi(t); y >= Arrondi(t - portee); y -= kPasSonde)
            if (EstMur(couleur, l + w / 2, y))
                return true;
        return false;
    case 'B':
        for (int y = Arrondi(t + h); y <= Arrondi(t + h + portee); y += kPasSonde)
            if (EstMur(couleur, l + w / 2, y))
                return true;
        return false;
    case 'G':
        for (int x = Arrondi(l); x >= Arrondi(l - portee); x -= kPasSonde)
            if (EstMur(couleur, x, t + h / 2))
                return true;
        return false;
    case 'D':
        for (int x = Arrondi(l + w); x <= Arrondi(l + w + portee); x += kPasSonde)
            if (EstMur(couleur, x, t + h / 2))
                return true;
        return false;
    default:
        return false;
    }
}

// With widths of 300 and no counts, 32 cells fit in a row: the 33rd would end at 10200, past
// 10185, so it goes to (300, 6105). The first cell never wraps, however wide it is.
std::vector<QPointF> PlaceCellules(const std::vector<double>& largeurs, const std::vector<bool>& comptes, bool mode3)
{
    std::vector<QPointF> places;
    double x = kGaucheCellules;
    double y = kHautCellules;
    for (std::size_t i = 0; i < largeurs.size(); ++i) {
        // comptes is read only in mode 3, where it needs an entry for each width. The gap is added
        // before the limit is tested and is lost when the cell starts a new row.
        if (i > 0 && mode3 && comptes[i])
            x += 100;
        if (i > 0 && x + largeurs[i] > kDroiteCellules) {
            x = kGaucheCellules;
            y += kInterligneCellules;
        }
        places.emplace_back(x, y);
        x += largeurs[i];
    }
    return places;
}

void ModeleDeplacement::FixePage(std::vector<VignetteDeplacement> vignettes, const QString& corrige,
                                 const std::array<ImageSens, 4>& mobiles, int valeurCible, double echelle)
{
    vignettes_ = std::move(vignettes);
    mobile_ = -1;
    for (int i = 0; i < static_cast<int>(vignettes_.size()); ++i)
        if (vignettes_[i].genre == QLatin1Char('D'))
            mobile_ = i;
    corrige_ = corrige;
    mobiles_ = mobiles;
    valeurCible_ = valeurCible;
    echelle_ = echelle;
    aTrouver = static_cast<int>(BorneCompte(corrige.size()));
    trouves = 0;
    erreurs = 0;
    statut_ = StatutDeplacement::Aucun;
    // Comes last because it copies each start into the current position and refreshes the scene
    // from the fields set above.
    Reprendre();
}

void ModeleDeplacement::Vide()
{
    vignettes_.clear();
    programme_.clear();
    mobile_ = -1;
    corrige_.clear();
    aTrouver = trouves = erreurs = 0;
    somme_ = 0;
    statut_ = StatutDeplacement::Aucun;
}

void ModeleDeplacement::Reprendre()
{
    for (VignetteDeplacement& v : vignettes_) {
        v.position = v.depart;
        v.imageCourante = v.image;
        v.taille = v.tailleImage;
        v.visible = true;
    }
    somme_ = 0;
    programme_.clear();
    scene_.Actualise();
}

// The cost of one strike falls as the mode rises: a solution of 12 letters costs 6 in mode 1, 4 in
// mode 2 and 3 in mode 3. The division drops the remainder, so a solution of one letter costs
// nothing in these modes.
int ModeleDeplacement::Penalite() const
{
    return aTrouver / (mode + 1);
}

// The refresh and the pending events come before the awaited sound, so the stars are on the screen
// while it plays; they are hidden once it ends.
void ModeleDeplacement::Frappe(QPointF etoiles, const QString& son)
{
    scene_.MontreEtoiles(etoiles);
    erreurs += Penalite();
    scene_.Actualise();
    scene_.Evenements();
    scene_.JoueSon(son, true);
    scene_.CacheEtoiles();
}

// The counters and the status change only after the awaited sound, so during it statut_ does not
// yet say Termine.
void ModeleDeplacement::Gagne()
{
    scene_.JoueSon(QStringLiteral("reussi"), true);
    trouves = aTrouver;
    statut_ = StatutDeplacement::Termine;
}

// The status is cleared once, not for each letter, and a collision does not end the loop: the
// following letters are still played. A caller that must stop at the first event passes one letter
// per call, as ExecuteProgramme does with its arrow cells.
void ModeleDeplacement::Interprète(const QString& mouvements)
{
    statut_ = StatutDeplacement::Aucun;
    for (const QChar lettre : mouvements) {
        const auto sens = LettresDeplacement.indexOf(lettre);
        if (sens < 0 || mobile_ < 0)
            continue;
        VignetteDeplacement& m = vignettes_[mobile_];
        // The figure turns before the probe because its size may change with the picture, and
        // ObstacleDevant starts from the edge of the current rectangle. Without a picture for this
        // direction it keeps the one it shows. The index works because mobiles_ has the order of
        // LettresDeplacement.
        if (!mobiles_[sens].chemin.isEmpty()) {
            m.imageCourante = mobiles_[sens].chemin;
            m.taille = mobiles_[sens].taille;
        }
        scene_.Actualise();
        scene_.Evenements();

        const QPointF p = m.position;
        if (ObstacleDevant([this](QPointF point) { return scene_.Couleur(point); }, m.Rectangle(), lettre, echelle_)) {
            // The figure stays where it is; the stars are shifted from its top left by half their
            // own size towards the obstacle, for example 277.5 to the right for "D".
            QPointF etoiles = p;
            switch (lettre.unicode()) {
            case 'H': etoiles.ry() -= kHauteurEtoiles / 2; break;
            case 'B': etoiles.ry() += kHauteurEtoiles / 2; break;
            case 'G': etoiles.rx() -= kLargeurEtoiles / 2; break;
            default: etoiles.rx() += kLargeurEtoiles / 2; break;
            }
            Frappe(etoiles, QStringLiteral("possib"));
            statut_ = StatutDeplacement::Collision;
        } else {
            const double pas = kPasDeplacement * echelle_;
            switch (lettre.unicode()) {
            case 'H': m.position.ry() -= pas; break;
            case 'B': m.position.ry() += pas; break;
            case 'G': m.position.rx() -= pas; break;
            default: m.position.rx() += pas; break;
            }
            scene_.Actualise();
            TesteRencontre();
        }
        // The awaited pause separates the moves of the replay, which would otherwise follow one
        // another at once.
        if (mode == 4) {
            scene_.Evenements();
            scene_.JoueSon(QStringLiteral("silence"), true);
        }
    }
}

// The first other vignette in list order that stands at the figure's place settles the meeting,
// and the search ends there even when its kind does nothing.
void ModeleDeplacement::TesteRencontre()
{
    if (mobile_ < 0)
        return;
    for (int i = 0; i < static_cast<int>(vignettes_.size()); ++i) {
        if (i == mobile_ || !MemePlace(vignettes_[i].position, vignettes_[mobile_].position))
            continue;
        VignetteDeplacement& v = vignettes_[i];
        switch (v.genre.unicode()) {
        case 'A':
            v.visible = false;
            // Disabled before the pending events run, so that a waiting click on an arrow does not
            // start another move during the win.
            scene_.ActiveBoutons(false);
            scene_.Actualise();
            scene_.Evenements();
            Gagne();
            break;
        case 'P':
            // A collected vignette keeps its place in the list, only hidden; this test stops it
            // from counting again when the figure comes back.
            if (!v.visible)
                break;
            v.visible = false;
            scene_.Actualise();
            scene_.Evenements();
            scene_.JoueSon(QStringLiteral("accroc"), true);
            somme_ = Arrondi(somme_ + v.valeur);
            // Only an exact match wins. With a target of 10, collecting 4 and 7 gives 11 and the
            // run goes on; a later -1 brings the sum to 10 and wins.
            if (somme_ == valeurCible_) {
                scene_.ActiveBoutons(false);
                Gagne();
            }
            break;
        case 'E':
            // The figure stays hidden after the strike until Reprendre shows every vignette again.
            vignettes_[mobile_].visible = false;
            Frappe(v.position, QStringLiteral("echec"));
            statut_ = StatutDeplacement::Accident;
            break;
        default:
            break;
        }
        return;
    }
}

bool ModeleDeplacement::AjouteCellule(const QString& instruction)
{
    // The index is one less than the count: with 45 cells it is 44 and one more is accepted, with
    // 46 it is 45 and the program is full.
    if (DerniereCellule() >= kDerniereCellule)
        return false;
    programme_.push_back({instruction, EtatCellule::Blanche});
    scene_.Actualise();
    return true;
}

bool ModeleDeplacement::EffaceCellule()
{
    if (programme_.empty() || programme_.back().etat != EtatCellule::Blanche)
        return false;
    programme_.pop_back();
    scene_.Actualise();
    return true;
}

// Drops the cells behind a collision, since they were written for a figure that had got past it.
// The sounds are not awaited and the screen is not refreshed here; the callers do that after
// colouring the struck cell.
void ModeleDeplacement::RetireCellulesApres(int index)
{
    while (DerniereCellule() > index) {
        programme_.pop_back();
        scene_.JoueSon(QStringLiteral("annule"), false);
    }
}

// Cells already coloured are skipped, so a new run goes on from the first white cell and from
// where the figure stands.
void ModeleDeplacement::ExecuteProgramme()
{
    statut_ = StatutDeplacement::Aucun;
    if (mode == 2) {
        for (int i = 0; i <= DerniereCellule(); ++i) {
            if (programme_[i].etat != EtatCellule::Blanche)
                continue;
            Interprète(programme_[i].instruction);
            switch (statut_) {
            case StatutDeplacement::Termine:
                programme_[i].etat = EtatCellule::Jouee;
                scene_.Actualise();
                scene_.Evenements();
                return;
            case StatutDeplacement::Collision:
                RetireCellulesApres(i);
                programme_[i].etat = EtatCellule::Heurtee;
                scene_.Actualise();
                return;
            // The cell stays white after an enemy, unlike after a collision or a win.
            case StatutDeplacement::Accident:
                return;
            case StatutDeplacement::Aucun:
                programme_[i].etat = EtatCellule::Jouee;
                scene_.Actualise();
                scene_.Evenements();
                scene_.JoueSon(QStringLiteral("silence"), true);
                break;
            }
        }
    } else if (mode == 3) {
        // Cells go in pairs, count then arrow: (0, 1), (2, 3). A count still waiting for its arrow
        // at the end is left alone.
        for (int i = 0; i + 1 <= DerniereCellule(); i += 2) {
            if (programme_[i].etat != EtatCellule::Blanche)
                continue;
            const int fois = ValeurEntiere(programme_[i].instruction);
            const QString lettre = programme_[i + 1].instruction;
            // "3" then "D" calls Interprète("D") up to three times. Should the second step
            // collide, the first one stays done and the third is not tried.
            for (int k = 0; k < fois; ++k) {
                Interprète(lettre);
                if (statut_ != StatutDeplacement::Aucun)
                    break;
                scene_.Evenements();
                scene_.JoueSon(QStringLiteral("silence"), true);
            }
            if (statut_ == StatutDeplacement::Accident)
                return;
            if (statut_ == StatutDeplacement::Collision) {
                RetireCellulesApres(i + 1);
                programme_[i].etat = programme_[i + 1].etat = EtatCellule::Heurtee;
                scene_.Actualise();
                return;
            }
            // Reached after a full pair as well as after a win, so the winning pair is coloured
            // before the run stops.
            programme_[i].etat = programme_[i + 1].etat = EtatCellule::Jouee;
            scene_.Actualise();
            if (statut_ == StatutDeplacement::Termine)
                return;
        }
    }
}

EtatBoutons ModeleDeplacement::TesteBoutons() const
{
    EtatBoutons e;
    const bool fini = statut_ == StatutDeplacement::Termine;
    const bool mobile = mobile_ >= 0;
    const bool aCellule = !programme_.empty();
    const bool derniereBlanche = aCellule && programme_.back().etat == EtatCellule::Blanche;
    e.effacerVisible = mode > 1;
    switch (mode) {
    case 1:
        e.flechesActives = !fini && mobile;
        break;
    case 2:
        e.effacerActif = derniereBlanche;
        e.verifierVisible = derniereBlanche && !fini;
        e.flechesActives = !fini && mobile;
        break;
    // An empty program has the last index -1, and -1 % 2 is -1 in C++, not 0: it counts as odd and
    // a count is asked for first. After "3" the index is 0 and an arrow is due.
    case 3: {
        // A program alternates count, arrow, count, arrow: an odd last index ends a pair.
        const bool impair = DerniereCellule() % 2 != 0;
        e.effacerActif = derniereBlanche;
        e.verifierVisible = derniereBlanche && impair && !fini;
        e.chiffresActifs = impair && !fini && mobile;
        e.flechesActives = !impair && !fini && mobile;
        if (!fini) {
            e.commentaireVisible = true;
            e.commentaire = impair ? QStringLiteral("Choisis un chiffre.") : QStringLiteral("Choisis une flèche.");
        }
        break;
    }
    // In mode 4 the arrows and counts stay disabled during the replay.
    default:
        break;
    }
    return e;
}
