// A screen reader walking a large page: the pointing page of 10,000 zones shown, then each child
// of its picture asked for as a reader asks (the child, its index in the picture, its name), once,
// on a page just shown, so that the reading order is made during the walk. The processor time is
// the walk's alone; "enfants" the children walked.
#include "PaquetEssai.h"
#include "numbers/GrandesPagesEssai.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_LecteurParcourt10000Zones(benchmark::State& etat)
{
    GrandePage pointe;
    for (const GrandePage& page : GrandesPages(10000))
        if (qstrcmp(page.type, "ExoPointe") == 0)
            pointe = page;
    const PaquetEssai essai(EcranCompte(pointe.cles), pointe.fichiers);
    int enfants = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        essai.Demande();
        std::unique_ptr<QDialog> fenetre(pointe.construit());
        pointe.charge(fenetre.get());
        fenetre->show();
        QCoreApplication::processEvents();
        QAccessibleInterface* dessin = QAccessible::queryAccessibleInterface(fenetre->findChild<QWidget*>(QStringLiteral("Dessin")));
        etat.ResumeTiming();
        enfants = dessin->childCount();
        for (int i = 0; i < enfants; ++i) {
            QAccessibleInterface* enfant = dessin->child(i);
            benchmark::DoNotOptimize(dessin->indexOfChild(enfant));
            benchmark::DoNotOptimize(enfant->text(QAccessible::Name));
        }
        etat.PauseTiming();
        fenetre.reset();
        etat.ResumeTiming();
    }
    etat.counters["enfants"] = enfants;
}

} // namespace

BENCHMARK(BM_LecteurParcourt10000Zones)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
