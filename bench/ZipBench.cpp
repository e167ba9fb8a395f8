// Unpacking a 20 MB package of 200 entries (pictures and sounds) into an emptied folder, and
// Debian's unzip doing the same with the same archive on the same disk.
#include "core/EncapsulationZip.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cmath>
#include <functional>
#include <cstring>
#include <random>

namespace {

// The size aimed at for the contents before compression; the sounds are sized to fill what the
// other entries leave.
constexpr qint64 TaillePaquet = 20 * 1024 * 1024;
// 99 pictures, 99 sounds and the two XML files make the 200 entries.
constexpr int Images = 99;
constexpr int Sons = 99;

// The generator is shared with the other entries, so each picture depends on the draws made before
// it: changing the order or number of draws changes all that follows.
QByteArray Image(int n, std::mt19937& alea)
{
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient degrade(0, 0, 480, 360);
    degrade.setColorAt(0, QColor::fromHsv((n * 37) % 360, 120, 240));
    degrade.setColorAt(1, QColor::fromHsv((n * 91) % 360, 200, 120));
    p.fillRect(image.rect(), degrade);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor::fromRgb(alea()));
        p.drawEllipse(static_cast<int>(alea() % 480), static_cast<int>(alea() % 360), 20 + static_cast<int>(alea() % 80), 20 + static_cast<int>(alea() % 80));
    }
    // The painter lets go of the image before its pixels are changed directly.
    p.end();
    // On every other row, about one pixel in four has the low four bits of its red, green and blue
    // flipped at random: no channel moves by more than 15.
    for (int y = 0; y < image.height(); y += 2)   // grain, as in a photograph
        for (int x = 0; x < image.width(); ++x)
            if (alea() % 4 == 0)
                image.setPixel(x, y, image.pixel(x, y) ^ (alea() & 0x0F0F0F));
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", 90);
    return octets;
}

// A 16-bit mono wave of the given size: a tune with a little noise.
QByteArray Son(qint64 taille, int n, std::mt19937& alea)
{
    // 44 bytes of header, then two per sample. The division rounds down, so an odd size comes out
    // one byte short: 1001 gives 478 samples and 1000 bytes. The size must not be under 44.
    const qint64 echantillons = (taille - 44) / 2;
    QByteArray octets(44 + echantillons * 2, '\0');
    char* d = octets.data();
    // The header fields and samples are little-endian in a wave file, whatever the machine's own
    // order.
    auto ecrit32 = [&](int pos, quint32 v) { qToLittleEndian(v, d + pos); };
    auto ecrit16 = [&](int pos, quint16 v) { qToLittleEndian(v, d + pos); };
    std::memcpy(d, "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself.
    ecrit32(4, static_cast<quint32>(octets.size() - 8));
    std::memcpy(d + 8, "WAVEfmt ", 8);
    ecrit32(16, 16);
    ecrit16(20, 1);
    ecrit16(22, 1);
    ecrit32(24, 22050);
    // Bytes per second: 22,050 samples of 2 bytes.
    ecrit32(28, 44100);
    ecrit16(32, 2);
    ecrit16(34, 16);
    std::memcpy(d + 36, "data", 4);
    ecrit32(40, static_cast<quint32>(echantillons * 2));
    std::normal_distribution<double> bruit(0, 300);
    for (qint64 i = 0; i < echantillons; ++i) {
        // The note climbs a semitone every 5512 samples, about a quarter of a second, and falls
        // back to 220 Hz after twelve; n shifts the start. For n = 3 and i = 11024 the step is 5,
        // about 294 Hz.
        const double note = 220.0 * std::pow(2.0, ((i / 5512 + n) % 12) / 12.0);
        // A peak of 8000 with noise of deviation 300 stays far below 32,767, so the cast to 16
        // bits does not overflow.
        const double v = 8000 * std::sin(2 * M_PI * note * static_cast<double>(i) / 22050) + bruit(alea);
        qToLittleEndian(static_cast<qint16>(std::lround(v)), d + 44 + 2 * i);
    }
    return octets;
}

// The package, made once: Lu_Exercice.xml, Meta.xml, pictures in images/, sounds in sons/.
const QString& Paquet()
{
    // Both statics last until the program ends, so the benchmarks share one archive, and the
    // folder, made first, outlives the path.
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        std::mt19937 alea(20250101);
        QList<QPair<QByteArray, QByteArray>> entrees;
        entrees.append({QByteArray("Lu_Exercice.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Lumestra>")
                                               .append(QByteArray("<Ecran/>\r\n").repeated(400)).append("</Lumestra>")});
        entrees.append({QByteArray("Meta.xml"), QByteArray("<?xml version=\"1.0\"?>\r\n<Lumestra><Exe><Titre>Banc</Titre></Exe></Lumestra>")});
        qint64 total = entrees[0].second.size() + entrees[1].second.size();
        for (int i = 0; i < Images; ++i) {
            entrees.append({QByteArray("images/photo") + QByteArray::number(i) + ".jpg", Image(i, alea)});
            total += entrees.last().second.size();
        }
        // The sounds share equally what the XML and pictures leave, so total must be known by now.
        // Rounding here and in Son leaves the contents at most 197 bytes under TaillePaquet.
        const qint64 parSon = (TaillePaquet - total) / Sons;
        for (int i = 0; i < Sons; ++i)
            entrees.append({QByteArray("sons/son") + QByteArray::number(i) + ".wav", Son(parSon, i, alea)});

        const QString archive = dossier.path() + QStringLiteral("/paquet.zip");
        int erreur = 0;
        zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
        // The sources point into entrees without copying, so the list must stay unchanged until
        // zip_close has read it.
        for (const auto& [nom, donnees] : entrees)
            zip_file_add(z, nom.constData(), zip_source_buffer(z, donnees.constData(), static_cast<zip_uint64_t>(donnees.size()), 0), ZIP_FL_ENC_CP437);
        zip_close(z);
        return archive;
    }();
    return chemin;
}

// Unpacks the package into a folder emptied before each run: only the unpacking is timed.
void Deballe(benchmark::State& state, const QString& sousDossier,
             const std::function<bool(const QString& archive, const QString& cible)>& deballe)
{
    // Asked for before the loop, so the building of the package on the first call is not timed.
    const QString archive = Paquet();
    // The target lies beside the archive, which keeps both on the same disk.
    const QString cible = QFileInfo(archive).absolutePath() + QLatin1Char('/') + sousDossier + QLatin1Char('/');
    for (auto _ : state) {
        state.PauseTiming();
        QDir(cible).removeRecursively();
        QDir().mkpath(cible);
        state.ResumeTiming();
        if (!deballe(archive, cible))
            state.SkipWithError("unpacking failed");
    }
    // The rate counts the unpacked bytes; the counter below gives the size of the compressed
    // archive.
    state.SetBytesProcessed(state.iterations() * TaillePaquet);
    state.counters["archive_Mo"] = static_cast<double>(QFileInfo(archive).size()) / (1024 * 1024);
}

void DezippeDans_Paquet20Mo(benchmark::State& state)
{
    Deballe(state, QStringLiteral("Tampon"), [](const QString& archive, const QString& cible) {
        return DezippeDans(cible, archive) == CodeZip::Reussi;
    });
}
BENCHMARK(DezippeDans_Paquet20Mo)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);

// The process start is part of what unzip costs, as when it is run from a shell.
void UnzipDebian_Paquet20Mo(benchmark::State& state)
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) {
        state.SkipWithError("unzip is not installed");
        return;
    }
    Deballe(state, QStringLiteral("Unzip"), [&](const QString& archive, const QString& cible) {
        // -o keeps unzip from stopping to ask before overwriting, and -q keeps its listing out of
        // the time. The call waits for the process, and a failed start or a crash gives a negative
        // code, so only 0 passes.
        return QProcess::execute(unzip, {QStringLiteral("-o"), QStringLiteral("-q"), archive, QStringLiteral("-d"), cible}) == 0;
    });
}
// Wall-clock time is needed here: unzip works in another process, whose processor time is not
// counted in this one's.
BENCHMARK(UnzipDebian_Paquet20Mo)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace
