#pragma once
// Colours of the windows: shades of a back colour and the 16-colour palette by index.
#include <QColor>

// The colour with n taken from each of its red, green and blue components (a negative n
// lightens it); each component is kept within 0 to 255.
QColor AssombritCouleur(const QColor& couleur, int n);

// The colour of index 0 to 15 of the classic 16-colour palette (0 black, 2 green, 12 red,
// 15 white...); black for any other index.
QColor CouleurPalette(int index);
