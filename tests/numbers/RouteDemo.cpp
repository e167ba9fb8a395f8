/*
 * Prepares the school copy and the registered exercise types that the route relies on, then hands
 * the caller's work to it as a single step.
 */
#include "RouteDemo.h"

#include "route/RouteEleve.h"

#include "exercises/frame/Inscription.h"
#include "exercises/numbers/InscriptionNombres.h"

QString LigneRunDemo(const DossierTest& d, const QString& lecon, int exercice, const QString& type,
                     const std::function<void(ExoCommun*)>& travail)
{
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();
    InscritExercicesNombres();
    const FinRoute fin = FaitExercice(d.chemin(), {TravailExercice(travail, type)}, exercice, lecon);
    // ASSERT_EQ would not compile in a function returning a value, so a short route still returns
    // its line.
    EXPECT_EQ(fin.etapes, 4);
    return fin.ajout;
}
