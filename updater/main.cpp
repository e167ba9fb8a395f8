/*
 * Starts the updater: it prepares the application object and shared settings, then shows the
 * Depart_RMO window and runs the event loop until its arret signal quits.
 */
#include "core/Globals.h"
#include "core/Traductions.h"
#include "updater/DepartRMO.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Remouta"));
    InstalleTraductionsFrancaises(application);
    // Must come before DossierAppli() is read below.
    FixeDossierAppli(QCoreApplication::applicationDirPath());
    TitreProblemeDocument = QStringLiteral("QMT5 - Problème");

    Depart_RMO fenetre(DossiersDepuis(DossierAppli), RegleSignatureParametres());
    QObject::connect(&fenetre, &Depart_RMO::arret, &application, &QCoreApplication::quit);
    fenetre.show();
    return application.exec();
}
