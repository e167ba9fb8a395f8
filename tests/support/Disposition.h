#pragma once
// What a person meets in a window, checked on the window as it is shown: text that does not fit
// its control, controls that cover one another, controls outside their window, and the names
// that assistive technology reads. Each fault is one line naming the controls and their
// rectangles (window coordinates, logical pixels).
#include <QString>
#include <QStringList>

class QWidget;

// The layout faults of the window and its visible controls:
// - "texte coupé": a label's or a button's text does not fit its rectangle in its font (a
//   word-wrapped label's height does not hold its lines, or one of its words is wider than it);
// - "chevauche": two visible controls of the same parent overlap, and neither is declared a
//   layer over the other (DeclareCalque, core/HabilleFeuille.h);
// - "hors fenêtre" / "hors cadre": a visible control does not stand whole inside its window (the
//   surface that scrolls in a window larger than its screen) or inside the control that holds it.
// The parts of composite controls (lists, combo boxes, text boxes) are theirs and not looked at.
QStringList DefautsDisposition(QWidget* fenetre);

// "hors écran": the window, its frame included, does not stand whole inside the area its screen
// leaves to windows.
QStringList DefautsEcran(QWidget* fenetre);

// The names that assistive technology reads: the window's name is its title; no visible
// control's name is its object name; a label's or a button's name is the text it shows; every
// control a person works with (buttons, boxes, lists, anything that takes the focus) has a name.
// And what a reader hears neither hides nor gives away:
// - a control drawn by the program (no toolkit class) is not an empty area: it has a name, a
//   text or children;
// - a control covered whole by a sibling stacked above it (the lower labels of a pile) is not
//   announced, and a control that is not announced is not reached with Tab;
// - a label is not read twice: no control on its row is read by its text as well;
// - names and descriptions numbered by the program (not the text a control shows) follow
//   reading order among those that share their other words, painted items of a drawing
//   included: a number from another order (a shuffled paragraph's rank) tells the answer.
// - the children a reader meets in the window and in each control (its parts aside, as above)
//   come in the order they are seen, the reading order by which names and Tab go (OrdreLecture,
//   core/Accessibilite.h): children read in another order (the solution's) tell the answer.
QStringList DefautsNomsAccessibles(QWidget* fenetre);

// The order of Tab among the window's shown and enabled controls that take the focus, from the
// one first in reading order: a control that Tab reaches after one standing clearly below it,
// or after one to its right on the same row, is out of order.
QStringList DefautsTabulation(QWidget* fenetre);
