#pragma once
// The drag of a control inside its window, done by hand rather than by the system's drag and
// drop, so that tests drive it with plain mouse events: a press on a draggable control starts
// it, an outline of the control follows the pointer, the control under the pointer is told
// when the pointer enters or leaves it, and the release names the control it was released on
// (nullptr: the window's background). The dragged control itself stays in place; what the
// release does is the window's. Places are in the window's coordinates as its controls are
// placed (SurfaceFenetre, core/DansEcran.h).
//
// The keys drag as well, for a person without a mouse: Space on a draggable control that has the
// focus takes it by its left edge; the left and right arrows move it by half its width, the up
// and down arrows bring it onto the previous or next free place of the controls it may drop on,
// in reading order; Space drops it there (on the background, it is released there), and Esc or
// leaving the control puts it down where it was taken. Enter is the window's (an exercise page's
// check): it neither takes nor drops, and while a control is carried it does nothing.
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QFrame;
class QKeyEvent;
class QWidget;

class Glisseur : public QObject {
public:
    // The window whose children are dragged and dropped on.
    explicit Glisseur(QWidget* fenetre);

    // Makes the control draggable (while it is enabled), by the mouse and by the keys.
    void Inscrit(QWidget* controle);

    // The window passes here the keys of its focused control before handling them: true when the
    // key was the drag's.
    bool Touche(QWidget* focus, QKeyEvent* touche);

    // The pointer took the control at that place inside it.
    std::function<void(QWidget* controle, QPoint dansControle)> saisie;
    // The pointer entered (true) or left (false) the control while dragging.
    std::function<void(QWidget* cible, bool entre)> survol;
    // The control was released: on cible at that place inside it, or on the background.
    std::function<void(QWidget* controle, QWidget* cible, QPoint dansCible)> depot;
    // The control the pointer may drop on; others are ignored by the enter and leave calls.
    std::function<bool(QWidget* cible)> estCible;

    bool EnCours() const { return !controle_.isNull(); }
    // The outline drawn while a control is dragged.
    QFrame* Contour() const { return contour_; }

    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Commence(QWidget* controle, QPoint dansControle);
    void Deplace(QPoint fenetre);
    void Lache(QPoint fenetre);
    QWidget* CibleSous(QPoint fenetre) const;
    // The place, inside the control the drag may drop on, where the pointer comes by the keys:
    // the first point of its middle line that no other control covers.
    QPoint PlaceLibre(QWidget* cible) const;
    void ChangeCible(bool suivante);
    void Annule();

    QWidget* fenetre_;
    QFrame* contour_;
    QPointer<QWidget> controle_;
    QPointer<QWidget> survole_;
    QPoint prise_;
    bool clavier_ = false; // the drag is done by the keys
    QPoint pointeur_;      // where the keys hold the control, in the window's coordinates
};
