// The number readers on any text: a whole number within its bounds or the default, a count
// between 0 and its maximum, a colour within &HFFFFFF, whatever a file writes.
#include "fuzz/Harnais.h"

#include "core/Couleurs.h"
#include "core/Nombres.h"
#include "core/Textes.h"
#include "exercises/frame/PageExercice.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parties = PartiesDe(data, size, 2);
    const QString texte = TexteDe(parties[1]);
    // Bounds drawn from the first part: narrow ones, the widest, and crossed ones.
    const QByteArray& b = parties[0];
    const auto octet = [&b](int i) { return i < b.size() ? static_cast<int>(static_cast<signed char>(b[i])) : 0; };
    const int minimum = b.size() > 2 ? octet(0) * 1000 : INT_MIN;
    const int maximum = b.size() > 2 ? octet(1) * 1000 : INT_MAX;
    const int defaut = octet(2);

    const int entier = ValeurEntiere(texte, defaut, minimum, maximum);
    EXIGE(entier == defaut || (entier >= minimum && entier <= maximum));
    const qint64 long64 = ValeurEntiere64(texte, defaut, minimum, maximum);
    EXIGE(long64 == entier);
    const double valeur = ValeurNumerique(texte);
    const int verifie = EntierVerifie(valeur, defaut, minimum, maximum);
    EXIGE(verifie == defaut || (verifie >= minimum && verifie <= maximum));
    if (std::isfinite(valeur) && std::abs(valeur) < 1e9 && std::nearbyint(valeur) >= minimum
        && std::nearbyint(valeur) <= maximum)
        EXIGE(verifie == Arrondi(valeur));

    // The bounded reader: the same number when it lies within the bounds, else nothing, never a
    // number clamped to them; a field's number within what its width writes in plain digits.
    const std::optional<int> borne = EntierBorne(texte, minimum, maximum, defaut);
    EXIGE(borne ? *borne == entier : entier == defaut);
    const int largeur = 1 + std::abs(octet(3)) % 9;
    if (const std::optional<int> champ = EntierChamp(texte, largeur))
        EXIGE(std::to_string(std::abs(*champ)).size() + (*champ < 0 ? 1 : 0) <= std::size_t(largeur));

    const int plafond = std::abs(octet(3)) * 100;
    const int compte = CompteLu(texte, defaut, plafond);
    EXIGE(compte == defaut || (compte >= 0 && compte <= plafond));
    const int couleur = NombreCouleur(texte, -1);
    EXIGE(couleur == -1 || (couleur >= 0 && couleur <= kCouleurMaxi));

    // The same text as a page value, with the one-line rule of numbers.
    const ClesPage cles({{QStringLiteral("Data.Nombre"), texte}}, QStringLiteral("M"));
    const int page = cles.Compte("Data.Nombre", 3);
    EXIGE(page >= 0 && page <= kCompteMaxi);
    EXIGE(cles.Entier("Data.Nombre", defaut, minimum, maximum) == ValeurEntiere(PremiereLigne(texte), defaut, minimum, maximum));
    const int taille = TaillePolice(cles.Entier("Data.Nombre", 12));
    EXIGE(taille >= kTaillePoliceLisible && taille <= kTaillePoliceMax);
    return 0;
}
