// Pages far larger than the windows hold. For each of the 29 types, a page whose every list
// holds 10,000 items, loaded and shown (or refused), the window drawn: one row a type, the
// processor time, "Mo" the most memory the window took above what the program held before it,
// "controles" the controls the window holds once its page is shown. Then a highlighting page of
// 400 words that its letters, made smaller, fit; a linking page of 1,000 labels and 250,000
// links given up and ended, where "Mo" is the most memory the run has held.
#include "PaquetEssai.h"
#include "numbers/GrandesPagesEssai.h"

#include "exercises/numbers/ExoRelieGraphique.h"
#include "exercises/texts/ExoSurligne.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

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

void BM_Surligne400Mots(benchmark::State& etat) { Affiche<ExoSurligne>(etat, PageMots(400)); }

// The window of the type built, loaded on its page and shown, drawn once; the message that
// refuses a page is closed as it comes up. The window is deleted outside the time.
void BM_GrandePage(benchmark::State& etat, const GrandePage& page)
{
    const PaquetEssai essai(EcranCompte(page.cles), page.fichiers);
    QTimer fermeMessages;
    QObject::connect(&fermeMessages, &QTimer::timeout, [] {
        if (QWidget* message = QApplication::activeModalWidget())
            message->close();
    });
    fermeMessages.start(1);
    for (auto _ : etat) {
        const double repos = MemoireMo();
        RemetPicMemoire();
        essai.Demande();
        std::unique_ptr<QDialog> fenetre(page.construit());
        page.charge(fenetre.get());
        fenetre->show();
        QCoreApplication::processEvents();
        fenetre->repaint();
        etat.PauseTiming();
        etat.counters["Mo"] = PicMemoireMo() - repos;
        etat.counters["controles"] = double(fenetre->findChildren<QWidget*>().size());
        fenetre.reset();
        etat.ResumeTiming();
    }
}

// One row a type, registered before the benchmarks run.
const bool kGrandesPages = [] {
    for (const GrandePage& page : GrandesPages(10000))
        benchmark::RegisterBenchmark((std::string("BM_GrandePage10000/") + page.type).c_str(), BM_GrandePage, page)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(1);
    return true;
}();

class Relie : public ExoRelieGraphique {
public:
    using ExoRelieGraphique::ExoRelieGraphique;
    using ExoRelieGraphique::Vérifier;
    using ExoCommun::Btn_Suite;
};

// The give-up draws the 250,000 lines of the solution, then "Terminer" ends the run.
void BM_Relie250000LiensAbandonEtFin(benchmark::State& etat)
{
    const PaquetEssai essai(PageLiens(), {{QStringLiteral("dessin.png"), PngUni(400, 300, Qt::white)}});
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

BENCHMARK(BM_Surligne400Mots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Relie250000LiensAbandonEtFin)->Unit(benchmark::kMillisecond);
