/*
 * Fits windows to the available area of their screen and scrolls those whose content cannot shrink
 * enough. GardeDansEcran gives the window a GardeEcran child; at each Show its Ajuste compares the
 * minimum size with the room and, when that is too large, Enveloppe moves the content for good
 * onto a surface inside a Defilement. From then on Dispose sizes the view and its bars, and the
 * bars' values place the surface. SurfaceFenetre tells callers which widget holds the controls at
 * the moment. CalqueDessin is a drawing layer that follows its parent through such a move.
 */
#include "core/DansEcran.h"

#include "core/Clavier.h"
#include "core/HabilleFeuille.h"

#include <QApplication>
#include <QBoxLayout>
#include <QChildEvent>
#include <QDialog>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

BarresDefilement Barres(QSize contenu, QSize cadre, int epaisseur)
{
    BarresDefilement b;
    b.horizontale = contenu.width() > cadre.width();
    b.verticale = contenu.height() > cadre.height();
    // A bar takes its thickness from the other direction and may make the second bar necessary.
    // Content of 500 x 395 in a frame of 400 x 400 with bars of 16: the width needs a bar, 395 is
    // more than 384, so both show and the view is 384 x 384. With both set nothing is left to
    // decide, so one pass is enough.
    if (b.horizontale && !b.verticale)
        b.verticale = contenu.height() > cadre.height() - epaisseur;
    if (b.verticale && !b.horizontale)
        b.horizontale = contenu.width() > cadre.width() - epaisseur;
    b.vue = QSize(cadre.width() - (b.verticale ? epaisseur : 0), cadre.height() - (b.horizontale ? epaisseur : 0));
    return b;
}

QSize TailleDansPlace(QSize contenu, QSize place, int epaisseur)
{
    bool horizontale = contenu.width() > place.width();
    bool verticale = contenu.height() > place.height();
    // A bar that one direction needs takes room from the other.
    if (horizontale && !verticale)
        verticale = contenu.height() + epaisseur > place.height();
    if (verticale && !horizontale)
        horizontale = contenu.width() + epaisseur > place.width();
    // The window grows by the bar's thickness where there is room, so that the bar hides no
    // content. Content of 300 x 900 in a place of 1000 x 700 with bars of 16 gives 316 x 700.
    return QSize(std::min(contenu.width() + (verticale ? epaisseur : 0), place.width()),
                 std::min(contenu.height() + (horizontale ? epaisseur : 0), place.height()));
}

QPoint DansZone(const QRect& rectangle, const QRect& zone)
{
    // right() is the last pixel inside, hence the + 1: in a zone from 0 to 1023, a rectangle 300
    // wide goes no further than 724. For a rectangle larger than the zone, max keeps the upper
    // bound from falling below the lower one, which std::clamp requires, and the top left corner
    // stays in view.
    return QPoint(std::clamp(rectangle.left(), zone.left(), std::max(zone.left(), zone.right() + 1 - rectangle.width())),
                  std::clamp(rectangle.top(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - rectangle.height())));
}

QMargins CadreFenetre(const QWidget* fenetre)
{
    QMargins cadre;
    if (const QWindow* w = fenetre->windowHandle())
        cadre = w->frameMargins();
    // For these windows null margins are the true answer and must not be replaced by the estimate.
    const Qt::WindowType type = fenetre->windowType();
    const bool sansCadre = fenetre->windowFlags().testFlag(Qt::FramelessWindowHint) || type == Qt::SplashScreen
        || type == Qt::Popup || type == Qt::ToolTip;
    // The window manager tells the frame once it has framed the window, after its first showing.
    if (cadre.isNull() && !sansCadre) {
        // Estimated from the style, so that the first fitting already leaves room for the title
        // bar and borders.
        const int bord = fenetre->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, fenetre) + 2;
        const int titre = fenetre->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenetre);
        cadre = QMargins(bord, titre + bord, bord, bord);
    }
    return cadre;
}

namespace {

// Garde finds the guard by this name and casts it unchecked, so no other direct child of a window
// may bear it.
const QString kNomGarde = QStringLiteral("GardeEcran");

int Epaisseur(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

QRect Disponible(const QWidget* fenetre)
{
    const QScreen* ecran = fenetre->screen();
    return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Moves the control onto another parent, where it keeps its place and whether it shows.
void Deplace(QWidget* controle, QWidget* parent)
{
    // setParent hides the control, so its state is read first. isHidden tells of the control
    // itself; isVisible would also be false for one in a hidden parent, which would then never be
    // shown again.
    const bool cache = controle->isHidden();
    const QRect place = controle->geometry();
    controle->setParent(parent);
    controle->setGeometry(place);
    if (!cache)
        controle->show();
}

class Defilement;

// The view through which the surface shows; the wheel over it scrolls.
class VueDefilee : public QWidget {
public:
    VueDefilee(Defilement* defilement);

protected:
    bool event(QEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;

private:
    Defilement* defilement_;
};

// The scrolled frame that fills the window: the view, its two bars, and the surface in the view.
// A surface with a layout grows with the view, above its own minimum; any other keeps its size.
class Defilement : public QWidget {
public:
    Defilement(QWidget* parent, QWidget* surface, bool extensible)
        : QWidget(parent), surface_(surface), extensible_(extensible)
    {
        setObjectName(QStringLiteral("Defilement"));
        vue_ = new VueDefilee(this);
        for (QScrollBar** barre : {&horizontale_, &verticale_}) {
            *barre = new QScrollBar(barre == &horizontale_ ? Qt::Horizontal : Qt::Vertical, this);
            (*barre)->setObjectName(barre == &horizontale_ ? QStringLiteral("DefilementHorizontal")
                                                            : QStringLiteral("DefilementVertical"));
            (*barre)->setAccessibleName(barre == &horizontale_ ? QStringLiteral("Défilement horizontal")
                                                                : QStringLiteral("Défilement vertical"));
            (*barre)->setFocusPolicy(Qt::NoFocus);
            (*barre)->setSingleStep(20);
            (*barre)->hide();
            // The bars' values are the one record of the scroll position: the wheel, Montre and
            // Debut change a value, and the surface follows from here.
            connect(*barre, &QScrollBar::valueChanged, this, [this] { Place(); });
        }
        // The view becomes the surface's parent: it clips the surface and deletes it.
        surface_->setParent(vue_);
        surface_->move(0, 0);
        surface_->show();
    }

    QWidget* surface() const { return surface_; }
    bool extensible() const { return extensible_; }

    // The content's size: a surface that grows, at its preferred size.
    QSize TailleVoulue() const { return extensible_ ? surface_->sizeHint().expandedTo(Minimum()) : surface_->size(); }

    void Dispose()
    {
        const int epaisseur = Epaisseur(this);
        // A surface that grows can shrink to its minimum before anything needs scrolling, so the
        // bars are decided from that and not from its present size.
        const QSize contenu = extensible_ ? Minimum() : surface_->size();
        const BarresDefilement b = Barres(contenu, size(), epaisseur);
        vue_->setGeometry(0, 0, b.vue.width(), b.vue.height());
        // Fills the view without going below the minimum: 300 x 900 in a view of 484 x 400 becomes
        // 484 x 900. The ranges below are taken from this size, here 0 and 500, so the resize must
        // come before them.
        if (extensible_)
            surface_->resize(contenu.expandedTo(b.vue));
        horizontale_->setGeometry(0, b.vue.height(), b.vue.width(), epaisseur);
        verticale_->setGeometry(b.vue.width(), 0, epaisseur, b.vue.height());
        horizontale_->setVisible(b.horizontale);
        verticale_->setVisible(b.verticale);
        horizontale_->setRange(0, std::max(0, surface_->width() - b.vue.width()));
        verticale_->setRange(0, std::max(0, surface_->height() - b.vue.height()));
        horizontale_->setPageStep(std::max(1, b.vue.width()));
        verticale_->setPageStep(std::max(1, b.vue.height()));
        // setRange signals only when it has to change the value, so the surface is placed once
        // more in any case.
        Place();
    }

    // Scrolls the control into view, with a little room around it.
    void Montre(const QWidget* controle)
    {
        constexpr int marge = 8;
        const QRect r =
            QRect(controle->mapTo(surface_, QPoint(0, 0)), controle->size()).adjusted(-marge, -marge, marge, marge);
        // Works in the surface's coordinates. The end is brought in first and the start last, so a
        // control larger than the view shows its beginning. With a view of 400 at value 0, a
        // control from 500 to 560 moves the bar to 160.
        const auto amene = [](QScrollBar* barre, int debut, int fin, int vue) {
            if (fin - barre->value() > vue)
                barre->setValue(fin - vue);
            if (debut < barre->value())
                barre->setValue(debut);
        };
        amene(horizontale_, r.left(), r.right() + 1, vue_->width());
        amene(verticale_, r.top(), r.bottom() + 1, vue_->height());
    }

    void Debut()
    {
        horizontale_->setValue(0);
        verticale_->setValue(0);
    }

    void Roule(QWheelEvent* evenement)
    {
        // A vertical turn goes to the horizontal bar when that is the only one showing, so an
        // ordinary wheel still scrolls such a window.
        QScrollBar* barre = verticale_->isVisible() && evenement->angleDelta().y() != 0 ? verticale_ : horizontale_;
        if (barre->isVisible())
            QCoreApplication::sendEvent(barre, evenement);
    }

protected:
    void resizeEvent(QResizeEvent*) override { Dispose(); }

private:
    QSize Minimum() const { return surface_->minimumSizeHint().expandedTo(surface_->minimumSize()); }
    void Place() { surface_->move(-horizontale_->value(), -verticale_->value()); }

    QWidget* surface_;
    bool extensible_;
    VueDefilee* vue_;
    QScrollBar* horizontale_;
    QScrollBar* verticale_;
};

VueDefilee::VueDefilee(Defilement* defilement) : QWidget(defilement), defilement_(defilement)
{
    setObjectName(QStringLiteral("VueDefilee"));
}

bool VueDefilee::event(QEvent* evenement)
{
    // The surface's layout asks for another size.
    if (evenement->type() == QEvent::LayoutRequest && defilement_->extensible())
        defilement_->Dispose();
    return QWidget::event(evenement);
}

void VueDefilee::wheelEvent(QWheelEvent* evenement)
{
    defilement_->Roule(evenement);
}

// Watches one window: each time it shows, it is fitted to its screen.
class GardeEcran : public QObject {
public:
    explicit GardeEcran(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
    {
        setObjectName(kNomGarde);
        fenetre_->installEventFilter(this);
        // The signal covers the whole application, so the focus may have gone to another window:
        // isAncestorOf keeps only the controls of this surface. With this as context, the
        // connection ends with the guard.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
            if (defilement_ && maintenant && defilement_->surface()->isAncestorOf(maintenant))
                defilement_->Montre(maintenant);
        });
    }

    QWidget* surface() const { return defilement_ ? defilement_->surface() : fenetre_; }

    void Debut()
    {
        if (defilement_)
            defilement_->Debut();
    }

    void FixeTaille(QSize taille)
    {
        // Once a fixed window scrolls, the size asked for is that of its content, and Ajuste then
        // sizes the window to what the screen allows. Before that, the size goes to the window
        // itself.
        if (defilement_ && !defilement_->extensible()) {
            defilement_->surface()->setFixedSize(taille);
            defilement_->Dispose();
        } else {
            fenetre_->setFixedSize(taille);
        }
        // A window not yet shown is fitted by its Show event.
        if (fenetre_->isVisible())
            Ajuste();
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet != fenetre_)
            return false;
        switch (evenement->type()) {
        case QEvent::Show:
            Ajuste();
            break;
        case QEvent::Resize:
            // A main window lays out its central widget itself; in any other window nothing else
            // resizes the frame.
            if (defilement_ && !principale_)
                defilement_->setGeometry(fenetre_->rect());
            break;
        // ChildAdded would come too early: the child may still be under construction then, and the
        // cast to QWidget could fail.
        case QEvent::ChildPolished:
            // A control added to the window, or shown, once the window scrolls: onto the surface.
            if (auto* controle = qobject_cast<QWidget*>(static_cast<QChildEvent*>(evenement)->child());
                defilement_ && !principale_ && controle && controle != defilement_ && !controle->isWindow()
                && controle->parentWidget() == fenetre_)
                Deplace(controle, defilement_->surface());
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool Fixe() const
    {
        // Once the content has moved, the window's own limits no longer tell, and the surface
        // answers for it. A window without a layout counts as fixed from then on, even if it could
        // be resized before.
        return defilement_ ? !defilement_->extensible() : fenetre_->minimumSize() == fenetre_->maximumSize();
    }

    // The room the screen leaves the window's inner area.
    QRect Place() const { return Disponible(fenetre_).marginsRemoved(CadreFenetre(fenetre_)); }

    void Ajuste()
    {
        if (!fenetre_->isWindow())
            return;
        const QSize place = Place().size();
        // Sizing a maximised or full-screen window would work against the state the user sees, so
        // both resizing steps below leave it out.
        const bool agrandie = fenetre_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        if (!defilement_) {
            const QSize minimum = Fixe() ? fenetre_->minimumSize()
                                         : fenetre_->minimumSizeHint().expandedTo(fenetre_->minimumSize());
            if (minimum.width() <= place.width() && minimum.height() <= place.height()) {
                // A window that can shrink is brought within the room.
                if (!Fixe() && !agrandie && fenetre_->size() != fenetre_->size().boundedTo(place))
                    fenetre_->resize(fenetre_->size().boundedTo(place));
                PlaceSurEcran();
                return;
            }
            // Nothing undoes this move: later showings find defilement_ set and only work out the
            // sizes again. When it fails, the window stays as it was.
            if (!Enveloppe())
                return;
        }
        if (agrandie)
            return;
        // Starts from the preferred size, not the minimum, so the window is no smaller than the
        // screen makes necessary.
        const QSize taille = TailleDansPlace(defilement_->TailleVoulue(), place, Epaisseur(fenetre_));
        if (Fixe()) {
            fenetre_->setFixedSize(taille);
        } else {
            // The window's layout gives it its minimum size: the scrolled one's, once it has run.
            if (QLayout* disposition = fenetre_->layout())
                disposition->activate();
            // resize does not go below the window's minimum: one left from before the move would
            // keep the window larger than the screen.
            fenetre_->resize(taille);
        }
        // No resize event comes when the size stays the same, so the frame is laid out directly.
        defilement_->Dispose();
        PlaceSurEcran();
    }

    // A window placed partly off its screen comes onto it. A dialog that has not been placed is
    // centred over its parent by Qt, within the screen.
    void PlaceSurEcran()
    {
        if (qobject_cast<QDialog*>(fenetre_) && !fenetre_->testAttribute(Qt::WA_Moved))
            return;
        const QRect dispo = Disponible(fenetre_);
        const QMargins cadre = CadreFenetre(fenetre_);
        // pos() is the corner of the frame while size() is the inner area, so only the size needs
        // the margins added.
        const QRect exterieur(fenetre_->pos(), fenetre_->size().grownBy(cadre));
        if (!dispo.contains(exterieur))
            fenetre_->move(DansZone(exterieur, dispo));
    }

    // Puts the window's content on a surface in a scrolled frame; false for a window whose
    // layout cannot be moved (a layout other than a row or a column).
    bool Enveloppe()
    {
        if (auto* principale = qobject_cast<QMainWindow*>(fenetre_)) {
            // takeCentralWidget releases the widget; setting the frame directly as central widget
            // would delete it.
            QWidget* centre = principale->takeCentralWidget();
            if (!centre)
                return false;
            principale_ = true;
            defilement_ = new Defilement(nullptr, centre, true);
            principale->setCentralWidget(defilement_);
            return true;
        }
        QLayout* disposition = fenetre_->layout();
        auto* colonne = qobject_cast<QBoxLayout*>(disposition);
        if (disposition && !colonne)
            return false;
        // These are read before anything moves: Fixe answers differently once defilement_ is set,
        // and a control loses the focus when its parent changes.
        const bool fixe = Fixe();
        const QSize naturelle = fenetre_->size();
        QWidget* focus = fenetre_->focusWidget();
        QList<QWidget*> controles;
        // Listed first, because changing a parent alters children() and would upset a loop over
        // it.
        for (QObject* o : fenetre_->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                controles.append(w);

        // Qt moves no layout from one widget to another: its items go into a new one, before the
        // old one loses the controls that leave the window.
        QBoxLayout* nouvelle = nullptr;
        if (colonne) {
            nouvelle = new QBoxLayout(colonne->direction());
            nouvelle->setContentsMargins(colonne->contentsMargins());
            nouvelle->setSpacing(colonne->spacing());
            nouvelle->setSizeConstraint(colonne->sizeConstraint());
            while (colonne->count() > 0) {
                // Read before takeAt, which removes the stretch along with the item.
                const int etirement = colonne->stretch(0);
                QLayoutItem* element = colonne->takeAt(0);
                // addLayout also makes the inner layout a child of the new one; for a widget or a
                // spacer, moving the item is enough. addItem takes no stretch, hence the
                // setStretch that follows.
                if (QLayout* interieure = element->layout())
                    nouvelle->addLayout(interieure, etirement);
                else
                    nouvelle->addItem(element);
                nouvelle->setStretch(nouvelle->count() - 1, etirement);
            }
            delete colonne;
        }
        auto* surface = new QWidget;
        surface->setObjectName(QStringLiteral("SurfaceFenetre"));
        // children() is in stacking order, so moving the controls in that order keeps a lowered
        // layer under the others.
        for (QWidget* controle : std::as_const(controles))
            Deplace(controle, surface);
        if (nouvelle)
            surface->setLayout(nouvelle);
        // With no layout to size it, the surface keeps the size the window had; a fixed window's
        // content keeps its size too.
        if (fixe || !colonne)
            surface->setFixedSize(naturelle);
        defilement_ = new Defilement(fenetre_, surface, !fixe && colonne);
        defilement_->setGeometry(fenetre_->rect());
        // A child added to a window already shown stays hidden until it is shown itself.
        defilement_->show();
        // Given back only once defilement_ is set, so that the focusChanged handler can scroll the
        // control into view.
        if (focus)
            focus->setFocus();
        return true;
    }

    QWidget* fenetre_;
    // Null until the window first has to scroll, and kept from then on; the window owns it through
    // the parent chain.
    Defilement* defilement_ = nullptr;
    // True when the frame is a main window's central widget: the event filter then leaves its
    // geometry and new children alone.
    bool principale_ = false;
};

GardeEcran* Garde(const QWidget* fenetre)
{
    return static_cast<GardeEcran*>(fenetre->findChild<QObject*>(kNomGarde, Qt::FindDirectChildrenOnly));
}

} // namespace

void GardeDansEcran(QWidget* fenetre)
{
    // Asking again changes nothing. The guard belongs to the window and fits it at its next Show,
    // not at once.
    if (!Garde(fenetre))
        new GardeEcran(fenetre);
}

void MontreDebut(QWidget* fenetre)
{
    if (QWidget* premier = PremierControleDeTravail(fenetre, [](const QWidget*) { return true; }))
        premier->setFocus(Qt::OtherFocusReason);
    // Scrolling back comes last, because giving the focus may just have scrolled the view to that
    // control.
    if (GardeEcran* garde = Garde(fenetre))
        garde->Debut();
}

QWidget* SurfaceFenetre(QWidget* fenetre)
{
    const GardeEcran* garde = Garde(fenetre);
    return garde ? garde->surface() : fenetre;
}

const QWidget* SurfaceFenetre(const QWidget* fenetre)
{
    // Without the cast this overload would call itself endlessly.
    return SurfaceFenetre(const_cast<QWidget*>(fenetre));
}

void FixeTailleFenetre(QWidget* fenetre, QSize taille)
{
    // Guarding first ensures that Garde finds a guard on the next line.
    GardeDansEcran(fenetre);
    Garde(fenetre)->FixeTaille(taille);
}

CalqueDessin::CalqueDessin(QWidget* fenetre, std::function<void(QPainter&)> dessin)
    : QWidget(fenetre), dessin_(std::move(dessin))
{
    setObjectName(QStringLiteral("CalqueDessin"));
    // The layer covers its whole parent and would otherwise take the clicks meant for it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    DeclareCalque(this);
    SuitParent();
    lower();
}

// Moves the event filter from the old parent to the new one. When a window starts to scroll,
// Deplace puts the layer on the surface; still watching the window, it would take the size of the
// window and not of the drawing's surface.
void CalqueDessin::SuitParent()
{
    if (suivi_)
        suivi_->removeEventFilter(this);
    suivi_ = parentWidget();
    if (!suivi_)
        return;
    suivi_->installEventFilter(this);
    setGeometry(suivi_->rect());
}

bool CalqueDessin::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::ParentChange)
        SuitParent();
    return QWidget::event(evenement);
}

bool CalqueDessin::eventFilter(QObject* objet, QEvent* evenement)
{
    // The event is only observed: returning false lets the parent handle its own resize.
    if (objet == suivi_ && evenement->type() == QEvent::Resize)
        setGeometry(suivi_->rect());
    return false;
}

void CalqueDessin::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // Called at each repaint, so dessin_ must hold a callable, and whatever it captures must live
    // as long as the layer.
    dessin_(peintre);
}
