/*
 * Ties each word exercise class to the type name under which it is registered, in a single
 * function that holds the whole list.
 */
#include "exercises/words/InscriptionMots.h"

#include "exercises/frame/ExoCommun.h"
#include "exercises/words/ExoAssemblage.h"
#include "exercises/words/ExoCopieMots.h"
#include "exercises/words/ExoDicteeMots.h"
#include "exercises/words/ExoLectureFlash.h"
#include "exercises/words/ExoReconstitution.h"
#include "exercises/words/ExoTransforme.h"

void InscritExercicesMots()
{
    // Each type of this library registers here: InscritTypeCadre<ExoType>(QStringLiteral("ExoType")).
    InscritTypeCadre<ExoAssemblage>(QStringLiteral("ExoAssemblage"));
    InscritTypeCadre<ExoCopieMots>(QStringLiteral("ExoCopieMots"));
    InscritTypeCadre<ExoDicteeMots>(QStringLiteral("ExoDicteeMots"));
    InscritTypeCadre<ExoLectureFlash>(QStringLiteral("ExoLectureFlash"));
    InscritTypeCadre<ExoReconstitution>(QStringLiteral("ExoReconstitution"));
    // The constructor of ExoTransforme passes this same string to TraitsDuType and dereferences
    // the result, so the name and the class change together.
    InscritTypeCadre<ExoTransforme>(QStringLiteral("ExoTransforme"));
}
