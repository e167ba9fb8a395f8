#pragma once
// The drag of a control inside its window, done by hand rather than by the system's drag and
// drop, so that tests drive it with plain mouse events: a press on a draggable control starts
// it, an outline of the control follows the pointer, the control under the pointer is told
// when the pointer enters or leaves it, and the release names the control it was released on
// (nullptr: the window's background). The dragged control itself stays in place; what the
// release does is the window's. Places are in the window's coordinates as its controls are
// placed (SurfaceFenetre, core/DansEcran.h).
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QFrame;
class QWidget;

class Glisseur : public QObject {
public:
    // The window whose children are dragged and dropped on.
    explicit Glisseur(QWidget* fenetre);

    // Makes the control draggable (while it is enabled).
    void Inscrit(QWidget* controle);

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

    QWidget* fenetre_;
    QFrame* contour_;
    QPointer<QWidget> controle_;
    QPointer<QWidget> survole_;
    QPoint prise_;
};
