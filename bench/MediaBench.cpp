// From a sound request (JoueSon, as a click on the oral-instruction button makes it) to the
// sound's first samples at the output: the program's short sounds, WAV and MP3 in turn, played on
// a PulseAudio null sink that the benchmark starts for itself and records. The onset is the first
// sample that is not silent; the first sound's figure also holds the null sink's own start.
// Skipped when the pulseaudio program is missing. Run it alone
// (--benchmark_filter=DelaiPremierSon): the sound system's client connects once per process, and
// a benchmark that played a sound before it would have connected it to no server. The same holds
// for BM_SonsEtVideos below.
#include "core/ModuleMultimedia.h"
#include "core/ServiceSons.h"
#include "platform/CanalMedia.h"
#include "support/Ecoute.h"
#include "support/FichiersMedia.h"
#include "support/LecteurBloquant.h"
#include "support/ServeurSon.h"
#include "support/VeilleGraphique.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double Rang(std::vector<double> valeurs, double part)
{
    std::sort(valeurs.begin(), valeurs.end());
    const auto i = static_cast<size_t>(std::ceil(part * static_cast<double>(valeurs.size()))) - 1;
    return valeurs[std::min(i, valeurs.size() - 1)];
}

void BM_DelaiPremierSon(benchmark::State& etat)
{
    const ServeurSon serveur;
    if (!serveur.Pret()) {
        etat.SkipWithError("no pulseaudio program: the null sink cannot be started");
        return;
    }
    Ecoute ecoute;
    if (!ecoute.Demarre()) {
        etat.SkipWithError("the null sink's recording input is not listed");
        return;
    }
    const QString dossier = QStringLiteral(LUMESTRA_RESSOURCES);
    const QString sons[] = {dossier + QStringLiteral("reussi01.wav"), dossier + QStringLiteral("00.mp3"),
                            dossier + QStringLiteral("echec02.wav"), dossier + QStringLiteral("07.mp3")};
    // The start-up of the program readies the channel first.
    PrepareSons();
    QTest::qWait(1500);

    std::vector<double> delais;
    int muets = 0;
    int sansFin = 0;
    for (auto _ : etat) {
        for (int i = 0; i < 100; ++i) {
            ecoute.Arme();
            const qint64 demande = ecoute.Maintenant();
            Sons().JoueSon(sons[i % 4], 100, 100);
            const bool entendu = QTest::qWaitFor([&] { return ecoute.Debut() >= 0; }, 3000);
            // The sound ends, then a moment of silence parts it from the next.
            if (!QTest::qWaitFor([] { return MciEtat(AliasCanalSon) != QLatin1String("playing"); }, 5000))
                ++sansFin;
            QTest::qWait(400);
            if (entendu)
                delais.push_back(static_cast<double>(ecoute.Debut() - demande) / 1e6);
            else
                ++muets;
        }
    }
    if (delais.empty()) {
        etat.SkipWithError("no sound reached the null sink");
        return;
    }
    etat.counters["first_ms"] = delais.front();
    etat.counters["median_ms"] = Rang(delais, 0.5);
    etat.counters["p99_ms"] = Rang(delais, 0.99);
    etat.counters["max_ms"] = Rang(delais, 1.0);
    etat.counters["silent"] = muets;
    etat.counters["endless"] = sansFin;
}
BENCHMARK(BM_DelaiPremierSon)->Iterations(1)->Unit(benchmark::kMillisecond);

// The lines the media channel writes into the log: one for each medium it gives up.
QMutex verrouAbandons;
int abandons = 0;
QtMessageHandler gestionnairePrecedent = nullptr;

void CompteAbandons(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    if (contexte.category && QByteArray(contexte.category) == "lumestra.media") {
        QMutexLocker verrou(&verrouAbandons);
        ++abandons;
        return;
    }
    if (gestionnairePrecedent)
        gestionnairePrecedent(type, contexte, message);
}

// 200 sounds (the program's short sounds, waited for to their end) and 20 videos of half a second,
// on the channel as the exercises use it, on a null sink when pulseaudio is there. Run it with a
// busy loop on every core to see the channel under load: no medium should be given up
// ("given_up") and the window's thread never held ("held_max_ms"); "wait_max_ms" is the longest
// wait for a sound's end.
void BM_SonsEtVideos(benchmark::State& etat)
{
    const ServeurSon serveur;
    const QString dossier = QStringLiteral(LUMESTRA_RESSOURCES);
    const QString sons[] = {dossier + QStringLiteral("reussi01.wav"), dossier + QStringLiteral("00.mp3"),
                            dossier + QStringLiteral("echec02.wav"), dossier + QStringLiteral("07.mp3")};
    QTemporaryDir temporaire;
    const QString film = temporaire.filePath(QStringLiteral("film.avi"));
    {
        QFile f(film);
        f.open(QIODevice::WriteOnly);
        f.write(VideoAvi(5));
    }
    const bool videos = GStreamerPresent();
    QWidget fenetre;
    fenetre.resize(300, 200);
    fenetre.show();
    {
        QMutexLocker verrou(&verrouAbandons);
        abandons = 0;
    }
    gestionnairePrecedent = qInstallMessageHandler(CompteAbandons);
    const int filsAvant = MoteurMediaQt::FilsAbandonnes();
    qint64 attenteMax = 0;
    qint64 tenueMax = 0;
    for (auto _ : etat) {
        const VeilleGraphique veille;
        for (int i = 0; i < 220; ++i) {
            const bool video = videos && i % 11 == 10;
            if (video)
                Sons().JoueSon(film, 100, 100);
            QElapsedTimer chrono;
            chrono.start();
            if (video)
                AttendsFinLecture(AliasCanalSon, 60000);
            else
                Sons().JoueSonAttente(sons[i % 4], 100, 100);
            attenteMax = std::max(attenteMax, chrono.elapsed());
        }
        MciFerme(AliasCanalSon);
        tenueMax = std::max(tenueMax, veille.PlusLongBlocageMs());
    }
    qInstallMessageHandler(gestionnairePrecedent);
    etat.counters["given_up"] = abandons;
    etat.counters["threads_given_up"] = MoteurMediaQt::FilsAbandonnes() - filsAvant;
    etat.counters["held_max_ms"] = static_cast<double>(tenueMax);
    etat.counters["wait_max_ms"] = static_cast<double>(attenteMax);
    etat.counters["videos"] = videos ? 20 : 0;
}
BENCHMARK(BM_SonsEtVideos)->Iterations(1)->Unit(benchmark::kMillisecond);

// A player stuck in its open (held until the end), under the program's own bounds: ten sounds
// opened, played and waited for, each ending in silence. The tests prove that the window's thread
// goes on while the player stays held; "held_max_ms" is how long that thread went at the most
// without running its events.
void BM_LecteurBloque(benchmark::State& etat)
{
    QTemporaryDir temporaire;
    const QString son = temporaire.filePath(QStringLiteral("son.wav"));
    {
        QFile f(son);
        f.open(QIODevice::WriteOnly);
        f.write(SonWav(200));
    }
    const QString alias = QStringLiteral("son");
    qint64 tenueMax = 0;
    for (auto _ : etat) {
        auto retenue = std::make_shared<Retenue>();
        {
            const VeilleGraphique veille;
            MoteurMediaQt moteur(nullptr, LecteurBloquant::Fabrique(LecteurBloquant::Blocage::Ouverture, retenue));
            RemplaceMoteurMedia(&moteur);
            for (int i = 0; i < 10; ++i) {
                MciOuvre(nullptr, alias, son, QStringLiteral("MPEGVideo"));
                MciJoue(alias, QString(), QString());
                AttendsFinLecture(alias, 60000);
                MciFerme(alias);
            }
            RemplaceMoteurMedia(nullptr);
            tenueMax = std::max(tenueMax, veille.PlusLongBlocageMs());
            retenue->Libere();
        }
    }
    etat.counters["held_max_ms"] = static_cast<double>(tenueMax);
}
BENCHMARK(BM_LecteurBloque)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
