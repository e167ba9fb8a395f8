#pragma once
// The sums of a colouring by sums page: the targets of the pots, the values of the regions, the
// spoken numbers and the search of a solution for the give-up.
//
// Five colours carry a target sum, by palette index: "09" blue, "10" green, "12" red,
// "13" violet, "14" yellow. A region's value is in columns 18-21 of its descriptor.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct CouleurCible {
    QString index;  // the palette index of the pot
    int cible = 0;  // the target sum; -1 when the page gives none
    QString nom;    // "bleu", "vert"... in messages
};

// The page key of the target of a colour index ("Texte.ValeurCibleBleu"); "" outside the five.
QString CleCible(const QString& index);

// The pots in pot order, white ("15") excepted, with their targets read by cible(key). A pot of
// an index outside the five takes the target and name of the pot before it (0 and no name
// before the first).
QList<CouleurCible> CiblesDesGodets(const QStringList& godets, const std::function<int(const QString&)>& cible);

// The value of a region (columns 18-21).
int ValeurRegion(const QString& descripteur);

// The spoken number of a sum: its last two digits and ".mp3" ("07.mp3" for 7, "23.mp3" for 123).
QString FichierNombre(int somme);

// The lines that the give-up searches in, sorted by text: the value (four characters), "|",
// X (5), "|", Y (5), "|", the index (2) of every region.
QStringList LignesSolution(const QStringList& points);

// The lines chosen to reach the target with the regions of the index: up to 101 passes over an
// order of the lines, largest values first, then shuffled by melange between passes; each pass
// takes each line of the index whose value still fits under the target. Empty when no pass
// reaches the target.
QList<int> ChercheSolution(const QStringList& lignes, const QString& index, int cible,
                           const std::function<QList<int>(const QList<int>&)>& melange);
