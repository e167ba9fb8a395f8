// The paced sequences of a window: input dropped, Esc and the close box heard at the end of the
// sound that plays, waited sounds bounded in number and time.
#include "core/ModuleMultimedia.h"
#include "core/SequenceRythmee.h"
#include "core/ServiceSons.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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
        EXPECT_TRUE(SequenceRythmee::EnCours());
        EXPECT_EQ(fermetures, 0) << "not before the run has ended";
        EXPECT_FALSE(SequenceRythmee::Rythmee()) << "after Esc, the items left show at once";
        QTest::keyClick(bouton, Qt::Key_Space);
    }
    EXPECT_FALSE(SequenceRythmee::EnCours());
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(autresClics, 1);
    EXPECT_EQ(fermetures, 1) << "the outermost's close, once";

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
        for (int i = 0; i < 2000; ++i) {
            moteur.ordres.clear();
            JoueWav(d.fichier(QStringLiteral("echec01.wav")), 0);
            joues += moteur.ordres.contains(QStringLiteral("Joue sons_retour 0 1500"));
        }
        EXPECT_FALSE(SequenceRythmee::Rythmee());
        // A sound that is not waited for still plays.
        moteur.ordres.clear();
        JoueWav(d.fichier(QStringLiteral("echec01.wav")), 1);
        EXPECT_TRUE(moteur.ordres.contains(QStringLiteral("Joue sons_retour 0 1500")));
    }
    EXPECT_EQ(joues, SequenceRythmee::SonsRythmesMax);
    EXPECT_TRUE(SequenceRythmee::Rythmee());
}

TEST(SequenceRythmee, WaitedSoundsAreBoundedInTime)
{
    DossierTest d;
    d.ecrit(QStringLiteral("consigne.mp3"), "son");
    MoteurMediaFactice moteur;
    moteur.longueur = 300;
    QWidget fenetre;
    const SequenceRythmee course(&fenetre);
    // Each sound plays for its length: 300 ms.
    int joues = 0;
    QElapsedTimer chrono;
    chrono.start();
    for (int i = 0; i < 40; ++i) {
        QTimer::singleShot(300, &fenetre, [&moteur] { moteur.modes[AliasCanalSon] = QStringLiteral("stopped"); });
        moteur.ordres.clear();
        Sons().JoueSonAttente(d.fichier(QStringLiteral("consigne.mp3")), 100, 100);
        joues += !moteur.ordres.isEmpty();
    }
    EXPECT_LT(chrono.elapsed(), SequenceRythmee::DureeRythmeeMs + 1500);
    EXPECT_GE(joues, SequenceRythmee::DureeRythmeeMs / 300 - 2);
    EXPECT_LE(joues, SequenceRythmee::DureeRythmeeMs / 300 + 1);
}

TEST(SequenceRythmee, EscDuringASoundEndsTheSequenceAtThatSoundsEnd)
{
    DossierTest d;
    d.ecrit(QStringLiteral("echec01.wav"), "son");
    MoteurMediaFactice moteur;
    moteur.longueur = 200;
    QWidget fenetre;
    fenetre.show();
    int fermetures = 0;
    int joues = 0;
    QElapsedTimer chrono;
    chrono.start();
    // Esc comes during the third sound.
    // The timers go with the window: those left when the sequence ends never reach a test gone.
    QTimer::singleShot(500, &fenetre, [&fenetre] { QTest::keyClick(&fenetre, Qt::Key_Escape); });
    {
        const SequenceRythmee course(&fenetre, [&fermetures] { ++fermetures; });
        for (int i = 0; i < 30; ++i) {
            QTimer::singleShot(200, &fenetre, [&moteur] { moteur.modes[QStringLiteral("sons_retour")] = QStringLiteral("stopped"); });
            moteur.ordres.clear();
            JoueWav(d.fichier(QStringLiteral("echec01.wav")), 0);
            joues += !moteur.ordres.isEmpty();
        }
    }
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(joues, 3);
    EXPECT_LT(chrono.elapsed(), 1200);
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
    QTimer::singleShot(0, &question, [&] {
        moteur.ordres.clear();
        JoueWav(d.fichier(QStringLiteral("echec01.wav")), 0);
        joue = !moteur.ordres.isEmpty();
        EXPECT_TRUE(SequenceRythmee::Rythmee());
        QTest::keyClick(&question, Qt::Key_Escape);
    });
    question.exec();
    EXPECT_TRUE(joue);
    EXPECT_FALSE(SequenceRythmee::Rythmee());
}
