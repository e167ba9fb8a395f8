#include "platform/CanalMedia.h"

#include "platform/LecteurMediaQt.h"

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

// The media threads given up while stuck. They are never deleted while stuck (a thread cannot be
// destroyed while it runs); one that comes back to life is stopped and deleted.
std::vector<MoteurMediaQt::Fil*>& Abandonnes()
{
    static std::vector<MoteurMediaQt::Fil*> fils;
    return fils;
}
int totalAbandonnes = 0;

// Asks the thread to stop (once), then deletes it when it has stopped within the delay; true
// then.
bool Arrete(MoteurMediaQt::Fil* f, int delaiMs)
{
    if (!f->arretDemande) {
        f->arretDemande = true;
        f->fil->requestInterruption();
        f->fil->quit();
    }
    if (!f->fil->wait(delaiMs))
        return false;
    delete f->fil;
    delete f;
    return true;
}

} // namespace

struct MoteurMediaQt::Peripherique {
    int id = 0;
    Fil* fil = nullptr; // none: the device plays in silence
    QString fichier;
    qint64 duree = -1;  // -1 while neither the header nor the player gives it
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
    // The given-up threads stop whenever they come back to life.
    auto& fils = Abandonnes();
    fils.erase(std::remove_if(fils.begin(), fils.end(), [](Fil* f) { return Arrete(f, 0); }), fils.end());
}

int MoteurMediaQt::FilsAbandonnes()
{
    return totalAbandonnes;
}

bool MoteurMediaQt::Bloque(const Fil& fil) const
{
    // A live thread beats ten times within the answer delay: half of it without a beat is stuck.
    return MaintenantMs() - *fil.vivant > delais_.reponseMs / 2;
}

MoteurMediaQt::Fil* MoteurMediaQt::FilCourant()
{
    if (fil_ && Bloque(*fil_))
        Abandonne(fil_);
    if (fil_)
        return fil_;
    // A given-up thread that came back to life stops; those still stuck count.
    auto& fils = Abandonnes();
    fils.erase(std::remove_if(fils.begin(), fils.end(), [this](Fil* f) { return (f->arretDemande || !Bloque(*f)) && Arrete(f, 0); }),
               fils.end());
    const auto bloques = std::count_if(fils.begin(), fils.end(), [](const Fil* f) { return !f->arretDemande; });
    if (bloques >= delais_.filsBloquesMax) {
        if (!sansFilSignale_)
            qCWarning(lcMedia) << bloques << "fils média bloqués : les sons suivants sont muets";
        sansFilSignale_ = true;
        return nullptr;
    }
    sansFilSignale_ = false;

    auto* f = new Fil;
    f->lecteur = fabrique_().release();
    f->fil = new FilMedia(f->lecteur, f->vivant, std::clamp(delais_.reponseMs / 10, 10, 100));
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
        if (p->duree < 0)
            p->duree = duree;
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
    const qint64 ecoule = p.chrono.elapsed();
    if (!p.muet && !p.fini && !p.demarre) {
        if (p.fil && Bloque(*p.fil))
            Abandonne(p.fil);
        else if (ecoule >= delais_.reponseMs)
            RendMuet(p, "pas de réponse du lecteur");
    }
    // Silent: the play ends at its length. Heard: when the player says so, and at the latest
    // the answer delay after its length.
    if (p.fini || (p.muet && ecoule >= p.portee) || (p.demarre && ecoule >= p.portee + delais_.reponseMs))
        p.enLecture = false;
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
    p->portee = fin - debut;
    p->enLecture = true;
    p->demarre = false;
    p->fini = false;
    p->chrono.start();
    if (p->fil && !p->muet)
        Envoie(p->fil, [id = p->id, debut, fin](LecteurMedia& l) { l.Joue(id, debut, fin); });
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
