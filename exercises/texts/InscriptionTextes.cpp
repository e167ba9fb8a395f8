/*
 * Hands nine text exercise classes to InscritTypeCadre, each with a string key spelled like the
 * class.
 */
#include "exercises/texts/InscriptionTextes.h"

#include "exercises/texts/ExoAssocie.h"
#include "exercises/texts/ExoDesordreParag.h"
#include "exercises/texts/ExoDesordrePhrase.h"
#include "exercises/texts/ExoQCM.h"
#include "exercises/texts/ExoRelieTexte.h"
#include "exercises/texts/ExoSegmente.h"
#include "exercises/texts/ExoSouligne.h"
#include "exercises/texts/ExoSurligne.h"
#include "exercises/texts/ExoTrous.h"

void InscritExercicesTextes()
{
    // The key is a plain string that the compiler does not compare with the class, so renaming a
    // class leaves its key as it was; a new exercise type needs its include above and a line here.
    InscritTypeCadre<ExoAssocie>(QStringLiteral("ExoAssocie"));
    InscritTypeCadre<ExoDesordreParag>(QStringLiteral("ExoDesordreParag"));
    InscritTypeCadre<ExoDesordrePhrase>(QStringLiteral("ExoDesordrePhrase"));
    InscritTypeCadre<ExoQCM>(QStringLiteral("ExoQCM"));
    InscritTypeCadre<ExoRelieTexte>(QStringLiteral("ExoRelieTexte"));
    InscritTypeCadre<ExoTrous>(QStringLiteral("ExoTrous"));
    InscritTypeCadre<ExoSurligne>(QStringLiteral("ExoSurligne"));
    InscritTypeCadre<ExoSouligne>(QStringLiteral("ExoSouligne"));
    InscritTypeCadre<ExoSegmente>(QStringLiteral("ExoSegmente"));
}
