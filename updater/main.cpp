#include "core/Globals.h"
#include "core/Traductions.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Remouta"));
    InstalleTraductionsFrancaises(application);
    FixeDossierAppli(QCoreApplication::applicationDirPath());
    TitreProblemeDocument = QStringLiteral("QMT5 - Problème");

    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Remouta"));
    fenetre.resize(640, 480);
    fenetre.show();
    return application.exec();
}
