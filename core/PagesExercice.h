#pragma once
// The pages a run shows and in which order, and the shuffles of block texts.
//
// A page list is a text of two-digit page numbers end to end ("01" is the first "Ecran" element
// of the page description); a block text is a text read as consecutive blocks of n characters.
#include <QString>

// The page list of a run at the level "F", "M" or "D". A page belongs to a level when it holds
// the element "Flag.PageF", "Flag.PageM" or "Flag.PageD" (where it stands in the page), and to
// every level when its first "Data.TypePage" is not "Exercice" (where that element stands, so a
// document page marked for a level comes twice). A level with no exercise page, or another
// level, shows every page in order. With random order the list's first page stays first and
// the others are shuffled; no page is added or left out, and an empty list gives "01". An
// unreadable file gives an empty list. Pages beyond the 99th cannot be named and are left out.
QString OrdreEcrans(const QString& cheminPages, const QString& niveau, bool ordreAleatoire);

// The blocks of n characters of the text in a random order. One pass moves, as many times as
// the text has characters, a block drawn at random to the front; with more than two blocks the
// passes go on while a block stands where the same content stood in the text given, at most 31
// passes. The text unchanged when n is below 1.
QString MelangeBlocs(const QString& texte, int n);

// The numbers from premier to dernier, each written with two digits at least, shuffled as
// blocks of 2; "" when dernier is below premier.
QString MelangeNumeros(int dernier, int premier);
