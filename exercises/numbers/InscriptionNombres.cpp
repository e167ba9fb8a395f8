#include "exercises/numbers/InscriptionNombres.h"

#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/ExoCalculReflechi.h"
#include "exercises/numbers/ExoColoriage.h"
#include "exercises/numbers/ExoColorieMath.h"
#include "exercises/numbers/ExoOrdreGr.h"
#include "exercises/numbers/ExoPlaceMath.h"

void InscritExercicesNombres()
{
    // Each type of this library registers here: InscritTypeCadre<ExoType>(QStringLiteral("ExoType")).
    InscritTypeCadre<ExoCalculReflechi>(QStringLiteral("ExoCalculReflechi"));
    InscritTypeCadre<ExoColoriage>(QStringLiteral("ExoColoriage"));
    InscritTypeCadre<ExoColorieMath>(QStringLiteral("ExoColorieMath"));
    InscritTypeCadre<ExoOrdreGr>(QStringLiteral("ExoOrdreGr"));
    InscritTypeCadre<ExoPlaceMath>(QStringLiteral("ExoPlaceMath"));
}
