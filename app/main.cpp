#include "core/Globals.h"
#include "core/Traductions.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Lumestra3"));
    InstalleTraductionsFrancaises(application);
    FixeDossierAppli(QCoreApplication::applicationDirPath());

    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Lumestra3"));
    fenetre.resize(800, 600);
    fenetre.show();
    return application.exec();
}
