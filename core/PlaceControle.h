#pragma once
// Controls placed from the position written in their tag, and positions written back.
//
// The tag begins with the position in twips as the package's author measured it at 15 twips a
// pixel: columns 1-5 the left, 7-11 the top (five digits each), then a value (13-16), a kind
// letter (18) and a picture name (20 on), each field after a bar. Positions are brought to
// this screen through the screen scale EchelleEcran.
#include <QPoint>
#include <QString>

class QWidget;

// The position in twips on this screen of the tag's position at the scale (percent).
QPoint PositionTag(const QString& tag, int echelle);
// The tag with the position in twips on this screen brought back to scale 100 in its first
// two fields, its value, kind and picture fields kept.
QString TagPosition(const QString& tag, int gauche, int haut, int echelle);

// Moves the control to its tag's position (its size unchanged) and shows it.
void PlaceControle(QWidget* controle);
// Writes the control's present position back into its tag.
void MemorisePosition(QWidget* controle);
