#pragma once
// What the colouring window tests share: drawings of bands, and painting with the pots.
#include <QByteArray>
#include <QPoint>
#include <QRgb>

class QWidget;

// A PNG drawing 40 pixels high of n white bands 20 pixels wide, separated by black lines two
// pixels wide: band k around x = 20k + 10.
QByteArray DessinBandes(int n);

// Chooses pot k of the window (0 the first made), then clicks its drawing at the point.
void PeintAvecGodet(QWidget* fenetre, int pot, QPoint point);
// Paints band k with the pot.
void PeintBande(QWidget* fenetre, int pot, int bande);
// The colour of band k in the window's drawing.
QRgb CouleurBande(QWidget* fenetre, int bande);
