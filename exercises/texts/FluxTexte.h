#pragma once
// The flow layout of the text exercises: words and holes placed one after the other on lines,
// in twips, measured through functions so that the layout runs without a screen.
//
// A text is read once into pieces (DecoupeTexte): words, each with the space that ends it,
// holes with their content, and line ends. PlaceFlux then gives each word and each hole its
// place. The gap-fill window, the word-problem window and the other text windows differ only
// in the parameters.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// The opening and closing characters of one kind of hole ("<" ">").
struct DelimiteursTrou {
    QChar ouvre;
    QChar ferme;
};

struct MorceauTexte {
    enum class Genre {
        Mot,       // texte: the word and the space that ends it (it may be empty, or one space)
        Trou,      // texte: what stands between the delimiters, as written; genreTrou: which pair
        FinLigne,  // a CR (with its LF)
    };
    Genre genre = Genre::Mot;
    QString texte;
    int genreTrou = 0;

    bool operator==(const MorceauTexte&) const = default;
};

// Reads the text into pieces. A space ends a word (the word keeps it); an opening character
// ends the word before it and opens a hole that runs to the next closing character of its pair
// (an opening character inside a hole is part of its content; a hole never closed runs to the
// end of the text); a CR ends the word before it, even an empty one, and the LF after it is
// skipped. A hole whose content is blank once trimmed is left out. A word still pending at the
// end of the text is kept.
QList<MorceauTexte> DecoupeTexte(const QString& texte, const QList<DelimiteursTrou>& trous);

// The holes of the pieces, in order.
QList<MorceauTexte> TrousDe(const QList<MorceauTexte>& morceaux);

struct ParametresFlux {
    int gauche = 420;            // where a line starts
    int haut = 0;                // top of the first line
    int pas = 0;                 // line pitch P
    int supplementFinLigne = 40; // a line end moves the top by P and this
    int largeurInterieure = 0;   // the window's inner width
    int margeMot = 100;          // right margin of a word
    int margeTrou = 420;         // right margin of a hole
    // The picture the lines run beside: a line whose top is greater than its top - P starts at
    // its right + 100.
    std::optional<QRect> image;
};

// The widths of a hole: the one that decides whether it fits the line, and the one the flow
// moves on by (different only for a hole just narrowed to its text).
struct LargeurTrou {
    int avant = 0;
    int apres = 0;
};

struct PlacesFlux {
    QList<QPoint> mots;   // the top left of each word, in order
    QList<QPoint> trous;  // the top left of each hole, in order
    int dernierHaut = 0;  // the top of the last line
};

// Places the pieces. A word or hole that would pass the inner width less its margin starts a
// new line first (a word wider than a line still runs past the margin).
PlacesFlux PlaceFlux(const QList<MorceauTexte>& morceaux, const ParametresFlux& parametres,
                     const std::function<int(const QString&)>& largeurMot,
                     const std::function<LargeurTrou(int)>& largeurTrou);

// The line pitch of holes h high: nine eighths of h, rounded.
int PasLigne(int hauteurTrou);
