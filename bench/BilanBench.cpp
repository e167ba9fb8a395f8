// The results windows on a busy school: a group of 32 pupils with 5,000 result lines each, from
// opening the group window to the ranking shown by "&Afficher"; a pupil's window on 5,000 lines.
#include "core/Globals.h"
#include "core/Script.h"
#include "results/Bilan.h"
#include "results/BilanHistogramme.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Stops the whole run on a failed write, since figures taken on a half-written school would mean
// nothing.
void Ecrit(const QString& chemin, const QString& texte)
{
    if (!SauveFichierTexte(chemin, texte))
        qFatal("cannot write %s", qPrintable(chemin));
}

// A school of one group: 32 pupil files of 5,000 lines over ten lessons of a method.
class EcoleChargee {
public:
    EcoleChargee()
    {
        // The order here is the one the destructor reads back by index: establishment, lessons,
        // documents.
        anciens_ = {DossierEtablissement, DossierLecons, DossierDocuments};
        // The trailing slash matters: the paths below are made by plain concatenation.
        const QString racine = dossier_.path() + QLatin1Char('/');
        DossierEtablissement = racine + QStringLiteral("ecole/");
        DossierLecons = racine + QStringLiteral("Lecons/");
        DossierDocuments = racine + QStringLiteral("docs/");
        QDir().mkpath(DossierEtablissement);
        QDir().mkpath(DossierLecons + QStringLiteral("DEFA"));
        Ecrit(DossierLecons + QStringLiteral("DEFA/descriptif.txt"), QStringLiteral("[TITRE]Découverte\r\n"));
        for (int l = 0; l < 10; ++l) {
            QString script;
            // Every lesson gets the same six exercises, exercice0.zip to exercice5.zip, the names
            // that the result lines carry in [FC].
            for (int e = 0; e < 6; ++e)
                script += QStringLiteral("[EXERCICE]ExoDocument¬[DC.TITLE]Exercice %1¬[DC.IDENTIFIER]exercice%1.zip¬|").arg(e);
            Ecrit(DossierLecons + QStringLiteral("DEFA/L_00%1.txt").arg(l),
                  QStringLiteral("[TITRE]Leçon %1\r\n[SCRIPT]").arg(l) + script + QStringLiteral("\r\n"));
        }
        Ecrit(DossierEtablissement + QStringLiteral("00___grp.txt"), QStringLiteral("[NOM]CM2\r\n"));
        for (int p = 0; p < 32; ++p) {
            // The names run from 0000_elv.txt to 0031_elv.txt and share the prefix 00 with the
            // group's file.
            QFile f(DossierEtablissement + QStringLiteral("00%1_elv.txt").arg(p, 2, 10, QLatin1Char('0')));
            f.open(QIODevice::WriteOnly);
            // QFile writes these bytes unconverted, so the accented letters are given as
            // single-byte codes, not as UTF-8.
            f.write("[_NOM]\xC9l\xE8ve " + QByteArray::number(p) + "\r\n[_MOP]\r\n");
            // [ID] joins the method's folder and a lesson's file name, as in DEFAL_003. Scores
            // stay within 0 to 100 and are padded to three digits: pupil 7's first line gives 100
            // - 7 = 93, written 093. As 7 and 101 share no factor, any 101 lines in a row hold
            // each score once.
            for (int i = 0; i < 5000; ++i)
                f.write("[DT]2026" + QByteArray::number(1001 + i % 60) + "|[FC]exercice" + QByteArray::number(i % 6)
                        + ".zip|[ID]DEFAL_00" + QByteArray::number(i % 10) + "|[N]M|[M]12|[J]10|[F]2|[TP]65|[NM]|[SC]"
                        + QByteArray::number(100 - (i * 7 + p) % 101).rightJustified(3, '0') + "\r\n");
        }
    }
    // The body runs before the members are destroyed, so the globals stop naming the temporary
    // folder before it is deleted.
    ~EcoleChargee()
    {
        DossierEtablissement = anciens_[0];
        DossierLecons = anciens_[1];
        DossierDocuments = anciens_[2];
    }
    EcoleChargee(const EcoleChargee&) = delete;
    EcoleChargee& operator=(const EcoleChargee&) = delete;

private:
    QTemporaryDir dossier_;
    QStringList anciens_;
};

void Bilan_32Eleves_5000Resultats_JusquAuClassement(benchmark::State& state)
{
    // Built outside the loop, so writing the 160,000 result lines is not timed.
    const EcoleChargee ecole;
    for (auto _ : state) {
        Bilan fenetre(nullptr, QDate(2026, 12, 17));
        // click() runs directly connected slots before it returns, so the list can be checked on
        // the next line.
        fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Actualiser"))->click();
        if (fenetre.Liste_Items().size() != 32)
            state.SkipWithError("the ranking does not hold the 32 pupils");
    }
}
BENCHMARK(Bilan_32Eleves_5000Resultats_JusquAuClassement)->Unit(benchmark::kMillisecond);

void BilanHistogramme_5000Resultats(benchmark::State& state)
{
    const EcoleChargee ecole;
    const QString eleve = DossierEtablissement + QStringLiteral("0007_elv.txt");
    for (auto _ : state) {
        // The window's constructor takes no argument; the request is left in the global
        // TexteEchange first, on every turn.
        TexteEchange = DemandeBilanEleve(eleve, QStringLiteral("Élève 7"));
        Bilan_Histogramme fenetre;
        if (fenetre.Liste_Items().size() != 5000)
            state.SkipWithError("the list does not hold the 5,000 results");
    }
}
BENCHMARK(BilanHistogramme_5000Resultats)->Unit(benchmark::kMillisecond);

} // namespace
