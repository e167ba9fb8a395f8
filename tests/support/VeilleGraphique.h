#pragma once
// A watchdog of the GUI thread: a timer of the GUI thread beats every 10 ms, and a thread of its
// own measures the longest time between two beats. A window whose thread is held (a call that
// does not return, a wait that lets no event run) shows as a long gap.
#include <QTimer>

#include <atomic>
#include <thread>

// A gap that only a thread really held reaches, even on a machine whose every core is busy: a
// bound of several seconds. What the tests hold a thread on (a fake player that is stuck) holds
// it until the test lets it go, far longer.
constexpr qint64 BlocageManifesteMs = 5000;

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
