#include "core/ModuleMultimedia.h"

#include "core/Nombres.h"
#include "core/SequenceRythmee.h"
#include "platform/CanalMedia.h"
#include "platform/Chemins.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <limits>
#include <memory>

namespace {

// Error texts are read into a buffer of 128 characters.
constexpr int LongueurMaxTexte = 128;
// How often a wait reads the channel's mode.
constexpr int IntervalleSondeMs = 10;

MoteurMedia* remplacant = nullptr;

MoteurMedia& Moteur()
{
    if (remplacant)
        return *remplacant;
    // Created on first use and destroyed with the application.
    static QPointer<MoteurMediaQt> moteurQt;
    if (!moteurQt)
        moteurQt = new MoteurMediaQt(QCoreApplication::instance());
    return *moteurQt;
}

QString Resultat(const ReponseMedia& r)
{
    return r.reussi ? MciSucces : r.texte.left(LongueurMaxTexte);
}

// The input of the windows while a sound is waited for outside a paced sequence: clicks and keys
// are dropped, so that nothing clicked meanwhile acts afterwards; Esc and the close box end the
// wait and are handed on to their window once it has ended, which then closes as they ask. A
// window opened meanwhile over the others (a question) keeps its own input.
class GardeAttente : public QObject {
public:
    GardeAttente()
        : modale_(QApplication::activeModalWidget())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~GardeAttente() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (echap_) {
            // To the control that has the focus now, as a key typed now would go.
            QWidget* fenetre = echap_->window();
            QWidget* cible = fenetre->focusWidget() ? fenetre->focusWidget() : fenetre;
            QCoreApplication::postEvent(cible, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QCoreApplication::postEvent(cible, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
        }
        if (fermeture_)
            QMetaObject::invokeMethod(fermeture_, &QWidget::close, Qt::QueuedConnection);
    }
    GardeAttente(const GardeAttente&) = delete;
    GardeAttente& operator=(const GardeAttente&) = delete;

    bool Interrompue() const { return echap_ || fermeture_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (QApplication::activeModalWidget() != modale_)
            return false;
        const EntreeRetenue entree = RetientEntree(objet, evenement);
        if (entree == EntreeRetenue::Echap && !Interrompue())
            echap_ = static_cast<QWidget*>(objet);
        else if (entree == EntreeRetenue::Fermeture && !Interrompue())
            fermeture_ = static_cast<QWidget*>(objet);
        return entree != EntreeRetenue::Passe;
    }

private:
    QPointer<QWidget> modale_;
    QPointer<QWidget> echap_;
    QPointer<QWidget> fermeture_;
};

// A position of a play order: digits only, else -1.
qint64 Position(const QString& texte)
{
    bool ok = false;
    const qint64 n = texte.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? n : -1;
}

} // namespace

void RemplaceMoteurMedia(MoteurMedia* moteur)
{
    remplacant = moteur;
}

QString MciOuvre(QWidget* fenetre, const QString& alias, const QString& fichier, const QString& type)
{
    // The path goes to the device as a value of its own: no text of it can change the order.
    const QString chemin = fichier.trimmed().isEmpty() ? QString() : ResoutSansCasse(fichier);
    return Resultat(Moteur().Ouvre(alias, chemin, type, fenetre));
}

QString MciPlaceFenetre(QWidget* fenetre, const QString& alias, int x, int y, int largeur, int hauteur)
{
    if ((largeur == 0 || hauteur == 0) && fenetre) {
        const QRect cadre = fenetre->frameGeometry();
        largeur = cadre.width();
        hauteur = cadre.height();
    }
    return Resultat(Moteur().PlaceFenetre(alias, QRect(x, y, largeur, hauteur)));
}

QString MciVolume(const QString& alias, const QString& canal, int volume)
{
    if (volume < 0 || volume > 100)
        return QStringLiteral("out of volume");
    CoteAudio cote = CoteAudio::Les2;
    if (canal.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0)
        cote = CoteAudio::Gauche;
    else if (canal.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0)
        cote = CoteAudio::Droite;
    return Resultat(Moteur().Volume(alias, cote, volume * 10));
}

QString MciJoue(const QString& alias, const QString& debut, const QString& fin)
{
    // A position that is not a number reaches the device as -1, which it refuses.
    const qint64 de = debut.isEmpty() ? 0 : Position(debut);
    const qint64 a = fin.isEmpty() ? MciLongueurImages(alias) : Position(fin);
    return Resultat(Moteur().Joue(alias, de, a));
}

int MciLongueurImages(const QString& alias)
{
    const ReponseMedia r = Moteur().Longueur(alias);
    if (!r.reussi)
        return -1;
    const double n = ValeurNumerique(r.texte);
    if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        return -1;
    return Arrondi(n);
}

QString MciEtat(const QString& alias)
{
    const ReponseMedia r = Moteur().Mode(alias);
    return r.reussi ? r.texte : QStringLiteral("ERROR");
}

QString MciFerme(const QString& alias)
{
    return Resultat(Moteur().Ferme(alias));
}

void MciPrepare()
{
    Moteur().Prepare();
}

QString MciFermeTout()
{
    return Resultat(Moteur().FermeTout());
}

void AttendsFinLecture(const QString& alias, int delaiMaxMs)
{
    QElapsedTimer chrono;
    chrono.start();
    // The window events run (pictures are drawn, timers fire) but not the pupil's input: a paced
    // sequence takes it and drops it, else the guard does. Either way Esc and the close box end
    // the wait at once.
    const bool rythmee = SequenceRythmee::FiltreActif();
    std::unique_ptr<GardeAttente> garde;
    const auto fini = [&] {
        return MciEtat(alias) != QLatin1String("playing") || chrono.elapsed() >= delaiMaxMs
            || (rythmee ? SequenceRythmee::EchapDemande() : garde && garde->Interrompue());
    };
    if (fini())
        return;
    if (!rythmee)
        garde = std::make_unique<GardeAttente>();
    QEventLoop boucle;
    QTimer sonde;
    sonde.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sonde, &QTimer::timeout, &boucle, [&] {
        if (fini())
            boucle.quit();
    });
    sonde.start(IntervalleSondeMs);
    boucle.exec();
}
