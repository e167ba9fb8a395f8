/*
 * Pairs thirteen exercise classes with the text names they are registered under. Each class header
 * is included because the registration takes the class itself as a template argument.
 */
#include "exercises/numbers/InscriptionNombres.h"

#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/ExoBalance.h"
#include "exercises/numbers/ExoCalculReflechi.h"
#include "exercises/numbers/ExoColoriage.h"
#include "exercises/numbers/ExoColorieMath.h"
#include "exercises/numbers/ExoCompteur.h"
#include "exercises/numbers/ExoDeplacement.h"
#include "exercises/numbers/ExoHorloge.h"
#include "exercises/numbers/ExoOrdreGr.h"
#include "exercises/numbers/ExoPlaceMath.h"
#include "exercises/numbers/ExoPointe.h"
#include "exercises/numbers/ExoProblemes.h"
#include "exercises/numbers/ExoRegroupeMath.h"
#include "exercises/numbers/ExoRelieGraphique.h"

void InscritExercicesNombres()
{
    // Each type of this library registers here: InscritTypeCadre<ExoType>(QStringLiteral("ExoType")).
    InscritTypeCadre<ExoBalance>(QStringLiteral("ExoBalance"));
    // The template argument and the text are separate, and the compiler does not compare them:
    // renaming a class leaves its registered name unchanged, and a mistyped text still builds. A
    // new type needs its header above as well as its line here.
    InscritTypeCadre<ExoCalculReflechi>(QStringLiteral("ExoCalculReflechi"));
    InscritTypeCadre<ExoColoriage>(QStringLiteral("ExoColoriage"));
    InscritTypeCadre<ExoColorieMath>(QStringLiteral("ExoColorieMath"));
    InscritTypeCadre<ExoCompteur>(QStringLiteral("ExoCompteur"));
    InscritTypeCadre<ExoDeplacement>(QStringLiteral("ExoDeplacement"));
    InscritTypeCadre<ExoHorloge>(QStringLiteral("ExoHorloge"));
    InscritTypeCadre<ExoOrdreGr>(QStringLiteral("ExoOrdreGr"));
    InscritTypeCadre<ExoPlaceMath>(QStringLiteral("ExoPlaceMath"));
    InscritTypeCadre<ExoPointe>(QStringLiteral("ExoPointe"));
    InscritTypeCadre<ExoProblemes>(QStringLiteral("ExoProblemes"));
    InscritTypeCadre<ExoRegroupeMath>(QStringLiteral("ExoRegroupeMath"));
    InscritTypeCadre<ExoRelieGraphique>(QStringLiteral("ExoRelieGraphique"));
}
