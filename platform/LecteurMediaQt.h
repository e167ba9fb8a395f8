#pragma once
// The player of the media thread (see LecteurMedia in CanalMedia.h).
//
// A sound file that libsndfile reads (waves of every coding, MP3, Ogg, FLAC) is decoded here, a
// block at a time as the output asks for it, and played through an audio output of Qt
// Multimedia, with its own volume for each side. Any other file (a video) goes to Qt's media
// player, whose pictures are handed on one by one. Without an audio output (no sound system)
// a play answers Muet at once. A file that PrendSon refuses is unreadable: it answers Ouvert as
// such, and neither the media player nor an output ever sees it.
#include "platform/CanalMedia.h"

#include <sndfile.h>

#include <map>
#include <memory>

// How the player takes a file, decided before any output or media player sees it.
struct PriseSon {
    enum class Voie {
        Refusee, // its header (FormatSon.h) or its decoder gives a format outside the bounds
        Decodee, // a sound that libsndfile reads, with samples, in a format within the bounds
        Lecteur, // any other file (a video), for Qt's media player
    };
    Voie voie = Voie::Refusee;
    QString refus;              // Refusee: why
    SNDFILE* decodeur = nullptr; // Decodee: open, for the caller to close
    SF_INFO info{};             // Decodee: the decoder's format
};
PriseSon PrendSon(const QString& fichier);

class FluxSilence;
class QAudioSink;

class LecteurMediaQt : public LecteurMedia {
    Q_OBJECT
public:
    // Without an audio output, every play answers Muet.
    explicit LecteurMediaQt(bool sortieAudio = true);
    ~LecteurMediaQt() override;

    void Prepare() override;
    void Ouvre(int id, const QString& fichier) override;
    void Joue(int id, qint64 debut, qint64 fin) override;
    void Volume(int id, int gauche, int droite) override;
    void Ferme(int id) override;

private:
    struct Son;
    void OuvreAvecLecteur(Son& son, int id, const QString& fichier);
    void JoueDecode(Son& son, int id, qint64 debut, qint64 fin);
    void JoueAvecLecteur(Son& son, int id, qint64 debut, qint64 fin);

    bool sortieAudio_;
    std::map<int, std::unique_ptr<Son>> sons_;
    // The silence that Prepare plays (the output goes before what it reads).
    std::unique_ptr<FluxSilence> silence_;
    std::unique_ptr<QAudioSink> echauffement_;
};
