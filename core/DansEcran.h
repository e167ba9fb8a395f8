#pragma once
// Windows kept inside the screen.
//
// Windows are laid out in twips for a screen that holds them. At a large screen scale on a small
// screen (150 % on 1280 x 800 leaves 853 x 533 logical pixels) a window can be larger than the
// room its screen leaves it. Such a window opens at the size of that room and its content
// scrolls inside it: its controls move onto a surface of the window's own size, seen through a
// view with scroll bars. Controls keep their places on the surface; a control that the window
// adds or shows later goes there too; a control that takes the focus is scrolled into view, and
// the wheel scrolls. A window that fits is left as it is; a window that stands partly off its
// screen is moved onto it.
//
// What a window places by its own size or coordinates takes them from SurfaceFenetre; what it
// draws on itself goes on a CalqueDessin, so that it scrolls with the controls.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

class QPainter;

// The scroll bars that an area of that size needs to show a content of that size, and the view
// they leave (a bar takes its thickness from the other direction).
struct BarresDefilement {
    bool horizontale = false;
    bool verticale = false;
    QSize vue;
};
BarresDefilement Barres(QSize contenu, QSize cadre, int epaisseur);

// The inner size of a window whose content has that size, in that room: the content's size when
// it fits, else what the room holds of it with the scroll bars it then needs.
QSize TailleDansPlace(QSize contenu, QSize place, int epaisseur);

// The top left that brings a rectangle inside the area, moving it as little as possible (to the
// area's top left when it is larger).
QPoint DansZone(const QRect& rectangle, const QRect& zone);

// The window's frame on its screen; before the window manager has framed the window, a title
// bar and thin borders as the style draws them.
QMargins CadreFenetre(const QWidget* fenetre);

// Keeps the window inside its screen each time it shows. Done once per window: the common look
// and the fixed sizes in twips ask it for every window.
void GardeDansEcran(QWidget* fenetre);

// Shows the window from the start of its content again: a window that scrolls goes back to its
// top left, and the focus goes to the window's first control in reading order, which stands
// there, so that the focus the window takes back when it is active again does not scroll it away.
void MontreDebut(QWidget* fenetre);

// The widget whose coordinates the window's controls are placed in, and whose size is the
// window's as laid out: the window itself, or its surface when it scrolls.
QWidget* SurfaceFenetre(QWidget* fenetre);
const QWidget* SurfaceFenetre(const QWidget* fenetre);

// Fixes the size of the window's content (logical pixels): the window's own size, or its
// surface's when it scrolls; the window then takes what its screen holds of it.
void FixeTailleFenetre(QWidget* fenetre, QSize taille);

// A layer under the window's controls, as large as the window's content, on which the window
// draws its lines and marks. It lets the mouse through and moves with the controls when the
// window scrolls; update() it to draw again.
class CalqueDessin : public QWidget {
public:
    CalqueDessin(QWidget* fenetre, std::function<void(QPainter&)> dessin);

protected:
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    void SuitParent();
    std::function<void(QPainter&)> dessin_;
    QWidget* suivi_ = nullptr;
};
