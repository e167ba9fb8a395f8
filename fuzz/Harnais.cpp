#include "fuzz/Harnais.h"

#include "core/Messages.h"
#include "platform/Codec1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HARNAIS_ADRESSES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HARNAIS_ADRESSES 1
#endif

#if defined(HARNAIS_ADRESSES)
// Caches that the system's font library fills on first use of a font and keeps for the whole
// process, which the leak checker would report after a harness has drawn text.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

void PrepareHarnais()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "fuzz";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);  // lives for the whole run
    RemplaceGestionnaireMessages([](const MessageDemande&) { return ReponseMessage::Non; });
}

QByteArray OctetsDe(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString TexteDe(const uint8_t* data, size_t size)
{
    return DecodeWindows1252(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString TexteDe(const QByteArray& octets)
{
    return DecodeWindows1252(octets);
}

QList<QByteArray> PartiesDe(const uint8_t* data, size_t size, int n)
{
    QList<QByteArray> parties;
    const char* debut = reinterpret_cast<const char*>(data);
    const char* fin = debut + size;
    while (parties.size() < n - 1) {
        const char* coupe = std::find(debut, fin, '\x01');
        parties.append(QByteArray(debut, coupe - debut));
        debut = coupe == fin ? fin : coupe + 1;
    }
    parties.append(QByteArray(debut, fin - debut));
    return parties;
}

QString DossierHarnais()
{
    // On a memory file system when there is one: harnesses write a file for every input.
    static const std::unique_ptr<QTemporaryDir> dossier = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        auto d = std::make_unique<QTemporaryDir>(base + QStringLiteral("/lumestra-fuzz-XXXXXX"));
        if (!d->isValid())
            EchecHarnais("private folder made", __FILE__, __LINE__);
        return d;
    }();
    return dossier->path() + QLatin1Char('/');
}

QString EcritFichierHarnais(const QString& nom, const QByteArray& octets)
{
    const QString chemin = DossierHarnais() + nom;
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        EchecHarnais("input file written", __FILE__, __LINE__);
    return chemin;
}

void EchecHarnais(const char* condition, const char* fichier, int ligne)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", fichier, ligne, condition);
    std::abort();
}
