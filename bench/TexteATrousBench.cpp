// A gap-fill page of 300 words with 30 holes: the window loads and shows it, and lays it out
// again after a check (Condense), where each judged hole narrows to its answer.
#include "core/Globals.h"
#include "core/Tag.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/ExoTrous.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

namespace {

// 300 words, one in ten a hole, in lines of 15 words.
QByteArray Texte()
{
    const char* mots[] = {"le", "petit", "chat", "gris", "dort", "sur", "un", "coussin", "bleu", "près",
                          "de", "la", "fenêtre", "ouverte", "ce", "matin", "il", "fait", "beau", "et"};
    QByteArray texte;
    for (int i = 0; i < 300; ++i) {
        const QByteArray mot = QByteArray(mots[i % 20]);
        // The brackets are escaped because the text goes inside an XML element. With 20 words in
        // the cycle, i % 10 == 9 falls on indexes 9 and 19 only, so the holes are "près" and "et",
        // 15 times each.
        texte += i % 10 == 9 ? "&lt;" + mot + "&gt;" : mot;
        texte += i % 15 == 14 ? "\n" : " ";
    }
    return texte;
}

QString Paquet(const QString& dossier)
{
    const QString chemin = dossier + QStringLiteral("/trous.zip");
    // libzip is given this buffer without copying it (last argument 0) and reads it in zip_close,
    // so the bytes must live until then; the static keeps them, built at the first call.
    static const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Exercice><Parametres/><Ecran>"
                                  "<Data.TypePage>Exercice</Data.TypePage><Flag.BilanComptabiliser>1</Flag.BilanComptabiliser>"
                                  "<Texte.Exercice>" + Texte() + "</Texte.Exercice></Ecran></Exercice>";
    int erreur = 0;
    zip_t* archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    zip_file_add(archive, "Lu_Exercice.xml", zip_source_buffer(archive, xml.constData(), xml.size(), 0), ZIP_FL_ENC_UTF_8);
    zip_close(archive);
    return chemin;
}

// The old folders are saved by the member initialisers, which run before the constructor's body
// overwrites the globals. The destructor's body puts them back before the temporary folder is
// removed. A window launched from here should be gone before its Essai.
struct Essai {
    QTemporaryDir dossier;
    QString ancienTampon = DossierTampon;
    QString ancienRessources = DossierRessources;
    QString paquet;
    Essai()
    {
        DossierTampon = dossier.path() + QStringLiteral("/tampon/");
        DossierRessources = dossier.path() + QStringLiteral("/ressources/");
        QDir().mkpath(DossierTampon);
        paquet = Paquet(dossier.path());
    }
    ~Essai()
    {
        DossierTampon = ancienTampon;
        DossierRessources = ancienRessources;
    }
    std::unique_ptr<ExoTrous> Lance() const
    {
        // The request is written again at every launch, before the window is made and loaded, so
        // no launch depends on what an earlier one left in TexteEchange.
        TexteEchange = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + paquet + QStringLiteral("\r\n");
        auto exo = std::make_unique<ExoTrous>();
        exo->Charge();
        return exo;
    }
};

void BM_PageTrousAffichee(benchmark::State& etat)
{
    const Essai essai;
    for (auto _ : etat) {
        // The window dies at the end of each pass, so its destruction is timed along with its
        // loading.
        auto exo = essai.Lance();
        benchmark::DoNotOptimize(exo->SaisieTrou.size());
    }
}
BENCHMARK(BM_PageTrousAffichee)->Unit(benchmark::kMillisecond);

void BM_Condense(benchmark::State& etat)
{
    const Essai essai;
    // Declared after essai, the window is destroyed first, while the folders still point at the
    // package.
    auto exo = essai.Lance();
    // Every hole filled, half of them right: the check judges those and narrows them.
    for (int i = 0; i < exo->SaisieTrou.size(); ++i)
        exo->SaisieTrou[i]->setText(i % 2 ? QStringLiteral("faux") : TagDe(exo->SaisieTrou[i]));
    // The check runs once, outside the timing; the loop then lays out the same judged page over
    // and over.
    exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"))->click();
    for (auto _ : etat)
        exo->Condense();
    etat.counters["trous"] = double(exo->SaisieTrou.size());
}
BENCHMARK(BM_Condense)->Unit(benchmark::kMillisecond);

} // namespace
