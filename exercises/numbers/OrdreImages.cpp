/*
 * Keeps the state of a picture puzzle with one hole and says what each place shows, leaving the
 * report and the flashes to callbacks. Lit reads the places, Jouable tells whether the list will
 * do, Melange mixes the pictures, then Deplace and Verifie alternate until Verifie returns true.
 * After Lit, juste stays fixed while tag changes with the moves.
 */
#include "exercises/numbers/OrdreImages.h"

#include "core/Globals.h"
#include "core/Nombres.h"
#include "exercises/frame/DeroulementExercice.h"

namespace {

QString LigneItem(const char* debut, int place)
{
    return QString::fromUtf8(debut) + QString::number(place) + QStringLiteral("\\cf0") + FinParagrapheRTF;
}

} // namespace

void ModeleOrdreGr::Lit(const QString& liste, int echelle)
{
    places_.clear();
    nbImages_ = 0;
    vide_ = -1;
    trouves_ = 0;
    erreurs_ = 0;
    solution_ = false;
    QStringList items = liste.split(QLatin1Char('|'));
    // Even an empty text splits into one item, so there is something to remove, and no place is
    // left.
    items.removeLast();
    for (const QString& item : items) {
        PlaceOrdre place;
        place.position = QPointF(ValeurNumerique(item.mid(0, 6)) * echelle / 100.0,
                                 ValeurNumerique(item.mid(7, 6)) * echelle / 100.0);
        place.juste = item.mid(14);
        place.tag = place.juste;
        places_.push_back(place);
    }
}

bool ModeleOrdreGr::Jouable() const
{
    if (places_.empty() || places_.back().juste != kPlaceVide)
        return false;
    for (int i = 0; i + 1 < N(); ++i)
        if (places_[i].juste == kPlaceVide)
            return false;
    return true;
}

void ModeleOrdreGr::Melange(const QList<int>& ordre)
{
    nbImages_ = 0;
    for (int i = 0; i < N(); ++i) {
        const int source = ordre.value(i) - 1;
        PlaceOrdre& place = places_[i];
        place.active = true;
        // The picture is taken from juste, which the loop leaves alone, so places already filled
        // cannot spoil later ones. Places A, B, empty with order 3, 1, 2 become empty, A, B; vide_
        // is 0 and nbImages_ is 2. A missing or out-of-range number yields an empty place.
        place.tag = source >= 0 && source < N() ? places_[source].juste : kPlaceVide;
        if (place.tag == kPlaceVide)
            vide_ = i;
        else
            ++nbImages_;
    }
}

// An active picture may move however far it lies from the hole. A refused click changes nothing
// but still returns whether the check may run.
bool ModeleOrdreGr::Deplace(int k)
{
    if (k < 0 || k >= N() || k == vide_ || vide_ < 0 || solution_ || !places_[k].active)
        return VerificationPossible();
    places_[vide_].tag = places_[k].tag;
    places_[k].tag = kPlaceVide;
    vide_ = k;
    return VerificationPossible();
}

bool ModeleOrdreGr::Verifie(bool final, const SuiviOrdre& suivi)
{
    const auto rapport = [&suivi](const QString& ligne) {
        if (suivi.rapport)
            suivi.rapport(ligne);
    };
    const auto eclair = [&suivi](int place, const QString& son) {
        if (suivi.eclair)
            suivi.eclair(place, son);
    };
    // Clicks are shut off first, because eclair hands control to the window during the check;
    // Deplace refuses an inactive place.
    for (PlaceOrdre& place : places_)
        place.active = false;

    for (int i = 0; i < N(); ++i) {
        PlaceOrdre& place = places_[i];
        if (i == vide_ || place.marqueur == Marqueur::Vert)
            continue;
        if (place.tag != place.juste) {
            // Already counted by an earlier check. If the picture has since become right, the
            // place is counted as found and its old error stays.
            if (place.marqueur == Marqueur::Rouge)
                continue;
            ++erreurs_;
            rapport(LigneItem(" ===> Erreur sur l'item :\\cf1  ", i + 1));
            place.marqueur = Marqueur::Rouge;
            place.marqueurVisible = true;
            eclair(i, QStringLiteral("echec"));
        } else {
            ++trouves_;
            place.marqueur = Marqueur::Vert;
            place.marqueurVisible = true;
            eclair(i, QStringLiteral("reussi"));
            place.marqueurVisible = false;
        }
    }

    if (final) {
        rapport(LigneAbandon());
        for (int i = 0; i < N(); ++i) {
            PlaceOrdre& place = places_[i];
            // The first loop leaves white, among the places that should hold a picture, at most
            // the one now empty, so this adds one omission at most. Red places are put right
            // without being counted again.
            if (place.juste != kPlaceVide && place.marqueur == Marqueur::Blanc) {
                ++erreurs_;
                rapport(LigneItem(" ===> Oubli sur l'item :\\cf1  ", i + 1));
                place.tag = place.juste;
                place.marqueur = Marqueur::Rouge;
                place.marqueurVisible = true;
                eclair(i, QStringLiteral("echec"));
                place.marqueurVisible = false;
            } else if (place.marqueur == Marqueur::Rouge) {
                place.tag = place.juste;
            }
            if (place.juste == kPlaceVide) {
                place.tag = kPlaceVide;
                place.marqueurVisible = false;
            }
        }
    }

    if (final || trouves_ == nbImages_)
        return true;
    for (PlaceOrdre& place : places_)
        place.active = place.marqueur != Marqueur::Vert;
    return false;
}

void ModeleOrdreGr::MontreSolution()
{
    // The tags are left untouched, so the pupil's arrangement comes back when FinSolution clears
    // the flag.
    solution_ = true;
    for (PlaceOrdre& place : places_)
        place.active = false;
}

void ModeleOrdreGr::FinSolution()
{
    solution_ = false;
    for (PlaceOrdre& place : places_)
        place.active = place.marqueur != Marqueur::Vert;
}

QString ModeleOrdreGr::ImageMontree(int place) const
{
    const QString& image = solution_ ? places_[place].juste : places_[place].tag;
    return image == kPlaceVide ? QString() : image;
}
