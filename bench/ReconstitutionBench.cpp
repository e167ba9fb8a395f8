// A text reconstitution of 400 words: one word typed and validated, which reveals it and lays the
// whole text out again (PlaceMots). No feedback sound is installed, so nothing waits for one.
#include "core/Globals.h"
#include "exercises/words/ExoReconstitution.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

namespace {

constexpr int kMots = 400;

// 400 different words, in lines of 12 words with a full stop now and then.
QStringList Mots()
{
    const char* racines[] = {"chat", "lune", "sac", "loup", "pomme", "vent", "mer", "bateau", "arbre", "livre"};
    QStringList mots;
    for (int i = 0; i < kMots; ++i)
        mots << QString::fromLatin1(racines[i % 10]) + QString::number(i / 10);
    return mots;
}

QString Paquet(const QString& dossier)
{
    QByteArray texte;
    const QStringList mots = Mots();
    for (int i = 0; i < kMots; ++i)
        texte += mots[i].toUtf8() + (i % 12 == 11 ? ".\n" : i % 5 == 4 ? ", " : " ");
    const QString chemin = dossier + QStringLiteral("/texte.zip");
    static QByteArray xml;
    xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Exercice><Parametres/><Ecran>"
          "<Data.TypePage>Exercice</Data.TypePage><Flag.BilanComptabiliser>1</Flag.BilanComptabiliser>"
          "<Texte.Exercice>" + texte + "</Texte.Exercice></Ecran></Exercice>";
    int erreur = 0;
    zip_t* archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    zip_file_add(archive, "Lu_Exercice.xml", zip_source_buffer(archive, xml.constData(), xml.size(), 0), ZIP_FL_ENC_UTF_8);
    zip_close(archive);
    return chemin;
}

void BM_MotValide(benchmark::State& etat)
{
    QTemporaryDir dossier;
    const QString ancienTampon = DossierTampon;
    const QString ancienRessources = DossierRessources;
    DossierTampon = dossier.path() + QStringLiteral("/tampon/");
    DossierRessources = dossier.path() + QStringLiteral("/ressources/");
    QDir().mkpath(DossierTampon);
    const QString paquet = Paquet(dossier.path());
    const QStringList mots = Mots();
    const auto lance = [&paquet] {
        TexteEchange = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + paquet + QStringLiteral("\r\n");
        auto exo = std::make_unique<ExoReconstitution>();
        exo->Charge();
        return exo;
    };
    auto exo = lance();
    int suivant = 0;
    for (auto _ : etat) {
        if (suivant == kMots - 1) {
            // The last word would end the page: a new page takes over, untimed.
            etat.PauseTiming();
            exo = lance();
            suivant = 0;
            etat.ResumeTiming();
        }
        exo->Saisie_Mot->setText(mots[suivant++]);
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"))->click();
        benchmark::DoNotOptimize(exo->Texte().Restants());
    }
    exo.reset();
    DossierTampon = ancienTampon;
    DossierRessources = ancienRessources;
}
BENCHMARK(BM_MotValide)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
