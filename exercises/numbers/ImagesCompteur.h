#pragma once
// The pictures of the counter, drawn by the program: the ten digits of the wheels and the three
// base-ten blocks, at the sizes of their controls (in logical pixels).
#include <QImage>

// A wheel of the odometer showing the digit (0 to 9), the digits before and after it turning
// away above and below.
QImage ImageRoue(int chiffre, QSize taille);
// The hundred square: ten by ten cells.
QImage ImageCent(QSize taille);
// The ten bar: ten cells one above the other.
QImage ImageDix(QSize taille);
// The unit cube: one cell.
QImage ImageUnite(QSize taille);
