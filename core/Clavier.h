#pragma once
// The keys every window shares, as people expect them: Enter presses the focused button, else
// the window's default button; Tab goes through the controls in the order people read them.
#include <QList>

class QWidget;

// Presses the control when it is a button that can be pressed (shown and enabled): true then.
bool AppuieBouton(QWidget* controle);

// A control that Enter and Space press though it is not a button (a word label, a hole that takes
// a label, a colour cell): it handles both keys itself, and windows that move the focus on Enter
// leave it the key.
void DonneEntreePropre(QWidget* controle, bool propre = true);
bool EntreePropre(const QWidget* controle);

// Makes Enter press the window's focused button (Qt presses one only with Space, unless it is the
// default button); Enter anywhere else goes on as before (to the default button in a dialog).
// When the window shows, its controls take the reading order for Tab. Done once per window.
void ActiveClavier(QWidget* fenetre);

// The window's controls that can take the focus (shown or not), in reading order: rows from top
// to bottom (a control joins a row when it shares at least half the height of the shorter one
// with each control of the row), each row from left to right.
QList<QWidget*> ControlesEnOrdreDeLecture(QWidget* fenetre);

// Puts the window's controls in reading order for Tab. Hidden controls take their place too, so
// that they come in order when shown.
void OrdonneTabulation(QWidget* fenetre);
