#include "core/ServiceSons.h"
#include "core/Traductions.h"
#include "exercises/frame/Inscription.h"
#include "exercises/numbers/InscriptionNombres.h"
#include "exercises/texts/InscriptionTextes.h"
#include "exercises/words/InscriptionMots.h"
#include "results/InscriptionBilans.h"
#include "shell/ChoixEleve.h"
#include "shell/Editeur.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Lumestra3"));
    InstalleTraductionsFrancaises(application);
    InscritExercicesCadre();
    InscritExercicesMots();
    InscritExercicesTextes();
    InscritExercicesNombres();
    InscritFenetresBilans();
    // The media backend loads now, while the program starts, rather than late on a pupil's first
    // feedback sound.
    PrepareSons();
    InscritEditeur();

    Choix_Elève fenetre;
    // Start-up may end the program before the window shows: a second instance, or a missing
    // folder the user chose not to wait for.
    if (!fenetre.Demarre())
        return 0;
    fenetre.Montre();
    return application.exec();
}
