#pragma once
// A paced sequence: a window shows items one after the other, each with a sound that it waits
// for (a check that colours item by item, a give-up that shows each answer, a replay of moves,
// counting aloud). Made on the stack around the sequence. While it lives:
// - the pupil's clicks and keys on the window are dropped, so that nothing starts a second run
//   or changes the page meanwhile and nothing clicked then acts afterwards; Esc and the close
//   box are remembered;
// - the sequence is paced while it is young: its first SonsRythmesMax waited sounds, within
//   DureeRythmeeMs, play to their end. Past either bound, or once Esc or the close box was asked,
//   the waited sounds are skipped and the window shows the items left at once (Rythmee()); the
//   first waited sound plays however long the sequence took to reach it, unless Esc was asked;
//   the sound that plays when Esc comes is no longer waited for;
// - when the window's outermost sequence ends after an Esc or a close, apresEchap runs (the
//   window closes as with Esc), never behind the rest of the sequence.
// Sequences nest: an inner one of the same window shares the outer's pace and input. A modal
// window opened over the window meanwhile (a question, the expression window) suspends the
// sequence until it closes: its sounds and input are its own.
#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QWidget;

// How a window that holds the pupil's input meanwhile (a paced sequence, a wait for a sound) takes
// an event of its widgets: clicks and keys are held back (dropped), Esc and the close box of a
// window are asks to end (held back too; the close is refused for now), anything else passes.
enum class EntreeRetenue { Passe, Retenue, Echap, Fermeture };
EntreeRetenue RetientEntree(QObject* objet, QEvent* evenement);

class SequenceRythmee : public QObject {
public:
    // The bounds of the pace of one sequence.
    static constexpr int SonsRythmesMax = 50;
    static constexpr int DureeRythmeeMs = 6000;

    explicit SequenceRythmee(QWidget* fenetre, std::function<void()> apresEchap = {});
    ~SequenceRythmee() override;
    SequenceRythmee(const SequenceRythmee&) = delete;
    SequenceRythmee& operator=(const SequenceRythmee&) = delete;

    // True while a sequence lives (of any window).
    static bool EnCours();
    // True while the sequence that plays now still shows its items one by one; true outside any
    // sequence.
    static bool Rythmee();
    // Asked by the sound service before a sound it would wait for: true when it plays and is
    // waited for, false when it is skipped. Counts the sound.
    static bool SonAttenduPermis();
    // True while the sequence that plays now takes the window's input: a wait for a sound may
    // then let input events run, which the sequence drops (Esc is heard at once).
    static bool FiltreActif();
    // True once Esc or the close box was asked in the sequence that plays now: a wait for a sound
    // then ends.
    static bool EchapDemande();

    // Replaces the clock of the pace, in milliseconds (tests); an empty function restores the
    // steady clock.
    static void RemplaceHorloge(std::function<qint64()> horloge);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The sequence whose pace and input apply now: the outermost of the innermost's window,
    // unless a modal window stands over it.
    static SequenceRythmee* Courante();
    bool Depassee() const;

    QPointer<QWidget> fenetre_;
    std::function<void()> apresEchap_;
    SequenceRythmee* racine_ = nullptr; // the outermost sequence of the same window
    qint64 debut_ = 0;                  // the clock when it began, in milliseconds
    qint64 suspendue_ = 0;              // time spent under a modal window
    qint64 debutSuspension_ = -1;
    int sons_ = 0;
    bool echap_ = false;
};
