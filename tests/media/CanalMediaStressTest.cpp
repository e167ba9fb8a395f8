// The media channel under a long run of sounds: open, play, wait for the end, close, again and
// again, the program's short sounds in turn as a wave and as MP3, on the real devices. Every wait
// ends with the sound, before the bound that a sound the channel lost would reach. How long the
// window's thread was held and the waits lasted is measured by bench/MediaBench.cpp.
#include "core/ModuleMultimedia.h"
#include "platform/CanalMedia.h"
#include "support/ServeurSon.h"
#include "support/Soutien.h"

#include <QElapsedTimer>

namespace {

constexpr int Cycles = 2000;

void JoueEnBoucle()
{
    RemplaceMoteurMedia(nullptr);
    // As at the program's start: the channel readies its output, and the first sound follows at once.
    MciPrepare();
    const QString alias = QStringLiteral("essai_stress");
    const QString sons[] = {QStringLiteral(LUMESTRA_RESOURCES "Ressources/silence3ms.wav"),
                            QStringLiteral(LUMESTRA_RESOURCES "Ressources/00.mp3")};
    QElapsedTimer chrono;
    int nonFinies = 0;
    qint64 plusLongueAttente = 0;
    for (int i = 0; i < Cycles; ++i) {
        ASSERT_EQ(MciOuvre(nullptr, alias, sons[i % 2], QStringLiteral("MPEGVideo")), MciSucces) << i;
        // The wave plays to its end; the MP3 its first 20 ms.
        ASSERT_EQ(MciJoue(alias, QString(), i % 2 ? QStringLiteral("20") : QString()), MciSucces) << i;
        chrono.start();
        AttendsFinLecture(alias, 10000);
        plusLongueAttente = std::max(plusLongueAttente, chrono.elapsed());
        if (MciEtat(alias) == QLatin1String("playing"))
            ++nonFinies;
        ASSERT_EQ(MciFerme(alias), MciSucces) << i;
    }
    EXPECT_EQ(nonFinies, 0);
    // The sounds last 3 and 20 ms: a wait that reaches the channel's margin lost its sound's end.
    EXPECT_LT(plusLongueAttente, DelaisMedia{}.margeMs) << "a wait lasted until the channel's margin";
}

} // namespace

TEST(CanalMediaStress, NoSoundServer)
{
    // A server that does not exist: the sounds play in silence for their length.
    qputenv("PULSE_SERVER", "unix:/nonexistent/lumestra-sans-serveur");
    JoueEnBoucle();
}

TEST(CanalMediaStress, NullSink)
{
    const ServeurSon serveur;
    if (!serveur.Pret())
        GTEST_SKIP() << "the pulseaudio program is missing: no null sink to play on";
    JoueEnBoucle();
}
