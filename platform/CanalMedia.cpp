#include "platform/CanalMedia.h"

#include <QAudio>
#include <QAudioOutput>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <QtEndian>

#include <algorithm>

namespace {

// How long an open waits for the player to read the file's header.
constexpr int DelaiChargementMs = 5000;

// A tenth of a second of silence in a wave file: 8000 Hz, mono, 8 bits.
QByteArray OndeSilencieuse()
{
    constexpr quint32 echantillons = 800;
    QByteArray onde;
    const auto ajoute32 = [&onde](quint32 n) {
        char octets[4];
        qToLittleEndian(n, octets);
        onde.append(octets, 4);
    };
    const auto ajoute16 = [&onde](quint16 n) {
        char octets[2];
        qToLittleEndian(n, octets);
        onde.append(octets, 2);
    };
    onde.append("RIFF");
    ajoute32(36 + echantillons);
    onde.append("WAVEfmt ");
    ajoute32(16);
    ajoute16(1);     // PCM
    ajoute16(1);     // mono
    ajoute32(8000);  // samples a second
    ajoute32(8000);  // bytes a second
    ajoute16(1);     // bytes a sample
    ajoute16(8);     // bits a sample
    onde.append("data");
    ajoute32(echantillons);
    onde.append(QByteArray(echantillons, '\x80'));
    return onde;
}

ReponseMedia Accepte(const QString& reponse = QString())
{
    return {true, reponse};
}

ReponseMedia Refuse(const QString& erreur)
{
    return {false, erreur};
}

// A wave file: the size of its "data" chunk over the bytes per second of its "fmt " chunk.
qint64 DureeWav(QFile& f)
{
    const QByteArray tete = f.read(12);
    if (tete.size() < 12 || !tete.startsWith("RIFF") || tete.mid(8, 4) != "WAVE")
        return -1;
    quint32 octetsParSeconde = 0;
    for (;;) {
        const QByteArray bloc = f.read(8);
        if (bloc.size() < 8)
            return -1;
        const quint32 taille = qFromLittleEndian<quint32>(bloc.constData() + 4);
        const qint64 suivant = f.pos() + taille + (taille & 1);
        if (bloc.startsWith("fmt ")) {
            const QByteArray format = f.read(16);
            if (taille < 16 || format.size() < 16)
                return -1;
            octetsParSeconde = qFromLittleEndian<quint32>(format.constData() + 8);
        } else if (bloc.startsWith("data")) {
            if (octetsParSeconde == 0)
                return -1;
            // A header written before the recording ended may give a size beyond the file's end.
            const qint64 donnees = std::min<qint64>(taille, f.size() - f.pos());
            return donnees * 1000 / octetsParSeconde;
        }
        if (suivant > f.size() || !f.seek(suivant))
            return -1;
    }
}


// One frame header of MPEG audio (layers I to III, versions 1, 2 and 2.5).
struct TrameMpeg {
    int debitKbps = 0;
    int frequence = 0;
    int echantillons = 0; // samples per frame
    int longueur = 0;     // bytes
    int octetsCote = 0;   // side information after the header, where a Xing header stands
};

bool LitTrameMpeg(const uchar* o, TrameMpeg& t)
{
    if (o[0] != 0xFF || (o[1] & 0xE0) != 0xE0)
        return false;
    const int version = (o[1] >> 3) & 3; // 0: 2.5, 1: none, 2: 2, 3: 1
    const int couche = 4 - ((o[1] >> 1) & 3);
    const int indiceDebit = o[2] >> 4;
    const int indiceFrequence = (o[2] >> 2) & 3;
    if (version == 1 || couche == 4 || indiceDebit == 0 || indiceDebit == 15 || indiceFrequence == 3)
        return false;
    static const int debits[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static const int frequences[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const bool mono = (o[3] >> 6) == 3;
    const int rembourrage = (o[2] >> 1) & 1;
    t.debitKbps = debits[mpeg1 ? 0 : 1][couche - 1][indiceDebit];
    t.frequence = frequences[indiceFrequence] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    t.echantillons = couche == 1 ? 384 : (couche == 3 && !mpeg1) ? 576 : 1152;
    t.longueur = couche == 1 ? (12 * t.debitKbps * 1000 / t.frequence + rembourrage) * 4
                             : t.echantillons / 8 * t.debitKbps * 1000 / t.frequence + rembourrage;
    t.octetsCote = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return true;
}

// An MPEG audio file ("mp3"): the frame count of its Xing, Info or VBRI header, else its
// bytes at the bit rate of its first frame.
qint64 DureeMpeg(QFile& f)
{
    qint64 debut = 0;
    const QByteArray id3 = f.read(10);
    if (id3.size() == 10 && id3.startsWith("ID3")) {
        const auto b = [&id3](int i) { return static_cast<qint64>(static_cast<uchar>(id3[i]) & 0x7F); };
        debut = 10 + (b(6) << 21 | b(7) << 14 | b(8) << 7 | b(9)) + ((id3[5] & 0x10) ? 10 : 0);
    }
    if (!f.seek(debut))
        return -1;
    const QByteArray zone = f.read(64 * 1024);
    const auto* o = reinterpret_cast<const uchar*>(zone.constData());
    const qsizetype n = zone.size();
    for (qsizetype i = 0; i + 4 <= n; ++i) {
        TrameMpeg t;
        if (!LitTrameMpeg(o + i, t))
            continue;
        // A frame is taken when the next one follows it, or when it ends the file.
        const qsizetype suivante = i + t.longueur;
        TrameMpeg t2;
        if (suivante + 4 <= n ? !LitTrameMpeg(o + suivante, t2) : debut + suivante < f.size())
            continue;
        const qsizetype xing = i + 4 + t.octetsCote;
        if (xing + 12 <= n && (zone.mid(xing, 4) == "Xing" || zone.mid(xing, 4) == "Info")
            && (qFromBigEndian<quint32>(o + xing + 4) & 1))
            return static_cast<qint64>(qFromBigEndian<quint32>(o + xing + 8)) * t.echantillons * 1000 / t.frequence;
        const qsizetype vbri = i + 4 + 32;
        if (vbri + 18 <= n && zone.mid(vbri, 4) == "VBRI")
            return static_cast<qint64>(qFromBigEndian<quint32>(o + vbri + 14)) * t.echantillons * 1000 / t.frequence;
        qint64 octets = f.size() - debut - i;
        if (f.seek(f.size() - 128) && f.read(3) == "TAG")
            octets -= 128;
        return octets * 8 / t.debitKbps;
    }
    return -1;
}

} // namespace

qint64 DureeEntete(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    if (f.peek(4) == "RIFF")
        return DureeWav(f);
    return DureeMpeg(f);
}

struct MoteurMediaQt::Peripherique {
    // The output outlives the player, which is destroyed first.
    std::unique_ptr<QAudioOutput> sortie;
    std::unique_ptr<QMediaPlayer> lecteur;
    QPointer<QWidget> fenetre;
    QPointer<QVideoWidget> video; // a child of the window, made when the file has pictures
    QRect zone;
    qint64 duree = -1; // -1 while neither the header nor the player gives it
    int gauche = 1000;
    int droite = 1000;
    bool enLecture = false;
    // The player failed (no audio output, a missing decoder): the clock alone tells the end.
    bool silencieux = false;
    qint64 portee = 0;
    QElapsedTimer chrono;
    QTimer finLecture;

    ~Peripherique()
    {
        if (lecteur) {
            lecteur->disconnect();
            lecteur->stop();
        }
        lecteur.reset();
        delete video.data();
    }

    void AppliqueVolume()
    {
        if (sortie)
            sortie->setVolume(QAudio::convertVolume(std::max(gauche, droite) / 1000.0,
                                                    QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
    }

    void AttacheVideo()
    {
        if (video || !fenetre || silencieux || !lecteur->hasVideo())
            return;
        video = new QVideoWidget(fenetre);
        video->setGeometry(zone.isNull() ? fenetre->rect() : zone);
        lecteur->setVideoOutput(video.data());
        if (enLecture)
            video->show();
    }

    void Termine()
    {
        enLecture = false;
        finLecture.stop();
    }

    // From now on the clock ends the play begun, and every later one.
    void PasseEnSilence()
    {
        if (silencieux)
            return;
        silencieux = true;
        if (enLecture)
            finLecture.start(static_cast<int>(std::max<qint64>(0, portee - chrono.elapsed())));
    }
};

MoteurMediaQt::MoteurMediaQt(QObject* parent, bool sortieAudio)
    : QObject(parent)
    , sortieAudio_(sortieAudio)
{
}

MoteurMediaQt::~MoteurMediaQt() = default;

void MoteurMediaQt::Prepare()
{
    if (prepare_)
        return;
    prepare_ = true;
    // Making a player and an output loads the media backend and connects to the sound system;
    // reading a short silence readies the decoding of waves. Nothing is played. The player
    // goes once it has read the silence, or after the delay of an open.
    auto* lecteur = new QMediaPlayer(this);
    if (sortieAudio_)
        lecteur->setAudioOutput(new QAudioOutput(lecteur));
    auto* silence = new QBuffer(lecteur);
    silence->setData(OndeSilencieuse());
    silence->open(QIODevice::ReadOnly);
    connect(lecteur, &QMediaPlayer::mediaStatusChanged, lecteur, [lecteur](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia)
            lecteur->deleteLater();
    });
    connect(lecteur, &QMediaPlayer::errorOccurred, lecteur, &QObject::deleteLater);
    QTimer::singleShot(DelaiChargementMs, lecteur, &QObject::deleteLater);
    lecteur->setSourceDevice(silence, QUrl(QStringLiteral("silence.wav")));
}

MoteurMediaQt::Peripherique* MoteurMediaQt::Trouve(const QString& alias) const
{
    const auto it = peripheriques_.find(alias.toLower());
    return it == peripheriques_.end() ? nullptr : it->second.get();
}

ReponseMedia MoteurMediaQt::Ouvre(const QString& alias, const QString& fichier, const QString& /*type*/,
                                  QWidget* fenetre)
{
    // Every device type is played by the same player.
    if (Trouve(alias))
        return Refuse(ErreurMedia::AliasPris);
    const QFileInfo info(fichier);
    if (fichier.isEmpty() || !info.isFile() || !info.isReadable())
        return Refuse(ErreurMedia::FichierIntrouvable);

    auto p = std::make_unique<Peripherique>();
    Peripherique* d = p.get();
    d->fenetre = fenetre;
    d->duree = DureeEntete(info.absoluteFilePath());
    d->lecteur = std::make_unique<QMediaPlayer>();
    if (sortieAudio_) {
        d->sortie = std::make_unique<QAudioOutput>(this);
        d->lecteur->setAudioOutput(d->sortie.get());
    }
    d->finLecture.setSingleShot(true);
    d->finLecture.setTimerType(Qt::PreciseTimer);
    connect(&d->finLecture, &QTimer::timeout, this, [d] {
        if (!d->silencieux)
            d->lecteur->pause(); // the end of a shorter play; the position stays there
        d->Termine();
    });
    connect(d->lecteur.get(), &QMediaPlayer::playbackStateChanged, this, [d](QMediaPlayer::PlaybackState etat) {
        if (etat == QMediaPlayer::StoppedState && d->enLecture && !d->silencieux)
            d->Termine();
    });
    connect(d->lecteur.get(), &QMediaPlayer::mediaStatusChanged, this, [d](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia && d->enLecture && !d->silencieux)
            d->Termine();
    });
    connect(d->lecteur.get(), &QMediaPlayer::errorOccurred, this, [d] { d->PasseEnSilence(); });
    connect(d->lecteur.get(), &QMediaPlayer::durationChanged, this, [d](qint64 duree) {
        if (duree > 0)
            d->duree = duree;
    });
    connect(d->lecteur.get(), &QMediaPlayer::hasVideoChanged, this, [d] { d->AttacheVideo(); });
    d->AppliqueVolume();
    d->lecteur->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));

    // The open returns once the player has read the file, as the open of a media control
    // interface does: the length is known at once, and a play starts on a player that is ready
    // (one started while the player still reads the file may be cut short). User input waits
    // meanwhile. A file
    // that the player cannot read and whose header gives no length is refused; one whose length
    // is known plays in silence.
    const auto charge = [d] {
        const QMediaPlayer::MediaStatus s = d->lecteur->mediaStatus();
        return d->silencieux || s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia
            || s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia;
    };
    if (!charge()) {
        QEventLoop boucle;
        const auto verifie = [&] {
            if (charge())
                boucle.quit();
        };
        connect(d->lecteur.get(), &QMediaPlayer::mediaStatusChanged, &boucle, verifie);
        connect(d->lecteur.get(), &QMediaPlayer::errorOccurred, &boucle, verifie);
        QTimer::singleShot(DelaiChargementMs, &boucle, &QEventLoop::quit);
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const bool lisible = charge() && !d->silencieux && d->lecteur->mediaStatus() != QMediaPlayer::InvalidMedia;
    if (!lisible && d->duree < 0)
        return Refuse(ErreurMedia::FormatInconnu);
    if (!lisible)
        d->PasseEnSilence();
    d->AttacheVideo();

    // A timer of a window may have opened the alias while the player read the file.
    if (!peripheriques_.emplace(alias.toLower(), std::move(p)).second)
        return Refuse(ErreurMedia::AliasPris);
    return Accepte();
}

ReponseMedia MoteurMediaQt::PlaceFenetre(const QString& alias, const QRect& zone)
{
    Peripherique* p = Trouve(alias);
    if (!p)
        return Refuse(ErreurMedia::AliasInconnu);
    p->zone = zone;
    if (p->video)
        p->video->setGeometry(zone);
    return Accepte();
}

ReponseMedia MoteurMediaQt::Volume(const QString& alias, CoteAudio cote, int niveau)
{
    Peripherique* p = Trouve(alias);
    if (!p)
        return Refuse(ErreurMedia::AliasInconnu);
    if (niveau < 0 || niveau > 1000)
        return Refuse(ErreurMedia::HorsLimites);
    // One output has one volume: the louder side sets it.
    if (cote != CoteAudio::Droite)
        p->gauche = niveau;
    if (cote != CoteAudio::Gauche)
        p->droite = niveau;
    p->AppliqueVolume();
    return Accepte();
}

ReponseMedia MoteurMediaQt::Joue(const QString& alias, qint64 debut, qint64 fin)
{
    Peripherique* p = Trouve(alias);
    if (!p)
        return Refuse(ErreurMedia::AliasInconnu);
    const bool dureeConnue = p->duree >= 0;
    if (debut < 0 || fin < debut || (dureeConnue && fin > p->duree))
        return Refuse(ErreurMedia::HorsLimites);
    p->portee = fin - debut;
    p->enLecture = true;
    p->chrono.start();
    if (!p->silencieux) {
        // A seek while the player still reads the file would hold the start back.
        if (p->lecteur->position() != debut)
            p->lecteur->setPosition(debut);
        p->lecteur->play();
        if (p->video)
            p->video->show();
    }
    // The player ends a play to the file's end itself; the clock ends a shorter play and a
    // silent one.
    if (p->silencieux || (dureeConnue && fin < p->duree))
        p->finLecture.start(static_cast<int>(p->portee));
    return Accepte();
}

ReponseMedia MoteurMediaQt::Longueur(const QString& alias)
{
    const Peripherique* p = Trouve(alias);
    if (!p)
        return Refuse(ErreurMedia::AliasInconnu);
    return Accepte(QString::number(std::max<qint64>(0, p->duree)));
}

ReponseMedia MoteurMediaQt::Mode(const QString& alias)
{
    const Peripherique* p = Trouve(alias);
    if (!p)
        return Refuse(ErreurMedia::AliasInconnu);
    return Accepte(p->enLecture ? QStringLiteral("playing") : QStringLiteral("stopped"));
}

ReponseMedia MoteurMediaQt::Ferme(const QString& alias)
{
    if (!peripheriques_.erase(alias.toLower()))
        return Refuse(ErreurMedia::AliasInconnu);
    return Accepte();
}

ReponseMedia MoteurMediaQt::FermeTout()
{
    peripheriques_.clear();
    return Accepte();
}
