#include "exercises/texts/InscriptionTextes.h"

#include "exercises/texts/ExoQCM.h"
#include "exercises/texts/ExoSegmente.h"
#include "exercises/texts/ExoSouligne.h"
#include "exercises/texts/ExoSurligne.h"
#include "exercises/texts/ExoTrous.h"

void InscritExercicesTextes()
{
    InscritTypeCadre<ExoQCM>(QStringLiteral("ExoQCM"));
    InscritTypeCadre<ExoTrous>(QStringLiteral("ExoTrous"));
    InscritTypeCadre<ExoSurligne>(QStringLiteral("ExoSurligne"));
    InscritTypeCadre<ExoSouligne>(QStringLiteral("ExoSouligne"));
    InscritTypeCadre<ExoSegmente>(QStringLiteral("ExoSegmente"));
}
