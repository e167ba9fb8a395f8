// Benchmarks run inside an offscreen application, like the tests.
#include "core/HabilleFeuille.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// The process's first window pays once for what every later one finds ready: the platform's
// window set-up, the style, the fonts. A window shown and drawn before any timing keeps that out
// of the first benchmark.
void Echauffe()
{
    QDialog fenetre;
    auto* etiquette = new QLabel(QStringLiteral("Échauffement"), &fenetre);
    etiquette->setFont(QFont(QStringLiteral("Arial"), 12));
    new QPushButton(QStringLiteral("OK"), &fenetre);
    HabilleFeuille(&fenetre);
    fenetre.show();
    QCoreApplication::processEvents();
    fenetre.grab();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Echauffe();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
