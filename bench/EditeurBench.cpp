// The lesson editor with a large catalogue: the lessons pane opened (the catalogue read and the
// first box filled), then a chapter and a section chosen, as the teacher does before each exercise.
#include "core/Globals.h"
#include "core/Script.h"
#include "platform/Codec1252.h"
#include "shell/Editeur.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void Editeur_OuvreLeconsEtChoisitSection_5000Lignes(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString racine = dossier.path() + QLatin1Char('/');
    // Copies of the global paths, put back at the end so that later benchmarks in the process do
    // not inherit the temporary folder.
    const QString anciens[] = {DossierLecons, DossierBases};
    DossierLecons = racine + QStringLiteral("Lecons/");
    DossierBases = racine + QStringLiteral("Bases/");
    QDir().mkpath(DossierLecons + QStringLiteral("M001"));
    QDir().mkpath(DossierBases);
    // The result is carried through every write: after one failure, && skips the later ones and a
    // single test reports it.
    bool ecrit = SauveFichierTexte(DossierLecons + QStringLiteral("M001/descriptif.txt"), QStringLiteral("[TITRE]Lecture\r\n"));
    for (int i = 1; i <= 30; ++i)
        ecrit = ecrit && SauveFichierTexte(DossierLecons + QStringLiteral("M001/L_%1.TXT").arg(i, 3, 10, QLatin1Char('0')),
                                           QStringLiteral("[TITRE]Leçon %1\r\n[SCRIPT]x|\r\n").arg(i));
    // 20 chapters of 25 sections of 10 exercises.
    QString catalogue;
    // 20 x 25 x 10 = 5,000 lines. Numbers are padded to two digits, so chapter 12, section 17,
    // rank 3 names ex_12_17_03.zip.
    for (int c = 1; c <= 20; ++c)
        for (int s = 1; s <= 25; ++s)
            for (int r = 1; r <= 10; ++r)
                catalogue += QStringLiteral("[EXE.CCHAPITRE]%1¬[EXE.CSECTION]%2¬[EXE.RANG]%3¬[EXE.CHAPITRE]%1 - Chapitre %1¬"
                                            "[EXE.SECTION]%2 - Section %2¬[CHEMIN]\\DEFA\\¬[DC.IDENTIFIER]ex_%1_%2_%3.zip¬"
                                            "[EXERCICE]ExoDocument¬[DC.TITLE]Exercice %3¬[DC.DESCRIPTION]Lire un texte¬"
                                            "[EXE.NIVEAUCLASSE]CE1-CE2¬\r\n")
                                 .arg(c, 2, 10, QLatin1Char('0'))
                                 .arg(s, 2, 10, QLatin1Char('0'))
                                 .arg(r, 2, 10, QLatin1Char('0'));
    ecrit = ecrit && SauveFichierTexte(DossierBases + QStringLiteral("Acces_Rapide.dat"), catalogue);
    if (!ecrit)
        state.SkipWithError("the fixture could not be written");

    // Built once the global paths point at the fixture, and outside the loop, so the window's
    // construction is not timed.
    Editeur editeur;
    auto* methodes = editeur.findChild<QListWidget*>(QStringLiteral("Liste_Méthodes"));
    // The row is selected by code, with no mouse click, so the handler is called by hand; the same
    // goes for the two boxes below.
    methodes->setCurrentRow(0);
    editeur.Liste_Méthodes_Click();
    auto* chapitres = editeur.findChild<QComboBox*>(QStringLiteral("ComboChapitre"));
    auto* sections = editeur.findChild<QComboBox*>(QStringLiteral("ComboSection"));
    for (auto _ : state) {
        editeur.Btn_MéthodeModifierLeçons_Click();
        // findText compares the whole text by default, so the box must hold exactly "12"; without
        // a match it gives -1, which would clear the selection.
        chapitres->setCurrentIndex(chapitres->findText(QStringLiteral("12")));
        editeur.ComboChapitre_Click();
        sections->setCurrentIndex(sections->findText(QStringLiteral("17")));
        editeur.ComboSection_Click();
        benchmark::DoNotOptimize(editeur.Fn_RetourneChemin());
        // Closes the pane so that the next turn opens it afresh.
        editeur.Btn_FermerLeçon_Click();
    }
    DossierLecons = anciens[0];
    DossierBases = anciens[1];
}
// Five repetitions, of which only the aggregates, such as mean and median, are printed.
BENCHMARK(Editeur_OuvreLeconsEtChoisitSection_5000Lignes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
