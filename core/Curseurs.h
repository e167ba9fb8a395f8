#pragma once
// The program's own mouse cursors, by the names the exercise windows give them:
// "CURSEURDOIGTPOINTE" (a pointing hand), "CURSEURSAISIR" (a hand holding something) and
// "CURSEURCRAYON" (a pencil).
#include <QCursor>
#include <QString>

// The cursor of that name; the arrow for any other name.
QCursor CurseurPerso(const QString& nom);

// The busy pointer while it lives (an hourglass over the whole program).
class CurseurAttente {
public:
    CurseurAttente();
    ~CurseurAttente();
    CurseurAttente(const CurseurAttente&) = delete;
    CurseurAttente& operator=(const CurseurAttente&) = delete;
};
