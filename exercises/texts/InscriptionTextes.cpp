#include "exercises/texts/InscriptionTextes.h"

#include "exercises/texts/ExoTrous.h"

void InscritExercicesTextes()
{
    InscritTypeCadre<ExoTrous>(QStringLiteral("ExoTrous"));
}
