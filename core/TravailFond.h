#pragma once
// A job that runs on a worker thread beside a window, so that the window keeps repainting and
// answering while a network transfer or another long call goes on.
//
// The job receives a stop request (an atomic flag it looks at between its steps, or hands to the
// library call) and sends what the window must show through Rapporte, which runs each action on
// the thread that owns this object, in the order given. termine() is emitted there once the job
// has returned and every report it sent has run. Deleting the object asks the job to stop and
// waits for it; the reports still waiting are dropped.
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

class TravailFond : public QObject {
    Q_OBJECT
public:
    using Tache = std::function<void(const std::atomic<bool>& arret)>;

    explicit TravailFond(QObject* parent = nullptr);
    ~TravailFond() override;

    // Starts the job on a worker thread; does nothing while a job runs.
    void Lance(Tache tache);
    // Asks the job to stop at its next step.
    void Arrete() { arret_ = true; }
    bool ArretDemande() const { return arret_.load(); }
    bool EnCours() const { return enCours_; }
    // From any thread: runs the action on this object's thread, after the ones sent before it.
    void Rapporte(std::function<void()> action);

signals:
    void termine();

private:
    std::atomic<bool> arret_{false};
    std::unique_ptr<QThread> fil_;
    bool enCours_ = false;
};
