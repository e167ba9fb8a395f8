/*
 * Drives the sound functions against a fake media engine that logs each order as text and keeps a
 * state per channel, so most tests compare the exact list of orders. JoueSon and JoueSonAttente
 * use the channel AliasCanalSon, while JoueWav uses sons_retour, and neither may disturb the
 * other. A test clears the log just before the call it checks. Waiting calls run an event loop, so
 * the tests set a timer beforehand to stop the sound or send input during the wait. The last tests
 * cover the random choice of a sound file and the Mci functions underneath.
 */
#include "core/Aleatoire.h"
#include "core/ModuleMultimedia.h"
#include "core/ServiceSons.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

// Builds the orders expected from JoueSon, in sequence: close, open, place, volumes, play. Only
// the volumes vary with the case, since a refused volume sends no order. The end bound 1500 is the
// length that applies when a test leaves longueur alone; with longueur at 900 the order reads "0
// 900".
QStringList OrdresJoueSon(const QString& fichier, const QWidget& fenetre, const QStringList& volumes)
{
    const QRect cadre = fenetre.frameGeometry();
    return QStringList{QStringLiteral("Ferme canal_son"),
                       QStringLiteral("Ouvre canal_son %1 MPEGVideo").arg(fichier),
                       QStringLiteral("PlaceFenetre canal_son 0 0 %1 %2").arg(cadre.width()).arg(cadre.height())}
        + volumes + QStringList{QStringLiteral("Joue canal_son 0 1500")};
}

} // namespace

TEST(JoueSon, ClosesOpensPlacesSetsTheVolumesThenPlays)
{
    DossierTest d;
    d.ecrit(QStringLiteral("consigne.mp3"), "son");
    QWidget fenetre;
    fenetre.resize(400, 300);
    // The service is built on this window, and the calls through Sons() below are expected to
    // place the sound with this window's frame size.
    ServiceSons sons(&fenetre);
    MoteurMediaFactice moteur;

    struct Cas { int gauche, droite; QStringList volumes; };
    // Volumes go in as 0 to 100 and reach the engine multiplied by ten: 30 becomes 300 and 100
    // becomes 1000. With 150 on the left and 100 on the right, only the right order is sent.
    const Cas cas[] = {
        {30, 70, {QStringLiteral("Volume canal_son gauche 300"), QStringLiteral("Volume canal_son droite 700")}},
        // A volume outside 0 to 100 leaves that side as it was; the sound still plays.
        {150, 100, {QStringLiteral("Volume canal_son droite 1000")}},
        {0, -1, {QStringLiteral("Volume canal_son gauche 0")}},
    };
    for (const Cas& c : cas) {
        // Each call closes the channel first, which cuts off the sound still playing.
        moteur.ordres.clear();
        // The name is asked for as "Consigne.MP3" while the disk holds "consigne.mp3". The open
        // order must carry the name as it is on disk, so the file is found whatever the letter
        // case.
        Sons().JoueSon(d.fichier(QStringLiteral("Consigne.MP3")), c.gauche, c.droite);
        EXPECT_EQ(moteur.ordres, OrdresJoueSon(d.fichier(QStringLiteral("consigne.mp3")), fenetre, c.volumes))
            << c.gauche << " " << c.droite;
        EXPECT_EQ(MciEtat(AliasCanalSon), QStringLiteral("playing"));
    }
}

TEST(JoueSon, AMissingFilePlaysNothingShowsNothingAndStopsThePreviousSound)
{
    DossierTest d;
    d.ecrit(QStringLiteral("consigne.mp3"), "son");
    MoteurMediaFactice moteur;
    Sons().JoueSon(d.fichier(QStringLiteral("consigne.mp3")), 100, 100);
    ASSERT_EQ(MciEtat(AliasCanalSon), QStringLiteral("playing"));

    // A missing path and an empty one behave alike: the channel is closed, the opening is tried
    // and fails, and neither a volume nor a play order follows. As the close comes first, the
    // earlier sound has stopped and the state reads "ERROR".
    for (const QString& fichier : {d.fichier(QStringLiteral("absent.mp3")), QString()}) {
        moteur.ordres.clear();
        Sons().JoueSon(fichier, 100, 100);
        EXPECT_EQ(moteur.ordres, (QStringList{QStringLiteral("Ferme canal_son"),
                                              QStringLiteral("Ouvre canal_son %1 MPEGVideo").arg(fichier)}));
        EXPECT_EQ(MciEtat(AliasCanalSon), QStringLiteral("ERROR"));
    }
}

TEST(JoueSonAttente, ReturnsWhenTheChannelStopsOrFailsOrItsMarginAfterTheLength)
{
    DossierTest d;
    d.ecrit(QStringLiteral("consigne.mp3"), "son");
    MoteurMediaFactice moteur;
    moteur.longueur = 300;
    // A wait that the channel's end did not end lasts the length and the margin.
    const qint64 borne = 300 + DelaisMedia{}.margeMs;

    // Each row changes the channel while the call waits, then gives the range the wait must fall
    // in. "stops" and "fails" act after 150 ms, so the wait lasts at least that long but less than
    // the bound. "never stops" must reach the bound, with 5 seconds to spare for a slow machine.
    struct Cas { const char* nom; std::function<void()> pendant; qint64 auMoins, auPlus; };
    const Cas cas[] = {
        {"stops", [&] { moteur.modes[AliasCanalSon] = QStringLiteral("stopped"); }, 150, borne},
        {"fails", [&] { moteur.modes.remove(AliasCanalSon); }, 150, borne},
        {"never stops", [] {}, borne, borne + 5000},
    };
    for (const Cas& c : cas) {
        // The timer has to be set before the call, which blocks until the wait is over. It fires
        // in the event loop of the wait.
        QTimer::singleShot(150, c.pendant);
        QElapsedTimer chrono;
        chrono.start();
        Sons().JoueSonAttente(d.fichier(QStringLiteral("consigne.mp3")), 100, 100);
        EXPECT_GE(chrono.elapsed(), c.auMoins) << c.nom;
        EXPECT_LT(chrono.elapsed(), c.auPlus) << c.nom;
    }

    // A file that cannot be opened is not waited for: no event runs before the call returns.
    bool evenement = false;
    // A zero delay timer would fire on the first turn of an event loop, so the flag still being
    // false after the call proves that no loop was run.
    QTimer::singleShot(0, [&evenement] { evenement = true; });
    moteur.ordres.clear();
    Sons().JoueSonAttente(d.fichier(QStringLiteral("absent.mp3")), 100, 100);
    EXPECT_TRUE(moteur.ordres.filter(QStringLiteral("Joue")).isEmpty());
    EXPECT_FALSE(evenement);
    // Lets the pending timer fire now, while the flag it holds by reference still exists.
    QTest::qWait(0);
}

// Outside a paced sequence, a waited sound drops the pupil's clicks and keys; Esc and the close
// box end the wait at once and reach the window afterwards, which closes.
TEST(JoueSonAttente, ClicksAreDroppedAndEscOrTheCloseBoxEndTheWait)
{
    DossierTest d;
    d.ecrit(QStringLiteral("consigne.mp3"), "son");
    MoteurMediaFactice moteur;
    // A sound of ten minutes cannot end during the test, so a quick return can only come from the
    // Esc or the close request.
    moteur.longueur = 600000;
    for (const bool fermeture : {false, true}) {
        QDialog fenetre;
        auto* bouton = new QPushButton(QStringLiteral("Abandonner"), &fenetre);
        fenetre.show();
        int clics = 0;
        QObject::connect(bouton, &QPushButton::clicked, [&clics] { ++clics; });
        // At 100 ms the wait is under way. The click and the letter come first and must be lost,
        // then the Esc or the close request ends the wait.
        QTimer::singleShot(100, [&] {
            QTest::mouseClick(bouton, Qt::LeftButton);
            QTest::keyClick(bouton, Qt::Key_A);
            if (fermeture)
                fenetre.close();
            else
                QTest::keyClick(bouton, Qt::Key_Escape);
        });
        Sons().JoueSonAttente(d.fichier(QStringLiteral("consigne.mp3")), 100, 100);
        EXPECT_EQ(MciEtat(AliasCanalSon), QStringLiteral("playing")) << fermeture << ": the sound's end was not waited for";
        // The request is held back during the wait and delivered afterwards through the event
        // loop, so the window is still visible here and disappears only in the qWaitFor below.
        EXPECT_TRUE(fenetre.isVisible()) << fermeture << ": not during the wait";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fenetre.isVisible(); }, 5000)) << fermeture;
        EXPECT_EQ(fenetre.result(), QDialog::Rejected) << fermeture;
        EXPECT_EQ(clics, 0) << fermeture;
        // The wait was cut short and the sound is still playing, so it is closed before the second
        // pass starts its own.
        MciFerme(AliasCanalSon);
    }
}

TEST(JoueWav, ANewSoundStopsTheOneStillPlayingAndLeavesTheChannelAlone)
{
    DossierTest d;
    d.ecrit(QStringLiteral("reussi01.wav"), "son");
    const QString son = d.fichier(QStringLiteral("reussi01.wav"));
    MoteurMediaFactice moteur;
    // Starts a sound on the other channel first; the check that it still plays after all the flag
    // 1 calls shows that JoueWav touches only its own channel.
    Sons().JoueSon(son, 100, 100);

    // Flag 1 returns at once.
    moteur.ordres.clear();
    JoueWav(son, 1);
    EXPECT_EQ(moteur.ordres, (QStringList{QStringLiteral("Ferme sons_retour"),
                                          QStringLiteral("Ouvre sons_retour %1 waveaudio").arg(son),
                                          QStringLiteral("Joue sons_retour 0 1500")}));
    EXPECT_EQ(MciEtat(QStringLiteral("sons_retour")), QStringLiteral("playing"));

    // An empty or missing file plays nothing, and the sound before it has stopped.
    for (const QString& fichier : {QString(), d.fichier(QStringLiteral("absent.wav"))}) {
        // A playing sound is put back before each bad file, so the "ERROR" state proves that
        // JoueWav closed it and opened nothing in its place.
        JoueWav(son, 1);
        JoueWav(fichier, 1);
        EXPECT_EQ(MciEtat(QStringLiteral("sons_retour")), QStringLiteral("ERROR"));
    }
    EXPECT_EQ(MciEtat(AliasCanalSon), QStringLiteral("playing"));

    // Flag 0 returns at the end of the sound: a sound of ten minutes, whose bound no test
    // reaches, that the channel ends after 150 ms.
    moteur.longueur = 600000;
    // Set before the blocking call. Stopping the channel at 150 ms is what ends the wait, hence
    // the lower limit on the elapsed time.
    QTimer::singleShot(150, [&] { moteur.modes[QStringLiteral("sons_retour")] = QStringLiteral("stopped"); });
    QElapsedTimer chrono;
    chrono.start();
    JoueWav(son, 0);
    EXPECT_GE(chrono.elapsed(), 150);
    EXPECT_EQ(MciEtat(QStringLiteral("sons_retour")), QStringLiteral("stopped")) << "the end of the sound, not the bound";
}

TEST(SonAleatoire, DrawsUniformlyAmongTheFirst101MatchingFiles)
{
    // A fixed seed gives the same draws on each run, so the sets compared below do not depend on
    // luck.
    GraineAleatoire(5);
    // Draws n times and gathers the distinct file names. dirName() returns the last part of a
    // path, which here is the file name without its folder.
    const auto tirages = [](const QString& dossier, int n) {
        QSet<QString> vus;
        for (int i = 0; i < n; ++i)
            vus.insert(QDir(SonAleatoire(dossier, QStringLiteral("reussi"))).dirName());
        return vus;
    };

    DossierTest d;
    // Not matching: another word, one or three characters, another extension, a folder.
    for (const char* nom : {"echec01.wav", "reussi1.wav", "reussi123.wav", "reussi01.mp3", "xreussi01.wav"})
        d.ecrit(QString::fromUtf8(nom), "son");
    QDir().mkdir(d.fichier(QStringLiteral("reussi99.wav")));
    // With no match, or with no folder at all, the result is an empty string, which JoueWav
    // accepts and plays as nothing.
    EXPECT_EQ(SonAleatoire(d.chemin(), QStringLiteral("reussi")), QString());
    EXPECT_EQ(SonAleatoire(QString(), QStringLiteral("reussi")), QString());

    d.ecrit(QStringLiteral("REUSSI02.WAV"), "son");
    // A single match has to be returned whatever the draw. Its capitals show that both the word
    // and the extension are matched ignoring case, and that the name comes back as it is on disk.
    EXPECT_EQ(SonAleatoire(d.chemin(), QStringLiteral("reussi")), d.fichier(QStringLiteral("REUSSI02.WAV")));

    d.ecrit(QStringLiteral("reussi01.wav"), "son");
    EXPECT_EQ(tirages(d.chemin(), 50), (QSet<QString>{QStringLiteral("reussi01.wav"), QStringLiteral("REUSSI02.WAV")}));

    // 105 files: in name order "00" to "99", then "a0" to "a4"; only the first 101 are drawn.
    DossierTest beaucoup;
    // The number is padded to two digits, 7 giving "07", because exactly two characters must stand
    // between the word and the extension.
    for (int i = 0; i < 100; ++i)
        beaucoup.ecrit(QStringLiteral("reussi%1.wav").arg(i, 2, 10, QLatin1Char('0')), "son");
    for (int i = 0; i < 5; ++i)
        beaucoup.ecrit(QStringLiteral("reussiA%1.wav").arg(i), "son");
    // With 101 candidates, 1500 draws leave any given one out with a chance of about 3 in ten
    // million, so seeing all of them is a fair expectation.
    const QSet<QString> vus = tirages(beaucoup.chemin(), 1500);
    EXPECT_EQ(vus.size(), 101);
    EXPECT_TRUE(vus.contains(QStringLiteral("reussi00.wav")));
    EXPECT_TRUE(vus.contains(QStringLiteral("reussiA0.wav")));
    // "A0" is the 101st name in order and can still be drawn; "A1" is the 102nd and cannot.
    EXPECT_FALSE(vus.contains(QStringLiteral("reussiA1.wav")));
}

TEST(ModuleMultimedia, VolumeNamesItsSideIgnoringCaseAndRefusesOutOfRange)
{
    DossierTest d;
    d.ecrit(QStringLiteral("a.mp3"), "son");
    MoteurMediaFactice moteur;
    ASSERT_EQ(MciOuvre(nullptr, AliasCanalSon, d.fichier(QStringLiteral("a.mp3")), QStringLiteral("MPEGVideo")), MciSucces);

    // ordre is null where the volume is refused: the call then returns "out of volume" and the
    // engine receives nothing.
    struct Cas { const char* canal; int volume; const char* resultat; const char* ordre; };
    const Cas cas[] = {
        {"LEFT", 40, "Success", "Volume canal_son gauche 400"},
        {"Right", 100, "Success", "Volume canal_son droite 1000"},
        {"all", 0, "Success", "Volume canal_son les2 0"},
        {"left", 101, "out of volume", nullptr},
        {"right", -1, "out of volume", nullptr},
    };
    for (const Cas& c : cas) {
        // Clearing here also removes the order left by the previous row, so the list holds at most
        // the one order of this row.
        moteur.ordres.clear();
        EXPECT_EQ(MciVolume(AliasCanalSon, QString::fromUtf8(c.canal), c.volume), QString::fromUtf8(c.resultat)) << c.canal;
        EXPECT_EQ(moteur.ordres, c.ordre ? QStringList{QString::fromUtf8(c.ordre)} : QStringList()) << c.canal;
    }
}

TEST(ModuleMultimedia, PlayBoundsAndFailures)
{
    DossierTest d;
    d.ecrit(QStringLiteral("a.mp3"), "son");
    MoteurMediaFactice moteur;
    moteur.longueur = 900;

    // Nothing open: orders give the channel's error text, queries -1 and "ERROR".
    EXPECT_EQ(MciJoue(AliasCanalSon, QString(), QString()), ErreurMedia::AliasInconnu);
    EXPECT_EQ(MciFerme(AliasCanalSon), ErreurMedia::AliasInconnu);
    EXPECT_EQ(MciLongueurImages(AliasCanalSon), -1);
    EXPECT_EQ(MciEtat(AliasCanalSon), QStringLiteral("ERROR"));

    ASSERT_EQ(MciOuvre(nullptr, AliasCanalSon, d.fichier(QStringLiteral("a.mp3")), QStringLiteral("MPEGVideo")), MciSucces);
    EXPECT_EQ(MciLongueurImages(AliasCanalSon), 900);
    EXPECT_EQ(MciEtat(AliasCanalSon), QStringLiteral("stopped"));
    moteur.ordres.clear();
    EXPECT_EQ(MciJoue(AliasCanalSon, QString(), QString()), MciSucces);
    // Empty bounds stand for the start and the full length, 0 and 900 here. A number is read in
    // spite of a space before it, so " 200" gives 200.
    EXPECT_EQ(MciJoue(AliasCanalSon, QStringLiteral("100"), QStringLiteral(" 200")), MciSucces);
    // Text that is not a number becomes -1 and is still passed on. The error comes back from the
    // engine, which is why the order list below ends with "Joue canal_son -1 900".
    EXPECT_EQ(MciJoue(AliasCanalSon, QStringLiteral("début"), QString()), ErreurMedia::HorsLimites);
    EXPECT_EQ(moteur.ordres, (QStringList{QStringLiteral("Joue canal_son 0 900"), QStringLiteral("Joue canal_son 100 200"),
                                          QStringLiteral("Joue canal_son -1 900")}));
    // After everything is closed the channel is unknown again, so its state reads "ERROR" as it
    // did before the opening.
    EXPECT_EQ(MciFermeTout(), MciSucces);
    EXPECT_EQ(MciEtat(AliasCanalSon), QStringLiteral("ERROR"));
}
