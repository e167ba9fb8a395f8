/*
 * Converts between twips and logical pixels, and applies the results to controls and windows. An
 * outer size loses the frame while still in twips, then follows the inner-size path.
 */
#include "core/Twips.h"

#include "core/DansEcran.h"
#include "core/Nombres.h"

#include <QWidget>

int TwipsVersPixels(double twips)
{
    return Arrondi(twips / TwipsParPixel);
}

int PixelsVersTwips(int pixels)
{
    return pixels * TwipsParPixel;
}

QRect RectangleTwips(double gauche, double haut, double largeur, double hauteur)
{
    // Each value is rounded on its own: left 22 and width 22 both give 1 pixel, a right edge at 2,
    // although 44 twips alone would give 3.
    return QRect(TwipsVersPixels(gauche), TwipsVersPixels(haut), TwipsVersPixels(largeur),
                 TwipsVersPixels(hauteur));
}

void PlaceTwips(QWidget* controle, double gauche, double haut, double largeur, double hauteur)
{
    controle->setGeometry(RectangleTwips(gauche, haut, largeur, hauteur));
}

void FixeTailleExterieure(QWidget* fenetre, double largeur, double hauteur)
{
    FixeTailleInterieure(fenetre, largeur - LargeurCadreFenetre, hauteur - HauteurCadreFenetre);
}

void FixeTailleInterieure(QWidget* fenetre, double largeur, double hauteur)
{
    FixeTailleFenetre(fenetre, QSize(TwipsVersPixels(largeur), TwipsVersPixels(hauteur)));
}
