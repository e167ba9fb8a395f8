#pragma once
// Answering the modal windows that a test opens, offscreen: one window as soon as it shows, the
// message window's buttons, or a whole road of windows one after the other.
#include <QApplication>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs the action on the modal window of that class as soon as it shows (a window's load lets
// pending events run before it shows, so a timer of 0 may fire too early).
template <class Fenetre>
void QuandModale(std::function<void(Fenetre*)> action)
{
    QTimer::singleShot(10, [action] {
        if (auto* fenetre = qobject_cast<Fenetre*>(QApplication::activeModalWidget()))
            action(fenetre);
        else
            QuandModale<Fenetre>(action);
    });
}

// Presses a button of the next message window (Dialogue) as soon as it shows: "Btn_Gauche" or
// "Btn_Droit". When demande is given, it receives the request the window was shown with.
void RepondDialogue(const char* bouton, QString* demande = nullptr);

// While it lives, presses the right button of every message window that comes up (a page
// refused, a comment), for tests that walk pages whose messages they do not read.
class FermeMessages {
public:
    FermeMessages();

private:
    QTimer minuterie_;
};

// Acts on each modal window as it comes up: one step a window, in order. A step looks at the
// active modal window and returns true when it is the window it waits for and it acted on it
// (it usually presses a button or closes the window through a zero timer).
class Scenario {
public:
    using Etape = std::function<bool(QWidget*)>;
    void ajoute(Etape etape) { etapes_.append(std::move(etape)); }
    // The step that answers a message window as RepondDialogue does.
    void ajouteDialogue(const char* bouton, QString* demande = nullptr);
    // Starts watching; call it just before the call that opens the first window.
    void demarre();
    // The number of steps done.
    int faites() const { return faites_; }

private:
    void suivant();
    QList<Etape> etapes_;
    int faites_ = 0;
    // Its timers end with it: a road that ends leaves nothing behind for the next one.
    QObject garde_;
};
