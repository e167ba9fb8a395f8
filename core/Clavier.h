#pragma once
// The keys every window shares, as people expect them: Enter presses the focused button, else
// the window's default button; Tab goes through the controls in the order people read them.
#include <QList>

#include <functional>

class QWidget;

// Presses the control when it is a button that can be pressed (shown and enabled): true then.
bool AppuieBouton(QWidget* controle);

// A control that Enter and Space press though it is not a button (a word label, a hole that takes
// a label, a colour cell): it handles both keys itself, and windows that move the focus on Enter
// leave it the key. Given to a window, the window handles Enter itself (an exercise window, where
// Enter is the page's check): ActiveClavier leaves it the key.
void DonneEntreePropre(QWidget* controle, bool propre = true);
bool EntreePropre(const QWidget* controle);

// A control from which Enter goes on to the next such control of its window, in reading order
// (the holes of a text); from the last one Enter does what the window does elsewhere.
void DonneEntreeAuSuivant(QWidget* controle, bool suivant = true);
bool EntreeAuSuivant(const QWidget* controle);
// The next control after this one, in reading order, that Enter goes on to and that the user
// works with (ControleDeTravail); null from the last one.
QWidget* SuivantParEntree(QWidget* controle);

// A control that turns with the up and down arrows (a wheel, a scroll bar): windows that move the
// focus on the arrows leave those two keys to it.
void DonneFlechesPropres(QWidget* controle, bool propres = true);
bool FlechesPropres(const QWidget* controle);

// True for a control the user works with: it takes the focus by Tab, stands shown in its window,
// is enabled, and is not a text box that only shows a text (read-only, unless it takes Enter
// itself, as a hole that takes a label does).
bool ControleDeTravail(const QWidget* controle);

// The window's first control in reading order that the user works with (ControleDeTravail) among
// those retenu keeps; null when there is none.
QWidget* PremierControleDeTravail(QWidget* fenetre, const std::function<bool(const QWidget*)>& retenu);

// Makes Enter press the window's focused button (Qt presses one only with Space, unless it is the
// default button); Enter anywhere else goes on as before (to the default button in a dialog). A
// window that handles Enter itself (DonneEntreePropre) keeps the key. When the window shows, its
// controls take the reading order for Tab. Done once per window.
void ActiveClavier(QWidget* fenetre);

// The window's controls that can take the focus (shown or not), in reading order: rows from top
// to bottom (a control joins a row when it shares at least half the height of the shorter one
// with each control of the row), each row from left to right.
QList<QWidget*> ControlesEnOrdreDeLecture(QWidget* fenetre);

// Puts the window's controls in reading order for Tab. Hidden controls take their place too, so
// that they come in order when shown.
void OrdonneTabulation(QWidget* fenetre);
