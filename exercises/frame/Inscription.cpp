#include "exercises/frame/Inscription.h"

#include "exercises/frame/ExoCommun.h"

void InscritExercicesCadre()
{
    // Each type of this library registers here: InscritTypeCadre<ExoType>(QStringLiteral("ExoType")).
}
