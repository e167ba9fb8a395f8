#pragma once
// Numbers written in French words, every word joined by a hyphen ("deux-mille-trois-cent-
// quarante-cinq"), as the counter shows them. Plain routines, no state.
#include <QString>

// The number of the text in words and one space. "," separates the decimals, which are read as
// a whole number and written after " et " ("12,5" and "12,05" give "douze et cinq "); 0 gives
// "zéro ". An integer part above 999 999 999 999 shows the message "Nombre supérieur à
// 999.999.999.999,99" titled "ERREUR" and gives "". Text that is not a number reads as 0.
QString ConvertitEnLettres(const QString& texte);

// The words of a whole number from 0 to 999 999 999 999 ("" for 0). Integer mode writes the
// group names ("mille", "millions") and joins every word by "-"; decimal mode writes no group
// name and separates the groups by spaces.
QString TraduitGroupes(qint64 valeur, bool entier);
