#include "exercises/texts/InscriptionTextes.h"

#include "exercises/texts/ExoQCM.h"
#include "exercises/texts/ExoTrous.h"

void InscritExercicesTextes()
{
    InscritTypeCadre<ExoQCM>(QStringLiteral("ExoQCM"));
    InscritTypeCadre<ExoTrous>(QStringLiteral("ExoTrous"));
}
