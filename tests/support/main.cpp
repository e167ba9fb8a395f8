// Runs the tests inside an offscreen application, so that window tests need no display.
#include "core/Messages.h"
#include "core/Traductions.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// GCC says it builds with AddressSanitizer by a macro, clang by a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ESSAIS_ADRESSES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ESSAIS_ADRESSES 1
#endif

#if defined(ESSAIS_ADRESSES)
// Allocations that libraries keep for the whole process, which the leak checker would report
// when a test has played a sound or a video: GLib and GStreamer's registries, the sound system's
// client, and the picture buffer that Qt 6.4's video window keeps when it draws without a
// graphics back end (offscreen).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgstreamer-1.0.so\n"
           "leak:libpulse.so\n"
           "leak:libpulsecommon\n"
           "leak:libQt6Multimedia.so\n";
}
#endif

namespace {

// Puts the program's folders and TexteEchange back after each test.
class RemetDossiers : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { garde_ = std::make_unique<DossiersEssai>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { garde_.reset(); }
    std::unique_ptr<DossiersEssai> garde_;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstalleTraductionsFrancaises(application);
    // What the program keeps between runs (the unpacking records) goes to a folder of this run.
    QTemporaryDir etat;
    qputenv("XDG_STATE_HOME", QFile::encodeName(etat.path()));
    // A test that expects a message records it; any other message is a failure, never a wait.
    RemplaceGestionnaireMessages([](const MessageDemande& m) {
        ADD_FAILURE() << "unexpected message: " << m.titre.toStdString() << ": " << m.texte.toStdString();
        return ReponseMessage::Annuler;
    });
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RemetDossiers);
    return RUN_ALL_TESTS();
}
