#pragma once
// Named media devices: sound and video files opened under an alias, played, queried and closed.
//
// Each call names its device by alias (letter case ignored) and answers as a media control
// interface does: accepted, with its reply, or refused, with an error text. Positions and lengths
// are whole milliseconds. A device whose file has pictures shows them in a child of the window it
// was opened for.
//
// With no working audio output (a machine without sound, a sound system that fails) a device still
// plays: it knows its file's length, reads "playing" for that long and "stopped" after, so nothing
// waiting for the end hangs. The length is what the player decodes once it has read the file; the
// file's header gives only a first guess, which a file of that size must be able to hold.
//
// A sound whose format stands outside what sound cards play (FormatSon.h) is refused at its
// opening, as a file that no player reads, with one line in the media log.
#include <QImage>
#include <QLoggingCategory>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QWidget;

// The media log: what plays in silence and why.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)

enum class CoteAudio { Les2, Gauche, Droite };

struct ReponseMedia {
    bool reussi = false;
    QString texte; // the reply of a query; the error text of a refused command
};

// What the media module asks of its devices. Tests replace it with a fake.
class MoteurMedia {
public:
    virtual ~MoteurMedia() = default;
    // Loads what the devices need (the audio output) once, ahead of the first open, so that the
    // first sound plays on time. Returns at once; the rest goes on in the background and touches
    // no alias.
    virtual void Prepare() {}
    // Opens the file under the alias; the pictures of a video go into a child of the window.
    virtual ReponseMedia Ouvre(const QString& alias, const QString& fichier, const QString& type,
                               QWidget* fenetre) = 0;
    // Places the picture area in its window's coordinates.
    virtual ReponseMedia PlaceFenetre(const QString& alias, const QRect& zone) = 0;
    // Volume 0 to 1000 of one side or of both.
    virtual ReponseMedia Volume(const QString& alias, CoteAudio cote, int niveau) = 0;
    // Plays from one position to another (milliseconds).
    virtual ReponseMedia Joue(const QString& alias, qint64 debut, qint64 fin) = 0;
    // Reply: the length in milliseconds, in decimal.
    virtual ReponseMedia Longueur(const QString& alias) = 0;
    // Reply: "playing" or "stopped".
    virtual ReponseMedia Mode(const QString& alias) = 0;
    virtual ReponseMedia Ferme(const QString& alias) = 0;
    virtual ReponseMedia FermeTout() = 0;
};

// Error texts of the devices.
namespace ErreurMedia {
inline const QString FichierIntrouvable = QStringLiteral("Le fichier indiqué est introuvable ou ne peut pas être lu.");
inline const QString FormatInconnu = QStringLiteral("Le fichier n'est pas un son ou une vidéo que ce lecteur sait lire.");
inline const QString AliasInconnu = QStringLiteral("Le périphérique indiqué n'est pas ouvert.");
inline const QString AliasPris = QStringLiteral("L'alias indiqué est déjà utilisé par cette application.");
inline const QString HorsLimites = QStringLiteral("Le paramètre indiqué est hors des limites de la commande.");
}

// The longest that a sound file of so many bytes can play, in milliseconds: one a byte, which is
// 8 kbit/s, the lowest bit rate of MPEG audio and below every wave coding in use. A length beyond
// it is a header's or a frame count's lie.
qint64 DureeMaxFichier(qint64 octets);

// The length in milliseconds (rounded down) of a wave or MPEG audio ("mp3") file as its header
// gives it, at most DureeMaxFichier of its size; -1 when the file is missing or has no header of
// either kind. A guess until the player has decoded the file.
qint64 DureeEntete(const QString& chemin);

// The player of the devices, which lives on the media thread: every call below is made there,
// and may take as long as the media library takes, or never return. It answers through its
// signals, which reach MoteurMediaQt on the window's thread. A device is named by a number that
// MoteurMediaQt gives it.
class LecteurMedia : public QObject {
    Q_OBJECT
public:
    // Readies the audio output, ahead of the first sound.
    virtual void Prepare() {}
    // Reads the file; answers Ouvert.
    virtual void Ouvre(int id, const QString& fichier) = 0;
    // Plays from one position to another (milliseconds; an end below 0 is the end of the file);
    // answers Demarre once the output has taken the first samples and Fini once it has played the
    // last, or Muet when it cannot play them aloud.
    virtual void Joue(int id, qint64 debut, qint64 fin) = 0;
    // Volumes 0 to 1000 of the left and right sides.
    virtual void Volume(int id, int gauche, int droite) = 0;
    // Stops the device and forgets it.
    virtual void Ferme(int id) = 0;

signals:
    // lisible: the file can be played; duree: its length (-1 unknown); image: it has pictures.
    void Ouvert(int id, bool lisible, qint64 duree, bool image);
    void Demarre(int id);
    void Fini(int id);
    void Muet(int id);
    // A picture of a video, to show now.
    void Image(int id, const QImage& image);
};

// When a medium is given up. The window's thread never waits on the media thread: a slow player is
// waited for as long as each medium allows, and only a stuck one is replaced.
struct DelaisMedia {
    // A video's opening (a file whose header gives no length) waits this long for the player,
    // then plays in silence. A media thread that has given no sign of life for this long is stuck:
    // its devices play in silence and the next device starts a new thread. A thread that only
    // answers late is kept.
    int reponseMs = 5000;
    // A play counts as ended this long after its length, whatever the player says; one that the
    // player has not started by then has played in silence.
    int margeMs = 3000;
    // Past this many given-up threads that are still stuck, every sound plays in silence.
    int filsBloquesMax = 3;
};

// The devices over a player that runs on a thread of its own (the media thread): the window's
// thread never calls the media library. It keeps each device's length and play clock itself and
// posts the orders to the player; what the player does not answer in time is played in silence,
// with one line in the program's log ("lumestra.media").
class MoteurMediaQt : public QObject, public MoteurMedia {
    Q_OBJECT
public:
    // Makes the player of a new media thread; by default the one of LecteurMediaQt.h.
    using FabriqueLecteur = std::function<std::unique_ptr<LecteurMedia>()>;

    explicit MoteurMediaQt(QObject* parent = nullptr, FabriqueLecteur fabrique = {}, DelaisMedia delais = {});
    ~MoteurMediaQt() override;

    void Prepare() override;
    ReponseMedia Ouvre(const QString& alias, const QString& fichier, const QString& type,
                       QWidget* fenetre) override;
    ReponseMedia PlaceFenetre(const QString& alias, const QRect& zone) override;
    ReponseMedia Volume(const QString& alias, CoteAudio cote, int niveau) override;
    ReponseMedia Joue(const QString& alias, qint64 debut, qint64 fin) override;
    ReponseMedia Longueur(const QString& alias) override;
    ReponseMedia Mode(const QString& alias) override;
    ReponseMedia Ferme(const QString& alias) override;
    ReponseMedia FermeTout() override;

    // The media threads given up so far, in this process.
    static int FilsAbandonnes();
    // Those given up that have not returned yet (the ones that have are deleted on the way).
    static int FilsNonRevenus();

    // A media thread with its player.
    struct Fil;

private:
    struct Peripherique;
    Peripherique* Trouve(const QString& alias) const;
    Peripherique* ParNumero(int id) const;
    // The thread that takes the next device; a new one when none runs; nullptr when too many
    // are stuck.
    Fil* FilCourant();
    void Envoie(Fil* fil, std::function<void(LecteurMedia&)> ordre);
    bool Bloque(const Fil& fil) const;
    void Abandonne(Fil* fil);
    // The device's play as the clock and the player's answers leave it.
    void Evalue(Peripherique& p);
    void RendMuet(Peripherique& p, const char* raison);
    void Oublie(Peripherique& p);

    FabriqueLecteur fabrique_;
    DelaisMedia delais_;
    Fil* fil_ = nullptr;
    bool prepare_ = false;
    bool sansFilSignale_ = false;
    int prochainId_ = 1;
    std::map<QString, std::unique_ptr<Peripherique>> peripheriques_; // by alias in lower case
};
