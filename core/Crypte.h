#pragma once
// The text scrambler: hides passwords and two settings files from a casual reader.
// It is not encryption. Characters are handled as their Windows-1252 codes.
#include <QString>

// The symmetric transform: each code XOR (255 - position MOD 255) XOR the cycling key's code.
// Applying it twice with the same key gives the text back. An empty key gives the text as it is.
QString BrouilleTexte(const QString& texte, const QString& cle);

// The scrambled text: a random prefix and the text, transformed, as upper-case hexadecimal.
// "" for a blank text or an empty key.
QString CrypteTexte(const QString& texte, const QString& cle);

// The text that CrypteTexte scrambled; "" for an empty text, an empty key, or a text that is
// not made of pairs of hexadecimal digits.
QString DecrypteTexte(const QString& texteBrouille, const QString& cle);

// The length of the random prefix for a key: the key's length divided by 3, rounded.
int LongueurPrefixe(const QString& cle);
