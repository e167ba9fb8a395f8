#pragma once
// Acting on the modal windows of a whole road, offscreen: a scenario of steps, one a window,
// and a copy of the demo school to run it on.
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// Acts on each modal window as it comes up: one step a window, in order. A step looks at the
// active modal window and returns true when it was the one it waits for and it acted on it
// (it usually closes it or presses a button later, through a zero timer).
class Scenario {
public:
    using Etape = std::function<bool(QWidget*)>;
    void ajoute(Etape etape) { etapes_.append(std::move(etape)); }
    // Starts watching; call it just before the call that opens the first window.
    void demarre();
    // The number of steps done.
    int faites() const { return faites_; }

private:
    void suivant();
    QList<Etape> etapes_;
    int faites_ = 0;
};

// Copies the program's resources (Ressources, Bases, Lecons: the demo school) into the folder,
// which ends with "/".
void CopieEcoleDemo(const QString& cible);
