/*
 * Keeps the longest gap between two beats, raised from both sides: the timer when a late beat
 * comes, and the polling thread while the beat is still missing.
 */
#include "VeilleGraphique.h"

#include <chrono>

namespace {

void Maximum(std::atomic<qint64>& valeur, qint64 candidat)
{
    qint64 actuel = valeur.load();
    // A failed exchange reloads actuel, so the loop ends once the other thread has stored a value
    // at least as large.
    while (candidat > actuel && !valeur.compare_exchange_weak(actuel, candidat)) {
    }
}

} // namespace

qint64 VeilleGraphique::Maintenant()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

VeilleGraphique::VeilleGraphique()
    : dernier_(Maintenant())
{
    battement_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&battement_, &QTimer::timeout, [this] {
        const qint64 maintenant = Maintenant();
        Maximum(plusLong_, maintenant - dernier_.load());
        dernier_ = maintenant;
    });
    battement_.start(10);
    veilleur_ = std::thread([this] {
        while (!fin_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Maximum(plusLong_, Maintenant() - dernier_.load());
        }
    });
}

VeilleGraphique::~VeilleGraphique()
{
    // Set before the join, or the loop would never end.
    fin_ = true;
    veilleur_.join();
}

qint64 VeilleGraphique::PlusLongBlocageMs() const
{
    return plusLong_;
}
