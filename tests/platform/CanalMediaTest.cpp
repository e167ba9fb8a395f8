#include "core/ModuleMultimedia.h"
#include "platform/CanalMedia.h"
#include "platform/LecteurMediaQt.h"
#include "support/FichiersMedia.h"
#include "support/LecteurBloquant.h"
#include "support/Soutien.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QtEndian>

namespace {

// MPEG audio frames with silent contents; the first frame may carry a Xing, Info or VBRI header.
QByteArray SonMpeg(QByteArray entete, int longueurTrame, int trames, int positionVbr = 0, const QByteArray& vbr = {})
{
    QByteArray trame(longueurTrame, '\0');
    trame.replace(0, 4, entete);
    QByteArray premiere = trame;
    premiere.replace(positionVbr, vbr.size(), vbr);
    return premiere + trame.repeated(trames - 1);
}

// A wave file of 300 ms whose header lies: another byte rate, or a data size beyond the file.
QByteArray WavMenteur(quint32 octetsParSeconde, quint32 tailleDonnees = 0)
{
    QByteArray w = SonWav(300);
    qToLittleEndian<quint32>(octetsParSeconde, w.data() + 28);
    if (tailleDonnees)
        qToLittleEndian<quint32>(tailleDonnees, w.data() + 40);
    return w;
}

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, stereo: 417 bytes a frame of 1152 samples.
const QByteArray kMpeg1("\xFF\xFB\x90\x00", 4);

// Three frames whose Xing header counts 2^32 - 1 of them: years, to a decoder that trusts it.
QByteArray XingMenteur()
{
    return SonMpeg(kMpeg1, 417, 3, 36, QByteArray("Xing\0\0\0\x01\xFF\xFF\xFF\xFF", 12));
}

// Plays the whole file, to the length that the device gives now as the channel does, and returns
// how long the device read "playing".
qint64 JoueJusquAuBout(MoteurMediaQt& moteur, const QString& alias)
{
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_TRUE(moteur.Joue(alias, 0, moteur.Longueur(alias).texte.toLongLong()).reussi);
    EXPECT_EQ(moteur.Mode(alias).texte, QStringLiteral("playing"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return moteur.Mode(alias).texte != QLatin1String("playing"); }, 20000));
    EXPECT_EQ(moteur.Mode(alias).texte, QStringLiteral("stopped"));
    return chrono.elapsed();
}

// The engine without audio output: every sound plays in silence for its length.
MoteurMediaQt::FabriqueLecteur SansSortie()
{
    return [] { return std::make_unique<LecteurMediaQt>(false); };
}

} // namespace

TEST(DureeEntete, ReadsTheLengthFromAWaveOrMpegHeader)
{
    DossierTest d;
    const QByteArray& mpeg1 = kMpeg1;
    // MPEG-2 layer III, 64 kbit/s, 22.05 kHz, mono: 208 bytes a frame of 576 samples.
    const QByteArray mpeg2("\xFF\xF3\x80\xC0", 4);
    const QByteArray id3v2 = QByteArray("ID3\x04\x00\x00\x00\x00\x00\x14", 10) + QByteArray(20, 'x');
    const QByteArray id3v1 = "TAG" + QByteArray(125, ' ');
    struct Cas { const char* nom; QByteArray octets; qint64 duree; };
    const Cas cas[] = {
        {"mono.wav", SonWav(300, 8000, 1), 300},
        {"stereo.wav", SonWav(250, 44100, 2), 250},
        {"liste.wav", SonWav(120, 11025, 1, QByteArray("LIST\x05\0\0\0abcde\0", 14)), 120},
        {"coupe.wav", SonWav(1000, 8000, 1).left(44 + 8000), 500},
        {"entete.wav", SonWav(100, 8000, 1).left(30), -1},
        // Uncompressed samples: the sample rate and the frame size count, whatever the byte rate
        // says; a size beyond the file is the file's.
        {"debit0.wav", WavMenteur(0), 300},
        {"debit1.wav", WavMenteur(1), 300},
        {"debitmax.wav", WavMenteur(0xFFFFFFFF), 300},
        {"audela.wav", WavMenteur(16000, 0xFFFFFFF0), 300},
        {"texte.wav", "RIFF ce n'est pas un son", -1},
        // Constant bit rate: the bytes of the frames at 128 kbit/s, tags left out.
        {"cbr.mp3", SonMpeg(mpeg1, 417, 100), 2606},
        {"tags.mp3", id3v2 + SonMpeg(mpeg1, 417, 100) + id3v1, 2606},
        // Variable bit rate: the frame count of the first frame's header decides (200 frames of
        // 1152 samples, 50 of 576), the file being large enough to hold them at 8 kbit/s.
        {"xing.mp3", SonMpeg(mpeg1, 417, 13, 36, QByteArray("Xing\0\0\0\x0F\0\0\0\xC8", 12)), 5224},
        {"info.mp3", SonMpeg(mpeg2, 208, 7, 13, QByteArray("Info\0\0\0\x01\0\0\0\x32", 12)), 1306},
        {"vbri.mp3", SonMpeg(mpeg1, 417, 13, 36, QByteArray("VBRI\0\x01\0\0\0\0\0\0\0\0\0\0\0\xC8", 18)), 5224},
        // A frame count beyond what the file can hold: what 1251 bytes can.
        {"xingmax.mp3", XingMenteur(), 1251},
        {"texte.mp3", "ce n'est pas un son", -1},
        {"vide.mp3", "", -1},
    };
    for (const Cas& c : cas) {
        d.ecrit(QString::fromUtf8(c.nom), c.octets);
        EXPECT_EQ(DureeEntete(d.fichier(QString::fromUtf8(c.nom))), c.duree) << c.nom;
    }
    EXPECT_EQ(DureeEntete(d.fichier(QStringLiteral("absent.wav"))), -1);
}

TEST(MoteurMediaQt, PlaysWaveAndMp3FromPlayingToStoppedForTheirLength)
{
    DossierTest d;
    d.ecrit(QStringLiteral("son.wav"), SonWav(300, 8000, 1));
    QFile::copy(QStringLiteral(LUMESTRA_RESOURCES "Ressources/00.mp3"), d.fichier(QStringLiteral("son.mp3")));
    ASSERT_GT(DureeEntete(d.fichier(QStringLiteral("son.mp3"))), 100);
    // With the machine's audio output (played or, without a sound system, silent) and without.
    for (const bool sortie : {true, false}) {
        MoteurMediaQt moteur(nullptr, sortie ? MoteurMediaQt::FabriqueLecteur() : SansSortie());
        for (const QString& nom : {QStringLiteral("son.wav"), QStringLiteral("son.mp3")}) {
            const std::string cas = nom.toStdString() + (sortie ? " with output" : " without");
            const qint64 entete = DureeEntete(d.fichier(nom));
            ASSERT_TRUE(moteur.Ouvre(QStringLiteral("essai"), d.fichier(nom), QStringLiteral("MPEGVideo"), nullptr).reussi) << cas;
            EXPECT_EQ(moteur.Mode(QStringLiteral("essai")).texte, QStringLiteral("stopped")) << cas;
            EXPECT_TRUE(moteur.Volume(QStringLiteral("essai"), CoteAudio::Gauche, 200).reussi);
            EXPECT_TRUE(moteur.Volume(QStringLiteral("essai"), CoteAudio::Droite, 800).reussi);
            const qint64 ecoule = JoueJusquAuBout(moteur, QStringLiteral("essai"));
            // The decoder's length by now, which an honest header had guessed.
            const qint64 duree = moteur.Longueur(QStringLiteral("ESSAI")).texte.toLongLong();
            EXPECT_NEAR(duree, entete, 30) << cas;
            EXPECT_GE(ecoule, duree - 100) << cas;
            EXPECT_LT(ecoule, duree + DelaisMedia{}.margeMs) << cas << ": ended by the player or its clock, not by the margin";
            // Played again from its start after its end; a part of it.
            EXPECT_GE(JoueJusquAuBout(moteur, QStringLiteral("essai")), duree - 100) << cas;
            EXPECT_TRUE(moteur.Joue(QStringLiteral("essai"), 0, 50).reussi);
            EXPECT_TRUE(QTest::qWaitFor([&] { return moteur.Mode(QStringLiteral("essai")).texte == QLatin1String("stopped"); }, 10000));
            EXPECT_TRUE(moteur.Ferme(QStringLiteral("essai")).reussi);
            EXPECT_FALSE(moteur.Mode(QStringLiteral("essai")).reussi);
        }
    }
}

// Files whose header lies about their length: the channel plays what the decoder finds, within
// what the file can hold, and a wait for the sound ends with it. (A wave whose byte rate does not
// go with its samples is refused at its opening: FormatSonTest.)
TEST(MoteurMediaQt, TheLengthIsWhatTheDecoderFindsWhateverTheHeaderSays)
{
    DossierTest d;
    struct Cas { const char* nom; QByteArray octets; qint64 duree; };
    const Cas cas[] = {
        {"audela.wav", WavMenteur(16000, 0xFFFFFFF0), 300},
        // The decoder trusts the frame count too: what the file's 1251 bytes can hold.
        {"xingmax.mp3", XingMenteur(), 1251},
    };
    MoteurMediaQt moteur(nullptr, SansSortie());
    RemplaceMoteurMedia(&moteur);
    for (const Cas& c : cas) {
        d.ecrit(QString::fromUtf8(c.nom), c.octets);
        ASSERT_EQ(MciOuvre(nullptr, QStringLiteral("essai"), d.fichier(QString::fromUtf8(c.nom)), QStringLiteral("MPEGVideo")), MciSucces) << c.nom;
        ASSERT_EQ(MciJoue(QStringLiteral("essai"), QString(), QString()), MciSucces) << c.nom;
        // Far beyond the sound and its margin, far below what the headers say.
        AttendsFinLecture(QStringLiteral("essai"), 60000);
        EXPECT_EQ(MciEtat(QStringLiteral("essai")), QStringLiteral("stopped")) << c.nom << ": the wait ended with the sound";
        EXPECT_EQ(MciLongueurImages(QStringLiteral("essai")), c.duree) << c.nom;
        MciFerme(QStringLiteral("essai"));
    }
    RemplaceMoteurMedia(nullptr);
}

TEST(MoteurMediaQt, RefusesWhatItCannotPlay)
{
    DossierTest d;
    d.ecrit(QStringLiteral("son.wav"), SonWav(300, 8000, 1));
    d.ecrit(QStringLiteral("texte.mp3"), "ce n'est pas un son");
    // A bound no loaded machine reaches: what is tested here is the refusals, not the bound.
    MoteurMediaQt moteur(nullptr, SansSortie(), DelaisMedia{.reponseMs = 20000});
    ASSERT_TRUE(moteur.Ouvre(QStringLiteral("essai"), d.fichier(QStringLiteral("son.wav")), QStringLiteral("MPEGVideo"), nullptr).reussi);
    // An alias in use, a missing file, a file that is no sound, a play beyond the end, an alias
    // that is not open.
    EXPECT_EQ(moteur.Ouvre(QStringLiteral("ESSAI"), d.fichier(QStringLiteral("son.wav")), {}, nullptr).texte, ErreurMedia::AliasPris);
    EXPECT_EQ(moteur.Ouvre(QStringLiteral("autre"), d.fichier(QStringLiteral("absent.wav")), {}, nullptr).texte, ErreurMedia::FichierIntrouvable);
    if (GStreamerPresent()) {
        EXPECT_EQ(moteur.Ouvre(QStringLiteral("autre"), d.fichier(QStringLiteral("texte.mp3")), {}, nullptr).texte, ErreurMedia::FormatInconnu);
    }
    EXPECT_EQ(moteur.Joue(QStringLiteral("essai"), 0, 301).texte, ErreurMedia::HorsLimites);
    EXPECT_EQ(moteur.Joue(QStringLiteral("autre"), 0, 0).texte, ErreurMedia::AliasInconnu);
    EXPECT_EQ(moteur.Volume(QStringLiteral("essai"), CoteAudio::Les2, 1001).texte, ErreurMedia::HorsLimites);
}

TEST(MoteurMediaQt, ShowsAVideoInAChildOfTheWindowUntilTheClose)
{
    if (!GStreamerPresent())
        GTEST_SKIP() << "GStreamer's playback plugins are not installed: the media player cannot be tried here";
    DossierTest d;
    d.ecrit(QStringLiteral("film.avi"), VideoAvi(5));
    QWidget fenetre;
    fenetre.resize(300, 200);
    fenetre.show();
    // A bound no loaded machine reaches: what is tested here is the picture, not the bound.
    MoteurMediaQt moteur(nullptr, {}, DelaisMedia{.reponseMs = 30000});

    ASSERT_TRUE(moteur.Ouvre(QStringLiteral("film"), d.fichier(QStringLiteral("film.avi")), {}, &fenetre).reussi);
    EXPECT_EQ(moteur.Longueur(QStringLiteral("film")).texte, QStringLiteral("500"));
    EXPECT_TRUE(moteur.PlaceFenetre(QStringLiteral("film"), QRect(10, 20, 100, 50)).reussi);
    JoueJusquAuBout(moteur, QStringLiteral("film"));
    auto* video = fenetre.findChild<QWidget*>(QStringLiteral("canal_video"));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->geometry(), QRect(10, 20, 100, 50));
    EXPECT_TRUE(video->isVisible());

    EXPECT_TRUE(moteur.Ferme(QStringLiteral("film")).reussi);
    EXPECT_EQ(fenetre.findChild<QWidget*>(QStringLiteral("canal_video")), nullptr);
}

// A player that never answers, with short bounds: the window's thread never waits on it beyond
// them, the sound plays in silence, one line goes into the log, a thread silent past the bound is
// replaced, and past the stuck threads allowed the sounds play in silence with no thread.
TEST(MoteurMediaQt, APlayerThatNeverReturnsLeavesTheWindowFreeAndTheSoundSilent)
{
    DossierTest d;
    d.ecrit(QStringLiteral("son.wav"), SonWav(300, 8000, 1));
    d.ecrit(QStringLiteral("film.avi"), VideoAvi(5));
    const DelaisMedia delais{.reponseMs = 300, .margeMs = 300, .filsBloquesMax = 2};
    for (const auto blocage : {LecteurBloquant::Blocage::Ouverture, LecteurBloquant::Blocage::Lecture}) {
        const char* nom = blocage == LecteurBloquant::Blocage::Ouverture ? "open" : "play";
        auto retenue = std::make_shared<Retenue>();
        const int abandonnesAvant = MoteurMediaQt::FilsAbandonnes();
        {
            const JournalMedia journal;
            MoteurMediaQt moteur(nullptr, LecteurBloquant::Fabrique(blocage, retenue), delais);

            // A wave: its header gives its length; it plays in silence for it, within its margin.
            QElapsedTimer chrono;
            chrono.start();
            ASSERT_TRUE(moteur.Ouvre(QStringLiteral("a"), d.fichier(QStringLiteral("son.wav")), {}, nullptr).reussi) << nom;
            ASSERT_TRUE(moteur.Joue(QStringLiteral("a"), 0, 300).reussi) << nom;
            EXPECT_EQ(moteur.Longueur(QStringLiteral("a")).texte, QStringLiteral("300")) << nom;
            ASSERT_TRUE(QTest::qWaitFor([&] { return moteur.Mode(QStringLiteral("a")).texte == QLatin1String("stopped"); }, 20000)) << nom;
            EXPECT_GE(chrono.elapsed(), 300) << nom;
            EXPECT_FALSE(journal.Lignes().isEmpty()) << nom;

            // A file whose header gives no length waits for the player within the bound, then
            // plays in silence for no time. Its opening is the next order: by then the thread,
            // silent past its bound (on a loaded machine it may have reached its block only
            // late), has been replaced.
            QTest::qWait(2 * delais.reponseMs);
            ASSERT_TRUE(moteur.Ouvre(QStringLiteral("b"), d.fichier(QStringLiteral("film.avi")), {}, nullptr).reussi) << nom;
            EXPECT_GE(MoteurMediaQt::FilsAbandonnes(), abandonnesAvant + 1) << nom << ": silent past its bound, the thread is replaced";
            EXPECT_EQ(moteur.Longueur(QStringLiteral("b")).texte, QStringLiteral("0")) << nom;
            EXPECT_TRUE(moteur.Joue(QStringLiteral("b"), 0, 0).reussi) << nom;

            // Past the stuck threads allowed, sounds play in silence at once, with no thread.
            for (int i = 0; i < 3; ++i) {
                moteur.Ferme(QStringLiteral("a"));
                ASSERT_TRUE(moteur.Ouvre(QStringLiteral("a"), d.fichier(QStringLiteral("son.wav")), {}, nullptr).reussi) << nom;
                ASSERT_TRUE(moteur.Joue(QStringLiteral("a"), 0, 100).reussi) << nom;
                EXPECT_TRUE(QTest::qWaitFor([&] { return moteur.Mode(QStringLiteral("a")).texte == QLatin1String("stopped"); }, 20000)) << nom;
            }
            EXPECT_LE(MoteurMediaQt::FilsAbandonnes(), abandonnesAvant + delais.filsBloquesMax) << nom;
            EXPECT_EQ(retenue->joues, 0) << nom;
            // The players stay held until the test lets them go: the window's thread, which got
            // here, never waited on one.
            EXPECT_GT(retenue->retenus, 0) << nom;
            retenue->Libere();
        }
        // Let go, the stuck threads return: the next players start with no thread still stuck.
        EXPECT_TRUE(QTest::qWaitFor([] { return MoteurMediaQt::FilsNonRevenus() == 0; }, 20000)) << nom;
    }
}

// With the program's own bounds, a player that answers every open 1.5 s late (a media library
// under load) keeps its thread and plays every sound; one stuck in its open plays none, each
// sound ending in silence within its margin. The window's thread is never held.
TEST(MoteurMediaQt, ASlowPlayerPlaysItsSoundsAndAStuckOneLeavesThemSilent)
{
    DossierTest d;
    d.ecrit(QStringLiteral("son.wav"), SonWav(200, 8000, 1));
    for (const auto blocage : {LecteurBloquant::Blocage::Lenteur, LecteurBloquant::Blocage::Ouverture}) {
        const bool lent = blocage == LecteurBloquant::Blocage::Lenteur;
        const char* nom = lent ? "slow" : "stuck";
        auto retenue = std::make_shared<Retenue>();
        const int abandonnesAvant = MoteurMediaQt::FilsAbandonnes();
        {
            const JournalMedia journal;
            MoteurMediaQt moteur(nullptr, LecteurBloquant::Fabrique(blocage, retenue));
            RemplaceMoteurMedia(&moteur);
            for (int i = 0; i < 2; ++i) {
                ASSERT_EQ(MciOuvre(nullptr, QStringLiteral("son"), d.fichier(QStringLiteral("son.wav")), QStringLiteral("MPEGVideo")), MciSucces) << nom;
                ASSERT_EQ(MciJoue(QStringLiteral("son"), QString(), QString()), MciSucces) << nom;
                AttendsFinLecture(QStringLiteral("son"), 60000);
                EXPECT_EQ(MciEtat(QStringLiteral("son")), QStringLiteral("stopped")) << nom << ": the wait ended with the sound";
                MciFerme(QStringLiteral("son"));
            }
            RemplaceMoteurMedia(nullptr);
            EXPECT_EQ(retenue->joues, lent ? 2 : 0) << nom;
            EXPECT_EQ(journal.Lignes().isEmpty(), lent) << nom << " " << journal.Lignes().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(MoteurMediaQt::FilsAbandonnes() > abandonnesAvant, !lent) << nom << ": a slow thread is kept, a stuck one replaced";
            // The stuck player is still held: the window's thread went on without it.
            EXPECT_EQ(retenue->retenus > 0, !lent) << nom;
            retenue->Libere();
        }
    }
}
