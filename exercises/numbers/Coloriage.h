#pragma once
// Flood fill of a drawing's region, exact to the pixel.
//
// A region is the 4-connected area of pixels of exactly the clicked pixel's colour, whatever
// colour bounds it: a line one pixel wide, even diagonal, holds. The fill works by horizontal
// spans kept on an explicit stack, never by recursion, so the largest drawing fills in a time
// and a memory proportional to its pixels. Every comparison is made on the drawing's own image,
// never on what the screen shows.
//
// Both routines return false and change nothing when the point is outside the picture or the
// region already has the colour; true otherwise.
#include <QColor>
#include <QImage>

class BoiteImage;

// Paints the whole region with the colour.
bool RemplirZone(QImage& image, int x, int y, const QColor& couleur);
// Draws the diagonal cross hatch, anchored at the picture's origin, in the colour over the
// region's pixels only; the region keeps its colour between the lines.
bool RemplirZoneHachuree(QImage& image, int x, int y, const QColor& couleur);

// The same on a picture box's drawing, which is then shown again.
bool RemplirZone(BoiteImage& boite, int x, int y, const QColor& couleur);
bool RemplirZoneHachuree(BoiteImage& boite, int x, int y, const QColor& couleur);

// True when the pixel (x, y) lies on a line of the cross hatch (an 8-pixel pattern).
bool SurHachure(int x, int y);
