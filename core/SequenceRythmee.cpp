/*
 * Keeps a stack of living sequences and lets the outermost one of each window hold the pace and
 * the input for those nested in it. That root filters the application's events, drops the clicks
 * and keys of its window, remembers Esc or a close, and stops its clock while a modal window
 * blocks it. The static questions go through Courante() to the root of the innermost sequence, so
 * the sound count and the Esc flag live there, not on inner objects.
 */
#include "core/SequenceRythmee.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// The sequences that live, outermost first.
std::vector<SequenceRythmee*>& Pile()
{
    static std::vector<SequenceRythmee*> pile;
    return pile;
}

std::function<qint64()> horlogeRemplacee;

qint64 MaintenantMs()
{
    if (horlogeRemplacee)
        return horlogeRemplacee();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

SequenceRythmee::SequenceRythmee(QWidget* fenetre, std::function<void()> apresEchap)
    : fenetre_(fenetre ? fenetre->window() : nullptr)
    , apresEchap_(std::move(apresEchap))
    , debut_(MaintenantMs())
{
    // The stack runs outermost first, so the first sequence found on the same window is its root,
    // even with another window's sequence in between.
    for (SequenceRythmee* s : Pile())
        if (s->fenetre_ == fenetre_) {
            racine_ = s;
            break;
        }
    Pile().push_back(this);
    if (!racine_) {
        racine_ = this;
        QCoreApplication::instance()->installEventFilter(this);
    }
}

SequenceRythmee::~SequenceRythmee()
{
    // Leaves the stack before events run below, so code they trigger no longer finds this
    // sequence; the filter does not need the stack and still drops input.
    auto& pile = Pile();
    pile.erase(std::remove(pile.begin(), pile.end(), this), pile.end());
    // An inner sequence ends here: its own apresEchap_ never runs, since Esc is recorded on the
    // root.
    if (racine_ != this)
        return;
    // Input that waited behind a sound is dropped too, and an Esc among it is heard.
    QCoreApplication::processEvents();
    // The filter goes before apresEchap_ runs: still in place, it would refuse a close that the
    // callback asks for.
    QCoreApplication::instance()->removeEventFilter(this);
    if (echap_ && apresEchap_)
        apresEchap_();
}

bool SequenceRythmee::EnCours()
{
    return !Pile().empty();
}

SequenceRythmee* SequenceRythmee::Courante()
{
    if (Pile().empty())
        return nullptr;
    SequenceRythmee* racine = Pile().back()->racine_;
    // While the root is suspended no sequence applies: Rythmee() and SonAttenduPermis() answer
    // true and nothing is counted.
    return racine->debutSuspension_ >= 0 ? nullptr : racine;
}

bool SequenceRythmee::Depassee() const
{
    // Begun at 1000 with 2000 ms suspended, a sequence is still paced at 8999 (5999 ms) and past
    // its pace at 9000.
    return echap_ || sons_ >= SonsRythmesMax || MaintenantMs() - debut_ - suspendue_ >= DureeRythmeeMs;
}

bool SequenceRythmee::Rythmee()
{
    const SequenceRythmee* s = Courante();
    return !s || !s->Depassee();
}

bool SequenceRythmee::SonAttenduPermis()
{
    SequenceRythmee* s = Courante();
    if (!s)
        return true;
    // The first sound plays however long the window took to reach it (judging thousands of items
    // on a slow machine, say): the pupil hears what the check or the give-up found.
    if (s->Depassee() && (s->sons_ > 0 || s->echap_))
        return false;
    ++s->sons_;
    return true;
}

bool SequenceRythmee::FiltreActif()
{
    return Courante() != nullptr;
}

bool SequenceRythmee::EchapDemande()
{
    const SequenceRythmee* s = Courante();
    return s && s->echap_;
}

void SequenceRythmee::RemplaceHorloge(std::function<qint64()> horloge)
{
    horlogeRemplacee = std::move(horloge);
}

bool SequenceRythmee::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::WindowBlocked:
        if (objet == fenetre_ && debutSuspension_ < 0)
            debutSuspension_ = MaintenantMs();
        return false;
    case QEvent::WindowUnblocked:
        if (objet == fenetre_ && debutSuspension_ >= 0) {
            suspendue_ += MaintenantMs() - debutSuspension_;
            debutSuspension_ = -1;
        }
        return false;
    default:
        break;
    }
    // Under a modal window, the input is that window's.
    if (debutSuspension_ >= 0 || !fenetre_ || !objet->isWidgetType() || static_cast<QWidget*>(objet)->window() != fenetre_)
        return false;
    const EntreeRetenue entree = RetientEntree(objet, evenement);
    if (entree == EntreeRetenue::Echap || entree == EntreeRetenue::Fermeture)
        echap_ = true;
    return entree != EntreeRetenue::Passe;
}

EntreeRetenue RetientEntree(QObject* objet, QEvent* evenement)
{
    if (!objet->isWidgetType())
        return EntreeRetenue::Passe;
    switch (evenement->type()) {
    case QEvent::KeyPress:
        return static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape ? EntreeRetenue::Echap : EntreeRetenue::Retenue;
    case QEvent::Close:
        if (!static_cast<QWidget*>(objet)->isWindow())
            return EntreeRetenue::Passe;
        // Filtering alone is not enough: a close event starts out accepted, and Qt would close the
        // window unless it is ignored.
        evenement->ignore();
        return EntreeRetenue::Fermeture;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return EntreeRetenue::Retenue;
    default:
        return EntreeRetenue::Passe;
    }
}
