#pragma once
// What the counter shows for a number N, and how a page sets it up: plain routines, no widgets.
//
// The counter shows N on four wheels (thousands, hundreds, tens, units) that stay centred as
// the leading ones hide, as the row of its neighbours N-2 to N+2, as base-ten blocks (hundred
// squares, ten bars, unit cubes) while N is below 1000, and in French words. Positions are in
// twips: wheels in the window, blocks in their frame Support_Représentation.
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The page's Texte.Exercice "start|target|max": the counter's largest number (0 or more), its
// start kept within 0 to that largest number, and the target as the page wrote it. A largest
// number beyond an int, or a target that the counter cannot show (below 0 or above its largest
// number once rounded, "-8e8"), is one the page can neither show nor judge: it is not readable,
// and the page is refused.
struct ExerciceCompteur {
    int depart = 0;
    QString cible;
    int maximum = 0;
    bool lisible = true;
};
ExerciceCompteur LitExerciceCompteur(const QString& texte);

// The scroll bar's large change: 1 when the start and the target are less than 50 apart, else 10.
int GrandPasCompteur(const ExerciceCompteur& exercice);

// True when the counter shows the target (its numeric value).
bool CompteurSurCible(int n, const QString& cible);

// The number the counter shows after a move of pas from n, kept within 0 and the maximum.
int CompteurDeplace(int n, int pas, int maximum);

// Design of the wheels: the left edge of the thousands wheel and the width of each wheel.
inline constexpr double kGaucheRoues = 300;
inline constexpr double kLargeurRoue = 2400;

struct RoueCompteur {
    int chiffre = 0;     // 0 to 9
    bool visible = true;
    double gauche = 0;   // left edge in twips
};
// The four wheels of N. Each shows its digit modulo 10; the thousands wheel shows while N is
// 1000 or more, the hundreds wheel while N is 100 or more, the tens and units wheels always.
// Each wheel stands a wheel's width right of the one before it when that one shows, half a
// width when it is hidden, so that the wheels shown stay centred.
std::array<RoueCompteur, 4> RouesCompteur(int n);

// The neighbours N-2 to N+2 written with groups of three digits; "" for a number below 0.
QStringList VoisinsCompteur(int n);

// Design of the blocks in their frame, in twips.
inline constexpr double kCoteCent = 900;
inline constexpr double kLargeurDix = 495;
inline constexpr double kHauteurDix = 1005;
inline constexpr double kCoteUnite = 225;
// Square i (0 to 8): in columns of two from right to left.
QPointF PlaceCent(int i);
// Bar i (0 to 9): in columns of two from left to right.
QPointF PlaceDix(int i);

struct BlocsCompteur {
    int cents = 0;
    int dizaines = 0;
    int unites = 0;
    QList<QPointF> cubes;  // the top-left of each unit cube shown
};
// The blocks of N; nothing from 1000 up (the blocks then stay as they were). The cubes stand
// in two rows from the place of the first ten bar not shown.
std::optional<BlocsCompteur> BlocsDuCompteur(int n);

// N in words: "Zéro." at 0 or less, else the words of ConvertitEnLettres with a capital and a
// full stop ("Vingt-cinq.").
QString LettresCompteur(int n);
