// Runs the tests inside an offscreen application, so that window tests need no display.
#include "core/Messages.h"
#include "core/Traductions.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstalleTraductionsFrancaises(application);
    // A test that expects a message records it; any other message is a failure, never a wait.
    RemplaceGestionnaireMessages([](const MessageDemande& m) {
        ADD_FAILURE() << "unexpected message: " << m.titre.toStdString() << ": " << m.texte.toStdString();
        return ReponseMessage::Annuler;
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
