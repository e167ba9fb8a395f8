// The paced sequences of a window: input dropped, Esc and the close box heard at once, waited
// sounds bounded in number and in time from the first.
#include "core/ModuleMultimedia.h"
#include "core/SequenceRythmee.h"
#include "core/ServiceSons.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Two sequences are nested, the inner one on a child of the outer one's window. The click and the
// Esc both arrive while the inner one is alive, yet the outer one has to carry out the close,
// because the run ends with the last guard destroyed.
TEST(SequenceRythmee, ClicksMeanwhileAreDroppedAndEscClosesOnceTheOutermostEnds)
{
    QWidget fenetre;
    auto* bouton = new QPushButton(QStringLiteral("Flèche"), &fenetre);
    bouton->resize(80, 30);
    fenetre.show();
    QWidget autre;
    auto* autreBouton = new QPushButton(QStringLiteral("Autre"), &autre);
    autre.show();
    int clics = 0;
    int autresClics = 0;
    QObject::connect(bouton, &QPushButton::clicked, [&clics] { ++clics; });
    QObject::connect(autreBouton, &QPushButton::clicked, [&autresClics] { ++autresClics; });
    // The outer callback adds 1 and the inner one 10, so the total tells which of them ran: 1 for
    // the outer alone, 10 for the inner alone, 11 for both.
    int fermetures = 0;
    {
        const SequenceRythmee course(&fenetre, [&fermetures] { ++fermetures; });
        {
            const SequenceRythmee interieure(bouton, [&fermetures] { fermetures += 10; });
            QTest::mouseClick(bouton, Qt::LeftButton);
            QTest::keyClick(bouton, Qt::Key_Escape);
            // Another window keeps its input.
            QTest::mouseClick(autreBouton, Qt::LeftButton);
        }
        // The inner guard is gone here but the outer one still lives, so the run goes on and the
        // close asked for by Esc stays pending.
        EXPECT_TRUE(SequenceRythmee::EnCours());
        EXPECT_EQ(fermetures, 0) << "not before the run has ended";
        EXPECT_FALSE(SequenceRythmee::Rythmee()) << "after Esc, the items left show at once";
        // Space on a button normally clicks it. Sent after Esc but before the end of the run, it
        // must be dropped too, which keeps clics at 0.
        QTest::keyClick(bouton, Qt::Key_Space);
    }
    EXPECT_FALSE(SequenceRythmee::EnCours());
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(autresClics, 1);
    EXPECT_EQ(fermetures, 1) << "the outermost's close, once";

    // The same click on the same button now counts, which shows that the dropping stops with the
    // last guard.
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
}

TEST(SequenceRythmee, TheCloseBoxIsHeardAsEscAndTheWindowStaysUntilTheEnd)
{
    QDialog fenetre;
    fenetre.show();
    int fermetures = 0;
    {
        const SequenceRythmee course(&fenetre, [&fermetures] { ++fermetures; });
        // close() returns false because the close event is refused while the sequence lives. The
        // request is kept, and the callback runs when the guard leaves its scope.
        EXPECT_FALSE(fenetre.close());
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_EQ(fermetures, 0);
    }
    EXPECT_EQ(fermetures, 1);
    EXPECT_TRUE(fenetre.close());
}

TEST(SequenceRythmee, WaitedSoundsAreBoundedInNumberThenSkipped)
{
    DossierTest d;
    d.ecrit(QStringLiteral("echec01.wav"), "son");
    MoteurMediaFactice moteur;
    moteur.finAussitot = true;
    QWidget fenetre;
    int joues = 0;
    {
        const SequenceRythmee course(&fenetre);
        // The orders are cleared on each round, so a play order found afterwards comes from that
        // very call. The number of rounds has to exceed SonsRythmesMax, otherwise the skipped
        // sounds would not be reached.
        for (int i = 0; i < 2000; ++i) {
            moteur.ordres.clear();
            JoueWav(d.fichier(QStringLiteral("echec01.wav")), 0);
            joues += moteur.ordres.contains(QStringLiteral("Joue sons_retour 0 1500"));
        }
        EXPECT_FALSE(SequenceRythmee::Rythmee());
        // A sound that is not waited for still plays.
        moteur.ordres.clear();
        // Flag 1 starts the sound without waiting for its end, so it costs the sequence no time
        // and the exhausted bound does not apply to it.
        JoueWav(d.fichier(QStringLiteral("echec01.wav")), 1);
        EXPECT_TRUE(moteur.ordres.contains(QStringLiteral("Joue sons_retour 0 1500")));
    }
    EXPECT_EQ(joues, SequenceRythmee::SonsRythmesMax);
    EXPECT_TRUE(SequenceRythmee::Rythmee());
}

// The pace's clock, moved by the test.
class HorlogeEssai {
public:
    // The installed clock captures this object, so the destructor has to take it back before the
    // object goes. Declare the clock before the sequences that read it, so that it outlives them.
    HorlogeEssai() { SequenceRythmee::RemplaceHorloge([this] { return maintenant; }); }
    ~HorlogeEssai() { SequenceRythmee::RemplaceHorloge({}); }
    qint64 maintenant = 1000000;
};

TEST(SequenceRythmee, WaitedSoundsAreBoundedInTimeButTheFirstPlays)
{
    DossierTest d;
    d.ecrit(QStringLiteral("consigne.mp3"), "son");
    MoteurMediaFactice moteur;
    moteur.finAussitot = true;
    HorlogeEssai horloge;
    QWidget fenetre;
    // Returns whether the call sent the engine any order. A skipped sound sends none at all, not
    // even the closing of the channel.
    const auto joue = [&] {
        moteur.ordres.clear();
        Sons().JoueSonAttente(d.fichier(QStringLiteral("consigne.mp3")), 100, 100);
        return !moteur.ordres.isEmpty();
    };
    {
        // Each sound takes 300 ms.
        const SequenceRythmee course(&fenetre);
        int joues = 0;
        // The clock moves after each call, so the calls come 0, 300, 600 ms and so on after the
        // first sound. The expected count is the allowed time divided by 300, and it must stay
        // below 40 for the skipped calls to be reached.
        for (int i = 0; i < 40; ++i) {
            joues += joue();
            horloge.maintenant += 300;
        }
        EXPECT_EQ(joues, SequenceRythmee::DureeRythmeeMs / 300);
        EXPECT_FALSE(SequenceRythmee::Rythmee());
    }
    {
        // What comes before the first sound (judging thousands of items on a slow machine) uses
        // up the pace, but the first sound still plays.
        const SequenceRythmee course(&fenetre);
        // The jump comes before any sound, so the pace is already spent. The first call still
        // plays, and the second is refused although the clock has not moved in between.
        horloge.maintenant += 10 * SequenceRythmee::DureeRythmeeMs;
        EXPECT_FALSE(SequenceRythmee::Rythmee());
        EXPECT_TRUE(joue());
        EXPECT_FALSE(joue());
    }
}

TEST(SequenceRythmee, EscDuringASoundEndsItsWaitAndTheSequence)
{
    DossierTest d;
    d.ecrit(QStringLiteral("echec01.wav"), "son");
    MoteurMediaFactice moteur;
    QWidget fenetre;
    fenetre.show();
    // The first two sounds end as soon as they play; Esc comes while the third plays, which never
    // ends by itself.
    int joues = 0;
    QTimer guet;
    // The timer fires inside the event loop that JoueWav runs while it waits. joues grows only
    // after a call returns, so it is 0 and 1 during the first two sounds, which are stopped here,
    // and 2 during the third, which gets Esc.
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (moteur.modes.value(QStringLiteral("sons_retour")) != QLatin1String("playing"))
            return;
        if (joues < 2)
            moteur.modes[QStringLiteral("sons_retour")] = QStringLiteral("stopped");
        else
            QTest::keyClick(&fenetre, Qt::Key_Escape);
    });
    guet.start(2);
    int fermetures = 0;
    {
        const SequenceRythmee course(&fenetre, [&fermetures] { ++fermetures; });
        for (int i = 0; i < 30; ++i) {
            moteur.ordres.clear();
            JoueWav(d.fichier(QStringLiteral("echec01.wav")), 0);
            // After Esc the 27 calls left return without sending an order, so joues stays at 3.
            joues += !moteur.ordres.isEmpty();
        }
        EXPECT_EQ(fermetures, 0) << "not before the sequence has ended";
    }
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(joues, 3);
}

TEST(SequenceRythmee, AModalWindowOverTheWindowSuspendsThePace)
{
    DossierTest d;
    d.ecrit(QStringLiteral("echec01.wav"), "son");
    MoteurMediaFactice moteur;
    moteur.finAussitot = true;
    QWidget fenetre;
    fenetre.show();
    const SequenceRythmee course(&fenetre);
    for (int i = 0; i < SequenceRythmee::SonsRythmesMax; ++i)
        JoueWav(d.fichier(QStringLiteral("echec01.wav")), 0);
    ASSERT_FALSE(SequenceRythmee::Rythmee());
    // A question over the window: its sounds play, its input is its own.
    QDialog question;
    question.setModal(true);
    bool joue = false;
    // A zero delay timer fires once exec() runs its event loop, so the sound is asked for while
    // the question is already open over the window.
    QTimer::singleShot(0, &question, [&] {
        moteur.ordres.clear();
        JoueWav(d.fichier(QStringLiteral("echec01.wav")), 0);
        joue = !moteur.ordres.isEmpty();
        EXPECT_TRUE(SequenceRythmee::Rythmee());
        // The question receives this Esc itself and closes, which ends exec(). The sequence
        // underneath does not take the key.
        QTest::keyClick(&question, Qt::Key_Escape);
    });
    question.exec();
    EXPECT_TRUE(joue);
    // Closing the question brings back the count as it stood: the bound was reached before it
    // opened and is still reached.
    EXPECT_FALSE(SequenceRythmee::Rythmee());
}
