// A give-up that shows thousands of answers: the page of 10,000 targets is judged, its first misses
// shown one by one with their sound (30 ms each here, at most the pace of a sequence), the rest at
// once. The time is the whole give-up; "Mo" the most memory the run has held.
#include "PaquetEssai.h"

#include "core/SequenceRythmee.h"
#include "exercises/numbers/ExoPointe.h"
#include "numbers/GrandesPagesEssai.h"
#include "support/FichiersMedia.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

class Pointe : public ExoPointe {
public:
    using ExoPointe::ExoPointe;
    using ExoPointe::Vérifier;
};

void BM_Pointe10000CiblesAbandon(benchmark::State& etat)
{
    QStringList zones;
    for (int i = 0; i < 10000; ++i)
        zones << QStringLiteral("X%1 Y%2 L00015 H00015 G2").arg(i % 100 * 30, 5, 10, QLatin1Char('0')).arg(i / 100 * 15, 5, 10, QLatin1Char('0'));
    const PaquetEssai essai(EcranCompte("<Texte.ListePoints>" + zones.join(QLatin1Char('|')).toUtf8()
                                        + "</Texte.ListePoints><Data.ImageFichier>ferme.png</Data.ImageFichier>"),
                            {{QStringLiteral("ferme.png"), PngUni(400, 300, Qt::white)}});
    QDir().mkpath(DossierRessources);
    QFile son(DossierRessources + QStringLiteral("echec01.wav"));
    son.open(QIODevice::WriteOnly);
    son.write(SonWav(30));
    son.close();
    for (auto _ : etat) {
        etat.PauseTiming();
        auto exo = essai.Lance<Pointe>();
        exo->show();
        etat.ResumeTiming();
        // The give-up as the frame runs it, in a paced sequence.
        const SequenceRythmee sequence(exo.get());
        exo->Vérifier(ModeVerification::Passer);
    }
    etat.counters["Mo"] = MemoireMaxiMo();
}

} // namespace

BENCHMARK(BM_Pointe10000CiblesAbandon)->Unit(benchmark::kMillisecond);
