// A pupil's file as the programs read it back: any bytes as the file of pupil 01 of group 00,
// read by the exercise chooser (best score of each exercise done), the pupil results window (its
// entries, rows and CSV export), the group results window (its lines, the three rankings and
// their CSV export) and the new-year export. Every reader takes exactly the result lines (the
// lines that begin with "[DT]"), never the pupil's own keys, and what it makes stays in
// proportion to the file.
// Input: the file.
#include "fuzz/Harnais.h"

#include "core/Globals.h"
#include "core/Script.h"
#include "results/ResultatsEleve.h"
#include "results/ResultatsGroupe.h"
#include "results/TitresResultats.h"
#include "shell/ChoixExerciceLogique.h"
#include "shell/NouvelleAnnee.h"

#include <QDir>

namespace {

// What one reading may make of a file of n bytes: titles of the demo lessons added to each line
// and numbers written out, never more.
qsizetype Borne(qsizetype n)
{
    return 1000 * n + 100000;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    // The demo's methods and lessons give the titles; the school folder is the harness's.
    FixeDossierAppli(QStringLiteral(LUMESTRA_SOURCES "resources/"));
    DossierEtablissement = DossierHarnais() + QStringLiteral("ecole/");
    DossierDocuments = DossierHarnais() + QStringLiteral("docs/");
    QDir().mkpath(DossierEtablissement);
    QDir().mkpath(DossierDocuments);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString fichier = EcritFichierHarnais(QStringLiteral("ecole/0001_elv.txt"), OctetsDe(data, size));
    const QString texte = ChargeFichierTexte(fichier);
    qsizetype resultats = 0, notes = 0;
    for (const QString& ligne : texte.split(QStringLiteral("\r\n"))) {
        if (!ligne.startsWith(QLatin1String("[DT]")))
            continue;
        ++resultats;
        if (!LitCle(QStringLiteral("[SC]"), QString(ligne).replace(QLatin1Char('|'), QStringLiteral("\r\n"))).isEmpty())
            ++notes;
    }

    // The chooser: one best score for each exercise done.
    ListeFaits faits;
    faits.Charge(fichier);
    EXIGE(faits.Nombre() <= resultats);
    for (const QString& ligne : LignesResultat(texte)) {
        int score = 0;
        EXIGE(faits.Score(LitCle(QStringLiteral("[FC]"), ligne), &score));
        const QString marque = MarqueScore(score);
        EXIGE(marque.isEmpty() == (score < 0 || score > 100));
    }

    // The pupil results window and its CSV export.
    TitresResultats titres;
    const QStringList entrees = ChargeBilan(fichier, titres);
    EXIGE(entrees.size() == notes);
    for (const QString& entree : entrees) {
        const RangeeResultat rangee = RangeeEntree(entree);
        EXIGE(rangee.pourcentBarre >= 2 && rangee.pourcentBarre >= rangee.score);
        EXIGE(rangee.legende.size() <= 85);
    }
    const QString csv = TexteBilanEleve(fichier, QStringLiteral("Zoé"), QStringLiteral(";"), titres);
    EXIGE(csv.size() <= Borne(size));
    EXIGE(csv.count(QStringLiteral("\r\n")) >= resultats + 1);

    // The group results window: the lines, the three rankings, the CSV export.
    const ResultatsGroupe groupe = ChargeResultatsGroupe(QStringLiteral("00"));
    EXIGE(groupe.lignes.size() == resultats);
    for (int statistique : {MoyenneGenerale, SansErreur, NombreRealises}) {
        const QStringList classement = CalculeClassement(groupe, QStringLiteral("00000000"), statistique);
        EXIGE(classement.size() <= 1);
        const QString bilan = TexteBilanGroupe(classement, QStringLiteral(";"));
        EXIGE(bilan.size() <= Borne(size));
    }

    // The new-year export: each result line once, after the pupil's group and number.
    const QString export_ = TexteExportBilans();
    EXIGE(export_.size() <= Borne(size));
    QStringList lignesExport = export_.split(QStringLiteral("\r\n"));
    EXIGE(lignesExport.takeLast().isEmpty());
    EXIGE(lignesExport.size() == resultats);
    for (const QString& ligne : lignesExport)
        EXIGE(ligne.startsWith(QLatin1String("[GE]0001[DT]")));
    return 0;
}
