#include "fuzz/Harnais.h"

#include "core/Messages.h"
#include "platform/Bureau.h"
#include "platform/Codec1252.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    // No input may open a document or start a program outside the harness.
    RemplaceOuvreurDocuments([](const QString&) { return true; });
    RemplaceLanceurProgrammes([](const QString&) { return true; });
    DossierHarnais();  // made now, so that what earlier runs left goes at start-up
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

namespace {

const char kVerrou[] = "verrou";

// Removes the private folders that earlier runs left: a run that crashed, timed out or was
// killed never reaches the code that removes its own. A live run holds the lock of its folder's
// lock file for as long as it lives, so a folder whose lock can be taken is abandoned. A folder
// without a lock file is one being made, or one from a run too old to have one: it goes once
// nothing has been written in it for ten minutes.
void NettoieDossiersAbandonnes(const QString& base)
{
    const QFileInfoList dossiers =
        QDir(base).entryInfoList({QStringLiteral("lumestra-fuzz-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& info : dossiers) {
        const QByteArray verrou = QFile::encodeName(info.filePath() + QLatin1Char('/') + QLatin1String(kVerrou));
        const int fd = ::open(verrou.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        bool abandonne = false;
        if (fd >= 0) {
            abandonne = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            ::close(fd);
        } else {
            abandonne = info.lastModified().secsTo(QDateTime::currentDateTime()) > 600;
        }
        if (abandonne)
            QDir(info.filePath()).removeRecursively();
    }
}

} // namespace

QString DossierHarnais()
{
    // On a memory file system when there is one: harnesses write a file for every input.
    static const std::unique_ptr<QTemporaryDir> dossier = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        NettoieDossiersAbandonnes(base);
        auto d = std::make_unique<QTemporaryDir>(base + QStringLiteral("/lumestra-fuzz-XXXXXX"));
        if (!d->isValid())
            EchecHarnais("private folder made", __FILE__, __LINE__);
        // Held until the process ends, however it ends: the kernel releases the lock then. The
        // lock file takes its name once locked, so that no other run ever finds it free.
        const QByteArray verrou = QFile::encodeName(d->filePath(QLatin1String(kVerrou)));
        const QByteArray nouveau = verrou + ".nouveau";
        const int fd = ::open(nouveau.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(nouveau.constData(), verrou.constData()) != 0)
            EchecHarnais("private folder locked", __FILE__, __LINE__);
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
