#pragma once
// Numbers as the data files and packages write them.
#include <QString>

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
// Every computed value that becomes a whole number (positions, scores, durations) goes through it.
int Arrondi(double valeur);

// The number at the start of a text: blanks (space, tab, LF) are passed over, then an optional
// sign, digits, a "." and decimals, an exponent; 0 when there is none. A text beginning "&H" is
// read as hexadecimal ("&HFF00" gives 65280), "&O" as octal.
double ValeurNumerique(const QString& texte);

// The number at the start of a text, rounded to a whole number.
int ValeurEntiere(const QString& texte);

// A whole number written with a place for its sign: a space, or the minus sign, before its
// digits (" 550", "-3"), as reports and error messages write numbers.
QString NombreSigne(qint64 n);
