#pragma once
// The sounds of the exercises: spoken instructions, help and item sounds on the channel
// "canal_son", played through the main window's sound service, and the short feedback sounds.
#include <QPointer>
#include <QString>
#include <QWidget>

class ServiceSons {
public:
    // The service of the main window, whose area the pictures of a video cover. While it lives,
    // Sons() returns it.
    explicit ServiceSons(QWidget* fenetre = nullptr);
    ~ServiceSons();
    ServiceSons(const ServiceSons&) = delete;
    ServiceSons& operator=(const ServiceSons&) = delete;

    // Closes the channel, so that what played there stops, opens the file on it over the window,
    // sets the left then the right volume (0 to 100; a volume outside leaves that side as it was)
    // and plays the file without waiting. A file that cannot be opened plays nothing and shows
    // nothing.
    void JoueSon(const QString& fichier, int volumeGauche, int volumeDroit);
    // JoueSon, then returns once the channel no longer plays, at the latest the channel's margin
    // (DelaisMedia) after the sound's length, or at once on Esc or the close box, which then
    // reach the window (AttendsFinLecture). Keys and clicks meanwhile are dropped. In a paced
    // sequence past its pace (SequenceRythmee), plays nothing and returns at once.
    void JoueSonAttente(const QString& fichier, int volumeGauche, int volumeDroit);

private:
    struct SansInscription {};
    explicit ServiceSons(SansInscription);
    friend ServiceSons& Sons();

    QPointer<QWidget> fenetre_;
};

// The main window's sound service; before there is one, a service without a window.
ServiceSons& Sons();

// Readies the media channel at start-up, away from any exercise, so that no pupil waits for it:
// the first feedback sound of a run then plays on time.
void PrepareSons();

// Plays a feedback wave file. Flag 1 returns at once while the sound plays on; flag 0 waits for
// the end of the sound as JoueSonAttente does, and in a paced sequence past its pace
// (SequenceRythmee) plays nothing. A new feedback sound stops the one still playing; an empty or
// missing file plays nothing.
void JoueWav(const QString& fichier, int drapeaux);

// The path of one file of the folder whose name is the word, two characters and ".wav" (letter
// case ignored), drawn uniformly among the first 101 in name order; "" when there is none.
QString SonAleatoire(const QString& dossier, const QString& mot);
