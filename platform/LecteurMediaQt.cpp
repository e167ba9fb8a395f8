#include "platform/LecteurMediaQt.h"

#include "platform/FormatSon.h"

#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A volume 0 to 1000 as the factor applied to the samples: the scale of a volume control.
double Gain(int niveau)
{
    return QAudio::convertVolume(std::clamp(niveau, 0, 1000) / 1000.0, QAudio::LogarithmicVolumeScale,
                                 QAudio::LinearVolumeScale);
}

// The samples of a sound file, decoded as the output reads them: 16-bit stereo, each side at its
// own volume (a mono file goes to both sides), from one position to another.
class FluxSon : public QIODevice {
public:
    FluxSon(SNDFILE* fichier, const SF_INFO& info)
        : fichier_(fichier)
        , info_(info)
    {
    }
    ~FluxSon() override { sf_close(fichier_); }

    int Frequence() const { return info_.samplerate; }
    // The length that the decoder finds; an MP3's frame count, which it trusts, may lie.
    qint64 DureeMs() const { return info_.frames * 1000 / info_.samplerate; }
    // The length of the samples given so far in this play.
    qint64 LuMs() const { return lus_ * 1000 / info_.samplerate; }

    // The next reads give the samples from debut to fin (milliseconds).
    void Plage(qint64 debutMs, qint64 finMs)
    {
        const sf_count_t premiere = debutMs * info_.samplerate / 1000;
        restant_ = (finMs - debutMs) * info_.samplerate / 1000;
        if (sf_seek(fichier_, premiere, SEEK_SET) < 0)
            restant_ = 0;
        lu_ = false;
        lus_ = 0;
    }
    void Gains(int gauche, int droite)
    {
        gainGauche_ = Gain(gauche);
        gainDroit_ = Gain(droite);
    }
    // Runs at the output's first read of a play.
    std::function<void()> premiereLecture;

    // Every sample of the play has been read.
    bool Epuise() const { return restant_ <= 0; }

    // The output is never told that the samples end: Qt 6.4's PulseAudio output then drains the
    // stream with a callback that may come after the output is gone. The play's end is told by
    // the read that gives nothing (the output goes idle) and by Epuise().
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override { return restant_ * 4 + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* donnees, qint64 taille) override
    {
        if (!lu_) {
            lu_ = true;
            if (premiereLecture)
                premiereLecture();
        }
        const sf_count_t trames = std::min<sf_count_t>(taille / 4, restant_);
        if (trames <= 0)
            return 0;
        const int canaux = std::max(1, info_.channels);
        tampon_.resize(static_cast<size_t>(trames * canaux));
        const sf_count_t lues = sf_readf_short(fichier_, tampon_.data(), trames);
        auto* sortie = reinterpret_cast<qint16*>(donnees);
        const auto echelle = [](double v) { return static_cast<qint16>(std::clamp(std::lround(v), -32768L, 32767L)); };
        for (sf_count_t i = 0; i < lues; ++i) {
            const short gauche = tampon_[static_cast<size_t>(i * canaux)];
            const short droite = tampon_[static_cast<size_t>(i * canaux + (canaux > 1 ? 1 : 0))];
            sortie[2 * i] = echelle(gauche * gainGauche_);
            sortie[2 * i + 1] = echelle(droite * gainDroit_);
        }
        // A file shorter than its header said ends here.
        restant_ = lues < trames ? 0 : restant_ - lues;
        lus_ += lues;
        return lues * 4;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    SNDFILE* fichier_;
    SF_INFO info_;
    sf_count_t restant_ = 0;
    sf_count_t lus_ = 0;
    bool lu_ = false;
    double gainGauche_ = 1;
    double gainDroit_ = 1;
    std::vector<short> tampon_;
};

} // namespace

// So many bytes of silence, then nothing; like FluxSon, it never says that it ends.
class FluxSilence : public QIODevice {
public:
    explicit FluxSilence(qint64 octets)
        : reste_(octets)
    {
    }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override { return reste_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* donnees, qint64 taille) override
    {
        const qint64 n = std::min(taille, reste_);
        std::fill(donnees, donnees + n, '\0');
        reste_ -= n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 reste_;
};

struct LecteurMediaQt::Son {
    int gauche = 1000;
    int droite = 1000;
    int jeu = 0;            // the number of the current play; answers of an older one are dropped
    bool enLecture = false;

    // A decoded sound, and its length as the decoder finds it within what the file can hold. The
    // output goes before the samples it reads.
    std::unique_ptr<FluxSon> flux;
    qint64 duree = 0;
    std::unique_ptr<QAudioSink> sortie;
    QElapsedTimer depuisPremiereLecture;
    qint64 portee = 0;
    QTimer fin;

    // Any other file, on the media player. The player goes before its outputs.
    std::unique_ptr<QAudioOutput> sortieLecteur;
    std::unique_ptr<QVideoSink> images;
    std::unique_ptr<QMediaPlayer> lecteur;
    bool repondu = false;
    bool demarre = false;

    ~Son()
    {
        if (sortie)
            sortie->stop();
        sortie.reset();
        if (lecteur) {
            lecteur->disconnect();
            lecteur->stop();
        }
        lecteur.reset();
    }
};

LecteurMediaQt::LecteurMediaQt(bool sortieAudio)
    : sortieAudio_(sortieAudio)
{
}

LecteurMediaQt::~LecteurMediaQt()
{
    // A sound leaves the map before it goes: Qt's audio output lets the thread's events run as
    // it is destroyed, and an order among them may reach the map meanwhile.
    while (!sons_.empty())
        sons_.extract(sons_.begin());
}

void LecteurMediaQt::Prepare()
{
    // Connects to the sound system and opens a stream once, playing a moment of silence: the
    // sound system and Qt's back end are then ready, and the first sound plays on time.
    if (!sortieAudio_)
        return;
    const QAudioDevice sortie = QMediaDevices::defaultAudioOutput();
    if (sortie.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    silence_ = std::make_unique<FluxSilence>(format.bytesForDuration(100000));
    silence_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    echauffement_ = std::make_unique<QAudioSink>(sortie, format);
    connect(echauffement_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State etat) {
        if (etat != QAudio::ActiveState && echauffement_)
            QMetaObject::invokeMethod(this, [this] {
                echauffement_.reset();
                silence_.reset();
            }, Qt::QueuedConnection);
    });
    echauffement_->start(silence_.get());
}

PriseSon PrendSon(const QString& fichier)
{
    PriseSon prise;
    const ExamenSon examen = ExamineSon(fichier);
    if (!examen.Jouable()) {
        prise.refus = examen.refus;
        return prise;
    }
    SNDFILE* sf = sf_open(QFile::encodeName(fichier).constData(), SFM_READ, &prise.info);
    if (!sf) {
        prise.voie = PriseSon::Voie::Lecteur;
        return prise;
    }
    // What the decoder gives is what the output plays: its format too stands within the bounds,
    // whatever container it came in.
    if (!FormatSonJouable(prise.info.samplerate, prise.info.channels)) {
        prise.refus = QStringLiteral("%1 Hz, %2 canaux au décodage").arg(prise.info.samplerate).arg(prise.info.channels);
        sf_close(sf);
        return prise;
    }
    if (prise.info.frames <= 0) {
        sf_close(sf);
        prise.voie = PriseSon::Voie::Lecteur;
        return prise;
    }
    prise.voie = PriseSon::Voie::Decodee;
    prise.decodeur = sf;
    return prise;
}

void LecteurMediaQt::Ouvre(int id, const QString& fichier)
{
    const PriseSon prise = PrendSon(fichier);
    if (prise.voie == PriseSon::Voie::Refusee) {
        // Not kept: a play or a volume for it finds nothing, and the channel, told that the file
        // is unreadable, ends its plays by its own clock.
        SignaleSonRefuse(fichier, prise.refus);
        emit Ouvert(id, false, -1, false);
        return;
    }
    auto son = std::make_unique<Son>();
    Son& s = *son;
    sons_[id] = std::move(son);
    s.fin.setSingleShot(true);
    s.fin.setTimerType(Qt::PreciseTimer);

    if (prise.voie == PriseSon::Voie::Decodee) {
        s.flux = std::make_unique<FluxSon>(prise.decodeur, prise.info);
        s.flux->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        s.duree = std::min(s.flux->DureeMs(), DureeMaxFichier(QFileInfo(fichier).size()));
        emit Ouvert(id, true, s.duree, false);
        return;
    }
    OuvreAvecLecteur(s, id, fichier);
}

void LecteurMediaQt::OuvreAvecLecteur(Son& s, int id, const QString& fichier)
{
    s.lecteur = std::make_unique<QMediaPlayer>();
    if (sortieAudio_) {
        s.sortieLecteur = std::make_unique<QAudioOutput>();
        s.lecteur->setAudioOutput(s.sortieLecteur.get());
    }
    s.images = std::make_unique<QVideoSink>();
    s.lecteur->setVideoSink(s.images.get());
    connect(s.images.get(), &QVideoSink::videoFrameChanged, this, [this, id](const QVideoFrame& image) {
        emit Image(id, image.toImage());
    });
    QMediaPlayer* lecteur = s.lecteur.get();
    connect(lecteur, &QMediaPlayer::mediaStatusChanged, this, [this, id, &s, lecteur](QMediaPlayer::MediaStatus etat) {
        if (!s.repondu && (etat == QMediaPlayer::LoadedMedia || etat == QMediaPlayer::BufferedMedia)) {
            s.repondu = true;
            emit Ouvert(id, true, lecteur->duration() > 0 ? lecteur->duration() : -1, lecteur->hasVideo());
        } else if (!s.repondu && etat == QMediaPlayer::InvalidMedia) {
            s.repondu = true;
            emit Ouvert(id, false, -1, false);
        } else if (etat == QMediaPlayer::EndOfMedia && s.enLecture) {
            s.enLecture = false;
            emit Fini(id);
        }
    });
    connect(lecteur, &QMediaPlayer::errorOccurred, this, [this, id, &s] {
        if (!s.repondu) {
            s.repondu = true;
            emit Ouvert(id, false, -1, false);
        } else if (s.enLecture) {
            // No audio output, a missing decoder: the clock ends the play.
            s.enLecture = false;
            emit Muet(id);
        }
    });
    connect(lecteur, &QMediaPlayer::playbackStateChanged, this, [this, id, &s](QMediaPlayer::PlaybackState etat) {
        if (etat == QMediaPlayer::PlayingState && s.enLecture && !s.demarre) {
            s.demarre = true;
            emit Demarre(id);
        } else if (etat == QMediaPlayer::StoppedState && s.enLecture) {
            s.enLecture = false;
            emit Fini(id);
        }
    });
    connect(&s.fin, &QTimer::timeout, this, [this, id, &s] {
        // The end of a play shorter than the file; the position stays there.
        if (!s.enLecture)
            return;
        s.lecteur->pause();
        s.enLecture = false;
        emit Fini(id);
    });
    s.lecteur->setSource(QUrl::fromLocalFile(fichier));
}

void LecteurMediaQt::Joue(int id, qint64 debut, qint64 fin)
{
    const auto it = sons_.find(id);
    if (it == sons_.end())
        return;
    Son& s = *it->second;
    if (fin < 0)
        fin = s.flux ? s.duree : std::max(debut, s.lecteur->duration());
    ++s.jeu;
    s.fin.stop();
    s.enLecture = true;
    s.demarre = false;
    if (s.flux)
        JoueDecode(s, id, debut, fin);
    else
        JoueAvecLecteur(s, id, debut, fin);
}

void LecteurMediaQt::JoueDecode(Son& s, int id, qint64 debut, qint64 fin)
{
    const QAudioDevice sortie = sortieAudio_ ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    if (sortie.isNull()) {
        s.enLecture = false;
        emit Muet(id);
        return;
    }
    if (s.sortie) {
        s.sortie->disconnect(this);
        s.sortie->stop();
    }
    QAudioFormat format;
    format.setSampleRate(s.flux->Frequence());
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!s.sortie || s.sortie->format() != format)
        s.sortie = std::make_unique<QAudioSink>(sortie, format);
    s.flux->Gains(s.gauche, s.droite);
    s.flux->Plage(debut, fin);
    s.portee = fin - debut;
    const int jeu = s.jeu;
    s.flux->premiereLecture = [this, id, &s] {
        s.depuisPremiereLecture.start();
        if (s.enLecture)
            emit Demarre(id);
    };
    disconnect(&s.fin, nullptr, this, nullptr);
    connect(&s.fin, &QTimer::timeout, this, [this, id, &s, jeu] {
        if (s.jeu != jeu || !s.enLecture)
            return;
        s.enLecture = false;
        emit Fini(id);
    });
    connect(s.sortie.get(), &QAudioSink::stateChanged, this, [this, id, &s, jeu](QAudio::State etat) {
        if (s.jeu != jeu || !s.enLecture)
            return;
        if (etat == QAudio::IdleState && s.flux->Epuise()) {
            // Every sample has gone to the output: the play ends once they have had their time,
            // which is less than asked when the file ends sooner than its header said.
            const qint64 reste = s.depuisPremiereLecture.isValid()
                ? std::min(s.portee, s.flux->LuMs()) - s.depuisPremiereLecture.elapsed()
                : 0;
            s.fin.start(static_cast<int>(std::max<qint64>(0, reste)));
        } else if (etat == QAudio::StoppedState && s.sortie->error() != QAudio::NoError) {
            s.enLecture = false;
            emit Muet(id);
        }
    });
    s.sortie->start(s.flux.get());
    if (s.sortie->error() != QAudio::NoError && s.enLecture) {
        s.enLecture = false;
        emit Muet(id);
    }
}

void LecteurMediaQt::JoueAvecLecteur(Son& s, int id, qint64 debut, qint64 fin)
{
    if (s.lecteur->position() != debut)
        s.lecteur->setPosition(debut);
    s.lecteur->play();
    const qint64 duree = s.lecteur->duration();
    if (duree > 0 && fin < duree)
        s.fin.start(static_cast<int>(fin - debut));
    if (s.lecteur->error() != QMediaPlayer::NoError) {
        s.enLecture = false;
        emit Muet(id);
    }
}

void LecteurMediaQt::Volume(int id, int gauche, int droite)
{
    const auto it = sons_.find(id);
    if (it == sons_.end())
        return;
    Son& s = *it->second;
    s.gauche = gauche;
    s.droite = droite;
    if (s.flux)
        s.flux->Gains(gauche, droite);
    // The media player has one volume: the louder side sets it.
    if (s.sortieLecteur)
        s.sortieLecteur->setVolume(static_cast<float>(Gain(std::max(gauche, droite))));
}

void LecteurMediaQt::Ferme(int id)
{
    // Out of the map first (see the destructor).
    sons_.extract(id);
}
