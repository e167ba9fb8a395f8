#pragma once
// The sums of a colouring by sums page: the targets of the pots, the values of the regions, the
// spoken numbers and the search of a solution for the give-up.
//
// Five colours carry a target sum, by palette index: "09" blue, "10" green, "12" red,
// "13" violet, "14" yellow. A region's value is in columns 18-21 of its descriptor.
#include "exercises/numbers/ColoriageGodets.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

// The value of a region (columns 18-21); 0 when it lies beyond what its four characters write
// in plain digits (see NombresLisibles).
int ValeurRegion(const QString& descripteur);

// The target of a colour as the page writes it: the whole number at the start of the text (-1
// when the page gives no key, or a key with no number); nothing when it lies beyond an int.
std::optional<int> CibleLue(const std::optional<QString>& texte);

// True when the value of every region lies within what its four characters write in plain
// digits, -999 to 9999, and every target was read: a value written with an exponent beyond them
// ("2e9", "-8e8") is one the page can neither show nor add up, and the page is refused.
bool NombresLisibles(const QStringList& points, const QList<std::optional<int>>& cibles);

// The spoken number of a sum: its last two digits and ".mp3" ("07.mp3" for 7, "23.mp3" for 123).
QString FichierNombre(qint64 somme);

// The line of the message of a check that found regions painted in a colour not their own.
extern const QString kMauvaiseCouleur;

// How a region counted in the sum of its colour is marked as the check passes it.
enum class MarqueSomme {
    Trop,    // the sum passed the target: dark red and "echec"
    Parlee,  // counted aloud: dark green and the spoken number of the sum
    Peinte,  // a region the pupil paints (flag "0"): dark green and "reussi"
    Aucune,  // a region painted when the page is shown, the sum not above the target
};

// What the window shows and plays as the check passes the regions; each may be left empty.
struct SuiviSommes {
    // A region painted in a colour not its own, before the check paints it white.
    std::function<void(const QString& region)> mauvaiseCouleur;
    // A region counted, with the running sum of its colour and its mark, before the check gives
    // it back the colour it showed.
    std::function<void(const QString& region, qint64 somme, MarqueSomme marque)> comptee;
    // After the check painted a region (white, or back to its colour).
    std::function<void()> montre;
};

struct JugementSommes {
    QString messages;      // each line ended by CR LF
    int etapesErreur = 0;  // each costs the page Int(items / 2 + 1) errors
    bool justes = true;    // every sum equals its target
};

// The check of a colouring by sums on the drawing of the pots: for each pot in order (white
// excepted), the regions in list order. A region painted in a colour that is not its own turns
// white (kMauvaiseCouleur and one error step, once a check); a region showing the pot's colour
// adds its value to the pot's sum, in 64 bits, and is marked: over the target, counted aloud
// (oralement, when it is the last region or the next one has the flag "0"), painted by the pupil,
// or not at all. After the regions, a sum above its target adds "===> Trop de " and the colour's
// name, a sum below it "===> Pas assez de ", each one error step.
JugementSommes JugeSommes(ColoriageGodets& godets, const QList<CouleurCible>& cibles, bool oralement,
                          const SuiviSommes& suivi = {});

// The lines that the give-up searches in, sorted by text: the value (four characters), "|",
// X (5), "|", Y (5), "|", the index (2) of every region.
QStringList LignesSolution(const QStringList& points);
// The value of a line, as ValeurRegion reads it.
int ValeurLigne(const QString& ligne);

// The lines chosen to reach the target with the regions of the index: up to 101 passes over an
// order of the lines, largest values first, then shuffled by melange between passes; each pass
// takes each line of the index whose value still fits under the target. Empty when no pass
// reaches the target.
QList<int> ChercheSolution(const QStringList& lignes, const QString& index, int cible,
                           const std::function<QList<int>(const QList<int>&)>& melange);
