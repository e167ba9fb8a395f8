#pragma once
// The check of a colouring by model, on the drawing's image.
#include "exercises/numbers/ColoriageGodets.h"

#include <functional>

// What one check found.
struct VerificationColoriage {
    int trouves = 0;  // regions found by this check, now fixed
    int erreurs = 0;  // regions painted in a wrong colour, or white and left-alone regions painted
};

// The colour a wrong region flashes in before it is erased.
inline const QColor kCouleurErreur(255, 68, 68);

// Judges the regions of Liste_Points from the last to the first. A region showing the
// background is passed over; one showing its colour is found and fixed when it is a region to
// colour (white and left-alone ones showing their colour are passed over); one showing white is
// passed over; any other is an error: signale(region) is called (the window flashes it), then
// the region is filled white.
VerificationColoriage JugeColoriage(ColoriageGodets& godets, const std::function<void(const QString&)>& signale);

// The regions still in Liste_Points, in list order, except those of the left-alone colour: the
// ones the give-up shows, each filled with its colour and hatched in white.
QStringList RegionsManquantes(const ColoriageGodets& godets);
