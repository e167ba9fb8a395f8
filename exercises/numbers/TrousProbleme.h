#pragma once
// The holes of a word problem, without a screen: how they are written in the text, what each
// one expects, the items of a choice list and where the list opens.
//
// Three kinds, in their order in the text (the nearest opening character opens the next hole):
//   "<" answer ">"     typed by the pupil; the tag is the answer, trimmed
//   "[" items "]"      picked from a list; items separated by "|", the right one begins with "$"
//   "{" number "}"     worked out with the calculator; the tag is the number grouped as the
//                      calculator shows it ("1250" gives "1 250"); a text that is no number
//                      stays as it is
#include "exercises/texts/FluxTexte.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class GenreTrouProbleme { Saisi, Choix, Nombre };

struct TrouProbleme {
    GenreTrouProbleme genre = GenreTrouProbleme::Saisi;
    QString tag;

    bool operator==(const TrouProbleme&) const = default;
};

// The opening and closing characters of the three kinds, in the order of GenreTrouProbleme.
const QList<DelimiteursTrou>& DelimiteursProbleme();

// The holes of the pieces of a text cut with DelimiteursProbleme(), with their tags.
QList<TrouProbleme> TrousDuProbleme(const QList<MorceauTexte>& morceaux);

// True when the text holds none of the three opening characters.
bool SansOuvertureDeTrou(const QString& texte);

// The answer of a hole from its trimmed tag: the tag when it holds no "|"; otherwise the first
// item that begins with "$", without it; "" when none does.
QString fn_LaSolution(const QString& tag);

// The items a choice list offers, in order, each "$" removed.
QStringList ItemsChoix(const QString& tag);

// The longest tag among the typed and number holes, in characters (grouping spaces counted).
int LongueurMaxiSaisie(const QList<TrouProbleme>& trous);

// The top of a choice list of that height opened over a hole: the hole's top, unless the list
// would pass the bottom line; it then opens upwards, its bottom level with the hole's bottom.
int HautListeChoix(int hautTrou, int hauteurTrou, int hauteurListe, int ligneBas);
