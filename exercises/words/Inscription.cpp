#include "exercises/words/Inscription.h"

#include "exercises/frame/ExoCommun.h"

void InscritExercicesMots()
{
    // Each type of this library registers here: InscritTypeCadre<ExoType>(QStringLiteral("ExoType")).
}
