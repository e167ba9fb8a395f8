#pragma once
// What screen readers are told of the controls that the toolkit cannot describe by itself, in
// one place for every window:
// - a text that the program draws (a run's report, an explanation page) is read as static text
//   holding its plain text, and the reader hears of each change (FixeTexteLu);
// - a drawing area is read by what it shows (its accessible name), and what the pupil acts on in
//   it that is painted rather than made of controls (regions, zones) as items named as a sighted
//   pupil sees them (FixeElementsLus);
// - a control lying under another one (the lower labels of a pile) is neither announced nor
//   reached with Tab (CacheAuLecteur);
// - controls told apart by a number take it from their place on screen, in reading order, never
//   from their rank in the solution (NommeSelonPlace);
// - the children of every window, dialog, frame and plain control that holds others, and of every
//   control registered here, are read in the order they are seen: those shown in reading order of
//   their places (OrdreLecture), painted items among them, then those hidden. The order follows
//   the children as they come, go, move, show or hide, and the reader is told when it changes;
//   it is kept with each child's index, so that a child, its index and its name are served at
//   once however many there are.
// A control read through this module is registered once (LuParLecteur, best in its constructor);
// the routines below register it when it is not yet. The interface the toolkit may have made for
// it already gives way.
#include <QAccessible>
#include <QList>

#include <functional>
#include <QRect>
#include <QString>

class QWidget;

// The control is described by this module, in the role given. A label keeps being read by its
// text unless it has an accessible name; a list box (QComboBox) keeps its accessible name
// whatever it shows, which is its value, and its entries are read as the rows of its list.
void LuParLecteur(QWidget* controle, QAccessible::Role role);

// The plain text the control draws (lines separated by "\n"), read as its value and through the
// text interface; the reader is told when it changes.
void FixeTexteLu(QWidget* controle, const QString& texte);
QString TexteLu(const QWidget* controle);

// An item painted in a drawing area, read as a child of the area.
struct ElementLu {
    QString nom;
    QRect place;  // in the area's coordinates, logical pixels
    QAccessible::Role role = QAccessible::Graphic;

    bool operator==(const ElementLu&) const = default;
};
// The painted items of the area; the reader reads them in reading order of their places, among
// the area's child controls, and is told when they change.
void FixeElementsLus(QWidget* zone, const QList<ElementLu>& elements);
QList<ElementLu> ElementsLus(const QWidget* zone);

// While cache is true the control is neither announced nor focusable: it lies under another one.
// Its focus policy comes back when it is shown again.
void CacheAuLecteur(QWidget* controle, bool cache);
bool EstCacheAuLecteur(const QWidget* controle);
// Hides from the reader each of the controls (siblings) that another shown one of them, stacked
// above it, covers whole (a pile of labels, vignettes laid on one another); shows the others.
void CacheRecouverts(const QList<QWidget*>& controles);

// The rows of the places from the top, each holding the indexes of its places from the left: a
// place joins a row when its height overlaps that of every place of the row by half the lower
// one's, so that a tall place (a list beside a column of boxes) leads no row beyond its own.
QList<QList<int>> RangeesLecture(const QList<QRect>& places);
// The indexes of the places in reading order: the rows one after the other.
QList<int> OrdreLecture(const QList<QRect>& places);

// Names each control after modele ("Case %1"), numbered from 1 in the reading order of their
// places in the window.
void NommeSelonPlace(const QList<QWidget*>& controles, const QString& modele);

// The reader is told of each change above through this routine (QAccessible::updateAccessibility
// by default). A test replaces it to hear what a reader would: without a screen no reader
// listens, and the toolkit drops what it is told. An empty routine puts the default back.
using AvisLecteur = std::function<void(QAccessibleEvent* evenement)>;
void RemplaceAvisLecteur(AvisLecteur avis);
