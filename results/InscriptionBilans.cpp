/*
 * Gives the launcher a factory for each window name; each call creates a new window under the
 * parent it receives.
 */
#include "results/InscriptionBilans.h"

#include "core/RegistreExercices.h"
#include "results/Bilan.h"
#include "results/BilanHistogramme.h"

void InscritFenetresBilans()
{
    InscritExercice(QStringLiteral("Bilan_Histogramme"), [](QWidget* parent) { return new Bilan_Histogramme(parent); });
    InscritExercice(QStringLiteral("Bilan"), [](QWidget* parent) { return new Bilan(parent); });
}
