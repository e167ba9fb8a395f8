// Pages far larger than the windows hold: a highlighting page of 10,000 words, a colouring page
// of 10,000 colours (each a pot), both loaded and shown (and refused, for they cannot fit); a
// highlighting page of 400 words that its letters, made smaller, fit; a linking page of 1,000
// labels and 250,000 links given up and ended. "Mo" is the most memory the run has held.
#include "PaquetEssai.h"

#include "exercises/numbers/ExoColoriage.h"
#include "exercises/numbers/ExoRelieGraphique.h"
#include "exercises/texts/ExoSurligne.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

QByteArray PageMots(int n)
{
    QByteArray texte;
    for (int i = 0; i < n; ++i)
        texte += i % 10 == 0 ? "&lt;chat&gt; " : "mot ";
    return EcranCompte("<Texte.Exercice>" + texte + "</Texte.Exercice><Texte.DelimiteurJaune>nom</Texte.DelimiteurJaune>"
                       "<Texte.DelimiteurVert>Hors s\xc3\xa9lection</Texte.DelimiteurVert>");
}

QByteArray PageCouleurs(int n)
{
    QByteArray points;
    for (int i = 0; i < n; ++i)
        points += "00010 00010 " + QByteArray::number(100 + i) + "\xc2\xac";
    return EcranCompte("<Texte.ListePoints>" + points + "</Texte.ListePoints><Data.ImageFichier>dessin.png</Data.ImageFichier>");
}

// 500 left-hand labels and 500 right-hand ones, all sharing the code "A": every left one goes
// with every right one.
QByteArray PageLiens()
{
    QByteArray vignettes;
    for (int i = 0; i < 1000; ++i)
        vignettes += QStringLiteral("%1|%2|1|%3A  |e%4").arg(100 + i % 50 * 180, 5, 10, QLatin1Char('0'))
                         .arg(100 + i / 50 * 280, 5, 10, QLatin1Char('0'))
                         .arg(i < 500 ? QLatin1Char('G') : QLatin1Char('D'))
                         .arg(i)
                         .toUtf8()
            + "\xc2\xac";
    return EcranCompte("<Texte.ListeVignettes>" + vignettes + "</Texte.ListeVignettes><Data.ImageFichier>dessin.png</Data.ImageFichier>");
}

template <class Exo>
void Affiche(benchmark::State& etat, const QByteArray& ecran, const QList<QPair<QString, QByteArray>>& autres = {})
{
    const PaquetEssai essai(ecran, autres);
    for (auto _ : etat) {
        auto exo = essai.template Lance<Exo>();
        benchmark::DoNotOptimize(exo.get());
    }
    etat.counters["Mo"] = MemoireMaxiMo();
}

void BM_Surligne10000Mots(benchmark::State& etat) { Affiche<ExoSurligne>(etat, PageMots(10000)); }
void BM_Surligne400Mots(benchmark::State& etat) { Affiche<ExoSurligne>(etat, PageMots(400)); }
void BM_Coloriage10000Godets(benchmark::State& etat)
{
    Affiche<ExoColoriage>(etat, PageCouleurs(10000), {{QStringLiteral("dessin.png"), PngBlanc()}});
}

class Relie : public ExoRelieGraphique {
public:
    using ExoRelieGraphique::ExoRelieGraphique;
    using ExoRelieGraphique::Vérifier;
    using ExoCommun::Btn_Suite;
};

// The give-up draws the 250,000 lines of the solution, then "Terminer" ends the run.
void BM_Relie250000LiensAbandonEtFin(benchmark::State& etat)
{
    const PaquetEssai essai(PageLiens(), {{QStringLiteral("dessin.png"), PngBlanc()}});
    for (auto _ : etat) {
        etat.PauseTiming();
        auto exo = essai.Lance<Relie>();
        etat.ResumeTiming();
        exo->Vérifier(ModeVerification::Passer);
        exo->Btn_Suite->click();
        benchmark::DoNotOptimize(TexteEchange.size());
    }
    etat.counters["Mo"] = MemoireMaxiMo();
}

} // namespace

BENCHMARK(BM_Surligne10000Mots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Surligne400Mots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Coloriage10000Godets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Relie250000LiensAbandonEtFin)->Unit(benchmark::kMillisecond);
