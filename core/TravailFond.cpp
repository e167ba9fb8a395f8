#include "core/TravailFond.h"

#include <QThread>

TravailFond::TravailFond(QObject* parent) : QObject(parent) {}

TravailFond::~TravailFond()
{
    if (fil_) {
        arret_ = true;
        fil_->wait();
    }
}

void TravailFond::Lance(Tache tache)
{
    if (enCours_)
        return;
    if (fil_)
        fil_->wait();
    enCours_ = true;
    arret_ = false;
    fil_.reset(QThread::create([this, tache = std::move(tache)] {
        tache(arret_);
        // Queued behind the job's reports: the window has shown them all when it hears the end.
        Rapporte([this] {
            fil_->wait();
            enCours_ = false;
            emit termine();
        });
    }));
    fil_->start();
}

void TravailFond::Rapporte(std::function<void()> action)
{
    // Bound to this object: an action still queued when it is deleted never runs.
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}
