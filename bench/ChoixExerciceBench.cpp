// Opening the exercise chooser: the pupil's file read, the done list built, every line marked.
#include "core/Globals.h"
#include "core/Script.h"
#include "shell/ChoixExerciceLogique.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ChoixExercice_40Exercices_5000Resultats(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString eleve = dossier.path() + QStringLiteral("/0000_elv.txt");
    {
        // The inner block closes the file, and so flushes it, before the timed loop reads it.
        QFile f(eleve);
        f.open(QIODevice::WriteOnly);
        // The literal is cut after \xE9 because the letter a is a hexadecimal digit and would be
        // taken into the escape.
        f.write("[_NOM]L\xE9" "a\r\n[_MOP]\r\n");
        // Sixty names for forty listed exercises: each listed one has 83 or 84 results, and twenty
        // names match no line. Scores run from 010 to 099.
        for (int i = 0; i < 5000; ++i)
            f.write(QByteArray("[DT]20261217|[FC]exercice") + QByteArray::number(i % 60)
                    + ".zip|[ID]DEFAL_001|[N]M|[M]12|[J]10|[F]2|[TP]65|[NM]|[SC]0" + QByteArray::number(10 + i % 90)
                    + "\r\n");
    }
    QString script;
    for (int i = 0; i < 40; ++i)
        script += QStringLiteral("[EXERCICE]ExoDocument¬[DC.TITLE]Exercice %1¬[CHEMIN]\\DEFA\\¬[DC.IDENTIFIER]exercice%1.zip¬"
                                 "[DC.DESCRIPTION]Lire¬[EXE.CODE]1 %1¬|").arg(i);
    for (auto _ : state) {
        // A new list on each turn keeps the reading of the file inside the time.
        ListeFaits faits;
        faits.Charge(eleve);
        QStringList lignes;
        for (const QString& ligne : LignesExercices(script)) {
            QString texte = LigneChoix(ligne, QStringLiteral("A Premiers pas"));
            int score = 0;
            // The mark takes the place of the line's first three characters, which mid(3) drops.
            texte = (faits.Score(LitCle(QStringLiteral("[DC.IDENTIFIER]"), ligne), &score) ? MarqueScore(score)
                                                                                            : MarqueNonFait)
                + texte.mid(3);
            lignes.append(texte);
        }
        benchmark::DoNotOptimize(lignes);
    }
}
BENCHMARK(ChoixExercice_40Exercices_5000Resultats)->Unit(benchmark::kMillisecond);

} // namespace
