// Sound files whose format no sound card plays: refused before any decoder, player or output sees
// them, on every road to a player, and the program goes on.
#include "core/ModuleMultimedia.h"
#include "platform/CanalMedia.h"
#include "platform/FormatSon.h"
#include "platform/LecteurMediaQt.h"
#include "support/Ecoute.h"
#include "support/FichiersMedia.h"
#include "support/LecteurBloquant.h"
#include "support/ServeurSon.h"
#include "support/Soutien.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {

// Fields of a wave's "fmt " chunk in SonWav's files: the chunk's size at 16, the coding at 20, the
// channels at 22, the sample rate at 24, the byte rate at 28, the block align at 32, the bits of
// a sample at 34; the samples from 44.

// A wave of 300 ms at 8000 Hz, mono, 16 bits, whose header then says another rate, channel count
// or sample size, with the byte rate and block align that go with them: only the field named is
// out of bounds.
QByteArray WavDit(quint32 frequence, quint16 canaux, quint16 bits, quint16 codage = 1)
{
    const quint32 trame = quint32(canaux) * bits / 8;
    QByteArray w = AvecChamp16(AvecChamp16(SonWav(300), 20, codage), 22, canaux);
    w = AvecChamp32(AvecChamp32(w, 24, frequence), 28, quint32(quint64(frequence) * trame));
    return AvecChamp16(AvecChamp16(w, 32, quint16(trame)), 34, bits);
}

// IMA ADPCM at 8000 Hz, mono, 4 bits a sample, with that byte rate and block align.
QByteArray Adpcm(quint32 octetsParSeconde, quint16 alignement)
{
    return AvecChamp16(AvecChamp32(WavDit(8000, 1, 4, 0x11), 28, octetsParSeconde), 32, alignement);
}

// The extensible form of a wave: cbSize 22, valid bits, channel mask, and the coding's GUID.
QByteArray WavExtensible(quint16 codage, quint16 bits, quint16 bitsValides)
{
    QByteArray w = WavDit(8000, 1, bits, 0xFFFE);
    QByteArray suite(24, '\0');
    qToLittleEndian<quint16>(22, suite.data());
    qToLittleEndian<quint16>(bitsValides, suite.data() + 2);
    qToLittleEndian<quint32>(4, suite.data() + 4);
    qToLittleEndian<quint16>(codage, suite.data() + 8);
    suite.replace(10, 14, QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14));
    w.insert(36, suite);
    return AvecChamp32(AvecChamp32(w, 16, 40), 4, quint32(w.size() - 8));
}

// MPEG audio frames with silent contents after their header.
QByteArray TramesMpeg(const QByteArray& entete, int longueur, int trames)
{
    QByteArray trame(longueur, '\0');
    trame.replace(0, 4, entete);
    return trame.repeated(trames);
}

// An ID3v2 tag of 20 bytes.
const QByteArray kId3 = QByteArray("ID3\x04\x00\x00\x00\x00\x00\x14", 10) + QByteArray(20, 'x');
// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, stereo: 417 bytes a frame.
const QByteArray kMpeg1("\xFF\xFB\x90\x00", 4);

// A Sun audio file (".au", which the decoder reads; no header of ours judges it): 16-bit PCM.
QByteArray SonAu(quint32 frequence, quint32 canaux)
{
    QByteArray o(24, '\0');
    o.replace(0, 4, ".snd");
    qToBigEndian<quint32>(24, o.data() + 4);
    qToBigEndian<quint32>(4800, o.data() + 8);
    qToBigEndian<quint32>(3, o.data() + 12);
    qToBigEndian<quint32>(frequence, o.data() + 16);
    qToBigEndian<quint32>(canaux, o.data() + 20);
    return o + QByteArray(4800, '\x20');
}

struct CasSon {
    const char* nom;
    QByteArray octets;
    // Refused by the header's check; false: by what the decoder finds.
    bool parEntete = true;
};

// Every way a header may take a sound out of what sound cards play.
std::vector<CasSon> SonsHostiles()
{
    const QByteArray bon = SonWav(300);
    QByteArray sansFormat = bon;
    sansFormat.replace(12, 4, "junk");
    return {
        // The sample rate.
        {"1 Hz", WavDit(1, 1, 16)},
        {"1 Hz, the samples unchanged", AvecChamp32(bon, 24, 1)},
        {"0 Hz", WavDit(0, 1, 16)},
        {"7999 Hz", WavDit(7999, 1, 16)},
        {"192001 Hz", WavDit(192001, 1, 16)},
        {"4 GHz", WavDit(4000000000u, 1, 16)},
        // The channels.
        {"0 channels", WavDit(8000, 0, 16)},
        {"9 channels", WavDit(8000, 9, 16)},
        {"65535 channels", WavDit(8000, 65535, 16)},
        // The bits of a sample.
        {"0 bits", WavDit(8000, 1, 0)},
        {"7 bits", WavDit(8000, 1, 7)},
        {"1000 bits", WavDit(8000, 1, 1000)},
        {"16-bit floats", WavDit(8000, 1, 16, 3)},
        {"16-bit mu-law", WavDit(8000, 1, 16, 7)},
        // Block align and byte rate that do not go with the samples.
        {"block align 3 for 16-bit mono", AvecChamp16(bon, 32, 3)},
        {"block align 0", AvecChamp16(bon, 32, 0)},
        {"byte rate 0", AvecChamp32(bon, 28, 0)},
        {"byte rate 1", AvecChamp32(bon, 28, 1)},
        {"byte rate 2^32 - 1", AvecChamp32(bon, 28, 0xFFFFFFFF)},
        {"ADPCM, byte rate 0", Adpcm(0, 256)},
        {"ADPCM, byte rate of 9 bytes a sample", Adpcm(8000 * 9, 256)},
        {"ADPCM, block align 0", Adpcm(4055, 0)},
        {"coding 0", WavDit(8000, 1, 16, 0)},
        // The chunk itself.
        {"fmt chunk cut by the file's end", bon.left(30)},
        {"fmt chunk of 14 bytes", AvecChamp32(bon, 16, 14)},
        {"fmt chunk beyond the file", AvecChamp32(bon.left(44), 16, 0xFFFFFFF0)},
        {"no fmt chunk", sansFormat},
        {"extensible form cut", AvecChamp32(WavDit(8000, 1, 16, 0xFFFE), 16, 18)},
        {"extensible form at 1 Hz", AvecChamp32(WavExtensible(1, 16, 16), 24, 1)},
        {"extensible form, 17 valid bits of 16", WavExtensible(1, 16, 17)},
        {"extensible form in itself", WavExtensible(0xFFFE, 16, 16)},
        {"big-endian wave at 1 Hz", [&bon] {
             QByteArray w = bon;
             w.replace(0, 4, "RIFX");
             qToBigEndian<quint32>(16, w.data() + 16);
             qToBigEndian<quint16>(1, w.data() + 20);
             qToBigEndian<quint16>(1, w.data() + 22);
             qToBigEndian<quint32>(1, w.data() + 24);
             qToBigEndian<quint32>(2, w.data() + 28);
             qToBigEndian<quint16>(2, w.data() + 32);
             qToBigEndian<quint16>(16, w.data() + 34);
             qToBigEndian<quint32>(quint32(w.size() - 44), w.data() + 40);
             return w;
         }()},
        // MPEG audio: a bit rate, a sample rate, a version or a layer that does not exist.
        {"MP3, bit rate index 15", TramesMpeg("\xFF\xFB\xF0\x00", 417, 20)},
        {"MP3, free bit rate", TramesMpeg("\xFF\xFB\x00\x00", 417, 20)},
        {"MP3 after its tag, sample rate index 3", kId3 + TramesMpeg("\xFF\xFB\x9C\x00", 417, 20)},
        {"MP3, reserved version", TramesMpeg("\xFF\xEB\x90\x00", 417, 20)},
        {"MP3, reserved layer", TramesMpeg("\xFF\xF9\x90\x00", 417, 20)},
        {"MP3 tag over nothing", kId3 + QByteArray(100, 'y')},
        // What only the decoder tells.
        {"Sun audio at 1 Hz", SonAu(1, 1), false},
        {"Sun audio with 9 channels", SonAu(8000, 9), false},
    };
}

// Formats that sound cards play.
struct CasBon {
    const char* nom;
    QByteArray octets;
    GenreSon genre;
    int frequence;
    int canaux;
};

std::vector<CasBon> SonsJouables()
{
    return {
        {"8000 Hz mono 16-bit", SonWav(300), GenreSon::Wav, 8000, 1},
        {"192000 Hz stereo 16-bit", SonWav(20, 192000, 2), GenreSon::Wav, 192000, 2},
        {"22050 Hz 8-bit", WavDit(22050, 1, 8), GenreSon::Wav, 22050, 1},
        {"48000 Hz 7.1 24-bit", WavDit(48000, 8, 24), GenreSon::Wav, 48000, 8},
        {"44100 Hz 32-bit", WavDit(44100, 2, 32), GenreSon::Wav, 44100, 2},
        {"64-bit floats", WavDit(44100, 1, 64, 3), GenreSon::Wav, 44100, 1},
        {"A-law", WavDit(8000, 1, 8, 6), GenreSon::Wav, 8000, 1},
        {"IMA ADPCM", Adpcm(4055, 256), GenreSon::Wav, 8000, 1},
        {"extensible 24 bits in 32", WavExtensible(1, 32, 24), GenreSon::Wav, 8000, 1},
        {"a chunk before fmt", [] {
             QByteArray w = SonWav(100);
             w.insert(12, QByteArray("LIST\x05\0\0\0abcde\0", 14));
             return AvecChamp32(w, 4, quint32(w.size() - 8));
         }(),
         GenreSon::Wav, 8000, 1},
        {"MP3", TramesMpeg(kMpeg1, 417, 20), GenreSon::Mpeg, 44100, 2},
        {"MP3 after its tag", kId3 + TramesMpeg("\xFF\xF3\x80\xC0", 208, 20), GenreSon::Mpeg, 22050, 1},
        {"a video", VideoAvi(2), GenreSon::Autre, 0, 0},
    };
}

ExamenSon ExamineOctets(QByteArray octets)
{
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    return ExamineSon(tampon);
}

} // namespace

TEST(FormatSon, RefusesEveryFormatThatNoSoundCardPlays)
{
    for (const CasSon& c : SonsHostiles()) {
        if (!c.parEntete)
            continue;
        const ExamenSon e = ExamineOctets(c.octets);
        EXPECT_FALSE(e.Jouable()) << c.nom;
        EXPECT_NE(e.genre, GenreSon::Autre) << c.nom;
    }
    for (const CasBon& c : SonsJouables()) {
        const ExamenSon e = ExamineOctets(c.octets);
        EXPECT_EQ(e.refus, QString()) << c.nom;
        EXPECT_EQ(e.genre, c.genre) << c.nom;
        EXPECT_EQ(e.frequence, c.frequence) << c.nom;
        EXPECT_EQ(e.canaux, c.canaux) << c.nom;
    }
    // The decoder's format, whatever the container.
    EXPECT_TRUE(FormatSonJouable(8000, 1));
    EXPECT_TRUE(FormatSonJouable(192000, 8));
    EXPECT_FALSE(FormatSonJouable(7999, 1));
    EXPECT_FALSE(FormatSonJouable(192001, 1));
    EXPECT_FALSE(FormatSonJouable(44100, 0));
    EXPECT_FALSE(FormatSonJouable(44100, 9));
}

TEST(FormatSon, EverySoundTheProgramShipsPlays)
{
    const QDir ressources(QStringLiteral(LUMESTRA_RESOURCES "Ressources"));
    const QFileInfoList sons = ressources.entryInfoList({QStringLiteral("*.wav"), QStringLiteral("*.mp3")}, QDir::Files);
    ASSERT_GT(sons.size(), 20);
    for (const QFileInfo& son : sons) {
        const ExamenSon e = ExamineSon(son.filePath());
        EXPECT_EQ(e.refus, QString()) << son.fileName().toStdString();
        EXPECT_NE(e.genre, GenreSon::Autre) << son.fileName().toStdString();
    }
}

// Every hostile sound on both roads to an output: through the channel, as the program plays, and
// handed to the player itself. On a null sink of the test's own, a real audio output: the program
// lives, the channel refuses the sound, nothing waits for it, one line goes into the log for each
// file, and the next good sound still reaches the output.
TEST(FormatSon, HostileSoundsOnANullSinkLeaveTheProgramAliveAndTheNextSoundPlays)
{
    const ServeurSon serveur;
    if (!serveur.Pret())
        GTEST_SKIP() << "the pulseaudio program is missing: no null sink to play on";
    Ecoute ecoute;
    if (!ecoute.Demarre())
        GTEST_SKIP() << "the null sink's recording input is not listed";
    DossierTest d;
    d.ecrit(QStringLiteral("bon.wav"), SonWav(100));
    const QString bon = d.fichier(QStringLiteral("bon.wav"));
    const JournalMedia journal;
    // Bounds no loaded machine reaches: what is tested is what plays, not how fast.
    MoteurMediaQt moteur(nullptr, {}, DelaisMedia{.reponseMs = 20000});
    RemplaceMoteurMedia(&moteur);
    LecteurMediaQt lecteur;
    QSignalSpy ouverts(&lecteur, &LecteurMedia::Ouvert);
    int n = 0;
    for (const CasSon& c : SonsHostiles()) {
        const QString fichier = d.fichier(QStringLiteral("hostile%1.wav").arg(++n));
        d.ecrit(QFileInfo(fichier).fileName(), c.octets);

        // Through the channel: refused at its opening, by its header or, once the player has read
        // it, by its decoder's format. Nothing waits for it.
        EXPECT_EQ(MciOuvre(nullptr, AliasCanalSon, fichier, QStringLiteral("MPEGVideo")), ErreurMedia::FormatInconnu) << c.nom;
        MciJoue(AliasCanalSon, QString(), QString());
        AttendsFinLecture(AliasCanalSon, 60000);
        EXPECT_NE(MciEtat(AliasCanalSon), QStringLiteral("playing")) << c.nom;
        MciFerme(AliasCanalSon);

        // Handed to the player itself: unreadable, and a play of it does nothing.
        ouverts.clear();
        lecteur.Ouvre(n, fichier);
        ASSERT_EQ(ouverts.size(), 1) << c.nom;
        EXPECT_FALSE(ouverts.at(0).at(1).toBool()) << c.nom;
        lecteur.Joue(n, 0, -1);
        lecteur.Ferme(n);

        // The next good sound reaches the output and ends.
        ecoute.Arme();
        ASSERT_EQ(MciOuvre(nullptr, AliasCanalSon, bon, QStringLiteral("MPEGVideo")), MciSucces) << c.nom;
        ASSERT_EQ(MciJoue(AliasCanalSon, QString(), QString()), MciSucces) << c.nom;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ecoute.Debut() >= 0; }, 20000)) << c.nom << ": the next sound was not heard";
        AttendsFinLecture(AliasCanalSon, 60000);
        EXPECT_EQ(MciEtat(AliasCanalSon), QStringLiteral("stopped")) << c.nom;
        MciFerme(AliasCanalSon);
    }
    RemplaceMoteurMedia(nullptr);
    // One line for each hostile file, however often it was asked for.
    const QStringList lignes = journal.Lignes();
    for (int i = 1; i <= n; ++i) {
        const QString fichier = QStringLiteral("hostile%1.wav").arg(i);
        EXPECT_EQ(lignes.filter(QLatin1Char('/') + fichier).size(), 1) << fichier.toStdString() << "\n"
                                                                       << lignes.join(QLatin1Char('\n')).toStdString();
    }
}
