#pragma once
// Positions and sizes in twips, the unit that windows and packages give them in.
//
// A logical pixel is 15 twips whatever the screen; Qt's high-DPI scaling does the rest.
// Every conversion goes through this pair, with half-to-even rounding.
#include <QRect>

class QWidget;

inline constexpr int TwipsParPixel = 15;

// The nearest whole number of logical pixels.
int TwipsVersPixels(double twips);
int PixelsVersTwips(int pixels);

// A rectangle given in twips, in logical pixels.
QRect RectangleTwips(double gauche, double haut, double largeur, double hauteur);
// Places a control by its position and size in twips within its container.
void PlaceTwips(QWidget* controle, double gauche, double haut, double largeur, double hauteur);

// Windows give their outer size (border and title bar included); these are the twips that a
// fixed dialog frame adds to the inner area.
inline constexpr int LargeurCadreFenetre = 90;
inline constexpr int HauteurCadreFenetre = 375;

// Fixes the window's size from its outer size in twips. A window larger than its screen shows
// what the screen holds of it and scrolls (core/DansEcran.h).
void FixeTailleExterieure(QWidget* fenetre, double largeur, double hauteur);
// Fixes the window's size from its inner size in twips.
void FixeTailleInterieure(QWidget* fenetre, double largeur, double hauteur);
