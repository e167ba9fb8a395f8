#include "exercises/numbers/InscriptionNombres.h"

#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/ExoCalculReflechi.h"

void InscritExercicesNombres()
{
    // Each type of this library registers here: InscritTypeCadre<ExoType>(QStringLiteral("ExoType")).
    InscritTypeCadre<ExoCalculReflechi>(QStringLiteral("ExoCalculReflechi"));
}
