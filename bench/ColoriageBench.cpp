// The flood fill of a region on a 1920 x 1080 drawing: one region covering the whole picture,
// and a comb whose teeth two pixels wide make a span of two pixels on every row of each tooth.
#include "exercises/numbers/Coloriage.h"

#include <benchmark/benchmark.h>

namespace {

QImage Plein()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A back two rows high along the top, teeth two pixels wide every four pixels below it.
QImage Peigne()
{
    QImage image = Plein();
    for (int y = 2; y < image.height(); ++y)
        for (int x = 2; x < image.width(); x += 4) {
            image.setPixel(x, y, qRgb(0, 0, 0));
            image.setPixel(x + 1, y, qRgb(0, 0, 0));
        }
    return image;
}

// Each turn repaints the same region in the other colour, so no copy is timed.
void Remplissage(benchmark::State& etat, QImage image)
{
    bool rouge = true;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(RemplirZone(image, 0, 0, rouge ? Qt::red : Qt::white));
        rouge = !rouge;
    }
}

// A hatch leaves the region's other pixels as they were: each turn hatches a fresh copy.
void Hachure(benchmark::State& etat, const QImage& modele)
{
    for (auto _ : etat) {
        etat.PauseTiming();
        QImage image = modele.copy();
        etat.ResumeTiming();
        benchmark::DoNotOptimize(RemplirZoneHachuree(image, 0, 0, Qt::red));
    }
}

void BM_RemplirZone_Plein(benchmark::State& etat) { Remplissage(etat, Plein()); }
void BM_RemplirZone_Peigne(benchmark::State& etat) { Remplissage(etat, Peigne()); }
void BM_RemplirZoneHachuree_Plein(benchmark::State& etat) { Hachure(etat, Plein()); }
void BM_RemplirZoneHachuree_Peigne(benchmark::State& etat) { Hachure(etat, Peigne()); }

} // namespace

BENCHMARK(BM_RemplirZone_Plein)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemplirZone_Peigne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemplirZoneHachuree_Plein)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemplirZoneHachuree_Peigne)->Unit(benchmark::kMillisecond);
