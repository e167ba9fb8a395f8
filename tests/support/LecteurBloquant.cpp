/*
 * Stands in for a media player that hangs or lags at a chosen point, and captures the media log. A
 * player stuck in Ouvre or Joue sits in Retenue::Attend until Libere sets a flag that stays set,
 * so later waits return at once. JournalMedia swaps Qt's message handler and gathers lines under a
 * mutex, since several threads may log.
 */
#include "LecteurBloquant.h"

#include <QMutex>
#include <QTimer>

#include <chrono>
#include <thread>

void Retenue::Attend()
{
    ++retenus;
    std::unique_lock verrou(mutex_);
    // The predicate covers a release that came before the wait, as well as spurious wake-ups.
    condition_.wait(verrou, [this] { return libere_; });
    --retenus;
}

void Retenue::Libere()
{
    {
        std::lock_guard verrou(mutex_);
        libere_ = true;
    }
    condition_.notify_all();
}

LecteurBloquant::LecteurBloquant(Blocage blocage, std::shared_ptr<Retenue> retenue)
    : blocage_(blocage)
    , retenue_(std::move(retenue))
{
}

void LecteurBloquant::Ouvre(int id, const QString& fichier)
{
    durees_[id] = DureeEntete(fichier);
    if (blocage_ == Blocage::Ouverture)
        retenue_->Attend();
    if (blocage_ == Blocage::Lenteur)
        std::this_thread::sleep_for(std::chrono::milliseconds(LenteurMs));
    emit Ouvert(id, true, -1, false);
}

void LecteurBloquant::Joue(int id, qint64 debut, qint64 fin)
{
    if (blocage_ == Blocage::Lecture)
        retenue_->Attend();
    ++retenue_->joues;
    emit Demarre(id);
    // The play ends after its length, as the output plays it.
    if (fin < 0)
        fin = durees_[id];
    // For a file of 1500 ms, debut 200 and fin -1 give Fini after 1300 ms. The player is the
    // timer's context, so no Fini comes once it is destroyed.
    if (fin >= debut)
        QTimer::singleShot(static_cast<int>(fin - debut), this, [this, id] { emit Fini(id); });
}

MoteurMediaQt::FabriqueLecteur LecteurBloquant::Fabrique(Blocage blocage, std::shared_ptr<Retenue> retenue)
{
    return [blocage, retenue] { return std::make_unique<LecteurBloquant>(blocage, retenue); };
}

namespace {

QMutex verrouJournal;
QStringList lignesJournal;
QtMessageHandler precedent = nullptr;

void Recoit(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    if (contexte.category && QByteArray(contexte.category) == "lumestra.media") {
        QMutexLocker verrou(&verrouJournal);
        lignesJournal << message;
        return;
    }
    if (precedent)
        precedent(type, contexte, message);
}

} // namespace

JournalMedia::JournalMedia()
{
    QMutexLocker verrou(&verrouJournal);
    lignesJournal.clear();
    // The list is emptied before the handler goes in, so no line of this recording is lost.
    precedent = qInstallMessageHandler(Recoit);
}

JournalMedia::~JournalMedia()
{
    qInstallMessageHandler(precedent);
}

QStringList JournalMedia::Lignes() const
{
    QMutexLocker verrou(&verrouJournal);
    return lignesJournal;
}
