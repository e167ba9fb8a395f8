#pragma once
// The pages a run shows and in which order, and the shuffles of block texts.
//
// A page list is a text of two-digit page numbers end to end ("01" is the first "Ecran" element
// of the page description); a block text is a text read as consecutive blocks of n characters.
#include <QString>

#include <QList>

#include <functional>

// The page list of a run at the level "F", "M" or "D". A page belongs to a level when it holds
// the element "Flag.PageF", "Flag.PageM" or "Flag.PageD" (where it stands in the page), and to
// every level when its first "Data.TypePage" is not "Exercice" (where that element stands, so a
// document page marked for a level comes twice). A level with no exercise page, or another
// level, shows every page in order. With random order the list's first page stays first and
// the others are shuffled; no page is added or left out, and an empty list gives "01". An
// unreadable file gives an empty list. Pages beyond the 99th cannot be named and are left out.
QString OrdreEcrans(const QString& cheminPages, const QString& niveau, bool ordreAleatoire);

// The positions 0 to n - 1 in a random order, the one shuffle behind the others: a pass moves,
// `tirages` times, a position drawn at random to the front; with more than two positions the
// passes go on, 31 at most, while some position holds an item alike to the one that stood there
// first. `pareils(i, j)` tells whether the items first at i and j are alike; without it only an
// item itself is. Element p of the result is the position whose item now stands at p.
QList<int> MelangeRangs(int n, qsizetype tirages, const std::function<bool(int, int)>& pareils = {});

// The blocks of n characters of the text (the last one may be shorter) in a random order, as
// many draws a pass as the text has characters. The text unchanged when n is below 1.
QString MelangeBlocs(const QString& texte, int n);

// The whole numbers from premier to dernier, each once, in a random order (two draws a number
// in a pass); empty when dernier is below premier.
QList<int> MelangeNumeros(int dernier, int premier);

// The numbers of the list in a random order, shuffled as MelangeNumeros shuffles; an equal
// number standing where an equal number stood counts as in its place.
QList<int> MelangeEntiers(const QList<int>& liste);
