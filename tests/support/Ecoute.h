#pragma once
// Records what the null sink of ServeurSon plays (its input "ecoute"), in a thread of its own, and
// tells when the first sample that is not silent arrived: the onset's time is the arrival of its
// block less the time of the samples after it in the block.
#include <QElapsedTimer>
#include <QThread>

#include <mutex>

class Ecoute {
public:
    static constexpr int Frequence = 44100;

    ~Ecoute();

    // Starts recording; false when the null sink's input is not listed.
    bool Demarre();
    // From now on the first sample that is not silent is the onset.
    void Arme();
    qint64 Maintenant() const { return horloge_.nsecsElapsed(); }
    // The onset's time on the clock, -1 while none was heard.
    qint64 Debut() const;

private:
    void Lit(const QByteArray& octets);

    QThread fil_;
    QObject* recepteur_ = nullptr;
    QElapsedTimer horloge_;
    mutable std::mutex mutex_;
    qint64 debut_ = -1;
    bool arme_ = false;
};
