#include "platform/CanalMedia.h"
#include "support/Soutien.h"

#include <QAudio>
#include <QAudioOutput>
#include <QDir>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QTest>
#include <QVideoWidget>
#include <QtEndian>

namespace {

// A wave file of a square tone: 16-bit PCM, with an optional chunk before the samples.
QByteArray SonWav(int ms, quint32 frequence, quint16 canaux, const QByteArray& blocAvant = {})
{
    const quint32 octetsParSeconde = frequence * canaux * 2;
    const QByteArray echantillons(static_cast<qsizetype>(octetsParSeconde * ms / 1000), '\x20');
    QByteArray w;
    const auto mot32 = [&w](quint32 v) { char b[4]; qToLittleEndian(v, b); w.append(b, 4); };
    const auto mot16 = [&w](quint16 v) { char b[2]; qToLittleEndian(v, b); w.append(b, 2); };
    w += "RIFF";
    mot32(static_cast<quint32>(36 + blocAvant.size() + echantillons.size()));
    w += "WAVEfmt ";
    mot32(16);
    mot16(1);
    mot16(canaux);
    mot32(frequence);
    mot32(octetsParSeconde);
    mot16(static_cast<quint16>(canaux * 2));
    mot16(16);
    w += blocAvant;
    w += "data";
    mot32(static_cast<quint32>(echantillons.size()));
    return w + echantillons;
}

// MPEG audio frames with silent contents; the first frame may carry a Xing, Info or VBRI header.
QByteArray SonMpeg(QByteArray entete, int longueurTrame, int trames, int positionVbr = 0, const QByteArray& vbr = {})
{
    QByteArray trame(longueurTrame, '\0');
    trame.replace(0, 4, entete);
    QByteArray premiere = trame;
    premiere.replace(positionVbr, vbr.size(), vbr);
    return premiere + trame.repeated(trames - 1);
}

// An uncompressed video: red frames of 32 x 24 pixels at 10 frames a second.
QByteArray Video(int images)
{
    const quint32 largeur = 32, hauteur = 24, octetsImage = largeur * hauteur * 3;
    const auto mots = [](std::initializer_list<quint32> valeurs) {
        QByteArray o;
        for (quint32 v : valeurs) {
            char b[4];
            qToLittleEndian(v, b);
            o.append(b, 4);
        }
        return o;
    };
    const auto bloc = [&mots](const char* id, const QByteArray& contenu) {
        return QByteArray(id, 4) + mots({static_cast<quint32>(contenu.size())}) + contenu;
    };
    const auto liste = [&bloc](const char* type, const QByteArray& contenu) { return bloc("LIST", QByteArray(type, 4) + contenu); };
    const QByteArray avih = mots({100000, octetsImage * 10, 0, 0x10, static_cast<quint32>(images), 0, 1, octetsImage, largeur, hauteur, 0, 0, 0, 0});
    const QByteArray strh = QByteArray("vidsDIB ", 8) + mots({0, 0, 0, 1, 10, 0, static_cast<quint32>(images), octetsImage, 0xFFFFFFFF, 0, 0})
        + QByteArray(1, char(largeur)) + QByteArray(1, 0) + QByteArray(1, char(hauteur)) + QByteArray(1, 0);
    QByteArray strf = mots({40, largeur, hauteur}) + QByteArray("\x01\0\x18\0", 4) + mots({0, octetsImage, 0, 0, 0, 0});
    QByteArray image;
    for (quint32 i = 0; i < largeur * hauteur; ++i)
        image += QByteArray("\0\0\xFF", 3);
    QByteArray movi;
    for (int i = 0; i < images; ++i)
        movi += bloc("00db", image);
    return bloc("RIFF", "AVI " + liste("hdrl", bloc("avih", avih) + liste("strl", bloc("strh", strh) + bloc("strf", strf)))
                            + liste("movi", movi));
}

// Qt Multimedia plays through GStreamer's playback and wave plugins.
bool GStreamerPresent()
{
    QStringList dossiers = qEnvironmentVariable("GST_PLUGIN_SYSTEM_PATH_1_0").split(QLatin1Char(':'), Qt::SkipEmptyParts)
        + qEnvironmentVariable("GST_PLUGIN_PATH_1_0").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& base : {QStringLiteral("/usr/lib"), QStringLiteral("/usr/lib64"), QStringLiteral("/usr/local/lib")}) {
        dossiers << base + QStringLiteral("/gstreamer-1.0");
        for (const QString& sous : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            dossiers << base + QLatin1Char('/') + sous + QStringLiteral("/gstreamer-1.0");
    }
    for (const QString& d : dossiers)
        if (QFileInfo::exists(d + QStringLiteral("/libgstplayback.so")) && QFileInfo::exists(d + QStringLiteral("/libgstwavparse.so")))
            return true;
    return false;
}

// Plays the whole file and returns how long the device read "playing".
qint64 JoueJusquAuBout(MoteurMediaQt& moteur, const QString& alias, qint64 longueur)
{
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_TRUE(moteur.Joue(alias, 0, longueur).reussi);
    EXPECT_EQ(moteur.Mode(alias).texte, QStringLiteral("playing"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return moteur.Mode(alias).texte != QLatin1String("playing"); }, 5000));
    EXPECT_EQ(moteur.Mode(alias).texte, QStringLiteral("stopped"));
    return chrono.elapsed();
}

} // namespace

TEST(DureeEntete, ReadsTheLengthFromAWaveOrMpegHeader)
{
    DossierTest d;
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz, stereo: 417 bytes a frame of 1152 samples.
    const QByteArray mpeg1("\xFF\xFB\x90\x00", 4);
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
        {"texte.wav", "RIFF ce n'est pas un son", -1},
        // Constant bit rate: the bytes of the frames at 128 kbit/s, tags left out.
        {"cbr.mp3", SonMpeg(mpeg1, 417, 100), 2606},
        {"tags.mp3", id3v2 + SonMpeg(mpeg1, 417, 100) + id3v1, 2606},
        // Variable bit rate: the frame count of the first frame's header decides.
        {"xing.mp3", SonMpeg(mpeg1, 417, 3, 36, QByteArray("Xing\0\0\0\x0F\0\0\0\xC8", 12)), 5224},
        {"info.mp3", SonMpeg(mpeg2, 208, 3, 13, QByteArray("Info\0\0\0\x01\0\0\0\x32", 12)), 1306},
        {"vbri.mp3", SonMpeg(mpeg1, 417, 3, 36, QByteArray("VBRI\0\x01\0\0\0\0\0\0\0\0\0\0\0\xC8", 18)), 5224},
        {"texte.mp3", "ce n'est pas un son", -1},
        {"vide.mp3", "", -1},
    };
    for (const Cas& c : cas) {
        d.ecrit(QString::fromUtf8(c.nom), c.octets);
        EXPECT_EQ(DureeEntete(d.fichier(QString::fromUtf8(c.nom))), c.duree) << c.nom;
    }
    EXPECT_EQ(DureeEntete(d.fichier(QStringLiteral("absent.wav"))), -1);
}

TEST(MoteurMediaQt, PlaysAWaveFileFromPlayingToStopped)
{
    if (!GStreamerPresent())
        GTEST_SKIP() << "GStreamer's playback plugins are not installed: the media player cannot be tried here";
    DossierTest d;
    d.ecrit(QStringLiteral("son.wav"), SonWav(300, 8000, 1));
    MoteurMediaQt moteur;

    ASSERT_TRUE(moteur.Ouvre(QStringLiteral("essai"), d.fichier(QStringLiteral("son.wav")), QStringLiteral("MPEGVideo"), nullptr).reussi);
    EXPECT_EQ(moteur.Longueur(QStringLiteral("ESSAI")).texte, QStringLiteral("300"));
    EXPECT_EQ(moteur.Mode(QStringLiteral("essai")).texte, QStringLiteral("stopped"));

    // One output, one volume: the louder side sets it.
    ASSERT_TRUE(moteur.Volume(QStringLiteral("essai"), CoteAudio::Gauche, 200).reussi);
    ASSERT_TRUE(moteur.Volume(QStringLiteral("essai"), CoteAudio::Droite, 800).reussi);
    const QList<QAudioOutput*> sorties = moteur.findChildren<QAudioOutput*>();
    ASSERT_EQ(sorties.size(), 1);
    EXPECT_FLOAT_EQ(sorties[0]->volume(),
                    QAudio::convertVolume(0.8, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));

    EXPECT_GE(JoueJusquAuBout(moteur, QStringLiteral("essai"), 300), 250);
    // Played again from its start after its end.
    EXPECT_GE(JoueJusquAuBout(moteur, QStringLiteral("essai"), 300), 250);

    EXPECT_TRUE(moteur.Ferme(QStringLiteral("essai")).reussi);
    EXPECT_FALSE(moteur.Mode(QStringLiteral("essai")).reussi);
    EXPECT_TRUE(moteur.findChildren<QAudioOutput*>().isEmpty());
}

TEST(MoteurMediaQt, PreparingLoadsOnceThenLeavesNothingBehind)
{
    if (!GStreamerPresent())
        GTEST_SKIP() << "GStreamer's playback plugins are not installed: the media player cannot be tried here";
    DossierTest d;
    d.ecrit(QStringLiteral("son.wav"), SonWav(300, 8000, 1));
    MoteurMediaQt moteur;
    moteur.Prepare();
    moteur.Prepare();
    EXPECT_EQ(moteur.findChildren<QMediaPlayer*>().size(), 1);
    // The player of the preparation goes once it has read its silence; no alias was taken.
    EXPECT_TRUE(QTest::qWaitFor([&] { return moteur.findChildren<QMediaPlayer*>().isEmpty(); }, 6000));
    EXPECT_FALSE(moteur.Mode(QStringLiteral("canal_son")).reussi);
    ASSERT_TRUE(moteur.Ouvre(QStringLiteral("canal_son"), d.fichier(QStringLiteral("son.wav")), QStringLiteral("waveaudio"), nullptr).reussi);
    EXPECT_EQ(moteur.Longueur(QStringLiteral("canal_son")).texte, QStringLiteral("300"));
}

TEST(MoteurMediaQt, ShowsAVideoInAChildOfTheWindowUntilTheClose)
{
    if (!GStreamerPresent())
        GTEST_SKIP() << "GStreamer's playback plugins are not installed: the media player cannot be tried here";
    DossierTest d;
    d.ecrit(QStringLiteral("film.avi"), Video(5));
    QWidget fenetre;
    fenetre.resize(300, 200);
    fenetre.show();
    MoteurMediaQt moteur;

    ASSERT_TRUE(moteur.Ouvre(QStringLiteral("film"), d.fichier(QStringLiteral("film.avi")), {}, &fenetre).reussi);
    EXPECT_EQ(moteur.Longueur(QStringLiteral("film")).texte, QStringLiteral("500"));
    EXPECT_TRUE(moteur.PlaceFenetre(QStringLiteral("film"), QRect(10, 20, 100, 50)).reussi);
    JoueJusquAuBout(moteur, QStringLiteral("film"), 500);
    const QList<QVideoWidget*> videos = fenetre.findChildren<QVideoWidget*>();
    ASSERT_EQ(videos.size(), 1);
    EXPECT_EQ(videos[0]->geometry(), QRect(10, 20, 100, 50));
    EXPECT_TRUE(videos[0]->isVisible());

    EXPECT_TRUE(moteur.Ferme(QStringLiteral("film")).reussi);
    EXPECT_TRUE(fenetre.findChildren<QVideoWidget*>().isEmpty());
}

TEST(MoteurMediaQt, WithoutAudioOutputPlaysInSilenceForTheFilesLength)
{
    DossierTest d;
    d.ecrit(QStringLiteral("son.wav"), SonWav(300, 8000, 1));
    d.ecrit(QStringLiteral("texte.mp3"), "ce n'est pas un son");
    MoteurMediaQt moteur(nullptr, false);

    ASSERT_TRUE(moteur.Ouvre(QStringLiteral("essai"), d.fichier(QStringLiteral("son.wav")), QStringLiteral("MPEGVideo"), nullptr).reussi);
    EXPECT_EQ(moteur.Longueur(QStringLiteral("essai")).texte, QStringLiteral("300"));
    const qint64 duree = JoueJusquAuBout(moteur, QStringLiteral("essai"), 300);
    EXPECT_GE(duree, 250);
    EXPECT_LT(duree, 1200);

    // Refusals: an alias in use, a missing file, a file that is no sound, a play beyond the end.
    EXPECT_EQ(moteur.Ouvre(QStringLiteral("ESSAI"), d.fichier(QStringLiteral("son.wav")), {}, nullptr).texte, ErreurMedia::AliasPris);
    EXPECT_EQ(moteur.Ouvre(QStringLiteral("autre"), d.fichier(QStringLiteral("absent.wav")), {}, nullptr).texte, ErreurMedia::FichierIntrouvable);
    EXPECT_EQ(moteur.Ouvre(QStringLiteral("autre"), d.fichier(QStringLiteral("texte.mp3")), {}, nullptr).texte, ErreurMedia::FormatInconnu);
    EXPECT_EQ(moteur.Joue(QStringLiteral("essai"), 0, 301).texte, ErreurMedia::HorsLimites);
    EXPECT_EQ(moteur.Joue(QStringLiteral("autre"), 0, 0).texte, ErreurMedia::AliasInconnu);
}
