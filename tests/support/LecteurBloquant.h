#pragma once
// Media players for the tests of the media channel's bounds: one whose open never returns, one
// whose play never returns, and one that is only slow (each open takes 1.5 s, as a media library
// under load may). The stuck ones stay so until the test lets them go (Libere), so that their
// threads can end with the test. And the lines the media channel writes into the program's log,
// recorded while a JournalMedia lives.
#include "platform/CanalMedia.h"

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

// What holds the stuck players until the test lets them go.
class Retenue {
public:
    void Attend();
    void Libere();
    // The plays that the players have started (answered Demarre).
    std::atomic<int> joues{0};
    // The players held now: a caller that goes on while one is held did not wait on it.
    std::atomic<int> retenus{0};

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool libere_ = false;
};

class LecteurBloquant : public LecteurMedia {
public:
    enum class Blocage { Ouverture, Lecture, Lenteur };
    static constexpr int LenteurMs = 1500;
    LecteurBloquant(Blocage blocage, std::shared_ptr<Retenue> retenue);

    void Ouvre(int id, const QString& fichier) override;
    void Joue(int id, qint64 debut, qint64 fin) override;
    void Volume(int, int, int) override {}
    void Ferme(int) override {}

    // The factory of MoteurMediaQt that makes such players.
    static MoteurMediaQt::FabriqueLecteur Fabrique(Blocage blocage, std::shared_ptr<Retenue> retenue);

private:
    Blocage blocage_;
    std::shared_ptr<Retenue> retenue_;
    std::map<int, qint64> durees_; // each file's length, as its header gives it
};

// The lines of the category "lumestra.media" written while it lives; the others go on as before.
class JournalMedia {
public:
    JournalMedia();
    ~JournalMedia();
    QStringList Lignes() const;
};
