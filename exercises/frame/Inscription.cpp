#include "exercises/frame/Inscription.h"

#include "core/RegistreExercices.h"
#include "exercises/frame/ExoCommun.h"
#include "exercises/frame/ExoDocument.h"

void InscritExercicesCadre()
{
    // Each type of this library registers here: InscritTypeCadre<ExoType>(QStringLiteral("ExoType")).
    // The document reader is not built on ExoCommun: it loads itself in its constructor.
    InscritExercice(QStringLiteral("ExoDocument"), [](QWidget* parent) -> QDialog* { return new ExoDocument(parent); });
}
