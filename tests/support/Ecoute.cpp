/*
 * Captures audio on a worker thread and dates the onset on a clock that Maintenant reads too.
 * Demarre must come first, as it starts the clock and the thread; Arme then opens a search that
 * Lit closes, and the mutex guards its state between threads.
 */
#include "Ecoute.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

#include <cstdlib>

Ecoute::~Ecoute()
{
    // The source is a child of the receiver, so both are destroyed in their own thread while its
    // event loop still runs.
    if (recepteur_)
        QMetaObject::invokeMethod(recepteur_, [r = recepteur_] { delete r; }, Qt::BlockingQueuedConnection);
    fil_.quit();
    fil_.wait();
}

bool Ecoute::Demarre()
{
    QAudioDevice entree;
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        if (d.id() == "ecoute")
            entree = d;
    if (entree.isNull())
        return false;
    horloge_.start();
    fil_.start();
    recepteur_ = new QObject;
    recepteur_->moveToThread(&fil_);
    QMetaObject::invokeMethod(recepteur_, [this, entree] {
        QAudioFormat format;
        format.setSampleRate(Frequence);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        auto* source = new QAudioSource(entree, format, recepteur_);
        // 882 bytes, which is 441 samples or 10 ms.
        source->setBufferSize(Frequence / 100 * 2);
        QIODevice* flux = source->start();
        QObject::connect(flux, &QIODevice::readyRead, recepteur_, [this, flux] { Lit(flux->readAll()); });
    }, Qt::BlockingQueuedConnection);
    return true;
}

void Ecoute::Arme()
{
    std::lock_guard verrou(mutex_);
    debut_ = -1;
    arme_ = true;
}

qint64 Ecoute::Debut() const
{
    std::lock_guard verrou(mutex_);
    return debut_;
}

void Ecoute::Lit(const QByteArray& octets)
{
    const qint64 arrivee = horloge_.nsecsElapsed();
    const auto* echantillons = reinterpret_cast<const qint16*>(octets.constData());
    const qint64 n = octets.size() / 2;
    std::lock_guard verrou(mutex_);
    for (qint64 i = 0; arme_ && i < n; ++i)
        if (std::abs(echantillons[i]) > 1) {
            // If 441 samples remain from this one to the block's end, the onset is 10 ms before
            // the arrival.
            debut_ = arrivee - (n - i) * 1000000000LL / Frequence;
            arme_ = false;
        }
}
