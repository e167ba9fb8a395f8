#pragma once
// A watchdog of the GUI thread: a timer of the GUI thread beats every 10 ms, and a thread of its
// own measures the longest time between two beats. A window whose thread is held (a call that
// does not return, a wait that lets no event run) shows as a long gap.
#include <QTimer>

#include <atomic>
#include <thread>

class VeilleGraphique {
public:
    VeilleGraphique();
    ~VeilleGraphique();
    VeilleGraphique(const VeilleGraphique&) = delete;
    VeilleGraphique& operator=(const VeilleGraphique&) = delete;

    // The longest the GUI thread went without a beat so far, in milliseconds.
    qint64 PlusLongBlocageMs() const;

private:
    static qint64 Maintenant();

    QTimer battement_;
    std::atomic<qint64> dernier_;
    std::atomic<qint64> plusLong_{0};
    std::atomic<bool> fin_{false};
    std::thread veilleur_;
};
