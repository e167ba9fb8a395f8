/*
 * Lays out the cards of a picture-and-word matching game and keeps its turn state. Construit
 * resets the game and deals the places; clicks are then refused until Commence. A click on either
 * kind goes through Tourne, which works on that kind's card list and turned index, and Teste then
 * compares the two turned cards. A match blocks further clicks until RetirePaire takes the pair
 * off or Corrige ends the page.
 */
#include "exercises/words/ModeleMemory.h"

#include "core/Nombres.h"

#include <algorithm>

namespace {

constexpr int kColonnes[4] = {120, 2640, 5160, 7680};

// A card of a column: a picture or a word, and its rank in its shuffled order (from 0).
struct Case {
    bool image;
    int rang;
};
using Colonne = QList<Case>;

Colonne Images(int de, int a)
{
    Colonne c;
    for (int r = de; r <= a; ++r)
        c.append({true, r - 1});
    return c;
}
Colonne Mots(int de, int a)
{
    Colonne c;
    for (int r = de; r <= a; ++r)
        c.append({false, r - 1});
    return c;
}

// The four columns for 1 to 6 pairs (ranks from 1 as the layout names them).
QList<Colonne> Disposition(int paires)
{
    switch (paires) {
    case 1: return {{}, Images(1, 1), Mots(1, 1), {}};
    case 2: return {Images(1, 1), Mots(1, 1), Mots(2, 2), Images(2, 2)};
    case 3: return {{}, Images(1, 3), Mots(1, 3), {}};
    case 4: return {Images(1, 2), Mots(1, 2), Mots(3, 4), Images(3, 4)};
    case 5: return {Images(1, 3), Mots(4, 5), Mots(1, 3), Images(4, 5)};
    case 6: return {Images(1, 3), Mots(1, 3), Mots(4, 6), Images(4, 6)};
    default: return {};
    }
}

} // namespace

PlacesMemory PlacesCartesMemory(int paires, const MesuresAssemblage& m)
{
    PlacesMemory places;
    places.images.resize(std::max(paires, 0));
    places.mots.resize(std::max(paires, 0));
    const QList<Colonne> colonnes = Disposition(paires);
    const int y0 = m.yConsigne;
    const int fh = m.hauteurCadre;
    for (int k = 0; k < colonnes.size(); ++k) {
        const Colonne& c = colonnes[k];
        const auto r = static_cast<int>(c.size());
        if (r == 0)
            continue;
        // The free height is split into r + 1 equal gaps, above, between and below the cards. With
        // y0 = 960, fh = 1500 and r = 3, g = (6960 - 960 - 4500) / 4 = 375, and the cards start at
        // 1335, 3210 and 5085.
        const int g = Arrondi(double(kYBaseMemory - y0 - r * fh) / (r + 1));
        for (int i = 0; i < r; ++i) {
            const QPoint coin(kColonnes[k], Arrondi(y0 + double(i + 1) * g + double(i) * fh));
            (c[i].image ? places.images : places.mots)[c[i].rang] = coin;
        }
    }
    return places;
}

void JeuMemory::Construit(const QStringList& mots, const QList<int>& ordreImages, const QList<int>& ordreMots,
                          const MesuresAssemblage& m)
{
    Vide();
    mots_ = mots;
    images.resize(mots.size());
    cartesMots.resize(mots.size());
    const PlacesMemory places = PlacesCartesMemory(Paires(), m);
    for (int rang = 0; rang < Paires(); ++rang) {
        // The lists go from rank to word index: ordreImages {2, 0, 1} puts the picture of word 2
        // in the first place. A rank past the end of a list gives -1 and is skipped.
        const int image = ordreImages.value(rang, -1);
        const int mot = ordreMots.value(rang, -1);
        if (image >= 0 && image < Paires())
            images[image].place = places.images[rang];
        if (mot >= 0 && mot < Paires())
            cartesMots[mot].place = places.mots[rang];
    }
}

void JeuMemory::Commence()
{
    commence_ = true;
    imageTournee_ = -1;
    motTourne_ = -1;
}

TourMemory JeuMemory::TourneImage(int index)
{
    return Tourne(images, imageTournee_, index);
}

TourMemory JeuMemory::TourneMot(int index)
{
    return Tourne(cartesMots, motTourne_, index);
}

TourMemory JeuMemory::Tourne(QList<CarteMemory>& cartes, int& tournee, int index)
{
    if (!commence_ || PaireEnAttente() || index < 0 || index >= Paires() || cartes[index].face || cartes[index].retiree)
        return TourMemory::Refuse;
    if (tournee >= 0)
        cartes[tournee].face = false;
    ++clics_;
    tournee = index;
    cartes[index].face = true;
    return Teste();
}

TourMemory JeuMemory::Teste()
{
    // Texts are compared, not indexes, so two entries with the same word match crosswise.
    // RetirePaire therefore removes the cards by the two turned indexes, not by paire_.
    if (imageTournee_ < 0 || motTourne_ < 0 || mots_[imageTournee_] != mots_[motTourne_])
        return TourMemory::Tourne;
    paire_ = imageTournee_;
    ++trouvees_;
    return TourMemory::Paire;
}

bool JeuMemory::RetirePaire()
{
    if (!PaireEnAttente())
        return false;
    images[imageTournee_].retiree = true;
    cartesMots[motTourne_].retiree = true;
    imageTournee_ = -1;
    motTourne_ = -1;
    paire_ = -1;
    return trouvees_ == Paires();
}

int JeuMemory::Erreurs() const
{
    // With 4 pairs, 15 clicks give 15 - 12 + 1 = 4 errors; 8 clicks give -3, raised to 0.
    return std::max(0, clics_ - 3 * Paires() + 1);
}

int JeuMemory::Corrige()
{
    // A pair whose delay still runs is found: it leaves the board first.
    RetirePaire();
    commence_ = false;
    // Pictures of found pairs come back to the board, but their word cards stay off, so the words
    // left showing are the ones not found.
    for (CarteMemory& c : images) {
        c.face = true;
        c.retiree = false;
    }
    for (CarteMemory& c : cartesMots)
        c.face = !c.retiree;
    return Paires() - trouvees_;
}
