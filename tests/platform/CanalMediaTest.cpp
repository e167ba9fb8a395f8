#include "platform/CanalMedia.h"
#include "platform/LecteurMediaQt.h"
#include "support/LecteurBloquant.h"
#include "support/VeilleGraphique.h"
#include "support/Soutien.h"

#include <QDir>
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

// Qt's media player (the files that are not sounds: videos) plays through GStreamer's playback
// plugins.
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

// The engine without audio output: every sound plays in silence for its length.
MoteurMediaQt::FabriqueLecteur SansSortie()
{
    return [] { return std::make_unique<LecteurMediaQt>(false); };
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

TEST(MoteurMediaQt, PlaysWaveAndMp3FromPlayingToStoppedForTheirLength)
{
    DossierTest d;
    d.ecrit(QStringLiteral("son.wav"), SonWav(300, 8000, 1));
    QFile::copy(QStringLiteral(LUMESTRA_RESOURCES "Ressources/00.mp3"), d.fichier(QStringLiteral("son.mp3")));
    const qint64 dureeMp3 = DureeEntete(d.fichier(QStringLiteral("son.mp3")));
    ASSERT_GT(dureeMp3, 100);
    // With the machine's audio output (played or, without a sound system, silent) and without.
    for (const bool sortie : {true, false}) {
        MoteurMediaQt moteur(nullptr, sortie ? MoteurMediaQt::FabriqueLecteur() : SansSortie());
        for (const auto& [fichier, duree] : {std::pair{QStringLiteral("son.wav"), qint64(300)}, std::pair{QStringLiteral("son.mp3"), dureeMp3}}) {
            const QString& nom = fichier;
            ASSERT_TRUE(moteur.Ouvre(QStringLiteral("essai"), d.fichier(nom), QStringLiteral("MPEGVideo"), nullptr).reussi) << nom.toStdString();
            EXPECT_EQ(moteur.Longueur(QStringLiteral("ESSAI")).texte, QString::number(duree)) << nom.toStdString();
            EXPECT_EQ(moteur.Mode(QStringLiteral("essai")).texte, QStringLiteral("stopped")) << nom.toStdString();
            EXPECT_TRUE(moteur.Volume(QStringLiteral("essai"), CoteAudio::Gauche, 200).reussi);
            EXPECT_TRUE(moteur.Volume(QStringLiteral("essai"), CoteAudio::Droite, 800).reussi);
            const qint64 ecoule = JoueJusquAuBout(moteur, QStringLiteral("essai"), duree);
            EXPECT_GE(ecoule, duree - 100) << nom.toStdString() << " " << sortie;
            EXPECT_LT(ecoule, duree + 1500) << nom.toStdString() << " " << sortie;
            // Played again from its start after its end; a part of it.
            EXPECT_GE(JoueJusquAuBout(moteur, QStringLiteral("essai"), duree), duree - 100) << nom.toStdString();
            EXPECT_TRUE(moteur.Joue(QStringLiteral("essai"), 0, 50).reussi);
            EXPECT_TRUE(QTest::qWaitFor([&] { return moteur.Mode(QStringLiteral("essai")).texte == QLatin1String("stopped"); }, 3000));
            EXPECT_TRUE(moteur.Ferme(QStringLiteral("essai")).reussi);
            EXPECT_FALSE(moteur.Mode(QStringLiteral("essai")).reussi);
        }
    }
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
    d.ecrit(QStringLiteral("film.avi"), Video(5));
    QWidget fenetre;
    fenetre.resize(300, 200);
    fenetre.show();
    MoteurMediaQt moteur;

    ASSERT_TRUE(moteur.Ouvre(QStringLiteral("film"), d.fichier(QStringLiteral("film.avi")), {}, &fenetre).reussi);
    EXPECT_EQ(moteur.Longueur(QStringLiteral("film")).texte, QStringLiteral("500"));
    EXPECT_TRUE(moteur.PlaceFenetre(QStringLiteral("film"), QRect(10, 20, 100, 50)).reussi);
    JoueJusquAuBout(moteur, QStringLiteral("film"), 500);
    auto* video = fenetre.findChild<QWidget*>(QStringLiteral("canal_video"));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->geometry(), QRect(10, 20, 100, 50));
    EXPECT_TRUE(video->isVisible());

    EXPECT_TRUE(moteur.Ferme(QStringLiteral("film")).reussi);
    EXPECT_EQ(fenetre.findChild<QWidget*>(QStringLiteral("canal_video")), nullptr);
}

// A player that never answers: the window's thread never waits on it beyond the bound, the
// sound plays in silence for its length, one line goes into the log, and the next sound goes to
// a new media thread.
TEST(MoteurMediaQt, APlayerThatNeverReturnsLeavesTheWindowFreeAndTheSoundSilent)
{
    DossierTest d;
    d.ecrit(QStringLiteral("son.wav"), SonWav(300, 8000, 1));
    d.ecrit(QStringLiteral("film.avi"), Video(5));
    const DelaisMedia delais{.reponseMs = 300, .filsBloquesMax = 2};
    for (const auto blocage : {LecteurBloquant::Blocage::Ouverture, LecteurBloquant::Blocage::Lecture}) {
        const char* nom = blocage == LecteurBloquant::Blocage::Ouverture ? "open" : "play";
        auto retenue = std::make_shared<Retenue>();
        const int abandonnesAvant = MoteurMediaQt::FilsAbandonnes();
        {
            const JournalMedia journal;
            VeilleGraphique veille;
            MoteurMediaQt moteur(nullptr, LecteurBloquant::Fabrique(blocage, retenue), delais);

            // A wave: its header gives its length, the open and the play return at once.
            QElapsedTimer chrono;
            chrono.start();
            ASSERT_TRUE(moteur.Ouvre(QStringLiteral("a"), d.fichier(QStringLiteral("son.wav")), {}, nullptr).reussi) << nom;
            ASSERT_TRUE(moteur.Joue(QStringLiteral("a"), 0, 300).reussi) << nom;
            EXPECT_LT(chrono.elapsed(), 250) << nom;
            EXPECT_EQ(moteur.Longueur(QStringLiteral("a")).texte, QStringLiteral("300")) << nom;
            ASSERT_TRUE(QTest::qWaitFor([&] { return moteur.Mode(QStringLiteral("a")).texte == QLatin1String("stopped"); }, 3000)) << nom;
            EXPECT_GE(chrono.elapsed(), 300) << nom;
            EXPECT_LT(chrono.elapsed(), 1000) << nom;
            EXPECT_EQ(journal.Lignes().size(), 1) << nom << " " << journal.Lignes().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(MoteurMediaQt::FilsAbandonnes(), abandonnesAvant + 1) << nom;

            // A file whose header gives no length waits for the player within the bound, then
            // plays in silence for no time.
            chrono.start();
            ASSERT_TRUE(moteur.Ouvre(QStringLiteral("b"), d.fichier(QStringLiteral("film.avi")), {}, nullptr).reussi) << nom;
            EXPECT_LT(chrono.elapsed(), 1000) << nom;
            EXPECT_EQ(moteur.Longueur(QStringLiteral("b")).texte, QStringLiteral("0")) << nom;
            EXPECT_TRUE(moteur.Joue(QStringLiteral("b"), 0, 0).reussi) << nom;

            // Past the stuck threads allowed, sounds play in silence at once, with no thread.
            for (int i = 0; i < 3; ++i) {
                moteur.Ferme(QStringLiteral("a"));
                ASSERT_TRUE(moteur.Ouvre(QStringLiteral("a"), d.fichier(QStringLiteral("son.wav")), {}, nullptr).reussi) << nom;
                ASSERT_TRUE(moteur.Joue(QStringLiteral("a"), 0, 100).reussi) << nom;
                EXPECT_TRUE(QTest::qWaitFor([&] { return moteur.Mode(QStringLiteral("a")).texte == QLatin1String("stopped"); }, 3000)) << nom;
            }
            EXPECT_LE(MoteurMediaQt::FilsAbandonnes(), abandonnesAvant + delais.filsBloquesMax) << nom;
            EXPECT_LT(veille.PlusLongBlocageMs(), 500) << nom;
            retenue->Libere();
        }
    }
}
