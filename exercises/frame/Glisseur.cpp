/*
 * Turns mouse events and key presses into one drag sequence: Commence opens it, Deplace follows
 * the point, Lache ends it and hands the result to depot. The mouse reaches these steps through
 * the event filter, the keys through Touche, which keeps a pointer of its own in pointeur_. A
 * non-null controle_ means a drag is under way, and clavier_ tells which of the two inputs owns
 * it. Annule ends a key drag through Lache as well, so depot also hears of cancelled drags.
 */
#include "exercises/frame/Glisseur.h"

#include "core/Clavier.h"
#include "core/DansEcran.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <QWidget>

Glisseur::Glisseur(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
{
    contour_ = new QFrame(fenetre);
    contour_->setObjectName(QStringLiteral("ContourGlisse"));
    contour_->setFrameShape(QFrame::Box);
    contour_->setLineWidth(2);
    contour_->setAttribute(Qt::WA_TransparentForMouseEvents);
    contour_->hide();
}

namespace {

// The property naming the drag that a control is registered with.
const char* const kGlisseur = "glisseur";

} // namespace

void Glisseur::Inscrit(QWidget* controle)
{
    controle->installEventFilter(this);
    // Ties the control to this drag, so that Touche refuses one registered with another Glisseur.
    controle->setProperty(kGlisseur, QVariant::fromValue<QObject*>(this));
    controle->setFocusPolicy(Qt::StrongFocus);
    DonneEntreePropre(controle);
}

// The first Space opens the drag; later keys steer it until Space, Esc, Tab or a change of focus
// ends it. False leaves the key to the window, as with Tab, which must still move the focus.
bool Glisseur::Touche(QWidget* focus, QKeyEvent* touche)
{
    if (!clavier_) {
        // Only a control made draggable here, and not while the mouse drags.
        if (!focus || controle_ || touche->key() != Qt::Key_Space || !focus->isEnabled()
            || focus->property(kGlisseur).value<QObject*>() != this)
            return false;
        clavier_ = true;
        // The window leaves the up and down arrows to the drag while it lasts.
        DonneFlechesPropres(focus);
        // Held at the middle of its left edge, so the outline starts exactly over the control and
        // pointeur_ starts on that edge.
        Commence(focus, QPoint(0, focus->height() / 2));
        pointeur_ = focus->mapTo(SurfaceFenetre(fenetre_), prise_);
        Deplace(pointeur_);
        return true;
    }
    // Also true when the control was destroyed, since the QPointer is then null while focus is
    // not.
    if (focus != controle_) {
        Annule();
        return false;
    }
    const QRect surface = SurfaceFenetre(fenetre_)->rect();
    // A control 100 pixels wide moves by 50; the minimum of 4 keeps a very narrow one moving.
    const int pas = std::max(4, controle_->width() / 2);
    switch (touche->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        pointeur_.rx() += touche->key() == Qt::Key_Left ? -pas : pas;
        pointeur_.setX(std::clamp(pointeur_.x(), surface.left(), surface.right()));
        Deplace(pointeur_);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        ChangeCible(touche->key() == Qt::Key_Down);
        return true;
    case Qt::Key_Escape:
        Annule();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Leaving the control puts it back; the focus goes on.
        Annule();
        return false;
    case Qt::Key_Space: {
        QWidget* controle = controle_;
        // The key state is cleared before Lache, so depot runs with the drag already over and may
        // move the focus without triggering Annule.
        clavier_ = false;
        DonneFlechesPropres(controle, false);
        Lache(pointeur_);
        return true;
    }
    default:
        return true;  // the drag holds the keys until it ends
    }
}

// Tries every second pixel from the left and keeps the first where CibleSous finds cible itself; a
// child inside cible counts as covering it. When nothing is free the left edge is returned, though
// another control lies there.
QPoint Glisseur::PlaceLibre(QWidget* cible) const
{
    const QRect r = cible->geometry();
    const int y = r.center().y();
    for (int x = r.left(); x < r.right(); x += 2)
        if (CibleSous({x, y}) == cible)
            return {x, y};
    return {r.left(), y};
}

void Glisseur::ChangeCible(bool suivante)
{
    // The places to drop on, in reading order: from top to bottom, each row from left to right.
    QList<QWidget*> cibles;
    for (QWidget* w : SurfaceFenetre(fenetre_)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != controle_ && w->isVisible() && w->isEnabled() && (!estCible || estCible(w)))
            cibles.append(w);
    std::stable_sort(cibles.begin(), cibles.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    if (cibles.isEmpty())
        return;
    // -1 when the pointer is over the background or over a control that is not in the list.
    qsizetype i = cibles.indexOf(survole_.data());
    if (i < 0) {
        // From where the control stands: the first place below it, or the last one above it.
        const int y = pointeur_.y();
        // With centres at 50, 150 and 250 and the pointer at 100, down picks 150 and up picks 50.
        // With none below, the last is taken; with none above, the first.
        if (suivante) {
            i = std::find_if(cibles.begin(), cibles.end(), [y](const QWidget* w) { return w->geometry().center().y() > y; }) - cibles.begin();
            i = std::min(i, cibles.size() - 1);
        } else {
            i = cibles.size() - 1;
            while (i > 0 && cibles[i]->geometry().center().y() >= y)
                --i;
        }
    } else {
        // Stops at either end rather than wrapping round.
        i = std::clamp<qsizetype>(i + (suivante ? 1 : -1), 0, cibles.size() - 1);
    }
    pointeur_ = PlaceLibre(cibles[i]);
    Deplace(pointeur_);
}

void Glisseur::Annule()
{
    // Held by a QPointer because the control may be destroyed during a key drag; there is then
    // nothing to put back, and depot is not called.
    QPointer<QWidget> controle = controle_;
    clavier_ = false;
    if (!controle) {
        // The control went (its page was left) while the keys held it.
        contour_->hide();
        survole_ = nullptr;
        return;
    }
    DonneFlechesPropres(controle, false);
    // Put down over itself: where it was taken.
    Lache(controle->mapTo(SurfaceFenetre(fenetre_), controle->rect().center()));
}

bool Glisseur::eventFilter(QObject* objet, QEvent* evenement)
{
    auto* controle = qobject_cast<QWidget*>(objet);
    if (!controle)
        return false;
    switch (evenement->type()) {
    case QEvent::MouseButtonPress: {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        if (souris->button() != Qt::LeftButton || !controle->isEnabled())
            return false;
        if (clavier_)
            Annule();
        Commence(controle, souris->position().toPoint());
        // Consuming the press keeps it from the control, so a button is not pushed by being
        // dragged.
        return true;
    }
    case QEvent::FocusOut:
        if (clavier_ && controle == controle_)
            Annule();
        return false;
    case QEvent::MouseMove:
        // Moves and releases count only for the control the mouse took; during a key drag they
        // pass through untouched.
        if (controle != controle_ || clavier_)
            return false;
        Deplace(controle->mapTo(SurfaceFenetre(fenetre_), static_cast<QMouseEvent*>(evenement)->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease:
        if (controle != controle_ || clavier_)
            return false;
        Lache(controle->mapTo(SurfaceFenetre(fenetre_), static_cast<QMouseEvent*>(evenement)->position().toPoint()));
        return true;
    default:
        return false;
    }
}

void Glisseur::Commence(QWidget* controle, QPoint dansControle)
{
    controle_ = controle;
    prise_ = dansControle;
    survole_ = nullptr;
    contour_->setGeometry(controle->geometry());
    contour_->raise();
    contour_->show();
    if (saisie)
        saisie(controle, dansControle);
}

QWidget* Glisseur::CibleSous(QPoint fenetre) const
{
    // The outline lets the pointer through; the first child under it that is not the window.
    QWidget* surface = SurfaceFenetre(fenetre_);
    QWidget* sous = surface->childAt(fenetre);
    return sous == surface ? nullptr : sous;
}

void Glisseur::Deplace(QPoint fenetre)
{
    // Subtracting the grip keeps the same spot under the pointer: gripped at (10, 5) with the
    // pointer at (200, 100), the outline goes to (190, 95).
    contour_->move(fenetre - prise_);
    QWidget* sous = CibleSous(fenetre);
    if (sous && estCible && !estCible(sous))
        sous = nullptr;
    // Stopping here while the target is unchanged makes survol fire once on entering and once on
    // leaving, the old target being left before the new one is entered.
    if (sous == survole_)
        return;
    if (survole_ && survol)
        survol(survole_, false);
    survole_ = sous;
    if (survole_ && survol)
        survol(survole_, true);
}

// All drag state is reset before depot is called, so EnCours() is already false there. The target
// is looked up again without estCible: depot can receive a control that estCible refuses, or the
// dragged control itself.
void Glisseur::Lache(QPoint fenetre)
{
    QPointer<QWidget> controle = controle_;
    contour_->hide();
    if (survole_ && survol)
        survol(survole_, false);
    survole_ = nullptr;
    controle_ = nullptr;
    QWidget* cible = CibleSous(fenetre);
    if (controle && depot)
        depot(controle, cible, cible ? cible->mapFrom(SurfaceFenetre(fenetre_), fenetre) : fenetre);
}
