/*
 * Plays sounds under two aliases, one for instructions and one for feedback, so that a new sound
 * closes only its own alias. The waited forms first ask SequenceRythmee for leave, then block
 * until the sound ends, its time bound passes or Esc is heard. Sons() hands out the service
 * registered last, or a lasting one without a window when none is registered.
 */
#include "core/ServiceSons.h"

#include "core/Aleatoire.h"
#include "core/ModuleMultimedia.h"
#include "core/SequenceRythmee.h"
#include "platform/CanalMedia.h"
#include "platform/Chemins.h"

#include <QDir>

#include <algorithm>

namespace {

// The alias of the feedback sounds, apart from the channel of the instructions.
const QString AliasSonsRetour = QStringLiteral("sons_retour");
// The feedback sounds are drawn among this many files at most.
constexpr qsizetype NombreMaxSons = 101;

ServiceSons* courant = nullptr;

void AttendsFinSon(const QString& alias)
{
    // The channel ends a play that outlasts its length by its margin; this bound holds for any.
    AttendsFinLecture(alias, std::max(0, MciLongueurImages(alias)) + DelaisMedia{}.margeMs);
}

} // namespace

ServiceSons::ServiceSons(QWidget* fenetre)
    : fenetre_(fenetre)
{
    // The newest service takes over; the destructor clears the pointer only while it is its own,
    // so an older service dying later does not unregister this one.
    courant = this;
}

ServiceSons::ServiceSons(SansInscription)
{
}

ServiceSons::~ServiceSons()
{
    if (courant == this)
        courant = nullptr;
}

ServiceSons& Sons()
{
    if (courant)
        return *courant;
    static ServiceSons sansFenetre{ServiceSons::SansInscription{}};
    return sansFenetre;
}

void ServiceSons::JoueSon(const QString& fichier, int volumeGauche, int volumeDroit)
{
    MciFerme(AliasCanalSon);
    if (MciOuvre(fenetre_, AliasCanalSon, fichier, QStringLiteral("MPEGVideo")) != MciSucces)
        return;
    MciPlaceFenetre(fenetre_, AliasCanalSon, 0, 0, 0, 0);
    MciVolume(AliasCanalSon, QStringLiteral("left"), volumeGauche);
    MciVolume(AliasCanalSon, QStringLiteral("right"), volumeDroit);
    MciJoue(AliasCanalSon, QString(), QString());
}

void ServiceSons::JoueSonAttente(const QString& fichier, int volumeGauche, int volumeDroit)
{
    // Asked before JoueSon closes the channel, so a refused sound leaves the one playing there
    // alone.
    if (!SequenceRythmee::SonAttenduPermis())
        return;
    JoueSon(fichier, volumeGauche, volumeDroit);
    AttendsFinSon(AliasCanalSon);
}

void PrepareSons()
{
    MciPrepare();
}

void JoueWav(const QString& fichier, int drapeaux)
{
    // Only the lowest bit matters. A sound that is not waited for skips the question below, so it
    // plays even past the pace and is not counted.
    const bool attendu = (drapeaux & 1) == 0;
    if (attendu && !SequenceRythmee::SonAttenduPermis())
        return;
    MciFerme(AliasSonsRetour);
    if (MciOuvre(nullptr, AliasSonsRetour, fichier, QStringLiteral("waveaudio")) != MciSucces)
        return;
    MciJoue(AliasSonsRetour, QString(), QString());
    if (attendu)
        AttendsFinSon(AliasSonsRetour);
}

QString SonAleatoire(const QString& dossier, const QString& mot)
{
    if (dossier.isEmpty())
        return {};
    const QDir d(ResoutSansCasse(dossier));
    QStringList noms;
    // For "bien" the length must be 10: "bien01.wav" passes, "bien1.wav" and "bien001.wav" do not.
    for (const QString& nom : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (nom.size() == mot.size() + 6 && nom.startsWith(mot, Qt::CaseInsensitive)
            && nom.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
            noms.append(nom);
    if (noms.isEmpty())
        return {};
    // Names equal but for case are then ordered by case, so which files fall under the limit does
    // not depend on the listing order.
    std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    const auto n = static_cast<int>(std::min(noms.size(), NombreMaxSons));
    return AvecSeparateurFinal(dossier) + noms[TirageEntier(n)];
}
