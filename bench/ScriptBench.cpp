// Reading keyed-text files: a large file whole, and look-ups in a pupil file.
#include "core/Script.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A file of about the given size made of keyed lines and result lines.
QString FichierExemple(QTemporaryDir& dossier, int lignes)
{
    // The file lies in the caller's temporary folder, so the returned path is good only while that
    // folder lives.
    const QString chemin = dossier.path() + QStringLiteral("/eleve.txt");
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write("[NOM]Dupont Lé\xE9na\r\n[_MOP]0A1B2C\r\n");
    for (int i = 0; i < lignes; ++i)
        f.write(QByteArray("[DA]20261217|[SC]075|[ID]DEFA-L01-") + QByteArray::number(i)
                + "|[NM]|[TI]Lecture d'un texte \xAB court \xBB \x9C|[TE]000512|[NI]M\r\n");
    return chemin;
}

void ChargeFichierTexte_5Mo(benchmark::State& state)
{
    QTemporaryDir dossier;
    // 95 stands for the length of a line, really 94 to 98 bytes by the digits of its number:
    // 55,188 lines, a little over 5 MB.
    const QString chemin = FichierExemple(dossier, 5 * 1024 * 1024 / 95);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChargeFichierTexte(chemin));
    // The rate uses the size of the file on disk, not the 5 MB aimed at.
    state.SetBytesProcessed(state.iterations() * QFile(chemin).size());
}
BENCHMARK(ChargeFichierTexte_5Mo)->Unit(benchmark::kMillisecond);

void LitCle_10000_FichierEleve2000Lignes(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString texte = ChargeFichierTexte(FichierExemple(dossier, 2000));
    // The first two keys stand in the first two lines and the third is nowhere in the file; i % 3
    // shares the 10,000 look-ups almost evenly between them.
    const QString cles[] = {QStringLiteral("[NOM]"), QStringLiteral("[_MOP]"), QStringLiteral("[ABSENTE]")};
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(LitCle(cles[i % 3], texte));
}
BENCHMARK(LitCle_10000_FichierEleve2000Lignes)->Unit(benchmark::kMillisecond);

} // namespace
