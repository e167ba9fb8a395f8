/*
 * Turns a zone list into a model of clickable zones and moves every zone through a page by
 * changing its mark, its settled state and its active flag. Charge builds the zones through
 * LitZones and starts from a fresh object; Commence must then run before clicks count. Clique
 * toggles marks, Juge turns them into results, and Reprend reopens what is left. The mark doubles
 * as the pupil's answer, so a showing or a quick view has to be ended by Commence(true) or FinVue
 * before Juge reads the marks.
 */
#include "exercises/numbers/ZonesPointe.h"

#include "core/Nombres.h"

#include <QStringList>

namespace {

constexpr int kLongueurZone = 31;  // 30 characters and the separator

// The characters after the first occurrence of the letter (from the zone's start when the
// letter is missing).
QString Champ(const QString& piece, QChar lettre, int longueur)
{
    // indexOf gives -1 for a missing letter, so adding 1 yields position 0: the same expression
    // covers both cases. mid() shortens the result when fewer characters remain.
    return piece.mid(piece.indexOf(lettre) + 1, longueur);
}

double Mesure(const QString& piece, QChar lettre)
{
    return ValeurNumerique(Champ(piece, lettre, 5));
}

} // namespace

int NombreZones(const QString& liste)
{
    // The cast keeps the fraction for the rounding. Three zones without a final separator make 92
    // characters, 92 / 31 = 2.97, hence 3; with the separator, 93 / 31 = 3 as well.
    return Arrondi(double(liste.size()) / kLongueurZone);
}

DescripteurZone LitZone(const QString& piece)
{
    DescripteurZone zone;
    zone.texte = piece;
    if (piece.isEmpty())
        return zone;
    zone.rectangle = QRectF(Mesure(piece, QLatin1Char('X')), Mesure(piece, QLatin1Char('Y')),
                            Mesure(piece, QLatin1Char('L')), Mesure(piece, QLatin1Char('H')));
    const QString genre = Champ(piece, QLatin1Char('G'), 1);
    if (genre == QLatin1String("2"))
        zone.genre = GenreZone::Cible;
    else if (genre == QLatin1String("0"))
        zone.genre = GenreZone::Leurre;
    // "1" and anything else: inert, so an unreadable kind neither counts nor costs.
    return zone;
}

std::vector<DescripteurZone> LitZones(const QString& liste)
{
    // The count comes from the length and not from the pieces, since a final "|" makes split()
    // return one empty piece too many. The loop runs to n, so it drops surplus pieces and fills
    // missing ones with empty zones.
    const int n = NombreZones(liste);
    const QStringList pieces = liste.split(QLatin1Char('|'));
    std::vector<DescripteurZone> zones;
    zones.reserve(std::max(n, 0));
    for (int i = 0; i < n; ++i)
        zones.push_back(LitZone(i < pieces.size() ? pieces.at(i) : QString()));
    return zones;
}

QColor CouleurMarque(Marque marque)
{
    switch (marque) {
    case Marque::Pupille:
        return QColor(0, 0, 255);
    case Marque::Trouvee:
        return QColor(0, 255, 0);
    case Marque::Manquee:
        return QColor(255, 0, 0);
    case Marque::Montree:
        return QColor(255, 0, 255);
    case Marque::PupilleVue:
        return QColor(128, 0, 128);
    case Marque::Cachee:
        break;
    }
    return QColor(0, 0, 0);
}

void PointageZones::Charge(const QString& liste)
{
    *this = PointageZones();
    for (const DescripteurZone& zone : LitZones(liste)) {
        EtatZone etat;
        etat.zone = zone;
        // An inert zone is active but already settled, so a click on it does nothing; an empty
        // zone stays inactive, so a click there falls through to the picture.
        if (!zone.vide()) {
            etat.active = true;
            if (zone.genre == GenreZone::Cible) {
                etat.etat = EtatCible::Cible;
                ++cibles_;
            } else if (zone.genre == GenreZone::Leurre) {
                etat.etat = EtatCible::Leurre;
            }
        }
        zones_.push_back(etat);
    }
}

void PointageZones::MontreCibles()
{
    for (EtatZone& z : zones_) {
        z.active = false;
        if (z.etat == EtatCible::Cible)
            z.marque = Marque::Montree;
    }
}

void PointageZones::Commence(bool apresMontrer)
{
    if (apresMontrer) {
        for (EtatZone& z : zones_) {
            // MontreCibles had disabled every zone, so the flags are rebuilt here. Without
            // show-first, those set by Charge still hold. Clearing the magenta marks matters too:
            // Juge would take any mark left on a target as a find.
            z.active = !z.zone.vide();
            if (z.etat == EtatCible::Cible)
                z.marque = Marque::Cachee;
        }
    }
    dessinActif_ = true;
}

ClicZone PointageZones::Clique(int i)
{
    if (!dessinActif_ || i < 0 || i >= int(zones_.size()))
        return ClicZone::Rien;
    EtatZone& z = zones_[i];
    // This test comes before the settled one: an inactive zone hands the click to the picture,
    // where it is counted, while an active settled zone swallows it.
    if (!z.active || z.zone.vide())
        return ClicImage();
    if (z.etat == EtatCible::Reglee)
        return ClicZone::Rien;
    if (z.marque != Marque::Cachee) {
        z.marque = Marque::Cachee;
        return ClicZone::Demarque;
    }
    z.marque = Marque::Pupille;
    return ClicZone::Marque;
}

ClicZone PointageZones::ClicImage()
{
    if (!dessinActif_)
        return ClicZone::Rien;
    ++clicsDehors_;
    return ClicZone::Dehors;
}

// The pupil's marks are kept in the colours themselves: purple remembers a blue mark and magenta
// the lack of one, which is what FinVue reads back. Decoys keep their marks unchanged. The length
// uses all targets of the page, found ones included: 3 targets give 3 x 100 + 500 = 800 ms.
int PointageZones::DebutVue()
{
    dessinActif_ = false;
    for (EtatZone& z : zones_) {
        z.active = false;
        if (z.etat == EtatCible::Cible)
            z.marque = z.marque == Marque::Pupille ? Marque::PupilleVue : Marque::Montree;
    }
    return cibles_ * 100 + 500;
}

void PointageZones::FinVue()
{
    // Inert zones count as settled, so from here on they are inactive and their clicks reach the
    // picture.
    ActiveNonReglees();
    for (EtatZone& z : zones_) {
        if (z.etat == EtatCible::Cible)
            z.marque = z.marque == Marque::PupilleVue ? Marque::Pupille : Marque::Cachee;
    }
    dessinActif_ = true;
}

// Works in two passes. The first settles every marked zone, so what is still a target afterwards
// is exactly what was left unmarked, and the second pass can take it as missed on a give-up.
// Settled zones are skipped, so a later check does not count them again.
void PointageZones::Juge(bool abandon, const std::function<void(int, Jugement)>& apres)
{
    dessinActif_ = false;
    for (EtatZone& z : zones_)
        z.active = false;
    for (int i = 0; i < int(zones_.size()); ++i) {
        EtatZone& z = zones_[i];
        if (z.etat == EtatCible::Reglee || z.marque == Marque::Cachee)
            continue;
        Jugement jugement = Jugement::Trouvee;
        if (z.etat == EtatCible::Cible) {
            ++trouves_;
            z.marque = Marque::Trouvee;
        } else {
            ++erreurs_;
            z.marque = Marque::Cachee;
            z.croix = true;
            jugement = Jugement::Erreur;
        }
        z.etat = EtatCible::Reglee;
        if (apres)
            apres(i, jugement);
    }
    if (!abandon)
        return;
    for (int i = 0; i < int(zones_.size()); ++i) {
        EtatZone& z = zones_[i];
        if (z.etat != EtatCible::Cible)
            continue;
        z.marque = Marque::Manquee;
        z.etat = EtatCible::Reglee;
        if (apres)
            apres(i, Jugement::Manquee);
    }
}

void PointageZones::Reprend()
{
    ActiveNonReglees();
    dessinActif_ = true;
}

void PointageZones::ActiveNonReglees()
{
    for (EtatZone& z : zones_)
        z.active = z.etat != EtatCible::Reglee;
}
