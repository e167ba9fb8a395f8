#pragma once
// Numbers as the data files and packages write them.
#include <QString>

#include <climits>
#include <optional>

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
// Every computed value that becomes a whole number (positions, scores, durations) goes through it.
int Arrondi(double valeur);

// The number at the start of a text: blanks (space, tab, LF) are passed over, then an optional
// sign, digits, a "." and decimals, an exponent; 0 when there is none. A text beginning "&H" is
// read as hexadecimal ("&HFF00" gives 65280), "&O" as octal.
double ValeurNumerique(const QString& texte);

// The bound of a count that a page gives (items, points, errors, copies) when its field sets
// no narrower one, and of each of a run's sums as the result record writes them.
constexpr int kCompteMaxi = 1000000;

// The one checked conversion to a whole number of a number read from a package, a pupil file
// or a settings file: the number at the start of the text (as ValeurNumerique reads it),
// rounded half to even. A text with no number at its start gives the default, and so does a
// number whose rounded value lies outside [minimum, maximum] ("1e30", twenty digits).
int ValeurEntiere(const QString& texte, int defaut = 0, int minimum = INT_MIN, int maximum = INT_MAX);
qint64 ValeurEntiere64(const QString& texte, qint64 defaut, qint64 minimum, qint64 maximum);

// A number a page gives, read only within the bounds that the page can show and judge: the number
// at the start of the text, rounded half to even (the default when the text holds none), or
// nothing when it lies outside [minimum, maximum] ("2e9" where four digits are the most, "1e30",
// twenty digits). A page with such a number is refused: its number is never clamped or replaced
// in silence.
std::optional<int> EntierBorne(const QString& texte, int minimum, int maximum, int defaut = 0);
// The same for a field of fixed width, within what the width writes in plain digits: -999 to
// 9999 in four characters, -9 to 99 in two (one place for the sign). An exponent can write far
// more in as few characters ("2e9", "-8e8"): such a field is out of bounds.
std::optional<int> EntierChamp(const QString& champ, int largeur, int defaut = 0);

// The same check for a number already read (a value of a file carried through a formula): a
// value that is not finite, or lies outside [minimum, maximum] once rounded, gives the default.
int EntierVerifie(double valeur, int defaut = 0, int minimum = INT_MIN, int maximum = INT_MAX);

// A count read from a page: the number at the start of the text, rounded; below 0 it counts 0,
// above the maximum it counts the maximum. A text with no number gives the default.
int CompteLu(const QString& texte, int defaut = 0, int maximum = kCompteMaxi);

// A count kept within 0 and the maximum: a sum of a run, added up in 64 bits, as it is written.
qint64 BorneCompte(qint64 n, qint64 maximum = kCompteMaxi);

// A whole number written with a place for its sign: a space, or the minus sign, before its
// digits (" 550", "-3"), as reports and error messages write numbers.
QString NombreSigne(qint64 n);
