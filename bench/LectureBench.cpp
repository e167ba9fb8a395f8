// From the launch to the first page drawn: the reader unpacks its package, reads its page
// description and record template, and draws its page.
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "exercises/frame/ExoDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <list>
#include <zip.h>

namespace {

// The data of the entries must live until the archive is closed.
std::list<QByteArray> donneesEntrees;

void Ajoute(zip_t* archive, const char* nom, const QByteArray& donnees)
{
    const QByteArray& copie = donneesEntrees.emplace_back(donnees);
    zip_source_t* source = zip_source_buffer(archive, copie.constData(), copie.size(), 0);
    zip_file_add(archive, nom, source, ZIP_FL_ENC_UTF_8);
}

// A reading package: its page, a picture, a text, and the padding files that make its size.
QString Paquet(const QString& dossier, int megaoctets)
{
    const QString chemin = dossier + QStringLiteral("/paquet%1.zip").arg(megaoctets);
    int erreur = 0;
    zip_t* archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    Ajoute(archive, "Lu_Exercice.xml",
           "<?xml version=\"1.0\" encoding=\"windows-1252\"?><Exercice><Parametres/><Ecran>"
           "<Data.DocumentFichier>texte.txt</Data.DocumentFichier><Data.ImageFichier>image.png</Data.ImageFichier>"
           "<Data.Explication.Fichier>explication.rtf</Data.Explication.Fichier></Ecran></Exercice>");
    Ajoute(archive, "Meta.xml", "<Lumestra><rdf:RDF><DC.TITLE>Lecture</DC.TITLE></rdf:RDF></Lumestra>");
    Ajoute(archive, "texte.txt", QByteArray("Le chat dort au soleil.\r\n").repeated(200));
    Ajoute(archive, "explication.rtf",
           "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs28 Lis le texte.\\par\r\n}");
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QByteArray png;
    {
        QFile tampon(dossier + QStringLiteral("/image.png"));
        image.save(tampon.fileName());
        tampon.open(QIODevice::ReadOnly);
        png = tampon.readAll();
    }
    Ajoute(archive, "image.png", png);
    // Sounds and pictures that do not compress, to the size asked.
    QByteArray bruit(1024 * 1024, Qt::Uninitialized);
    for (int m = 0; m < megaoctets; ++m) {
        quint32 x = 2463534242u + m;
        for (char& c : bruit) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = static_cast<char>(x);
        }
        Ajoute(archive, QStringLiteral("sons/son%1.wav").arg(m).toUtf8().constData(), bruit);
    }
    zip_close(archive);
    donneesEntrees.clear();
    return chemin;
}

void Lecture_OuverturePremierePage(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString paquet = Paquet(dossier.path(), static_cast<int>(state.range(0)));
    DossierTampon = dossier.path() + QStringLiteral("/tampon/");
    QDir().mkpath(DossierTampon);
    for (auto _ : state) {
        TexteEchange = DemandeExercice(paquet);
        ExoDocument exo;
        benchmark::DoNotOptimize(exo.page());
    }
}
BENCHMARK(Lecture_OuverturePremierePage)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
