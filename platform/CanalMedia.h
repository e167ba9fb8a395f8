#pragma once
// Named media devices: sound and video files opened under an alias, played, queried and closed.
//
// Each call names its device by alias (letter case ignored) and answers as a media control
// interface does: accepted, with its reply, or refused, with an error text. Positions and lengths
// are whole milliseconds. A device whose file has pictures shows them in a child of the window it
// was opened for.
//
// With no working audio output (a machine without sound, a sound system that fails) a device still
// plays: it knows its file's length, from the file's header or as the player reports it, reads
// "playing" for that long and "stopped" after, so nothing waiting for the end hangs.
#include <QObject>
#include <QRect>
#include <QString>

#include <map>
#include <memory>

class QWidget;

enum class CoteAudio { Les2, Gauche, Droite };

struct ReponseMedia {
    bool reussi = false;
    QString texte; // the reply of a query; the error text of a refused command
};

// What the media module asks of its devices. Tests replace it with a fake.
class MoteurMedia {
public:
    virtual ~MoteurMedia() = default;
    // Loads what the devices need (the media backend, the audio output) once, ahead of the first
    // open, so that the first sound plays on time. Returns at once; the rest goes on in the
    // background and touches no alias.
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

// The length in milliseconds (rounded down) of a wave or MPEG audio ("mp3") file as its header
// gives it; -1 when the file is missing or has no header of either kind.
qint64 DureeEntete(const QString& chemin);

// The devices over Qt Multimedia.
class MoteurMediaQt : public QObject, public MoteurMedia {
public:
    // Without an audio output, files play silently for their length.
    explicit MoteurMediaQt(QObject* parent = nullptr, bool sortieAudio = true);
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

private:
    struct Peripherique;
    Peripherique* Trouve(const QString& alias) const;

    bool sortieAudio_;
    bool prepare_ = false;
    std::map<QString, std::unique_ptr<Peripherique>> peripheriques_; // by alias in lower case
};
