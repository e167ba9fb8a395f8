#pragma once
// Colours of the windows: shades of a back colour and the 16-colour palette by index.
#include <QColor>
#include <QString>

class QWidget;

// The colour with n taken from each of its red, green and blue components (a negative n
// lightens it); each component is kept within 0 to 255.
QColor AssombritCouleur(const QColor& couleur, int n);

// The colour of index 0 to 15 of the classic 16-colour palette (0 black, 2 green, 12 red,
// 15 white...); black for any other index.
QColor CouleurPalette(int index);
// The French name of the colour when it is one of that palette ("Rouge", "Bleu foncé"...), as a
// pupil names it; "" for any other colour.
QString NomCouleurPalette(const QColor& couleur);

// The largest colour number: red + 256 x green + 65536 x blue (&HBBGGRR), each at 255.
constexpr int kCouleurMaxi = 0xFFFFFF;

// The colour number a file gives (decimal, or hexadecimal after "&H"), read through the checked
// conversion and kept within 0 and kCouleurMaxi where it is read, so that the colour drawn and
// every choice made from it use one number. A text with no number gives the default.
int NombreCouleur(const QString& texte, int defaut = 0);
// The colour of a number of that form (red in the lowest byte); a number outside is brought
// within first.
QColor CouleurBGR(qint64 nombre);
// The number of that form of a colour.
int NombreBGR(const QColor& couleur);

// The control paints its back in the colour (its back filled) and writes in the text colour.
void FixeCouleurs(QWidget* controle, const QColor& fond, const QColor& texte);
// The control writes in the colour.
void FixeCouleurTexte(QWidget* controle, const QColor& texte);
