#include "platform/CanalMedia.h"

#include "platform/FormatSon.h"
#include "platform/LecteurMediaQt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

Q_LOGGING_CATEGORY(lcMedia, "lumestra.media")

namespace {

// How long the end of the program waits for the media thread to stop.
constexpr int DelaiArretMs = 1000;

qint64 MaintenantMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The pictures of a video, drawn over their area of the window.
class ImageVideo : public QWidget {
public:
    explicit ImageVideo(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("canal_video"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Montre(const QImage& image)
    {
        image_ = image;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (!image_.isNull())
            p.drawImage(rect(), image_);
    }

private:
    QImage image_;
};

ReponseMedia Accepte(const QString& reponse = QString())
{
    return {true, reponse};
}

ReponseMedia Refuse(const QString& erreur)
{
    return {false, erreur};
}

// A wave file: the size of its "data" chunk, within the file, over its bytes per second. For
// uncompressed samples these are the sample rate times the bytes of a sample frame, as a decoder
// counts them; the header's own byte rate, which nothing checks, serves only the other codings.
qint64 DureeWav(QFile& f)
{
    const QByteArray tete = f.read(12);
    if (tete.size() < 12 || !tete.startsWith("RIFF") || tete.mid(8, 4) != "WAVE")
        return -1;
    qint64 octetsParSeconde = 0;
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
            const quint16 codage = qFromLittleEndian<quint16>(format.constData());
            const quint32 frequence = qFromLittleEndian<quint32>(format.constData() + 4);
            const quint16 octetsTrame = qFromLittleEndian<quint16>(format.constData() + 12);
            // PCM, IEEE floats, or the extensible form that wraps them.
            const bool brut = codage == 1 || codage == 3 || codage == 0xFFFE;
            octetsParSeconde = brut ? qint64(frequence) * octetsTrame : qFromLittleEndian<quint32>(format.constData() + 8);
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

// An MPEG audio file ("mp3"): the frame count of its Xing, Info or VBRI header, else its
// bytes at the bit rate of its first frame.
qint64 DureeMpeg(QFile& f)
{
    const qint64 debut = FinTagId3(f.read(10));
    if (!f.seek(debut))
        return -1;
    const QByteArray zone = f.read(BornesSon::ZoneTrameMpeg);
    const auto* o = reinterpret_cast<const uchar*>(zone.constData());
    const qsizetype n = zone.size();
    TrameMpeg t;
    const qsizetype i = TrouveTrameMpeg(zone, debut, f.size(), t);
    if (i < 0)
        return -1;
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

} // namespace

qint64 DureeMaxFichier(qint64 octets)
{
    return std::max<qint64>(0, octets);
}

qint64 DureeEntete(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const qint64 duree = f.peek(4) == "RIFF" ? DureeWav(f) : DureeMpeg(f);
    return duree < 0 ? -1 : std::min(duree, DureeMaxFichier(f.size()));
}

namespace {

// A media thread: its loop runs until it is asked to stop, beating meanwhile; then its player
// goes, on the thread. A stop asked while the player is stuck takes effect when it returns.
class FilMedia : public QThread {
public:
    FilMedia(LecteurMedia* lecteur, std::shared_ptr<std::atomic<qint64>> vivant, int battementMs)
        : lecteur_(lecteur)
        , vivant_(std::move(vivant))
        , battementMs_(battementMs)
    {
        setObjectName(QStringLiteral("media"));
        lecteur_->moveToThread(this);
    }

protected:
    void run() override
    {
        QTimer battement;
        QObject::connect(&battement, &QTimer::timeout, [this] {
            *vivant_ = MaintenantMs();
            if (isInterruptionRequested())
                quit();
        });
        battement.start(battementMs_);
        if (!isInterruptionRequested())
            exec();
        delete lecteur_;
    }

private:
    LecteurMedia* lecteur_;
    std::shared_ptr<std::atomic<qint64>> vivant_;
    int battementMs_;
};

} // namespace

struct MoteurMediaQt::Fil {
    FilMedia* fil = nullptr;
    LecteurMedia* lecteur = nullptr;
    bool arretDemande = false;
    // The steady clock's milliseconds at the media thread's last sign of life.
    std::shared_ptr<std::atomic<qint64>> vivant = std::make_shared<std::atomic<qint64>>(MaintenantMs());
};

namespace {

// The media threads given up while stuck. A thread cannot be destroyed while it runs: each is asked
// to stop when it is given up and deleted once it has returned, as soon as the window's thread
// runs its events. Those still stuck when the program ends are left to it; the list itself is never
// destroyed, so that they stay reachable: kept on purpose, not lost.
std::vector<MoteurMediaQt::Fil*>& Abandonnes()
{
    static auto* fils = new std::vector<MoteurMediaQt::Fil*>;
    return *fils;
}
int totalAbandonnes = 0;

// Asks the thread to stop, once; its loop ends when the player returns.
void DemandeArret(MoteurMediaQt::Fil* f)
{
    if (f->arretDemande)
        return;
    f->arretDemande = true;
    f->fil->requestInterruption();
    f->fil->quit();
}

// Asks the thread to stop, then deletes it when it has stopped within the delay; true then.
bool Arrete(MoteurMediaQt::Fil* f, int delaiMs)
{
    DemandeArret(f);
    if (!f->fil->wait(delaiMs))
        return false;
    delete f->fil;
    delete f;
    return true;
}

// Deletes the given-up threads that have returned.
void RecupereAbandonnes()
{
    auto& fils = Abandonnes();
    fils.erase(std::remove_if(fils.begin(), fils.end(), [](MoteurMediaQt::Fil* f) { return f->fil->isFinished() && Arrete(f, 0); }),
               fils.end());
}

} // namespace

struct MoteurMediaQt::Peripherique {
    int id = 0;
    Fil* fil = nullptr; // none: the device plays in silence
    QString fichier;
    qint64 duree = -1;  // the player's, else the header's guess; -1 while neither gives one
    int gauche = 1000;
    int droite = 1000;
    QPointer<QWidget> fenetre;
    QPointer<ImageVideo> video; // a child of the window, made when the file has pictures
    QRect zone;
    bool repondu = false; // the player has read the file
    bool enLecture = false;
    bool demarre = false; // the output has taken the first samples of the play
    bool muet = false;    // the clock alone ends the play
    bool fini = false;
    bool jusquAuBout = false; // played to the end of the file, whatever length the player finds
    qint64 debut = 0;
    qint64 portee = 0;
    QElapsedTimer chrono;

    ~Peripherique() { delete video.data(); }

    void AttacheVideo()
    {
        if (video || !fenetre)
            return;
        video = new ImageVideo(fenetre);
        video->setGeometry(zone.isNull() ? fenetre->rect() : zone);
        if (enLecture)
            video->show();
    }
};

MoteurMediaQt::MoteurMediaQt(QObject* parent, FabriqueLecteur fabrique, DelaisMedia delais)
    : QObject(parent)
    , fabrique_(fabrique ? std::move(fabrique) : FabriqueLecteur([] { return std::make_unique<LecteurMediaQt>(); }))
    , delais_(delais)
{
}

MoteurMediaQt::~MoteurMediaQt()
{
    peripheriques_.clear();
    if (fil_ && !Arrete(fil_, DelaiArretMs)) {
        qCWarning(lcMedia) << "le fil média ne s'arrête pas : laissé à la fin du programme";
        Abandonnes().push_back(fil_);
    }
    fil_ = nullptr;
    RecupereAbandonnes();
}

int MoteurMediaQt::FilsAbandonnes()
{
    return totalAbandonnes;
}

int MoteurMediaQt::FilsNonRevenus()
{
    RecupereAbandonnes();
    return static_cast<int>(Abandonnes().size());
}

bool MoteurMediaQt::Bloque(const Fil& fil) const
{
    // A live thread beats ten times within the delay, and around every order; a library call
    // that takes its time stops the beats only as long as it lasts.
    return MaintenantMs() - *fil.vivant > delais_.reponseMs;
}

MoteurMediaQt::Fil* MoteurMediaQt::FilCourant()
{
    if (fil_ && Bloque(*fil_))
        Abandonne(fil_);
    if (fil_)
        return fil_;
    RecupereAbandonnes();
    const auto bloques = Abandonnes().size();
    if (bloques >= static_cast<size_t>(delais_.filsBloquesMax)) {
        if (!sansFilSignale_)
            qCWarning(lcMedia) << bloques << "fils média bloqués : les sons suivants sont muets";
        sansFilSignale_ = true;
        return nullptr;
    }
    sansFilSignale_ = false;

    auto* f = new Fil;
    f->lecteur = fabrique_().release();
    f->fil = new FilMedia(f->lecteur, f->vivant, std::clamp(delais_.reponseMs / 10, 10, 100));
    // Once given up, the thread is deleted as soon as it has returned.
    connect(f->fil, &QThread::finished, QCoreApplication::instance(), [] { RecupereAbandonnes(); }, Qt::QueuedConnection);
    f->fil->start();

    // The answers come back to this thread, in the order the player gave them.
    connect(f->lecteur, &LecteurMedia::Ouvert, this, [this, f](int id, bool lisible, qint64 duree, bool image) {
        Peripherique* p = ParNumero(id);
        if (!p || p->fil != f)
            return;
        p->repondu = true;
        if (!lisible) {
            RendMuet(*p, nullptr);
            return;
        }
        // What the player decodes is what plays: the header's length was a guess, and a play
        // begun on it ends where the file's samples end.
        if (duree >= 0) {
            p->duree = duree;
            const qint64 reste = std::max<qint64>(0, duree - p->debut);
            p->portee = p->jusquAuBout ? reste : std::min(p->portee, reste);
        }
        if (image)
            p->AttacheVideo();
    });
    connect(f->lecteur, &LecteurMedia::Demarre, this, [this, f](int id) {
        if (Peripherique* p = ParNumero(id); p && p->fil == f)
            p->demarre = true;
    });
    connect(f->lecteur, &LecteurMedia::Fini, this, [this, f](int id) {
        if (Peripherique* p = ParNumero(id); p && p->fil == f)
            p->fini = true;
    });
    connect(f->lecteur, &LecteurMedia::Muet, this, [this, f](int id) {
        if (Peripherique* p = ParNumero(id); p && p->fil == f)
            p->muet = true;
    });
    connect(f->lecteur, &LecteurMedia::Image, this, [this, f](int id, const QImage& image) {
        if (Peripherique* p = ParNumero(id); p && p->fil == f && p->video)
            p->video->Montre(image);
    });
    fil_ = f;
    return f;
}

void MoteurMediaQt::Envoie(Fil* fil, std::function<void(LecteurMedia&)> ordre)
{
    LecteurMedia* lecteur = fil->lecteur;
    QMetaObject::invokeMethod(lecteur, [lecteur, vivant = fil->vivant, ordre = std::move(ordre)] {
        *vivant = MaintenantMs();
        ordre(*lecteur);
        *vivant = MaintenantMs();
    }, Qt::QueuedConnection);
}

void MoteurMediaQt::Abandonne(Fil* fil)
{
    qCWarning(lcMedia) << "le fil média ne répond plus depuis" << delais_.reponseMs << "ms : abandonné, ses sons sont muets";
    disconnect(fil->lecteur, nullptr, this, nullptr);
    for (auto& [alias, p] : peripheriques_)
        if (p->fil == fil) {
            p->fil = nullptr;
            p->muet = true;
        }
    DemandeArret(fil);
    Abandonnes().push_back(fil);
    ++totalAbandonnes;
    if (fil_ == fil)
        fil_ = nullptr;
}

void MoteurMediaQt::RendMuet(Peripherique& p, const char* raison)
{
    if (p.muet)
        return;
    p.muet = true;
    if (raison)
        qCWarning(lcMedia).noquote() << QStringLiteral("son joué muet (%1) : %2").arg(QLatin1String(raison), p.fichier);
}

void MoteurMediaQt::Evalue(Peripherique& p)
{
    if (!p.enLecture)
        return;
    if (p.fil && Bloque(*p.fil))
        Abandonne(p.fil);
    // Silent, the play ends at its length; heard, when the player says so. Either way it ends at
    // the latest its margin after its length: a player that has not started it by then is slow
    // beyond what this sound allows, and the sound has played in silence.
    const qint64 ecoule = p.chrono.elapsed();
    if (p.fini || (p.muet && ecoule >= p.portee)) {
        p.enLecture = false;
    } else if (ecoule >= p.portee + delais_.margeMs) {
        if (!p.demarre)
            RendMuet(p, "le lecteur ne l'a pas joué à temps");
        p.enLecture = false;
    }
}

void MoteurMediaQt::Oublie(Peripherique& p)
{
    if (p.fil)
        Envoie(p.fil, [id = p.id](LecteurMedia& l) { l.Ferme(id); });
}

void MoteurMediaQt::Prepare()
{
    if (prepare_)
        return;
    prepare_ = true;
    if (Fil* f = FilCourant())
        Envoie(f, [](LecteurMedia& l) { l.Prepare(); });
}

MoteurMediaQt::Peripherique* MoteurMediaQt::Trouve(const QString& alias) const
{
    const auto it = peripheriques_.find(alias.toLower());
    return it == peripheriques_.end() ? nullptr : it->second.get();
}

MoteurMediaQt::Peripherique* MoteurMediaQt::ParNumero(int id) const
{
    for (const auto& [alias, p] : peripheriques_)
        if (p->id == id)
            return p.get();
    return nullptr;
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
    // A format that no sound card plays never reaches the player: the channel refuses it, as a
    // file no player reads, and nothing waits for it.
    const ExamenSon examen = ExamineSon(info.absoluteFilePath());
    if (!examen.Jouable()) {
        SignaleSonRefuse(info.absoluteFilePath(), examen.refus);
        return Refuse(ErreurMedia::FormatInconnu);
    }

    auto nouveau = std::make_unique<Peripherique>();
    Peripherique* p = nouveau.get();
    p->id = prochainId_++;
    p->fenetre = fenetre;
    p->fichier = info.absoluteFilePath();
    p->duree = DureeEntete(p->fichier);
    p->fil = FilCourant();
    if (p->fil)
        Envoie(p->fil, [id = p->id, f = p->fichier](LecteurMedia& l) { l.Ouvre(id, f); });
    else
        RendMuet(*p, "aucun fil média");
    peripheriques_.emplace(alias.toLower(), std::move(nouveau));

    // A wave or MP3 file's header gives its length: the open returns at once and the player reads
    // the file meanwhile. Any other file (a video) waits for the player's answer, within the
    // delay; user input waits meanwhile, the window's events run. A file that the player cannot
    // read and whose header gives no length is refused.
    if (p->duree < 0 && p->fil && !p->muet) {
        QElapsedTimer chrono;
        chrono.start();
        QEventLoop boucle;
        QTimer sonde;
        const int id = p->id;
        const auto verifie = [&] {
            Peripherique* q = ParNumero(id);
            if (!q || q->repondu || q->muet || !q->fil || Bloque(*q->fil) || chrono.elapsed() >= delais_.reponseMs)
                boucle.quit();
        };
        connect(&sonde, &QTimer::timeout, &boucle, verifie);
        sonde.start(10);
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
        p = ParNumero(id);
        if (!p)
            return Refuse(ErreurMedia::AliasInconnu);
        if (p->repondu && p->muet) {
            Oublie(*p);
            peripheriques_.erase(alias.toLower());
            return Refuse(ErreurMedia::FormatInconnu);
        }
        if (!p->repondu) {
            if (p->fil && Bloque(*p->fil))
                Abandonne(p->fil);
            RendMuet(*p, "le lecteur n'a pas lu le fichier à temps");
        }
    }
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
    if (cote != CoteAudio::Droite)
        p->gauche = niveau;
    if (cote != CoteAudio::Gauche)
        p->droite = niveau;
    if (p->fil)
        Envoie(p->fil, [id = p->id, g = p->gauche, d = p->droite](LecteurMedia& l) { l.Volume(id, g, d); });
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
    if (p->fil && Bloque(*p->fil))
        Abandonne(p->fil);
    // To the end of a length that the player has not confirmed yet: to the end of the file.
    p->jusquAuBout = !p->repondu && fin == p->duree;
    p->debut = debut;
    p->portee = fin - debut;
    p->enLecture = true;
    p->demarre = false;
    p->fini = false;
    p->chrono.start();
    if (p->fil && !p->muet)
        Envoie(p->fil, [id = p->id, debut, fin = p->jusquAuBout ? qint64(-1) : fin](LecteurMedia& l) { l.Joue(id, debut, fin); });
    if (p->video)
        p->video->show();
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
    Peripherique* p = Trouve(alias);
    if (!p)
        return Refuse(ErreurMedia::AliasInconnu);
    Evalue(*p);
    return Accepte(p->enLecture ? QStringLiteral("playing") : QStringLiteral("stopped"));
}

ReponseMedia MoteurMediaQt::Ferme(const QString& alias)
{
    const auto it = peripheriques_.find(alias.toLower());
    if (it == peripheriques_.end())
        return Refuse(ErreurMedia::AliasInconnu);
    Oublie(*it->second);
    peripheriques_.erase(it);
    return Accepte();
}

ReponseMedia MoteurMediaQt::FermeTout()
{
    for (auto& [alias, p] : peripheriques_)
        Oublie(*p);
    peripheriques_.clear();
    return Accepte();
}
